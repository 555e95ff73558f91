// The document pane's builder works on a document of its own: what a build
// keeps with the records for the next one (the reading of each block, the
// openings its table cells wrote last) is never shared with the window's
// document, which the user-interface thread builds meanwhile (a reload of
// the pane, a print, the formatting dialog).
#include "app/DocumentPaneBuild.h"

#include "PlainDocument.h"
#include "app/WebPane.h"
#include "model/KveldDoc.h"
#include "render/PageBridge.h"

#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace {

// A document whose paragraphs hold tables whose cells are written alike: a
// cell's reading is shared by the blocks that write it, and each block
// writes its opening in its own font. Made from a fixed seed.
void MakeTables(CKveldDoc& doc, unsigned seed) {
    plain_document::SetA4(doc);
    plain_document::AddQuestion(doc.m_body.m_shellInterview.AddRaz(), L"Сумма", L"Сумма", L"1 000 руб.");
    CRaz* section = plain_document::AddTextSection(doc);
    std::mt19937 random(seed);
    const wchar_t* const cells[] = {L"{ЯЧЕЙКА:}", L"{ЯЧЕЙКА:ЖИР:}", L"{ЯЧЕЙКА:КУРСИВ:}", L"{ЯЧЕЙКА:X-SMALL:1,,,,50%}",
                                    L"{ЯЧЕЙКА:ЖИР ЦЕНТР:1,1,1,1,50%}"};
    const wchar_t* const words[] = {L"Поставщик", L"ёмкость", L"1 000 000", L"руб.", L"«Ромашка»"};
    for (int i = 0; i < 80; ++i) {
        std::wstring text = L"{ТАБЛИЦА:100%,3}";
        for (int row = 0; row < 3; ++row) {
            text += L"{СТРОКА:}";
            for (int cell = 0; cell < 3; ++cell) {
                text += cells[random() % std::size(cells)];
                text += words[random() % std::size(words)];
                if (cell == 2) text += L" {Сумма}";
            }
        }
        text += L"{КОНЕЦТАБЛИЦЫ}";
        plain_document::AddParagraph(section, text);
    }
}

// Gives each paragraph a font of its own (face, size, weight, slant), from
// a fixed seed.
void SetFonts(CKveldDoc& doc, unsigned seed) {
    std::mt19937 random(seed);
    const wchar_t* const faces[] = {L"Times New Roman", L"Arial", L"Verdana"};
    for (const auto& paragraph : doc.m_body.m_shellText.GetRaz(0)->m_entries) {
        paragraph->m_header.m_strCaption = faces[random() % std::size(faces)];
        paragraph->m_header.m_nParam1 = static_cast<WORD>(8 + random() % 10);
        paragraph->m_header.m_nParam2 = static_cast<WORD>(random() % 2);
        paragraph->m_header.m_nParam3 = static_cast<WORD>(random() % 2);
    }
}

void MakeTablesInManyFonts(CKveldDoc& doc, unsigned seed, unsigned fonts) {
    MakeTables(doc, seed);
    SetFonts(doc, fonts);
}

// The page of the document made so, built in a document of its own.
QString PageOf(unsigned seed, unsigned fonts) {
    CKveldDoc doc;
    MakeTablesInManyFonts(doc, seed, fonts);
    return WebPane::BodyHtml(GetDocumentPaneHtml(doc));
}

// The builder, and the results it hands back.
class Builder {
public:
    Builder() {
        QObject::connect(&m_build, &DocumentPaneBuild::built, &m_build,
                         [this](const DocumentPaneBuild::Result& result) { m_results.push_back(result); });
    }
    DocumentPaneBuild& Build() { return m_build; }
    // The result of the job `serial`, once it has come.
    std::optional<DocumentPaneBuild::Result> ResultOf(int serial) {
        if (!QTest::qWaitFor([&] { return Find(serial) != nullptr; }, 120000)) return std::nullopt;
        const DocumentPaneBuild::Result* found = Find(serial);
        return found ? std::optional(*found) : std::nullopt;
    }

private:
    const DocumentPaneBuild::Result* Find(int serial) const {
        for (const DocumentPaneBuild::Result& result : m_results)
            if (result.serial == serial) return &result;
        return nullptr;
    }
    DocumentPaneBuild m_build;
    std::vector<DocumentPaneBuild::Result> m_results;
};

// Every record of the tree, in turn.
template <class Visit>
void EachRecord(const CShell& shell, const Visit& visit) {
    visit(shell.m_header);
    for (const auto& section : shell.m_sections) {
        visit(section->m_header);
        for (const auto& entry : section->m_entries) {
            visit(entry->m_header);
            for (const auto& item : entry->m_items) visit(*item);
            EachRecord(entry->m_shell, visit);
        }
        EachRecord(section->m_shell, visit);
    }
}

} // namespace

// After the builder has built the window's document, the readings the
// window's own build keeps with its records are the window's alone: none
// is held by the builder's document too.
TEST(DocumentPaneBuild, TheWindowsReadingsStayItsOwn) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        CKveldDoc doc;
        MakeTablesInManyFonts(doc, seed, seed);
        const QString expected = WebPane::BodyHtml(GetDocumentPaneHtml(doc));
        int kept = 0;
        EachRecord(doc.m_body.m_shellText, [&](const CPun& record) { kept += record.m_expansionPlan != nullptr; });
        ASSERT_GT(kept, 0);
        Builder builder;
        builder.Build().TakeShells(doc);
        for (int serial = 1; serial <= 2; ++serial) {
            builder.Build().Post(doc, serial == 2, serial, 0, QString());
            const std::optional<DocumentPaneBuild::Result> result = builder.ResultOf(serial);
            ASSERT_TRUE(result);
            ASSERT_TRUE(result->built);
            EXPECT_TRUE(result->html == expected) << serial;
            EachRecord(doc.m_body.m_shellText, [&](const CPun& record) {
                if (record.m_expansionPlan) {
                    EXPECT_EQ(record.m_expansionPlan.use_count(), 1) << serial;
                }
            });
        }
    }
}

// The window's document built on this thread while the builder builds it
// too, round after round, the window's fonts changed after each job was
// handed over (as the formatting dialog does while a build is on its way):
// each build gives the page of the fonts it was given, cell for cell.
TEST(DocumentPaneBuild, ABuildOfTheWindowAlongsideTheBuildersGivesItsOwnPage) {
    const unsigned seed = 71;
    const unsigned fonts[] = {1, 2};
    const QString pages[] = {PageOf(seed, fonts[0]), PageOf(seed, fonts[1])};
    ASSERT_FALSE(pages[0] == pages[1]);
    CKveldDoc doc;
    MakeTablesInManyFonts(doc, seed, fonts[0]);
    ASSERT_TRUE(WebPane::BodyHtml(GetDocumentPaneHtml(doc)) == pages[0]);
    Builder builder;
    for (int serial = 1; serial <= 40; ++serial) {
        const int given = serial % 2;
        SetFonts(doc, fonts[given]);
        builder.Build().Post(doc, true, serial, 0, QString());
        SetFonts(doc, fonts[1 - given]);
        for (int again = 0; again < 3; ++again)
            EXPECT_TRUE(WebPane::BodyHtml(GetDocumentPaneHtml(doc)) == pages[1 - given]) << serial;
        const std::optional<DocumentPaneBuild::Result> result = builder.ResultOf(serial);
        ASSERT_TRUE(result);
        ASSERT_TRUE(result->built);
        EXPECT_TRUE(result->html == pages[given]) << serial;
    }
}
