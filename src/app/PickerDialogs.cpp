/*
 * Runs modal dialogs that turn a question's stored answer into a new text. RunPicker builds the
 * requested dialog on the stack, waits for exec and reads the result before the dialog is
 * destroyed. The constructors of the three pickers look up the question's caption and value and
 * then fill the widgets; the snippet list and the calculator keep their state in a model object
 * and redraw from it after a change. The accept overrides settle the result before they call
 * QDialog's own accept or reject, so the resizable dialogs save their size themselves on that
 * path.
 */
#include "app/PickerDialogs.h"

#include "desk/CalendarModel.h"
#include "app/QtText.h"
#include "desk/SettingsTable.h"
#include "platform/AppFolders.h"
#include "desk/MessageBox.h"

#include <QCalendarWidget>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace {

// "OK" (the default) and "Отмена" at the right of a row.
QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton** ok, std::initializer_list<QPushButton*> before = {}) {
    // The row has no parent yet: the buttons become children of the dialog when the caller adds
    // the row to the dialog's layout. Buttons in `before` stand left of the stretch, and `ok` may
    // be null when the caller needs no pointer.
    auto* row = new QHBoxLayout;
    for (QPushButton* button : before) row->addWidget(button);
    row->addStretch();
    auto* okButton = new QPushButton(QStringLiteral("OK"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    okButton->setDefault(true);
    row->addWidget(okButton);
    row->addWidget(cancel);
    QObject::connect(okButton, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    if (ok) *ok = okButton;
    return row;
}

// Removes the space character alone. Tabs and line breaks stay, so a text holding just a line
// break still counts as not empty.
QString WithoutBlanks(QString text) { return text.remove(QLatin1Char(' ')); }

}  // namespace

bool IsSmallDialogLayout(const QWidget& dialog) { return QFontMetrics(dialog.font()).height() <= 16; }

// Call this after setMinimumSize, because the restored size is raised to the minimum in force now:
// with a minimum of 502 by 254, a stored 400 by 300 opens as 502 by 300. The addresses of the
// settings are kept, so both must outlive the dialog.
void SizedDialog::KeepSizeIn(const SizeSetting& width, const SizeSetting& height) {
    m_width = &width;
    m_height = &height;
    const DialogSize size = ReadDialogSize(width, height);
    resize(std::max(size.cx, minimumWidth()), std::max(size.cy, minimumHeight()));
}

void SizedDialog::SaveSize() {
    // Without an earlier KeepSizeIn the pointers are null and nothing is stored.
    if (m_width && m_height) WriteDialogSize(*m_width, *m_height, DialogSize{width(), height()});
}

// Cancel, Escape and the window's close button end here. An accept override that calls
// QDialog::reject directly skips this save.
void SizedDialog::reject() {
    SaveSize();
    QDialog::reject();
}

CString RunPicker(HostRequest::Kind kind, const CString& question, CKveldDoc& doc, QWidget* parent) {
    // An empty result does not tell a cancelled picker from one accepted with an empty text.
    switch (kind) {
    case HostRequest::Kind::SnippetList: {
        SnippetListDialog dialog(question, doc, g_appFolders.m_strDictFolder, parent);
        return dialog.exec() == QDialog::Accepted ? FromQString(dialog.Value()) : CString();
    }
    case HostRequest::Kind::Calendar: {
        CalendarDialog dialog(question, doc, parent);
        return dialog.exec() == QDialog::Accepted ? FromQString(dialog.Value()) : CString();
    }
    case HostRequest::Kind::Calculator: {
        CalculatorDialog dialog(question, doc, parent);
        return dialog.exec() == QDialog::Accepted ? FromQString(dialog.Text()) : CString();
    }
    default:
        return CString();
    }
}

// --- Snippet editor ---------------------------------------------------------

SnippetEditorDialog::SnippetEditorDialog(const QString& text, QWidget* parent) : SizedDialog(parent), m_text(text) {
    setWindowTitle(QStringLiteral("Фрагмент текста"));
    setSizeGripEnabled(true);
    auto* group = new QGroupBox;
    m_editor = new QPlainTextEdit(text);
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* inside = new QVBoxLayout(group);
    inside->addWidget(m_editor);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(OkCancelRow(this, nullptr));
    setMinimumSize(250, 130);
    KeepSizeIn(settings::kSnippetEditorWidth, settings::kSnippetEditorHeight);
    m_editor->setFocus();
}

// The size is saved before the outcome is known, since both branches call QDialog directly. Text()
// holds the edited text even when the dialog ends as rejected, so callers check the result of exec
// first.
void SnippetEditorDialog::accept() {
    m_text = m_editor->toPlainText();
    SaveSize();
    if (WithoutBlanks(m_text).isEmpty())
        QDialog::reject();
    else
        QDialog::accept();
}

// --- Snippet list -----------------------------------------------------------

SnippetListDialog::SnippetListDialog(const CString& question, CKveldDoc& doc, const CString& dictFolder,
                                     QWidget* parent)
    : SizedDialog(parent) {
    const PickerQuestion asked = FindPickerQuestion(doc, question);
    setWindowTitle(PlainTitle(ToQString(asked.caption)));
    setSizeGripEnabled(true);
    // Decided once, as the label height, the minimum size and the pair of size settings must all
    // follow the same layout.
    const bool small = IsSmallDialogLayout(*this);

    m_listBox = new QListWidget;
    QFont listFont = m_listBox->font();
    listFont.setPixelSize(15);
    m_listBox->setFont(listFont);
    auto* group = new QGroupBox(QStringLiteral("Выбранный фрагмент"));
    m_selected = new QLabel;
    m_selected->setWordWrap(true);
    m_selected->setTextFormat(Qt::PlainText);
    m_selected->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    m_selected->setMinimumHeight(small ? 40 : 46);
    m_selected->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* inside = new QVBoxLayout(group);
    inside->addWidget(m_selected);

    m_new = new QPushButton(QStringLiteral("Новый фрагмент"));
    m_edit = new QPushButton(QStringLiteral("Изменить"));
    m_delete = new QPushButton(QStringLiteral("Удалить"));
    // A push button in a dialog is auto-default and would take over Enter while it has the focus;
    // switched off, Enter stays with OK.
    for (QPushButton* button : {m_new, m_edit, m_delete}) button->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_listBox, 1);
    layout->addWidget(group);
    layout->addLayout(OkCancelRow(this, &m_ok, {m_new, m_edit, m_delete}));

    connect(m_listBox, &QListWidget::currentRowChanged, this, &SnippetListDialog::UpdateSelection);
    connect(m_listBox, &QListWidget::itemDoubleClicked, this, &SnippetListDialog::accept);
    connect(m_new, &QPushButton::clicked, this, &SnippetListDialog::OnNewSnippet);
    connect(m_edit, &QPushButton::clicked, this, &SnippetListDialog::OnEditSnippet);
    connect(m_delete, &QPushButton::clicked, this, &SnippetListDialog::OnDeleteSnippet);

    // The answer joins its list, and is selected.
    m_list.Open(dictFolder, question);
    m_list.Add(asked.value);
    Refill(ToQString(asked.value));

    // Each layout has its own minimum and its own stored size, so a size saved under one font does
    // not carry over to the other.
    setMinimumSize(small ? 489 : 502, 254);
    if (small)
        KeepSizeIn(settings::kSnippetListWidthSmall, settings::kSnippetListHeightSmall);
    else
        KeepSizeIn(settings::kSnippetListWidthLarge, settings::kSnippetListHeightLarge);
    m_listBox->setFocus();
}

void SnippetListDialog::Refill(const QString& select) {
    // The rows are added in the order of `lines`, so the index found in `lines` is also the row in
    // the list box. Sorting the widget or skipping a line would break that match.
    const std::vector<CString> lines = m_list.SortedLines();
    // clear and setCurrentRow would otherwise emit currentRowChanged during the rebuild;
    // UpdateSelection is called once at the end instead.
    m_listBox->blockSignals(true);
    m_listBox->clear();
    for (const CString& line : lines) m_listBox->addItem(ToQString(line));
    m_listBox->setCurrentRow(FindLineNoCase(lines, FromQString(select)));
    m_listBox->blockSignals(false);
    UpdateSelection();
}

void SnippetListDialog::UpdateSelection() {
    // With no current row the label is emptied and the two buttons that need a snippet are
    // disabled.
    const QListWidgetItem* item = m_listBox->currentRow() >= 0 ? m_listBox->currentItem() : nullptr;
    m_selected->setText(item ? item->text() : QString());
    m_edit->setEnabled(item != nullptr);
    m_delete->setEnabled(item != nullptr);
}

void SnippetListDialog::OnNewSnippet() {
    SnippetEditorDialog editor(QString(), this);
    if (editor.exec() == QDialog::Accepted) {
        m_list.Add(FromQString(editor.Text()));
        // The list is rebuilt rather than appended to, because the new line belongs at its sorted
        // place.
        Refill(editor.Text());
    }
    UpdateSelection();
}

void SnippetListDialog::OnEditSnippet() {
    const QListWidgetItem* item = m_listBox->currentItem();
    if (!item) return;
    const QString old = item->text();
    SnippetEditorDialog editor(old, this);
    // The list box is rebuilt only if the model reports a replacement; a cancelled editor or a
    // result of 0 leaves the rows and the selection alone.
    if (editor.exec() == QDialog::Accepted && m_list.Replace(FromQString(old), FromQString(editor.Text())) > 0)
        Refill(editor.Text());
    UpdateSelection();
}

void SnippetListDialog::OnDeleteSnippet() {
    if (AfxMessageBox(L"Удалить этот текстовый фрагмент из списка?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // The row number is taken before Refill, which clears the list box and destroys `item`.
    const int row = m_listBox->currentRow();
    const QListWidgetItem* item = row >= 0 ? m_listBox->item(row) : nullptr;
    if (item && m_list.Remove(FromQString(item->text()))) {
        // The neighbour that took the deleted line's place is selected.
        Refill(QString());
        // If three lines remain, deleting row 1 selects the new row 1, while deleting the last
        // row, 3, gives min(3, 2) = 2. When no line remains the result is -1, which selects
        // nothing.
        m_listBox->setCurrentRow(std::min(row, m_listBox->count() - 1));
    }
    UpdateSelection();
}

// OK and a double click on a line both arrive here. The text is copied into m_value, which
// RunPicker reads after exec returns.
void SnippetListDialog::accept() {
    const QListWidgetItem* item = m_listBox->currentRow() >= 0 ? m_listBox->currentItem() : nullptr;
    if (!item) {
        QDialog::reject();  // nothing chosen: as Cancel, the size not kept
        return;
    }
    m_value = item->text();
    SaveSize();
    QDialog::accept();
}

// --- Calculator -------------------------------------------------------------

namespace {

// One calculator key: its face, its place in the grid and the keyboard key that stands for it.
struct KeyFace {
    CalcKey key;
    const char* text;
    int row, column, columnSpan;
    bool bold;      // the digits, "," "." and the operators; not "(", ")", "SP", "BS", "C"
    int typed;      // the keyboard key that presses it (0: none)
};

// The constructor builds the buttons from this table and PressTyped searches it, so a key added
// here works for both mouse and keyboard. The grid has five columns; in the last row "SP" covers
// columns 0 and 1, and "=" covers 2 to 4. Enter and Escape have no entry, which leaves them to the
// dialog.
const KeyFace kKeyFaces[] = {
    {CalcKey::Digit7, "7", 0, 0, 1, true, Qt::Key_7},      {CalcKey::Digit8, "8", 0, 1, 1, true, Qt::Key_8},
    {CalcKey::Digit9, "9", 0, 2, 1, true, Qt::Key_9},      {CalcKey::Divide, "/", 0, 3, 1, true, Qt::Key_Slash},
    {CalcKey::Backspace, "BS", 0, 4, 1, false, Qt::Key_Backspace},
    {CalcKey::Digit4, "4", 1, 0, 1, true, Qt::Key_4},      {CalcKey::Digit5, "5", 1, 1, 1, true, Qt::Key_5},
    {CalcKey::Digit6, "6", 1, 2, 1, true, Qt::Key_6},      {CalcKey::Times, "*", 1, 3, 1, true, Qt::Key_Asterisk},
    {CalcKey::Clear, "C", 1, 4, 1, false, Qt::Key_Delete},
    {CalcKey::Digit1, "1", 2, 0, 1, true, Qt::Key_1},      {CalcKey::Digit2, "2", 2, 1, 1, true, Qt::Key_2},
    {CalcKey::Digit3, "3", 2, 2, 1, true, Qt::Key_3},      {CalcKey::Minus, "-", 2, 3, 1, true, Qt::Key_Minus},
    {CalcKey::OpenParen, "(", 2, 4, 1, false, Qt::Key_ParenLeft},
    {CalcKey::Digit0, "0", 3, 0, 1, true, Qt::Key_0},      {CalcKey::Comma, ",", 3, 1, 1, true, Qt::Key_Comma},
    {CalcKey::Point, ".", 3, 2, 1, true, Qt::Key_Period},  {CalcKey::Plus, "+", 3, 3, 1, true, Qt::Key_Plus},
    {CalcKey::CloseParen, ")", 3, 4, 1, false, Qt::Key_ParenRight},
    {CalcKey::Space, "SP", 4, 0, 2, false, Qt::Key_Space}, {CalcKey::Equals, "=", 4, 2, 3, true, Qt::Key_Equal},
};

}  // namespace

CalculatorDialog::CalculatorDialog(const CString& question, CKveldDoc& doc, QWidget* parent) : QDialog(parent) {
    const PickerQuestion asked = FindPickerQuestion(doc, question);
    setWindowTitle(PlainTitle(ToQString(asked.caption)));
    m_model = CalculatorModel(asked.value);

    QFont keyFont = font();
    keyFont.setBold(true);
    keyFont.setPixelSize(14);

    m_entryGroup = new QGroupBox;
    m_entry = new QLineEdit;
    m_entry->setReadOnly(true);
    m_entry->setAlignment(Qt::AlignRight);
    m_entry->setFocusPolicy(Qt::NoFocus);  // the keys alone edit it
    m_entry->setFont(keyFont);
    auto* entryLayout = new QVBoxLayout(m_entryGroup);
    entryLayout->addWidget(m_entry);
    // Why the last "=" or OK gave no value; hidden while there is nothing to say.
    m_problem = new QLabel;
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color:#B00000;"));
    m_problem->hide();
    entryLayout->addWidget(m_problem);

    auto* keypad = new QGridLayout;
    for (const KeyFace& face : kKeyFaces) {
        auto* button = new QPushButton(QString::fromLatin1(face.text));
        // Clicking a keypad button leaves the focus on OK or Cancel. The loop below also uses this
        // policy to tell the keypad from those two buttons.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        // Keys of one column stay small; the wide ones fill their columns.
        if (face.columnSpan == 1)
            button->setFixedSize(52, 34);
        else
            button->setFixedHeight(34);
        if (face.bold) button->setFont(keyFont);
        keypad->addWidget(button, face.row, face.column, 1, face.columnSpan);
        const CalcKey key = face.key;
        connect(button, &QPushButton::clicked, this, [this, key] { Press(key); });
        // PressTyped and Key() look buttons up with at(), which throws for a key that is not
        // registered here.
        m_keys[key] = button;
    }
    auto* keypadFrame = new QGroupBox;
    keypadFrame->setLayout(keypad);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_entryGroup);
    layout->addWidget(keypadFrame);
    layout->addLayout(OkCancelRow(this, &m_ok));
    // This must come after the rows are added to the dialog's layout, as only then are the buttons
    // its children and found by findChildren.
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->focusPolicy() != Qt::NoFocus) button->installEventFilter(this);
    // The window follows its size hint, so it grows when the problem label appears and shrinks
    // when the label is hidden. The user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Show();
    m_ok->setFocus();
}

QString CalculatorDialog::Text() const { return ToQString(m_model.Text()); }

void CalculatorDialog::Press(CalcKey key) {
    // The model changes first, then Show copies its whole state to the widgets; no widget holds
    // calculator state of its own.
    m_model.Press(key);
    Show();
}

void CalculatorDialog::accept() {
    const bool valued = m_model.Accept();
    // Shown in either case: when there is no value the dialog stays open, and this is what brings
    // the reason on screen.
    Show();
    if (valued) QDialog::accept();
}

void CalculatorDialog::Show() {
    m_entry->setText(ToQString(m_model.Text()));
    m_entry->setCursorPosition(m_entry->text().size());
    m_entryGroup->setTitle(ToQString(m_model.CountCaption()));
    m_problem->setText(ToQString(m_model.Problem()));
    m_problem->setVisible(!m_model.Problem().IsEmpty());
}

bool CalculatorDialog::PressTyped(QKeyEvent* event) {
    // Ctrl and Alt combinations are left to the dialog. Shift is let through because some
    // characters need it: on a US keyboard Shift+8 arrives as Key_Asterisk and presses "*".
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    for (const KeyFace& face : kKeyFaces)
        if (face.typed == event->key()) {
            // Going through click() makes a typed key take the same path as the mouse, through the
            // clicked signal to Press.
            m_keys.at(face.key)->click();
            return true;
        }
    return false;
}

void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
    // Keys without a calculator meaning go to QDialog, which handles Enter as the default button
    // and Escape as reject.
    if (!PressTyped(event)) QDialog::keyPressEvent(event);
}

bool CalculatorDialog::eventFilter(QObject* watched, QEvent* event) {
    // The keyboard's keys reach the keypad even while OK or Отмена has the
    // focus (a blank would press the focused button otherwise).
    if (event->type() == QEvent::KeyPress && PressTyped(static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

// --- Calendar ---------------------------------------------------------------

CalendarDialog::CalendarDialog(const CString& question, CKveldDoc& doc, QWidget* parent) : SizedDialog(parent) {
    const PickerQuestion asked = FindPickerQuestion(doc, question);
    setWindowTitle(PlainTitle(ToQString(asked.caption)));
    setSizeGripEnabled(true);

    m_calendar = new QCalendarWidget;
    m_calendar->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setMinimumDate(QDate(1900, 1, 1));
    m_calendar->setMaximumDate(QDate(9999, 12, 31));
    const QDate now = QDate::currentDate();
    // Today is passed along as the day to fall back on. Days cross between Qt and the calendar
    // rules as plain year, month and day numbers, with months counted from 1 on both sides.
    const CalendarDay start = CalendarStartDay(asked.value, CalendarDay{now.year(), now.month(), now.day()});
    m_calendar->setSelectedDate(QDate(start.year, start.month, start.day));
    // A double click or Enter on a day chooses it.
    connect(m_calendar, &QCalendarWidget::activated, this, &CalendarDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar, 1);
    layout->addLayout(OkCancelRow(this, nullptr));

    // The minimum is set before KeepSizeIn in both branches, since the restored size is checked
    // against it.
    if (IsSmallDialogLayout(*this)) {
        setMinimumSize(199, 243);
        KeepSizeIn(settings::kCalendarWidthSmall, settings::kCalendarHeightSmall);
    } else {
        setMinimumSize(230, 292);
        KeepSizeIn(settings::kCalendarWidthLarge, settings::kCalendarHeightLarge);
    }
    m_calendar->setFocus();
}

// OK, Enter and a double click all end here, so the day is read from the calendar's selection
// rather than from the signal's argument.
void CalendarDialog::accept() {
    const QDate day = m_calendar->selectedDate();
    m_value = ToQString(FormatCalendarDay(CalendarDay{day.year(), day.month(), day.day()}));
    SaveSize();
    QDialog::accept();
}
