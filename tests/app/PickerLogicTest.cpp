// The pickers' logic without a window: the question a picker starts from,
// the calculator's keys and its evaluation, the calendar's reading of an
// answer and its date pattern, the snippet list files and the library links.
#include "app/CalculatorModel.h"
#include "app/CalendarModel.h"
#include "app/LibraryLinks.h"
#include "app/PickerQuestion.h"
#include "app/SnippetLists.h"

#include "AppTestSupport.h"
#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "platform/Archive.h"
#include "platform/Convert.h"
#include "platform/DatePatterns.h"
#include "platform/FileIo.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Readable text for gtest's messages, which take narrow strings, and the way to measure a name in
// UTF-8 bytes rather than characters.
std::string U8(const CString& text) { return WideToUtf8(text.str()); }

// The name is matched exactly by FindPickerQuestion, while the caption goes through expansion
// before it is returned.
CPar* AddQuestion(CRaz& page, const wchar_t* name, const wchar_t* value, const wchar_t* caption, WORD kind = 1) {
    CPar* question = page.AddPar();
    question->m_header.m_strName = name;
    question->m_header.m_strValue = value;
    question->m_header.m_strCaption = caption;
    question->m_header.m_nType = kind;
    return question;
}

// Two pages that both ask "Дата", as interviews of two parties do.
class PickerQuestionTest : public ::testing::Test {
protected:
    void SetUp() override {
        CRaz* first = m_doc.m_body.m_shellInterview.AddRaz();
        first->m_header.m_strName = L"Стороны";
        AddQuestion(*first, L"Город", L"Москва", L"Город");
        AddQuestion(*first, L"Дата", L"01.02.2021", L"Дата первой стороны");
        // The second page has no questions, so the tests can show a page that exists but holds no
        // match.
        m_doc.m_body.m_shellInterview.AddRaz()->m_header.m_strName = L"Пусто";
        CRaz* third = m_doc.m_body.m_shellInterview.AddRaz();
        third->m_header.m_strName = L"Поставка";
        AddQuestion(*third, L"Дата", L"15.03.2021", L"Дата поставки");
        // The caption mixes tags, an entity and a reference to the answer of a question on another
        // page, so the three are handled in one expansion.
        AddQuestion(*third, L"Заголовок", L"", L"<B>Договор</B> в г. &quot;{Город}&quot;");
    }
    CKveldDoc m_doc;
};

TEST_F(PickerQuestionTest, ThePageOnScreenComesFirstThenTheLastPageWithTheName) {
    m_doc.m_nCurPage = 1;
    PickerQuestion onFirst = FindPickerQuestion(m_doc, L"Дата");
    EXPECT_TRUE(onFirst.found);
    EXPECT_EQ(onFirst.value, CString(L"01.02.2021")) << "the field the user sees, not the later page's";
    EXPECT_EQ(onFirst.caption, CString(L"Дата первой стороны"));

    m_doc.m_nCurPage = 3;
    EXPECT_EQ(FindPickerQuestion(m_doc, L"Дата").value, CString(L"15.03.2021"));
    // No page 0, an empty page 2 and a number past the last page all fall back to the same search,
    // where the last page with the name wins. An out-of-range page must not be indexed.
    for (int shown : {0, 2, 7}) {
        m_doc.m_nCurPage = shown;
        EXPECT_EQ(FindPickerQuestion(m_doc, L"Дата").value, CString(L"15.03.2021")) << "page " << shown;
    }
    m_doc.m_nCurPage = 3;
    // "Город" is on page 1 alone, so the page shown has a preference and does not limit the
    // search.
    EXPECT_EQ(FindPickerQuestion(m_doc, L"Город").value, CString(L"Москва")) << "found on another page";

    // Names match exactly: a different case or a trailing blank is another question.
    for (const wchar_t* other : {L"дата", L"Дата ", L"Нет такого"}) {
        PickerQuestion none = FindPickerQuestion(m_doc, other);
        EXPECT_FALSE(none.found) << U8(other);
        // Without a match the value and caption are empty, so a picker has plain defaults to start
        // from.
        EXPECT_TRUE(none.value.IsEmpty());
        EXPECT_TRUE(none.caption.IsEmpty());
    }
}

TEST_F(PickerQuestionTest, APromptWithBracesIsExpandedForTheTitle) {
    // The tags are dropped, the entities become quotation marks, and {Город} is replaced by its
    // answer, "Москва".
    EXPECT_EQ(FindPickerQuestion(m_doc, L"Заголовок").caption, CString(L"Договор в г. \"Москва\""));
}

// --- Calculator -------------------------------------------------------------

CalculatorModel Pressed(const CString& start, std::initializer_list<CalcKey> keys) {
    // What Press returns is dropped here; the table below judges by the text and the count, and a
    // separate test looks at the result of Equals.
    CalculatorModel model(start);
    for (CalcKey key : keys) model.Press(key);
    return model;
}

TEST(CalculatorModelTest, KeysBuildAndEvaluateTheExpression) {
    using K = CalcKey;
    // `text` is the entry after the last key and `count` the caption with its leading blank and
    // the number of digits.
    struct Case {
        const wchar_t* start;
        // An initializer_list does not own its keys. Their arrays live as long as `cases` because
        // it is brace-initialised in place; filling a Case by assignment from a temporary list
        // would leave it dangling.
        std::initializer_list<CalcKey> keys;
        const wchar_t* text;
        const wchar_t* count;
    };
    // Results are rounded to six decimals: 1/3 gives "0,333333", seven digits with the leading
    // zero. A division by zero leaves the entry as typed, so "1/0" still counts two digits.
    const Case cases[] = {
        {L"", {K::Digit1, K::Digit2, K::Comma, K::Digit5, K::Plus, K::Digit1, K::Equals}, L"13,5", L" 3"},
        {L"", {K::Digit1, K::Divide, K::Digit3, K::Equals}, L"0,333333", L" 7"},
        {L"", {K::Digit2, K::Times, K::OpenParen, K::Digit3, K::Plus, K::Digit4, K::CloseParen, K::Equals}, L"14", L" 2"},
        {L"", {K::Digit5, K::Minus, K::Digit8, K::Equals}, L"-3", L" 1"},
        {L"12,5", {K::Equals}, L"12,5", L" 3"},                      // no operator: unchanged
        {L"", {K::Comma, K::Point}, L"", L" 0"},                      // nothing to put a comma after
        {L"7+", {K::Comma, K::Point}, L"7+", L" 1"},                  // nor right after an operator
        {L"7", {K::Comma}, L"7,", L" 1"},
        {L"7", {K::Point, K::Point}, L"7..", L" 1"},                  // a point after anything
        {L"", {K::Backspace}, L"", L" 0"},
        {L"123", {K::Backspace, K::Space, K::Digit9}, L"12 9", L" 3"},
        {L"123+4", {K::Clear}, L"", L" 0"},
        {L"1 000+1", {K::Equals}, L"1001", L" 4"},                    // blanks go before evaluation
        {L"972\u00A0612,50+0,5", {K::Equals}, L"972613", L" 6"},      // and no-break ones
        {L"1/3000000", {K::Minus, K::Digit1, K::Divide, K::Digit1, K::Digit0, K::Digit0, K::Digit0, K::Digit0,
                        K::Digit0, K::Digit0, K::Digit0, K::Digit0, K::Equals}, L"0", L" 1"},  // never "-0"
        {L"1/0", {K::Equals}, L"1/0", L" 2"},                        // no "inf" in the answer
        {L"0/0", {K::Equals}, L"0/0", L" 2"},
        {L"2,5*2", {K::Equals}, L"5", L" 1"},
    };
    for (const Case& c : cases) {
        // A new model for each row, so no row depends on the entry left by the one before.
        CalculatorModel model = Pressed(c.start, c.keys);
        EXPECT_EQ(model.Text(), CString(c.text)) << U8(c.start);
        EXPECT_EQ(model.CountCaption(), CString(c.count)) << U8(c.start);
    }
}

TEST(CalculatorModelTest, EqualsSaysWhetherItGaveANumber) {
    CalculatorModel division(L"1/0");
    // The false is how a caller learns that there is no number, as the text itself stays "1/0".
    EXPECT_FALSE(division.Press(CalcKey::Equals));
    CalculatorModel sum(L"1+1");
    EXPECT_TRUE(sum.Press(CalcKey::Equals));
    // The operand is what follows the last operator or bracket, so an open bracket cuts it off
    // like a plus does, and a closing one at the end leaves it empty.
    EXPECT_EQ(GetLastOperand(L"12+(3,5"), CString(L"3,5"));
    EXPECT_EQ(GetLastOperand(L"12,5"), CString(L"12,5"));
    EXPECT_EQ(GetLastOperand(L"12)"), CString(L""));
}

TEST(CalculatorModelTest, ALongExpressionIsEvaluatedWhole) {
    // 300 terms: far beyond the 255 characters an 8-bit buffer would keep.
    CString text = L"1";
    // The text starts with one term and gains 299 more, giving a sum of 300 and a length of 1 +
    // 299 * 4 = 1197 characters.
    for (int i = 0; i < 299; ++i) text += L" + 1";
    EXPECT_GT(text.GetLength(), 1000);
    EXPECT_EQ(EvaluateCalculatorText(text).text, CString(L"300"));
    EXPECT_EQ(EvaluateCalculatorText(L"1234567890123456789/1234567890123456789").text, CString(L"1"))
        << "a long number is read whole";
}

TEST(CalculatorModelTest, VariablesAreSharedWithTemplateArithmetic) {
    CKveldDoc doc;
    CParser parser(&doc);
    // The variable is set through the parser and read by the calculator, which is not given that
    // parser: the variables live outside the object.
    parser.Calculate(L"calcshared=21");
    EXPECT_EQ(EvaluateCalculatorText(L"calcshared*2").text, CString(L"42"));
    // The other direction: the assignment in brackets yields its value, so 4 + 1 = 5, and the
    // parser then sees calcback as 4.
    EXPECT_EQ(EvaluateCalculatorText(L"(calcback=4)+1").text, CString(L"5"));
    EXPECT_EQ(parser.Calculate(L"calcback*3"), CString(L"12"));
    // As the variables outlast this parser, both are assigned nothing at the end so that other
    // tests do not find them.
    parser.Calculate(L"calcshared=");
    parser.Calculate(L"calcback=");
}

// --- Calendar ---------------------------------------------------------------

TEST(CalendarModelTest, TheAnswerIsCleanedForTheDateReader) {
    struct Case {
        const wchar_t* answer;
        const wchar_t* cleaned;
    };
    // A weekday before a comma and the year word at the end are dropped. The February ending is
    // turned into the basic form with the capital kept, while "марта" stays as it is.
    const Case cases[] = {
        {L"15 февраля 2021 г.", L"15 февраль 2021"},
        {L"15 Февраля 2021 года", L"15 Февраль 2021"},
        {L"Monday, 15 марта 2021 г.", L"15 марта 2021"},
        {L"1 марта 2020 года", L"1 марта 2020"},
        {L"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(CleanDateAnswer(c.answer), CString(c.cleaned)) << U8(c.answer);
}

TEST(CalendarModelTest, TheCalendarOpensOnTheAnswerOrOnToday) {
    // Today is passed in, so the fallback can be checked against a fixed day and not the clock.
    const CalendarDay today{2026, 12, 16};
    struct Case {
        const wchar_t* answer;
        CalendarDay day;
    };
    // The range begins with 01.01.1900: the day before it falls back to today, as do an empty
    // text, words and a day that does not exist, such as 30 February.
    const Case cases[] = {
        {L"15 февраля 2021 г.", {2021, 2, 15}},
        {L"1 марта 2020 года", {2020, 3, 1}},
        {L"31.12.1999", {1999, 12, 31}},
        {L"01.01.1900", {1900, 1, 1}},
        {L"31.12.1899", today},
        {L"", today},
        {L"не дата", today},
        {L"30.02.2021", today},
    };
    for (const Case& c : cases) EXPECT_EQ(CalendarStartDay(c.answer, today), c.day) << U8(c.answer);
}

TEST(CalendarModelTest, TheChosenDayIsWrittenInTheLongPattern) {
    // Settings and patterns are both process-wide, so both are reset; a pattern chosen in another
    // test would otherwise still apply.
    SetSettingsStore(nullptr);
    ResetDateFormatPatterns();
    EXPECT_EQ(FormatCalendarDay({2021, 2, 15}), CString(L"15 февраля 2021 г."));
    // A day past the end of the month gives an empty text and is not carried over into March.
    EXPECT_EQ(FormatCalendarDay({2021, 2, 30}), CString()) << "no such day";

    // The pattern the settings name, when the locale offers it.
    SetSettingsStore(nullptr);
    // The calls above have already used the default pattern, so it is reset before the setting
    // names another one.
    ResetDateFormatPatterns();
    SetSettingString(L"LongDateFormat", L"dddd, d MMMM yyyy 'г.'");
    EXPECT_EQ(FormatCalendarDay({2021, 2, 15}), CString(L"понедельник, 15 февраля 2021 г."));
    // Put back at the end, or later tests would get dates with the weekday in front.
    SetSettingsStore(nullptr);
    ResetDateFormatPatterns();
}

// --- Snippet lists ----------------------------------------------------------

class SnippetListTest : public ::testing::Test {
protected:
    // Each test gets its own empty folder, so a list found there was written by the test itself.
    // The path ends in a slash because file names are appended to it directly.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(m_dir.path() + "/dict");
        m_dict = CString((m_dir.path() + "/dict/").toStdWString());
        MessageBoxLog::Reset();
    }
    void TearDown() override { MessageBoxLog::Reset(); }
    // Every file of the dict folder and beside it.
    std::vector<std::string> FilesUnder(const QString& folder) const {
        // Paths are given relative to the temporary folder whichever folder is walked, so a file
        // in the right place begins with "dict/". Folders are skipped.
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.toStdString()))
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(m_dir.path().toStdString()));
        return files;
    }
    // Opens a second list on the same question, so the comparison is with what reached the file
    // and not with the first list's memory.
    std::vector<CString> Stored(const CString& question) {
        SnippetList list;
        list.Open(m_dict, question);
        return list.Snippets();
    }

    QTemporaryDir m_dir;
    CString m_dict;
};

TEST_F(SnippetListTest, EveryNameStaysOneFileInsideTheDictFolder) {
    // 300 Cyrillic letters take 600 bytes in UTF-8, well over the 255 that a file name may have.
    const std::wstring longName(300, L'Щ');
    // Parent steps, absolute paths, separators written as entities, a drive, a share, digits
    // alone, a leading dot, an escape-like text and a line break: each is a name that would be
    // trouble if used as a path unchanged.
    const wchar_t* names[] = {L"..", L"../../escape", L"/etc/passwd", L"a/b", L"&slash;..&slash;x", L"C:\\Windows\\x",
                              L"\\\\server\\share", L"123", L".hidden", L"%2F", L"строка\nвторая", longName.c_str()};
    for (const wchar_t* name : names) {
        SnippetList list;
        list.Open(m_dict, name);
        // A list whose file does not exist yet is already in the Stored state; Add then creates
        // the file.
        EXPECT_EQ(list.GetState(), SnippetList::State::Stored) << U8(name);
        EXPECT_TRUE(list.Add(L"фрагмент " + CString(name)));
        const fs::path path = ToFsPath(list.Path());
        // parent_path of a path ending in a slash is the folder itself, so both sides name the
        // dict folder.
        EXPECT_EQ(path.parent_path().lexically_normal(), ToFsPath(m_dict).parent_path().lexically_normal()) << U8(name);
        EXPECT_TRUE(fs::is_regular_file(path)) << U8(name);
        EXPECT_LE(path.filename().string().size(), 255u);
        // The text contains the name, so two names sharing a file would show up as a wrong or
        // longer list.
        EXPECT_EQ(Stored(name), std::vector<CString>{L"фрагмент " + CString(name)}) << U8(name);
    }
    // One file per name, all in the dict folder, no two names sharing one.
    const std::vector<std::string> files = FilesUnder(m_dir.path());
    // The walk starts above dict, so a file put beside it is counted too. Fewer files than names
    // would mean a shared file or one written outside the temporary folder.
    EXPECT_EQ(files.size(), std::size(names));
    // rfind with position 0 tests the beginning of the string.
    for (const std::string& file : files) EXPECT_EQ(file.rfind("dict/", 0), 0u) << file;
    // The leading dot is written as %2E, so the result is neither a parent step nor a hidden file.
    // An empty name becomes a lone "%".
    EXPECT_EQ(SnippetListFileName(L".."), CString(L"%2E..lst"));
    EXPECT_EQ(SnippetListFileName(L""), CString(L"%.lst"));
    // The digits are dropped first, which leaves an empty name and so the same file as for "".
    EXPECT_EQ(SnippetListPath(m_dict, L"123"), m_dict + L"%.lst") << "a name of digits only";
    EXPECT_EQ(SnippetListFileName(L"Город"), CString(L"Город.lst"));
}

TEST_F(SnippetListTest, OverlongNamesKeepTheirBeginningAndDifferByTheirHash) {
    // The two names differ in their 201st letter alone, beyond what fits into 255 bytes, so the
    // kept beginning cannot tell them apart.
    const CString a(std::wstring(200, L'Ж') + L"а");
    const CString b(std::wstring(200, L'Ж') + L"б");
    const CString fileA = SnippetListFileName(a), fileB = SnippetListFileName(b);
    EXPECT_NE(fileA, fileB);
    EXPECT_LE(U8(fileA).size(), 255u);
    EXPECT_EQ(fileA.Left(10), CString(std::wstring(10, L'Ж')));
    // The doubled percent sign marks a shortened name and sets the hash off from the beginning.
    EXPECT_GE(fileA.Find(L"%%"), 0);
    EXPECT_EQ(fileA.Right(4), CString(L".lst"));
    // A name that changed between calls would leave the stored list impossible to find again.
    EXPECT_EQ(SnippetListFileName(a), fileA) << "the same name gives the same file every time";
}

TEST_F(SnippetListTest, QuestionsDifferingInDigitsShareOneList) {
    EXPECT_EQ(SnippetListName(L"Товар12"), CString(L"Товар"));
    SnippetList first;
    first.Open(m_dict, L"Товар1");
    first.Add(L"Бумага");
    // Opened after the first list has added its snippet, because a list reads the file when it is
    // opened.
    SnippetList second;
    second.Open(m_dict, L"Товар2");
    EXPECT_EQ(second.Path(), first.Path());
    EXPECT_EQ(second.Snippets(), std::vector<CString>{L"Бумага"});
}

TEST_F(SnippetListTest, AddingIgnoresBlanksEditingAndDeletingMatchExactly) {
    SnippetList list;
    list.Open(m_dict, L"Суд");
    // Two blanks before "г." on purpose: they are stored as typed, and the exact matches below
    // depend on them.
    EXPECT_TRUE(list.Add(L"Арбитражный суд  г. Москвы"));
    // Add compares with the blanks removed, so spacing alone does not make a new snippet.
    EXPECT_FALSE(list.Add(L"Арбитражныйсудг.Москвы")) << "the same snippet once blanks are gone";
    EXPECT_FALSE(list.Add(L"   ")) << "nothing but blanks";
    EXPECT_TRUE(list.Add(L"арбитражный суд"));
    EXPECT_TRUE(list.Add(L"Бабушкинский районный суд"));
    // The sorting ignores case: the lower-case line comes first because it is the shorter of two
    // with the same beginning.
    EXPECT_EQ(list.SortedLines(), (std::vector<CString>{L"арбитражный суд", L"Арбитражный суд  г. Москвы",
                                                        L"Бабушкинский районный суд"}));
    EXPECT_EQ(FindLineNoCase(list.SortedLines(), L"АРБИТРАЖНЫЙ СУД"), 0);
    EXPECT_EQ(FindLineNoCase(list.SortedLines(), L"Арбитражный суд г. Москвы"), -1) << "selection is exact but for case";

    // Replace returns how many snippets it changed. With one blank instead of two nothing matches,
    // so it is 0.
    EXPECT_EQ(list.Replace(L"Арбитражный суд г. Москвы", L"x"), 0) << "edits match exactly";
    // Unlike Add, Replace does not look for duplicates, so the list now holds "Бабушкинский
    // районный суд" twice.
    EXPECT_EQ(list.Replace(L"арбитражный суд", L"Бабушкинский районный суд"), 1);
    EXPECT_FALSE(list.Remove(L"бабушкинский районный суд"));
    // One of the two equal snippets goes and the other stays, as the stored list shows.
    EXPECT_TRUE(list.Remove(L"Бабушкинский районный суд"));
    EXPECT_EQ(Stored(L"Суд"), (std::vector<CString>{L"Арбитражный суд  г. Москвы", L"Бабушкинский районный суд"}))
        << "file order is the order of addition; an edit may equal another snippet";
}

TEST_F(SnippetListTest, TheFileIsTheArchiveOfASnippetShell) {
    SnippetList list;
    list.Open(m_dict, L"Город");
    list.Add(L"Москва");
    list.Add(L"Санкт-Петербург");
    CShell shell;
    // An archive built from bytes is read by Serialize; the one built without them further down is
    // written to.
    CArchive ar(ReadWholeFile(list.Path()));
    shell.Serialize(ar);
    // Each snippet is a page of the shell with the text as its name and no paragraphs. Asserted,
    // since GetRaz(1) needs two pages.
    ASSERT_EQ(shell.GetRazCount(), 2);
    EXPECT_EQ(shell.GetRaz(1)->m_header.m_strName, CString(L"Санкт-Петербург"));
    EXPECT_EQ(shell.GetRaz(1)->GetParCount(), 0);

    // A shorter list replaces the file whole: nothing of the longer one stays.
    list.Remove(L"Санкт-Петербург");
    CArchive again(ReadWholeFile(list.Path()));
    CShell shorter;
    shorter.Serialize(again);
    EXPECT_EQ(shorter.GetRazCount(), 1);
    // The shell is written again and compared byte by byte, because a reader that stops after one
    // page would not notice old bytes left at the end.
    CArchive rewritten;
    shorter.Serialize(rewritten);
    EXPECT_EQ(ReadWholeFile(list.Path()), rewritten.GetBuffer());
}

TEST_F(SnippetListTest, AnEmptyFileIsAnEmptyList) {
    const CString path = SnippetListPath(m_dict, L"Город");
    // A file of zero length exists but holds no archive; it has to count as an empty list and not
    // as a damaged one.
    ASSERT_TRUE(WriteTextFile(QString::fromStdWString(path.str()), QByteArray()));
    SnippetList list;
    list.Open(m_dict, L"Город");
    EXPECT_EQ(list.GetState(), SnippetList::State::Stored);
    EXPECT_TRUE(list.Snippets().empty());
    EXPECT_TRUE(list.Add(L"Тверь"));
    EXPECT_EQ(Stored(L"Город"), std::vector<CString>{L"Тверь"});
}

TEST_F(SnippetListTest, ADamagedListIsReportedAndNeverOverwritten) {
    const CString path = SnippetListPath(m_dict, L"Город");
    // The length is given because the zero bytes would otherwise end the text early: 4 bytes and
    // 24 characters make 28.
    const QByteArray damaged("\x05\x00\x00\x00garbage that is no shell", 28);
    ASSERT_TRUE(WriteTextFile(QString::fromStdWString(path.str()), damaged));
    SnippetList list;
    list.Open(m_dict, L"Город");
    EXPECT_EQ(list.GetState(), SnippetList::State::Unreadable);
    // Taking the messages empties the log, so the check at the end sees those that came after
    // opening.
    std::vector<RecordedMessage> messages = MessageBoxLog::Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_GE(messages[0].text.Find(L"не прочитан"), 0) << U8(messages[0].text);
    // Add succeeds in memory while the file keeps its bytes, so whatever can still be rescued from
    // it is not lost.
    EXPECT_TRUE(list.Add(L"Тверь")) << "the run goes on with the list in memory";
    EXPECT_EQ(list.Snippets(), std::vector<CString>{L"Тверь"});
    EXPECT_EQ(ReadTextFile(QString::fromStdWString(path.str())), damaged);
    EXPECT_TRUE(MessageBoxLog::Take().empty()) << "reported once";
}

TEST_F(SnippetListTest, AFailedSaveLeavesTheFileWholeAndIsReportedOnce) {
    SnippetList list;
    list.Open(m_dict, L"Город");
    list.Add(L"Москва");
    const std::string before = ReadWholeFile(list.Path());
    // While this hook returns true, writes fail. It is global, so it has to be cleared before the
    // test ends.
    SetWriteFaultForTesting([] { return true; });
    list.Add(L"Тверь");
    list.Add(L"Псков");
    SetWriteFaultForTesting(nullptr);
    EXPECT_EQ(ReadWholeFile(list.Path()), before) << "the old list stays whole";
    // Two saves failed and one message came, so the user is not told again at each snippet.
    EXPECT_EQ(MessageBoxLog::Take().size(), 1u);
    // The walk covers the whole temporary folder, so a half-written file beside the list would be
    // counted.
    EXPECT_EQ(FilesUnder(m_dir.path()).size(), 1u) << "no temporary file left behind";
}

// --- Library links ----------------------------------------------------------

class LibraryLinkTest : public ::testing::Test {
protected:
    // The library is a subfolder, and secret.ordv lies beside it. That file really exists, so a
    // refused link cannot be mistaken for a missing one.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const QString root = m_dir.path();
        WriteTextFile(root + "/Ордовелл/Договоры/Договор поставки.ordv", "x");
        WriteTextFile(root + "/Ордовелл/Библиотека.ordv", "x");
        WriteTextFile(root + "/secret.ordv", "x");
        // Written before the symbolic links, as it brings the folder "Формы" into being for them.
        WriteTextFile(root + "/Ордовелл/Формы/Внутри.ordv", "x");
        // One link leads out of the library and one stays inside, so the tests can tell whether
        // the real target is checked or just the spelling of the path.
        fs::create_symlink((root + "/secret.ordv").toStdString(), (root + "/Ордовелл/Формы/Наружу.ordv").toStdString());
        fs::create_symlink((root + "/Ордовелл/Формы/Внутри.ordv").toStdString(),
                           (root + "/Ордовелл/Формы/Ярлык.ordv").toStdString());
        m_library = CString((root + "/Ордовелл/").toStdWString());
    }
    QTemporaryDir m_dir;
    CString m_library;
};

TEST_F(LibraryLinkTest, CatalogueLinksOpenTemplatesInsideTheLibrary) {
    using O = LibraryLinkTarget::Outcome;
    // Four spellings of one document: entities, backslashes or plain slashes, with or without a
    // separator in front, and with blanks around the whole. They must all give the same path.
    for (const wchar_t* link : {L"&slash;Договоры&slash;Договор&space;поставки", L"  \\Договоры\\Договор поставки ",
                                L"Договоры&slash;Договор&space;поставки", L"Договоры/Договор поставки"}) {
        const LibraryLinkTarget target = ResolveLibraryLink(link, m_library);
        EXPECT_EQ(target.outcome, O::Open) << U8(link);
        EXPECT_EQ(target.name, CString(L"Договор поставки"));
        // The path is rebuilt with forward slashes and the .ordv suffix, whatever the link used.
        EXPECT_EQ(target.path, m_library + L"Договоры/Договор поставки.ordv");
    }
    EXPECT_EQ(ResolveLibraryLink(L"Библиотека", m_library).outcome, O::Open);
    EXPECT_EQ(ResolveLibraryLink(L"&slash;Формы&slash;Ярлык", m_library).outcome, O::Open)
        << "a link inside the library may lead to another file inside it";

    // A well-formed link inside the library to a file that is not there: Missing, and the message
    // names the last part of the link without its folder.
    const LibraryLinkTarget missing = ResolveLibraryLink(L"&slash;Договоры&slash;Нет&space;такого", m_library);
    EXPECT_EQ(missing.outcome, O::Missing);
    EXPECT_EQ(missing.message, CString(L"Документ \"Нет такого\" не найден."));
}

TEST_F(LibraryLinkTest, LinksOutOfTheLibraryAreRefused) {
    // Without the suffix, as catalogue links are written, so the absolute link stands for the
    // existing secret.ordv.
    const std::string outside = m_dir.path().toStdString() + "/secret";
    const std::wstring absolute = Utf8ToWide(outside);
    // The ways out differ: climbing at the start or from inside a folder, a symbolic link, an
    // absolute path, a home folder, a drive and a network share.
    for (const std::wstring& link :
         {std::wstring(L"&slash;..&slash;secret"), std::wstring(L"..\\secret"), std::wstring(L"Договоры/../../secret"),
          std::wstring(L"&slash;Формы&slash;Наружу"), absolute, std::wstring(L"~/secret"),
          std::wstring(L"C:&slash;secret"), std::wstring(L"\\\\server\\share\\secret")}) {
        const LibraryLinkTarget target = ResolveLibraryLink(CString(link), m_library);
        EXPECT_EQ(target.outcome, LibraryLinkTarget::Outcome::Refused) << WideToUtf8(link);
        EXPECT_GE(target.message.Find(L"за пределы библиотеки"), 0);
        // A refused link carries no path, so a caller that overlooks the outcome has nothing to
        // open.
        EXPECT_TRUE(target.path.IsEmpty());
    }
}

}  // namespace
