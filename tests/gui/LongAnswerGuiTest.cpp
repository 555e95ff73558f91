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
#include <QRandomGenerator>
#include <QTest>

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

} // namespace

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
        const QString path = document.isEmpty()
                                 ? WriteTwoQuestionTemplate(m_home->Path() + QStringLiteral("/Documents/Два вопроса.ordv"))
                                 : CopyLibraryTemplate(m_home->Path(), document);
        QVERIFY(!path.isEmpty());
        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        const Place place = FindPlace(w->Document(), question);
        QVERIFY(place.page > 0);
        QVERIFY(ShowInterviewPage(w, place.page));
        WebPane* pane = w->DataEntryPane();
        const bool multiLine =
            RunJs(pane, QStringLiteral("document.getElementById('%1').tagName").arg(place.field)).toString() ==
            QLatin1String("TEXTAREA");
        QRandomGenerator random(71 + static_cast<quint32>(kind));
        QString pasted = PastedText(kind, 1000000, random);
        QGuiApplication::clipboard()->setText(pasted);
        if (!multiLine) pasted.replace(QChar(u'\n'), QChar(u' '));
        QVERIFY(SelectField(pane, place.field));
        QElapsedTimer time;
        time.start();
        QTest::keyClick(pane->focusProxy(), Qt::Key_V, Qt::ControlModifier);
        Type(pane, QStringLiteral(" конец ё"));
        const QString typed = pasted + QStringLiteral(" конец ё");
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
