// What a print command does with the choices of the print dialog, decided
// apart from any window: which sheets, whether they go to a file or to the
// printer, and the print jobs handed to CUPS with their `lp` arguments.
//
// The document goes to CUPS as its own PDF (vector text and embedded fonts):
// CUPS takes application/pdf jobs and fits them to the printer itself. Each
// copy is a print job of its own holding the whole range, as the print page
// of old printed them, so two copies with no range are two jobs of every
// sheet.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The sheets a print job takes, from the print dialog's range. With no range
// chosen, every sheet. A start beyond the end or beyond the last sheet prints
// nothing and says why; an end beyond the last sheet prints to the last one
// and warns.
struct PrintRange {
    int first = 0;  // 1-based; 0 when nothing is printed
    int last = 0;
    QString message;
};
PrintRange ChoosePrintRange(bool rangeChosen, int from, int to, int sheets);

// What the print dialog chose, read off the printer it set up.
struct PrintChoice {
    enum class Sides { PrinterDefault, OneSided, LongEdge, ShortEdge };

    QString printerName;  // the CUPS queue; empty: the default destination
    QString outputFile;   // printing to a file: the file; empty otherwise
    bool rangeChosen = false;
    int from = 0;
    int to = 0;
    int copies = 1;
    Sides sides = Sides::PrinterDefault;
    bool grayscale = false;     // "print-color-mode=monochrome"; else the printer's default
    bool lastPageFirst = false; // "outputorder=reverse"
    QString media;  // the paper as CUPS names it ("A4", "Letter"); empty: the PDF's own
};

// The work of one print command.
struct PrintPlan {
    PrintRange range;                // the sheets; first == 0: nothing is printed
    QString outputFile;              // set: the sheets are written to this file as PDF
    std::vector<QStringList> jobs;   // otherwise one `lp` argument list per job (PDF on stdin)
};

// The job name every print job carries.
inline constexpr const char* kPrintJobName = "Ordovell";

PrintPlan PlanPrint(const PrintChoice& choice, int sheets);

// The print preview's zoom in percent, from 1 to 10000. A press of a zoom
// button moves it by one (none beyond the bounds); a zoom typed into the zoom
// box counts when its text reads back unchanged as a number in the bounds.
inline constexpr int kMinPreviewZoom = 1;
inline constexpr int kMaxPreviewZoom = 10000;
std::optional<int> SteppedZoom(int current, int delta);
std::optional<int> TypedZoom(const QString& text);
