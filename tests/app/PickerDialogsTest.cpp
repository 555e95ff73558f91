// The pickers driven as a user drives them, with real key and mouse events:
// what is chosen comes back as the picker's text, the snippet list keeps its
// file, and the dialogs keep their sizes.
#include "app/PickerDialogs.h"
#include "app/QtText.h"

#include "AppTestSupport.h"
#include "model/KveldDoc.h"
#include "platform/Convert.h"
#include "platform/DatePatterns.h"
#include "desk/MessageBox.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The suffix in `name` picks the image format, as QPixmap::save goes by it. The result of the save
// is not checked, so a picture that cannot be written fails no test.
void Shoot(QWidget& dialog, const char* name) {
    QDir().mkpath(ORDOVELL_TEST_OUTPUT_DIR);
    dialog.grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/") + name);
}

// Runs `act` on the modal dialog that opens next, once it is shown.
template <typename Dialog>
void WhenModal(std::function<void(Dialog&)> act) {
    // A zero timer fires when an event loop next runs, which is the loop inside the dialog's
    // exec(). So this has to be called before the click or call that opens the dialog, since that
    // one blocks until the dialog closes.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // With the wrong dialog open, the failure is recorded and that dialog closed; left
            // open, its loop would hold up the whole test run.
            ADD_FAILURE() << "no modal dialog of that kind";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        // `act` has to end by closing the dialog, or the code that opened it never gets control
        // back.
        act(*dialog);
    });
}

// A real press and release at the button's centre, so a disabled button does not fire as it would
// if its slot were called directly.
void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Types the text as key presses, Cyrillic included (QTest::keyClicks takes
// Latin-1 only).
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        // The key code is 0, so the widget has just the event's text to go by. That suits letters;
        // keys such as End or Return need QTest::keyClick with their code.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// One page with three questions, which the dialogs look up by name, and a temporary folder for the
// snippet files. The settings are reset around each test, because the "first use" sizes hold only
// while no earlier test has left a size behind.
class PickerDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetSettingsStore(nullptr);
        ResetDateFormatPatterns();
        MessageBoxLog::Reset();
        // A fatal failure here makes gtest skip the test body, so no test runs against a folder
        // that does not exist.
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(m_dir.path() + "/dict");
        // The trailing slash matters: the snippet file name is appended straight to this string.
        m_dict = CString((m_dir.path() + "/dict/").toStdWString());
        CRaz* page = m_doc.m_body.m_shellInterview.AddRaz();
        page->m_header.m_strName = L"Стороны";
        // The order of the three counts: tests reach the sum as GetPar(1) and the date as
        // GetPar(2), both counted from 0.
        Ask(*page, L"Суд1", L"Арбитражный суд г. Москвы", L"Суд, рассматривающий споры", 2);
        Ask(*page, L"Сумма", L"1 000+250,5", L"Цена договора, руб.", 3);
        Ask(*page, L"Дата", L"15 февраля 2021 г.", L"Дата договора", 1);
        // Pages shown are counted from 1, so this is the page that GetRaz(0) returns.
        m_doc.m_nCurPage = 1;
    }
    void TearDown() override {
        MessageBoxLog::Reset();
        SetSettingsStore(nullptr);
    }
    // `name` is the key a dialog finds the question by, `value` is what it starts from, and
    // `caption` becomes its window title.
    static void Ask(CRaz& page, const wchar_t* name, const wchar_t* value, const wchar_t* caption, WORD kind) {
        CPun& q = page.AddPar()->m_header;
        q.m_strName = name;
        q.m_strValue = value;
        q.m_strCaption = caption;
        q.m_nType = kind;
    }

    CKveldDoc m_doc;
    QTemporaryDir m_dir;
    CString m_dict;
};

// Texts in row order, so comparing the result checks the sorting and the absence of extra rows as
// well as the contents.
QStringList Lines(const QListWidget& list) {
    QStringList lines;
    for (int i = 0; i < list.count(); ++i) lines << list.item(i)->text();
    return lines;
}

TEST_F(PickerDialogTest, SnippetListAddsEditsDeletesAndChooses) {
    {
        // The dict folder is still empty, so the single line expected below can come only from the
        // answer of "Суд1" in the document.
        SnippetListDialog dialog(L"Суд1", m_doc, m_dict);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QString("Суд, рассматривающий споры"));
        EXPECT_EQ(Lines(*dialog.List()), QStringList{"Арбитражный суд г. Москвы"}) << "the answer joined its list";
        EXPECT_EQ(dialog.List()->currentRow(), 0);
        EXPECT_EQ(dialog.SelectedText()->text(), QString("Арбитражный суд г. Москвы"));
        EXPECT_TRUE(dialog.EditButton()->isEnabled());

        // A new snippet, typed into the editor.
        WhenModal<SnippetEditorDialog>([](SnippetEditorDialog& editor) {
            TypeText(editor.Editor(), "Басманный районный суд");
            // Buttons are found in the order they were created, so a button created ahead of OK in
            // the editor would shift this index.
            Click(editor.findChildren<QPushButton*>().at(0));  // OK
        });
        // The click returns after the editor has closed, which is why the checks can follow at
        // once.
        Click(dialog.NewButton());
        EXPECT_EQ(Lines(*dialog.List()), (QStringList{"Арбитражный суд г. Москвы", "Басманный районный суд"}));
        // The new line is selected after adding, not the one that was selected before.
        EXPECT_EQ(dialog.SelectedText()->text(), QString("Басманный районный суд"));

        // A new snippet of blanks only adds nothing.
        WhenModal<SnippetEditorDialog>([](SnippetEditorDialog& editor) {
            QTest::keyClicks(editor.Editor(), "   ");
            // The editor is accepted with the blanks in it, so the count staying at 2 is not the
            // effect of a cancel.
            editor.accept();
        });
        Click(dialog.NewButton());
        EXPECT_EQ(dialog.List()->count(), 2);

        // The selected one edited.
        WhenModal<SnippetEditorDialog>([](SnippetEditorDialog& editor) {
            EXPECT_EQ(editor.Editor()->toPlainText(), QString("Басманный районный суд"));
            // Ctrl+End puts the cursor behind the text and drops a selection, so the typing below
            // appends wherever the editor had left its cursor.
            QTest::keyClick(editor.Editor(), Qt::Key_End, Qt::ControlModifier);
            TypeText(editor.Editor(), " г. Москвы");
            editor.accept();
        });
        Click(dialog.EditButton());
        // The edited line is still the current one, though the list has been filled with a changed
        // text.
        EXPECT_EQ(dialog.List()->currentItem()->text(), QString("Басманный районный суд г. Москвы"));

        // Delete asks first: No keeps it, Yes removes it and selects a neighbour.
        Click(dialog.DeleteButton());
        // No answer was queued for the question, and without a Yes the snippet stays.
        EXPECT_EQ(dialog.List()->count(), 2);
        // Take hands over the messages and empties the log, so the size of 1 counts this question
        // alone.
        const std::vector<RecordedMessage> asked = MessageBoxLog::Take();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, CString(L"Удалить этот текстовый фрагмент из списка?"));
        // The answer is queued first, because the box is asked and answered within the click.
        MessageBoxLog::QueueAnswer(IDYES);
        Click(dialog.DeleteButton());
        EXPECT_EQ(Lines(*dialog.List()), QStringList{"Арбитражный суд г. Москвы"});
        // The deleted line was row 1, the last; the selection moves up to row 0 instead of
        // vanishing.
        EXPECT_EQ(dialog.List()->currentRow(), 0);
        Shoot(dialog, "snippet-list-dialog.png");

        // A double click on a line chooses it.
        const QRect line = dialog.List()->visualItemRect(dialog.List()->item(0));
        // Item rectangles are in viewport coordinates and the viewport receives the mouse, so the
        // clicks go there and not to the list widget.
        QTest::mouseClick(dialog.List()->viewport(), Qt::LeftButton, {}, line.center());
        QTest::mouseDClick(dialog.List()->viewport(), Qt::LeftButton, {}, line.center());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Value(), QString("Арбитражный суд г. Москвы"));
    }
    // The list was stored as it went; "Суд2" shares it.
    SnippetList stored;
    // A separate SnippetList knows nothing of the dialog's, so what it holds was read from the
    // file. The trailing digit is dropped from both names, leaving "Суд" for each.
    stored.Open(m_dict, L"Суд2");
    EXPECT_EQ(stored.Snippets(), std::vector<CString>{L"Арбитражный суд г. Москвы"});
}

TEST_F(PickerDialogTest, SnippetListOkWithoutASelectionIsCancelAndKeepsNoSize) {
    SetSettingInt(L"lstcx", 700);
    SetSettingInt(L"lstcy", 400);
    // The name matches no question, so there is no answer to join the list and it stays empty. The
    // stored width and height must be set before this, as the dialog opens with them.
    SnippetListDialog dialog(L"Нет такого вопроса", m_doc, m_dict);
    dialog.show();
    EXPECT_EQ(dialog.List()->count(), 0);
    EXPECT_FALSE(dialog.EditButton()->isEnabled());
    EXPECT_FALSE(dialog.DeleteButton()->isEnabled());
    EXPECT_EQ(dialog.size(), QSize(700, 400));
    // A size unlike the stored 700 by 400, so the checks below can tell a kept size from one left
    // alone.
    dialog.resize(800, 500);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(GetSettingInt(L"lstcx"), 700) << "OK without a line does not keep the size";
    // Shown again so that the reject acts on an open dialog; the window still has the 800 it was
    // resized to.
    dialog.show();
    dialog.reject();
    EXPECT_EQ(GetSettingInt(L"lstcx"), 800) << "Cancel keeps it";
}

TEST_F(PickerDialogTest, SnippetEditorKeepsItsSize) {
    SnippetEditorDialog editor("текст");
    editor.show();
    // The fixture starts without a stored size, so this is the editor's own default.
    EXPECT_EQ(editor.size(), QSize(446, 130)) << "first use";
    editor.resize(500, 200);
    editor.reject();
    EXPECT_EQ(GetSettingInt(L"fragcx"), 500);
    EXPECT_EQ(GetSettingInt(L"fragcy"), 200);
    // QWidget::grab paints the widget itself and not the screen, so it works after the editor has
    // closed.
    Shoot(editor, "snippet-editor-dialog.png");
}

TEST_F(PickerDialogTest, CalculatorKeysTypedOrClicked) {
    CalculatorDialog dialog(L"Сумма", m_doc);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QString("Цена договора, руб."));
    EXPECT_EQ(dialog.Entry()->text(), QString("1 000+250,5"));
    // The title is a blank and the number of digits: four in "1 000" and four in "250,5" make 8.
    // The blank, the plus and the comma do not count.
    EXPECT_EQ(dialog.EntryGroup()->title(), QString(" 8"));
    Click(dialog.Key(CalcKey::Equals));
    // The blank inside "1 000" is dropped before the sum: 1000 + 250,5 = 1250,5.
    EXPECT_EQ(dialog.Entry()->text(), QString("1250,5"));

    Click(dialog.Key(CalcKey::Clear));
    for (CalcKey key : {CalcKey::Digit1, CalcKey::Digit2, CalcKey::Comma, CalcKey::Digit5, CalcKey::Plus,
                        CalcKey::Digit1, CalcKey::Equals})
        Click(dialog.Key(key));
    // 12,5 + 1 = 13,5, which leaves three digits for the title.
    EXPECT_EQ(dialog.Entry()->text(), QString("13,5"));
    EXPECT_EQ(dialog.EntryGroup()->title(), QString(" 3"));
    Shoot(dialog, "calculator-dialog.png");

    // The keyboard presses the same keys; a blank goes into the entry rather
    // than pressing the focused OK.
    QTest::keyClick(&dialog, Qt::Key_Delete);
    // Delete has cleared the entry, as the Clear key does. The keys go to the OK button on
    // purpose: the dialog has to catch them whichever child has the focus.
    QTest::keyClicks(dialog.OkButton(), "2*(3 + 4)");
    EXPECT_EQ(dialog.Entry()->text(), QString("2*(3 + 4)"));
    QTest::keyClick(dialog.OkButton(), Qt::Key_Equal);
    EXPECT_EQ(dialog.Entry()->text(), QString("14"));
    QTest::keyClick(dialog.OkButton(), Qt::Key_Backspace);
    // Backspace has cut "14" to "1"; an "x" accepted by the line edit would show as "1x".
    QTest::keyClicks(dialog.Entry(), "x");
    EXPECT_EQ(dialog.Entry()->text(), QString("1")) << "the entry itself takes no typing";

    Click(dialog.OkButton());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Text(), QString("1"));
}

// OK on a sum typed without "=" hands over its value, never the expression;
// a sum without a value keeps the window open and says why.
TEST_F(PickerDialogTest, CalculatorOkEvaluatesTheEntryOrSaysWhyNot) {
    {
        CalculatorDialog dialog(L"Сумма", m_doc);
        dialog.show();
        // The fixture's answer stands in the entry at first, so it is cleared before a new sum is
        // typed.
        QTest::keyClick(dialog.OkButton(), Qt::Key_Delete);
        QTest::keyClicks(dialog.OkButton(), "1000+234,5");
        EXPECT_EQ(dialog.Entry()->text(), QString("1000+234,5"));
        // Return without "=" evaluates on the way out: 1000 + 234,5 = 1234,5.
        QTest::keyClick(dialog.OkButton(), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Text(), QString("1234,5"));
    }
    CalculatorDialog dialog(L"Сумма", m_doc);
    dialog.show();
    QTest::keyClick(dialog.OkButton(), Qt::Key_Delete);
    QTest::keyClicks(dialog.OkButton(), "100/0");
    QTest::keyClick(dialog.OkButton(), Qt::Key_Equal);
    // A sum without a value leaves the entry as typed, so the user can mend it instead of retyping
    // it.
    EXPECT_EQ(dialog.Entry()->text(), QString("100/0"));
    EXPECT_TRUE(dialog.ProblemLabel()->isVisible());
    EXPECT_EQ(dialog.ProblemLabel()->text(), QString("На ноль делить нельзя."));
    Shoot(dialog, "calculator-division-by-zero.png");
    Click(dialog.OkButton());
    // Visibility is the real proof here: QDialog's result is Rejected from the start, so the next
    // check alone would also pass on a cancelled dialog.
    EXPECT_TRUE(dialog.isVisible()) << "OK does not close on a sum without a value";
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.ProblemLabel()->isVisible());

    // Mended, the same OK closes with the value; the reason went at the first key.
    QTest::keyClick(dialog.OkButton(), Qt::Key_Backspace);
    EXPECT_FALSE(dialog.ProblemLabel()->isVisible());
    // Backspace left "100/", so this makes "100/4+", which fails for a different reason than the
    // division did.
    QTest::keyClicks(dialog.OkButton(), "4+");
    Click(dialog.OkButton());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.ProblemLabel()->text(), QString("Выражение не закончено: после «+» не хватает числа."));
    QTest::keyClick(dialog.OkButton(), Qt::Key_1);
    Click(dialog.OkButton());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The entry has become "100/4+1", and 25 + 1 = 26.
    EXPECT_EQ(dialog.Text(), QString("26"));
}

// OK on an answer the user did not touch in the calculator hands it back as
// it stood, whatever it holds; after a key on the keyboard or the keypad the
// entry is evaluated as before.
TEST_F(PickerDialogTest, CalculatorOkUntouchedKeepsTheAnswer) {
    // The pointer leads into the document, so a value set through it is what the next dialog for
    // "Сумма" starts from.
    CPar* sum = m_doc.m_body.m_shellInterview.GetRaz(0)->GetPar(1);
    // Several of these would evaluate to something else: "20-25" to -5, "1 500-50" to 1450.
    // Others, such as a phone number or words, are no sums at all.
    for (const char* answer : {"1 500-50", "20-25", "2024-01-10", "+7 (912) 345-67-89", "(по договору)",
                               "1.234.567,89", "85 500 руб. 50 коп."}) {
        sum->m_header.m_strValue = FromQString(QString::fromUtf8(answer));
        // A new dialog for each answer, so that none has seen a key yet.
        CalculatorDialog dialog(L"Сумма", m_doc);
        dialog.show();
        EXPECT_EQ(dialog.Entry()->text(), QString::fromUtf8(answer));
        // Return confirms and does not count as touching the entry; otherwise the answer would be
        // evaluated here.
        QTest::keyClick(dialog.OkButton(), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << answer;
        EXPECT_EQ(dialog.Text(), QString::fromUtf8(answer));
    }
    sum->m_header.m_strValue = L"1 500-50";
    {
        CalculatorDialog dialog(L"Сумма", m_doc);
        dialog.show();
        QTest::keyClick(dialog.OkButton(), Qt::Key_Plus);
        QTest::keyClick(dialog.OkButton(), Qt::Key_1);
        Click(dialog.OkButton());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The typed keys made "1 500-50+1", which is 1451.
        EXPECT_EQ(dialog.Text(), QString("1451"));
    }
    CalculatorDialog dialog(L"Сумма", m_doc);
    dialog.show();
    Click(dialog.Key(CalcKey::Backspace));
    EXPECT_EQ(dialog.Entry()->text(), QString("1 500-5"));
    Click(dialog.OkButton());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The keypad counts as a touch too: "1 500-5" is evaluated to 1495 and not handed back as
    // text.
    EXPECT_EQ(dialog.Text(), QString("1495"));
}

TEST_F(PickerDialogTest, CalendarOpensOnTheAnswerAndGivesTheLongPattern) {
    CalendarDialog dialog(L"Дата", m_doc);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QString("Дата договора"));
    EXPECT_EQ(dialog.Calendar()->selectedDate(), QDate(2021, 2, 15));
    // The expected sizes come in two sets, so the layout is asked of the dialog itself before
    // comparing.
    const bool small = IsSmallDialogLayout(dialog);
    EXPECT_EQ(dialog.size(), small ? QSize(392, 414) : QSize(440, 496)) << "first use";
    EXPECT_GE(dialog.minimumWidth(), small ? 199 : 230);
    Shoot(dialog, "calendar-dialog.png");

    // The day grid is an inner child of QCalendarWidget and is the part that takes the arrow keys,
    // hence the search by type. It is asserted because the lines below use the pointer.
    QTableView* days = dialog.Calendar()->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Down);
    // Right moves one day, 15 to 16, and Down moves one week, 16 to 23.
    EXPECT_EQ(dialog.Calendar()->selectedDate(), QDate(2021, 2, 23));
    dialog.resize(500, 520);
    // Return in the day grid chooses the day and closes the dialog, with no button pressed;
    // accepting also stores the new size.
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Value(), QString("23 февраля 2021 г."));
    EXPECT_EQ(GetSettingInt(L"calendarcx"), 500);
    EXPECT_EQ(GetSettingInt(L"calendarcy"), 520);
}

TEST_F(PickerDialogTest, CalendarOnAnAnswerThatIsNoDateOpensOnToday) {
    m_doc.m_body.m_shellInterview.GetRaz(0)->GetPar(2)->m_header.m_strValue = L"когда-нибудь";
    // Narrower than the minimum width, so the dialog must not take the stored size as it is.
    SetSettingInt(L"calendarcx", 150);
    CalendarDialog dialog(L"Дата", m_doc);
    dialog.show();
    EXPECT_EQ(dialog.Calendar()->selectedDate(), QDate::currentDate());
    EXPECT_GE(dialog.width(), IsSmallDialogLayout(dialog) ? 199 : 230);
    dialog.reject();
    // A dismissed calendar gives an empty text, although a day was selected in it.
    EXPECT_EQ(dialog.Value(), QString());
}

TEST_F(PickerDialogTest, RunPickerGivesTheChosenTextOrNothing) {
    WhenModal<CalculatorDialog>([](CalculatorDialog& calculator) {
        Click(calculator.Key(CalcKey::Equals));
        Click(calculator.OkButton());
    });
    // RunPicker blocks until the dialog closes, so the action was set up first.
    EXPECT_EQ(RunPicker(HostRequest::Kind::Calculator, L"Сумма", m_doc, nullptr), CString(L"1250,5"));
    WhenModal<CalculatorDialog>([](CalculatorDialog& calculator) { Click(calculator.OkButton()); });
    // The first run returned "1250,5", yet this one starts from the old text: RunPicker hands the
    // text back and leaves the answer in the document alone.
    EXPECT_EQ(RunPicker(HostRequest::Kind::Calculator, L"Сумма", m_doc, nullptr), CString(L"1 000+250,5"))
        << "OK on the untouched answer hands it back as it stood";
    WhenModal<CalculatorDialog>([](CalculatorDialog& calculator) {
        // A blank does not change the sum, but it counts as a touch, so OK evaluates this time.
        QTest::keyClick(calculator.OkButton(), Qt::Key_Space);
        Click(calculator.OkButton());
    });
    EXPECT_EQ(RunPicker(HostRequest::Kind::Calculator, L"Сумма", m_doc, nullptr), CString(L"1250,5"))
        << "after a key OK evaluates the entry";
    WhenModal<CalendarDialog>([](CalendarDialog& calendar) { QTest::keyClick(&calendar, Qt::Key_Escape); });
    EXPECT_EQ(RunPicker(HostRequest::Kind::Calendar, L"Дата", m_doc, nullptr), CString());
    // Accepted without moving the selection, the calendar gives back the day it opened on.
    WhenModal<CalendarDialog>([](CalendarDialog& calendar) { calendar.accept(); });
    EXPECT_EQ(RunPicker(HostRequest::Kind::Calendar, L"Дата", m_doc, nullptr), CString(L"15 февраля 2021 г."));
    // A request that is not for a picker yields an empty text. No action is set up, so a dialog
    // opening here would block the test.
    EXPECT_EQ(RunPicker(HostRequest::Kind::Print, L"Дата", m_doc, nullptr), CString());
}

}  // namespace
