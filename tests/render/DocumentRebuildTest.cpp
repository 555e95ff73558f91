// Every typed answer rebuilds the whole document from the same template, so
// whatever the expander keeps between builds must never show: a document
// rebuilt after its answers change is the same, byte for byte, as the same
// document built once on a fresh copy of the template.
//
// With ORDOVELL_SNAPSHOT_DIR set, every page built here is also written to
// that folder, so that two versions of the program can be compared with cmp.
#include "SupplyContractSample.h"

#include "platform/Convert.h"
#include "render/DocumentRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using namespace supply_contract;

struct PageKind {
    const char* name;
    std::function<CString(CKveldDoc&)> build;
};

const PageKind kPageKinds[] = {
    {"screen", [](CKveldDoc& doc) { return GetDocumentHtml(doc, FALSE); }},
    {"print-layout", [](CKveldDoc& doc) { return GetDocumentHtml(doc, TRUE); }},
    {"print", [](CKveldDoc& doc) { return GetPrintHtml(doc); }},
    {"word", [](CKveldDoc& doc) { return GetWordHtml(doc); }},
    {"old-browser", [](CKveldDoc& doc) { return GetDocumentHtml(doc, FALSE, RenderOptions{FALSE}); }},
};

struct Variant {
    const char* name;
    int copies;
    bool prepayment;
    int interactive;
};

const Variant kVariants[] = {
    {"prepayment", 1, true, 0},
    {"no-prepayment", 1, false, 0},
    {"prepayment-interactive", 1, true, 1},
    {"no-prepayment-interactive", 1, false, 1},
    {"long-prepayment", 12, true, 0},
    {"long-no-prepayment", 3, false, 0},
};

void Snapshot(const std::string& name, const CString& html) {
    const char* folder = std::getenv("ORDOVELL_SNAPSHOT_DIR");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    std::ofstream(std::filesystem::path(folder) / (name + ".html"), std::ios::binary) << WideToUtf8(html.str());
}

CString BuildFresh(const Variant& variant, const PageKind& kind) {
    CKveldDoc doc;
    BuildTemplate(doc, variant.copies);
    doc.m_bInteractive = variant.interactive;
    FillAnswers(doc, variant.prepayment);
    return kind.build(doc);
}

TEST(DocumentRebuild, EveryPageRebuiltAfterNewAnswersIsTheFreshBuild) {
    for (const Variant& variant : kVariants) {
        for (const PageKind& kind : kPageKinds) {
            SCOPED_TRACE(std::string(variant.name) + " " + kind.name);
            const CString fresh = BuildFresh(variant, kind);
            Snapshot(std::string(variant.name) + "-" + kind.name, fresh);

            // The same template built first with the other answers and in the
            // other kinds of page, then rebuilt with these answers.
            CKveldDoc doc;
            BuildTemplate(doc, variant.copies);
            doc.m_bInteractive = variant.interactive;
            FillAnswers(doc, !variant.prepayment);
            for (const PageKind& other : kPageKinds) other.build(doc);
            FillAnswers(doc, variant.prepayment);
            for (int build = 0; build < 2; ++build) {
                doc.m_bInteractive = variant.interactive; // a document build clears it
                EXPECT_TRUE(kind.build(doc) == fresh);
            }
        }
    }
}

} // namespace
