/*
 * Decides what a print command does and which zooms the preview accepts, with plain values in and
 * out and no window or process involved. PlanPrint settles the range through ChoosePrintRange,
 * then fills in either the output file or the lp argument lists.
 */
#include "print/PrintPlan.h"

#include <algorithm>

// With 10 sheets, 3 to 20 becomes 3 to 10 with a warning, and 0 to 5 becomes 1 to 5.
PrintRange ChoosePrintRange(bool rangeChosen, int from, int to, int sheets) {
    if (!rangeChosen) return {1, sheets, QString()};
    if (from > to) return {0, 0, QStringLiteral("Error: Start page greater than end page")};
    if (from > sheets) return {0, 0, QStringLiteral("Error: Start page greater than number of pages in print job.")};
    if (to > sheets)
        return {std::max(from, 1), sheets,
                QStringLiteral("Warning: End page greater than number of pages in print job. Continuing Print Job.")};
    return {std::max(from, 1), to, QString()};
}

namespace {

// The IPP "sides" value of each choice; none leaves the printer's default.
const char* SidesValue(PrintChoice::Sides sides) {
    switch (sides) {
    case PrintChoice::Sides::OneSided: return "one-sided";
    case PrintChoice::Sides::LongEdge: return "two-sided-long-edge";
    case PrintChoice::Sides::ShortEdge: return "two-sided-short-edge";
    case PrintChoice::Sides::PrinterDefault: break;
    }
    return nullptr;
}

QStringList JobArguments(const PrintChoice& choice) {
    QStringList args;
    if (!choice.printerName.isEmpty()) args << QStringLiteral("-d") << choice.printerName;
    // Always one copy per job, because PlanPrint repeats the job for each copy.
    args << QStringLiteral("-t") << QString::fromLatin1(kPrintJobName) << QStringLiteral("-n") << QStringLiteral("1");
    if (!choice.media.isEmpty()) args << QStringLiteral("-o") << QStringLiteral("media=") + choice.media;
    if (const char* sides = SidesValue(choice.sides))
        args << QStringLiteral("-o") << QStringLiteral("sides=") + QString::fromLatin1(sides);
    if (choice.grayscale) args << QStringLiteral("-o") << QStringLiteral("print-color-mode=monochrome");
    if (choice.lastPageFirst) args << QStringLiteral("-o") << QStringLiteral("outputorder=reverse");
    return args;
}

}  // namespace

PrintPlan PlanPrint(const PrintChoice& choice, int sheets) {
    PrintPlan plan;
    plan.range = ChoosePrintRange(choice.rangeChosen, choice.from, choice.to, sheets);
    // With no range chosen, ChoosePrintRange answers 1 to sheets even for 0 or -1 sheets, so the
    // count is checked here as well.
    if (plan.range.first == 0 || sheets <= 0) {
        plan.range.first = plan.range.last = 0;
        return plan;
    }
    if (!choice.outputFile.isEmpty()) {
        // A file holds the sheets once, however many copies were asked for.
        plan.outputFile = choice.outputFile;
        return plan;
    }
    const QStringList args = JobArguments(choice);
    // Three copies give three equal lists; a count below 1 still gives one.
    plan.jobs.assign(static_cast<size_t>(std::max(choice.copies, 1)), args);
    return plan;
}

std::optional<int> SteppedZoom(int current, int delta) {
    // Added in a wider type, so that the sum cannot overflow before the bounds are checked.
    const long long zoom = static_cast<long long>(current) + delta;
    if (zoom < kMinPreviewZoom || zoom > kMaxPreviewZoom) return std::nullopt;
    return static_cast<int>(zoom);
}

std::optional<int> TypedZoom(const QString& text) {
    bool ok = false;
    const int zoom = text.toInt(&ok, 10);
    // Comparing with the number written back refuses forms toInt accepts, such as "+5", "007" or
    // "5" with spaces around it.
    if (!ok || QString::number(zoom) != text || zoom < kMinPreviewZoom || zoom > kMaxPreviewZoom) return std::nullopt;
    return zoom;
}
