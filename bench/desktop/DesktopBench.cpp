// Speed and memory of the desktop program, as a user meets them:
//   - from a key typed into the interview page to the document pane showing
//     the new text, on the sample contract and on it scaled to about 50
//     pages (median and 90th percentile of 40 keys typed at a clerk's pace);
//   - the same rebuild shown by loading the whole page anew, for comparison;
//   - from process start to the library shown in all three panes (median of
//     five fresh processes);
//   - memory of all the program's processes (proportional set size, the
//     program and its web engine processes) with the library and the sample
//     contract open.
// Runs headless on a temporary home: QT_QPA_PLATFORM=offscreen
// QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu (and QTWEBENGINE_DISABLE_SANDBOX=1
// as root).
#include "GuiTestSupport.h"

#include "app/App.h"
#include "app/DocumentWindow.h"
#include "app/MainWindow.h"
#include "app/PageScheme.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <vector>

using namespace gui_test;

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Percentile90(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * 9 / 10)];
}

// Milliseconds since this process was started by the kernel.
double MillisecondsSinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();  // field 22 of the line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowSeconds = now.tv_sec + now.tv_nsec / 1e9;
    return (nowSeconds - startTicks / sysconf(_SC_CLK_TCK)) * 1000.0;
}

// Proportional set size of the process and all its descendants, in MiB.
double TreeMemoryMiB(qint64 root) {
    std::vector<qint64> tree{root};
    for (size_t i = 0; i < tree.size(); ++i) {
        QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            const QString dir = it.next();
            bool ok = false;
            const qint64 pid = QFileInfo(dir).fileName().toLongLong(&ok);
            if (!ok) continue;
            QFile stat(dir + QStringLiteral("/stat"));
            if (!stat.open(QIODevice::ReadOnly)) continue;
            const QByteArray text = stat.readAll();
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.value(1).toLongLong() == tree[i]) tree.push_back(pid);
        }
    }
    double kib = 0;
    for (qint64 pid : tree) {
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!rollup.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : rollup.readAll().split('\n'))
            if (line.startsWith("Pss:")) kib += line.mid(4).trimmed().split(' ').value(0).toDouble();
    }
    return kib / 1024.0;
}

// Types one key into the focused field of the window's data-entry pane and
// gives the milliseconds until the document pane shows the rebuilt document.
double KeyToDocumentPane(DocumentWindow* w, QChar letter) {
    const int before = w->ChangeSerial();
    QElapsedTimer timer;
    timer.start();
    const Qt::Key key = static_cast<Qt::Key>(letter.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, w->DataEntryPane()->focusProxy(), key, QString(letter), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w->DataEntryPane()->focusProxy(), key, QString(letter), Qt::NoModifier);
    // Both reports of the key (typed text, key-up) have arrived and the
    // document pane shows the rebuild that holds them.
    WaitFor([&] { return w->ChangeSerial() >= before + 2 && w->ShownChangeSerial() == w->ChangeSerial(); });
    return timer.nsecsElapsed() / 1e6;
}

void MeasureTyping(OrdovellApp& app, const QString& path, const char* name) {
    DocumentWindow* w = app.Main()->OpenDocument(path);
    if (!w || !WaitLoaded(w->DataEntryPane()) || !WaitLoaded(w->DocumentPane())) {
        std::printf("%s: could not open\n", name);
        return;
    }
    RunJs(w->DataEntryPane(), QStringLiteral("var f=document.getElementById('0'); f.focus(); "
                                             "f.setSelectionRange(f.value.length, f.value.length); 1"));
    WaitFor([&] { return w->DataEntryPane()->EditableFocus(); });
    QTest::qWait(300);
    std::vector<double> times;
    const QString letters = QStringLiteral("абвгдежзиклмнопрстуф");
    for (int i = 0; i < 40; ++i) {
        times.push_back(KeyToDocumentPane(w, letters[i % letters.size()]));
        QTest::qWait(60);  // a clerk's pace: the next key after the pane has settled
    }
    // The same document loaded as a whole new page, for comparison.
    std::vector<double> loads;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        w->ReloadDocumentPane();
        WaitLoaded(w->DocumentPane());
        RunJs(w->DocumentPane(), QStringLiteral("document.body.offsetHeight"));
        loads.push_back(timer.nsecsElapsed() / 1e6);
    }
    const int chars = RunJs(w->DocumentPane(), QStringLiteral("document.body.innerHTML.length")).toInt();
    std::printf("%-28s key to document pane: median %6.1f ms, p90 %6.1f ms  (whole page load: median %6.1f ms; body %d chars)\n",
                name, Median(times), Percentile90(times), Median(loads), chars);
    std::fflush(stdout);
}

int StartupChild() {
    TempHome home;
    OrdovellApp app;
    if (!app.StartUp({})) return 2;
    DocumentWindow* w = app.Main()->ActiveDocument();
    if (!w || !WaitLoaded(w->MenuPane()) || !WaitLoaded(w->DataEntryPane()) || !WaitLoaded(w->DocumentPane()))
        return 3;
    std::printf("STARTUP %.1f\n", MillisecondsSinceProcessStart());
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--startup") {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        RegisterPageScheme();
        QApplication application(argc, argv);
        const int result = StartupChild();
        ReleasePaneProfile();
        return result;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    RegisterPageScheme();
    QApplication application(argc, argv);
    {
        std::vector<double> starts;
        for (int i = 0; i < 5; ++i) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup")});
            child.waitForFinished(60000);
            const QByteArray out = child.readAllStandardOutput();
            const int at = out.indexOf("STARTUP ");
            if (at >= 0) starts.push_back(out.mid(at + 8).split('\n').value(0).toDouble());
        }
        std::printf("%-28s median %6.1f ms over %zu starts\n", "process start to library:", Median(starts),
                    starts.size());
        std::fflush(stdout);

        TempHome home;
        OrdovellApp app;
        if (!app.StartUp({})) return 1;
        WaitLoaded(app.Main()->ActiveDocument()->DocumentPane());
        MeasureTyping(app, home.Document(QStringLiteral("Договор.ordv"), 1), "sample contract:");
        std::printf("%-28s %6.1f MiB (library and sample contract open)\n", "memory of all processes:",
                    TreeMemoryMiB(QCoreApplication::applicationPid()));
        MeasureTyping(app, home.Document(QStringLiteral("Договор 50 страниц.ordv"), 40), "sample contract, ~50 pages:");
    }
    ReleasePaneProfile();
    return 0;
}
