/*
 * Turns the text of each edited field into a preview request and a working copy of the settings,
 * and at OK rereads all five texts over that copy.
 */
#include "desk/PaneLayout.h"

#include "desk/DocumentFormatting.h"

PaneLayoutDialogModel::PaneLayoutDialogModel(const LayoutSettings& stored, bool interviewPageShown)
    : m_stored(stored), m_values(stored), m_interview(interviewPageShown) {}

LayoutPreview PaneLayoutDialogModel::OnEdit(LayoutField field, const CString& text) {
    const int value = ReadDialogInteger(text);
    LayoutPreview preview;
    // Either width edit sends both widths, the other one as kept so far: with 280 and 550 stored,
    // typing 300 as the menu width gives 300 and 550.
    auto columns = [&] {
        preview.kind = LayoutPreview::Kind::Columns;
        preview.widthMenu = m_values.widthMenu;
        preview.widthRight = m_values.widthRight;
    };
    switch (field) {
    case LayoutField::ZoomDocument:
        m_values.zoomDocument = value ? value : m_stored.zoomDocument;
        if (value) preview = {LayoutPreview::Kind::ZoomDocument, value};
        break;
    case LayoutField::ZoomInterview:
        // While no interview page is shown, a typed number is dropped here, yet Read still takes
        // it from the text.
        m_values.zoomInterview = value && m_interview ? value : m_stored.zoomInterview;
        if (value && m_interview) preview = {LayoutPreview::Kind::ZoomInterview, value};
        break;
    case LayoutField::ZoomMenu:
        m_values.zoomMenu = value ? value : m_stored.zoomMenu;
        if (value) preview = {LayoutPreview::Kind::ZoomMenu, value};
        break;
    case LayoutField::WidthMenu:
        m_values.widthMenu = value ? value : m_stored.widthMenu;
        if (value) columns();
        break;
    case LayoutField::WidthRight:
        m_values.widthRight = value && m_interview ? value : m_stored.widthRight;
        if (value && m_interview) columns();
        break;
    }
    return preview;
}

LayoutSettings PaneLayoutDialogModel::Read(const std::array<CString, 5>& texts) const {
    // Starting from the kept values carries the two switches through. A field left empty becomes 0
    // here, not the stored value as in OnEdit.
    LayoutSettings read = m_values;
    read.zoomDocument = ReadDialogInteger(texts[0]);
    read.zoomInterview = ReadDialogInteger(texts[1]);
    read.zoomMenu = ReadDialogInteger(texts[2]);
    read.widthMenu = ReadDialogInteger(texts[3]);
    read.widthRight = ReadDialogInteger(texts[4]);
    return read;
}
