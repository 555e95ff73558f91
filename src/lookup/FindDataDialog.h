// The requisites search dialog: an INN or BIC typed on its keypad, searched
// at the suggestion service, the result shown and, on "Вставить", written
// into the answers of the interview page that opened it.
//
// The window only carries key presses and answers into CFindDataModel and
// shows its pane. Searches run without blocking the window: the service's
// answer comes back through the event loop with the query it was made for;
// an answer that arrives after the dialog closed is dropped.
#pragma once

#include "lookup/FindDataModel.h"

#include <QDialog>

#include <functional>

class CInternetLink;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

class CFindData : public QDialog {
public:
    // The question whose search link was pressed, the document of the page,
    // and the session the searches go through. Party detection runs here
    // (its failures are reported by message boxes before the window shows).
    CFindData(const CString& question, CKveldDoc* doc, CInternetLink& link, QWidget* parent = nullptr);

    // Called after "Вставить" wrote the answers, with the number of the page
    // written (0 when none), so that the page and the document are rebuilt.
    std::function<void(int page)> m_onWritten;

    // The query typed, which the page script gets back after "Вставить".
    QString Query() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void OnFind();
    void OnInsert();
    void Render();

    CFindDataModel m_model;
    CInternetLink& m_link;
    bool m_bDetected = false;
    bool m_bClosed = false;

    QStackedWidget* m_resultStack;
    QPlainTextEdit* m_result;
    QLabel* m_wait;
    QGroupBox* m_digitCount;
    QLineEdit* m_entry;
    QPushButton* m_find;
    QPushButton* m_insert;
    QPushButton* m_close;
};

// Opens the dialog modally for the question and returns what the page script
// gets: the query typed after "Вставить", an empty text after "Закрыть".
QString RunFindDataDialog(const CString& question, CKveldDoc* doc, CInternetLink& link, QWidget* parent,
                          std::function<void(int page)> onWritten);
