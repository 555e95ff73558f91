// Typing that no crash, signal or size loses: an answer of a million
// letters pasted without a blank, a large document's crash copy, and crash
// copies the program does not read.
#include "GuiTestCase.h"

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/AppFolders.h"
#include "platform/Archive.h"
#include "platform/FileIo.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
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
    SelectField(w->DataEntryPane(), QStringLiteral("1"));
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
    // The last key has reached the answer: from here the crash copy is on
    // the clock.
    WaitFor([&] { return Q(AnswerOf(w, L"Город")) == arguments[1]; }, 180000);
    std::fputs("TYPED\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}

class CrashCopyGuiTest : public GuiTestCase {
    Q_OBJECT

    // The answer of the question, the crash copy and, once the window is
    // closed, the file hold the text.
    void KeptToTheFile(DocumentWindow* w, const QString& path, const wchar_t* name, const QString& text) {
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, name)) == text; }, 60000));
        QVERIFY(WaitFor([&] { return AnswerInCrashCopy(path, name) == text; }, 60000));
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }, 60000));
        QCOMPARE(AnswerInFile(path, name), text);
    }

    // The other program types the city into the file's field and is given
    // the signal two seconds after its last key; returns once it has ended.
    void TypeInAHelperAndSignal(QProcess& helper, const QString& path, const QString& city, int signal) {
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--crash-copy-helper"), path, city});
        QVERIFY(helper.waitForStarted());
        QVERIFY(WaitFor([&] { return helper.canReadLine() || helper.state() == QProcess::NotRunning; }, 180000));
        QCOMPARE(helper.readLine().trimmed(), QByteArray("TYPED"));
        QTest::qWait(2000);
        ::kill(static_cast<pid_t>(helper.processId()), signal);
        QVERIFY(WaitFor([&] { return helper.state() == QProcess::NotRunning; }, 60000));
    }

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
        QVERIFY(SelectField(w->DataEntryPane(), QStringLiteral("1")));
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
        KeptToTheFile(w, path, L"Город", typed + QStringLiteral("ё"));
    }

    // A paste too large for the program (17 million letters) is refused:
    // the user is told, the field holds its answer as before, and the keys
    // typed after it reach the answer, the crash copy and the file.
    void aPasteRefusedForItsSizeLeavesTheFieldAsItWas() {
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        WebPane* pane = w->DataEntryPane();
        const QString before = Q(AnswerOf(w, L"Город"));
        QVERIFY(!before.isEmpty());
        QGuiApplication::clipboard()->setText(UnbrokenWord(17 * 1000 * 1000));
        FocusField(pane, QStringLiteral("1"));
        RunJs(pane, QStringLiteral("var f = document.activeElement; f.setSelectionRange(f.value.length, f.value.length); 1"));
        QTest::keyClick(pane->focusProxy(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(WaitFor([&] { return !m_messages.isEmpty(); }, 120000));
        QVERIFY2(m_messages[0].contains(QStringLiteral("слишком велик")), qPrintable(m_messages[0]));
        QCOMPARE(FieldValue(pane, QStringLiteral("1")), before);
        QCOMPARE(Q(AnswerOf(w, L"Город")), before);
        QGuiApplication::clipboard()->clear();
        Type(pane, QStringLiteral(" ёж"));
        const QString typed = before + QStringLiteral(" ёж");
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == typed; }, 60000));
        QCOMPARE(FieldValue(pane, QStringLiteral("1")), typed);
        KeptToTheFile(w, path, L"Город", typed);
        QCOMPARE(m_messages.size(), 1);
    }

    // A million letters pasted into a one-line field of the page of the
    // goods table, whose next caption shows that answer: the answer, the
    // caption, the crash copy and the file get every letter and the keys
    // typed after it.
    void aMillionLettersPastedOnTheGoodsPageReachTheFile() {
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        {
            CKveldDoc doc;
            QVERIFY(doc.LoadDocument(ToCString(path)));
            supply_contract::FindQuestion(doc, L"Кол1")->m_header.m_strCaption = L"Количество: {Товар1}";
            QVERIFY(doc.OnSaveDocument(ToCString(path)));
        }
        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        QVERIFY(ShowInterviewPage(w, 2));
        WebPane* pane = w->DataEntryPane();
        const QString word = UnbrokenWord(1000000);
        QGuiApplication::clipboard()->setText(word);
        QVERIFY(SelectField(pane, QStringLiteral("0")));
        QElapsedTimer time;
        time.start();
        QTest::keyClick(pane->focusProxy(), Qt::Key_V, Qt::ControlModifier);
        Type(pane, QStringLiteral("конец"));
        const QString typed = word + QStringLiteral("конец");
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Товар1")) == typed; }, 240000));
        qInfo() << "stored after" << time.elapsed() << "ms";
        QCOMPARE(FieldValue(pane, QStringLiteral("0")), typed);
        QVERIFY(RunJs(pane, QStringLiteral("document.body.innerText.indexOf('юяаконец') >= 0"), 60000).toBool());
        Type(pane, QStringLiteral("ё"));
        KeptToTheFile(w, path, L"Товар1", typed + QStringLiteral("ё"));
    }

    // Keys typed into a document of 4.3 MB while its panes are still being
    // filled in: every one reaches the answer, in order, the field shows
    // them, and the crash copy and the file hold them.
    void aLargeDocumentKeepsTheKeysTypedWhileItLoads() {
        const QString path = m_home->Path() + QStringLiteral("/Documents/Большой.ordv");
        QVERIFY(WriteLargeContract(path, 4300 * 1024));
        QVERIFY(Start({path}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(w);
        QVERIFY(WaitFor(
            [&] { return RunJs(w->DataEntryPane(), QStringLiteral("!!document.getElementById('1')")).toBool(); },
            120000));
        qInfo() << "typing while loading:" << w->DataEntryPane()->IsLoading() << w->DocumentPane()->IsLoading();
        const QString text = QStringLiteral("KILLSAVE ёлка");
        TypeCityAtAClerksPace(w, text);
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == text; }, 60000));
        QVERIFY(WindowReady(w));
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("1")), text);
        KeptToTheFile(w, path, L"Город", text);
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
        QVERIFY(SelectField(pane, QStringLiteral("1")));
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
        QVERIFY(WaitFor([&] { return AnswerInCrashCopy(path, L"Город") == typed; }, 60000));
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }, 60000));
        QCOMPARE(AnswerInFile(path, L"Город"), typed);
    }

    // A program typing into a document of 4.3 MB is killed, or told to
    // end, two seconds after its last key: the next start has every letter
    // (after a kill from the crash copy alone).
    void aLargeDocumentKeepsTheLastTyping_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("killed") << int(SIGKILL) << qint64(4300) * 1024;
        QTest::newRow("SIGTERM") << int(SIGTERM) << qint64(4300) * 1024;
        QTest::newRow("64 MB, killed") << int(SIGKILL) << (qint64(64) << 20);
    }
    void aLargeDocumentKeepsTheLastTyping() {
        QFETCH(int, signal);
        QFETCH(qint64, bytes);
        const QString path = m_home->Path() + QStringLiteral("/Documents/Большой.ordv");
        QVERIFY(WriteLargeContract(path, bytes));
        g_appFolders.Init();
        const QString city = QStringLiteral("Ростов-на-Дону");
        QProcess helper;
        TypeInAHelperAndSignal(helper, path, city, signal);
        if (QTest::currentTestFailed()) return;
        if (signal == SIGTERM) {
            QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
            QCOMPARE(helper.exitCode(), 0);
        }
        QCOMPARE(AnswerInFile(path, L"Город"), city);
        QVERIFY(!QFileInfo::exists(Q(CrashCopyOf(path))));
    }

    // Each burst of keys in a large document adds to its crash copy what it
    // changed, not the document again: after the first copy, bursts of
    // keys a second and a half apart write a few kilobytes each into a
    // document of 4.3 MB, and the copy with what they wrote holds them all.
    void aBurstOfKeysWritesOnlyItsChange() {
        const QString path = m_home->Path() + QStringLiteral("/Documents/Большой.ordv");
        QVERIFY(WriteLargeContract(path, 4300 * 1024));
        const QString city = AnswerInFile(path, L"Город");
        QVERIFY(city != QStringLiteral("Ё"));
        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        QVERIFY(SelectField(w->DataEntryPane(), QStringLiteral("1")));
        Type(w->DataEntryPane(), QStringLiteral("Ё"));
        QVERIFY(WaitFor([&] { return QFileInfo::exists(Q(CrashCopyOf(path))); }, 60000));
        w->FlushTempCopy();
        const unsigned long long first = w->TempCopyBytesWritten();
        const qint64 whole = QFileInfo(Q(CrashCopyOf(path))).size();
        QVERIFY2(whole > 2000000 && first >= static_cast<unsigned long long>(whole), qPrintable(QString::number(first)));
        QString typed = QStringLiteral("Ё");
        for (const QString& burst : {QStringLiteral("лки"), QStringLiteral(" 1 000"), QStringLiteral(" руб.")}) {
            Type(w->DataEntryPane(), burst);
            typed += burst;
            QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == typed; }, 60000));
            QTest::qWait(1500);
        }
        w->FlushTempCopy();
        const unsigned long long later = w->TempCopyBytesWritten() - first;
        QVERIFY2(later > 0 && later < 3 * 16 * 1024, qPrintable(QString::number(later)));
        // The copy on disk is the document as it was read, written while
        // the user typed on; what the bursts changed lies beside it.
        QCOMPARE(AnswerInFile(Q(CrashCopyOf(path)), L"Город"), city);
        QVERIFY(QFileInfo(Q(TempCopyJournalPath(ToCString(QFileInfo(path).canonicalFilePath())))).size() > 0);
        QCOMPARE(AnswerInCrashCopy(path, L"Город"), typed);
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }, 60000));
        QCOMPARE(AnswerInFile(path, L"Город"), typed);
    }

    // A crash copy under this document's name whose record names another
    // document (two paths of one name) is that document's: this window,
    // closed with nothing typed, leaves it; typing, it puts it aside in the
    // "kept" folder, where it waits for its own document.
    void anotherDocumentsCopyOutlivesThisWindow() {
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        const QString other = m_home->Path() + QStringLiteral("/Documents/Другой.ordv");
        QVERIFY(WriteSampleContract(other));
        g_appFolders.Init();
        const CString mine = ToCString(QFileInfo(path).canonicalFilePath());
        const CString theirs = ToCString(QFileInfo(other).canonicalFilePath());
        {
            CKveldDoc answered;
            QVERIFY(answered.LoadDocument(theirs));
            supply_contract::SetAnswer(answered, L"Город", L"Псков");
            CArchive ar;
            answered.Serialize(ar);
            WriteTempCopyFile(theirs, ar.GetBuffer(), answered.m_fileIdentity);
        }
        std::filesystem::rename(ToFsPath(TempCopyPath(theirs)), ToFsPath(TempCopyPath(mine)));
        std::filesystem::rename(ToFsPath(TempCopyRecordPath(theirs)), ToFsPath(TempCopyRecordPath(mine)));
        const QString city = AnswerInFile(path, L"Город");

        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        QCOMPARE(Q(AnswerOf(w, L"Город")), city);
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }, 60000));
        QCOMPARE(AnswerInFile(Q(TempCopyPath(mine)), L"Город"), QStringLiteral("Псков"));

        w = StartReady(path);
        QVERIFY(w);
        TypeCityAtAClerksPace(w, QStringLiteral("Тверь"));
        const QString kept = Q(g_appFolders.m_strTempFolder) + QStringLiteral("kept/") + Q(TempCopyName(mine));
        QVERIFY(WaitFor([&] { return AnswerInCrashCopy(path, L"Город") == QStringLiteral("Тверь"); }, 60000));
        QCOMPARE(AnswerInFile(kept, L"Город"), QStringLiteral("Псков"));
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }, 60000));
        QCOMPARE(AnswerInFile(path, L"Город"), QStringLiteral("Тверь"));
        QCOMPARE(AnswerInFile(kept, L"Город"), QStringLiteral("Псков"));
        QVERIFY(m_messages.isEmpty());
    }

    // A document whose path is too long for its crash copy to be named by
    // it (a folder path of 300 bytes; a file of 110 Cyrillic letters in the
    // downloads) still has one: a program typing into it is killed two
    // seconds after its last key, and the next start shows every letter.
    void aDocumentAtALongPathKeepsItsTypingAfterAKill_data() {
        QTest::addColumn<QString>("place");
        QTest::newRow("a folder path of 300 bytes")
            << QStringLiteral("/Documents/%1/%2/Договор.ordv")
                   .arg(QString(75, QChar(0x0434)), QString(75, QChar(0x043F)));
        QTest::newRow("110 Cyrillic letters in the downloads")
            << QStringLiteral("/Загрузки/%1.ordv").arg(QString(110, QChar(0x0436)));
    }
    void aDocumentAtALongPathKeepsItsTypingAfterAKill() {
        QFETCH(QString, place);
        const QString path = m_home->Path() + place;
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(WriteSampleContract(path));
        QVERIFY(QFileInfo(path).canonicalFilePath().toUtf8().size() > 255);
        g_appFolders.Init();
        const QString city = QStringLiteral("Ростов-на-Дону");
        QProcess helper;
        TypeInAHelperAndSignal(helper, path, city, SIGKILL);
        if (QTest::currentTestFailed()) return;
        const QString copy = Q(CrashCopyOf(path));
        QVERIFY(QFileInfo(copy).fileName().toUtf8().size() <= 240);
        QVERIFY(QFileInfo::exists(copy));
        QVERIFY(!ReadFile(path).contains(city.toUtf8()));

        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        QCOMPARE(Q(AnswerOf(w, L"Город")), city);
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("1")), city);
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(AnswerInFile(path, L"Город"), city);
    }

    // A crash copy that cannot be written is told to the user once, after
    // the keys pause, and not again however the typing goes on; the answers
    // still reach the file on closing.
    void aCrashCopyThatCannotBeWrittenIsToldOnce() {
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        const CString temp = g_appFolders.m_strTempFolder;
        SetWriteFaultForTesting([temp](const CString& written) { return written.Left(temp.GetLength()) == temp; });
        const auto healed = qScopeGuard([] { SetWriteFaultForTesting(nullptr); });
        TypeCityAtAClerksPace(w, QStringLiteral("Тверь"));
        const auto told = [&] {
            return m_messages.filter(QStringLiteral("Не удаётся записать копию введённых ответов")).size();
        };
        QVERIFY(WaitFor([&] { return told() > 0; }, 30000));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(Q(temp)), qPrintable(m_messages[0]));
        QVERIFY2(m_messages[0].contains(QStringLiteral("Не удалось сохранить файл")), qPrintable(m_messages[0]));
        Type(w->DataEntryPane(), QStringLiteral(" ёлки"));
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == QStringLiteral("Тверь ёлки"); }));
        QTest::qWait(5000);
        QCOMPARE(told(), 1);
        SetWriteFaultForTesting(nullptr);
        // Once the disk takes it again, a full copy holds every answer.
        QVERIFY(WaitFor([&] { return AnswerInCrashCopy(path, L"Город") == QStringLiteral("Тверь ёлки"); },
                        30000));
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }, 60000));
        QCOMPARE(AnswerInFile(path, L"Город"), QStringLiteral("Тверь ёлки"));
        QCOMPARE(m_messages.size(), 1);
    }

    // Answers typed past the largest document the program reads (a bound
    // set a few kilobytes above the file here) are told once, after the
    // keys pause: the document will not be written and its crash copy will
    // go to the "refused" folder; whether the first crash copy is already
    // past the bound (a full copy) or a later burst takes it past (an entry
    // of its journal). At the next start the copy is refused and moved
    // there whole, the user is told where it lies, and the document opens
    // from its file.
    void answersTypedPastTheBoundAreToldAndTheirCopyRefusedAtTheNextStart_data() {
        QTest::addColumn<bool>("laterBurst");
        QTest::newRow("the first copy") << false;
        QTest::newRow("a later burst") << true;
    }
    void answersTypedPastTheBoundAreToldAndTheirCopyRefusedAtTheNextStart() {
        QFETCH(bool, laterBurst);
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        const QString city = AnswerInFile(path, L"Город");
        SetMaxDocumentFileBytesForTesting(static_cast<unsigned long long>(QFileInfo(path).size()) + 4000);
        const auto unbound = qScopeGuard([] { SetMaxDocumentFileBytesForTesting(0); });
        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        WebPane* pane = w->DataEntryPane();
        QString typed;
        if (laterBurst) {
            TypeCityAtAClerksPace(w, QStringLiteral("Тверь"));
            typed = QStringLiteral("Тверь");
            QVERIFY(WaitFor([&] { return AnswerInCrashCopy(path, L"Город") == typed; }, 60000));
        } else {
            SelectField(pane, QStringLiteral("1"));
        }
        const QString pasted = UnbrokenWord(6000);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(pane->focusProxy(), Qt::Key_V, Qt::ControlModifier);
        typed += pasted;
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == typed; }, 60000));
        QGuiApplication::clipboard()->clear();
        const QString refusedFolder = Q(g_appFolders.m_strTempFolder) + QStringLiteral("refused");
        QVERIFY(WaitFor([&] { return !m_messages.isEmpty(); }, 60000));
        QVERIFY2(m_messages[0].contains(QStringLiteral("больше, чем программа может открыть")), qPrintable(m_messages[0]));
        QVERIFY2(m_messages[0].contains(refusedFolder), qPrintable(m_messages[0]));
        Type(pane, QStringLiteral(" ёж"));
        typed += QStringLiteral(" ёж");
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == typed; }, 60000));
        w->FlushTempCopy();
        QCOMPARE(m_messages.size(), 1);

        // The program ends without writing the document (torn down), and starts again.
        m_app.reset();
        w = StartReady(path);
        QVERIFY(w);
        QCOMPARE(Q(AnswerOf(w, L"Город")), city);
        const QString refused = refusedFolder + QLatin1Char('/') + QFileInfo(Q(CrashCopyOf(path))).fileName();
        QCOMPARE(m_messages.size(), 2);
        QVERIFY2(m_messages[1].contains(refused), qPrintable(m_messages[1]));
        QVERIFY2(m_messages[1].contains(QStringLiteral("слишком велик")), qPrintable(m_messages[1]));
        QVERIFY(!QFileInfo::exists(Q(CrashCopyOf(path))));
        SetMaxDocumentFileBytesForTesting(0);
        QCOMPARE(AnswerInFile(refused, L"Город"), typed);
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
