/*
 * Builds the filled sample contract and finds how many repetitions of its text bring the rendered
 * page nearest to a fixed length, by counting the text of one and of two repetitions and
 * extrapolating in a straight line.
 */
#include "FixedTextContract.h"

#include "../tests/render/SupplyContractSample.h"
#include "render/DocumentRenderer.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace fixed_text_contract {

int TextChars(const CString& html) {
    const std::wstring& page = html.str();
    int chars = 0;
    size_t i = 0;
    while (i < page.size()) {
        if (page[i] == L'<') {
            const std::pair<std::wstring_view, std::wstring_view> kHidden[] = {{L"<style", L"</style"},
                                                                               {L"<script", L"</script"}};
            for (const auto& [open, close] : kHidden) {
                if (page.compare(i, open.size(), open) != 0) continue;
                const size_t end = page.find(close, i);
                // Jumps to the closing tag, whose end the search below then finds. Without a
                // closing tag, just the opening tag is skipped.
                if (end != std::wstring::npos) i = end;
            }
            const size_t close = page.find(L'>', i);
            i = close == std::wstring::npos ? page.size() : close + 1;
        } else if (page[i] == L'&') {
            const size_t semicolon = page.find(L';', i);
            // An ampersand with no semicolon within the next ten characters counts as itself.
            i = semicolon == std::wstring::npos || semicolon - i > 10 ? i + 1 : semicolon + 1;
            ++chars;
        } else {
            ++i;
            ++chars;
        }
    }
    return chars;
}

void Build(CKveldDoc& doc, int copies) {
    supply_contract::BuildTemplate(doc, copies);
    supply_contract::FillAnswers(doc, true);
}

namespace {

int ScreenTextChars(int copies) {
    CKveldDoc doc;
    Build(doc, copies);
    return TextChars(GetDocumentHtml(doc, FALSE));
}

} // namespace

int Copies() {
    static const int copies = [] {
        constexpr int kTextChars = 157000;
        const int one = ScreenTextChars(1);
        const int perCopy = ScreenTextChars(2) - one;
        // The difference of the two renderings is one repetition's share; the rest is fixed text.
        // With 5000 and 8000 characters, a repetition takes 3000 and 2000 are fixed: 155000 / 3000
        // = 51.7, rounded to 52.
        return std::max(1, static_cast<int>(std::lround(static_cast<double>(kTextChars - (one - perCopy)) / perCopy)));
    }();
    return copies;
}

} // namespace fixed_text_contract
