// The desktop program as a user works it: started on a temporary home, its
// windows driven with real key and mouse events, its panes read back.
#include "GuiTestCase.h"

#include "app/App.h"
#include "app/DocumentPaneBuild.h"
#include "app/DocumentWindow.h"
#include "app/FormattingDialogs.h"
#include "app/HandOverServer.h"
#include "app/LinkButton.h"
#include "app/MainWindow.h"
#include "app/QtText.h"
#include "app/WebPane.h"
#include "app/WindowsDialog.h"
#include "desk/SettingsTable.h"
#include "lookup/ApiToken.h"
#include "lookup/FindDataDialog.h"
#include "lookup/InternetLink.h"
#include "lookup/LookupTestSupport.h"
#include "lookup/MockService.h"
#include "platform/ProductAddresses.h"
#include "platform/Settings.h"
#include "render/PageCompat.h"
#include "app/PageScheme.h"
#include "app/ProgramFolders.h"
#include "platform/AppFolders.h"
#include "platform/Convert.h"
#include "render/DocumentRenderer.h"
#include "render/PageBridge.h"
#include "platform/FileIo.h"
#include "platform/Document.h"
#include "desk/MessageBox.h"
#include "print/DocumentCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QComboBox>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <random>
#include <mutex>
#include <limits>
#include <condition_variable>
#include <csignal>

using namespace gui_test;

namespace {

// The document pane shows exactly what putting the whole new document into
// its body would show.
bool DocumentPaneIsWholeRebuild(DocumentWindow* w) {
    std::string html = WideToUtf8(GetDocumentPaneHtml(w->Document()).str());
    MendBodyForChromium(html);
    const QByteArray quoted = QJsonDocument(QJsonArray{QString::fromStdString(html)}).toJson(QJsonDocument::Compact);
    return RunJs(w->DocumentPane(),
                 QStringLiteral("(function(){var d=document.implementation.createHTMLDocument('');"
                                "d.body.innerHTML=%1[0]; return d.body.innerHTML === document.body.innerHTML;})()")
                     .arg(QString::fromUtf8(quoted)))
        .toBool();
}

// Empties a number field as a user does and moves on to the next one.
void EmptyAndLeave(QAbstractSpinBox* field) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_Tab);
}

QString OutputPath(const QString& name) {
    QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
    return QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/") + name;
}

// The sample contract with its supplier's questions named as the company
// lookup names them ("юрлицо" with the caption that gets the search link,
// "инн юрлица" answered, "кпп") and its requisites quoting them.
bool WriteLookupContract(const QString& path) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc);
    supply_contract::FillAnswers(doc, true);
    CRaz* parties = doc.m_body.m_shellInterview.GetRaz(0);
    for (int i = 0; i < parties->GetParCount(); ++i) {
        CPun& question = parties->GetPar(i)->m_header;
        if (question.m_strName == L"Поставщик") {
            question.m_strName = L"юрлицо";
            question.m_strCaption = L"Название";
        }
    }
    for (const wchar_t* name : {L"инн юрлица", L"кпп"}) {
        CPun& question = parties->AddPar()->m_header;
        question.m_strName = name;
        question.m_strCaption = name;
        question.m_nType = supply_contract::kOneLine;
    }
    supply_contract::FindQuestion(doc, L"инн юрлица")->m_header.m_strValue = L"7707083893";
    CRaz* text = doc.m_body.m_shellText.GetRaz(0);
    for (int p = 0; p < text->GetParCount(); ++p) {
        CPar* paragraph = text->GetPar(p);
        paragraph->m_header.m_strValue.Replace(L"{поставщик}", L"{юрлицо}, ИНН {инн юрлица}, КПП {кпп}");
        for (int i = 0; i < paragraph->GetPunCount(); ++i)
            paragraph->GetPun(static_cast<WORD>(i))->m_strValue.Replace(L"{поставщик}", L"{юрлицо}");
    }
    return doc.OnSaveDocument(ToCString(path)) != 0;
}

} // namespace

// Takes the addresses the program hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// A document pane given body texts as the program's rebuilds give them:
// what it shows, and what the whole text parsed anew gives.
class BodyRefresher {
public:
    BodyRefresher() : m_pane(PaneRole::Document) {
        QObject::connect(&m_pane, &WebPane::bodyRefreshed, [this] { ++m_refreshed; });
        m_pane.resize(600, 400);
    }
    WebPane& Pane() { return m_pane; }
    bool Load(const wchar_t* page) {
        m_pane.LoadHtmlText(CString(page));
        return WaitLoaded(&m_pane);
    }
    bool Give(const QString& html) {
        const int before = m_refreshed;
        m_pane.RefreshBody(ToCString(html));
        return WaitFor([&] { return m_refreshed == before + 1; });
    }
    QString Body() { return RunJs(&m_pane, QStringLiteral("document.body.innerHTML")).toString(); }
    QString Parsed(const QString& html) { return RunJs(&m_pane, ParseScript(html, "d.body.innerHTML")).toString(); }
    // Node for node (texts split apart included) what the whole text gives.
    bool ShowsParsed(const QString& html) {
        return RunJs(&m_pane, ParseScript(html, "d.body.isEqualNode(document.body)")).toBool();
    }

private:
    static QString ParseScript(const QString& html, const char* result) {
        const QString quoted = QString::fromUtf8(
            QJsonDocument(QJsonArray{WebPane::BodyHtml(ToCString(html))}).toJson(QJsonDocument::Compact));
        return QStringLiteral("(function(){var d=document.implementation.createHTMLDocument('');"
                              "d.body.innerHTML=%1[0];return %2;})()")
            .arg(quoted, QLatin1String(result));
    }

private:
    WebPane m_pane;
    int m_refreshed = 0;
};

class DesktopTest : public GuiTestCase {
    Q_OBJECT

public:
    DesktopTest() : GuiTestCase(IDNO) {}

private slots:
    void cleanup() {
        GuiTestCase::cleanup();
        AppInternetLink().m_transport = CInternetLink::Transport();
    }

    // The search link of an interview page opens the requisites dialog; its
    // search goes to a local mock of the service, and "Вставить" fills the
    // page and the document.
    void theSearchLinkFillsTheRequisitesFromTheService() {
        QTemporaryDir certificates;
        const auto certificate = lookup_test::TestCertificate::Make(certificates.path(), QStringLiteral("ordovell-test"));
        QVERIFY(certificate.IsValid());
        lookup_test::MockService service(certificate);
        service.answer.body = QByteArray::fromStdString(lookup_test::kLegalEntityAnswer);
        const QString path = m_home->Path() + QStringLiteral("/Documents/Поставка.ordv");
        QVERIFY(WriteLookupContract(path));

        QVERIFY(Start());
        SetSettingString(kServiceHostSetting, L"127.0.0.1");
        QVERIFY(SaveApiToken("a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"));
        CInternetLink& link = AppInternetLink();
        link.m_transport.port = service.Port();
        link.m_transport.systemProxy = false;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(certificate.certificate);
        link.m_transport.tls = tls;
        QVERIFY(link.Open());
        m_app->FindByInn().SetShown(true);
        DocumentWindow* w = Main()->OpenDocument(path);
        QVERIFY(WindowReady(w));

        // The dialog is modal inside the page's call: a timer works it.
        bool worked = false;
        QString shown;
        QTimer driver;
        connect(&driver, &QTimer::timeout, this, [&] {
            auto* dialog = dynamic_cast<CFindData*>(QApplication::activeModalWidget());
            if (!dialog || worked) return;
            worked = true;
            driver.stop();
            QPushButton* find = dialog->findChild<QPushButton*>(QStringLiteral("find"));
            QTest::mouseClick(find, Qt::LeftButton);
            if (!QTest::qWaitFor([&] { return find->isEnabled(); }, 20000)) qWarning("the search did not end");
            shown = dialog->findChild<QPlainTextEdit*>(QStringLiteral("result"))->toPlainText();
            dialog->grab().save(OutputPath(QStringLiteral("find-data-in-program.png")));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("insert")), Qt::LeftButton);
        });
        driver.start(50);
        Click(w->DataEntryPane(), QStringLiteral("td[onclick*=OnClickFindData]"));
        QVERIFY(WaitFor([&] { return worked && AnswerOf(w, L"кпп") == CString(L"773601001"); }));
        QVERIFY2(shown.startsWith(QStringLiteral("ООО \"РОМАШКА\"")), qPrintable(shown));
        QCOMPARE(service.requests.size(), size_t(1));
        QCOMPARE(Q(AnswerOf(w, L"юрлицо")), QStringLiteral("ООО \"РОМАШКА\""));
        // The page shows the answers written, and the document too.
        QVERIFY(WaitFor([&] {
            return RunJs(w->DataEntryPane(), QStringLiteral("document.body.innerHTML")).toString().contains(
                QStringLiteral("773601001"));
        }));
        QVERIFY(WaitLoaded(w->DataEntryPane()));
        QVERIFY(PickerButtonsShowTheirSign(w->DataEntryPane()));
        QVERIFY(WaitFor([&] {
            return RunJs(w->DocumentPane(), QStringLiteral("document.body.innerText")).toString().contains(
                QStringLiteral("ООО \"РОМАШКА\", ИНН 7707083893, КПП 773601001"));
        }));
        w->grab().save(OutputPath(QStringLiteral("find-data-written.png")));
    }

    void startsOnTheLibrary() {
        QVERIFY(Start());
        QCOMPARE(Main()->Documents().size(), 1);
        DocumentWindow* w = Main()->ActiveDocument();
        QCOMPARE(w->Title(), QStringLiteral("Библиотека"));
        QVERIFY(WindowReady(w));
        QVERIFY(Text(w->DocumentPane()).contains(QStringLiteral("ДОГОВОР ПОСТАВКИ")));
        // The menu lists the interview pages; the data-entry pane shows page 1.
        QVERIFY(Text(w->MenuPane()).contains(QStringLiteral("Стороны договора")));
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("0")), QStringLiteral("17/П"));
    }

    void aFirstStartSeedsTheLibraryAndShowsIt() {
        // A home where the program never ran: the library is copied from the
        // program's sample library and opened.
        QVERIFY(QDir(m_home->Path() + QStringLiteral("/Documents/Ордовелл")).removeRecursively());
        QVERIFY(Start());
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(w);
        QCOMPARE(w->Title(), QStringLiteral("Библиотека"));
        QVERIFY(WindowReady(w));
        QVERIFY(!Text(w->DocumentPane()).trimmed().isEmpty());
        Main()->resize(1400, 900);
        QTest::qWait(300);
        QVERIFY(Main()->grab().save(OutputPath(QStringLiteral("library-window.png"))));
    }

    void opensTheSampleContractAndShowsIt() {
        const QString path = m_home->Document(QStringLiteral("Договор поставки.ordv"));
        QVERIFY(Start({path}));
        DocumentWindow* w = Main()->ActiveDocument();
        QCOMPARE(w->Title(), QStringLiteral("Договор поставки"));
        QCOMPARE(Main()->windowTitle(), QStringLiteral("Ordovell - Договор поставки"));
        QVERIFY(WindowReady(w));
        Main()->resize(1400, 900);
        QTest::qWait(300);
        QVERIFY(Main()->grab().save(OutputPath(QStringLiteral("main-window.png"))));
    }

    // A file whose stored states are not those of its conditions (a question
    // its condition hides is stored as shown, with an answer the text names):
    // opened, the interview, the document and a print made before any answer
    // hide it.
    void aFileOpensWithTheStatesOfItsConditions() {
        const QString path = m_home->Path() + QStringLiteral("/Documents/Состояния.ordv");
        {
            CKveldDoc doc;
            supply_contract::BuildTemplate(doc, 1);
            supply_contract::FillAnswers(doc, true);
            CPar* q = doc.m_body.m_shellInterview.GetRaz(0)->AddPar();
            q->m_header.m_strName = L"примечание";
            q->m_header.m_strCaption = L"Примечание для гражданина";
            q->m_header.m_nType = 2;
            q->m_header.m_strValue = L"Скрытый ответ";
            q->m_header.m_strCondition = L"Порядок оплаты != \"никакой\"";
            q->m_header.m_nState = 0;
            CPun& title = doc.m_body.m_shellText.GetRaz(0)->GetPar(0)->m_header;
            title.m_strValue = title.m_strValue + L" {примечание}";
            QVERIFY(doc.OnSaveDocument(ToCString(path)));
        }
        QVERIFY(Start({path}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        const CRaz* first = w->Document().m_body.m_shellInterview.GetRaz(0);
        const CPar* hidden = first->GetPar(first->GetParCount() - 1);
        QVERIFY(hidden->m_header.m_strName == CString(L"примечание"));
        QCOMPARE(static_cast<int>(hidden->m_header.m_nState), 1);
        QVERIFY(Text(w->DocumentPane()).contains(QStringLiteral("ДОГОВОР ПОСТАВКИ")));
        QVERIFY(!Text(w->DocumentPane()).contains(QStringLiteral("Скрытый ответ")));
        QVERIFY(!Q(GetPrintHtml(w->Document())).contains(QStringLiteral("Скрытый ответ")));
    }

    // The help and the catalogue speak of the program as it is: every menu and
    // command the help names in its sentences about the menus is in the menu
    // bar, and templates open in tabs, not windows.
    void theHelpNamesTheMenusTheProgramHas() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        QVERIFY(WindowReady(Main()->ActiveDocument()));
        QStringList names = {QStringLiteral("Совместить панели"), QStringLiteral("Разделить панели")};
        for (QMenu* menu : Main()->menuBar()->findChildren<QMenu*>()) {
            names << menu->title().remove(QLatin1Char('&'));
            for (QAction* action : menu->actions()) names << action->text().remove(QLatin1Char('&'));
        }
        CKveldDoc help;
        QVERIFY(help.LoadDocument(GetProgramFolder() + L"/Справочные сведения Ordovell.ordv").ok());
        QString text = Q(GetDocumentHtml(help, FALSE));
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        QVERIFY(!text.contains(QStringLiteral("новом окне")));
        int sentences = 0;
        for (const QString& sentence : text.split(QStringLiteral(". "))) {
            if (!sentence.contains(QStringLiteral("еню «"))) continue;
            ++sentences;
            const QRegularExpression quoted(QStringLiteral("«([^»]+)»"));
            for (auto it = quoted.globalMatch(sentence); it.hasNext();) {
                const QString name = it.next().captured(1);
                QVERIFY2(names.contains(name), qPrintable(name));
            }
        }
        QVERIFY(sentences >= 4);
    }

    void typedKeysReachTheDocumentPaneInOneRebuild() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        const int before = w->RefreshCount();
        // Keys reach the program through the page; under load they come
        // further apart than the few milliseconds a burst normally gathers.
        w->SetRefreshDelay(1000);
        FocusField(w->DataEntryPane(), QStringLiteral("0"));
        QTest::keyClick(w->DataEntryPane()->focusProxy(), Qt::Key_End);
        Type(w->DataEntryPane(), QStringLiteral("-42Б/2026"));
        QVERIFY(WaitFor([&] { return Text(w->DocumentPane()).contains(QStringLiteral("ДОГОВОР ПОСТАВКИ № 17/П-42Б/2026")); }));
        QCOMPARE(Q(AnswerOf(w, L"Номер договора")), QStringLiteral("17/П-42Б/2026"));
        // Nine keys, each reported on key-up and as typed text, in a burst:
        // fewer rebuilds than keys (counted once the last has been shown),
        // and the last one shows every key.
        QVERIFY(WaitFor([&] { return w->ShownChangeSerial() == w->ChangeSerial(); }));
        QVERIFY2(w->RefreshCount() - before < 9, qPrintable(QString::number(w->RefreshCount() - before)));
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("0")), QStringLiteral("17/П-42Б/2026"));
        QVERIFY(DocumentPaneIsWholeRebuild(w));
    }

    // A build of the document pane that a newer change overtook is never
    // shown: a build held on its way while the pane is reloaded and the user
    // types on comes back after the newer keys and is dropped, and the pane
    // then shows every key. The builds are held at the builder (the test's
    // gate); the keys are generated from a fixed seed.
    void aBuildOvertakenByNewerKeysIsNeverShown() {
        struct Gate {
            std::mutex lock;
            std::condition_variable changed;
            int allowUpTo = std::numeric_limits<int>::max();  // later builds wait
            int held = 0;                                      // the serial held now
        };
        const auto gate = std::make_shared<Gate>();
        const auto allow = [gate](int upTo) {
            std::lock_guard<std::mutex> lock(gate->lock);
            gate->allowUpTo = upTo;
            gate->changed.notify_all();
        };
        const auto held = [gate] {
            std::lock_guard<std::mutex> lock(gate->lock);
            return gate->held;
        };
        DocumentPaneBuild::SetBeforeBuildForTesting([gate](int serial) {
            std::unique_lock<std::mutex> lock(gate->lock);
            gate->held = serial;
            gate->changed.wait(lock, [&] { return serial <= gate->allowUpTo; });
            gate->held = 0;
        });
        const auto opened = qScopeGuard([allow] {
            allow(std::numeric_limits<int>::max());
            DocumentPaneBuild::SetBeforeBuildForTesting(nullptr);
        });
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        WebPane* pane = w->DataEntryPane();
        FocusField(pane, QStringLiteral("0"));
        QTest::keyClick(pane->focusProxy(), Qt::Key_End);
        std::mt19937 random(71);
        const QString pieces[] = {QStringLiteral("-ё"), QStringLiteral(" 1 000"), QStringLiteral("Б/2026"),
                                  QStringLiteral("«Ё»"), QStringLiteral("ж")};
        QString number = Q(AnswerOf(w, L"Номер договора"));
        const auto shows = [&](const QString& text) {
            return WaitFor([&] { return Text(w->DocumentPane()).replace(QChar(0x00A0), QLatin1Char(' ')).contains(text); });
        };
        for (int round = 0; round < 3; ++round) {
            QVERIFY(WaitFor([&] { return w->ShownChangeSerial() == w->ChangeSerial(); }));
            allow(w->ChangeSerial());
            const QString first = pieces[random() % std::size(pieces)];
            const QString second = pieces[random() % std::size(pieces)];
            Type(pane, first);
            number += first;
            QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Номер договора")) == number; }));
            QVERIFY(WaitFor([&] { return held() != 0; }));
            const int older = w->ChangeSerial();
            const int shown = w->RefreshCount();
            // The pane reloaded meanwhile (a picker's answer, a renderer
            // that died) shows the keys so far; the user types on.
            w->ReloadDocumentPane();
            QVERIFY(shows(QStringLiteral("№ ") + number));
            Type(pane, second);
            number += second;
            QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Номер договора")) == number; }));
            // The older builds go on and come back; the builder then holds
            // one of the newer keys.
            allow(older);
            QVERIFY(WaitFor([&] { return held() > older; }));
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCOMPARE(w->RefreshCount(), shown);
            allow(std::numeric_limits<int>::max());
            QVERIFY(WaitFor([&] { return w->ShownChangeSerial() == w->ChangeSerial(); }));
            QVERIFY(shows(QStringLiteral("ДОГОВОР ПОСТАВКИ № ") + number));
            QVERIFY(DocumentPaneIsWholeRebuild(w));
        }
    }

    // A report of the page that carries the answers the document already
    // has (the key-up after a typed key, a key that only moves the caret)
    // builds nothing; every edit that changes an answer (a typed key, a
    // paste, a word an input method composed, an undo, an option clicked)
    // reaches the document pane.
    void onlyReportsThatChangeAnAnswerRebuildTheDocument() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        WebPane* pane = w->DataEntryPane();
        int calls = 0;
        const auto original = pane->m_onBridgeCall;
        pane->m_onBridgeCall = [&calls, original](WebPane& p, const QString& json) {
            ++calls;
            return original(p, json);
        };
        const auto settled = [&] { return WaitFor([&] { return w->ShownChangeSerial() == w->ChangeSerial(); }); };
        const auto shows = [&](const QString& text) {
            return WaitFor([&] { return Text(w->DocumentPane()).contains(text); });
        };
        FocusField(pane, QStringLiteral("0"));
        QVERIFY(WaitFor([&] { return pane->EditableFocus(); }));
        QVERIFY(settled());
        int serial = w->ChangeSerial();
        int before = calls;
        for (Qt::Key key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Right}) QTest::keyClick(pane->focusProxy(), key);
        QVERIFY(WaitFor([&] { return calls >= before + 3; }));
        QTest::qWait(100);
        QCOMPARE(w->ChangeSerial(), serial);

        // Each typed key: its text and its key-up reported, one rebuild.
        for (const QChar letter : QStringLiteral("-ё")) {
            serial = w->ChangeSerial();
            before = calls;
            Type(pane, QString(letter));
            QVERIFY(WaitFor([&] { return calls >= before + 2; }));
            QVERIFY(settled());
            QCOMPARE(w->ChangeSerial(), serial + 1);
        }
        QVERIFY(shows(QStringLiteral("ДОГОВОР ПОСТАВКИ № 17/П-ё")));

        QApplication::clipboard()->setText(QStringLiteral("42/2026"));
        RunJs(pane, QStringLiteral("document.activeElement.select(); 1"));
        QTest::keyClick(pane->focusProxy(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(shows(QStringLiteral("ДОГОВОР ПОСТАВКИ № 42/2026")));

        // An input method: a word composed, then committed.
        QInputMethodEvent composing(QStringLiteral("ю"), {});
        QApplication::sendEvent(pane->focusProxy(), &composing);
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("юр"));
        QApplication::sendEvent(pane->focusProxy(), &committed);
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Номер договора")) == QStringLiteral("42/2026юр"); }));
        QVERIFY(shows(QStringLiteral("ДОГОВОР ПОСТАВКИ № 42/2026юр")));

        QTest::keyClick(pane->focusProxy(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(WaitFor([&] { return FieldValue(pane, QStringLiteral("0")) != QStringLiteral("42/2026юр"); }));
        const QString undone = FieldValue(pane, QStringLiteral("0"));
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Номер договора")) == undone; }));
        QVERIFY(shows(QStringLiteral("ДОГОВОР ПОСТАВКИ № ") + undone + QLatin1Char('\n')));

        QVERIFY(ShowInterviewPage(w, 3));
        QVERIFY(shows(QStringLiteral("предоплату")));
        Click(pane, QStringLiteral("input[type=radio][class=\"1\"]"));
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Порядок оплаты")) == QStringLiteral("без предоплаты"); }));
        QVERIFY(WaitFor([&] { return !Text(w->DocumentPane()).contains(QStringLiteral("предоплату")); }));
        QVERIFY(settled());
        QVERIFY(DocumentPaneIsWholeRebuild(w));
        pane->m_onBridgeCall = original;
    }

    void menuSwitchesPagesAndAnOptionHidesAQuestion() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        Click(w->MenuPane(), QStringLiteral("[id=\"3\"]"));
        QVERIFY(WaitFor([&] { return w->Document().m_nCurPage == 3; }));
        QVERIFY(WaitFor([&] { return Text(w->DataEntryPane()).contains(QStringLiteral("Порядок оплаты")); }));
        QVERIFY(WaitLoaded(w->DataEntryPane()));
        QVERIFY(WaitFor([&] { return Text(w->MenuPane()).contains(QStringLiteral("Оплата и поставка")); }));
        // The prepayment share is asked only with a prepayment.
        const QString row = QStringLiteral("getComputedStyle(document.getElementById('tr2')).display");
        QVERIFY(RunJs(w->DataEntryPane(), row).toString() != QLatin1String("none"));
        Click(w->DataEntryPane(), QStringLiteral("input[type=radio][class=\"1\"]"));
        QVERIFY(WaitFor([&] { return RunJs(w->DataEntryPane(), row).toString() == QLatin1String("none"); }));
        QCOMPARE(Q(AnswerOf(w, L"Порядок оплаты")), QStringLiteral("без предоплаты"));
        QVERIFY(WaitFor([&] { return !Text(w->DocumentPane()).contains(QStringLiteral("предоплату")); }));
        QVERIFY(WaitFor([&] { return w->ShownChangeSerial() == w->ChangeSerial(); }));
        QVERIFY(DocumentPaneIsWholeRebuild(w));
    }

    // A pane's body refreshes carry only what changed from the text sent
    // before; whatever else changed the page meanwhile (a page call putting
    // a body in, a page script, a new page), the pane shows exactly the
    // body last given.
    void bodyRefreshesShowTheTextLastGivenWhateverChangedThePage() {
        BodyRefresher refresher;
        WebPane& pane = refresher.Pane();
        QVERIFY(refresher.Load(L"<html><body><p>начало</p></body></html>"));
        const QString texts[] = {
            QStringLiteral("<p>Поставщик: ООО «Ёлка»</p><p>Сумма: 1 250 000 руб.</p>"),
            QStringLiteral("<p>Поставщик: ООО «Ёлка-2»</p><p>Сумма: 1 250 000 руб.</p>"),
            QStringLiteral("<p>Поставщик: ООО «Ёлка-2»</p><table><tr><td>Сумма</td></tr></table>"),
            QStringLiteral("<div>Сумма</div>"),
        };
        for (const QString& text : texts) {
            QVERIFY(refresher.Give(text));
            QCOMPARE(refresher.Body(), refresher.Parsed(text));
        }
        // A page call put a body of its own in; the next change is made
        // from a text the page no longer holds.
        RunJs(&pane, QStringLiteral("window.__ordovellPatchBody('<p>чужой</p>'); 1"));
        QVERIFY(refresher.Give(texts[0]));
        QCOMPARE(refresher.Body(), refresher.Parsed(texts[0]));
        // A page script changed the page; the same text again puts it back.
        RunJs(&pane, QStringLiteral("document.body.firstChild.textContent = 'изменено'; 1"));
        QVERIFY(refresher.Give(texts[0]));
        QCOMPARE(refresher.Body(), refresher.Parsed(texts[0]));
        // A new page, then a change: the whole text goes.
        QVERIFY(refresher.Load(L"<html><body><p>другая</p></body></html>"));
        QVERIFY(refresher.Give(texts[1]));
        QCOMPARE(refresher.Body(), refresher.Parsed(texts[1]));
    }

    // A change of a long body is parsed again only where it touches the
    // text; whatever it opens or closes there (an element, formatting that
    // carries on, a comment, a table, a form, a field or a script left
    // open, a start tag that is one no longer), the pane shows exactly what
    // the whole text parsed anew gives, going there and back.
    void bodyChangesShowWhatTheWholeTextParsedGives() {
        BodyRefresher refresher;
        QVERIFY(refresher.Load(L"<html><body><p>начало</p></body></html>"));
        // About 14,000 characters: numbered clauses naming the supplier,
        // a heading, a table, a block and a form among them.
        QString base;
        for (int i = 1; i <= 50; ++i) {
            if (i == 12) base += QStringLiteral("<h2 align=center>ЦЕНА ДОГОВОРА</h2>\n");
            if (i == 24)
                base += QStringLiteral("<table border=1><tr><td>Товар</td><td>1 250 000,00</td></tr></table>\n");
            if (i == 33) base += QStringLiteral("<div class=note>Примечание: <i>см. приложение</i></div>\n");
            if (i == 40) base += QStringLiteral("<form><input name=q value=1></form>\n");
            base += QStringLiteral("<p style=\"text-align: justify\">%1.%2 Поставщик ООО «Ёлка» передаёт Покупателю "
                                   "товар в срок, указанный в заявке, и уплачивает неустойку %3%.</p>\n")
                        .arg(i / 10 + 1)
                        .arg(i % 10)
                        .arg(i);
        }
        bool found = true;
        const auto at = [&](const QString& text, const QString& place, const QString& inserted) {
            QString result = text;
            found = found && result.contains(place);
            return result.insert(std::max<qsizetype>(0, result.indexOf(place)), inserted);
        };
        const auto clause = [](int i) { return QStringLiteral("<p style=\"text-align: justify\">%1.%2 ").arg(i / 10 + 1).arg(i % 10); };
        const auto replaced = [](QString text, const QString& what, const QString& with) { return text.replace(what, with); };
        QString cut = base;
        cut.remove(cut.indexOf(clause(10)), cut.indexOf(clause(21)) - cut.indexOf(clause(10)));
        QString upper = base;
        upper.replace(QStringLiteral("<p "), QStringLiteral("<P ")).replace(QStringLiteral("</p>"), QStringLiteral("</P>"));
        struct Case {
            const char* what;
            QString from, to;
        };
        const Case cases[] = {
            {"a word in one clause", base, replaced(base, QStringLiteral("неустойку 20%"), QStringLiteral("неустойку 20,5%"))},
            {"the supplier in every clause", base, replaced(base, QStringLiteral("«Ёлка»"), QStringLiteral("«Ёлка-2»"))},
            {"bold left open in a clause", base, at(base, QStringLiteral("Покупателю товар в срок, указанный в заявке, и уплачивает неустойку 10%"), QStringLiteral("<b>"))},
            {"a block left open", base, at(base, clause(12), QStringLiteral("<div style=\"color: red\">"))},
            {"a block closed further on", at(base, clause(5), QStringLiteral("<div>")), at(at(base, clause(5), QStringLiteral("<div>")), clause(30), QStringLiteral("</div>"))},
            {"a table left open", base, at(base, clause(15), QStringLiteral("<table><tr><td>"))},
            {"a table closed in a cell", at(base, clause(15), QStringLiteral("<table><tr><td>")), at(at(base, clause(15), QStringLiteral("<table><tr><td>")), clause(20), QStringLiteral("</td></tr></table>"))},
            {"a comment left open", base, at(base, QStringLiteral("неустойку 18%"), QStringLiteral("<!-- "))},
            {"a comment closed further on", at(base, clause(18), QStringLiteral("<!-- ")), at(at(base, clause(18), QStringLiteral("<!-- ")), clause(26), QStringLiteral(" -->"))},
            {"a form begun in a table", base, at(base, clause(5), QStringLiteral("<table><form></table>"))},
            {"a field left open", base, at(base, QStringLiteral("неустойку 22%"), QStringLiteral("<textarea>"))},
            {"a script left open", base, at(base, clause(8), QStringLiteral("<script>var a = '"))},
            {"a drawing left open", base, at(base, QStringLiteral("неустойку 25%"), QStringLiteral("<svg><circle r=5>"))},
            {"a list of choices left open", base, at(base, QStringLiteral("неустойку 27%"), QStringLiteral("<select><option>один"))},
            {"all the rest as plain text", base, at(base, clause(30), QStringLiteral("<plaintext>"))},
            {"a start tag no longer one", base, replaced(base, clause(16), QStringLiteral("<px style=\"text-align: justify\">2.6 "))},
            {"a start tag now a longer one", base, replaced(base, clause(17), QStringLiteral("<pre style=\"text-align: justify\">2.7 "))},
            {"a tag begun before a clause", base, at(base, clause(19), QStringLiteral("<span title=\""))},
            {"text between clauses", base, at(base, clause(7), QStringLiteral("свободный текст </span>"))},
            {"clauses taken out", base, cut},
            {"text at the start and the end", base, QStringLiteral("Начало ") + base + QStringLiteral(" конец")},
            {"capitals", upper, replaced(upper, QStringLiteral("«Ёлка»"), QStringLiteral("«Ёлка-2»"))},
            {"the whole text emptied", base, QString()},
        };
        QVERIFY(found);
        for (const Case& c : cases) {
            for (const QString* text : {&c.from, &c.to, &c.from}) {
                QVERIFY2(refresher.Give(*text), c.what);
                QVERIFY2(refresher.Body() == refresher.Parsed(*text), c.what);
                QVERIFY2(refresher.ShowsParsed(*text), c.what);
            }
        }
        // Each clause's start tag in turn made one that makes nothing there,
        // so that its text runs on from the text before it.
        for (int i = 1; i <= 50; ++i) {
            const QString changed = replaced(base, clause(i), QString(clause(i)).replace(QStringLiteral("<p "), QStringLiteral("<td ")));
            for (const QString* text : {&changed, static_cast<const QString*>(&base)}) {
                QVERIFY(refresher.Give(*text));
                QVERIFY2(refresher.ShowsParsed(*text), qPrintable(QString::number(i)));
            }
        }
    }

    // The document pane's pages are tables whose one large cell holds the
    // page's text; a change inside that cell is parsed again only where it
    // touches the cell's text. Whatever it opens or closes there (formatting
    // left open up to the cell's end as the pages leave it, a block, a
    // table or a form left open, the cell closed early, a change across the
    // cell's edge), the pane shows exactly what the whole text parsed anew
    // gives, going there and back.
    void bodyChangesInsideAPageCellShowWhatTheWholeTextParsedGives() {
        BodyRefresher refresher;
        QVERIFY(refresher.Load(L"<html><body><p>начало</p></body></html>"));
        // Six pages of about 5,000 characters each; the even ones hold a
        // table that leaves its formatting open to the cell's end.
        const auto block = [](int page, int i) {
            return QStringLiteral("<DIV style='text-indent:10mm;text-align:justify;'><font face='Times New Roman'>"
                                  "<font style='font-size: 12.0pt;'>%1.%2. Поставщик ООО «Ёлка» передаёт Покупателю "
                                  "товар в срок, указанный в заявке, и уплачивает неустойку %2%.</font></font></DIV>")
                .arg(page)
                .arg(i);
        };
        QString base;
        for (int page = 1; page <= 6; ++page) {
            QString cell;
            for (int i = 1; i <= 20; ++i) {
                if (i == 4 && page % 2 == 0)
                    cell += QStringLiteral("<DIV style='text-align:left;'><font face='Times New Roman'><font style='font-size: "
                                           "12.0pt;'><TABLE WIDTH=100% CELLPADDING=3><TR><TD>Товар %1</TD><TD><b>972&nbsp;"
                                           "612,50&nbsp;руб.</TD></TR></TABLE><font style='font-size:12.0pt;'></font></font></DIV>")
                                .arg(page);
                cell += block(page, i);
            }
            base += QStringLiteral("<table BORDER=0 CELLPADDING=0 CELLSPACING=0><tbody><tr STYLE='height:20mm;'><td WIDTH='40%'>"
                                   "</td><td BGCOLOR=white>&#160;</td><td WIDTH='40%'></td></tr><tr STYLE='height:257mm;'><td>"
                                   "</td><td BGCOLOR=white STYLE='vertical-align:top;'>") +
                    cell +
                    QStringLiteral("</td><td BGCOLOR=white>&#160;</td><td></td></tr></tbody></table>\n<table width=100%><tr "
                                   "style='height:12px;'><td style='font-size:2pt;'>&nbsp;</td></tr></table>\n");
        }
        bool found = true;
        const auto at = [&](const QString& text, const QString& place, const QString& inserted, int after = 0) {
            QString result = text;
            found = found && result.contains(place);
            return result.insert(std::max<qsizetype>(0, result.indexOf(place)) + (after ? place.size() : 0), inserted);
        };
        const auto replaced = [](QString text, const QString& what, const QString& with) { return text.replace(what, with); };
        const QString firstOf3 = QStringLiteral("3.1. Поставщик"), lastOf3 = QStringLiteral("неустойку 20%.</font></font></DIV></td>");
        const QString cellEnd3 = QStringLiteral("3.20. Поставщик");
        struct Case {
            const char* what;
            QString from, to;
        };
        const Case cases[] = {
            {"a word in the first block of a cell", base, replaced(base, firstOf3, QStringLiteral("3.1. Продавец"))},
            {"a word in the last block of a cell", base, at(base, cellEnd3, QStringLiteral("<i>срочно</i> "))},
            {"the supplier in every block", base, replaced(base, QStringLiteral("«Ёлка»"), QStringLiteral("«Ёлка-2»"))},
            {"a word after a table that leaves formatting open", base, replaced(base, QStringLiteral("4.9. Поставщик"), QStringLiteral("4.9. Продавец"))},
            {"a word in a table inside a cell", base, replaced(base, QStringLiteral("Товар 2"), QStringLiteral("Товар 2, 3 шт."))},
            {"a table left open in a cell", base, at(base, QStringLiteral("3.7. Поставщик"), QStringLiteral("<table><tr><td>"))},
            {"a table added to a cell", base, at(base, QStringLiteral("3.7. Поставщик"), QStringLiteral("<table border=1><tr><td>Товар</td><td>1 250 000,00</td></tr></table>"))},
            {"a block left open at the cell's end", base, at(base, lastOf3, QStringLiteral("<div style=\"color: red\">"))},
            {"bold left open at the cell's end", base, at(base, lastOf3, QStringLiteral("<b>"))},
            {"bold left open in a block", base, at(base, QStringLiteral("3.6. Поставщик"), QStringLiteral("<b>"))},
            {"formatting a table left open closed in a block", base, at(base, QStringLiteral("4.6. Поставщик"), QStringLiteral("</font></font></font>"))},
            {"a form left open in a cell", base, at(base, QStringLiteral("3.12. Поставщик"), QStringLiteral("<form>"))},
            {"a form left open in the last block", base, at(base, cellEnd3, QStringLiteral("<form><input name=q value=1>"))},
            {"a field left open in a cell", base, at(base, QStringLiteral("3.12. Поставщик"), QStringLiteral("<textarea>"))},
            {"an object left open at the cell's end", base, at(base, QStringLiteral("4.20. Поставщик"), QStringLiteral("<object>"))},
            {"a drawing left open at the cell's end", base, at(base, cellEnd3, QStringLiteral("<svg><td>"))},
            {"a list of choices left open at the cell's end", base, at(base, cellEnd3, QStringLiteral("<select><option>один"))},
            {"the cell closed early", base, at(base, QStringLiteral("3.10. Поставщик"), QStringLiteral("</td><td>"))},
            {"a row begun inside a cell", base, at(base, QStringLiteral("3.10. Поставщик"), QStringLiteral("<tr><td>"))},
            {"a comment left open in a cell", base, at(base, QStringLiteral("3.15. Поставщик"), QStringLiteral("<!-- "))},
            {"text at the start and the end of a cell", base,
             at(at(base, QStringLiteral("<DIV style='text-indent:10mm;text-align:justify;'><font face='Times New Roman'><font style='font-size: 12.0pt;'>3.1."), QStringLiteral("Начало ")),
                lastOf3, QStringLiteral(" конец"), 0)},
            {"across the cell's end", base,
             replaced(base, QStringLiteral("неустойку 20%.</font></font></DIV></td><td BGCOLOR=white>&#160;</td><td></td></tr></tbody></table>\n<table width=100%>"),
                      QStringLiteral("неустойку 20%.</font></font></DIV>Конец страницы</td></tr></tbody></table>\n<table width=100%>"))},
            {"the cell's own tag changed", base, replaced(base, QStringLiteral("<td BGCOLOR=white STYLE='vertical-align:top;'>"), QStringLiteral("<td BGCOLOR=white STYLE='vertical-align:middle;'>"))},
            {"a page's cell emptied", base, replaced(base, block(5, 1), QString())},
        };
        QVERIFY(found);
        for (const Case& c : cases) {
            QVERIFY2(c.from != c.to, c.what);
            for (const QString* text : {&c.from, &c.to, &c.from}) {
                QVERIFY2(refresher.Give(*text), c.what);
                QVERIFY2(refresher.Body() == refresher.Parsed(*text), c.what);
                QVERIFY2(refresher.ShowsParsed(*text), c.what);
            }
        }
        // A word changed in one block of a page (about 5,000 characters),
        // also after a table that leaves its formatting open, is parsed
        // again with the blocks near it only: fewer than half the page's
        // characters in all.
        QVERIFY(refresher.Give(base));
        RunJs(&refresher.Pane(), QStringLiteral("window.parsedLengths = []; var inner = Object.getOwnPropertyDescriptor(Element.prototype, 'innerHTML');"
                                                "Object.defineProperty(Element.prototype, 'innerHTML', {configurable: true, get: inner.get,"
                                                "set: function (v) { window.parsedLengths.push(v.length); inner.set.call(this, v); }}); 1"));
        QString shown = base;
        for (const QString& clause : {QStringLiteral("5.12. Поставщик"), QStringLiteral("4.12. Поставщик")}) {
            const QString changed = replaced(shown, clause, QString(clause).replace(QStringLiteral("Поставщик"), QStringLiteral("Продавец")));
            RunJs(&refresher.Pane(), QStringLiteral("window.parsedLengths = []; 1"));
            QVERIFY(refresher.Give(changed));
            const QVariantList lengths = RunJs(&refresher.Pane(), QStringLiteral("window.parsedLengths")).toList();
            QVERIFY(!lengths.isEmpty());
            int parsed = 0;
            for (const QVariant& length : lengths) parsed += length.toInt();
            QVERIFY2(parsed < 2500, qPrintable(clause + QStringLiteral(": ") + QString::number(parsed)));
            QVERIFY(refresher.ShowsParsed(changed));
            shown = changed;
        }
    }

    void theDocumentColumnHidesAndComesBackAtItsWidth() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        QTest::qWait(50);
        const int width = w->DocumentPane()->width();
        QVERIFY(w->DocumentColumnShown());
        Main()->OnTogglePanels();
        QVERIFY(!w->DocumentColumnShown());
        QCOMPARE(Main()->TogglePanelsAction()->text(), QStringLiteral("Разделить панели"));
        // Joined: the menu offers the document itself.
        QVERIFY(WaitFor([&] { return Text(w->MenuPane()).contains(QStringLiteral("Документ")); }));
        Main()->OnTogglePanels();
        QVERIFY(w->DocumentColumnShown());
        QTRY_VERIFY2(qAbs(w->DocumentPane()->width() - width) <= 2,
                     qPrintable(QStringLiteral("%1 %2").arg(w->DocumentPane()->width()).arg(width)));
        QVERIFY(WaitFor([&] { return !Text(w->MenuPane()).contains(QStringLiteral("Документ")); }));
    }

    // A window made while the panes are joined: the menu column keeps its
    // stored width and the data-entry column reaches the edge; separated, the
    // three columns show the stored widths, the document column taking the
    // rest.
    void aWindowMadeWhileJoinedShowsTheStoredColumnsWhenSeparated() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        QVERIFY(WindowReady(Main()->ActiveDocument()));
        Main()->OnTogglePanels();
        QVERIFY(!Main()->PanesSeparated());
        QCOMPARE(Main()->m_layout.widthMenu, 280);
        QCOMPARE(Main()->m_layout.widthRight, 550);
        DocumentWindow* w = Main()->OpenDocument(m_home->Document(QStringLiteral("Поставка.ordv")));
        QVERIFY(WindowReady(w));
        QVERIFY(!w->DocumentColumnShown());
        QTRY_COMPARE(w->MenuPane()->width(), 280);
        const int window = w->width();
        QVERIFY2(w->DataEntryPane()->width() > window - 280 - 20, qPrintable(QString::number(w->DataEntryPane()->width())));
        w->grab().save(OutputPath(QStringLiteral("joined-window.png")));

        Main()->OnTogglePanels();
        QVERIFY(w->DocumentColumnShown());
        QVERIFY(WindowReady(w));
        QVERIFY(WaitFor([&] { return w->ShownChangeSerial() == w->ChangeSerial(); }));
        QVERIFY(WaitFor([&] { return Text(w->DocumentPane()).contains(QStringLiteral("ДОГОВОР ПОСТАВКИ")); }));
        QVERIFY(!Text(w->DataEntryPane()).contains(QStringLiteral("ДОГОВОР ПОСТАВКИ")));
        QTest::qWait(500);  // the panes' pictures follow their pages
        w->grab().save(OutputPath(QStringLiteral("separated-window.png")));
        QCOMPARE(w->MenuPane()->width(), 280);
        QCOMPARE(w->DataEntryPane()->width(), 550);
        QVERIFY2(w->DocumentPane()->width() > window - 280 - 550 - 20,
                 qPrintable(QString::number(w->DocumentPane()->width())));

        // The window made while separated: the same columns, and joined its
        // menu column keeps its width.
        DocumentWindow* first = Main()->Documents().first();
        Main()->ActivateDocument(first);
        QTRY_COMPARE(first->MenuPane()->width(), 280);
        QTRY_COMPARE(first->DataEntryPane()->width(), 550);
        Main()->OnTogglePanels();
        QTRY_VERIFY(first->DataEntryPane()->width() > window - 280 - 20);
        QCOMPARE(first->MenuPane()->width(), 280);
    }

    void theSameFileOpensInOneWindow() {
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        QVERIFY(Start({path}));
        QVERIFY(QFile::link(path, m_home->Path() + QStringLiteral("/link.ordv")));
        DocumentWindow* first = Main()->ActiveDocument();
        QCOMPARE(Main()->OpenDocument(path), first);
        QCOMPARE(Main()->OpenDocument(m_home->Path() + QStringLiteral("/link.ordv")), first);
        QCOMPARE(Main()->Documents().size(), 1);
        // Another file of the same name in another folder is another document.
        QDir().mkpath(m_home->Path() + QStringLiteral("/other"));
        const QString other = m_home->Path() + QStringLiteral("/other/Договор.ordv");
        QVERIFY(WriteSampleContract(other));
        QVERIFY(Main()->OpenDocument(other) != first);
        QCOMPARE(Main()->Documents().size(), 2);
    }

    void aPageCannotNavigateElsewhere() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        WebPane* pane = w->DataEntryPane();
        const QUrl shown = pane->url();
        RunJs(pane, QStringLiteral("location.href = 'https://example.org/'; 1"));
        RunJs(pane, QStringLiteral("var a = document.createElement('a'); a.href = 'https://example.org/x';"
                                   "a.id = 'outside'; a.textContent = 'outside'; document.body.prepend(a); 1"));
        m_openAnswer = true;
        Click(pane, QStringLiteral("#outside"));
        QVERIFY(WaitFor([&] { return m_external.size() == 1; }));
        QCOMPARE(m_asked, QList<QUrl>{QUrl(QStringLiteral("https://example.org/x"))});
        QCOMPARE(m_external.value(0), QUrl(QStringLiteral("https://example.org/x")));
        QTest::qWait(200);
        QCOMPARE(pane->url(), shown);
        QVERIFY(Text(pane).contains(QStringLiteral("Номер договора")));
        // Pages of other schemes get no window.external.
        QCOMPARE(RunJs(pane, QStringLiteral("typeof window.external.Anything")).toString(), QStringLiteral("function"));
    }

    // A value that reached the field without any event of its own (so no
    // call stored it) is read back from the page's last report when the menu
    // changes the page; a report from a page already replaced is not.
    void theMenusPageChangeReadsThePageBack() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        QVERIFY(w->Document().m_nCurPage >= 1);
        FocusField(w->DataEntryPane(), QStringLiteral("1"));
        RunJs(w->DataEntryPane(), QStringLiteral("document.getElementById('1').value = 'Тверь'; 1"));
        // The page reports where its focus went, with its fields.
        FocusField(w->DataEntryPane(), QStringLiteral("2"));
        QTest::qWait(100);
        QVERIFY(Q(AnswerOf(w, L"Город")) != QStringLiteral("Тверь"));
        Click(w->MenuPane(), QStringLiteral("[id=\"3\"]"));
        QVERIFY(WaitFor([&] { return w->Document().m_nCurPage == 3; }));
        QCOMPARE(Q(AnswerOf(w, L"Город")), QStringLiteral("Тверь"));
        // The old page's last word, after the page change, goes nowhere.
        QVERIFY(WaitFor([&] { return w->DataEntryPageShown() == 3; }));
        QVERIFY(WaitLoaded(w->DataEntryPane()) && WaitLoaded(w->MenuPane()));
        const QString payment = Q(AnswerOf(w, L"Порядок оплаты"));
        RunJs(w->MenuPane(), QStringLiteral("window.external.LoadInterviewPage(2); 1"));
        QVERIFY(WaitFor([&] { return w->Document().m_nCurPage == 2; }));
        QCOMPARE(Q(AnswerOf(w, L"Порядок оплаты")), payment);
    }

    void answersOutliveCloseAndReopen() {
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        QVERIFY(Start({path}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        QVERIFY(SelectField(w->DataEntryPane(), QStringLiteral("1")));
        Type(w->DataEntryPane(), QStringLiteral("Тверь"));
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == QStringLiteral("Тверь"); }));
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }));
        // The crash copy went with the clean close.
        QVERIFY(!FileExists(g_appFolders.m_strTempFolder + TempCopyName(ToCString(QFileInfo(path).canonicalFilePath()))));
        w = Main()->OpenDocument(path);
        QVERIFY(w);
        QCOMPARE(Q(AnswerOf(w, L"Город")), QStringLiteral("Тверь"));
        QVERIFY(WindowReady(w));
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("1")), QStringLiteral("Тверь"));
    }

    void ctrlXCutsTextInAFieldAndDoesNotExit() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        FocusField(w->DataEntryPane(), QStringLiteral("1"));
        QVERIFY(WaitFor([&] { return w->DataEntryPane()->EditableFocus(); }));
        RunJs(w->DataEntryPane(), QStringLiteral("document.activeElement.select(); 1"));
        QTest::keyClick(w->DataEntryPane()->focusProxy(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(WaitFor([&] { return FieldValue(w->DataEntryPane(), QStringLiteral("1")).isEmpty(); }));
        QVERIFY(Main()->isVisible());
        QCOMPARE(Main()->Documents().size(), 1);
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")).isEmpty(); }));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Санкт-Петербург"));
        // Ctrl+A selects nothing: the pane keeps it.
        QTest::keyClick(w->DataEntryPane()->focusProxy(), Qt::Key_A, Qt::ControlModifier);
    }

    // The browser's own menu, in Russian, on the text fields of the page;
    // none on a label, in the document pane or in the menu pane.
    void theContextMenuIsTheBrowsersOnFieldsOnly() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        QStringList shown;
        WebPane::s_showContextMenu = [&](QMenu& menu, const QPoint&) {
            QStringList texts;
            for (QAction* action : menu.actions())
                if (!action->isSeparator()) texts.append(action->text().remove(QLatin1Char('&')));
            shown.append(texts.join(QLatin1Char('|')));
            menu.grab().save(OutputPath(QStringLiteral("context-menu.png")));
        };
        bool menuDue = true;
        auto rightClick = [&](WebPane* pane, const QString& selector) {
            const int before = int(shown.size());
            QTest::mouseClick(pane->focusProxy(), Qt::RightButton, Qt::NoModifier, CentreOf(pane, selector));
            // Where a menu is due, until it shows; elsewhere long enough for
            // one to have shown.
            WaitFor([&] { return shown.size() > before; }, menuDue ? 20000 : 300);
            return shown.size() > before ? shown.last() : QString();
        };
        const QString field = rightClick(w->DataEntryPane(), QStringLiteral("[id=\"0\"]"));
        menuDue = false;
        for (const char16_t* text : {u"Вырезать", u"Копировать", u"Вставить"})
            QVERIFY2(field.split(QLatin1Char('|')).contains(QString::fromUtf16(text)), qPrintable(field));
        QVERIFY2(!field.contains(QStringLiteral("Cut")) && !field.contains(QStringLiteral("Copy")), qPrintable(field));
        // Chromium's own locale is Russian too.
        QCOMPARE(RunJs(w->DataEntryPane(), QStringLiteral("navigator.language")).toString(), QStringLiteral("ru"));
        QCOMPARE(rightClick(w->DataEntryPane(), QStringLiteral("[id=\"caption\"]")), QString());
        QCOMPARE(rightClick(w->DocumentPane(), QStringLiteral("div")), QString());
        QCOMPARE(rightClick(w->MenuPane(), QStringLiteral("[id=\"1\"]")), QString());
        WebPane::s_showContextMenu = [](QMenu& menu, const QPoint& at) { menu.popup(at); };
    }

    // Qt's own texts speak Russian whatever the locale (the tests run under
    // the C locale): a question's buttons read "Да" and "Нет".
    void aMessageBoxSpeaksRussian() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        OrdovellApp::s_showMessage = m_realShowMessage;
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            box->grab().save(OutputPath(QStringLiteral("message-box.png")));
            for (QAbstractButton* button : box->buttons()) buttons.append(button->text().remove(QLatin1Char('&')));
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(AfxMessageBox(L"Показывать кнопки поиска реквизитов по ИНН?", MB_YESNO | MB_ICONQUESTION), IDNO);
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("Да"), QStringLiteral("Нет")}));
    }

    // What went wrong reaches the log under the category of its area: a call
    // refused for its argument, a page's console error, a refused navigation,
    // a failed export (which is also shown through the program's message box).
    void failuresReachTheLog() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        LogCapture log;
        WebPane* pane = w->DataEntryPane();
        QCOMPARE(RunJs(pane, QStringLiteral("window.external.OnChangeControl('один'); 1")).toInt(), 1);
        QCOMPARE(log.Find("ordovell.bridge", QStringLiteral("OnChangeControl: the argument is a text")).size(), 1);
        RunJs(pane, QStringLiteral("console.error('ошибка страницы'); 1"));
        QVERIFY(WaitFor([&] { return !log.Find("ordovell.page", QStringLiteral("ошибка страницы")).isEmpty(); }));
        RunJs(pane, QStringLiteral("location.href = 'https://example.org/?token=secret'; 1"));
        QVERIFY(WaitFor([&] { return !log.Find("ordovell.page", QStringLiteral("navigation refused")).isEmpty(); }));
        QVERIFY(log.Find("ordovell.page", QStringLiteral("secret")).isEmpty());
        // A file where the export's folder should be.
        const QString blocked = m_home->Path() + QStringLiteral("/blocked");
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(OpenInWordCommand(w->Document(), blocked + QStringLiteral("/word"), w).isEmpty());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(log.Find("ordovell.print", QString()).size(), 1);
    }

    // A page reading a name of window.external (without calling it) gets a
    // true value, and nothing runs: no print, no picker, no page change.
    void readingANameGivesATrueValueAndRunsNothing() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        const int page = w->Document().m_nCurPage;
        for (WebPane* pane : {w->DataEntryPane(), w->MenuPane()}) {
            QCOMPARE(RunJs(pane, QStringLiteral("['NewPrintMy', 'OnClickCalendar', 'OnChangeControl', 'LoadInterviewPage',"
                                                " 'GetMyHeader', 'NoSuchName'].every(function (n) {"
                                                " return !!window.external[n]; })"))
                         .toBool(),
                     true);
        }
        QTest::qWait(100);
        QVERIFY(!PrintBuildRunning(w));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w->Document().m_nCurPage, page);
        QVERIFY(m_messages.isEmpty());
    }

    void f6MovesTheFocusBetweenThePanes() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        auto focused = [&]() -> int {
            const WebPane* panes[3] = {w->MenuPane(), w->DataEntryPane(), w->DocumentPane()};
            for (int i = 0; i < 3; ++i)
                if (QApplication::focusWidget() &&
                    (QApplication::focusWidget() == panes[i]->focusProxy() || panes[i]->isAncestorOf(QApplication::focusWidget())))
                    return i;
            return -1;
        };
        QApplication::setActiveWindow(Main());
        w->MenuPane()->setFocus();
        QVERIFY(WaitFor([&] { return focused() == 0; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QVERIFY(WaitFor([&] { return focused() == 1; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QVERIFY(WaitFor([&] { return focused() == 2; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(WaitFor([&] { return focused() == 1; }));
    }

    void answersWithQuotesAndMarkupReadBackUnchanged() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        const QString hostile = QStringLiteral("ООО \"Рога' & <b>Копыта</b></script><img src=x onerror=window.owned=1>");
        QVERIFY(SelectField(w->DataEntryPane(), QStringLiteral("3")));
        Type(w->DataEntryPane(), hostile);
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Поставщик")) == hostile; }));
        // The page built again from the stored answers shows the same text.
        QVERIFY(ShowInterviewPage(w, 2));
        QVERIFY(ShowInterviewPage(w, 1));
        QVERIFY(WaitFor([&] { return FieldValue(w->DataEntryPane(), QStringLiteral("3")) == hostile; }));
        QCOMPARE(RunJs(w->DataEntryPane(), QStringLiteral("document.images.length")).toInt(), 0);
        QCOMPARE(RunJs(w->DataEntryPane(), QStringLiteral("typeof window.owned")).toString(), QStringLiteral("undefined"));
    }

    void theHelpOpensReadOnlyAndIsNeverWritten() {
        QVERIFY(Start());
        Main()->OnHelp();
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(w && w->Title() == QStringLiteral("Справочные сведения Ordovell"));
        QVERIFY(w->IsReadOnly());
        QFile help(w->CanonicalPath());
        QVERIFY(help.open(QIODevice::ReadOnly));
        const QByteArray before = help.readAll();
        help.close();
        QVERIFY(WindowReady(w));
        if (RunJs(w->DataEntryPane(), QStringLiteral("document.querySelector('input[type=text],textarea') !== null")).toBool()) {
            Click(w->DataEntryPane(), QStringLiteral("input[type=text],textarea"));
            Type(w->DataEntryPane(), QStringLiteral("Изменено"));
            QVERIFY(WaitFor([&] {
                return RunJs(w->DataEntryPane(), QStringLiteral("document.activeElement.value")).toString().contains(
                    QStringLiteral("Изменено"));
            }));
        }
        w->FlushTempCopy();
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Main()->Documents().size() == 1; }));
        QVERIFY(help.open(QIODevice::ReadOnly));
        QCOMPARE(help.readAll(), before);
        QVERIFY(QDir(Q(g_appFolders.m_strTempFolder)).isEmpty());
        // Asked again, the help opens again, in one window.
        Main()->OnHelp();
        Main()->OnHelp();
        QCOMPARE(Main()->Documents().size(), 2);
    }

    void aWindowClosedWhileItsPageWaitsForADialogClosesAfterIt() {
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        QVERIFY(Start({path}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        bool dialogShown = false;
        m_app->Requests().Set(HostRequest::Kind::Calendar, [&](DocumentWindow& window, const HostRequest&) {
            dialogShown = true;
            QDialog dialog(&window);
            QTimer::singleShot(100, this, [&] { Main()->CloseDocument(&window); });
            QTimer::singleShot(300, &dialog, &QDialog::accept);
            dialog.exec();
            return CString(L"01.01.2027");
        });
        Click(w->DataEntryPane(), QStringLiteral("td[onclick*=\"OnClickCalendar\"]"));
        QVERIFY(WaitFor([&] { return dialogShown && Main()->Documents().isEmpty(); }));
        // Written back when it closed.
        QVERIFY(Main()->OpenDocument(path));
    }

    void aSecondStartHandsItsFileToTheFirst() {
        QVERIFY(Start());
        QCOMPARE(Main()->Documents().size(), 1);
        const QString path = m_home->Document(QStringLiteral("Второй.ordv"));
        QProcess second;
        second.start(QStringLiteral(ORDOVELL_EXECUTABLE), {path});
        QVERIFY(WaitFor([&] { return second.state() == QProcess::NotRunning; }, 30000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(WaitFor([&] { return Main()->Documents().size() == 2; }));
        QCOMPARE(Main()->ActiveDocument()->Title(), QStringLiteral("Второй"));
    }

    void theStoredSwitchesAndTheRecentFilesAreKept() {
        // The toolbar's stored state is applied when the window is made.
        const QString first = m_home->Document(QStringLiteral("Договор.ordv"));
        {
            QVERIFY(Start({first}));
            QVERIFY(Main()->ToolBar()->isVisible());
            AfxGetRecentFileList().Add(ToCString(first));
            Main()->OnViewToolbar();
            QVERIFY(!Main()->ToolBar()->isVisible());
            m_app.reset();
        }
        QVERIFY(Start({m_home->Document(QStringLiteral("Другой.ordv"))}));
        QVERIFY(!Main()->ToolBar()->isVisible());
        // The recent-file list was written at exit.
        const std::vector<CString> recent = ReadRecentFileList();
        QVERIFY(!recent.empty());
        QCOMPARE(Q(recent.front()), first);
    }

    // A file that does not open is told in one box: a missing file and a
    // refused format tag in their own words, anything else as an error that
    // names the file.
    void aFileThatCannotBeOpenedSaysWhy() {
        QVERIFY(Start());
        const QString damaged = m_home->Path() + QStringLiteral("/Documents/Испорченный.ordv");
        QVERIFY(WriteFile(damaged, "not an archive at all"));
        // A template whose format tag is another than the one written.
        const auto tagged = [this](const QString& name, const char16_t* tag) {
            const QString path = m_home->Document(name);
            QByteArray bytes = ReadFile(path);
            const QByteArray written(reinterpret_cast<const char*>(u"OVT4.0"), 12);
            const int at = bytes.indexOf(written);
            if (at < 0) return QString();
            bytes.replace(at, written.size(), QByteArray(reinterpret_cast<const char*>(tag), 12));
            return WriteFile(path, bytes) ? path : QString();
        };
        const QString nowhere = m_home->Path() + QStringLiteral("/nowhere.ordv");
        const struct {
            QString path;
            QString text;  // the whole message, or (an error) a part of it
            unsigned type;
        } cases[] = {
            {damaged, QStringLiteral("Испорченный.ordv"), MB_OK | MB_ICONERROR},
            {nowhere, QStringLiteral("Ссылка на несуществующий файл:\n\n") + nowhere, MB_OK},
            {tagged(QStringLiteral("Старый.ordv"), u"OVT3.0"), QStringLiteral("Устаревший формат файла шаблона."), MB_OK},
            {tagged(QStringLiteral("Чужой.ordv"), u"OVT9.0"), QStringLiteral("Unknown format"), MB_OK},
        };
        for (const auto& c : cases) {
            QVERIFY(!c.path.isEmpty());
            m_messages.clear();
            m_messageTypes.clear();
            QVERIFY(!Main()->OpenDocument(c.path));
            QCOMPARE(m_messages.size(), 1);
            if (c.type == MB_OK)
                QCOMPARE(m_messages[0], c.text);
            else
                QVERIFY2(m_messages[0].contains(c.text), qPrintable(m_messages[0]));
            QCOMPARE(m_messageTypes[0], c.type);
            QCOMPARE(Main()->Documents().size(), 1);
        }
    }

    void ctrlShiftIAsksAboutTheSearchLinks() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        QVERIFY(!m_app->FindByInn().Shown());
        m_answer = IDYES;
        FocusField(w->DataEntryPane(), QStringLiteral("0"));
        QTest::keyClick(w->DataEntryPane()->focusProxy(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(WaitFor([&] { return m_app->FindByInn().Shown(); }));
        QCOMPARE(m_messages.value(0), QStringLiteral("Показывать кнопки поиска реквизитов по ИНН?"));
        QVERIFY(ReadShowFindByInn());
    }

    void aTerminatedProgramWritesItsDocumentsBack() {
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(MakeOlder(path, 3600));
        const QDateTime stamped = QFileInfo(path).lastModified();
        g_appFolders.Init();  // the running program's socket is named from its data folder
        QProcess program;
        program.start(QStringLiteral(ORDOVELL_EXECUTABLE), {path});
        QVERIFY(program.waitForStarted());
        // Its socket shows the program is up with the document open.
        QVERIFY(WaitFor([&] {
            QLocalSocket probe;
            probe.connectToServer(HandOverServer::ServerName());
            return probe.waitForConnected(100);
        }, 30000));
        QTest::qWait(1500);
        program.terminate();
        QVERIFY(WaitFor([&] { return program.state() == QProcess::NotRunning; }, 30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Written back on the way out, with the same answers.
        QVERIFY(QFileInfo(path).lastModified() > stamped);
        QCOMPARE(file.readAll(), before);
    }

    void theAboutBoxOpensItsTwoAddresses() {
        QVERIFY(Start());
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        QString title;
        QStringList labels;
        QTimer::singleShot(200, this, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            title = box->windowTitle();
            for (const QLabel* label : box->findChildren<QLabel*>()) labels.append(label->text());
            box->grab().save(OutputPath(QStringLiteral("about-box.png")));
            for (const char* name : {"homePage", "mail"})
                if (auto* link = box->findChild<LinkButton*>(QString::fromLatin1(name)))
                    QTest::mouseClick(link, Qt::LeftButton);
            box->accept();
        });
        Main()->OnAbout();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(title, QStringLiteral("О программе Ordovell"));
        QVERIFY2(labels.contains(QStringLiteral("Конструктор документов Ordovell " ORDOVELL_VERSION)),
                 qPrintable(labels.join(QLatin1Char('|'))));
        QCOMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls.value(0), QUrl(Q(CString(kHomePageDefault))));
        QCOMPARE(catcher.urls.value(1), QUrl(QStringLiteral("mailto:") + Q(CString(kContactMailDefault))));
    }

    // The menu at the corner of the tabs lists the open documents and ends
    // with "&Windows...", which opens "Окна": there one document is brought
    // to the front and another closed (written back as closing its tab
    // writes it).
    void theDocumentMenuAndTheWindowsDialogListTheOpenDocuments() {
        const QString first = m_home->Document(QStringLiteral("Договор.ordv"));
        const QString second = m_home->Document(QStringLiteral("Поставка.ordv"));
        QVERIFY(Start({first, second}));
        QCOMPARE(Main()->Documents().size(), 2);
        for (DocumentWindow* w : Main()->Documents()) QVERIFY(WindowReady(w));
        QCOMPARE(Main()->ActiveDocument()->Title(), QStringLiteral("Поставка"));

        QStringList menuItems, listed, afterClosing;
        WhenOpen<QMenu>([&](QMenu& menu) {
            menu.grab().save(OutputPath(QStringLiteral("document-menu.png")));
            for (QAction* action : menu.actions())
                menuItems.append(action->isSeparator() ? QStringLiteral("-")
                                                       : action->text() + (action->isChecked() ? QStringLiteral("*") : QString()));
            QAction* windows = menu.actions().last();
            WhenOpen<WindowsDialog>([&](WindowsDialog& dialog) {
                dialog.grab().save(OutputPath(QStringLiteral("windows-dialog.png")));
                for (int i = 0; i < dialog.List()->count(); ++i) listed.append(dialog.List()->item(i)->text());
                QListWidgetItem* chosen = dialog.List()->findItems(QStringLiteral("Договор"), Qt::MatchExactly).value(0);
                if (!chosen) return dialog.reject();
                const QRect at = dialog.List()->visualItemRect(chosen);
                QTest::mouseClick(dialog.List()->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
                QTest::mouseClick(dialog.ActivateButton(), Qt::LeftButton);
            });
            QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(windows).center());
        });
        QTest::mouseClick(Main()->DocumentMenuButton(), Qt::LeftButton);
        QVERIFY(WaitFor([&] { return !listed.isEmpty() && !QApplication::activeModalWidget(); }));
        QCOMPARE(menuItems, QStringList({QStringLiteral("Договор"), QStringLiteral("Поставка*"), QStringLiteral("-"),
                                         QStringLiteral("&Windows...")}));
        QCOMPARE(listed, QStringList({QStringLiteral("Договор"), QStringLiteral("Поставка")}));
        QCOMPARE(Main()->ActiveDocument()->Title(), QStringLiteral("Договор"));

        // Closing the other one.
        WhenOpen<WindowsDialog>([&](WindowsDialog& dialog) {
            QListWidgetItem* chosen = dialog.List()->findItems(QStringLiteral("Поставка"), Qt::MatchExactly).value(0);
            if (!chosen) return dialog.reject();
            QTest::mouseClick(dialog.List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              dialog.List()->visualItemRect(chosen).center());
            QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
            for (int i = 0; i < dialog.List()->count(); ++i) afterClosing.append(dialog.List()->item(i)->text());
            QVERIFY(!dialog.windowIcon().isNull());
            dialog.accept();
        });
        Main()->OnWindowManager();
        QCOMPARE(afterClosing, QStringList({QStringLiteral("Договор")}));
        QVERIFY(WaitFor([&] { return Main()->Documents().size() == 1; }));
        QCOMPARE(Main()->ActiveDocument()->Title(), QStringLiteral("Договор"));
    }

    // Without a document window the menus are the program's own ("В&ыход",
    // "&О программе"); with one, the document's ("&Выход", "&О программе
    // Ordovell"). The windows carry the program's icon.
    void theMenusWithoutADocumentAndTheProgramsIcon() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        auto texts = [this] {
            QStringList all;
            for (QAction* menu : Main()->menuBar()->actions())
                for (QAction* item : menu->menu()->actions())
                    if (!item->isSeparator()) all.append(item->text());
            return all;
        };
        QVERIFY(texts().contains(QStringLiteral("&Выход")));
        QVERIFY(texts().contains(QStringLiteral("&О программе Ordovell")));
        Main()->CloseDocument(Main()->ActiveDocument());
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }));
        QCOMPARE(texts(), QStringList({QStringLiteral("&Библиотека документов"), QStringLiteral("&Открыть с диска..."),
                                       QStringLiteral("Недавние файлы"), QStringLiteral("В&ыход"),
                                       QStringLiteral("&Предложить изменение документа"),
                                       QStringLiteral("&Добавить документ"), QStringLiteral("&О программе")}));

        // The icon is drawn (not an empty picture), on the main window and
        // on the windows made later.
        const QImage icon = Main()->windowIcon().pixmap(32, 32).toImage();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixelColor(2, 16).alpha(), 0);         // beside the sheet
        QVERIFY(icon.pixelColor(8, 16).alpha() > 0);        // its dark spine
        QVERIFY(!QApplication::windowIcon().isNull());
        bool aboutIcon = false;
        WhenOpen<QDialog>([&](QDialog& box) {
            auto* label = box.findChild<QLabel*>(QStringLiteral("programIcon"));
            aboutIcon = !box.windowIcon().isNull() && label && !label->pixmap().isNull();
            box.accept();
        });
        Main()->OnAbout();
        QVERIFY(aboutIcon);
    }

    // "Добавить документ" opens the upload page of the same set of addresses
    // that the About box and the feedback letter name.
    void addDocumentOpensTheUploadPage() {
        QVERIFY(Start());
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        Main()->OnAddDocument();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.value(0), QUrl(Q(CString(kUploadPageDefault))));
    }

    // A process that opens the file, types an answer and waits to be killed
    // (see main).
    void answersOutliveAKilledProcess() {
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--type-and-wait"), path});
        QVERIFY(WaitFor([&] { return child.readAllStandardOutput().contains("TYPED"); }, 60000));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QVERIFY(Start({path}));
        DocumentWindow* w = Main()->ActiveDocument();
        QCOMPARE(Q(AnswerOf(w, L"Город")), QStringLiteral("Псков"));
    }

    // The formatting dialog: a new size and margin show in the document pane
    // while the dialog is open; Cancel brings the document back as it was.
    void formattingIsPreviewedAndCancelRestoresIt() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        const QString html = QStringLiteral("document.body.innerHTML");
        const auto pane = [&] { return RunJs(w->DocumentPane(), html).toString(); };
        QVERIFY(pane().contains(QStringLiteral("font-size: 12.0pt")));
        QVERIFY(!pane().contains(QStringLiteral("font-size: 15.0pt")));
        bool previewed = false, leftMarginShown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FormattingDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            QAbstractSpinBox* size = dialog->SizeField();
            size->setFocus();
            QTest::keyClick(size, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(size, QStringLiteral("15"));
            QAbstractSpinBox* left = dialog->MarginField(PageMargin::Left);
            left->setFocus();
            QTest::keyClick(left, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(left, QStringLiteral("45"));
            previewed = WaitFor([&] { return pane().contains(QStringLiteral("font-size: 15.0pt")); });
            leftMarginShown = WaitFor([&] { return pane().contains(QStringLiteral("45.000000mm")); });
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        w->OnDocumentFormat();
        QVERIFY(previewed);
        QVERIFY(leftMarginShown);
        QVERIFY(WaitFor([&] { return !pane().contains(QStringLiteral("font-size: 15.0pt")); }));
        QVERIFY(pane().contains(QStringLiteral("font-size: 12.0pt")));
        QVERIFY(!pane().contains(QStringLiteral("45.000000mm")));
    }

    // Emptied fields read as 0: an emptied margin gives 19 mm; an emptied
    // zoom previews nothing, OK stores 0 and the pane keeps its zoom.
    void emptiedFieldsReadAsZero() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        const auto pane = [&] { return RunJs(w->DocumentPane(), QStringLiteral("document.body.innerHTML")).toString(); };
        QVERIFY(pane().contains(QStringLiteral("30.000000mm")));
        bool previewed = false;
        QString left = QStringLiteral("?");
        WhenOpen<FormattingDialog>([&](FormattingDialog& dialog) {
            EmptyAndLeave(dialog.MarginField(PageMargin::Left));
            left = dialog.MarginField(PageMargin::Left)->text();
            previewed = WaitFor([&] { return pane().contains(QStringLiteral("19.000000mm")); });
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        w->OnDocumentFormat();
        QVERIFY(previewed);
        QCOMPARE(left, QString());
        CRaz* setup = w->Document().m_body.m_shellPage.GetRaz(0);
        QVERIFY(setup);
        QCOMPARE(int(setup->m_header.m_nParam6), 19);
        QVERIFY(WaitFor([&] { return pane().contains(QStringLiteral("19.000000mm")); }));

        const double menuZoom = w->MenuPane()->zoomFactor();
        WhenOpen<PaneLayoutDialog>([&](PaneLayoutDialog& dialog) {
            EmptyAndLeave(dialog.Field(LayoutField::ZoomMenu));
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        Main()->OnZoomAndPanels();
        QCOMPARE(Main()->m_layout.zoomMenu, 0);
        QCOMPARE(w->MenuPane()->zoomFactor(), menuZoom);
    }

    // A zoom chosen in the zoom and pane-size dialog is there after a restart.
    void aZoomChosenInTheDialogOutlivesARestart() {
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        QVERIFY(Start({path}));
        QVERIFY(WindowReady(Main()->ActiveDocument()));
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<PaneLayoutDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            QAbstractSpinBox* zoom = dialog->Field(LayoutField::ZoomDocument);
            zoom->setFocus();
            QTest::keyClick(zoom, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(zoom, QStringLiteral("150"));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        Main()->OnZoomAndPanels();
        QCOMPARE(Main()->ActiveDocument()->DocumentPane()->zoomFactor(), 1.5);
        m_app.reset();  // the program ends and keeps its layout

        QVERIFY(Start({path}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        QCOMPARE(w->DocumentPane()->zoomFactor(), 1.5);
    }
};

// The process the crash test kills: opens the file on the home it was
// given, types "Псков" into the city field, says TYPED once the crash copy
// holds it and waits.
int TypeAndWait(const QString& path) {
    OrdovellApp app;
    if (!app.StartUp({path})) return 2;
    DocumentWindow* w = app.Main()->ActiveDocument();
    if (!WindowReady(w)) return 3;
    SelectField(w->DataEntryPane(), QStringLiteral("1"));
    Type(w->DataEntryPane(), QStringLiteral("Псков"));
    if (!WaitFor([&] { return Q(AnswerOf(w, L"Город")) == QStringLiteral("Псков"); })) return 4;
    if (!WaitFor([&] { return AnswerInCrashCopy(path, L"Город") == QStringLiteral("Псков"); })) return 5;
    fputs("TYPED\n", stdout);
    fflush(stdout);
    WaitFor([] { return false; }, 120000);
    return 0;
}

int RunDesktopTests(int argc, char** argv) {
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

int RunPickersGuiTests(int argc, char** argv);      // PickersGuiTest.cpp
int RunPrintGuiTests(int argc, char** argv);        // PrintGuiTest.cpp
int RunContainmentGuiTests(int argc, char** argv);  // ContainmentGuiTest.cpp
int RunClosingGuiTests(int argc, char** argv);      // ClosingGuiTest.cpp
int RunClosingHelper(const QStringList& arguments);  // ClosingGuiTest.cpp
int RunCrashCopyGuiTests(int argc, char** argv);     // CrashCopyGuiTest.cpp
int RunCrashCopyHelper(const QStringList& arguments);  // CrashCopyGuiTest.cpp
int RunLongAnswerGuiTests(int argc, char** argv);    // LongAnswerGuiTest.cpp
int RunLongPasteHelper(const QStringList& arguments);  // LongAnswerGuiTest.cpp
int RunPasteEveryPageGuiTests(int argc, char** argv);  // PasteEveryPageGuiTest.cpp

// Every test class in turn; "ordovell_gui_tests PickersGuiTest [function...]
// [option...]" runs that class only (Qt Test takes the names of functions of
// one class only).
int main(int argc, char** argv) {
    PrepareWebEngine(argc, argv);
    QApplication application(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--closing-helper") {
        const int result = RunClosingHelper(application.arguments().mid(2));
        ReleasePaneProfile();
        return result;
    }
    if (argc > 2 && QByteArray(argv[1]) == "--crash-copy-helper") {
        const int result = RunCrashCopyHelper(application.arguments().mid(2));
        ReleasePaneProfile();
        return result;
    }
    if (argc > 2 && QByteArray(argv[1]) == "--long-paste-helper") {
        const int result = RunLongPasteHelper(application.arguments().mid(2));
        ReleasePaneProfile();
        return result;
    }
    if (argc == 3 && QByteArray(argv[1]) == "--type-and-wait") {
        const int result = TypeAndWait(QString::fromLocal8Bit(argv[2]));
        ReleasePaneProfile();
        return result;
    }
    const struct {
        const char* name;
        int (*run)(int, char**);
    } classes[] = {
        {"DesktopTest", RunDesktopTests},       {"PickersGuiTest", RunPickersGuiTests},
        {"PrintGuiTest", RunPrintGuiTests},     {"ContainmentGuiTest", RunContainmentGuiTests},
        {"ClosingGuiTest", RunClosingGuiTests}, {"CrashCopyGuiTest", RunCrashCopyGuiTests},
        {"LongAnswerGuiTest", RunLongAnswerGuiTests}, {"PasteEveryPageGuiTest", RunPasteEveryPageGuiTests},
    };
    const QByteArray chosen = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool one = std::any_of(std::begin(classes), std::end(classes), [&](const auto& c) { return chosen == c.name; });
    int result = 0;
    for (const auto& c : classes) {
        if (!one)
            result |= c.run(argc, argv);
        else if (chosen == c.name) {
            argv[1] = argv[0];
            result |= c.run(argc - 1, argv + 1);
        }
    }
    ReleasePaneProfile();
    return result;
}

#include "DesktopTest.moc"
