// No answer is lost: a document whose file cannot be written, edits made
// with the mouse, printing started from a page, closing while work runs, a
// renderer that dies. The program runs offscreen on a home of its own.
#include "GuiTestCase.h"

#include "app/App.h"
#include "app/DocumentWindow.h"
#include "app/MainWindow.h"
#include "platform/AppFolders.h"
#include "platform/Archive.h"
#include "platform/FileIo.h"
#include "desk/MessageBox.h"
#include "platform/WorkGuard.h"
#include "print/DocumentCommands.h"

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
#include <QTabWidget>
#include <QTest>

#include <csignal>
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

// The answer a document file holds for a question.
QString AnswerInFile(const QString& path, const wchar_t* name) {
    CKveldDoc doc;
    if (!doc.LoadDocument(ToCString(path))) return QStringLiteral("<unreadable>");
    CPar* q = supply_contract::FindQuestion(doc, name);
    return q ? Q(q->m_header.m_strValue) : QStringLiteral("<none>");
}

// The sample contract with the city asked in a multi-line field.
QString WriteMemoContract(const QString& path) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc);
    supply_contract::FillAnswers(doc, true);
    supply_contract::FindQuestion(doc, L"Город")->m_header.m_nType = 0;
    return doc.OnSaveDocument(ToCString(path)) ? path : QString();
}

CString CrashCopyOf(const QString& path) {
    return g_appFolders.m_strTempFolder + TempCopyName(ToCString(QFileInfo(path).canonicalFilePath()));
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
        if (m_kind == Kind::ReadOnlyFolder) QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
            probe.connectToServer(OrdovellApp::InstanceServerName());
            return probe.waitForConnected(100);
        },
        60000) &&
           program.state() != QProcess::NotRunning;
}

} // namespace

class ClosingGuiTest : public GuiTestCase {
    Q_OBJECT

    DocumentWindow* OpenReady(const QString& path) {
        DocumentWindow* w = Main()->OpenDocument(path);
        return WindowReady(w) ? w : nullptr;
    }

    void TypeCity(DocumentWindow* w, const QString& city) {
        FocusField(w->DataEntryPane(), QStringLiteral("1"));
        RunJs(w->DataEntryPane(), QStringLiteral("document.activeElement.select(); 1"));
        Type(w->DataEntryPane(), city);
        QVERIFY(WaitFor([&] { return Q(AnswerOf(w, L"Город")) == city; }));
    }

    bool Closed(DocumentWindow* w) { return !Main()->Documents().contains(w); }

private slots:
    void cleanup() {
        GuiTestCase::cleanup();
        DocumentWindow::s_askUnsaved = nullptr;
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
        QTest::newRow("folder without write permission") << int(WriteBlock::Kind::ReadOnlyFolder);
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
        DocumentWindow::s_chooseCopyPath = [&](DocumentWindow&, const QString&) { return copy; };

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
        FocusField(pane, QStringLiteral("1"));
        RunJs(pane, QStringLiteral("document.activeElement.select(); 1"));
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
        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(QStringLiteral(ORDOVELL_EXECUTABLE), {pipe});
        QVERIFY(second.waitForStarted());
        QVERIFY(WaitFor([&] { return second.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);  // handed over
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

    // Started on a document and a pipe, the real program shows its window,
    // refuses the pipe, and ends on SIGTERM with the document written back.
    void aProgramStartedOnAPipeEndsOnSigterm() {
        const QString pipe = m_home->Path() + QStringLiteral("/Documents/x.ordv");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString document = m_home->Document(QStringLiteral("Договор.ordv"));
        QVERIFY(MakeOlder(document, 3600));
        const QDateTime stamped = QFileInfo(document).lastModified();
        g_appFolders.Init();  // the running program's socket is named from its data folder
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(ORDOVELL_EXECUTABLE), {document, pipe});
        QVERIFY(program.waitForStarted());
        QVERIFY(WaitForProgram(program));
        QTest::qWait(3000);  // the box about the pipe shows
        program.terminate();
        QVERIFY(WaitFor([&] { return program.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFileInfo(document).lastModified() > stamped);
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
