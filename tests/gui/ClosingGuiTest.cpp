// No answer is lost: a document whose file cannot be written, edits made
// with the mouse, printing started from a page, closing while work runs, a
// renderer that dies. The program runs offscreen on a home of its own.
#include "GuiTestCase.h"

#include "app/App.h"
#include "app/DocumentWindow.h"
#include "app/HandOverServer.h"
#include "app/MainWindow.h"
#include "platform/AppFolders.h"
#include "platform/Archive.h"
#include "platform/FileIo.h"
#include "desk/MessageBox.h"
#include "platform/WorkGuard.h"
#include "print/DocumentCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <thread>
#include <sys/stat.h>
#include <filesystem>
#include <functional>

using namespace gui_test;

namespace {

QString OutputPath(const QString& name) {
    QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
    return QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/") + name;
}

bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return false;
    if (output) *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString PdfText(const QString& path) {
    QByteArray text;
    RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}, &text);
    return QString::fromUtf8(text).simplified();
}

// Makes writing a file fail for this process, root included, the way the
// machine allows: an immutable file or a full small disk where the system
// lets the test make them, else the write-fault hook for that folder. A
// folder without write permission needs nothing special. Undone when it
// goes.
class WriteBlock {
public:
    enum class Kind { ImmutableFile, ReadOnlyFolder, FullDisk };

    // The folder is made here; the document is written into it with `write`
    // before the block is set.
    WriteBlock(Kind kind, const QString& folder, const QString& file,
               const std::function<void(const QString&)>& write)
        : m_kind(kind), m_folder(folder), m_file(file) {
        QDir().mkpath(folder);
        if (kind == Kind::FullDisk)
            m_mounted = RunTool(QStringLiteral("mount"),
                                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                 QStringLiteral("size=256k"), QStringLiteral("tmpfs"), folder});
        write(file);
        switch (kind) {
        case Kind::ImmutableFile:
            m_immutable = RunTool(QStringLiteral("chattr"), {QStringLiteral("+i"), file});
            if (!m_immutable) UseFault();
            break;
        case Kind::ReadOnlyFolder:
            // A writable file there is written in place: the file refuses too.
            QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
            break;
        case Kind::FullDisk:
            if (m_mounted) {
                // Fill what is left; the document's next version no longer fits.
                QFile filler(folder + QStringLiteral("/filler"));
                if (filler.open(QIODevice::WriteOnly)) {
                    const QByteArray block(4096, 'x');
                    while (filler.write(block) == block.size() && filler.flush()) {
                    }
                }
            } else {
                UseFault();
            }
            break;
        }
    }
    ~WriteBlock() {
        SetWriteFaultForTesting(nullptr);
        if (m_immutable) RunTool(QStringLiteral("chattr"), {QStringLiteral("-i"), m_file});
        if (m_kind == Kind::ReadOnlyFolder) {
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
        }
        if (m_mounted) RunTool(QStringLiteral("umount"), {m_folder});
    }
    // The block shows before anything is written (the file or the folder
    // refuses writing).
    bool Foreseeable() const { return m_kind == Kind::ReadOnlyFolder || m_immutable; }

private:
    void UseFault() {
        const CString folder = ToCString(m_folder);
        SetWriteFaultForTesting([folder](const CString& path) { return path.Left(folder.GetLength()) == folder; });
    }

    Kind m_kind;
    QString m_folder;
    QString m_file;
    bool m_immutable = false;
    bool m_mounted = false;
};

// Prints through the real print dialog into a PDF file: once the dialog
// opens it is set to print to the file and accepted. Any message box that
// opens meanwhile is noted and closed.
class DialogDriver : public QObject {
public:
    explicit DialogDriver(const QString& pdfPath = QString()) : m_pdfPath(pdfPath) {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this] { Look(); });
        m_timer.start();
    }
    bool printed = false;
    QStringList messages;

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.append(box->text());
            box->reject();
            return;
        }
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog || m_pdfPath.isEmpty() || printed) return;
        // Printing to a file is the last choice of the list.
        if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
            printers->setCurrentIndex(printers->count() - 1);
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(m_pdfPath);
        printed = true;
        dialog->accept();
    }

    QString m_pdfPath;
    QTimer m_timer;
};

// Answers the program's own boxes as a user does, with real events, in
// order: a message box with a click on the button of the text given, on its
// default button for kClick, or with Return (to its focused, default
// button) for kReturn; a file dialog
// by typing the path into its name field and Return. Keeps each message
// box's text and buttons; a box beyond the answers given is kept too and
// closed.
class BoxAnswerer : public QObject {
public:
    static inline const QString kReturn = QStringLiteral("Return");
    static inline const QString kClick = QStringLiteral("click");

    BoxAnswerer(const QStringList& answers, const QString& filePath) : m_answers(answers), m_filePath(filePath) {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this] { Look(); });
        m_timer.start();
    }
    bool Done() const { return m_answers.isEmpty() && !QApplication::activeModalWidget(); }
    QStringList texts;
    QList<QStringList> buttons;

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) return;
            name->setText(m_filePath);
            QTest::keyClick(name, Qt::Key_Return);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box || !box->isVisible()) return;
        texts.append(box->text());
        QStringList shown;
        for (QAbstractButton* button : box->buttons()) shown.append(button->text());
        buttons.append(shown);
        const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        if (answer == kReturn) {
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            return;
        }
        const QList<QAbstractButton*> all = box->buttons();
        const QAbstractButton* preferred = box->defaultButton();
        if (!preferred && all.size() == 1) preferred = all[0];
        for (QAbstractButton* button : all)
            if (button->text() == answer || (answer == kClick && button == preferred)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        box->reject();
    }

    QStringList m_answers;
    QString m_filePath;
    QTimer m_timer;
};

// A point on the first characters of a text field, in the pane's widget
// coordinates.
QPoint StartOfText(WebPane* pane, const QString& id) {
    const QVariantList box =
        RunJs(pane, QStringLiteral("(function(){var r=document.getElementById('%1').getBoundingClientRect();"
                                   "return [r.left+12, r.top+12];})()")
                        .arg(id))
            .toList();
    const double zoom = pane->zoomFactor();
    return box.size() == 2 ? QPoint(qRound(box[0].toDouble() * zoom), qRound(box[1].toDouble() * zoom)) : QPoint();
}

// Triggers the action of the pane's context menu, with a real right click at
// the point.
void UseContextMenu(WebPane* pane, const QPoint& at, QWebEnginePage::WebAction action) {
    // The browser engine shows menus in the active window only.
    QApplication::setActiveWindow(pane->window());
    bool used = false;
    WebPane::s_showContextMenu = [&](QMenu& menu, const QPoint&) {
        for (QAction* a : menu.actions())
            if (a == pane->pageAction(action)) {
                a->trigger();
                used = true;
            }
    };
    QTest::mouseClick(pane->focusProxy(), Qt::RightButton, Qt::NoModifier, at);
    if (!WaitFor([&] { return used; }, 5000)) qWarning("the context menu did not show");
    WebPane::s_showContextMenu = [](QMenu& menu, const QPoint& where) { menu.exec(where); };
}

// Drags a text from outside the program onto the element the selector finds.
void DropText(WebPane* pane, const QString& selector, const QString& text) {
    QWidget* target = pane->focusProxy() ? pane->focusProxy() : pane;
    const QPointF at = CentreOf(pane, selector);
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Moves over the element until the page says it takes the text there.
    if (!WaitFor([&] {
            QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &move);
            return move.isAccepted() && move.dropAction() == Qt::CopyAction;
        }))
        qWarning("the page did not take the dragged text");
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Waits for the running program's socket: it is up with its document open.
bool WaitForProgram(QProcess& program) {
    return WaitFor(
        [&] {
            if (program.state() == QProcess::NotRunning) return true;
            QLocalSocket probe;
            probe.connectToServer(HandOverServer::ServerName());
            return probe.waitForConnected(100);
        },
        60000) &&
           program.state() != QProcess::NotRunning;
}

// The real program started a second time on the path, as a file manager
// does: true once it handed the path over to the running one and ended.
bool HandOverBySecondStart(const QString& path) {
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QStringLiteral(ORDOVELL_EXECUTABLE), {path});
    return second.waitForStarted() && WaitFor([&] { return second.state() == QProcess::NotRunning; }, 60000) &&
           second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0;
}

// Writes the sample contract with the city given, as another program would.
bool WriteContractWithCity(const QString& path, const wchar_t* city) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc);
    supply_contract::FillAnswers(doc, true);
    supply_contract::FindQuestion(doc, L"Город")->m_header.m_strValue = city;
    return doc.OnSaveDocument(ToCString(path)) != 0;
}

QString FirstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0); }

// The crash copy of a program that ended with the city typed and did not
// write it back; then another program writes the file with its own city.
bool LeaveCrashCopyThenChange(const QString& path, const wchar_t* typed, const wchar_t* theirs) {
    CKveldDoc crashed;
    if (!crashed.LoadDocument(ToCString(path))) return false;
    supply_contract::FindQuestion(crashed, L"Город")->m_header.m_strValue = typed;
    CArchive ar;
    crashed.Serialize(ar);
    WriteTempCopyFile(ToCString(path), ar.GetBuffer(), crashed.m_fileIdentity);
    return WriteContractWithCity(path, theirs);
}

// The other program of a test: this test binary with "--closing-helper",
// on a home of its own or on the test's.
class Helper {
public:
    // `ownHome`: documents, data and settings of its own, as another user's.
    Helper(const QStringList& arguments, bool ownHome) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (ownHome) {
            const QString root = m_home.path();
            QDir().mkpath(root + QStringLiteral("/Documents/Ордовелл"));
            env.insert(QStringLiteral("HOME"), root);
            env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), root + QStringLiteral("/Documents"));
            env.insert(QStringLiteral("XDG_PICTURES_DIR"), root + QStringLiteral("/Pictures"));
            env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        }
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setReadChannel(QProcess::StandardOutput);
        QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] {
            fputs(m_process.readAllStandardError().constData(), stderr);
        });
        m_process.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--closing-helper")} + arguments);
    }
    ~Helper() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    // Waits for a line the helper says; false when it ends or the time is up.
    bool WaitForLine(const QString& start, int timeoutMs = 120000) {
        return WaitFor(
            [&] {
                ReadRest();
                for (const QString& line : m_lines)
                    if (line.startsWith(start)) return true;
                return m_process.state() == QProcess::NotRunning && !m_process.canReadLine();
            },
            timeoutMs) &&
               Said(start);
    }
    bool Said(const QString& start) const {
        for (const QString& line : m_lines)
            if (line.startsWith(start)) return true;
        return false;
    }
    QStringList Lines() const { return m_lines; }
    // Ended on its own within the bound of a program told to end, counted
    // from the first signal, with exit code 0 and nothing asked.
    bool EndedQuietlyWithinTheBound(const QElapsedTimer& sinceSignal) {
        const bool ended = WaitFor([&] { return m_process.state() == QProcess::NotRunning; },
                                   OrdovellApp::kTerminateBoundMs - int(sinceSignal.elapsed()));
        ReadRest();
        return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0 &&
               m_lines.filter(QStringLiteral("MESSAGE")).isEmpty();
    }
    // Takes the lines said before the helper ended.
    void ReadRest() {
        while (m_process.canReadLine()) m_lines.append(QString::fromUtf8(m_process.readLine()).trimmed());
    }
    QProcess& Process() { return m_process; }

private:
    QTemporaryDir m_home;
    QProcess m_process;
    QStringList m_lines;
};

} // namespace

// The other program of the tests, run as "--closing-helper <mode> <file>
// <city> ...": it opens the file, types the city into its field and then
//   share <copy> <go>: says TYPED; once the file <go> exists closes the
//     document, says "ASKED <first line>" for a question about a changed
//     file and answers "Сохранить копию как…" into <copy>, says CLOSED and
//     ends;
//   hang: ends on SIGTERM as the program does; says HANGING once the
//     crash copy holds the answer, then its user-interface thread hangs;
//   ask: ends on SIGTERM as the program does; its save fails as on a full
//     disk; closes the document and says ASKING once the question shows
//     and ANSWERED once it has gone, and runs until it is told to end;
//   type: ends on a signal as the program does; says TYPED as soon as the
//     keys are sent, and runs until it is told to end;
//   receive <answer> <file> <go>: the running program that a second start
//     hands a file to: says TYPED; answers its own boxes with BoxAnswerer
//     (<answer>, the file dialog <file>) and says "BOX <text>" and "BUTTONS
//     <a|b|c>" for each; once the file <go> exists says "DOCUMENTS <n>",
//     "FIELD <city shown>" and "ANSWER <city stored>", ends as on a signal
//     and says ENDED.
int RunClosingHelper(const QStringList& arguments) {
    if (arguments.size() < 3) return 2;
    const QString mode = arguments[0];
    const QString path = arguments[1];
    const QString city = arguments[2];
    auto say = [](const QString& line) {
        fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
        fflush(stdout);
    };
    if (mode == QLatin1String("ask") || mode == QLatin1String("type")) EndOnTerminateSignals();
    OrdovellApp app;
    const auto realShowMessage = OrdovellApp::s_showMessage;
    OrdovellApp::s_showMessage = [say](const CString& text, unsigned) {
        say(QStringLiteral("MESSAGE ") + FirstLine(Q(text)));
        return IDOK;
    };
    if (!app.StartUp({path})) return 3;
    DocumentWindow* w = app.Main()->ActiveDocument();
    if (!WindowReady(w)) return 4;
    SelectField(w->DataEntryPane(), QStringLiteral("1"));
    Type(w->DataEntryPane(), city);
    if (mode == QLatin1String("type")) {
        say(QStringLiteral("TYPED"));
        return QApplication::exec();
    }
    if (!WaitFor([&] { return Q(AnswerOf(w, L"Город")) == city; })) return 5;
    if (mode == QLatin1String("receive") && arguments.size() == 6) {
        // The program's own boxes and file dialog, answered as a user does.
        OrdovellApp::s_showMessage = realShowMessage;
        BoxAnswerer answerer(arguments[3].isEmpty() ? QStringList() : QStringList{arguments[3]}, arguments[4]);
        const QString go = arguments[5];
        QTimer watch;
        qsizetype told = 0;
        bool ending = false;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (; told < answerer.texts.size(); ++told) {
                say(QStringLiteral("BOX ") + QString(answerer.texts[told]).replace(QLatin1Char('\n'), QLatin1Char(' ')));
                say(QStringLiteral("BUTTONS ") + answerer.buttons[told].join(QLatin1Char('|')));
            }
            if (ending || !QFileInfo::exists(go)) return;
            ending = true;
            for (DocumentWindow* open : app.Main()->Documents()) WindowReady(open);
            say(QStringLiteral("DOCUMENTS %1").arg(app.Main()->Documents().size()));
            if (app.Main()->Documents().contains(w)) {
                say(QStringLiteral("FIELD ") + FieldValue(w->DataEntryPane(), QStringLiteral("1")));
                say(QStringLiteral("ANSWER ") + Q(AnswerOf(w, L"Город")));
            }
            app.EndProgram(false);
        });
        watch.start(50);
        say(QStringLiteral("TYPED"));
        const int result = QApplication::exec();
        say(QStringLiteral("ENDED"));
        return result;
    }
    if (mode == QLatin1String("share") && arguments.size() == 5) {
        const QString copy = arguments[3];
        const QString go = arguments[4];
        DocumentWindow::s_askChanged = [say](QWidget&, const QString& message) {
            say(QStringLiteral("ASKED ") + FirstLine(message));
            return DocumentWindow::UnsavedChoice::SaveCopy;
        };
        DocumentWindow::s_askUnsaved = [say](DocumentWindow&, const QString& message) {
            say(QStringLiteral("UNSAVED ") + FirstLine(message));
            return DocumentWindow::UnsavedChoice::KeepOpen;
        };
        DocumentWindow::s_chooseCopyPath = [copy](QWidget&, const QString&) { return copy; };
        say(QStringLiteral("TYPED"));
        if (!WaitFor([&] { return QFileInfo::exists(go); }, 120000)) return 6;
        app.Main()->CloseDocument(w);
        if (!WaitFor([&] { return app.Main()->Documents().isEmpty(); }, 60000)) return 7;
        say(QStringLiteral("CLOSED"));
        return 0;
    }
    if (mode == QLatin1String("ask")) {
        const CString file = ToCString(path);
        SetWriteFaultForTesting([file](const CString& written) { return written == file; });
        // The program's own question box; said once it shows.
        QTimer watch;
        bool asking = false;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!asking && qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asking = true;
                say(QStringLiteral("ASKING"));
            }
        });
        const auto ask = DocumentWindow::s_askUnsaved;
        DocumentWindow::s_askUnsaved = [ask, say](DocumentWindow& window, const QString& message) {
            const DocumentWindow::UnsavedChoice choice = ask(window, message);
            say(QStringLiteral("ANSWERED"));
            return choice;
        };
        watch.start(50);
        app.Main()->CloseDocument(w);
        return QApplication::exec();
    }
    if (mode == QLatin1String("hang")) {
        EndOnTerminateSignals();
        if (!WaitFor([&] { return AnswerInCrashCopy(path, L"Город") == city; })) return 6;
        say(QStringLiteral("HANGING"));
        // The user-interface thread never comes back.
        QTimer::singleShot(0, [] { std::this_thread::sleep_for(std::chrono::minutes(2)); });
        return QApplication::exec();
    }
    return 2;
}

class ClosingGuiTest : public GuiTestCase {
    Q_OBJECT

    // The program's own changed-file question, kept before any test
    // replaces it.
    const std::function<DocumentWindow::UnsavedChoice(QWidget&, const QString&)> m_realAskChanged =
        DocumentWindow::s_askChanged;
    const std::function<DocumentWindow::UnsavedChoice(DocumentWindow&, const QString&)> m_realAskUnsaved =
        DocumentWindow::s_askUnsaved;

    DocumentWindow* OpenReady(const QString& path) {
        DocumentWindow* w = Main()->OpenDocument(path);
        return WindowReady(w) ? w : nullptr;
    }

    void TypeCity(DocumentWindow* w, const QString& city) {
        QVERIFY(SelectField(w->DataEntryPane(), QStringLiteral("1")));
        Type(w->DataEntryPane(), city);
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == city; }));
    }

    bool Closed(DocumentWindow* w) { return !Main()->Documents().contains(w); }

    // The program started and the document open with "Тверь" typed as its
    // city; null when it did not get there.
    DocumentWindow* StartTyped(const QString& path) {
        if (!Start()) return nullptr;
        DocumentWindow* w = OpenReady(path);
        if (w) TypeCity(w, QStringLiteral("Тверь"));
        return w && !QTest::currentTestFailed() ? w : nullptr;
    }

    // The rows of a test taking each answer of the changed-file question.
    static void ChangedQuestionRows() {
        QTest::addColumn<int>("choice");
        QTest::newRow("Сохранить копию как…") << int(DocumentWindow::UnsavedChoice::SaveCopy);
        QTest::newRow("Заменить") << int(DocumentWindow::UnsavedChoice::Replace);
        QTest::newRow("Не закрывать") << int(DocumentWindow::UnsavedChoice::KeepOpen);
    }
    // The changed-file question answered so, its texts kept.
    static void AnswerChangedQuestion(DocumentWindow::UnsavedChoice answer, QStringList* asked) {
        DocumentWindow::s_askChanged = [answer, asked](QWidget&, const QString& message) {
            asked->append(message);
            return answer;
        };
    }

private slots:
    void cleanup() {
        GuiTestCase::cleanup();
        DocumentWindow::s_askUnsaved = nullptr;
        DocumentWindow::s_askChanged = nullptr;
        DocumentWindow::s_chooseCopyPath = nullptr;
        SetWriteFaultForTesting(nullptr);
        CancelProgramEnd();
    }

    // The file cannot be written back: the window stays with its answers
    // and says why; "Сохранить копию как…" keeps them in a file elsewhere;
    // the original stays as it was.
    void aDocumentThatCannotBeWrittenKeepsItsAnswers_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("immutable file") << int(WriteBlock::Kind::ImmutableFile);
        QTest::newRow("read-only file in a folder without write permission") << int(WriteBlock::Kind::ReadOnlyFolder);
        QTest::newRow("full disk") << int(WriteBlock::Kind::FullDisk);
    }
    void aDocumentThatCannotBeWrittenKeepsItsAnswers() {
        QFETCH(int, kind);
        QVERIFY(Start());
        const QString folder = m_home->Path() + QStringLiteral("/Закрытая");
        const QString path = folder + QStringLiteral("/Договор.ordv");
        WriteBlock block(WriteBlock::Kind(kind), folder, path, [](const QString& file) { WriteSampleContract(file); });
        const QByteArray before = ReadFile(path);
        QVERIFY(!before.isEmpty());
        DocumentWindow* w = OpenReady(path);
        QVERIFY(w);
        if (block.Foreseeable()) {
            QVERIFY(w->ShownTitle().contains(QStringLiteral("[только чтение]")));
            QVERIFY(Main()->Tabs()->tabText(Main()->Tabs()->indexOf(w)).contains(QStringLiteral("только чтение")));
        }
        TypeCity(w, QStringLiteral("Тверь"));

        QStringList asked;
        QList<DocumentWindow::UnsavedChoice> answers = {DocumentWindow::UnsavedChoice::KeepOpen,
                                                         DocumentWindow::UnsavedChoice::SaveCopy};
        DocumentWindow::s_askUnsaved = [&](DocumentWindow&, const QString& message) {
            asked.append(message);
            return answers.takeFirst();
        };
        const QString copy = m_home->Path() + QStringLiteral("/Documents/Копия договора");
        DocumentWindow::s_chooseCopyPath = [&](QWidget&, const QString&) { return copy; };

        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return asked.size() == 1 && !w->IsClosing(); }));
        QVERIFY2(asked[0].contains(QStringLiteral("Не удалось сохранить файл")), qPrintable(asked[0]));
        QVERIFY(asked[0].contains(path));
        // Kept open with the answers; the crash copy holds them meanwhile.
        QVERIFY(!Closed(w));
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("1")), QStringLiteral("Тверь"));
        QVERIFY(FileExists(CrashCopyOf(path)));

        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Closed(w); }));
        QCOMPARE(asked.size(), 2);
        QCOMPARE(AnswerInFile(copy + QStringLiteral(".ordv"), L"Город"), QStringLiteral("Тверь"));
        QCOMPARE(ReadFile(path), before);
        // Saved somewhere: the crash copy goes.
        QVERIFY(!FileExists(CrashCopyOf(path)));
    }

    // A crash copy newer than a file that cannot take it: the document opens
    // with the copy's answers and says so; the copy stays until the answers
    // are saved somewhere or let go.
    void anUnwritableDocumentOpensWithItsNewerCrashCopy() {
        QVERIFY(Start());
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        const QByteArray before = ReadFile(path);
        CKveldDoc later;
        QVERIFY(later.LoadDocument(ToCString(path)));
        supply_contract::FindQuestion(later, L"Город")->m_header.m_strValue = L"Кострома";
        CArchive ar;
        later.Serialize(ar);
        const CString crashCopy = CrashCopyOf(path);
        WriteFileReplacing(crashCopy, ar.GetBuffer());
        // The file older than its copy.
        QVERIFY(MakeOlder(path, 600));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);

        DocumentWindow* w = OpenReady(path);
        QVERIFY(w);
        QCOMPARE(Q(AnswerOf(w, L"Город")), QStringLiteral("Кострома"));
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("1")), QStringLiteral("Кострома"));
        const QString said = QStringLiteral("Ответы восстановлены из копии от %1; проверьте введённое после неё")
                                 .arg(QFileInfo(Q(crashCopy)).lastModified().toString(QStringLiteral("HH:mm")));
        QVERIFY2(m_messages.contains(said), qPrintable(m_messages.join(QLatin1Char('|'))));
        QVERIFY(w->CannotWriteBack());
        QVERIFY(FileExists(crashCopy));

        DocumentWindow::s_askUnsaved = [](DocumentWindow&, const QString&) {
            return DocumentWindow::UnsavedChoice::CloseLosingAnswers;
        };
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Closed(w); }));
        QVERIFY(!FileExists(crashCopy));
        QCOMPARE(ReadFile(path), before);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    // A paste and a cut through the field's context menu and a drop, in a
    // multi-line field, each reach the answer at once; a change the page
    // never reported is read back before a page switch, a print and a
    // close: the answer is in the document, the PDF and the file.
    void mouseEditsReachTheAnswerThePrintAndTheFile() {
        const QString path = WriteMemoContract(m_home->Path() + QStringLiteral("/Documents/Договор.ordv"));
        QVERIFY(!path.isEmpty());
        QVERIFY(Start({path}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        WebPane* pane = w->DataEntryPane();
        const QString field = QStringLiteral("textarea[id=\"1\"]");
        QCOMPARE(RunJs(pane, QStringLiteral("document.getElementById('1').tagName")).toString(), QStringLiteral("TEXTAREA"));

        QApplication::clipboard()->setText(QStringLiteral("Великий Новгород"));
        QVERIFY(SelectField(pane, QStringLiteral("1")));
        UseContextMenu(pane, CentreOf(pane, field), QWebEnginePage::Paste);
        QVERIFY2(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == QStringLiteral("Великий Новгород"); }),
                 qPrintable(FieldValue(pane, QStringLiteral("1")) + QStringLiteral(" | ") + Q(AnswerOf(w, L"Город"))));

        // The first word selected; the right click lands on it.
        RunJs(pane, QStringLiteral("document.getElementById('1').setSelectionRange(0, 8); 1"));
        UseContextMenu(pane, StartOfText(pane, QStringLiteral("1")), QWebEnginePage::Cut);
        QVERIFY2(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == QStringLiteral("Новгород"); }),
                 qPrintable(FieldValue(pane, QStringLiteral("1"))));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Великий "));

        RunJs(pane, QStringLiteral("document.getElementById('1').blur(); 1"));
        DropText(pane, field, QStringLiteral("Нижний"));
        QVERIFY2(WaitFor([&] { return Q(AnswerOf(w, L"Город")).contains(QStringLiteral("Нижний")); }),
                 qPrintable(FieldValue(pane, QStringLiteral("1"))));
        QCOMPARE(Q(AnswerOf(w, L"Город")), FieldValue(pane, QStringLiteral("1")));

        // A change no event reported comes back with the page switch.
        RunJs(pane, QStringLiteral("document.getElementById('1').value = 'Псков'; 1"));
        Click(w->MenuPane(), QStringLiteral("[id=\"2\"]"));
        QVERIFY(WaitFor([&] { return w->DataEntryPageShown() == 2; }));
        QCOMPARE(Q(AnswerOf(w, L"Город")), QStringLiteral("Псков"));
        QVERIFY(WaitLoaded(w->MenuPane()));
        Click(w->MenuPane(), QStringLiteral("[id=\"1\"]"));
        QVERIFY(WaitFor([&] { return w->DataEntryPageShown() == 1; }));
        QVERIFY(WaitLoaded(pane));
        QCOMPARE(FieldValue(pane, QStringLiteral("1")), QStringLiteral("Псков"));

        // And before printing.
        RunJs(pane, QStringLiteral("document.getElementById('1').value = 'Вологда'; 1"));
        const QString pdf = OutputPath(QStringLiteral("mouse-edits-print.pdf"));
        QFile::remove(pdf);
        {
            DialogDriver driver(pdf);
            w->OnFilePrint();
            QVERIFY(WaitFor([&] { return driver.printed && QFileInfo(pdf).size() > 0; }, 180000));
            QVERIFY2(driver.messages.isEmpty(), qPrintable(driver.messages.join(QLatin1Char('|'))));
        }
        QCOMPARE(Q(AnswerOf(w, L"Город")), QStringLiteral("Вологда"));
        QVERIFY2(PdfText(pdf).contains(QStringLiteral("г. Вологда")), qPrintable(PdfText(pdf).left(300)));

        // And at close.
        RunJs(pane, QStringLiteral("document.getElementById('1').value = 'Вязьма'; 1"));
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Closed(w); }));
        QCOMPARE(AnswerInFile(path, L"Город"), QStringLiteral("Вязьма"));
    }

    // window.external.NewPrintMy of a page prints as the print command does,
    // after the call has returned.
    void aPagePrintCallPrints() {
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        QVERIFY(Start({path}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        const QString pdf = OutputPath(QStringLiteral("page-print-call.pdf"));
        QFile::remove(pdf);
        DialogDriver driver(pdf);
        QCOMPARE(RunJs(w->DocumentPane(), QStringLiteral("window.external.NewPrintMy(); 'returned'")).toString(),
                 QStringLiteral("returned"));
        QVERIFY(WaitFor([&] { return driver.printed && QFileInfo(pdf).size() > 0; }, 180000));
        QVERIFY2(driver.messages.isEmpty(), qPrintable(driver.messages.join(QLatin1Char('|'))));
        QVERIFY(PdfText(pdf).contains(QStringLiteral("ДОГОВОР ПОСТАВКИ")));
    }

    // The window closed while its print is being built: the build stops, no
    // message, the document is written back.
    void closingWhileAPrintBuildsSavesTheDocument() {
        const QString path = m_home->Document(QStringLiteral("Большой.ordv"), 40);
        QVERIFY(Start({path}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        TypeCity(w, QStringLiteral("Тверь"));
        DialogDriver driver;  // notes any message; the print dialog waits
        w->OnFilePrint();
        QVERIFY(WaitFor([&] { return PrintBuildRunning(w); }));
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Closed(w); }, 60000));
        QVERIFY2(driver.messages.isEmpty(), qPrintable(driver.messages.join(QLatin1Char('|'))));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(AnswerInFile(path, L"Город"), QStringLiteral("Тверь"));
    }

    // A renderer process that dies: its pane comes back with the answers.
    void aKilledRendererComesBackWithItsAnswers() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        TypeCity(w, QStringLiteral("Тверь"));
        const qint64 pid = w->DataEntryPane()->page()->renderProcessPid();
        QVERIFY(pid > 0);
        QVERIFY(::kill(static_cast<pid_t>(pid), SIGKILL) == 0);
        QVERIFY(WaitFor([&] { return w->DataEntryPane()->page()->renderProcessPid() != pid; }, 30000));
        QVERIFY(WaitFor([&] { return FieldValue(w->DataEntryPane(), QStringLiteral("1")) == QStringLiteral("Тверь"); },
                        30000));
        QVERIFY(WaitFor([&] { return Text(w->DocumentPane()).contains(QStringLiteral("г. Тверь")); }, 30000));
        QVERIFY(WaitFor([&] { return !Text(w->MenuPane()).isEmpty(); }, 30000));
    }

    // The program told to end while printing: no crash, the document
    // written back.
    void aTerminatedProgramPrintingWritesItsDocumentBack() {
        // A page that prints itself once shown.
        const QString path = m_home->Path() + QStringLiteral("/Documents/Печать.ordv");
        {
            CKveldDoc doc;
            supply_contract::BuildTemplate(doc, 20);
            supply_contract::FillAnswers(doc, true);
            CPar* first = doc.m_body.m_shellText.GetRaz(0)->GetPar(0);
            first->m_header.m_strValue += L"<script>window.external.NewPrintMy()</script>";
            QVERIFY(doc.OnSaveDocument(ToCString(path)));
        }
        const QByteArray before = ReadFile(path);
        QVERIFY(MakeOlder(path, 3600));
        const QDateTime stamped = QFileInfo(path).lastModified();
        g_appFolders.Init();  // the running program's socket is named from its data folder
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(ORDOVELL_EXECUTABLE), {path});
        QVERIFY(program.waitForStarted());
        QVERIFY(WaitForProgram(program));
        QTest::qWait(3000);  // the print page is being built, or its dialog shows
        program.terminate();
        QVERIFY(WaitFor([&] { return program.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFileInfo(path).lastModified() > stamped);
        QCOMPARE(ReadFile(path), before);
    }

    // Told to end with nobody to ask, a program whose file cannot be
    // written keeps the answers in the crash copy.
    void aTerminatedProgramKeepsTheCrashCopyOfAnUnwritableFile() {
        const QString folder = m_home->Path() + QStringLiteral("/Documents/Закрытая");
        const QString path = folder + QStringLiteral("/Договор.ordv");
        WriteBlock block(WriteBlock::Kind::ReadOnlyFolder, folder, path, [](const QString& file) { WriteSampleContract(file); });
        const QByteArray before = ReadFile(path);
        g_appFolders.Init();
        const CString crashCopy = CrashCopyOf(path);
        QVERIFY(!FileExists(crashCopy));
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(ORDOVELL_EXECUTABLE), {path});
        QVERIFY(program.waitForStarted());
        QVERIFY(WaitForProgram(program));
        QTest::qWait(1000);
        program.terminate();
        QVERIFY(WaitFor([&] { return program.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(FileExists(crashCopy));
        QCOMPARE(AnswerInFile(Q(crashCopy), L"Город"), QStringLiteral("Санкт-Петербург"));
        QCOMPARE(ReadFile(path), before);
    }

    // Two programs with homes of their own (two users of a shared folder)
    // on one document, each typing its answer, closed in either order: the
    // first close writes its answers; the second finds the file changed,
    // writes nothing over it and asks; "Сохранить копию как…" keeps its
    // answers in a copy. No answer is lost.
    void twoProgramsOnOneDocumentLoseNoAnswer_data() {
        QTest::addColumn<bool>("thisClosesFirst");
        QTest::newRow("this program closes first") << true;
        QTest::newRow("the other program closes first") << false;
    }
    void twoProgramsOnOneDocumentLoseNoAnswer() {
        QFETCH(bool, thisClosesFirst);
        QVERIFY(Start());
        const QString path = m_home->Path() + QStringLiteral("/Общая/Договор.ordv");
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(WriteSampleContract(path));
        DocumentWindow* w = OpenReady(path);
        QVERIFY(w);
        const QString otherCopy = m_home->Path() + QStringLiteral("/Копия другого.ordv");
        const QString go = m_home->Path() + QStringLiteral("/close-now");
        Helper other({QStringLiteral("share"), path, QStringLiteral("Псков"), otherCopy, go}, true);
        QVERIFY2(other.WaitForLine(QStringLiteral("TYPED")), qPrintable(other.Lines().join(QLatin1Char('|'))));
        TypeCity(w, QStringLiteral("Тверь"));

        QStringList asked;
        const QString ownCopy = m_home->Path() + QStringLiteral("/Копия этого.ordv");
        DocumentWindow::s_askChanged = [&](QWidget& parent, const QString& message) {
            if (&parent == w) asked.append(message);
            return DocumentWindow::UnsavedChoice::SaveCopy;
        };
        DocumentWindow::s_chooseCopyPath = [&](QWidget&, const QString&) { return ownCopy; };
        auto closeOther = [&] {
            QVERIFY(WriteFile(go, "go"));
            QVERIFY2(other.WaitForLine(QStringLiteral("CLOSED")), qPrintable(other.Lines().join(QLatin1Char('|'))));
            QVERIFY(other.Process().waitForFinished(30000));
            QCOMPARE(other.Process().exitCode(), 0);
        };
        if (!thisClosesFirst) closeOther();
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Closed(w); }));
        if (thisClosesFirst) closeOther();

        const QString second = thisClosesFirst ? QStringLiteral("Псков") : QStringLiteral("Тверь");
        const QString first = thisClosesFirst ? QStringLiteral("Тверь") : QStringLiteral("Псков");
        QCOMPARE(AnswerInFile(path, L"Город"), first);
        QCOMPARE(AnswerInFile(thisClosesFirst ? otherCopy : ownCopy, L"Город"), second);
        // The question went to the second only.
        const QStringList otherAsked = other.Lines().filter(QRegularExpression(QStringLiteral("^(ASKED|UNSAVED) ")));
        if (thisClosesFirst) {
            QVERIFY(asked.isEmpty());
            QCOMPARE(otherAsked.size(), 1);
            QVERIFY2(otherAsked[0].startsWith(QStringLiteral("ASKED Файл изменён другой программой после открытия. ")),
                     qPrintable(otherAsked[0]));
        } else {
            QVERIFY2(otherAsked.isEmpty(), qPrintable(otherAsked.join(QLatin1Char('|'))));
            QCOMPARE(asked.size(), 1);
            QVERIFY2(asked[0].startsWith(QStringLiteral("Файл изменён другой программой после открытия. ")),
                     qPrintable(asked[0]));
            QVERIFY(asked[0].contains(QFileInfo(path).canonicalFilePath()));
        }
    }

    // The file changed by another program while the window is open: closing
    // does not write over it and asks; each answer of the question keeps
    // the typed answer somewhere.
    void aFileChangedWhileOpenIsNotWrittenOver_data() {
        ChangedQuestionRows();
    }
    void aFileChangedWhileOpenIsNotWrittenOver() {
        QFETCH(int, choice);
        const auto answer = DocumentWindow::UnsavedChoice(choice);
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        DocumentWindow* w = StartTyped(path);
        QVERIFY(w);
        QVERIFY(WriteContractWithCity(path, L"Кострома"));
        const QByteArray theirs = ReadFile(path);

        QStringList asked;
        AnswerChangedQuestion(answer, &asked);
        QStringList buttons;
        if (answer == DocumentWindow::UnsavedChoice::KeepOpen) {
            // The program's own box, answered with a real click.
            DocumentWindow::s_askChanged = [&](QWidget& parent, const QString& message) {
                asked.append(message);
                WhenOpen<QMessageBox>([&](QMessageBox& box) {
                    box.grab().save(OutputPath(QStringLiteral("changed-file-question.png")));
                    for (QAbstractButton* button : box.buttons()) {
                        buttons.append(button->text());
                        if (button->text() == QStringLiteral("Не закрывать"))
                            QTest::mouseClick(button, Qt::LeftButton);
                    }
                });
                return m_realAskChanged(parent, message);
            };
        }
        const QString copy = m_home->Path() + QStringLiteral("/Documents/Мой договор.ordv");
        DocumentWindow::s_chooseCopyPath = [&](QWidget&, const QString&) { return copy; };
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return !asked.isEmpty() && (Closed(w) || !w->IsClosing()); }));
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].startsWith(QStringLiteral("Файл изменён другой программой после открытия. ")),
                 qPrintable(asked[0]));
        switch (answer) {
        case DocumentWindow::UnsavedChoice::SaveCopy:
            QVERIFY(Closed(w));
            QCOMPARE(ReadFile(path), theirs);
            QCOMPARE(AnswerInFile(copy, L"Город"), QStringLiteral("Тверь"));
            QVERIFY(!FileExists(CrashCopyOf(path)));
            break;
        case DocumentWindow::UnsavedChoice::Replace:
            QVERIFY(Closed(w));
            QCOMPARE(AnswerInFile(path, L"Город"), QStringLiteral("Тверь"));
            QVERIFY(!FileExists(CrashCopyOf(path)));
            break;
        default:
            // Kept with its answers; the crash copy holds them meanwhile.
            buttons.sort();
            QCOMPARE(buttons, (QStringList{QStringLiteral("Заменить"), QStringLiteral("Не закрывать"),
                                           QStringLiteral("Сохранить копию как…")}));
            QVERIFY(!Closed(w));
            QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("1")), QStringLiteral("Тверь"));
            QCOMPARE(ReadFile(path), theirs);
            QCOMPARE(AnswerInCrashCopy(path, L"Город"), QStringLiteral("Тверь"));
            break;
        }
    }

    // The file deleted or moved away while the window is open: closing does
    // not make it again unasked; the question says so truly and offers what
    // applies, the copy offered where the file was. A copy saved there
    // holds the answers; "Не закрывать", clicked in the program's own box,
    // keeps the window and the crash copy.
    void aFileDeletedWhileOpenIsAskedAbout_data() {
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("choice");
        QTest::newRow("deleted, Сохранить копию как…") << false << int(DocumentWindow::UnsavedChoice::SaveCopy);
        QTest::newRow("deleted, Не закрывать") << false << int(DocumentWindow::UnsavedChoice::KeepOpen);
        QTest::newRow("moved, Сохранить копию как…") << true << int(DocumentWindow::UnsavedChoice::SaveCopy);
    }
    void aFileDeletedWhileOpenIsAskedAbout() {
        QFETCH(bool, moved);
        QFETCH(int, choice);
        const auto answer = DocumentWindow::UnsavedChoice(choice);
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        DocumentWindow* w = StartTyped(path);
        QVERIFY(w);
        const QString elsewhere = m_home->Path() + QStringLiteral("/Договор в архиве.ordv");
        const QString canonical = QFileInfo(path).canonicalFilePath();
        QVERIFY(moved ? QFile::rename(path, elsewhere) : QFile::remove(path));

        QStringList asked, offered, buttons;
        DocumentWindow::s_askChanged = [&](QWidget&, const QString& message) {
            asked.append(QStringLiteral("changed: ") + message);
            return DocumentWindow::UnsavedChoice::KeepOpen;
        };
        DocumentWindow::s_askUnsaved = [&](DocumentWindow& window, const QString& message) {
            asked.append(message);
            if (answer == DocumentWindow::UnsavedChoice::SaveCopy) return answer;
            // The program's own box, answered with a real click.
            WhenOpen<QMessageBox>([&](QMessageBox& box) {
                for (QAbstractButton* button : box.buttons()) {
                    buttons.append(button->text());
                    if (button->text() == QStringLiteral("Не закрывать")) QTest::mouseClick(button, Qt::LeftButton);
                }
            });
            return m_realAskUnsaved(window, message);
        };
        DocumentWindow::s_chooseCopyPath = [&](QWidget&, const QString& place) {
            offered.append(place);
            return place;
        };
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return !asked.isEmpty() && (Closed(w) || !w->IsClosing()); }));
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(QStringLiteral("Файл удалён или перемещён после открытия.")) &&
                     asked[0].contains(canonical) && !asked[0].contains(QStringLiteral("изменён")),
                 qPrintable(asked[0]));
        if (moved) QCOMPARE(AnswerInFile(elsewhere, L"Город"), QStringLiteral("Санкт-Петербург"));
        if (answer == DocumentWindow::UnsavedChoice::SaveCopy) {
            QCOMPARE(offered, QStringList{canonical});
            QVERIFY(Closed(w));
            QCOMPARE(AnswerInFile(path, L"Город"), QStringLiteral("Тверь"));
            QVERIFY(!FileExists(TempCopyPath(ToCString(path))));
            return;
        }
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Закрыть без сохранения"), QStringLiteral("Не закрывать"),
                                       QStringLiteral("Сохранить копию как…")}));
        QVERIFY(!Closed(w));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("1")), QStringLiteral("Тверь"));
    }

    // A crash copy whose file another program changed before the next
    // start is not written over it: the user is asked, and the copy goes
    // over the file, opens as a document of its own, or stays for later.
    void aCrashCopyWhoseFileChangedIsNotRestoredOverIt_data() {
        ChangedQuestionRows();
    }
    void aCrashCopyWhoseFileChangedIsNotRestoredOverIt() {
        QFETCH(int, choice);
        const auto answer = DocumentWindow::UnsavedChoice(choice);
        QVERIFY(Start());
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        QVERIFY(LeaveCrashCopyThenChange(path, L"Тверь", L"Кострома"));
        const QByteArray theirs = ReadFile(path);
        QStringList asked;
        AnswerChangedQuestion(answer, &asked);
        const QString own = m_home->Path() + QStringLiteral("/Documents/Восстановленный");
        DocumentWindow::s_chooseCopyPath = [&](QWidget&, const QString&) { return own; };

        DocumentWindow* w = OpenReady(path);
        QVERIFY(w);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].startsWith(QStringLiteral("Файл изменён другой программой после открытия. ")),
                 qPrintable(asked[0]));
        const QString copy = Q(TempCopyPath(ToCString(path)));
        switch (answer) {
        case DocumentWindow::UnsavedChoice::SaveCopy: {
            QCOMPARE(Q(AnswerOf(w, L"Город")), QStringLiteral("Кострома"));
            QCOMPARE(ReadFile(path), theirs);
            DocumentWindow* restored = Main()->FindDocument(own + QStringLiteral(".ordv"));
            QVERIFY(restored && restored != w);
            QCOMPARE(Q(AnswerOf(restored, L"Город")), QStringLiteral("Тверь"));
            QVERIFY(!QFileInfo::exists(copy));
            break;
        }
        case DocumentWindow::UnsavedChoice::Replace:
            QCOMPARE(Q(AnswerOf(w, L"Город")), QStringLiteral("Тверь"));
            QCOMPARE(AnswerInFile(path, L"Город"), QStringLiteral("Тверь"));
            QVERIFY(!QFileInfo::exists(copy));
            break;
        default: {
            QCOMPARE(Q(AnswerOf(w, L"Город")), QStringLiteral("Кострома"));
            QCOMPARE(ReadFile(path), theirs);
            // Kept aside: the window's own crash copy and its writing back
            // leave it alone, and the next open asks about it again.
            TypeCity(w, QStringLiteral("Псков"));
            QVERIFY(WaitFor([&] { return QFileInfo::exists(copy); }));
            Main()->CloseDocument(w);
            QVERIFY(WaitFor([&] { return Closed(w); }));
            QVERIFY(!QFileInfo::exists(copy));
            AnswerChangedQuestion(DocumentWindow::UnsavedChoice::SaveCopy, &asked);
            DocumentWindow* again = OpenReady(path);
            QVERIFY(again);
            QCOMPARE(asked.size(), 2);
            QCOMPARE(Q(AnswerOf(again, L"Город")), QStringLiteral("Псков"));
            QCOMPARE(AnswerInFile(own + QStringLiteral(".ordv"), L"Город"), QStringLiteral("Тверь"));
            break;
        }
        }
    }

    // A writable file in a folder without write permission (0555; root is
    // held to the permission too) is no read-only document: closing writes
    // it in place once the crash copy holds the same answers. When the
    // crash copy cannot be written (a full disk) the file is not touched and
    // the user is asked.
    void aWritableFileInAClosedFolderIsWrittenBack_data() {
        QTest::addColumn<bool>("copyFails");
        QTest::newRow("crash copy written") << false;
        QTest::newRow("crash copy fails") << true;
    }
    void aWritableFileInAClosedFolderIsWrittenBack() {
        QFETCH(bool, copyFails);
        QVERIFY(Start());
        const QString folder = m_home->Path() + QStringLiteral("/Documents/Закрытая");
        const QString path = folder + QStringLiteral("/Договор.ordv");
        QDir().mkpath(folder);
        QVERIFY(WriteSampleContract(path));
        const QByteArray before = ReadFile(path);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::ExeOther));
        const auto reopen = qScopeGuard([&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        DocumentWindow* w = OpenReady(path);
        QVERIFY(w);
        QVERIFY(!w->CannotWriteBack());
        QVERIFY(!w->ShownTitle().contains(QStringLiteral("только чтение")));
        TypeCity(w, QStringLiteral("Тверь"));

        QStringList asked;
        DocumentWindow::s_askUnsaved = [&](DocumentWindow&, const QString& message) {
            asked.append(message);
            return DocumentWindow::UnsavedChoice::KeepOpen;
        };
        if (copyFails) {
            const CString temp = g_appFolders.m_strTempFolder;
            SetWriteFaultForTesting([temp](const CString& written) { return written.Left(temp.GetLength()) == temp; });
        }
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Closed(w) || !asked.isEmpty(); }));
        if (!copyFails) {
            QVERIFY(Closed(w));
            QVERIFY(asked.isEmpty());
            QCOMPARE(AnswerInFile(path, L"Город"), QStringLiteral("Тверь"));
            QVERIFY(!FileExists(CrashCopyOf(path)));
            return;
        }
        QVERIFY(!Closed(w));
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(QStringLiteral("Нет прав доступа к файлу или его папке.")), qPrintable(asked[0]));
        QCOMPARE(ReadFile(path), before);
    }

    // SIGTERM, once or twice, while the program asks what to do about a
    // failed save: nothing more is asked, the question counts as "Не
    // закрывать", the program ends within the bound, its crash copy holds
    // the answers and the next start restores them. A program whose
    // user-interface thread hangs ends within the bound too, its answers in
    // the crash copy its timer wrote.
    void aTerminatedProgramEndsWithinTheBound_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("terminations");
        QTest::newRow("one SIGTERM") << QStringLiteral("ask") << 1;
        QTest::newRow("a second SIGTERM") << QStringLiteral("ask") << 2;
        QTest::newRow("a program that hangs") << QStringLiteral("hang") << 1;
    }
    void aTerminatedProgramEndsWithinTheBound() {
        QFETCH(QString, mode);
        QFETCH(int, terminations);
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        const QByteArray before = ReadFile(path);
        g_appFolders.Init();
        Helper program({mode, path, QStringLiteral("Псков")}, false);
        const QString ready = mode == QLatin1String("ask") ? QStringLiteral("ASKING") : QStringLiteral("HANGING");
        QVERIFY2(program.WaitForLine(ready), qPrintable(program.Lines().join(QLatin1Char('|'))));
        QElapsedTimer sinceSignal;
        sinceSignal.start();
        program.Process().terminate();
        if (terminations > 1) {
            // The second once the first has taken the question away.
            QVERIFY(program.WaitForLine(QStringLiteral("ANSWERED"), OrdovellApp::kTerminateBoundMs));
            program.Process().terminate();
        }
        // Nothing more was asked or said.
        QVERIFY2(program.EndedQuietlyWithinTheBound(sinceSignal), qPrintable(program.Lines().join(QLatin1Char('|'))));
        QCOMPARE(ReadFile(path), before);
        QCOMPARE(AnswerInCrashCopy(path, L"Город"), QStringLiteral("Псков"));

        QVERIFY(Start());
        DocumentWindow* w = OpenReady(path);
        QVERIFY(w);
        QCOMPARE(Q(AnswerOf(w, L"Город")), QStringLiteral("Псков"));
        QCOMPARE(AnswerInFile(path, L"Город"), QStringLiteral("Псков"));
    }

    // A logout or a closed terminal sends SIGHUP, often with SIGTERM: the
    // program ends as on SIGTERM, within the bound, with exit code 0 and
    // nothing asked, 0.3 s or 3 s after the last key; the next start has
    // every character typed. When another program changed the file
    // meanwhile, the answers wait in the crash copy, which the next start
    // tells as one of a program that ended before it wrote them, not of a
    // crash.
    void aProgramEndedByASignalKeepsEveryCharacter_data() {
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<bool>("fileChanged");
        const QList<int> hangUp{SIGHUP}, both{SIGHUP, SIGTERM};
        QTest::newRow("SIGHUP 0.3 s after typing") << hangUp << 300 << false;
        QTest::newRow("SIGHUP 3 s after typing") << hangUp << 3000 << false;
        QTest::newRow("SIGHUP and SIGTERM 0.3 s after typing") << both << 300 << false;
        QTest::newRow("SIGHUP and SIGTERM 3 s after typing") << both << 3000 << false;
        QTest::newRow("SIGHUP, the file changed by another program") << hangUp << 3000 << true;
    }
    void aProgramEndedByASignalKeepsEveryCharacter() {
        QFETCH(QList<int>, sent);
        QFETCH(int, afterMs);
        QFETCH(bool, fileChanged);
        const QString path = m_home->Document(QStringLiteral("Договор.ordv"));
        g_appFolders.Init();
        const QString typed = QStringLiteral("Санкт-Петербург, ул. Ёлочная, д. 1 234");
        Helper program({QStringLiteral("type"), path, typed}, false);
        QVERIFY2(program.WaitForLine(QStringLiteral("TYPED")), qPrintable(program.Lines().join(QLatin1Char('|'))));
        QElapsedTimer sinceTyping;
        sinceTyping.start();
        if (fileChanged) QVERIFY(WriteContractWithCity(path, L"Кострома"));
        QTest::qWait(std::max(0, afterMs - int(sinceTyping.elapsed())));
        QElapsedTimer sinceSignal;
        sinceSignal.start();
        for (const int number : sent) QCOMPARE(::kill(static_cast<pid_t>(program.Process().processId()), number), 0);
        QVERIFY2(program.EndedQuietlyWithinTheBound(sinceSignal), qPrintable(program.Lines().join(QLatin1Char('|'))));

        QVERIFY(Start());
        QStringList asked;
        AnswerChangedQuestion(DocumentWindow::UnsavedChoice::Replace, &asked);
        DocumentWindow* w = OpenReady(path);
        QVERIFY(w);
        QCOMPARE(Q(AnswerOf(w, L"Город")), typed);
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("1")), typed);
        QCOMPARE(AnswerInFile(path, L"Город"), typed);
        QCOMPARE(asked.size(), fileChanged ? 1 : 0);
        if (fileChanged) {
            QVERIFY2(asked[0].contains(QStringLiteral("оставшаяся от программы, которую завершили прежде, чем она "
                                                      "записала ответы в файл,")) &&
                         !asked[0].contains(QStringLiteral("аварийн")),
                     qPrintable(asked[0]));
        }
    }

    // A pipe named as a document (opened for reading, it would wait for a
    // writer): on the command line, handed over by a second start, chosen
    // in the open dialog and named by a library link, it is refused at once
    // with "Это не файл документа."; the running program keeps its typed
    // answers and answers on.
    void aPipeIsRefusedAtOnceWhereverItComesFrom() {
        const QString pipe = m_home->Path() + QStringLiteral("/Documents/x.ordv");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString libraryPipe = m_home->Path() + QStringLiteral("/Documents/Ордовелл/Канал.ordv");
        QCOMPARE(::mkfifo(QFile::encodeName(libraryPipe).constData(), 0600), 0);
        const QString document = m_home->Document(QStringLiteral("Договор.ordv"));
        const auto refused = [&](const QString& path) {
            return m_messages.size() == 1 && m_messages[0].contains(path) &&
                   m_messages[0].endsWith(QStringLiteral("Это не файл документа."));
        };
        QVERIFY(Start({pipe, document}));
        QVERIFY2(refused(pipe), qPrintable(m_messages.join('|')));
        DocumentWindow* w = Main()->ActiveDocument();
        QVERIFY(WindowReady(w));
        TypeCity(w, QStringLiteral("Тверь"));

        m_messages.clear();
        QVERIFY(HandOverBySecondStart(pipe));
        QVERIFY(WaitFor([&] { return !m_messages.isEmpty(); }));
        QVERIFY2(refused(pipe), qPrintable(m_messages.join('|')));

        m_messages.clear();
        // The path typed into the dialog's name field, then Enter.
        WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) return;
            name->setText(pipe);
            QTest::keyClick(name, Qt::Key_Return);
        });
        Main()->OnFileOpen();
        QVERIFY2(refused(pipe), qPrintable(m_messages.join('|')));

        m_messages.clear();
        RunJs(w->DataEntryPane(), QStringLiteral("window.external.OnOpenTemplateFile('Канал'); 1"));
        QVERIFY(WaitFor([&] { return !m_messages.isEmpty(); }));
        QVERIFY2(refused(libraryPipe), qPrintable(m_messages.join('|')));

        QCOMPARE(Main()->Documents().size(), 1);
        QCOMPARE(Q(AnswerOf(w, L"Город")), QStringLiteral("Тверь"));
        QCOMPARE(FieldValue(w->DataEntryPane(), QStringLiteral("1")), QStringLiteral("Тверь"));
    }

    // What a second start hands over while this program has typed answers:
    // a folder named as a document, a pipe, a device, a damaged, missing or
    // unreadable file, a file changed since its crash copy, a document. The
    // second start is answered and ends; the file opens once the connection
    // is done, so that its box runs under nothing of the connection; the
    // running program (in its own process and event loop) lives through each
    // answer of each button, clicked or given by Return, keeps its answers
    // and writes them back.
    void aFileHandedOverIsOpenedAfterTheConnection_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("answer");
        for (const char* kind : {"folder", "pipe", "device", "damaged", "missing", "unreadable"})
            for (const QString& answer : {BoxAnswerer::kClick, BoxAnswerer::kReturn})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kind), answer)))
                    << QString::fromLatin1(kind) << answer;
        for (const QString& answer : {QStringLiteral("Сохранить копию как…"), QStringLiteral("Заменить"),
                                      QStringLiteral("Не закрывать"), BoxAnswerer::kReturn})
            QTest::newRow(qPrintable(QStringLiteral("changed since its crash copy, %1").arg(answer)))
                << QStringLiteral("changed") << answer;
        QTest::newRow("document") << QStringLiteral("document") << QString();
        QTest::newRow("a path with a line feed") << QStringLiteral("line feed") << QString();
    }
    void aFileHandedOverIsOpenedAfterTheConnection() {
        QFETCH(QString, kind);
        QFETCH(QString, answer);
        // The running program's folders: its crash copies, its socket's name.
        g_appFolders.Init();
        const QString document = m_home->Document(QStringLiteral("Договор.ordv"));
        const QString documents = m_home->Path() + QStringLiteral("/Documents/");
        QString handed = documents + QStringLiteral("Переданный.ordv");
        QString said = QStringLiteral("Это не файл документа.");  // what its box says
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(handed));
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(handed).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            handed = QStringLiteral("/dev/null");
        } else if (kind == QLatin1String("damaged")) {
            QVERIFY(WriteSampleContract(handed));
            QVERIFY(WriteFile(handed, ReadFile(handed).left(2000)));
            said = QStringLiteral("Файл повреждён: ошибка в байте ");
        } else if (kind == QLatin1String("missing")) {
            said = QStringLiteral("Ссылка на несуществующий файл");
        } else if (kind == QLatin1String("unreadable")) {
            // Root reads a file whatever its permissions; the program's own
            // memory, read from its first byte, fails for root too.
            if (::geteuid() == 0) {
                handed = QStringLiteral("/proc/self/mem");
            } else {
                QVERIFY(WriteSampleContract(handed));
                QVERIFY(QFile::setPermissions(handed, QFileDevice::Permissions()));
            }
            said = QStringLiteral("Не удалось открыть файл");
        } else if (kind == QLatin1String("changed")) {
            QVERIFY(WriteSampleContract(handed));
            QVERIFY(LeaveCrashCopyThenChange(handed, L"Псков", L"Кострома"));
            said = QStringLiteral("Файл изменён другой программой после открытия. Копия с ответами от ");
        } else if (kind == QLatin1String("line feed")) {
            // Handed over as two paths, it would open neither this file nor
            // nothing: the files of the two halves are there too.
            handed = documents + QStringLiteral("Договор\n.ordv");
            QVERIFY(WriteSampleContract(handed));
            QVERIFY(WriteSampleContract(documents + QStringLiteral("Договор")));
        } else {
            QVERIFY(WriteSampleContract(handed));
        }

        // The running program, a process of its own in its event loop, with
        // "Тверь" typed; the real program started again on the file.
        const QString own = documents + QStringLiteral("Своя копия.ordv");
        const QString go = m_home->Path() + QStringLiteral("/report-now");
        Helper first({QStringLiteral("receive"), document, QStringLiteral("Тверь"), answer, own, go}, false);
        QVERIFY2(first.WaitForLine(QStringLiteral("TYPED")), qPrintable(first.Lines().join(QLatin1Char('|'))));
        QVERIFY(HandOverBySecondStart(handed));

        const bool opens = kind == QLatin1String("changed") || kind == QLatin1String("document") ||
                           kind == QLatin1String("line feed");
        const bool replaced = answer == QStringLiteral("Заменить");
        const bool kept = answer == QStringLiteral("Не закрывать");
        const bool savedOwn = kind == QLatin1String("changed") && !replaced && !kept;
        const int boxes = answer.isEmpty() ? 0 : 1;
        if (boxes) QVERIFY2(first.WaitForLine(QStringLiteral("BUTTONS ")), qPrintable(first.Lines().join('|')));
        QTest::qWait(opens ? 3000 : 1000);  // the file opens; nothing more is asked
        if (kind == QLatin1String("changed")) {
            // A copy kept for later lies aside, out of the window's way.
            const CString copy = TempCopyPath(ToCString(handed));
            const QString keptCopy =
                QFileInfo(Q(copy)).path() + QStringLiteral("/kept/") + Q(TempCopyName(ToCString(handed)));
            QVERIFY(!FileExists(copy));
            QCOMPARE(QFileInfo::exists(keptCopy), kept);
            QCOMPARE(AnswerInFile(handed, L"Город"), replaced ? QStringLiteral("Псков") : QStringLiteral("Кострома"));
            if (savedOwn) QCOMPARE(AnswerInFile(own, L"Город"), QStringLiteral("Псков"));
        }
        QVERIFY(WriteFile(go, "go"));
        QVERIFY2(first.WaitForLine(QStringLiteral("ENDED")), qPrintable(first.Lines().join(QLatin1Char('|'))));
        QVERIFY(first.Process().waitForFinished(30000));
        QCOMPARE(first.Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.Process().exitCode(), 0);

        // It lived through the box with its answers and wrote them back.
        const QStringList shown = first.Lines().filter(QRegularExpression(QStringLiteral("^BOX ")));
        QVERIFY2(shown.size() == boxes, qPrintable(shown.join(QLatin1Char('|'))));
        if (boxes) QVERIFY2(shown[0].contains(said) && shown[0].contains(handed), qPrintable(shown[0]));
        if (kind == QLatin1String("changed")) {
            QStringList buttons = first.Lines().filter(QRegularExpression(QStringLiteral("^BUTTONS ")))[0].mid(8).split('|');
            buttons.sort();
            QCOMPARE(buttons, (QStringList{QStringLiteral("Заменить"), QStringLiteral("Не закрывать"),
                                           QStringLiteral("Сохранить копию как…")}));
        }
        const int windows = 1 + (opens ? 1 : 0) + (savedOwn ? 1 : 0);
        QVERIFY2(first.Said(QStringLiteral("DOCUMENTS %1").arg(windows)), qPrintable(first.Lines().join('|')));
        QVERIFY(first.Said(QStringLiteral("FIELD Тверь")));
        QVERIFY(first.Said(QStringLiteral("ANSWER Тверь")));
        QCOMPARE(AnswerInFile(document, L"Город"), QStringLiteral("Тверь"));
    }

    // A later start reaches only the program running on its own data
    // folder: one started with another home (another user's session, the
    // tests) is not handed its files, however alike the rest.
    void aLaterStartReachesOnlyTheProgramOfItsDataFolder() {
        g_appFolders.Init();
        HandOverServer server([] { return static_cast<MainWindow*>(nullptr); });
        server.Listen();
        const auto reached = [] {
            QLocalSocket probe;
            probe.connectToServer(HandOverServer::ServerName());
            return probe.waitForConnected(1000);
        };
        QVERIFY(reached());
        const QString documents = m_home->Path() + QStringLiteral("/Documents");
        const QString pictures = m_home->Path() + QStringLiteral("/Pictures");
        const auto restore = qScopeGuard([] { g_appFolders.Init(); });
        for (const char* other : {"/other-data", "/Documents", ""}) {
            g_appFolders.SetUserFolders(ToCString(documents), ToCString(m_home->Path() + QLatin1String(other)),
                                        ToCString(pictures));
            QVERIFY2(!reached(), other);
        }
        g_appFolders.Init();
        QVERIFY(reached());
    }

    // A request that runs past the longest one read with no end is no
    // request of ours: the connection is cut off unanswered, at once, and
    // the program takes the next request as before.
    void aRequestTooLongIsCutOff() {
        g_appFolders.Init();
        HandOverServer server([] { return static_cast<MainWindow*>(nullptr); });
        server.Listen();
        QLocalSocket socket;
        socket.connectToServer(HandOverServer::ServerName());
        QVERIFY(socket.waitForConnected(5000));
        const QByteArray endless(static_cast<qsizetype>(kHandOverRequestMax) + 2, 'x');
        socket.write(endless);
        QVERIFY(WaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 20000));
        QCOMPARE(socket.readAll(), QByteArray());
        // The next request is answered.
        QLocalSocket next;
        next.connectToServer(HandOverServer::ServerName());
        QVERIFY(next.waitForConnected(5000));
        next.write(QByteArray::fromStdString(HandOverRequestBytes({})));
        QVERIFY(WaitFor([&] { return next.canReadLine(); }, 20000));
        QVERIFY(IsHandOverTaken(next.readLine().toStdString()));
    }

    // Files handed over while the box about another handed file is shown
    // wait for it: the box of the next comes once the one before has been
    // answered, never over it, in the order the files came, and a document
    // among them opens.
    void filesHandedOverDuringTheBoxOfAnotherOpenAfterIt() {
        QVERIFY(Start({m_home->Document(QStringLiteral("Договор.ordv"))}));
        QVERIFY(WindowReady(Main()->ActiveDocument()));
        const QString documents = m_home->Path() + QStringLiteral("/Documents/");
        const QString first = documents + QStringLiteral("Первый.ordv");   // missing: a box
        const QString second = documents + QStringLiteral("Второй.ordv");  // missing: a box
        const QString third = m_home->Document(QStringLiteral("Третий.ordv"));
        QStringList boxes;
        int shown = 0;
        int most = 0;
        bool handedOver = false;
        OrdovellApp::s_showMessage = [&](const CString& text, unsigned) {
            most = std::max(most, ++shown);
            boxes.append(Q(text));
            if (boxes.size() == 1) {
                // Two later starts while the first file's box is shown; the
                // time their files would take to open inside it.
                handedOver = HandOverBySecondStart(second) && HandOverBySecondStart(third);
                QTest::qWait(1000);
            }
            --shown;
            return IDOK;
        };
        QVERIFY(HandOverBySecondStart(first));
        QVERIFY2(WaitFor([&] { return Main()->Documents().size() == 2 && !shown; }, 30000),
                 qPrintable(boxes.join(QLatin1Char('|'))));
        QVERIFY(handedOver);
        QCOMPARE(most, 1);
        QCOMPARE(boxes.size(), 2);
        QVERIFY2(boxes[0].contains(QStringLiteral("Ссылка на несуществующий файл")) && boxes[0].contains(first),
                 qPrintable(boxes[0]));
        QVERIFY2(boxes[1].contains(second), qPrintable(boxes[1]));
        QVERIFY(WindowReady(Main()->ActiveDocument()));
        QCOMPARE(Main()->ActiveDocument()->Title(), QStringLiteral("Третий"));
    }

    // A file handed over while the start-up shows a box of its own, before
    // the main window exists, opens once the program has started, after the
    // file it was started on.
    void aFileHandedOverDuringAStartUpBoxOpens() {
        // A data folder that cannot be made: the start-up says so in a box.
        g_appFolders.Init();
        const QString dictionary = Q(g_appFolders.m_strDictFolder);
        QVERIFY(QDir().mkpath(QFileInfo(dictionary.chopped(1)).path()));
        QVERIFY(WriteFile(dictionary.chopped(1), "not a folder"));
        const QString document = m_home->Document(QStringLiteral("Договор.ordv"));
        const QString handed = m_home->Document(QStringLiteral("Переданный.ordv"));
        QStringList boxes;
        bool handedOver = false;
        OrdovellApp::s_showMessage = [&](const CString& text, unsigned) {
            boxes.append(Q(text));
            if (boxes.size() == 1) {
                handedOver = HandOverBySecondStart(handed);
                QTest::qWait(1000);
            }
            return IDOK;
        };
        QVERIFY(Start({document}));
        QVERIFY(handedOver);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith(QStringLiteral("Не удалось создать папку программы")), qPrintable(boxes[0]));
        QVERIFY(WaitFor([&] { return Main()->Documents().size() == 2; }, 30000));
        QStringList titles;
        for (DocumentWindow* w : Main()->Documents()) {
            QVERIFY(WindowReady(w));
            titles.append(w->Title());
        }
        QCOMPARE(titles, (QStringList{QStringLiteral("Договор"), QStringLiteral("Переданный")}));
        QCOMPARE(boxes.size(), 1);
    }

    // Started on a pipe or a missing file, with or without a document, the
    // real program shows its window and its box about the file, and ends on
    // SIGTERM or SIGHUP with exit code 0, the document written back.
    void aProgramStartedOnAPipeEndsOnASignal_data() {
        QTest::addColumn<bool>("withDocument");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("sent");
        QTest::newRow("a document and a pipe, SIGTERM") << true << QStringLiteral("pipe") << SIGTERM;
        QTest::newRow("a document and a pipe, SIGHUP") << true << QStringLiteral("pipe") << SIGHUP;
        QTest::newRow("a pipe alone, SIGTERM") << false << QStringLiteral("pipe") << SIGTERM;
        QTest::newRow("a missing file alone, SIGTERM") << false << QStringLiteral("missing") << SIGTERM;
        QTest::newRow("a missing file alone, SIGHUP") << false << QStringLiteral("missing") << SIGHUP;
    }
    void aProgramStartedOnAPipeEndsOnASignal() {
        QFETCH(bool, withDocument);
        QFETCH(QString, file);
        QFETCH(int, sent);
        const QString refused = m_home->Path() + QStringLiteral("/Documents/x.ordv");
        if (file == QLatin1String("pipe")) QCOMPARE(::mkfifo(QFile::encodeName(refused).constData(), 0600), 0);
        const QString document = m_home->Document(QStringLiteral("Договор.ordv"));
        QVERIFY(MakeOlder(document, 3600));
        const QDateTime stamped = QFileInfo(document).lastModified();
        g_appFolders.Init();  // the running program's socket is named from its data folder
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(ORDOVELL_EXECUTABLE),
                      withDocument ? QStringList{document, refused} : QStringList{refused});
        QVERIFY(program.waitForStarted());
        QVERIFY(WaitForProgram(program));
        QTest::qWait(3000);  // the box about the file shows
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), sent), 0);
        QVERIFY(WaitFor([&] { return program.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QFileInfo(document).lastModified() > stamped, withDocument);
    }

    // A damaged file: the message names the byte where reading stopped.
    void aDamagedFileSaysAtWhichByte() {
        QVERIFY(Start());
        const QString path = m_home->Document(QStringLiteral("Испорченный.ordv"));
        QByteArray bytes = ReadFile(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.left(bytes.size() / 2));
        file.close();
        QVERIFY(!Main()->OpenDocument(path));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(QStringLiteral("Файл повреждён: ошибка в байте ")), qPrintable(m_messages[0]));
        QVERIFY(m_messages[0].contains(path));
        // The heading and the name are said once.
        QCOMPARE(m_messages[0].count(path), 1);
        QCOMPARE(m_messages[0].count(QStringLiteral("Не удалось открыть файл")), 1);
    }
};

int RunClosingGuiTests(int argc, char** argv) {
    ClosingGuiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ClosingGuiTest.moc"
