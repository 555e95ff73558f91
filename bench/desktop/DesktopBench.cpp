// Speed and memory of the desktop program, as a user meets them:
//   - from a key typed into the interview page to the document pane showing
//     the new text, on the sample contract and on it scaled to about 50
//     pages (median and 90th percentile of 40 keys typed at a clerk's pace);
//   - the same rebuild shown by loading the whole page anew, for comparison;
//   - from process start to the library shown in all three panes (median of
//     seven fresh processes), with the steps of the start;
//   - where one key's rebuild goes (on both contracts);
//   - memory of all the program's processes (proportional set size, the
//     program and its web engine processes) with the library and the sample
//     contract open;
//   - printing, on the sample contract and at about 50 pages: from the
//     preview command to its first sheet drawn (median of three), the memory
//     the open preview adds, the size of the printed PDF and how many words
//     of the document pdftotext does not find in it (--print: this only);
//   - a word of a million letters pasted into an answer of the sample
//     contract (Ctrl+V), in its one-line field and again asked in a
//     multi-line field: from the paste to the answer stored and to the
//     document pane showing it, then from each of the next keys to the
//     document pane showing it (median and 90th percentile of 20 keys at a
//     clerk's pace) (--paste: this only).
// --typing measures the typing only; --large the typing into documents of
// 4.3 MB and 64 MB (--large --256: and of 255 MiB).
// Runs on a temporary home, headless (QT_QPA_PLATFORM=offscreen) or on a
// display, with QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu (and
// QTWEBENGINE_DISABLE_SANDBOX=1 as root); scripts/desktop-bench.sh runs it
// either way.
#include "GuiTestSupport.h"

#include "app/App.h"
#include "app/DocumentWindow.h"
#include "app/MainWindow.h"
#include "app/Bridge.h"
#include "app/PageScheme.h"
#include "print/DocumentPdf.h"
#include "print/PdfTools.h"
#include "print/PrintOutput.h"
#include "print/PrintTestSupport.h"
#include "platform/CString.h"
#include "render/PageBridge.h"

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include "print/PreviewSheets.h"
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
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

// The calls the data-entry pane's page has made.
int g_dataEntryCalls = 0;

// Types one key into the focused field of the window's data-entry pane and
// gives the milliseconds until the document pane shows the rebuilt document.
double KeyToDocumentPane(DocumentWindow* w, QChar letter) {
    const int before = w->ChangeSerial();
    const int calls = g_dataEntryCalls;
    QElapsedTimer timer;
    timer.start();
    const Qt::Key key = static_cast<Qt::Key>(letter.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, w->DataEntryPane()->focusProxy(), key, QString(letter), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w->DataEntryPane()->focusProxy(), key, QString(letter), Qt::NoModifier);
    // Both reports of the key (typed text, key-up) have arrived and the
    // document pane shows the rebuild that holds them.
    WaitFor([&] {
        return g_dataEntryCalls >= calls + 2 && w->ChangeSerial() > before && w->ShownChangeSerial() == w->ChangeSerial();
    });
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
    const auto counted = w->DataEntryPane()->m_onBridgeCall;
    w->DataEntryPane()->m_onBridgeCall = [counted](WebPane& pane, const QString& json) {
        ++g_dataEntryCalls;
        return counted(pane, json);
    };
    const int rebuildsBefore = w->RefreshCount();
    std::vector<double> times;
    const QString letters = QStringLiteral("абвгдежзиклмнопрстуф");
    for (int i = 0; i < 40; ++i) {
        times.push_back(KeyToDocumentPane(w, letters[i % letters.size()]));
        QTest::qWait(60);  // a clerk's pace: the next key after the pane has settled
    }
    const double rebuildsPerKey = (w->RefreshCount() - rebuildsBefore) / 40.0;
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
    std::printf("%-28s key to document pane: median %6.1f ms, p90 %6.1f ms, %.2f rebuilds per key  (whole page load: "
                "median %6.1f ms; body %d chars)\n",
                name, Median(times), Percentile90(times), rebuildsPerKey, Median(loads), chars);
    // Where one key's rebuild goes: the key's bridge calls (the data-entry
    // page's own script and the program's answer to it), the rebuild of the
    // document's text and its HTML made ready for the page, the changes from
    // the text the pane holds (the program), handing them to the page, and
    // inside the document pane's page the change applied (parsing the
    // pieces it touches, comparing and patching them: our script) and the
    // page laid out (Chromium's own). The change measured is that of one
    // more letter of the answer typed, in every place it shows; the layout
    // of the same texts changed by hand stands for Chromium's part. Then
    // more letters in the first place only (a change in one place); a parse
    // of the whole body is shown for comparison.
    std::vector<double> calls, rebuilds, texts, diffs, trips, applies, layouts, parses, onePlace, resplits;
    auto original = w->DataEntryPane()->m_onBridgeCall;
    w->DataEntryPane()->m_onBridgeCall = [&calls, original](WebPane& pane, const QString& json) {
        QElapsedTimer timer;
        timer.start();
        QString reply = original(pane, json);
        calls.push_back(timer.nsecsElapsed() / 1e6);
        return reply;
    };
    for (int i = 0; i < 10; ++i) {
        KeyToDocumentPane(w, letters[i % letters.size()]);
        const QString answer = FieldValue(w->DataEntryPane(), QStringLiteral("0"));
        QElapsedTimer timer;
        timer.start();
        const CString html = GetDocumentPaneHtml(w->Document());
        rebuilds.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        const QString body = WebPane::BodyHtml(html);
        texts.push_back(timer.nsecsElapsed() / 1e6);
        QString typed = body;
        typed.replace(answer, answer + QStringLiteral("ю"));
        // Numbers of the bench's own, far from the pane's.
        const int number = 1000000000 + 4 * i;
        timer.start();
        const QString call = ChangeBodyCall(number + 1, number, body, typed);
        diffs.push_back(timer.nsecsElapsed() / 1e6);
        // The pane holds this text already: this only numbers it.
        RunJs(w->DocumentPane(), PutBodyCall(number, body));
        timer.start();
        const QVariantList parts = RunJs(w->DocumentPane(), QStringLiteral("(function(){var t0=performance.now();"
                                                                           "var ok=%1;return [ok,performance.now()-t0];})()")
                                                                .arg(call))
                                       .toList();
        if (!parts.value(0).toBool()) std::printf("  the change was not taken\n");
        trips.push_back(timer.nsecsElapsed() / 1e6 - parts.value(1).toDouble());
        applies.push_back(parts.value(1).toDouble());
        // One more letter in the first place only, twice: the first change
        // after one in every place parses the text in pieces again, the
        // second only the piece it touches.
        QString once = typed;
        once.insert(once.indexOf(answer + QStringLiteral("ю")) + answer.size() + 1, QStringLiteral("я"));
        QString twice = once;
        twice.insert(twice.indexOf(answer + QStringLiteral("юя")) + answer.size() + 2, QStringLiteral("я"));
        const QString timedCall = QStringLiteral("(function(){var t0=performance.now();%1;return performance.now()-t0;})()");
        resplits.push_back(RunJs(w->DocumentPane(), timedCall.arg(ChangeBodyCall(number + 2, number + 1, typed, once))).toDouble());
        onePlace.push_back(RunJs(w->DocumentPane(), timedCall.arg(ChangeBodyCall(number + 3, number + 2, once, twice))).toDouble());
        // (This changes the page: the next change puts the whole text in.)
        const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{answer + QStringLiteral("ю"), answer})
                                                     .toJson(QJsonDocument::Compact));
        layouts.push_back(RunJs(w->DocumentPane(),
                                QStringLiteral("(function(q){var w=document.createTreeWalker(document.body,4),n,a=[];"
                                               "while((n=w.nextNode()))if(n.data.indexOf(q[0])>=0)a.push(n);"
                                               "a.forEach(function(t){t.data=t.data.split(q[0]).join(q[1]);});"
                                               "document.body.offsetHeight;var t0=performance.now();"
                                               "a.forEach(function(t){t.data=t.data.split(q[1]).join(q[0]);});"
                                               "document.body.offsetHeight;return performance.now()-t0;})(%1)")
                                    .arg(quoted))
                              .toDouble());
        parses.push_back(RunJs(w->DocumentPane(),
                               QStringLiteral("(function(h){var t0=performance.now();"
                                              "var d=document.implementation.createHTMLDocument('');"
                                              "d.body.innerHTML=h;return performance.now()-t0;})(%1[0])")
                                   .arg(QString::fromUtf8(QJsonDocument(QJsonArray{twice}).toJson(QJsonDocument::Compact))))
                             .toDouble());
        QTest::qWait(60);
    }
    w->DataEntryPane()->m_onBridgeCall = original;
    std::printf("%-28s   per key: bridge calls %.1f ms (%zu calls); rebuild %.1f ms, page text %.1f ms, changes %.1f ms; "
                "handing them to the page %.1f ms; in the page: change applied and laid out %.1f ms (layout of the same texts "
                "changed %.1f ms); in one place only %.1f ms (%.1f ms after a change in every place); whole body parsed %.1f ms\n",
                "", Median(calls) * static_cast<double>(calls.size()) / 10.0, calls.size(), Median(rebuilds),
                Median(texts), Median(diffs), Median(trips), Median(applies), Median(layouts), Median(onePlace), Median(resplits), Median(parses));
    std::fflush(stdout);
}

// Typing into a large document (the sample contract repeated until its
// file holds `bytes`): 16 letters into the city's field at a clerk's pace
// (80 ms), then how long until the answer holds the last letter and until
// the document pane shows it, and the longest the user-interface thread
// went without turning its event loop meanwhile (a stall the keys and the
// screen wait for).
void MeasureLargeTyping(OrdovellApp& app, const QString& path, qint64 bytes, const char* name) {
    QFile::remove(path);
    {
        // What one more copy of the text adds to the file.
        const QString probe = path + QStringLiteral(".probe");
        WriteSampleContract(probe, 1);
        const qint64 one = QFileInfo(probe).size();
        WriteSampleContract(probe, 2);
        const qint64 each = QFileInfo(probe).size() - one;
        QFile::remove(probe);
        if (each <= 0 || !WriteSampleContract(path, static_cast<int>((bytes - one) / each) + 1)) {
            std::printf("%s: could not write\n", name);
            return;
        }
    }
    QElapsedTimer open;
    open.start();
    DocumentWindow* w = app.Main()->OpenDocument(path);
    if (!w || !WaitFor([&] { return WindowReady(w); }, 600000)) {
        std::printf("%s: could not open\n", name);
        return;
    }
    const double opened = open.nsecsElapsed() / 1e6;
    RunJs(w->DataEntryPane(), QStringLiteral("var f=document.getElementById('1'); f.focus(); "
                                             "f.setSelectionRange(f.value.length, f.value.length); 1"));
    WaitFor([&] { return w->DataEntryPane()->EditableFocus(); });
    WaitFor([&] { return w->ShownChangeSerial() == w->ChangeSerial(); }, 600000);
    QTest::qWait(500);
    const QString before = Q(AnswerOf(w, L"Город"));
    // The event loop's turns: the longest gap between two ticks of a 5 ms timer.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0, longest = 0;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    lastTick = clock.elapsed();
    ticks.start();
    const QString letters = QStringLiteral("абвгдежзиклмнопр");
    for (const QChar letter : letters) {
        const Qt::Key key = static_cast<Qt::Key>(letter.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, w->DataEntryPane()->focusProxy(), key, QString(letter), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w->DataEntryPane()->focusProxy(), key, QString(letter), Qt::NoModifier);
        QTest::qWait(80);
    }
    const qint64 lastKey = clock.elapsed();
    WaitFor([&] { return Q(AnswerOf(w, L"Город")) == before + letters; }, 600000);
    const qint64 stored = clock.elapsed() - lastKey;
    WaitFor([&] { return w->ShownChangeSerial() == w->ChangeSerial(); }, 600000);
    const qint64 shown = clock.elapsed() - lastKey;
    ticks.stop();
    std::printf("%-28s %6.1f MB: opened in %.1f s; 16 keys at 80 ms: the last stored %lld ms and shown in the "
                "document pane %lld ms after it; longest stall of the interface thread %lld ms; %d rebuilds\n",
                name, QFileInfo(path).size() / 1e6, opened / 1000.0, static_cast<long long>(stored),
                static_cast<long long>(shown), static_cast<long long>(longest), w->RefreshCount());
    std::fflush(stdout);
    app.Main()->CloseDocument(w);
    WaitFor([&] { return !app.Main()->Documents().contains(w); }, 600000);
}

// The words of a text: runs of letters and digits.
QSet<QString> Words(const QString& text) {
    QSet<QString> words;
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    for (auto it = word.globalMatch(text); it.hasNext();) words.insert(it.next().captured());
    return words;
}

void MeasurePrint(OrdovellApp& app, const QString& path, const char* name) {
    DocumentWindow* w = app.Main()->OpenDocument(path);
    if (!WindowReady(w)) {
        std::printf("%s: could not open\n", name);
        return;
    }
    QTest::qWait(500);
    const qint64 pid = QCoreApplication::applicationPid();
    const double before = TreeMemoryMiB(pid);
    std::vector<double> opens;
    double open = 0;
    double paged84 = 0, paged300 = 0;
    int sheets = 0;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        w->OnFilePrintPreview();
        PrintPreviewDialog* preview = nullptr;
        WaitFor([&] { return (preview = qobject_cast<PrintPreviewDialog*>(QApplication::activeModalWidget())); }, 120000);
        if (!preview || !WaitFor([&] { return print_test::ShowsText(preview->View()->viewport()); }, 60000)) {
            std::printf("%s: the preview did not open\n", name);
            return;
        }
        opens.push_back(timer.nsecsElapsed() / 1e6);
        sheets = preview->SheetCount();
        QTest::qWait(300);
        open = std::max(open, TreeMemoryMiB(pid));
        if (i == 0) {
            // Every sheet looked at, at 84 % and at 300 %.
            for (double zoom : {0.84, 3.0}) {
                preview->View()->SetZoom(zoom);
                for (int sheet = 0; sheet < sheets; ++sheet) {
                    preview->View()->ShowSheet(sheet);
                    WaitFor([&] { return print_test::ShowsText(preview->View()->viewport()); }, 10000);
                }
                const double seen = TreeMemoryMiB(pid);
                (zoom < 1 ? paged84 : paged300) = seen - before;
            }
        }
        preview->reject();
        WaitFor([] { return !QApplication::activeModalWidget(); });
        QTest::qWait(300);
    }
    QString error;
    QElapsedTimer built;
    built.start();
    const QByteArray pdf = DocumentPdfBuilder::Build(w->Document(), &error);
    const double buildMs = built.nsecsElapsed() / 1e6;
    const QString file = QDir::temp().filePath(QStringLiteral("ordovell-print-bench.pdf"));
    WritePdfFile(pdf, file, &error);
    const QSet<QString> shown = Words(Text(w->DocumentPane()));
    const QSet<QString> printed = Words(print_test::SheetText(file));
    int missing = 0;
    for (const QString& word : shown) missing += printed.contains(word) ? 0 : 1;
    const auto images = print_test::PdfImages(file);
    QFile::remove(file);
    std::printf("%-28s preview open: median %6.0f ms (%d sheets); memory %+6.1f MiB while open (%.1f MiB before), "
                "%+.1f MiB after every sheet seen at 84 %%, %+.1f MiB at 300 %%; "
                "PDF %.0f KiB built in %.0f ms, %zu images; words not found by pdftotext: %d of %lld\n",
                name, Median(opens), sheets, open - before, before, paged84, paged300, pdf.size() / 1024.0, buildMs,
                images ? images->size() : 0, missing, static_cast<long long>(shown.size()));
    std::fflush(stdout);
    app.Main()->CloseDocument(w);
}

// Printing measured on documents of their own, opened afresh: the typing
// measured before leaves in its documents' panes letters the bench wrote
// into the page itself and answers it typed, which the print check would
// read as words missing from the PDF.
void MeasurePrints(OrdovellApp& app, const TempHome& home) {
    MeasurePrint(app, home.Document(QStringLiteral("Договор к печати.ordv"), 1), "print, sample contract:");
    MeasurePrint(app, home.Document(QStringLiteral("Договор 50 листов.ordv"), 25), "print, ~50 sheets:");
}

// A word of a million letters pasted into the city's field, then keys.
void MeasurePaste(OrdovellApp& app, const QString& path, const char* name) {
    DocumentWindow* w = app.Main()->OpenDocument(path);
    if (!WindowReady(w)) {
        std::printf("paste: could not open\n");
        return;
    }
    const auto counted = w->DataEntryPane()->m_onBridgeCall;
    w->DataEntryPane()->m_onBridgeCall = [counted](WebPane& pane, const QString& json) {
        ++g_dataEntryCalls;
        return counted(pane, json);
    };
    const QString letters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    QString word;
    word.reserve(1000000);
    for (int i = 0; i < 1000000; ++i) word.append(letters[i % letters.size()]);
    QGuiApplication::clipboard()->setText(word);
    FocusField(w->DataEntryPane(), QStringLiteral("1"));
    RunJs(w->DataEntryPane(), QStringLiteral("document.activeElement.select(); 1"));
    QTest::qWait(300);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(w->DataEntryPane()->focusProxy(), Qt::Key_V, Qt::ControlModifier);
    WaitFor([&] { return AnswerOf(w, L"Город").GetLength() == word.size(); }, 300000);
    const double stored = timer.nsecsElapsed() / 1e6;
    WaitFor([&] { return w->ShownChangeSerial() == w->ChangeSerial(); }, 300000);
    const double shown = timer.nsecsElapsed() / 1e6;
    QTest::qWait(300);
    std::vector<double> keys;
    for (int i = 0; i < 20; ++i) {
        keys.push_back(KeyToDocumentPane(w, letters[i % letters.size()]));
        QTest::qWait(60);
    }
    const bool whole = AnswerOf(w, L"Город").GetLength() == word.size() + 20;
    std::printf("%-28s answer stored %.0f ms, document pane shows it %.0f ms after Ctrl+V; next key to document pane: "
                "median %.1f ms, p90 %.1f ms%s\n",
                name, stored, shown, Median(keys), Percentile90(keys),
                whole ? "" : "  (the answer does not hold every key!)");
    std::fflush(stdout);
    app.Main()->CloseDocument(w);
}

void PrintMachine() {
    QFile load(QStringLiteral("/proc/loadavg"));
    load.open(QIODevice::ReadOnly);
    std::printf("machine: %d cores, load average %s\n", QThread::idealThreadCount(),
                load.readAll().trimmed().constData());
}

// The steps of a start, in milliseconds since the process was started: the
// program's main entered, the application object made (the connection to the
// display), the program's start-up returned (settings, fonts, library, the
// window made), and each of the three panes' pages loaded.
struct StartSteps {
    static constexpr int kCount = 6;
    double at[kCount] = {};
};

const char* const kStepNames[StartSteps::kCount] = {"main", "application", "start-up", "menu pane",
                                                    "data-entry pane", "document pane"};

int StartupChild(double mainAt, double applicationAt) {
    TempHome home;
    OrdovellApp app;
    StartSteps steps;
    steps.at[0] = mainAt;
    steps.at[1] = applicationAt;
    if (!app.StartUp({})) return 2;
    steps.at[2] = MillisecondsSinceProcessStart();
    DocumentWindow* w = app.Main()->ActiveDocument();
    if (!w) return 3;
    WebPane* panes[3] = {w->MenuPane(), w->DataEntryPane(), w->DocumentPane()};
    for (int i = 0; i < 3; ++i)
        QObject::connect(panes[i], &WebPane::pageShown, [&steps, i] { steps.at[3 + i] = MillisecondsSinceProcessStart(); });
    for (WebPane* pane : panes)
        if (!WaitLoaded(pane)) return 3;
    std::printf("STARTUP %.1f\n", MillisecondsSinceProcessStart());
    std::printf("STEPS");
    for (double at : steps.at) std::printf(" %.1f", at);
    std::vector<qint64> pids;
    for (WebPane* pane : panes) pids.push_back(pane->page()->renderProcessPid());
    std::sort(pids.begin(), pids.end());
    // and the number of web engine processes drawing the three panes
    std::printf(" %d\n", static_cast<int>(std::unique(pids.begin(), pids.end()) - pids.begin()));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--startup") {
        const double mainAt = MillisecondsSinceProcessStart();
        PrepareWebEngine(argc, argv);
        QApplication application(argc, argv);
        const int result = StartupChild(mainAt, MillisecondsSinceProcessStart());
        ReleasePaneProfile();
        return result;
    }
    PrepareWebEngine(argc, argv);
    QApplication application(argc, argv);
    PrintMachine();
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    if (argc > 1 && QByteArray(argv[1]) == "--print") {
        {
            TempHome home;
            OrdovellApp app;
            if (!app.StartUp({})) return 1;
            WaitLoaded(app.Main()->ActiveDocument()->DocumentPane());
            MeasurePrints(app, home);
        }
        ReleasePaneProfile();
        PrintMachine();
        return 0;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--paste") {
        {
            TempHome home;
            OrdovellApp app;
            if (!app.StartUp({})) return 1;
            WaitLoaded(app.Main()->ActiveDocument()->DocumentPane());
            MeasurePaste(app, home.Document(QStringLiteral("Договор.ordv"), 1), "paste of 1 M letters:");
            MeasurePaste(app, WriteMemoContract(home.Path() + QStringLiteral("/Documents/Договор с полем.ordv")),
                         "  into a multi-line field:");
        }
        ReleasePaneProfile();
        PrintMachine();
        return 0;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--large") {
        {
            TempHome home;
            OrdovellApp app;
            if (!app.StartUp({})) return 1;
            WaitLoaded(app.Main()->ActiveDocument()->DocumentPane());
            const QString folder = home.Path() + QStringLiteral("/Documents/");
            MeasureLargeTyping(app, folder + QStringLiteral("4.ordv"), 4300 * 1024, "typing, 4.3 MB:");
            MeasureLargeTyping(app, folder + QStringLiteral("64.ordv"), 64ll * 1000 * 1000, "typing, 64 MB:");
            if (argc > 2 && QByteArray(argv[2]) == "--256")
                MeasureLargeTyping(app, folder + QStringLiteral("256.ordv"), (256ll << 20) - (1 << 20), "typing, 255 MiB:");
        }
        ReleasePaneProfile();
        PrintMachine();
        return 0;
    }
    // --typing: only typing on the two contracts.
    const bool typingOnly = argc > 1 && QByteArray(argv[1]) == "--typing";
    if (!typingOnly) {
        std::vector<double> starts;
        std::vector<double> steps[StartSteps::kCount];
        std::vector<double> renderers;
        for (int i = 0; i < 7; ++i) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup")});
            child.waitForFinished(60000);
            const QByteArray out = child.readAllStandardOutput();
            const int at = out.indexOf("STARTUP ");
            if (at >= 0) starts.push_back(out.mid(at + 8).split('\n').value(0).toDouble());
            const int stepsAt = out.indexOf("STEPS ");
            if (stepsAt < 0) continue;
            const QList<QByteArray> fields = out.mid(stepsAt + 6).split('\n').value(0).split(' ');
            for (int s = 0; s < StartSteps::kCount; ++s) steps[s].push_back(fields.value(s).toDouble());
            renderers.push_back(fields.value(StartSteps::kCount).toDouble());
        }
        std::sort(starts.begin(), starts.end());
        std::printf("%-28s median %6.1f ms over %zu starts (fastest %.1f, slowest %.1f)\n", "process start to library:",
                    Median(starts), starts.size(), starts.empty() ? 0 : starts.front(),
                    starts.empty() ? 0 : starts.back());
        std::printf("%-28s", "  steps (median ms):");
        for (int s = 0; s < StartSteps::kCount; ++s) std::printf(" %s %.0f;", kStepNames[s], Median(steps[s]));
        std::printf(" renderer processes %.0f\n", Median(renderers));
        std::fflush(stdout);
    }
    {
        TempHome home;
        OrdovellApp app;
        if (!app.StartUp({})) return 1;
        WaitLoaded(app.Main()->ActiveDocument()->DocumentPane());
        MeasureTyping(app, home.Document(QStringLiteral("Договор.ordv"), 1), "sample contract:");
        std::printf("%-28s %6.1f MiB (library and sample contract open)\n", "memory of all processes:",
                    TreeMemoryMiB(QCoreApplication::applicationPid()));
        MeasureTyping(app, home.Document(QStringLiteral("Договор 50 страниц.ordv"), 40), "sample contract, ~50 pages:");
        if (!typingOnly) {
            MeasurePrints(app, home);
        }
    }
    PrintMachine();
    ReleasePaneProfile();
    return 0;
}
