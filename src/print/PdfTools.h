// Small operations on PDF files held in memory, on libqpdf.
#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <vector>

// The number of pages of a PDF, or -1 (with `error` set) when it cannot be read.
int PdfPageCount(const QByteArray& pdf, QString* error = nullptr);

// The media box of each page, in points.
std::vector<QSizeF> PdfPageSizes(const QByteArray& pdf);

// Pages first..last (1-based, both included) of a PDF as a PDF of their
// own; the PDF itself when that is every page. An empty result with `error`
// set when it cannot be read or the range holds no page of it.
QByteArray ExtractPdfPages(const QByteArray& pdf, int first, int last, QString* error);

// Lays page i of `overlay` over page i of `content`, for every page both
// have; the result is `content` with the overlay drawn on top. An empty
// result with `error` set when either cannot be read.
QByteArray OverlayPdfPages(const QByteArray& content, const QByteArray& overlay, QString* error);
