// The company-search links of the interview pages: shown or hidden, the
// choice kept in the settings. The user turns them on or off from a page
// (a key of the data-entry pane) after a yes/no question.
#pragma once

class CompanySearchSwitch {
public:
    // Reads the stored choice (hidden until the user shows them).
    void Read();
    bool Shown() const { return m_shown; }
    // For this run only; nothing is stored.
    void SetShown(bool shown) { m_shown = shown; }
    // Reads the stored choice again, asks whether to hide the links (when
    // shown) or show them (when hidden), and on "Да" turns them over and
    // stores the new choice; on "Нет" nothing changes.
    void Toggle();

private:
    bool m_shown = false;
};
