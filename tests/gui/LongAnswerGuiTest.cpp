// Long answers as a user meets them: a paste of a million letters stored
// whatever the page and the field it goes into, and an answer too long to
// cross into the program shown but never a trap.
#include "GuiTestCase.h"

#include "app/App.h"
#include "app/MainWindow.h"
#include "render/PageBridge.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <cstdio>

using namespace gui_test;

namespace {

// The page (from 1) and the field id of a question, found by its name.
struct Place {
    int page = 0;
    QString field;
};
Place FindPlace(CKveldDoc& doc, const QString& name) {
    CShell& interview = doc.m_body.m_shellInterview;
    for (int r = 0; r < interview.GetRazCount(); ++r)
        for (int p = 0; p < interview.GetRaz(r)->GetParCount(); ++p)
            if (Q(interview.GetRaz(r)->GetPar(p)->m_header.m_strName) == name) return {r + 1, QString::number(p)};
    return {};
}

// The template of one interview page with two questions: the buyer in a
// multi-line field and the goods in a one-line field with a snippet list.
QString WriteTwoQuestionTemplate(const QString& path) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc);
    CBody& body = doc.m_body;
    body.m_shellText.RemoveAll();
    CRaz* section = body.m_shellText.AddRaz();
    section->m_header.m_nType = 1;
    section->m_header.m_nSelected = 1;
    section->m_header.m_strCaption = supply_contract::kFace;
    section->m_header.m_nParam1 = 12;
    supply_contract::SetBlock(section->AddPar()->m_header, {L"Покупатель: {покупатель}.", 0, 3, false});
    supply_contract::SetBlock(section->AddPar()->m_header, {L"Товар: {товар}.", 0, 3, false});
    body.m_shellInterview.RemoveAll();
    CRaz* page = body.m_shellInterview.AddRaz();
    page->m_header.m_strName = L"Стороны";
    const struct {
        const wchar_t* name;
        WORD type;
    } questions[] = {{L"Покупатель", 0}, {L"Товар", 2}};
    for (const auto& q : questions) {
        CPar* question = page->AddPar();
        question->m_header.m_strName = q.name;
        question->m_header.m_strCaption = q.name;
        question->m_header.m_nType = q.type;
    }
    return doc.OnSaveDocument(ToCString(path)) ? path : QString();
}

// A library template copied into the home's documents.
QString CopyLibraryTemplate(const QString& home, const QString& relative) {
    const QString path = home + QStringLiteral("/Documents/") + QFileInfo(relative).fileName();
    QFile::remove(path);
    return QFile::copy(QStringLiteral(ORDOVELL_LIBRARY_DIR "/") + relative, path) ? path : QString();
}

// A test row's document in the home: the library template it names, or
// the two-question template when it names none.
QString WriteTestDocument(const QString& home, const QString& document) {
    return document.isEmpty() ? WriteTwoQuestionTemplate(home + QStringLiteral("/Documents/Два вопроса.ordv"))
                              : CopyLibraryTemplate(home, document);
}

// A text of that length as users paste it: one letter repeated, the
// alphabet over and over, or words with blanks and line breaks (a one-line
// field turns the breaks into blanks).
QString PastedText(int kind, int length, QRandomGenerator& random) {
    const QString letters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВЁЖ");
    QString text;
    text.reserve(length);
    if (kind == 0) return QString(length, QChar(0x0451));
    if (kind == 1) {
        for (int i = 0; i < length; ++i) text.append(letters[i % letters.size()]);
        return text;
    }
    while (text.size() < length) {
        const int word = 1 + random.bounded(12);
        for (int i = 0; i < word && text.size() < length; ++i)
            text.append(letters[random.bounded(static_cast<int>(letters.size()))]);
        if (text.size() < length) text.append(random.bounded(9) == 0 ? QChar(u'\n') : QChar(u' '));
    }
    text.truncate(length);
    return text;
}

// What a million letters of that kind pasted into a field and " конец ё"
// typed after them leave in the answer (a one-line field turns the line
// breaks into blanks).
QString PastedAndTyped(int kind, bool multiLine) {
    QRandomGenerator random(71 + static_cast<quint32>(kind));
    QString text = PastedText(kind, 1000000, random);
    if (!multiLine) text.replace(QChar(u'\n'), QChar(u' '));
    return text + QStringLiteral(" конец ё");
}

// Pastes a million letters of that kind by Ctrl+V into the question's
// field, in place of its answer, and types " конец ё" after them; returns
// the field's place and whether it holds several lines.
struct Pasted {
    Place place;
    bool multiLine = false;
};
Pasted PasteAMillionLetters(DocumentWindow* w, const QString& question, int kind) {
    const Place place = FindPlace(w->Document(), question);
    if (place.page == 0 || !ShowInterviewPage(w, place.page)) return {};
    WebPane* pane = w->DataEntryPane();
    const bool multiLine =
        RunJs(pane, QStringLiteral("document.getElementById('%1').tagName").arg(place.field)).toString() ==
        QLatin1String("TEXTAREA");
    QRandomGenerator random(71 + static_cast<quint32>(kind));
    QGuiApplication::clipboard()->setText(PastedText(kind, 1000000, random));
    if (!SelectField(pane, place.field)) return {};
    QTest::keyClick(pane->focusProxy(), Qt::Key_V, Qt::ControlModifier);
    Type(pane, QStringLiteral(" конец ё"));
    return {place, multiLine};
}

// A question of a test row: "<kind of text>:<name>".
struct Question {
    int kind = 0;
    QString name;
};
Question ReadQuestion(const QString& argument) {
    return {argument.section(QLatin1Char(':'), 0, 0).toInt(), argument.section(QLatin1Char(':'), 1)};
}

} // namespace

// The other program of the tests, run as "--long-paste-helper <file>
// <kind>:<question> ...": it ends on a terminate signal as the program
// does, opens the file, pastes a million letters of each kind into its
// question's field and types after them; once every answer holds what was
// typed it says "TYPED" and the field's tag per question, and runs until
// it is told to end (or killed). Each message box it is shown it says as
// "MESSAGE <first line>".
int RunLongPasteHelper(const QStringList& arguments) {
    if (arguments.size() < 2) return 2;
    const auto say = [](const QString& line) {
        std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
        std::fflush(stdout);
    };
    EndOnTerminateSignals();
    OrdovellApp app;
    OrdovellApp::s_showMessage = [say](const CString& text, unsigned) {
        say(QStringLiteral("MESSAGE ") + Q(text).section(QLatin1Char('\n'), 0, 0));
        return IDOK;
    };
    if (!app.StartUp({arguments[0]})) return 3;
    DocumentWindow* w = app.Main()->ActiveDocument();
    if (!WindowReady(w)) return 4;
    QStringList tags{QStringLiteral("TYPED")};
    for (const QString& argument : arguments.mid(1)) {
        const Question question = ReadQuestion(argument);
        const Pasted pasted = PasteAMillionLetters(w, question.name, question.kind);
        if (pasted.place.page == 0) return 5;
        const QString typed = PastedAndTyped(question.kind, pasted.multiLine);
        const std::wstring name = question.name.toStdWString();
        if (!WaitFor([&] { return Q(AnswerOf(w, name.c_str())) == typed; }, 240000)) return 6;
        tags.append(pasted.multiLine ? QStringLiteral("TEXTAREA") : QStringLiteral("INPUT"));
    }
    say(tags.join(QLatin1Char(' ')));
    return QApplication::exec();
}

class LongAnswerGuiTest : public GuiTestCase {
    Q_OBJECT

private slots:
    // A million letters pasted by Ctrl+V into a field of every kind (one
    // line with a calendar, a calculator or a list, several lines), on the
    // first page of the two-question template and on pages of two library
    // templates (one of them the services table's page), then a few keys:
    // the answer gets the paste and the keys, the field shows them, and
    // the file holds them once the window is closed.
    void aMillionLettersPastedIntoAnyFieldReachTheFile_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("kind");
        const QString claim = QStringLiteral("Другие документы/Претензия об оплате задолженности.ordv");
        const QString act = QStringLiteral("Формы/Акт сдачи-приемки оказанных услуг.ordv");
        QTest::newRow("two questions, multi-line") << QString() << QStringLiteral("Покупатель") << 1;
        QTest::newRow("two questions, list") << QString() << QStringLiteral("Товар") << 2;
        QTest::newRow("claim, calendar") << claim << QStringLiteral("дата письма") << 0;
        QTest::newRow("two questions, multi-line, one letter") << QString() << QStringLiteral("Покупатель") << 0;
        QTest::newRow("two questions, list, one letter") << QString() << QStringLiteral("Товар") << 0;
        QTest::newRow("claim, multi-line") << claim << QStringLiteral("реквизиты") << 2;
        QTest::newRow("services table, list") << act << QStringLiteral("период1") << 1;
        QTest::newRow("services table, calculator") << act << QStringLiteral("стоимость1") << 2;
    }
    void aMillionLettersPastedIntoAnyFieldReachTheFile() {
        QFETCH(QString, document);
        QFETCH(QString, question);
        QFETCH(int, kind);
        const QString path = WriteTestDocument(m_home->Path(), document);
        QVERIFY(!path.isEmpty());
        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        const Place place = FindPlace(w->Document(), question);
        QVERIFY(place.page > 0);
        QVERIFY(ShowInterviewPage(w, place.page));
        WebPane* pane = w->DataEntryPane();
        QElapsedTimer time;
        time.start();
        const Pasted pasted = PasteAMillionLetters(w, question, kind);
        QCOMPARE(pasted.place.field, place.field);
        const QString typed = PastedAndTyped(kind, pasted.multiLine);
        const std::wstring name = question.toStdWString();
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, name.c_str())) == typed; }, 120000));
        qInfo() << "stored after" << time.elapsed() << "ms";
        QCOMPARE(FieldValue(pane, place.field), typed);
        QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
        w->grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/long-paste-%1.png")
                           .arg(QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }, 60000));
        QCOMPARE(AnswerInFile(path, name.c_str()), typed);
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
    }

    // The same pastes and keys in a program that is then told to end
    // (SIGTERM) or killed two seconds after the last key has reached its
    // answer: the file holds every letter after the signal, the crash copy
    // after the kill (the file stays as it was). Each run pastes into both
    // fields of a page: the two-question template's multi-line field and
    // list, a library claim's calendar field and its multi-line field, and
    // the list and the calculator of a library act's services table.
    void aMillionLettersPastedAreKeptThroughASignal_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("signal");
        const struct {
            const char* tag;
            QString document;
            QStringList questions;
        } documents[] = {
            {"two questions", QString(), {QStringLiteral("1:Покупатель"), QStringLiteral("2:Товар")}},
            {"claim", QStringLiteral("Другие документы/Претензия об оплате задолженности.ordv"),
             {QStringLiteral("0:дата письма"), QStringLiteral("2:реквизиты")}},
            {"services table", QStringLiteral("Формы/Акт сдачи-приемки оказанных услуг.ordv"),
             {QStringLiteral("1:период1"), QStringLiteral("2:стоимость1")}},
        };
        for (const auto& d : documents) {
            QTest::addRow("%s, SIGTERM", d.tag) << d.document << d.questions << int(SIGTERM);
            QTest::addRow("%s, killed", d.tag) << d.document << d.questions << int(SIGKILL);
        }
    }
    void aMillionLettersPastedAreKeptThroughASignal() {
        QFETCH(QString, document);
        QFETCH(QStringList, questions);
        QFETCH(int, signal);
        const QString path = WriteTestDocument(m_home->Path(), document);
        QVERIFY(!path.isEmpty());
        const QByteArray before = ReadFile(path);
        g_appFolders.Init();
        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--long-paste-helper"), path} + questions);
        QVERIFY(helper.waitForStarted());
        QStringList said;
        const auto typed = [&] {
            while (helper.canReadLine()) said.append(QString::fromUtf8(helper.readLine()).trimmed());
            return (!said.isEmpty() && said.last().startsWith(QLatin1String("TYPED"))) ||
                   helper.state() == QProcess::NotRunning;
        };
        QVERIFY(WaitFor(typed, 600000));
        QVERIFY2(!said.isEmpty() && said.last().startsWith(QLatin1String("TYPED")), qPrintable(said.join(QLatin1Char('\n'))));
        const QStringList tags = said.takeLast().split(QLatin1Char(' ')).mid(1);
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        QCOMPARE(tags.size(), questions.size());
        QTest::qWait(2000);
        QVERIFY(::kill(static_cast<pid_t>(helper.processId()), signal) == 0);
        QVERIFY(WaitFor([&] { return helper.state() == QProcess::NotRunning; }, 120000));
        if (signal == SIGTERM) {
            QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
            QCOMPARE(helper.exitCode(), 0);
            QVERIFY(!QFileInfo::exists(Q(CrashCopyOf(path))));
        } else {
            QCOMPARE(ReadFile(path), before);
        }
        for (int i = 0; i < questions.size(); ++i) {
            const Question question = ReadQuestion(questions[i]);
            const std::wstring name = question.name.toStdWString();
            const QString kept = signal == SIGTERM ? AnswerInFile(path, name.c_str()) : AnswerInCrashCopy(path, name.c_str());
            QVERIFY2(kept == PastedAndTyped(question.kind, tags[i] == QLatin1String("TEXTAREA")),
                     qPrintable(question.name + QStringLiteral(": ") + kept.right(40)));
        }
    }

    // A document whose city holds 33 million characters (a file of 64 MB),
    // more than its page can carry to the program, opens with one message
    // naming that answer; its field shows the answer's beginning and takes
    // no key; the keys typed into another field of the page reach the
    // answer and the file with no box at all, and the long answer stays
    // whole in the file.
    void anAnswerTooLongForItsPageIsShownReadOnly() {
        const QString path = m_home->Path() + QStringLiteral("/Documents/Длинный ответ.ordv");
        QRandomGenerator random(33);
        const QString city = PastedText(2, 33 * 1000 * 1000, random);
        {
            CKveldDoc doc;
            supply_contract::BuildTemplate(doc);
            supply_contract::FillAnswers(doc, true);
            supply_contract::SetAnswer(doc, L"Город", city.toStdWString().c_str());
            QVERIFY(doc.OnSaveDocument(ToCString(path)));
        }
        QVERIFY(QFileInfo(path).size() > 64 * 1000 * 1000);
        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(QStringLiteral("«Город»")), qPrintable(m_messages[0]));
        WebPane* pane = w->DataEntryPane();
        QVERIFY(RunJs(pane, QStringLiteral("document.getElementById('1').readOnly")).toBool());
        const QString shown = FieldValue(pane, QStringLiteral("1"));
        QVERIFY(shown.size() < 10000);
        // (A one-line field drops the line feeds of what it is given.)
        QVERIFY(QString(city).remove(QChar(u'\n')).startsWith(shown.chopped(1)));
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // Keys in the long answer's field change nothing.
        FocusField(pane, QStringLiteral("1"));
        Type(pane, QStringLiteral("Ё"));
        QVERIFY(SelectField(pane, QStringLiteral("0")));
        Type(pane, QStringLiteral("17-Ё/2"));
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Номер договора")) == QStringLiteral("17-Ё/2"); }, 60000));
        QCOMPARE(FieldValue(pane, QStringLiteral("1")), shown);
        QTest::qWait(3000);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(Q(AnswerOf(w, L"Город")) == city);
        QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
        w->grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/long-answer-read-only.png"));
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }, 120000));
        QCOMPARE(AnswerInFile(path, L"Номер договора"), QStringLiteral("17-Ё/2"));
        QVERIFY(AnswerInFile(path, L"Город") == city);
        QCOMPARE(m_messages.size(), 1);
    }
};

int RunLongAnswerGuiTests(int argc, char** argv) {
    LongAnswerGuiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LongAnswerGuiTest.moc"
