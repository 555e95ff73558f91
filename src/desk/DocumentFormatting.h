// What the document formatting dialog does to a document, apart from the
// dialog itself: the base face and size of the document text and the four
// page margins, read from the document's trees and written back into them.
//
// Where the values live:
// - the main paragraph section is the text-shell section CBody::
//   GetFirstTextSection names; the first clause item of its first paragraph
//   carries the base face (m_strCaption) and the base size (m_nParam1); when
//   that paragraph has no clause item (a title), its own header record does;
// - every section of the text shell and every paragraph of the main section
//   has a header record with a face and a size, and so has every clause item
//   of those paragraphs;
// - the margins, in millimetres, are fields of the header record of section 0
//   of the page shell: m_nParam5 top, m_nParam6 left, m_nParam3 bottom,
//   m_nParam4 right.
//
// Applying a font keeps the differences between sections and between
// paragraphs (each header moves by the change of the base size) while every
// clause item of the main section takes exactly the new size. Every change is
// worked out from the sizes as they were when the object was made, so the
// values a field passes through while a size is typed ("1" on the way to
// "14") never add up.
//
// The object remembers every field it may change when it is made, so that
// Cancel puts the document back as it was before the dialog opened.
#pragma once

#include "platform/CString.h"

#include <vector>

class CKveldDoc;
class CPun;

enum class PageMargin { Top, Left, Bottom, Right };

struct FormattingValues {
    CString face;
    int size = 0;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

class DocumentFormatting {
public:
    // A main section without a paragraph or clause item starts from this.
    static constexpr const wchar_t* kDefaultFace = L"Times New Roman";
    static constexpr int kDefaultSize = 12;
    // A margin below 1 mm (an emptied field included) is taken as this.
    static constexpr int kDefaultMargin = 19;
    // The largest size a word processor takes; a larger size or header size
    // is held here instead of wrapping round in the 16-bit record field.
    static constexpr int kMaxFontSize = 1638;
    // The largest margin the 16-bit record field holds.
    static constexpr int kMaxMargin = 65535;

    explicit DocumentFormatting(CKveldDoc& doc);

    // The values the dialog opens with: the base face and size, the margins
    // of the page setup with 0 shown as 19.
    FormattingValues Initial() const;

    // Writes the face and size into the text shell. A size below 1 changes
    // nothing and answers false; an empty face (none chosen) keeps every
    // record's face.
    bool ApplyFont(const CString& face, int size);
    // Writes one margin; below 1 becomes 19. False when the page shell has
    // no header record to hold it.
    bool ApplyMargin(PageMargin which, int millimetres);
    // OK: the font (when it is a font at all) and the four margins.
    void ApplyAll(const FormattingValues& values);
    // Cancel: every field written since the object was made gets its old
    // value back.
    void Restore();

private:
    struct Saved {
        CPun* record;
        CString face;
        unsigned short size;
        bool clauseItem;
    };
    CPun* BaseRecord() const;
    CPun* PageHeader() const;

    CKveldDoc& m_doc;
    std::vector<Saved> m_savedFonts;
    int m_openingBaseSize = kDefaultSize;
    unsigned short m_savedMargins[4] = {0, 0, 0, 0};
    bool m_hasPageHeader = false;
};

// Reads an edit's text as the dialogs do: a signed whole number, 0 for an
// empty or unreadable text or one beyond the 32-bit range.
int ReadDialogInteger(const CString& text);
