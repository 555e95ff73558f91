// What the desktop tests and the desktop benchmark share: a temporary home
// with its own documents, data and configuration folders (the user's own are
// never touched), the sample contract written as a file, and waiting for
// what a web pane does asynchronously.
#pragma once

#include "app/DocumentWindow.h"
#include "app/WebPane.h"
#include "model/AnswerJournal.h"
#include "model/KveldDoc.h"
#include "platform/AppFolders.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/CString.h"
#include "render/SupplyContractSample.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <memory>

namespace gui_test {

// Sets a file's modification time the given number of seconds back.
inline bool MakeOlder(const QString& path, int seconds) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

// A file's bytes; empty when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as the whole file, making its folder first.
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline CString ToCString(const QString& text) { return CString(text.toStdWString().c_str()); }
inline QString Q(const CString& text) { return QString::fromStdWString(text.str()); }

// Writes the sample supply contract, its text repeated `copies` times, with
// every answer filled.
inline bool WriteSampleContract(const QString& path, int copies = 1) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc, copies);
    supply_contract::FillAnswers(doc, true);
    return doc.OnSaveDocument(ToCString(path)) != 0;
}

// The sample contract with the city asked in a multi-line field (its id
// in the page is "1").
inline QString WriteMemoContract(const QString& path) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc);
    supply_contract::FillAnswers(doc, true);
    supply_contract::FindQuestion(doc, L"Город")->m_header.m_nType = 0;
    return doc.OnSaveDocument(ToCString(path)) ? path : QString();
}

// A home of its own: documents, data and configuration folders under a
// temporary folder, with the library in place.
class TempHome {
public:
    TempHome() {
        const QString root = m_dir.path();
        QDir().mkpath(root + QStringLiteral("/Documents/Ордовелл"));
        qputenv("HOME", root.toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", (root + QStringLiteral("/Documents")).toUtf8());
        qputenv("XDG_PICTURES_DIR", (root + QStringLiteral("/Pictures")).toUtf8());
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
        m_library = root + QStringLiteral("/Documents/Ордовелл/Библиотека.ordv");
        WriteSampleContract(m_library);
    }
    QString Path() const { return m_dir.path(); }
    QString Library() const { return m_library; }
    // A file in the home's documents.
    QString Document(const QString& name, int copies = 1) const {
        const QString path = m_dir.path() + QStringLiteral("/Documents/") + name;
        WriteSampleContract(path, copies);
        return path;
    }

private:
    QTemporaryDir m_dir;
    QString m_library;
};

// Runs the event loop until the condition holds or the time is up.
template <typename Condition>
bool WaitFor(Condition condition, int timeoutMs = 20000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Acts on the modal dialog (or the open menu) of that kind once it is open:
// dialogs and menus run in an event loop of their own.
template <typename Dialog>
void WhenOpen(std::function<void(Dialog&)> act) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) dialog = qobject_cast<Dialog*>(QApplication::activePopupWidget());
        if (!dialog && ++*tries < 400) return;
        timer->stop();
        timer->deleteLater();
        if (dialog) act(*dialog);
    });
    timer->start();
}

// The value of a script run in the pane's page.
inline QVariant RunJs(WebPane* pane, const QString& script, int timeoutMs = 20000) {
    QVariant result;
    bool done = false;
    auto alive = std::make_shared<bool>(true);
    pane->page()->runJavaScript(script, [&, alive](const QVariant& value) {
        if (!*alive) return;
        result = value;
        done = true;
    });
    WaitFor([&] { return done; }, timeoutMs);
    *alive = false;
    return result;
}

inline bool WaitLoaded(WebPane* pane) {
    return WaitFor([pane] { return !pane->IsLoading(); }) &&
           WaitFor([pane] { return RunJs(pane, QStringLiteral("document.readyState")).toString() == QLatin1String("complete"); });
}

inline bool WindowReady(DocumentWindow* w) {
    return w && WaitLoaded(w->MenuPane()) && WaitLoaded(w->DataEntryPane()) && WaitLoaded(w->DocumentPane());
}

inline QString Text(WebPane* pane) { return RunJs(pane, QStringLiteral("document.body.innerText")).toString(); }

inline QString FieldValue(WebPane* pane, const QString& id) {
    return RunJs(pane, QStringLiteral("document.getElementById('%1').value").arg(id)).toString();
}

// Every picker button of the page shows "≡", the character the old browser
// drew for them, and none the "º" other fonts have at its place.
inline bool PickerButtonsShowTheirSign(WebPane* pane) {
    return RunJs(pane, QStringLiteral("(function(){var h=document.body.innerHTML;"
                                      "return h.indexOf('\\u2261')>=0 && h.indexOf('\\u00ba')<0;})()"))
        .toBool();
}

// The centre of the page element the selector finds, in the pane's widget
// coordinates.
inline QPoint CentreOf(WebPane* pane, const QString& selector) {
    const QVariantList box =
        RunJs(pane, QStringLiteral("(function(){var r=document.querySelector(%1).getBoundingClientRect();"
                                   "return [r.left+r.width/2, r.top+r.height/2];})()")
                        .arg(QStringLiteral("'") + selector + QStringLiteral("'")))
            .toList();
    if (box.size() != 2) return QPoint(-1, -1);
    const double zoom = pane->zoomFactor();
    return QPoint(qRound(box[0].toDouble() * zoom), qRound(box[1].toDouble() * zoom));
}

// A real mouse click on the page element the selector finds.
inline void Click(WebPane* pane, const QString& selector) {
    QWidget* proxy = pane->focusProxy();
    const QPoint at = CentreOf(pane, selector);
    QTest::mouseClick(proxy ? proxy : pane, Qt::LeftButton, Qt::NoModifier, at);
}

// Shows interview page `page` with a real click on its item in the menu and
// waits until the data-entry pane has loaded that page and the menu its new
// page. The document calls the page current while the click's call still
// runs, before either pane has started loading: that alone is no sign that
// the pane shows it.
inline bool ShowInterviewPage(DocumentWindow* w, int page) {
    if (w->DataEntryPageShown() != page) {
        Click(w->MenuPane(), QStringLiteral("[id=\"%1\"]").arg(page));
        if (!WaitFor([&] { return w->DataEntryPageShown() == page; })) return false;
    }
    return WaitLoaded(w->DataEntryPane()) && WaitLoaded(w->MenuPane());
}

// Keeps what the program writes to its log while it lives: "category: text"
// per message. Messages still reach the handler that was there before.
class LogCapture {
public:
    LogCapture() {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::Handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // The messages of a category that contain `text`.
    QStringList Find(const char* category, const QString& text) const {
        QStringList found;
        for (const QString& line : m_lines)
            if (line.startsWith(QLatin1String(category) + QLatin1String(": ")) && line.contains(text))
                found.append(line);
        return found;
    }
    QStringList Lines() const { return m_lines; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (s_current) {
            s_current->m_lines.append(QString::fromLatin1(context.category ? context.category : "default") +
                                      QLatin1String(": ") + message);
            if (s_current->m_previous) s_current->m_previous(type, context, message);
        }
    }
    inline static LogCapture* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};

// Focuses a field of the page with a real click (scrolled into view first,
// as the user would), and waits until the page
// has taken the click: the page's process takes mouse events apart from
// scripts, so a field that has the focus already would otherwise get the
// click (and its caret) after whatever script runs next.
inline void FocusField(WebPane* pane, const QString& id) {
    RunJs(pane, QStringLiteral("(function(){window.__clickTaken=false;var f=document.getElementById('%1');"
                               "if(f){f.scrollIntoView({block:'center'});"
                               "f.addEventListener('mouseup',function(){window.__clickTaken=true;},{once:true});}"
                               "return 1;})()")
                    .arg(id));
    Click(pane, QStringLiteral("[id=\"%1\"]").arg(id));
    WaitFor([&] {
        return RunJs(pane, QStringLiteral("window.__clickTaken===true&&document.activeElement.id==='%1'").arg(id))
            .toBool();
    });
}

// Focuses a field with a real click and selects its text, so that what is
// typed next replaces it.
inline bool SelectField(WebPane* pane, const QString& id) {
    FocusField(pane, id);
    RunJs(pane, QStringLiteral("document.activeElement.select(); 1"));
    return RunJs(pane, QStringLiteral("(function(f){return f.selectionStart===0&&f.selectionEnd===f.value.length;})"
                                      "(document.activeElement)"))
        .toBool();
}

// Types the text key by key (any letters: QTest::keyClicks takes Latin-1).
inline void Type(WebPane* pane, const QString& text) {
    for (const QChar ch : text) {
        const Qt::Key key = static_cast<Qt::Key>(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, pane->focusProxy(), key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, pane->focusProxy(), key, QString(ch), Qt::NoModifier);
    }
}

// The answer a document file holds for a question.
inline QString AnswerInFile(const QString& path, const wchar_t* name) {
    CKveldDoc doc;
    if (!doc.LoadDocument(ToCString(path))) return QStringLiteral("<unreadable>");
    CPar* q = supply_contract::FindQuestion(doc, name);
    return q ? Q(q->m_header.m_strValue) : QStringLiteral("<none>");
}

// The crash copy of the document file in the program's temp folder.
inline CString CrashCopyOf(const QString& path) {
    return g_appFolders.m_strTempFolder + TempCopyName(ToCString(QFileInfo(path).canonicalFilePath()));
}

// The answer the crash copy of the document file holds for a question,
// with the entries of its journal: what the next start restores.
inline QString AnswerInCrashCopy(const QString& path, const wchar_t* name) {
    std::string bytes;
    try {
        bytes = ReadTempCopyBytes(ToCString(QFileInfo(path).canonicalFilePath()), &ApplyAnswerJournal);
    } catch (const CFileException&) {
        return QStringLiteral("<no copy>");
    }
    CKveldDoc doc;
    try {
        CArchive ar(std::move(bytes));
        doc.Serialize(ar);
    } catch (const CException&) {
        return QStringLiteral("<unreadable>");
    }
    CPar* q = supply_contract::FindQuestion(doc, name);
    return q ? Q(q->m_header.m_strValue) : QStringLiteral("<none>");
}

// The answer of the question of that name, "<none>" when there is none.
inline CString AnswerOf(DocumentWindow* w, const wchar_t* name) {
    CPar* q = supply_contract::FindQuestion(w->Document(), name);
    return q ? q->m_header.m_strValue : CString(L"<none>");
}

} // namespace gui_test
