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

#include <condition_variable>
#include <functional>
#include <mutex>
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

namespace {

// A window's document made from a seed: questions of one line, a question
// of options and a table question whose rows are sub-questions, and a text
// whose paragraphs name them.
constexpr int kQuestions = 6;
const wchar_t* const kWords[] = {L"ООО «Ромашка»", L"1 000 000 руб.", L"ёмкость", L"Иванов Пётр", L"", L"{Вопрос1}"};
const wchar_t* const kOptions[] = {L"да", L"нет", L"не знаю"};

std::wstring QuestionName(int q) { return L"Вопрос" + std::to_wstring(q); }

void MakeWindowDocument(CKveldDoc& doc, std::mt19937& random) {
    plain_document::SetA4(doc);
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    for (int q = 0; q < kQuestions; ++q)
        plain_document::AddQuestion(page, QuestionName(q), QuestionName(q), kWords[random() % std::size(kWords)]);
    CPar* options = plain_document::AddQuestion(page, L"Выбор", L"Выбор", kOptions[0]);
    options->m_header.m_nType = 7;
    for (const wchar_t* option : kOptions) options->AddPun()->m_strValue = option;
    CPar* table = plain_document::AddQuestion(page, L"Таблица", L"Таблица", L"");
    plain_document::AddQuestion(table->m_shell.AddRaz(), L"Строка0", L"Строка0", L"первая строка");
    CRaz* section = plain_document::AddTextSection(doc);
    for (int q = 0; q < kQuestions; ++q)
        plain_document::AddParagraph(section, L"Пункт " + std::to_wstring(q) + L": {" + QuestionName(q) +
                                                   L"}, {Выбор}, {Таблица.Строка0} {Таблица.Строка1}.");
}

// One change as the window makes it, chosen from the seed; true when it
// changed the text or its formatting (the builder takes them afresh).
bool ChangeAsTheWindowDoes(CKveldDoc& doc, std::mt19937& random) {
    CRaz* page = doc.m_body.m_shellInterview.GetRaz(0);
    CPar* question = page->GetPar(static_cast<int>(random() % kQuestions));
    CPar* options = page->GetPar(kQuestions);
    CPar* table = page->GetPar(kQuestions + 1);
    CRaz* text = doc.m_body.m_shellText.GetRaz(0);
    switch (random() % 8) {
    case 0:  // an answer typed key by key
        question->m_header.m_strValue += CString(std::wstring(1, L"Аё1 ,"[random() % 5]));
        return false;
    case 1:  // an answer pasted over
        question->m_header.m_strValue = kWords[random() % std::size(kWords)];
        return false;
    case 2: {  // another option chosen
        const int chosen = static_cast<int>(random() % std::size(kOptions));
        options->m_header.m_strValue = kOptions[chosen];
        for (int i = 0; i < options->GetPunCount(); ++i)
            options->GetPun(static_cast<WORD>(i))->m_nSelected = static_cast<WORD>(i == chosen);
        return false;
    }
    case 3: {  // a table row added, or one answered
        CRaz* rows = table->m_shell.GetRaz(0);
        if (random() % 2 == 0)
            plain_document::AddQuestion(rows, L"Строка" + std::to_wstring(rows->GetParCount()), L"Строка", L"ещё");
        else
            rows->GetPar(static_cast<int>(random() % static_cast<unsigned>(rows->GetParCount())))->m_header.m_strValue += L" 1 000";
        return false;
    }
    case 4:  // a question renamed where it stands
        question->m_header.m_strName = QuestionName(static_cast<int>(random() % (kQuestions + 2)));
        return false;
    case 5:  // the page setup's margins changed
        doc.m_body.m_shellPage.GetRaz(0)->m_header.m_nParam6 = static_cast<WORD>(10 + random() % 30);
        return false;
    case 6:  // the text changed
        text->GetPar(static_cast<int>(random() % text->GetParCount()))->m_header.m_strValue += L" {Вопрос2}";
        return true;
    default:  // the formatting changed
        SetFonts(doc, static_cast<unsigned>(random()));
        return true;
    }
}

// Calls check(doc, random) with the window's document of each seed, and
// the generator it was made with.
template <class Check>
void EachWindowDocument(const Check& check) {
    for (const unsigned seed : {5u, 6u, 7u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        CKveldDoc doc;
        MakeWindowDocument(doc, random);
        check(doc, random);
    }
}

// The page of a whole copy of the document, built apart from it.
QString PageOfACopy(const CKveldDoc& doc) {
    CKveldDoc copy;
    copy.m_body.m_shellPage = doc.m_body.m_shellPage;
    copy.m_body.m_shellText = doc.m_body.m_shellText;
    copy.m_body.m_shellInterview = doc.m_body.m_shellInterview;
    return WebPane::BodyHtml(GetDocumentPaneHtml(copy));
}

// Holds the builder before the build of a job until opened, so that the
// jobs posted meanwhile replace each other.
class BuildGate {
public:
    BuildGate() {
        DocumentPaneBuild::SetBeforeBuildForTesting([this](int serial) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_held = serial;
            m_opened.wait(lock, [this] { return m_open; });
        });
    }
    ~BuildGate() { DocumentPaneBuild::SetBeforeBuildForTesting(nullptr); }
    void Close() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = false;
    }
    void Open() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
    }
    int Held() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_held;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = true;
    int m_held = 0;
};

} // namespace

// Whatever the window changes between jobs (answers typed and pasted,
// options switched, table rows added, questions renamed, the page setup,
// the text and its formatting), and however many jobs replace the one
// waiting while a build runs, each page the builder hands back is the page
// of a whole copy of the window's document as the job found it.
TEST(DocumentPaneBuild, EachPageIsThePageOfTheWholeDocument) {
    EachWindowDocument([](CKveldDoc& doc, std::mt19937& random) {
        BuildGate gate;
        Builder builder;
        builder.Build().TakeShells(doc);
        int serial = 0;
        for (int round = 0; round < 60; ++round) {
            const int jobs = random() % 3 == 0 ? 2 + static_cast<int>(random() % 4) : 1;
            if (jobs > 1) gate.Close();
            for (int job = 0; job < jobs; ++job) {
                const int changes = 1 + static_cast<int>(random() % 3);
                bool shells = false;
                for (int change = 0; change < changes; ++change) shells = ChangeAsTheWindowDoes(doc, random) || shells;
                builder.Build().Post(doc, shells, ++serial, 0, QString());
                if (job == 0 && jobs > 1) {
                    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Held() == serial; }, 120000));
                }
            }
            const QString expected = PageOfACopy(doc);
            gate.Open();
            const std::optional<DocumentPaneBuild::Result> result = builder.ResultOf(serial);
            ASSERT_TRUE(result);
            ASSERT_TRUE(result->built);
            EXPECT_TRUE(result->html == expected) << "round " << round;
        }
    });
}

// The changes handed to the builder leave out the shells nested in the
// interview's pages, which nothing the window does writes and no file
// holds: a page never reads an answer from them, even one named as a
// question is.
TEST(DocumentPaneBuild, APageReadsNoAnswerFromAPagesNestedShell) {
    EachWindowDocument([](CKveldDoc& doc, std::mt19937&) {
        const QString page = PageOfACopy(doc);
        for (const auto& section : doc.m_body.m_shellInterview.m_sections) {
            CRaz* nested = section->m_shell.AddRaz();
            for (int q = 0; q < kQuestions; ++q)
                plain_document::AddQuestion(nested, QuestionName(q), QuestionName(q), L"ответ не отсюда");
            plain_document::AddQuestion(nested, L"Выбор", L"Выбор", L"ответ не отсюда");
        }
        for (int q = 0; q < kQuestions; ++q) doc.m_body.m_shellInterview.GetRaz(0)->GetPar(q)->m_header.m_strName = L"";
        const QString without = PageOfACopy(doc);
        EXPECT_FALSE(without.contains(QStringLiteral("ответ не отсюда")));
        EXPECT_FALSE(without == page);
    });
}

// What a job takes on the window's thread follows the change: a key typed
// into an answer, an option switched or a margin changed hands over no copy
// of the trees (no tree is made while the job is posted), a table row added
// or the text taken afresh hands over the whole interview.
TEST(DocumentPaneBuild, AKeyTypedHandsOverNoCopyOfTheTrees) {
    EachWindowDocument([](CKveldDoc& doc, std::mt19937& random) {
        BuildGate gate;
        Builder builder;
        builder.Build().TakeShells(doc);
        gate.Close();
        int serial = 1;
        builder.Build().Post(doc, false, serial, 0, QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Held() == serial; }, 120000));
        CPar* typed = doc.m_body.m_shellInterview.GetRaz(0)->GetPar(static_cast<int>(random() % kQuestions));
        CPar* options = doc.m_body.m_shellInterview.GetRaz(0)->GetPar(kQuestions);
        const std::function<bool()> changes[] = {
            [&] { return typed->m_header.m_strValue += L"ё", false; },
            [&] { return options->GetPun(1)->m_nSelected ^= 1, false; },
            [&] { return doc.m_body.m_shellPage.GetRaz(0)->m_header.m_nParam6 += 1, false; },
            [&] {
                CRaz* rows = doc.m_body.m_shellInterview.GetRaz(0)->GetPar(kQuestions + 1)->m_shell.GetRaz(0);
                return plain_document::AddQuestion(rows, L"Строка9", L"Строка9", L"ещё"), true;
            },
            [&] { return true; },
        };
        for (size_t change = 0; change < std::size(changes); ++change) {
            const bool copies = changes[change]();
            const std::uint64_t before = TreeStructureGeneration();
            builder.Build().Post(doc, change == 4, ++serial, 0, QString());
            EXPECT_EQ(TreeStructureGeneration() != before, copies) << change;
        }
        const QString expected = PageOfACopy(doc);
        gate.Open();
        const std::optional<DocumentPaneBuild::Result> result = builder.ResultOf(serial);
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->html == expected);
    });
}
