#include "app/App.h"

#include "app/HandOverServer.h"
#include "app/Log.h"
#include "app/MainWindow.h"
#include "app/PageGate.h"
#include "app/PickerRequests.h"
#include "app/ProgramFolders.h"
#include "app/QtText.h"
#include "app/RussianTexts.h"
#include "app/StartupServices.h"
#include "lookup/InternetLink.h"
#include "model/KveldDoc.h"
#include "platform/BuildInterrupt.h"
#include "platform/WorkGuard.h"
#include "desk/MessageBox.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

OrdovellApp* OrdovellApp::s_instance = nullptr;

namespace {

int ShowMessageBox(const CString& text, unsigned type) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Ordovell"));
    // The text may be a page's, a template's or a file's name: shown as it
    // stands, no link or markup in it acts.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    switch (type & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    switch (type & 0xF) {
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok ? IDOK : IDCANCEL;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return IDOK;
    }
}

// How long shutting down waits for the documents' closes to end.
constexpr int kShutDownWaitMs = 30000;

} // namespace

std::function<int(const CString&, unsigned)> OrdovellApp::s_showMessage = ShowMessageBox;

QString AbsoluteFilePath(const QString& path, const QString& workingFolder) {
    if (path.isEmpty()) return path;
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(path));
}

OrdovellApp::OrdovellApp() {
    s_instance = this;
    UseRussianTexts();
    MessageBoxLog::SetHandler([](const CString& text, unsigned type) {
        // The answer of a box closed without a choice.
        const unsigned buttons = type & 0xF;
        int answer = buttons == MB_OK ? IDOK : buttons == MB_YESNO ? IDNO : IDCANCEL;
        // Told to end: nothing new is asked; the box takes its cautious answer.
        if (ProgramEndRequested()) return answer;
        // A box a page's call raises may be refused (PageGate); it then
        // answers as a box closed without a choice.
        ShowPageBox(QStringLiteral("message box \"%1\"").arg(LogPrefix(text, 60)), [&] {
            answer = s_showMessage ? s_showMessage(text, type) : IDOK;
        });
        return answer;
    });
    RegisterPickerRequests(m_requests, [this]() -> MainWindow* { return m_main.get(); });
}

OrdovellApp::~OrdovellApp() {
    ShutDown();
    MessageBoxLog::SetHandler({});
    if (s_instance == this) s_instance = nullptr;
}

bool OrdovellApp::StartUp(const QStringList& files, bool* handedOff) {
    if (handedOff) *handedOff = false;
    // The settings file, the list of fonts, the folders and the library
    // seeded into the user's documents. The one network session of the
    // company lookup opens here.
    const StartupServicesResult services = StartUpServices();

    // A program already running for this user takes the files instead. One
    // that does not answer keeps its documents: a second program would write
    // the same files back.
    switch (HandOverServer::HandOff(files)) {
    case HandOverServer::HandOffResult::HandedOff:
        if (handedOff) *handedOff = true;
        return false;
    case HandOverServer::HandOffResult::NoAnswer:
        AfxMessageBox(L"Ordovell уже запущен, но не отвечает. Закройте его и запустите программу снова.",
                      MB_OK | MB_ICONWARNING);
        return false;
    case HandOverServer::HandOffResult::NoProgram: break;
    }
    m_handOver = std::make_unique<HandOverServer>([this]() -> MainWindow* { return m_ended ? nullptr : m_main.get(); });
    m_handOver->Listen();
    // A long build on this thread gives up once the program is told to end,
    // so that the documents are written back without waiting for it.
    SetBuildInterruptCheck([] { return ProgramEndRequested(); });
    // The one network session of the company lookup, and its search dialog.
    AppInternetLink().Open();
    RegisterSearchAndPrintRequests(m_requests);
    if (!services.unmadeFolders.empty()) AfxMessageBox(UnmadeFoldersMessage(services.unmadeFolders), MB_OK);

    m_findByInn.Read();
    m_main = std::make_unique<MainWindow>(m_findByInn, m_requests);
    // The program ends with its main window (after every document closed).
    connect(m_main.get(), &MainWindow::exited, this, [this] {
        m_ended = true;
        QCoreApplication::quit();
    });
    m_main->show();
    // Files handed over while the start-up's own boxes were shown.
    m_handOver->MainWindowReady();
    bool opened = false;
    if (!files.isEmpty()) {
        for (const QString& file : files) {
            if (m_ended) break;
            opened = m_main->OpenDocument(file) != nullptr || opened;
        }
    } else {
        const QString library = ToQString(CKveldDoc::LibraryPath());
        if (!QFileInfo::exists(library))
            AfxMessageBox(kBadInstallation, MB_OK);
        else
            opened = m_main->OpenDocument(library) != nullptr;
    }
    return opened;
}

namespace {

// After a terminate signal the documents have this long to close on their
// own road; then every crash copy is brought up to date and the event loop
// ends. Past kHardEndMs the process ends whatever still runs (a teardown or
// a user-interface thread that hangs): the crash copies were written at the
// signal, or by the timer that follows the answers.
constexpr int kTerminateGraceMs = 2500;
constexpr int kHardEndMs = 4000;
static_assert(kHardEndMs < OrdovellApp::kTerminateBoundMs);

int g_signalPipe[2] = {-1, -1};
// Wakes the thread that ends the process kHardEndMs after the first signal,
// even when the user-interface thread never takes the signal.
int g_hardEndPipe[2] = {-1, -1};

void OnTerminateSignal(int) {
    RequestProgramEnd();
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
    [[maybe_unused]] const ssize_t woken = ::write(g_hardEndPipe[0], &byte, 1);
}

void EndHardAfterTheFirstSignal() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_hardEndPipe) != 0) return;
    std::thread([] {
        char byte = 0;
        while (::read(g_hardEndPipe[1], &byte, 1) < 0 && errno == EINTR) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kHardEndMs));
        ::_exit(0);
    }).detach();
}

} // namespace

void EndOnTerminateSignals() {
    EndHardAfterTheFirstSignal();
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        // The first signal decides; later ones are never read.
        notifier->setEnabled(false);
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_signalPipe[1], &byte, 1);
        if (OrdovellApp* app = OrdovellApp::Instance())
            app->Terminate();
        else
            QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminateSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A logout or a closed terminal sends SIGHUP, often with SIGTERM.
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
}

void OrdovellApp::Terminate() {
    RequestProgramEnd();
    if (m_terminating) return;
    m_terminating = true;
    auto flushCopies = [this] {
        if (m_main) m_main->FlushTempCopiesForProgramEnd();
    };
    flushCopies();
    QTimer::singleShot(kTerminateGraceMs, this, [flushCopies] {
        flushCopies();
        QCoreApplication::exit(0);
    });
    EndProgram(false);
}

void OrdovellApp::EndProgram(bool canAsk) {
    if (!m_main) {
        QCoreApplication::quit();
        return;
    }
    m_main->EndProgram(canAsk);
}

void OrdovellApp::ShutDown() {
    if (m_main) {
        // Every document closes on its own road, with nobody asked; a close
        // that never ends (a page that hangs its call) leaves its answers in
        // the crash copy when the window goes.
        m_main->EndProgram(false);
        // Told to end by a signal, the time is spent already.
        QDeadlineTimer deadline(m_terminating ? 0 : kShutDownWaitMs);
        while (m_main->Closing() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        m_main->close();
        m_main.reset();
    }
    m_handOver.reset();
    AppInternetLink().Close();
}
