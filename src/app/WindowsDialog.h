// "Окна": the open documents in a list; the chosen one is brought to the
// front ("Активировать", or a double click) or the chosen ones are closed,
// each written back as closing a tab writes it ("Закрыть окна").
#pragma once

#include <QDialog>

class DocumentWindows;
class QListWidget;
class QPushButton;

class WindowsDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog stands over `parent` and lists the windows of `windows`.
    WindowsDialog(QWidget& parent, DocumentWindows& windows);

    QListWidget* List() const { return m_list; }
    QPushButton* ActivateButton() const { return m_activate; }
    QPushButton* CloseButton() const { return m_close; }

private:
    void Fill();
    void Activate();
    void CloseChosen();
    void UpdateButtons();

    DocumentWindows& m_windows;
    QListWidget* m_list;
    QPushButton* m_activate;
    QPushButton* m_close;
};
