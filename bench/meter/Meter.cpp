// The instruction meter's program: builds the screen page of the sample
// contract at the size other template engines are compared at (see
// FixedTextContract.h) once to warm it up, as the program has after the
// first build of an opened document, then `--builds N` times more inside
// MeteredBuilds, the only function scripts/meter.sh has callgrind count.
// Prints the copies, the builds counted and the page's size; writes the
// page (UTF-8) to the file given with `--page`, for its hash.
//
//   ordovell_meter [--memos-off] [--first] [--builds N] [--page FILE] [--shape S --scale K]
//
// --first counts the first build too, with nothing kept from before it (no
// warm-up build).
// --shape builds the growth shape S (GrowthShapes.h, by its number) at scale
// K instead of the contract, and prints the kilobytes its bound counts, for
// the instructions per kilobyte scripts/growth.sh gives.
//
// --memos-off turns the wording memos off, so that every value is worded
// afresh on each build (the parsed commands and plans stay kept).
#include "../FixedTextContract.h"
#include "../GrowthShapes.h"
#include "engine/ExpansionState.h"
#include "model/KveldDoc.h"
#include "platform/Convert.h"
#include "platform/TextMemo.h"
#include "render/DocumentRenderer.h"
#include "render/InterviewPage.h"
#include "render/PageBridge.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

// Kept out of line so that callgrind can count it by its name.
CString Build(CKveldDoc& doc, bool interviewPage) {
    return interviewPage ? GetInterviewPageBody(doc, 1, PageSwitches{}) : GetDocumentHtml(doc, FALSE);
}

// Kept out of line so that callgrind can count it by its name.
[[gnu::noinline]] CString MeteredBuilds(CKveldDoc& doc, int builds, bool interviewPage) {
    CString html;
    for (int i = 0; i < builds; ++i) html = Build(doc, interviewPage);
    return html;
}

int Usage() {
    std::fprintf(stderr, "usage: ordovell_meter [--memos-off] [--first] [--builds N] [--page FILE] [--shape S --scale K]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool memosOn = true;
    bool first = false;
    int builds = 3;
    const char* pageFile = nullptr;
    int shape = -1;
    int scale = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--memos-off") == 0) {
            memosOn = false;
        } else if (std::strcmp(argv[i], "--first") == 0) {
            first = true;
        } else if (std::strcmp(argv[i], "--builds") == 0 && i + 1 < argc) {
            builds = std::atoi(argv[++i]);
            if (builds < 1) return Usage();
        } else if (std::strcmp(argv[i], "--page") == 0 && i + 1 < argc) {
            pageFile = argv[++i];
        } else if (std::strcmp(argv[i], "--shape") == 0 && i + 1 < argc) {
            shape = std::atoi(argv[++i]);
            if (shape < 0 || shape >= growth_shapes::kShapes) return Usage();
        } else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            scale = std::atoi(argv[++i]);
            if (scale < 1) return Usage();
        } else {
            return Usage();
        }
    }
    CKveldDoc doc;
    bool interviewPage = false;
    const int copies = shape < 0 ? fixed_text_contract::Copies() : 0;
    if (shape < 0)
        fixed_text_contract::Build(doc, copies);
    else
        interviewPage = growth_shapes::Make(doc, static_cast<growth_shapes::Shape>(shape), scale);
    SetWordingMemosOn(memosOn);
    const CString warmUp = first ? CString() : Build(doc, interviewPage);
    const CString html = MeteredBuilds(doc, builds, interviewPage);
    if (!first && html.str() != warmUp.str()) {
        std::fprintf(stderr, "a rebuild gave another page than the first build\n");
        return 1;
    }
    if (shape < 0)
        std::printf("copies %d, builds counted %d, memos %s, page %d characters (%d of text)\n", copies, builds,
                    memosOn ? "on" : "off", html.GetLength(), fixed_text_contract::TextChars(html));
    else
        std::printf("shape %d (%s) at scale %d, builds counted %d, memos %s, KB %.3f, steps %zu\n", shape,
                    growth_shapes::NameOf(static_cast<growth_shapes::Shape>(shape)), scale, builds,
                    memosOn ? "on" : "off", static_cast<double>(BuildBound::TextCharsOf(doc)) / 1024,
                    CExpansionState::BuildStepsTaken());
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
