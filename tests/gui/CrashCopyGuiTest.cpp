// Typing that no crash, signal or size loses: an answer of a million
// letters pasted without a blank, a large document's crash copy, and crash
// copies the program does not read.
#include "GuiTestCase.h"

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/AppFolders.h"
#include "platform/FileIo.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <filesystem>

using namespace gui_test;

namespace {

// A word of that many letters, without a blank.
QString UnbrokenWord(int length) {
    const QString letters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    QString word;
    word.reserve(length);
    for (int i = 0; i < length; ++i) word.append(letters[i % letters.size()]);
    return word;
}

// The sample contract, its text repeated until its file holds `bytes`.
bool WriteLargeContract(const QString& path, qint64 bytes) {
    const QString probe = path + QStringLiteral(".probe");
    if (!WriteSampleContract(probe, 1)) return false;
    const qint64 one = QFileInfo(probe).size();
    QFile::remove(probe);
    return WriteSampleContract(path, static_cast<int>(bytes / one) + 1);
}

// Selects the city's field and types the text into it key by key, at a
// clerk's pace.
void TypeCityAtAClerksPace(DocumentWindow* w, const QString& city) {
    FocusField(w->DataEntryPane(), QStringLiteral("1"));
    RunJs(w->DataEntryPane(), QStringLiteral("document.activeElement.select(); 1"));
    for (const QChar ch : city) {
        Type(w->DataEntryPane(), QString(ch));
        QTest::qWait(80);
    }
}

} // namespace

// The other program of the tests, run as "--crash-copy-helper <file>
// <city>": it ends on a terminate signal as the program does, opens the
// file, types the city into its field at a clerk's pace, says TYPED and
// runs until it is told to end (or killed).
int RunCrashCopyHelper(const QStringList& arguments) {
    if (arguments.size() < 2) return 2;
    EndOnTerminateSignals();
    OrdovellApp app;
    OrdovellApp::s_showMessage = [](const CString&, unsigned) { return IDOK; };
    if (!app.StartUp({arguments[0]})) return 3;
    DocumentWindow* w = app.Main()->ActiveDocument();
    if (!WindowReady(w)) return 4;
    TypeCityAtAClerksPace(w, arguments[1]);
    std::fputs("TYPED\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}

class CrashCopyGuiTest : public GuiTestCase {
    Q_OBJECT

private slots:
    // A million letters without a blank pasted into an answer, as a paste
    // arrives (Ctrl+V in the field), then more keys: the pane goes on
    // answering them, the document pane breaks the word at its width, the
    // crash copy and, after closing, the file hold it all.
    void aMillionLettersPastedWithoutABlankReachTheFile() {
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        QVERIFY(w->DocumentColumnShown());
        const int pageWidth =
            RunJs(w->DocumentPane(), QStringLiteral("document.documentElement.scrollWidth")).toInt();
        const QString word = UnbrokenWord(1000000);
        QGuiApplication::clipboard()->setText(word);
        FocusField(w->DataEntryPane(), QStringLiteral("1"));
        RunJs(w->DataEntryPane(), QStringLiteral("document.activeElement.select(); 1"));
        QTest::keyClick(w->DataEntryPane()->focusProxy(), Qt::Key_V, Qt::ControlModifier);
        Type(w->DataEntryPane(), QStringLiteral("конец"));
        const QString typed = word + QStringLiteral("конец");
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == typed; }, 120000));
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("1")), typed);
        // The document pane shows it, broken into lines of the page's width.
        QVERIFY(WaitFor([&] { return w->ShownChangeSerial() == w->ChangeSerial(); }, 120000));
        const QVariantList widths =
            RunJs(w->DocumentPane(), QStringLiteral("[document.documentElement.scrollWidth, "
                                                    "document.body.innerText.indexOf('юяабвг') >= 0]"),
                  120000)
                .toList();
        QCOMPARE(widths.size(), 2);
        QVERIFY(widths[1].toBool());
        QCOMPARE(widths[0].toInt(), pageWidth);
        w->grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/million-letters.png"));
        // The keys after the paste are answered in turn.
        Type(w->DataEntryPane(), QStringLiteral("ё"));
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == typed + QStringLiteral("ё"); }, 60000));
        QVERIFY(WaitFor([&] { return AnswerInFile(Q(CrashCopyOf(path)), L"Город") == typed + QStringLiteral("ё"); },
                        60000));
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }, 60000));
        QCOMPARE(AnswerInFile(path, L"Город"), typed + QStringLiteral("ё"));
    }

    // The same in a multi-line field, which holds the answer itself and so
    // cannot be given break points: the field breaks such a word at any
    // character while it holds it, and ordinary text wraps at its blanks as
    // before. The paste, the keys after it (ё too), an erase and its undo
    // reach the answer whole; the crash copy and, after closing, the file
    // hold what was typed last.
    void aMillionLettersPastedIntoAMultiLineFieldReachTheFile() {
        const QString path = WriteMemoContract(m_home->Path() + QStringLiteral("/Documents/Договор.ordv"));
        QVERIFY(!path.isEmpty());
        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        WebPane* pane = w->DataEntryPane();
        QCOMPARE(RunJs(pane, QStringLiteral("document.getElementById('1').tagName")).toString(),
                 QStringLiteral("TEXTAREA"));
        // The field's mark, and how it breaks its lines.
        const auto wrap = [&] {
            return RunJs(pane, QStringLiteral("(function(){var f=document.getElementById('1');"
                                              "return [f.hasAttribute('data-ordovell-long-word'),"
                                              "getComputedStyle(f).wordBreak];})()"),
                         120000)
                .toList();
        };
        const QVariantList wordWrap{false, QStringLiteral("normal")}, anyCharacter{true, QStringLiteral("break-all")};
        const QString ordinary = QStringLiteral(
            "Поставка осуществляется в два этапа: первая партия — в течение 10 (десяти) рабочих дней, "
            "вторая — не позднее 1 декабря; ёмкость цистерны 2 500 л, место приёмки — склад Покупателя "
            "в Великом Новгороде, ул. Большая Санкт-Петербургская, д. 39");
        QGuiApplication::clipboard()->setText(ordinary);
        FocusField(pane, QStringLiteral("1"));
        RunJs(pane, QStringLiteral("document.activeElement.select(); 1"));
        QTest::keyClick(pane->focusProxy(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == ordinary; }));
        QCOMPARE(wrap(), wordWrap);
        QTest::qWait(1000);
        w->grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/multi-line-field-ordinary.png"));

        const QString word = UnbrokenWord(1000000);
        QGuiApplication::clipboard()->setText(word);
        RunJs(pane, QStringLiteral("document.activeElement.select(); 1"));
        QTest::keyClick(pane->focusProxy(), Qt::Key_V, Qt::ControlModifier);
        Type(pane, QStringLiteral("конец"));
        QString typed = word + QStringLiteral("конец");
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == typed; }, 120000));
        QCOMPARE(FieldValue(pane, QStringLiteral("1")), typed);
        QCOMPARE(wrap(), anyCharacter);
        QVERIFY(WaitFor([&] { return w->ShownChangeSerial() == w->ChangeSerial(); }, 120000));
        w->grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/multi-line-field-million-letters.png"));
        Type(pane, QStringLiteral("ё"));
        typed += QStringLiteral("ё");
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == typed; }, 60000));

        // Erased, the field wraps as before; the undo brings the word back
        // into a field that breaks it again.
        RunJs(pane, QStringLiteral("document.activeElement.select(); 1"));
        QTest::keyClick(pane->focusProxy(), Qt::Key_Delete);
        QVERIFY(WaitFor([&] { return AnswerOf(w, L"Город").IsEmpty(); }, 60000));
        QCOMPARE(wrap(), wordWrap);
        QTest::keyClick(pane->focusProxy(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == typed; }, 120000));
        QCOMPARE(wrap(), anyCharacter);
        // The undo selects the word it brought back.
        QTest::keyClick(pane->focusProxy(), Qt::Key_End, Qt::ControlModifier);
        Type(pane, QStringLiteral("Ёж"));
        typed += QStringLiteral("Ёж");
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == typed; }, 60000));
        QCOMPARE(FieldValue(pane, QStringLiteral("1")), typed);
        QVERIFY(WaitFor([&] { return AnswerInFile(Q(CrashCopyOf(path)), L"Город") == typed; }, 60000));
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }, 60000));
        QCOMPARE(AnswerInFile(path, L"Город"), typed);
    }

    // A program typing into a document of 4.3 MB is killed, or told to
    // end, two seconds after its last key: the next start has every letter
    // (after a kill from the crash copy alone).
    void aLargeDocumentKeepsTheLastTyping_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("killed") << int(SIGKILL);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }
    void aLargeDocumentKeepsTheLastTyping() {
        QFETCH(int, signal);
        const QString path = m_home->Path() + QStringLiteral("/Documents/Большой.ordv");
        QVERIFY(WriteLargeContract(path, 4300 * 1024));
        g_appFolders.Init();
        const QString city = QStringLiteral("Ростов-на-Дону");
        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--crash-copy-helper"), path, city});
        QVERIFY(helper.waitForStarted());
        QVERIFY(WaitFor([&] { return helper.canReadLine() || helper.state() == QProcess::NotRunning; }, 180000));
        QCOMPARE(helper.readLine().trimmed(), QByteArray("TYPED"));
        QTest::qWait(2000);
        ::kill(static_cast<pid_t>(helper.processId()), signal);
        QVERIFY(WaitFor([&] { return helper.state() == QProcess::NotRunning; }, 60000));
        if (signal == SIGTERM) {
            QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
            QCOMPARE(helper.exitCode(), 0);
        } else {
            QCOMPARE(AnswerInFile(Q(CrashCopyOf(path)), L"Город"), city);
        }
        QCOMPARE(AnswerInFile(path, L"Город"), city);
    }

    // A crash copy the program does not read (larger than any document,
    // cut short) is not restored at the start: the document opens from its
    // file, the user is told where the copy lies, and a copy of 3 GB is
    // never read.
    void aCrashCopyThatIsNoDocumentIsRefused_data() {
        QTest::addColumn<bool>("oversized");
        QTest::newRow("3 GB") << true;
        QTest::newRow("cut short") << false;
    }
    void aCrashCopyThatIsNoDocumentIsRefused() {
        QFETCH(bool, oversized);
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        const QString city = AnswerInFile(path, L"Город");
        g_appFolders.Init();
        const QString copy = Q(CrashCopyOf(path));
        QDir().mkpath(QFileInfo(copy).path());
        CKveldDoc answered;
        QVERIFY(answered.LoadDocument(ToCString(path)));
        supply_contract::SetAnswer(answered, L"Город", L"Тверь");
        QVERIFY(answered.OnSaveDocument(ToCString(copy)));
        if (oversized)
            std::filesystem::resize_file(ToFsPath(ToCString(copy)), 3ull << 30);
        else
            std::filesystem::resize_file(ToFsPath(ToCString(copy)), QFileInfo(copy).size() / 2);
        QVERIFY(MakeOlder(path, 60));
        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        QCOMPARE(Q(AnswerOf(w, L"Город")), city);
        QVERIFY(city != QStringLiteral("Тверь"));
        const QString refused = Q(g_appFolders.m_strTempFolder) + QStringLiteral("refused/") + QFileInfo(copy).fileName();
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(refused), qPrintable(m_messages[0]));
        QVERIFY2(m_messages[0].contains(oversized ? QStringLiteral("слишком велик") : QStringLiteral("повреждён")),
                 qPrintable(m_messages[0]));
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(QFileInfo(refused).size(), oversized ? (3ll << 30) : QFileInfo(refused).size());
    }
};

int RunCrashCopyGuiTests(int argc, char** argv) {
    CrashCopyGuiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CrashCopyGuiTest.moc"
