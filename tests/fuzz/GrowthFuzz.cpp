// Builds with the input's fragment repeated to some hundreds of kilobytes,
// so that a template whose cost grows faster than its text exceeds the
// processor time of a hang (fuzz::kCpuSecondsPerInput) where a build of a
// few kilobytes would not show it. The first byte chooses where the
// fragment stands; the first piece after it is the fragment, the next one
// every question's answer. In the fragment the byte 0x1C stands for the
// number of its repetition, so that "{Я\x1C = 1}" assigns distinct variables
// and "Пункт {Икс\x1C}" names distinct questions.
//
// Where the fragment stands, as the first byte's value modulo 7:
//   0  a command: the fragment in braces, one group after another;
//   1  statements in one brace, parted by commas;
//   2  an expression: one assignment of the fragment repeated, read back;
//   3  a condition: the fragment repeated before "Икс = 1" in ЕСЛИ … ТО;
//   4  a caption: one question's caption, the fragment repeated in braces,
//      on the interview page;
//   5  text sections: one section for each repetition, over as many questions;
//   6  a question's condition, on the interview page.
// Nothing may crash or leak either; what the build gives is not checked.
#include "FuzzInput.h"

#include "../PlainDocument.h"

#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "render/DocumentRenderer.h"
#include "render/InterviewPage.h"
#include "render/PageBridge.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace plain_document;

constexpr wchar_t kCount = L'\x1C';
// How long the repeated text grows: 256 Ki characters, half a megabyte of
// text, where a build whose cost grows with the square of its text takes
// far more than the processor time of a hang.
constexpr size_t kGrownChars = size_t{1} << 18;
// The most repetitions that make a section or a question each.
constexpr int kMaxRecords = 4096;

// The fragment's `n`-th repetition.
std::wstring Nth(const std::wstring& fragment, int n) {
    std::wstring out;
    const std::wstring number = std::to_wstring(n);
    for (const wchar_t ch : fragment) {
        if (ch == kCount)
            out += number;
        else
            out += ch;
    }
    return out;
}

// The fragment repeated until the text reaches kGrownChars, `between` after
// each repetition but the last.
std::wstring Grown(const std::wstring& fragment, const std::wstring& between = L"") {
    std::wstring out;
    for (int n = 0; out.size() < kGrownChars; ++n) {
        if (n > 0) out += between;
        out += Nth(fragment, n);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 2) return 0;
    fuzz::BeginInput();
    const int place = data[0] % 7;
    const auto pieces = fuzz::Pieces(fuzz::Bytes(data + 1, size - 1));
    const std::wstring fragment = fuzz::Text(pieces[0]).str();
    if (fragment.empty()) return 0;
    const CString answer = pieces.size() > 1 ? fuzz::Text(pieces[1]) : CString(L"1");

    CKveldDoc doc;
    SetA4(doc);
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    page->m_header.m_strName = L"Ответы";
    AddQuestion(page, L"Икс", L"", answer.str());
    bool interviewPage = false;
    switch (place) {
    case 0: AddParagraph(AddTextSection(doc), Grown(L"{" + fragment + L"}")); break;
    case 1: AddParagraph(AddTextSection(doc), L"{" + Grown(fragment, L", ") + L"}"); break;
    case 2: AddParagraph(AddTextSection(doc), L"{Итог = " + Grown(fragment) + L"}{Итог}"); break;
    case 3: AddParagraph(AddTextSection(doc), L"{ЕСЛИ " + Grown(fragment) + L"Икс = 1 ТО \"да\" ИНАЧЕ \"нет\"}"); break;
    case 4:
        page->GetPar(0)->m_header.m_strCaption = CString(L"{" + Grown(fragment) + L"}");
        interviewPage = true;
        break;
    case 5:
    case 6: {
        // As many records as the fragment's repetitions fill kGrownChars with,
        // up to kMaxRecords, each its own question.
        const int records = static_cast<int>(std::min<size_t>(kMaxRecords, kGrownChars / fragment.size() + 1));
        for (int n = 0; n < records; ++n) {
            CPar* question = AddQuestion(page, L"Икс" + std::to_wstring(n), L"", answer.str());
            if (place == 5)
                AddParagraph(AddTextSection(doc), Nth(fragment, n));
            else
                question->m_header.m_strCondition = CString(Nth(fragment, n));
        }
        interviewPage = place == 6;
        break;
    }
    }
    doc.m_nCurPage = 1;
    if (interviewPage)
        GetInterviewPageBody(doc, 1, PageSwitches{});
    else
        GetDocumentHtml(doc, FALSE);
    return 0;
}
