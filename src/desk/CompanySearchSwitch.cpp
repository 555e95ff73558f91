/*
 * Keeps a yes/no choice in memory and in the settings, changing both after the user agrees.
 */
#include "desk/CompanySearchSwitch.h"

#include "desk/MessageBox.h"
#include "desk/SettingsTable.h"

void CompanySearchSwitch::Read() { m_shown = ReadShowFindByInn(); }

void CompanySearchSwitch::Toggle() {
    // SetShown may have left m_shown different from the stored choice.
    m_shown = ReadShowFindByInn();
    const CString question = m_shown ? L"Скрывать кнопки поиска реквизитов по ИНН?"
                                     : L"Показывать кнопки поиска реквизитов по ИНН?";
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        m_shown = !m_shown;
        WriteShowFindByInn(m_shown);
    }
}
