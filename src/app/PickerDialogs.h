// The pickers of the interview page: the snippet list with its snippet
// editor, the calculator and the calendar. Each starts from the answer of
// its question and, after OK, gives the text the page puts into the field.
// Their rules live in SnippetLists, CalculatorModel, CalendarModel and
// PickerQuestion; these widgets carry key presses and clicks in and show the
// state out.
//
// The page's picker calls are fulfilled by RunPicker:
//
//     CString text = RunPicker(request.kind, request.text, window.Document(), &window);
//
// which runs the picker modally and returns the chosen text, or "" when it
// was cancelled (the page then leaves the field as it is).
#pragma once

#include "desk/CalculatorModel.h"
#include "desk/PickerQuestion.h"
#include "desk/SettingsTable.h"
#include "app/SnippetLists.h"
#include "render/PageBridge.h"

#include <QDialog>
#include <QString>

#include <map>

class CKveldDoc;
class QCalendarWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Runs the picker a page asked for (snippet list, calendar or calculator)
// for the question named `question` of the document. Any other kind gives "".
CString RunPicker(HostRequest::Kind kind, const CString& question, CKveldDoc& doc, QWidget* parent);

// The small layout of the dialogs that keep their size: the dialog's font is
// at most 16 pixels high.
bool IsSmallDialogLayout(const QWidget& dialog);

// A dialog that opens with the size its two settings keep, no smaller than
// its minimum, and stores its size when it closes by OK or Cancel.
class SizedDialog : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override;

protected:
    // Restores the size now; SaveSize stores it in the same settings.
    void KeepSizeIn(const SizeSetting& width, const SizeSetting& height);
    void SaveSize();

private:
    const SizeSetting* m_width = nullptr;
    const SizeSetting* m_height = nullptr;
};

// "Фрагмент текста": the text of one snippet. OK with nothing but blanks
// ends as Cancel. Keeps its size in "fragcx" and "fragcy".
class SnippetEditorDialog : public SizedDialog {
    Q_OBJECT
public:
    explicit SnippetEditorDialog(const QString& text, QWidget* parent = nullptr);
    QString Text() const { return m_text; }
    QPlainTextEdit* Editor() const { return m_editor; }

    void accept() override;

private:
    QPlainTextEdit* m_editor;
    QString m_text;
};

// The snippet list of a question. The question's answer joins its list when
// the dialog opens; new, edited and deleted snippets are stored at once, so
// Cancel does not undo them. OK gives the selected snippet; OK with no line
// selected ends as Cancel. Keeps its size in "lstcx" and "lstcy".
class SnippetListDialog : public SizedDialog {
    Q_OBJECT
public:
    SnippetListDialog(const CString& question, CKveldDoc& doc, const CString& dictFolder, QWidget* parent = nullptr);

    // The chosen snippet after OK.
    QString Value() const { return m_value; }

    QListWidget* List() const { return m_listBox; }
    QLabel* SelectedText() const { return m_selected; }
    QPushButton* NewButton() const { return m_new; }
    QPushButton* EditButton() const { return m_edit; }
    QPushButton* DeleteButton() const { return m_delete; }
    QPushButton* OkButton() const { return m_ok; }
    const SnippetList& Snippets() const { return m_list; }

    void accept() override;

private:
    void Refill(const QString& select);
    void UpdateSelection();
    void OnNewSnippet();
    void OnEditSnippet();
    void OnDeleteSnippet();

    SnippetList m_list;
    QString m_value;
    QListWidget* m_listBox;
    QLabel* m_selected;
    QPushButton* m_new;
    QPushButton* m_edit;
    QPushButton* m_delete;
    QPushButton* m_ok;
};

// The calculator: the question's answer edited on the keypad (or with the
// same keys of the keyboard; the entry field itself takes no typing) and
// evaluated by "=". OK gives the entry's value: an expression not evaluated
// yet is evaluated first, and one that has no value keeps the window open
// with the reason shown under the entry.
class CalculatorDialog : public QDialog {
    Q_OBJECT
public:
    CalculatorDialog(const CString& question, CKveldDoc& doc, QWidget* parent = nullptr);

    QString Text() const;
    QPushButton* Key(CalcKey key) const { return m_keys.at(key); }
    QLineEdit* Entry() const { return m_entry; }
    QGroupBox* EntryGroup() const { return m_entryGroup; }
    QPushButton* OkButton() const { return m_ok; }
    QLabel* ProblemLabel() const { return m_problem; }

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Press(CalcKey key);
    bool PressTyped(QKeyEvent* event);
    void Show();

    CalculatorModel m_model;
    std::map<CalcKey, QPushButton*> m_keys;
    QLineEdit* m_entry;
    QGroupBox* m_entryGroup;
    QLabel* m_problem;
    QPushButton* m_ok;
};

// The calendar: opens on the date the answer holds (or today) and gives the
// chosen day in the long date pattern. Keeps its size in "calendarcx" and
// "calendarcy".
class CalendarDialog : public SizedDialog {
    Q_OBJECT
public:
    CalendarDialog(const CString& question, CKveldDoc& doc, QWidget* parent = nullptr);

    QString Value() const { return m_value; }
    QCalendarWidget* Calendar() const { return m_calendar; }

    void accept() override;

private:
    QCalendarWidget* m_calendar;
    QString m_value;
};
