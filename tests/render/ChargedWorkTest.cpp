// The work of a build is charged to its bound where it is done: every copy
// of a long text (an answer read, a value written into the page, a variable
// stored and read, each stage of a command that writes its value anew, the
// text of a brace group) takes a step for each kExpansionCharsPerStep
// characters it copies, once. So a template whose texts grow makes its build
// take steps in proportion, and a build that copies long values many times
// over ends at its bound instead of running on.
#include "RenderTestSupport.h"
#include "../PlainDocument.h"

#include "engine/ExpansionState.h"

#include <cstdint>
#include <random>
#include <string>

namespace {

constexpr size_t kCharsPerStep = ExpansionBounds::kCharsPerStep;

// A long answer of words of small Russian letters, as a seeded generator
// writes it: no brace, quote, digit or capital, and no blank at its ends
// (nor any, without `blanks`).
std::wstring LongAnswer(std::mt19937& random, size_t length, bool blanks) {
    static const std::wstring kLetters = L"абвгдежзиклмнопрстуфхцчшщэюя";
    std::wstring text;
    std::uniform_int_distribution<size_t> letter(0, kLetters.size() - 1);
    std::uniform_int_distribution<int> wordLength(2, 12);
    while (text.size() < length) {
        if (!text.empty() && blanks) text += L' ';
        for (int i = wordLength(random); i > 0; --i) text += kLetters[letter(random)];
    }
    text.resize(length);
    while (text.back() == L' ') text.back() = L'а';
    return text;
}

// One kind of work: a paragraph over the answer Икс, and how many times its
// build copies that answer whole.
struct ChargedWork {
    const char* what;
    std::wstring paragraph; // {long} stands for the long text itself
    int copies;
    std::wstring answer = L"{long}";
    bool blanks = true; // whether the long text has blanks between its words
};

const ChargedWork kChargedWork[] = {
    // read; its letter case (the name is capitalised) and its date mark,
    // each a stage that writes it anew; written into the page
    {"a known answer's text", L"{Икс}", 4},
    // read, the letter case of capitals, the date mark, written
    {"a command's stage of letter case", L"{ИКС}", 4},
    // read, its letter case, the line selection (what is left is short)
    {"a command's stage of line selection", L"{Икс[1 ПО 2]}", 3},
    // read, the end of a sentence, its letter case and date mark, written
    {"a command's stage of a sentence's end", L"{ПРЕДЛОЖЕНИЕ:Икс}", 5},
    // read, declined into the genitive, its letter case and date mark, written
    {"a command's stage of declension", L"{Р:Икс}", 5},
    // read, the statement's value made, stored; read, written into the page
    {"a variable stored and read", L"{Я = Икс}{Я}", 5},
    // {Я = Икс} as above, then each {Ю = Я}: Я read, its letter case and
    // date mark, the statement's value made, stored
    {"a copy of a long value", L"{Я = Икс}{Ю = Я}{Ю = Я}{Ю = Я}", 20},
    // the group's own text, the literal's value, written into the page
    {"a group's own text", L"{\"{long}\"}", 3},
    // a table cell's group text, and the cell written into the page (a
    // cell's blanks are written apart, so its text here has none)
    {"a table cell's own text", L"{ТАБЛИЦА:}{СТРОКА:}{ЯЧЕЙКА:{long}}", 2, L"{long}", false},
    // the answer copied with its quotes kept, its text expanded, its letter
    // case and date mark, written
    {"an answer that holds a brace", L"{Икс}", 5, L"{long}{\"\"}"},
};

std::wstring Filled(std::wstring text, const std::wstring& longText) {
    const std::wstring mark = L"{long}";
    for (size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at + longText.size()))
        text.replace(at, mark.size(), longText);
    return text;
}

// The steps of a screen page's build of the work over an answer of `length`
// letters.
size_t StepsOf(const ChargedWork& work, std::mt19937& random, size_t length) {
    const std::wstring longText = LongAnswer(random, length, work.blanks);
    CKveldDoc doc;
    plain_document::SetA4(doc);
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    page->m_header.m_strName = L"Ответы";
    plain_document::AddQuestion(page, L"Икс", L"", Filled(work.answer, longText));
    plain_document::AddParagraph(plain_document::AddTextSection(doc), Filled(work.paragraph, longText));
    const CString html = GetDocumentHtml(doc, FALSE);
    EXPECT_EQ(html.Find(L"<FONT COLOR=red>"), -1) << work.what;
    EXPECT_NE(html.Find(L"<BODY"), -1) << work.what;
    return CExpansionState::BuildStepsTaken();
}

// Over texts of generated lengths, each kind of work takes a step for every
// kCharsPerStep characters of each copy it makes: no more, and no fewer.
TEST(ChargedWorkTest, EachCopyOfALongTextTakesItsStepsOnce) {
    std::mt19937 random(70);
    std::uniform_int_distribution<size_t> length(8 * 1024, 48 * 1024);
    for (const ChargedWork& work : kChargedWork) {
        for (int trial = 0; trial < 3; ++trial) {
            const size_t shortLength = length(random);
            const size_t longLength = shortLength + length(random);
            const size_t grown = StepsOf(work, random, longLength) - StepsOf(work, random, shortLength);
            const double copies = static_cast<double>(grown) * kCharsPerStep / static_cast<double>(longLength - shortLength);
            EXPECT_NEAR(copies, work.copies, 0.5) << work.what << " over " << shortLength << " and " << longLength
                                                   << " letters";
        }
    }
}

} // namespace
