// What the printing tests share: files in the build tree, the text of a
// PDF's sheets as pdftotext reads it, and the sample contract with a header
// and a footer on every sheet.
#pragma once

#include "model/KveldDoc.h"
#include "render/SupplyContractSample.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <QProcess>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// A scheme of the tests' own, with local access (PrintTestMain.cpp).
inline constexpr char kOpenTestScheme[] = "ordovell-open";
// Set, the tests run without the web engine's switches that contain pages.
inline constexpr char kWithoutEngineSwitches[] = "ORDOVELL_TEST_WITHOUT_ENGINE_SWITCHES";

namespace print_test {

inline QString OutputPath(const QString& name) {
    QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
    return QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/") + name;
}

// The text of sheet `page` of a PDF file (0: every sheet) as pdftotext
// reads it.
inline QString SheetText(const QString& pdfPath, int page = 0) {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << pdfPath << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Writes the PDF into the build tree; its path.
inline QString Save(const QByteArray& pdf, const QString& name) {
    const QString path = OutputPath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    return path;
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The size in pixels of every image in a PDF file, as pdfimages lists them;
// none when pdfimages cannot read it.
inline std::optional<std::vector<QSize>> PdfImages(const QString& pdfPath) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    std::vector<QSize> images;
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Two lines of heading, then: page num type width height ...
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList cols = lines[i].split(' ', Qt::SkipEmptyParts);
        if (cols.size() > 4) images.emplace_back(cols[3].toInt(), cols[4].toInt());
    }
    return images;
}

// Whether the widget, grabbed, shows something other than its background
// (a sheet drawn with text on it).
inline bool ShowsText(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 100) ++dark;
    return dark > 50;
}

inline CPun& Band(CKveldDoc& doc, int i) { return doc.m_body.m_shellPage.GetRaz(0)->GetPar(i)->m_header; }

// The sample contract, its text four times over, with a header on every
// sheet, another on the first and on even sheets, and a footer "n of N".
inline void PrepareContract(CKveldDoc& doc) {
    supply_contract::BuildTemplate(doc, 4);
    supply_contract::FillAnswers(doc, true);
    CRaz* setup = doc.m_body.m_shellPage.GetRaz(0);
    while (setup->GetParCount() < 6) setup->AddPar();
    Band(doc, 0).m_strValue = L"Договор поставки — экземпляр покупателя";
    Band(doc, 0).m_strCaption = L"Arial";
    Band(doc, 0).m_nParam1 = 9;
    Band(doc, 0).m_nParam5 = 8;
    Band(doc, 1).m_strName = L"ПЕРВЫЙ ЛИСТ";
    Band(doc, 1).m_nSelected = 1;
    Band(doc, 1).m_strCaption = L"Arial";
    Band(doc, 1).m_nParam1 = 9;
    Band(doc, 1).m_nParam5 = 8;
    Band(doc, 2).m_strCondition = L"ЧЁТНЫЙ ЛИСТ";
    Band(doc, 2).m_nSelected = 1;
    Band(doc, 3).m_strValue = L"Лист {НОМЕРСТРАНИЦЫ} из <SPAN CLASS=hfPageTotal></SPAN>";
}

}  // namespace print_test
