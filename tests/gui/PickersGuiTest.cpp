// The pickers of the interview page as a user works them in the program: a
// picker button pressed in the data-entry pane, a value chosen in the
// dialog, the value in the field and the document pane showing it; and the
// library's catalogue links.
#include "GuiTestCase.h"

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/PickerDialogs.h"
#include "engine/Parser.h"
#include "desk/MessageBox.h"
#include "render/InterviewPage.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace gui_test;

namespace {

// What the document shows for a template text with the answers it has now.
QString Worded(DocumentWindow* w, const wchar_t* text) {
    // The parser works on the window's live document, so the result follows the answers held at
    // the moment of the call; ask for it after the answer has changed, not before. The entity
    // becomes U+00A0 because callers look the result up in the plain text of the pane.
    CParser parser(&w->Document());
    return Q(parser.Parse(text)).replace(QStringLiteral("&nbsp;"), QString(QChar(0x00A0)));
}

// The sample contract with a calculator on the price and a snippet list on
// the court (the date keeps its calendar).
QString WritePickerContract(const QString& path) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc, 1);
    supply_contract::FillAnswers(doc, true);
    // The two types set here decide which button each question gets: the tests then press
    // OnClickCalculator for type 3 and OnClickList for type 2. Both must be set before the save,
    // since the program under test reads the file and not this object.
    supply_contract::FindQuestion(doc, L"Сумма договора")->m_header.m_nType = 3;
    supply_contract::FindQuestion(doc, L"Суд")->m_header.m_nType = 2;
    return doc.OnSaveDocument(CString(path.toStdWString())) ? path : QString();
}

// Presses the button that calls window.external.method("question").
bool PressPicker(WebPane* pane, const QString& method, const QString& question) {
    // The call is wrapped in a one-element JSON array because that yields a JavaScript literal
    // with its inner quotes escaped: OnClickList("Суд") becomes ["OnClickList(\"Суд\")"], and the
    // script takes element 0 of it.
    const QString wanted = method + QStringLiteral("(\"") + question + QStringLiteral("\")");
    const QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{wanted}).toJson(QJsonDocument::Compact));
    // The first element whose onclick contains the call is scrolled into view and marked, so that
    // Click can find it by a plain selector. Table rows are passed over even when their own
    // handler contains the same call.
    const QString mark = QStringLiteral(
        "(function(){var want=%1[0];var all=document.querySelectorAll('[onclick]');"
        "for(var i=0;i<all.length;i++){var a=all[i].getAttribute('onclick');"
        "if(a&&a.indexOf(want)>=0&&all[i].tagName!='TR'){all[i].scrollIntoView();"
        "all[i].setAttribute('data-picker','1');return true;}}return false;})()").arg(literal);
    // False means that no element carries the call. True says only that the click was sent;
    // callers learn from the field, or from a flag set in the dialog's handler, that the dialog
    // did its work.
    if (!RunJs(pane, mark).toBool()) return false;
    Click(pane, QStringLiteral("[data-picker=\"1\"]"));
    return true;
}

QString Shot(const QString& name) {
    QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
    return QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/") + name;
}

} // namespace

// The picker tests share one course: open a newly written contract, register with WhenOpen what to
// do in the dialog, press the button, then follow the value from the field to the stored answer
// and on to the document pane. The handler has to be registered before the press, because the
// dialog runs inside the call that the page makes.
class PickersGuiTest : public GuiTestCase {
    Q_OBJECT

    DocumentWindow* OpenContract() {
        return StartReady(WritePickerContract(m_home->Path() + QStringLiteral("/Documents/Договор.ordv")));
    }

public:
    PickersGuiTest() : GuiTestCase(IDNO) {}

private slots:
    void calendarButtonFillsTheDate() {
        DocumentWindow* w = OpenContract();
        QVERIFY(w);
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("2")), QStringLiteral("15.03.2026"));
        WhenOpen<CalendarDialog>([](CalendarDialog& calendar) {
            QCOMPARE(calendar.windowTitle(), QStringLiteral("Дата заключения договора"));
            QCOMPARE(calendar.Calendar()->selectedDate(), QDate(2026, 3, 15));
            QTableView* days = calendar.Calendar()->findChild<QTableView*>();
            // The calendar opens on the field's date, 15 March; Right moves the selection one day
            // on and Return takes it, hence the 16 March expected below. The keys go to the inner
            // table, which is where QCalendarWidget handles them.
            QTest::keyClick(days, Qt::Key_Right);
            QTest::keyClick(days, Qt::Key_Return);
        });
        QVERIFY(PressPicker(w->DataEntryPane(), QStringLiteral("OnClickCalendar"), QStringLiteral("Дата договора")));
        // The picked date comes back in the long form, while the field began as 15.03.2026, so
        // this wait cannot end on the old value.
        QVERIFY(WaitFor([&] { return FieldValue(w->DataEntryPane(), QStringLiteral("2")) == QStringLiteral("16 марта 2026 г."); }));
        QCOMPARE(Q(AnswerOf(w, L"Дата договора")), QStringLiteral("16 марта 2026 г."));
        QVERIFY(PickerButtonsShowTheirSign(w->DataEntryPane()));
        const QString worded = Worded(w, L"{ДЛИННАЯ:дата договора}");
        // The expected wording comes from the program's own parser. Checking it for the day first
        // keeps the next test meaningful, since an empty string would be found in any text.
        QVERIFY(worded.contains(QStringLiteral("16")));
        QVERIFY2(WaitFor([&] { return Text(w->DocumentPane()).contains(worded); }), qPrintable(worded));

        // Cancel leaves the field as it was. The page reads the field only
        // once the call the dialog ran in has returned.
        auto cancelled = std::make_shared<bool>(false);
        // The flag is shared rather than captured by reference, so the handler still has something
        // valid to write to if a failed check has already ended the test function.
        WhenOpen<CalendarDialog>([cancelled](CalendarDialog& calendar) {
            calendar.reject();
            *cancelled = true;
        });
        QVERIFY(PressPicker(w->DataEntryPane(), QStringLiteral("OnClickCalendar"), QStringLiteral("Дата договора")));
        QVERIFY(WaitFor([&] { return *cancelled; }));
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("2")), QStringLiteral("16 марта 2026 г."));
    }

    void calculatorButtonFillsTheSum() {
        DocumentWindow* w = OpenContract();
        QVERIFY(w);
        QVERIFY(ShowInterviewPage(w, 3));
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("0")), QStringLiteral("972612.50"));
        WhenOpen<CalculatorDialog>([](CalculatorDialog& calculator) {
            QCOMPARE(calculator.Entry()->text(), QStringLiteral("972612.50"));
            // Clear drops the 972612.50 the dialog started with. Then 1250 × 4 gives 5000, and +
            // 0,5 gives 5000,5, written with a comma although the starting sum had a point.
            for (CalcKey key : {CalcKey::Clear, CalcKey::Digit1, CalcKey::Digit2, CalcKey::Digit5, CalcKey::Digit0,
                                CalcKey::Times, CalcKey::Digit4, CalcKey::Plus, CalcKey::Digit0, CalcKey::Comma,
                                CalcKey::Digit5, CalcKey::Equals})
                QTest::mouseClick(calculator.Key(key), Qt::LeftButton);
            QCOMPARE(calculator.Entry()->text(), QStringLiteral("5000,5"));
            calculator.grab().save(Shot(QStringLiteral("calculator-in-program.png")));
            QTest::mouseClick(calculator.OkButton(), Qt::LeftButton);
        });
        QVERIFY(PressPicker(w->DataEntryPane(), QStringLiteral("OnClickCalculator"), QStringLiteral("Сумма договора")));
        QVERIFY(WaitFor([&] { return FieldValue(w->DataEntryPane(), QStringLiteral("0")) == QStringLiteral("5000,5"); }));
        QCOMPARE(Q(AnswerOf(w, L"Сумма договора")), QStringLiteral("5000,5"));
        QVERIFY(PickerButtonsShowTheirSign(w->DataEntryPane()));
        const QString worded = Worded(w, L"{ВАЛЮТА:сумма договора}");
        QVERIFY2(WaitFor([&] { return Text(w->DocumentPane()).contains(worded); }), qPrintable(worded));
    }

    // A sum typed so that the document cannot read it: the line under its
    // question says so once the document pane has been rebuilt, and goes
    // when the sum reads.
    void aSumTheDocumentCannotReadIsNamedUnderItsQuestion() {
        DocumentWindow* w = OpenContract();
        QVERIFY(w);
        QVERIFY(ShowInterviewPage(w, 3));
        // A missing line and an empty one both read as an empty string, so the waits below need no
        // separate case for the element not being there.
        const QString line = QStringLiteral("document.getElementById('unread0')?document.getElementById('unread0')"
                                            ".textContent:''");
        QVERIFY(SelectField(w->DataEntryPane(), QStringLiteral("0")));
        Type(w->DataEntryPane(), QStringLiteral("15,000"));
        const QString expected = Q(UnreadAnswerLine(L"15,000"));
        QVERIFY(WaitFor([&] { return RunJs(w->DataEntryPane(), line).toString() == expected; }));
        // No wait is needed here: the line under the question appears only after the document pane
        // has been rebuilt, and the pane still shows the text as typed.
        QVERIFY(Text(w->DocumentPane()).contains(QStringLiteral("15,000")));
        w->grab().save(Shot(QStringLiteral("unread-answer-line.png")));
        QVERIFY(SelectField(w->DataEntryPane(), QStringLiteral("0")));
        Type(w->DataEntryPane(), QStringLiteral("15 000"));
        QVERIFY2(WaitFor([&] { return RunJs(w->DataEntryPane(), line).toString().isEmpty(); }),
                 qPrintable(Q(AnswerOf(w, L"Сумма договора")) + QStringLiteral(" | ") +
                            RunJs(w->DataEntryPane(), line).toString()));
        // The line being gone proves only that the sum reads; this checks that the answer is still
        // the typed text, blank included.
        QCOMPARE(Q(AnswerOf(w, L"Сумма договора")), QStringLiteral("15 000"));
    }

    void snippetListButtonFillsTheCourt() {
        DocumentWindow* w = OpenContract();
        QVERIFY(w);
        QVERIFY(ShowInterviewPage(w, 4));
        const QString court = QStringLiteral("Арбитражный суд города Москвы");
        WhenOpen<SnippetListDialog>([court](SnippetListDialog& list) {
            QCOMPARE(list.List()->count(), 1);  // the answer joined its list
            // The editor opens from within the list's own handler, so its handler is registered
            // here, ahead of the click on New. By the time that click returns the editor has been
            // accepted, and the new snippet can be checked as the current item at once.
            WhenOpen<SnippetEditorDialog>([court](SnippetEditorDialog& editor) {
                editor.Editor()->setPlainText(court);
                editor.accept();
            });
            QTest::mouseClick(list.NewButton(), Qt::LeftButton);
            QCOMPARE(list.List()->currentItem()->text(), court);
            list.grab().save(Shot(QStringLiteral("snippet-list-in-program.png")));
            QTest::mouseClick(list.OkButton(), Qt::LeftButton);
        });
        QVERIFY(PressPicker(w->DataEntryPane(), QStringLiteral("OnClickList"), QStringLiteral("Суд")));
        QVERIFY(WaitFor([&] { return FieldValue(w->DataEntryPane(), QStringLiteral("1")) == court; }));
        QCOMPARE(Q(AnswerOf(w, L"Суд")), court);
        QVERIFY(PickerButtonsShowTheirSign(w->DataEntryPane()));
        // The word before the court ties the match to the contract's sentence about disputes.
        QVERIFY(WaitFor([&] { return Text(w->DocumentPane()).contains(QStringLiteral("рассматривает ") + court); }));
        w->grab().save(Shot(QStringLiteral("snippet-chosen-in-program.png")));
    }

    void catalogueLinksOpenTheirTemplateAndAHostileOneIsRefused() {
        // The program seeds the sample library into an empty home.
        QVERIFY(QDir(m_home->Path() + QStringLiteral("/Documents/Ордовелл")).removeRecursively());
        QVERIFY(Start());
        DocumentWindow* library = Main()->ActiveDocument();
        QVERIFY(WindowReady(library));
        QCOMPARE(library->Title(), QStringLiteral("Библиотека"));

        WebPane* pane = library->DocumentPane();
        // The closing quote and bracket pin the end of the name, so a link to a longer name that
        // merely begins the same way does not match. The text goes unescaped into a double-quoted
        // script string and so must hold no double quote.
        const QString link = QStringLiteral("Договор&space;поставки')");
        const QString mark = QStringLiteral(
            "(function(){var all=document.querySelectorAll('[onclick]');for(var i=0;i<all.length;i++){"
            "var a=all[i].getAttribute('onclick');if(a&&a.indexOf(\"%1\")>=0){all[i].scrollIntoView();"
            "all[i].setAttribute('data-link','1');return true;}}return false;})()").arg(link);
        QVERIFY(RunJs(pane, mark).toBool());
        Click(pane, QStringLiteral("[data-link=\"1\"]"));
        QVERIFY(WaitFor([&] { return Main()->Documents().size() == 2; }));
        QCOMPARE(Main()->ActiveDocument()->Title(), QStringLiteral("Договор поставки"));
        QVERIFY(WindowReady(Main()->ActiveDocument()));

        // The same link again brings the open window to the front.
        Main()->ActivateDocument(library);
        // The search runs again to scroll the link back into view; setting the mark a second time
        // changes nothing.
        QVERIFY(RunJs(pane, mark).toBool());
        Click(pane, QStringLiteral("[data-link=\"1\"]"));
        QVERIFY(WaitFor([&] { return Main()->ActiveDocument()->Title() == QStringLiteral("Договор поставки"); }));
        QCOMPARE(Main()->Documents().size(), 2);
        QVERIFY(m_messages.isEmpty());

        // A link out of the library opens nothing and says so.
        Main()->ActivateDocument(library);
        // The page's call is made directly, with &slash; standing for the path separator, so the
        // path climbs two folders up. The trailing 1 gives the script a plain result.
        RunJs(pane, QStringLiteral("window.external.OnOpenTemplateFile('&slash;..&slash;..&slash;Договор'); 1"));
        QVERIFY(WaitFor([&] { return !m_messages.isEmpty(); }));
        QVERIFY2(m_messages.first().contains(QStringLiteral("за пределы библиотеки")), qPrintable(m_messages.first()));
        QCOMPARE(Main()->Documents().size(), 2);

        // A link to a template the library does not hold says so, once: the
        // user has pressed a key in the library since the last box.
        m_messages.clear();
        QTest::sendKeyEvent(QTest::Press, pane->focusProxy(), Qt::Key_Shift, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, pane->focusProxy(), Qt::Key_Shift, QString(), Qt::NoModifier);
        RunJs(pane, QStringLiteral("window.external.OnOpenTemplateFile('&slash;Договоры&slash;Нет&space;такого'); 1"));
        QVERIFY(WaitFor([&] { return !m_messages.isEmpty(); }));
        // A second box would need a moment to appear; the pause gives it time, so the comparison
        // with a one-entry list does check that the message came once.
        QTest::qWait(200);
        QCOMPARE(m_messages, QStringList{QStringLiteral("Документ \"Нет такого\" не найден.")});
        QCOMPARE(Main()->Documents().size(), 2);
    }
};

int RunPickersGuiTests(int argc, char** argv) {
    // qExec returns 0 when every test passes and a nonzero value otherwise, which the caller
    // receives unchanged.
    PickersGuiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PickersGuiTest.moc"
