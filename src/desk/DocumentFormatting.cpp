/*
 * Reads the fonts and margins out of a document's records and writes new ones into the same
 * records. The constructor takes a snapshot of pointers to the font records with their opening
 * values; ApplyFont computes from that snapshot and Restore writes it back, so neither walks the
 * trees again. Those records must therefore stay in place in memory for as long as the object is
 * used. Margins are reached differently: the page header is looked up afresh on each call.
 */
#include "desk/DocumentFormatting.h"

#include "model/KveldDoc.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cwchar>

namespace {

// The lower bound matters for headers smaller than the base: with an opening base of 14, a header
// of 8 and a new size of 4, the sum is -2 and the header is held at 1.
int ClampSize(long size) {
    return static_cast<int>(std::clamp<long>(size, 1, DocumentFormatting::kMaxFontSize));
}

}  // namespace

DocumentFormatting::DocumentFormatting(CKveldDoc& doc) : m_doc(doc) {
    CShell& text = m_doc.m_body.m_shellText;
    auto keep = [this](CPun& r, bool clauseItem) {
        m_savedFonts.push_back({&r, r.m_strCaption, r.m_nParam1, clauseItem});
    };
    // Section headers are saved for the whole text shell, the main section included, so the block
    // below adds only that section's paragraphs and clause items.
    for (int s = 0; s < text.GetRazCount(); ++s) keep(text.GetRaz(s)->m_header, false);
    if (CRaz* main = text.GetRaz(m_doc.m_body.GetFirstTextSection())) {
        for (int p = 0; p < main->GetParCount(); ++p) {
            CPar* paragraph = main->GetPar(p);
            keep(paragraph->m_header, false);
            for (auto& item : paragraph->m_items) keep(*item, true);
        }
    }
    // Without a base record this stays at kDefaultSize, the size Initial shows in that case, so
    // applying the unchanged default moves no header.
    if (const CPun* base = BaseRecord()) m_openingBaseSize = base->m_nParam1;
    if (CPun* page = PageHeader()) {
        m_hasPageHeader = true;
        // The order is top, left, bottom, right; Restore reads the array back by the same
        // positions.
        m_savedMargins[0] = page->m_nParam5;
        m_savedMargins[1] = page->m_nParam6;
        m_savedMargins[2] = page->m_nParam3;
        m_savedMargins[3] = page->m_nParam4;
    }
}

CPun* DocumentFormatting::BaseRecord() const {
    CRaz* main = m_doc.m_body.m_shellText.GetRaz(m_doc.m_body.GetFirstTextSection());
    if (!main) return nullptr;
    CPar* first = main->GetPar(0);
    if (!first) return nullptr;
    CPun* item = first->GetPun(0);
    return item ? item : &first->m_header;
}

CPun* DocumentFormatting::PageHeader() const {
    CRaz* setup = m_doc.m_body.m_shellPage.GetRaz(0);
    return setup ? &setup->m_header : nullptr;
}

FormattingValues DocumentFormatting::Initial() const {
    FormattingValues v;
    if (const CPun* base = BaseRecord()) {
        v.face = base->m_strCaption;
        v.size = base->m_nParam1;
    } else {
        v.face = kDefaultFace;
        v.size = kDefaultSize;
    }
    auto shown = [](int mm) { return mm == 0 ? kDefaultMargin : mm; };
    if (const CPun* page = PageHeader()) {
        v.top = shown(page->m_nParam5);
        v.left = shown(page->m_nParam6);
        v.bottom = shown(page->m_nParam3);
        v.right = shown(page->m_nParam4);
    } else {
        v.top = v.left = v.bottom = v.right = kDefaultMargin;
    }
    return v;
}

bool DocumentFormatting::ApplyFont(const CString& face, int size) {
    if (size < 1) return false;
    const long wanted = ClampSize(size);
    for (const Saved& saved : m_savedFonts) {
        // An empty face falls back to the saved one, not to the one now in the record, so clearing
        // the choice also undoes a face applied earlier.
        saved.record->m_strCaption = face.IsEmpty() ? saved.face : face;
        // With an opening base of 12 and a new size of 14, a header of 16 becomes 16 - 12 + 14 =
        // 18, while a clause item of 10 becomes 14.
        const long moved = saved.clauseItem ? wanted : ClampSize(saved.size - m_openingBaseSize + wanted);
        saved.record->m_nParam1 = static_cast<WORD>(moved);
    }
    return true;
}

bool DocumentFormatting::ApplyMargin(PageMargin which, int millimetres) {
    CPun* page = PageHeader();
    if (!page) return false;
    const WORD mm = static_cast<WORD>(millimetres < 1 ? kDefaultMargin : std::min(millimetres, kMaxMargin));
    switch (which) {
    case PageMargin::Top: page->m_nParam5 = mm; break;
    case PageMargin::Left: page->m_nParam6 = mm; break;
    case PageMargin::Bottom: page->m_nParam3 = mm; break;
    case PageMargin::Right: page->m_nParam4 = mm; break;
    }
    return true;
}

void DocumentFormatting::ApplyAll(const FormattingValues& values) {
    // The result is ignored on purpose of order: a size below 1 leaves the fonts alone, and the
    // margins are still written.
    ApplyFont(values.face, values.size);
    ApplyMargin(PageMargin::Top, values.top);
    ApplyMargin(PageMargin::Left, values.left);
    ApplyMargin(PageMargin::Bottom, values.bottom);
    ApplyMargin(PageMargin::Right, values.right);
}

void DocumentFormatting::Restore() {
    for (const Saved& saved : m_savedFonts) {
        saved.record->m_strCaption = saved.face;
        saved.record->m_nParam1 = saved.size;
    }
    if (CPun* page = m_hasPageHeader ? PageHeader() : nullptr) {
        page->m_nParam5 = m_savedMargins[0];
        page->m_nParam6 = m_savedMargins[1];
        page->m_nParam3 = m_savedMargins[2];
        page->m_nParam4 = m_savedMargins[3];
    }
}

int ReadDialogInteger(const CString& text) {
    const wchar_t* s = text.GetString();
    while (*s == L' ' || *s == L'\t') ++s;
    if (*s == 0) return 0;
    wchar_t* end = nullptr;
    // wcstoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good number read as 0.
    errno = 0;
    const long long n = std::wcstoll(s, &end, 10);
    if (end == s || errno == ERANGE || n < INT_MIN || n > INT_MAX) return 0;
    while (*end == L' ' || *end == L'\t') ++end;
    // Anything but blanks after the digits spoils the whole text: " 14 " gives 14, "14pt" gives 0.
    return *end == 0 ? static_cast<int>(n) : 0;
}
