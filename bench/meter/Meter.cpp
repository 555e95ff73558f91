// The instruction meter's program: builds the screen page of the sample
// contract at the size other template engines are compared at (see
// FixedTextContract.h) once to warm it up, as the program has after the
// first build of an opened document, then `--builds N` times more inside
// MeteredBuilds, the only function scripts/meter.sh has callgrind count.
// Prints the copies, the builds counted and the page's size; writes the
// page (UTF-8) to the file given with `--page`, for its hash.
//
//   ordovell_meter [--memos-off] [--builds N] [--page FILE]
//
// --memos-off turns the wording memos off, so that every value is worded
// afresh on each build (the parsed commands and plans stay kept).
#include "../FixedTextContract.h"
#include "model/KveldDoc.h"
#include "platform/Convert.h"
#include "platform/TextMemo.h"
#include "render/DocumentRenderer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

// Kept out of line so that callgrind can count it by its name.
[[gnu::noinline]] CString MeteredBuilds(CKveldDoc& doc, int builds) {
    CString html;
    for (int i = 0; i < builds; ++i) html = GetDocumentHtml(doc, FALSE);
    return html;
}

int Usage() {
    std::fprintf(stderr, "usage: ordovell_meter [--memos-off] [--builds N] [--page FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool memosOn = true;
    int builds = 3;
    const char* pageFile = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--memos-off") == 0) {
            memosOn = false;
        } else if (std::strcmp(argv[i], "--builds") == 0 && i + 1 < argc) {
            builds = std::atoi(argv[++i]);
            if (builds < 1) return Usage();
        } else if (std::strcmp(argv[i], "--page") == 0 && i + 1 < argc) {
            pageFile = argv[++i];
        } else {
            return Usage();
        }
    }
    const int copies = fixed_text_contract::Copies();
    CKveldDoc doc;
    fixed_text_contract::Build(doc, copies);
    SetWordingMemosOn(memosOn);
    const CString first = GetDocumentHtml(doc, FALSE);
    const CString html = MeteredBuilds(doc, builds);
    if (html.str() != first.str()) {
        std::fprintf(stderr, "a rebuild gave another page than the first build\n");
        return 1;
    }
    std::printf("copies %d, builds counted %d, memos %s, page %d characters (%d of text)\n", copies, builds,
                memosOn ? "on" : "off", html.GetLength(), fixed_text_contract::TextChars(html));
    if (pageFile) {
        std::ofstream out(pageFile, std::ios::binary);
        out << WideToUtf8(html.str());
        if (!out) {
            std::fprintf(stderr, "could not write %s\n", pageFile);
            return 1;
        }
    }
    return 0;
}
