// The zooms and column widths every document window takes, and what the zoom
// and pane-size dialog does with them, apart from the dialog itself.
//
// The dialog has five fields: document zoom, interview zoom, menu zoom (in
// percent), menu width and data-entry width (in points). Every change is
// previewed at once on the window the dialog was opened for; OK hands the
// five numbers to the main window as they were typed (no range test: the
// next start replaces what is out of range), Cancel stores nothing.
#pragma once

#include "desk/SettingsTable.h"
#include "platform/CString.h"

#include <array>

enum class LayoutField { ZoomDocument, ZoomInterview, ZoomMenu, WidthMenu, WidthRight };

// What a change in one field asks of the window.
struct LayoutPreview {
    enum class Kind {
        None,          // nothing to show
        ZoomDocument,  // the pane that shows the document takes `zoom`
        ZoomInterview, // the data-entry pane takes `zoom`
        ZoomMenu,      // the menu pane takes `zoom`
        Columns,       // the menu and data-entry columns take the two widths
    };
    Kind kind = Kind::None;
    int zoom = 0;
    int widthMenu = 0;
    int widthRight = 0;
};

class PaneLayoutDialogModel {
public:
    // `stored` is what the main window holds; `interviewPageShown` is true
    // while the window shows an interview page (its data-entry pane shows the
    // document otherwise).
    PaneLayoutDialogModel(const LayoutSettings& stored, bool interviewPageShown);

    // A field's text changed. The value 0 (empty or unreadable text
    // included) stands for the stored value and previews nothing; so does a
    // change to the interview zoom or the data-entry width while the
    // document is shown.
    LayoutPreview OnEdit(LayoutField field, const CString& text);

    // The values kept by the changes so far.
    const LayoutSettings& Values() const { return m_values; }

    // OK: the five texts read again, as typed, in the order of the fields,
    // over the values kept so far.
    LayoutSettings Read(const std::array<CString, 5>& texts) const;

private:
    LayoutSettings m_stored;
    LayoutSettings m_values;
    bool m_interview;
};
