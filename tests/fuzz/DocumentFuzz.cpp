// A whole document from any bytes: when the file reads, it renders (screen,
// print and Word pages) and saves, and the saved file reads back into a
// document that renders the same pages and saves the same bytes. Showing a
// document may write into it (a page setup without a paper width gets A4 and
// its margins), so it is saved after it was shown, as closing does.
#include "FuzzInput.h"

#include "model/KveldDoc.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "render/DocumentRenderer.h"

namespace {

bool Load(CKveldDoc& doc, std::string_view bytes) {
    CArchive ar(bytes);
    try {
        doc.Serialize(ar);
    } catch (const CArchiveException&) {
        return false;
    }
    return !doc.m_body.m_bFormatRefused;
}

std::string Save(CKveldDoc& doc) {
    CArchive ar;
    doc.Serialize(ar);
    return ar.GetBuffer();
}

struct Pages {
    CString screen;
    CString print;
    CString word;
};

// Every build starts from the same process state, so that two documents of
// the same content give the same pages.
Pages Render(CKveldDoc& doc) {
    Pages pages;
    fuzz::ResetProcessState();
    pages.screen = GetDocumentHtml(doc, FALSE);
    fuzz::ResetProcessState();
    pages.print = GetDocumentHtml(doc, TRUE);
    fuzz::ResetProcessState();
    pages.word = GetWordHtml(doc);
    return pages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::BeginInput();
    // As the program does: open, show the document, write it back on close.
    CKveldDoc first;
    if (!Load(first, fuzz::Bytes(data, size))) return 0;
    const Pages before = Render(first);
    const std::string saved = Save(first);

    // The file written opens again, shows the same pages and writes the
    // same bytes.
    CKveldDoc second;
    second.m_dateDocument = first.m_dateDocument;
    second.m_date = first.m_date;
    if (!Load(second, saved)) fuzz::Fail("a saved document does not read back");
    const Pages after = Render(second);
    fuzz::Expect(before.screen == after.screen, "the screen page differs after saving and reading back",
                 before.screen, after.screen);
    fuzz::Expect(before.print == after.print, "the print page differs after saving and reading back", before.print,
                 after.print);
    fuzz::Expect(before.word == after.word, "the Word page differs after saving and reading back", before.word,
                 after.word);
    if (Save(second) != saved) fuzz::Fail("a saved document saves differently after reading back");
    return 0;
}
