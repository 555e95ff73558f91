/*
 * Checks how the text of one template command is parsed into its kind, name, format, grammatical
 * case, letter case, selection and indexes. Most of the checks are rows of tables, each run as a
 * test of its own that parses one expression into a new command and compares the fields. The other
 * tests cover the texts of a table cell, the cleaned command text, copying, the reuse of working
 * commands and the small functions that judge how a name is written. In a parse the parts before
 * the last colon act as modifiers and what follows is the name, but commands such as CELL, TABLE
 * or a quoted text have shapes of their own.
 */
#include "engine/MyCommand.h"
#include "platform/Convert.h"

#include <gtest/gtest.h>

namespace {

// Expected fields of one parse; a field left at kAny is not checked.
constexpr int kAny = -999;

// Rows fill the fields by position and leave the tail to the defaults below. A new field therefore
// belongs at the end with a default of its own; put in the middle, it would shift the values of
// the existing rows.
struct ParseCase {
    const wchar_t* expression;
    int kind;
    const wchar_t* name; // nullptr: not checked
    int format = kAny;
    // The code of the grammatical case, set by a one-letter modifier: И gives 1, Р 2, Д 3, В 4, Т
    // 6 and П 7. The letter may be small, as in "д:X".
    int nCase = kAny;
    int letterCase = kAny;
    int select = kAny;
    // Which piece of the value is wanted: 109 goes with one index in square brackets, 107 with a
    // range, and codes from 110 on with keywords such as ИОФ and ИО.
    int index = kAny;
    int index2 = kAny;
    // An int and not a bool, so that it can also hold kAny.
    int russian = kAny;
    // A null pointer skips the check, whereas an empty text is itself checked: it says that
    // keywords used up all the modifiers.
    const wchar_t* modifiers = nullptr;
    const wchar_t* literal = nullptr;
};

// GoogleTest finds this overload through the namespace of its argument and names a failed row by
// its expression, instead of dumping the bytes of the struct. The leading colons pick the overload
// for CString in the global namespace.
void PrintTo(const ParseCase& c, std::ostream* os) { ::PrintTo(CString(c.expression), os); }

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

// The kind is compared in each row, the other fields when the row sets them. As each row is a
// separate test, one failure does not hide the rest.
TEST_P(ParseTest, Fields) {
    const ParseCase& c = GetParam();
    // A new command for each row, so a field that the expression does not touch shows its starting
    // value and nothing from another row.
    CMyCommand cmd;
    cmd.Parse(c.expression);
    // The shape decides before the words do. "A=B+1" is an assignment, but with a modifier in
    // front, as in "ПРОПИСЬЮ:A=B", it is a name. "TABLE:100%" opens a table, while "x:TABLE" ends
    // one. In a name with dots the last part counts: "ФИЗЛИЦО.ФАМИЛИЯ" is a surname, and
    // "ЮРЛИЦО.ИНН" is a plain name and no legal entity.
    EXPECT_EQ(cmd.m_nKind, c.kind);
    // Names are compared in capitals and without blanks, so "ФИО истца" becomes "ФИОИСТЦА". Link
    // rows, heading rows and journal tables keep their spelling: "ROW:ССЫЛКА:Мои
    // договоры/Аренда.ordv" loses its first word and nothing else.
    if (c.name) { EXPECT_EQ(cmd.m_strName, CString(c.name)); }
    // Two format keywords can join into one code: ДРОБЬ and ПРОПИСЬЮ give 10 in either order, and
    // ГОД with ПРОПИСЬЮ gives 32. Not all pairs join: "DAY:INWORDS:X" gives 1, the code of INWORDS
    // alone, while the single keyword DAYINWORDS gives 26.
    if (c.format != kAny) { EXPECT_EQ(cmd.m_nFormat, c.format); }
    if (c.nCase != kAny) { EXPECT_EQ(cmd.m_nCase, c.nCase); }
    // The spelling of the last part after a dot gives the code: all capitals 102, a first capital
    // 103, a capital inside a word that starts small 104, capitals at both ends 105, and all small
    // letters 0. So "Стороны.иСТЕЦ" gives 104 in spite of its first capital. ИНИЦИАЛЫ puts its own
    // 7 in this field.
    if (c.letterCase != kAny) { EXPECT_EQ(cmd.m_nLetterCase, c.letterCase); }
    // The brackets need a name before them: "Истец[3]" loses them and gives 109, but "[1]" alone
    // stays a name with selection 0. Page numbers keep their brackets in the name.
    if (c.select != kAny) { EXPECT_EQ(cmd.m_nSelect, c.select); }
    // The field has two uses. After a name it is the number in brackets, or 0 when that is no
    // number, as in "A[x]". For a person it repeats the letter case of the spelling, 102 for "ФИО"
    // and 104 for "фИо", so that the case outlives a keyword for initials; "Фио" leaves it at 0.
    if (c.index != kAny) { EXPECT_EQ(cmd.m_nIndex, c.index); }
    // The end of a range: "Текст[2 по 40]" puts 2 in the first index and 40 here.
    if (c.index2 != kAny) { EXPECT_EQ(cmd.m_nIndex2, c.index2); }
    // The language follows the word used: ПЕРИОДЖУРНАЛА sets 1 and PERIODOFARCHIVE 0. In a chain
    // one English keyword is enough, so "INWORDS:FRACTION:X" gives 0.
    if (c.russian != kAny) { EXPECT_EQ(cmd.m_bRussian, c.russian); }
    // What remains once keywords and the case letter are taken out. "ИСТЕЦ:Р:X" leaves "ИСТЕЦ",
    // whereas "ИНИЦИАЛЫ:ИМЯ:ИСТЕЦ" leaves nothing, as ИМЯ there goes into the selection.
    if (c.modifiers) { EXPECT_EQ(cmd.m_strModifiers, CString(c.modifiers)); }
    // For a quoted text this is what stands between the quotes, and a missing closing quote is
    // accepted. Style tags keep quotes around each tag, so "b i u:" gives three quoted tags in a
    // row.
    if (c.literal) { EXPECT_EQ(cmd.m_strLiteral, CString(c.literal)); }
}

// The shapes of expressions and the kinds they give.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ParseTest,
    ::testing::Values(
        ParseCase{L"\"текст\"", kKindQuoted, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, kAny, nullptr, L"текст"},
        ParseCase{L"  \"текст", kKindQuoted, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, kAny, nullptr, L"текст"},
        ParseCase{L"\"\"", kKindQuoted, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, kAny, nullptr, L""},
        ParseCase{L"12,5", kKindNumber, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, kAny, nullptr, L"12,5"},
        ParseCase{L"{1 000}", kKindNumber, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, kAny, nullptr, L"1 000"},
        ParseCase{L"IF A THEN x", kKindConditional, nullptr},
        ParseCase{L"if a then x", kKindConditional, nullptr},
        ParseCase{L"ЕСЛИ А ТО Б", kKindConditional, nullptr},
        ParseCase{L"IF: A THEN: x", kKindConditional, nullptr},
        ParseCase{L"IFA THEN x", kKindName, nullptr},
        ParseCase{L"Логотип.jpg", kKindImage, L"ЛОГОТИП.JPG"},
        ParseCase{L"папка/схема.PNG  ", kKindImage, L"ПАПКА/СХЕМА.PNG"},
        ParseCase{L"a.gif", kKindImage, L"A.GIF"},
        ParseCase{L"a.bmp", kKindImage, L"A.BMP"},
        ParseCase{L"A=B+1", kKindAssignment, L"A=B+1"},
        ParseCase{L"сумма = 5", kKindAssignment, L"СУММА=5"},
        ParseCase{L"ПРОПИСЬЮ:A=B", kKindName, L"A=B"},
        ParseCase{L"БЛОК:Текст блока", kKindBlock, L"БЛОК:ТЕКСТБЛОКА"},
        ParseCase{L"block:Текст", kKindBlock, L"BLOCK:ТЕКСТ"},
        ParseCase{L"CELL:1,0,1,0,30%,2-,1", kKindCell, L"CELL:1,0,1,0,30%,2-,1"},
        ParseCase{L"ЯЧЕЙКА:1", kKindCell, L"ЯЧЕЙКА:1"},
        ParseCase{L"ROW:1", kKindRow, L"ROW:1"},
        ParseCase{L"строка:1", kKindRow, L"СТРОКА:1"},
        ParseCase{L"ROW:ССЫЛКА:Мои договоры/Аренда.ordv", kKindLinkRow, L"ССЫЛКА:Мои договоры/Аренда.ordv"},
        ParseCase{L"СТРОКА:ЗАГОЛОВОК:Договоры", kKindHeadingRow, L"ЗАГОЛОВОК:Договоры"},
        ParseCase{L"TABLE:100%", kKindTable, L"TABLE:100%"},
        ParseCase{L"ТАБЛИЦА:1", kKindTable, L"ТАБЛИЦА:1"},
        ParseCase{L"x:TABLE", kKindEndOfTable, nullptr},
        ParseCase{L":ТАБЛИЦА", kKindEndOfTable, nullptr},
        ParseCase{L"ИСТЕЦ.ФИЗЛИЦО", kKindPerson, L"ИСТЕЦ.ФИЗЛИЦО"},
        ParseCase{L"ФИЗЛИЦО.ФАМИЛИЯ", kKindSurname, L"ФИЗЛИЦО.ФАМИЛИЯ"},
        ParseCase{L"ИСТЕЦ.ФИЗИЧЕСКОЕЛИЦО", kKindPerson, nullptr},
        ParseCase{L"ЮРЛИЦО", kKindLegalEntity, nullptr},
        ParseCase{L"ОТВЕТЧИК.ЮРИДИЧЕСКОЕЛИЦО", kKindLegalEntity, nullptr},
        ParseCase{L"ЮРЛИЦО.ИНН", kKindName, nullptr},
        ParseCase{L"ФИО истца", kKindPerson, L"ФИОИСТЦА"},
        ParseCase{L"Фамилия", kKindSurname, nullptr},
        ParseCase{L"Имя", kKindGivenName, nullptr},
        ParseCase{L"Должность директора", kKindPosition, nullptr},
        ParseCase{L"Дата договора", kKindDate, L"ДАТАДОГОВОРА"},
        ParseCase{L"StartDate", kKindDate, L"STARTDATE"},
        ParseCase{L"PageNumber", kKindPageNumber, L"PAGENUMBER"},
        ParseCase{L"НОМЕРСТРАНИЦЫ[2]", kKindPageNumber, L"НОМЕРСТРАНИЦЫ[2]", kAny, kAny, kAny, 0},
        ParseCase{L"Р:НОМЕРСТРАНИЦЫ", kKindPageNumber, nullptr, 0, 0, kAny, kAny, kAny, kAny, kAny, L"Р:"},
        ParseCase{L"ТаблицаЖурнала", kKindJournalTable, L"ТаблицаЖурнала"},
        ParseCase{L"ТАБЛИЦАОПИСИДЕЛА", kKindJournalTable, nullptr},
        ParseCase{L"LISTOFDOCUMENTS", kKindJournalTable, nullptr},
        ParseCase{L"TableOfArchive", kKindJournalTable, nullptr},
        ParseCase{L"TABLEOFREGISTER", kKindJournalTable, nullptr},
        ParseCase{L"ТАБЛИЦАКОНТРОЛЯ", kKindControlTable, nullptr},
        ParseCase{L"ПЕРИОДЖУРНАЛА", kKindPeriod, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, 1},
        ParseCase{L"PERIODOFARCHIVE", kKindPeriod, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, 0},
        ParseCase{L"PeriodOfRegister", kKindPeriod, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, 0},
        ParseCase{L"КОЛИЧЕСТВОЗАПИСЕЙ", kKindRecordCount, nullptr},
        ParseCase{L"AMOUNTOFRECORDS", kKindRecordCount, nullptr},
        ParseCase{L"NUMBEROFRECORDS", kKindRecordCount, nullptr},
        ParseCase{L"ENDOFTABLE", kKindEndOfTable, nullptr},
        ParseCase{L"Конец таблицы", kKindEndOfTable, nullptr}));

// Literals: style tags and the short names.
INSTANTIATE_TEST_SUITE_P(
    Literals, ParseTest,
    ::testing::Values(
        ParseCase{L"Ж:", kKindLiteral, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, kAny, nullptr, L"\"<B>\""},
        ParseCase{L":ЖК", kKindLiteral, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, kAny, nullptr,
                  L"\"</B>\"\"</I>\""},
        ParseCase{L"b i u:", kKindLiteral, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, kAny, nullptr,
                  L"\"<B>\"\"<I>\"\"<U>\""},
        ParseCase{L":Ч", kKindLiteral, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, kAny, nullptr, L"\"</U>\""},
        // A letter that is no style letter: modifiers and a name.
        ParseCase{L"ЖЦ:", kKindName, L"", kAny, kAny, kAny, kAny, kAny, kAny, kAny, L"ЖЦ"},
        // More than six characters is no style command.
        ParseCase{L"ЖКЧЖКЧ:", kKindName, L""},
        ParseCase{L"/", kKindLiteral, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, kAny, nullptr, L"<br>"},
        ParseCase{L"\\", kKindLiteral, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, kAny, nullptr, L"<br>"},
        ParseCase{L"%", kKindLiteral, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, kAny, nullptr,
                  L"<p style='page-break-before: always'>"},
        ParseCase{L"", kKindLiteral, nullptr, kAny, kAny, kAny, kAny, kAny, kAny, kAny, nullptr, L"&nbsp;"},
        // Any other one-character name is a name, so that "A = 5, B = A * 2" works.
        ParseCase{L"A", kKindName, L"A"},
        ParseCase{L"ж", kKindName, L"Ж"}));

// Letter case from the way the name is written, and the index of a person's initials.
INSTANTIATE_TEST_SUITE_P(
    LetterCase, ParseTest,
    ::testing::Values(ParseCase{L"ИСТЕЦ", kKindName, L"ИСТЕЦ", kAny, kAny, 102, kAny, 0},
                      ParseCase{L"Истец", kKindName, L"ИСТЕЦ", kAny, kAny, 103},
                      ParseCase{L"иСТЕЦ", kKindName, L"ИСТЕЦ", kAny, kAny, 104},
                      ParseCase{L"ИстеЦ", kKindName, L"ИСТЕЦ", kAny, kAny, 105},
                      ParseCase{L"истец", kKindName, L"ИСТЕЦ", kAny, kAny, 0},
                      ParseCase{L"Стороны.иСТЕЦ", kKindName, nullptr, kAny, kAny, 104},
                      ParseCase{L"стороны.Истец", kKindName, nullptr, kAny, kAny, 103},
                      ParseCase{L"ИстеЦ2", kKindName, nullptr, kAny, kAny, 105},
                      // A trailing 12 loses only its 2.
                      ParseCase{L"ИстеЦ12", kKindName, nullptr, kAny, kAny, 103},
                      ParseCase{L"фИо", kKindPerson, L"ФИО", kAny, kAny, 104, kAny, 104},
                      ParseCase{L"истец.фИзлицо", kKindPerson, nullptr, kAny, kAny, 104, kAny, 104},
                      ParseCase{L"ФИО", kKindPerson, nullptr, kAny, kAny, 102, kAny, 102},
                      ParseCase{L"ИСТЕЦ.ФИЗЛИЦО", kKindPerson, nullptr, kAny, kAny, 102, kAny, 102},
                      ParseCase{L"Фио", kKindPerson, nullptr, kAny, kAny, 103, kAny, 0},
                      ParseCase{L"Р:123", kKindName, L"123", kAny, 2, 102}));

// Modifiers: case, what no keyword takes, indexes.
INSTANTIATE_TEST_SUITE_P(
    Modifiers, ParseTest,
    ::testing::Values(
        ParseCase{L"Р:ФИО:ИСТЕЦ", kKindName, L"ИСТЕЦ", 0, 2, kAny, kAny, kAny, kAny, kAny, L"ФИО"},
        ParseCase{L"И:X", kKindName, L"X", kAny, 1, kAny, kAny, kAny, kAny, kAny, L""},
        ParseCase{L"д:X", kKindName, L"X", kAny, 3},
        ParseCase{L"В:X", kKindName, L"X", kAny, 4},
        ParseCase{L"Т:X", kKindName, L"X", kAny, 6},
        ParseCase{L"П:X", kKindName, L"X", kAny, 7},
        ParseCase{L"ПРОПИСЬЮ:П:Сумма", kKindName, L"СУММА", 1, 7, kAny, kAny, kAny, kAny, kAny, L"ПРОПИСЬЮ"},
        ParseCase{L"ИСТЕЦ:Р:X", kKindName, L"X", 0, 2, kAny, kAny, kAny, kAny, kAny, L"ИСТЕЦ"},
        ParseCase{L"Истец[3]", kKindName, L"ИСТЕЦ", kAny, kAny, 103, 109, 3},
        ParseCase{L"Текст[2 по 40]", kKindName, L"ТЕКСТ", kAny, kAny, kAny, 107, 2, 40},
        ParseCase{L"[1]", kKindName, L"[1]", kAny, kAny, kAny, 0},
        ParseCase{L"A[x]", kKindName, L"A", kAny, kAny, kAny, 109, 0},
        ParseCase{L"ИНИЦИАЛЫ:ИМЯ:ИСТЕЦ", kKindName, L"ИСТЕЦ", 0, kAny, 7, 114, kAny, kAny, kAny, L""},
        ParseCase{L"ИНИЦИАЛЫ:ИСТЕЦ.ИМЯ:X", kKindName, L"X", kAny, kAny, 7, 0},
        ParseCase{L"ИО:ИСТЕЦ", kKindName, L"ИСТЕЦ", kAny, kAny, kAny, 111},
        ParseCase{L"ФИО:ИСТЕЦ", kKindName, L"ИСТЕЦ", kAny, kAny, kAny, 0},
        ParseCase{L"HE:X", kKindName, L"X", 79, kAny, kAny, kAny, kAny, kAny, kAny, L""},
        ParseCase{L"Р:HE:X", kKindName, L"X", 0, 2, kAny, kAny, kAny, kAny, kAny, L"HE"},
        ParseCase{L"ДРОБЬ:ПРОПИСЬЮ:X", kKindName, L"X", 10},
        ParseCase{L"ПРОПИСЬЮ:ДРОБЬ:X", kKindName, L"X", 10},
        ParseCase{L"ПРОПИСЬЮ:X", kKindName, L"X", 1},
        ParseCase{L"ГОД:ПРОПИСЬЮ:X", kKindName, L"X", 32},
        ParseCase{L"МЕСЯЦ:ПРОПИСЬЮ:X", kKindName, L"X", 30},
        ParseCase{L"DAYTH:ПРОПИСЬЮ:X", kKindName, L"X", 26},
        ParseCase{L"ВАЛЮТА:ПРОПИСЬЮ:X", kKindName, L"X", 14, kAny, kAny, kAny, kAny, kAny, 1},
        ParseCase{L"ЦЕЛОЕ:ПРОПИСЬЮ:X", kKindName, L"X", 11},
        ParseCase{L"DAY:INWORDS:X", kKindName, L"X", 1, kAny, kAny, kAny, kAny, kAny, 0},
        ParseCase{L"DAYINWORDS:X", kKindName, L"X", 26},
        ParseCase{L"INWORDS:FRACTION:X", kKindName, L"X", 10, kAny, kAny, kAny, kAny, kAny, 0},
        ParseCase{L"INWORDS:ALIQUOT:X", kKindName, L"X", 11, kAny, kAny, kAny, kAny, kAny, 0},
        ParseCase{L"ДЛИННАЯ:Р:Дата", kKindDate, L"ДАТА", 3, 2, 103}));

// Every keyword of the format tables on its own: "<keyword>X".
struct KeywordCase {
    // The keyword is written with its colon, because the test puts the name X straight after it.
    const wchar_t* keyword;
    int format;
    // Most rows expect 105, which comes from the name and not from the keyword: X is a single
    // capital, and a capital that ends the name gives that code. The keywords for initials and
    // abbreviations replace it with 7 and 6.
    int letterCase;
    int select;
    int russian;
};

void PrintTo(const KeywordCase& c, std::ostream* os) { ::PrintTo(CString(c.keyword), os); }

class FormatKeywordTest : public ::testing::TestWithParam<KeywordCase> {};

// No field is skipped here, so each row also shows that its keyword leaves the other fields as
// they were.
TEST_P(FormatKeywordTest, SetsItsCode) {
    const KeywordCase& c = GetParam();
    CMyCommand cmd;
    cmd.Parse(CString(c.keyword) + L"X");
    EXPECT_EQ(cmd.m_nKind, kKindName);
    EXPECT_EQ(cmd.m_strName, CString(L"X"));
    EXPECT_EQ(cmd.m_nFormat, c.format);
    EXPECT_EQ(cmd.m_nLetterCase, c.letterCase);
    EXPECT_EQ(cmd.m_nSelect, c.select);
    EXPECT_EQ(cmd.m_bRussian, c.russian);
}

// Several keywords contain shorter ones, and the longer must win: "ВАЛЮТАПРОПИСЬЮ:" gives 14, not
// the 12 of ВАЛЮТА or the 1 of ПРОПИСЬЮ. Written as one word, "ДРОБЬПРОПИСЬЮ:" gives 5, while the
// same two words with a colon between them give 10. The last row shows that small letters match
// too.
INSTANTIATE_TEST_SUITE_P(
    TableA, FormatKeywordTest,
    ::testing::Values(KeywordCase{L"ВАЛЮТАПРОПИСЬЮ:", 14, 105, 0, 1}, KeywordCase{L"ДРОБЬПРОПИСЬЮ:", 5, 105, 0, 1},
                      KeywordCase{L"ЦЕЛАЯЧАСТЬ:", 9, 105, 0, 1}, KeywordCase{L"ЦЕЛОЕ:", 9, 105, 0, 1},
                      KeywordCase{L"ДРОБНАЯЧАСТЬ:", 4, 105, 0, 1}, KeywordCase{L"ДРОБЬ:", 4, 105, 0, 1},
                      KeywordCase{L"ВАЛЮТА:", 12, 105, 0, 1}, KeywordCase{L"ФОРМАТ:", 37, 105, 0, 1},
                      KeywordCase{L"DOLLARS:", 13, 105, 0, 1}, KeywordCase{L"ДЛИННАЯ:", 3, 105, 0, 1},
                      KeywordCase{L"КОРОТКАЯ:", 2, 105, 0, 1}, KeywordCase{L"КРАТКАЯ:", 2, 105, 0, 1},
                      KeywordCase{L"ДЕНЬ:", 25, 105, 0, 1}, KeywordCase{L"ДЕНЬПРОПИСЬЮ:", 26, 105, 0, 1},
                      KeywordCase{L"DAYTH:", 28, 105, 0, 1}, KeywordCase{L"ДЕНЬНЕДЕЛИ:", 27, 105, 0, 1},
                      KeywordCase{L"МЕСЯЦПРОПИСЬЮ:", 30, 105, 0, 1}, KeywordCase{L"МЕСЯЦ:", 29, 105, 0, 1},
                      KeywordCase{L"ГОД:", 31, 105, 0, 1}, KeywordCase{L"ГОДПРОПИСЬЮ:", 32, 105, 0, 1},
                      KeywordCase{L"ПРОПИСЬЮ:", 1, 105, 0, 1}, KeywordCase{L"ИНИЦИАЛЫ:", 0, 7, 0, 1},
                      KeywordCase{L"АББРЕВИАТУРА:", 0, 6, 0, 1}, KeywordCase{L"ФАМИЛИЯ:", 34, 105, 0, 1},
                      KeywordCase{L"ИМЯ:", 35, 105, 0, 1}, KeywordCase{L"ОТЧЕСТВО:", 36, 105, 0, 1},
                      KeywordCase{L"ПОЛНОЕНАЗВАНИЕ:", 8, 105, 0, 1}, KeywordCase{L"ИОФ:", 0, 105, 110, 1},
                      KeywordCase{L"ИО:", 0, 105, 111, 1}, KeywordCase{L"валюта:", 12, 105, 0, 1}));

// An English keyword does not by itself switch the language. The currency and ordinal keywords and
// INWORDS set the flag to 0, but LONG, DAY or even DAYINWORDS leave it at 1. FIRST, MIDDLE and
// LAST share the codes 34, 35 and 36 with ФАМИЛИЯ, ИМЯ and ОТЧЕСТВО, in that order.
INSTANTIATE_TEST_SUITE_P(
    TableB, FormatKeywordTest,
    ::testing::Values(KeywordCase{L"CURRENCYINWORDS:", 14, 105, 0, 0}, KeywordCase{L"DOLLARSINWORDS:", 14, 105, 0, 0},
                      KeywordCase{L"CURRENCY:", 12, 105, 0, 0}, KeywordCase{L"ORDINAL:", 17, 105, 0, 0},
                      KeywordCase{L"ORDINALINWORDS:", 18, 105, 0, 0}, KeywordCase{L"LONG:", 3, 105, 0, 1},
                      KeywordCase{L"SHORT:", 2, 105, 0, 1}, KeywordCase{L"CUSTOMDATE:", 33, 105, 0, 1},
                      KeywordCase{L"DAY:", 25, 105, 0, 1}, KeywordCase{L"DAYINWORDS:", 26, 105, 0, 1},
                      KeywordCase{L"DAYOFWEEK:", 27, 105, 0, 1}, KeywordCase{L"MONTHINWORDS:", 30, 105, 0, 1},
                      KeywordCase{L"MONTH:", 29, 105, 0, 1}, KeywordCase{L"YEAR:", 31, 105, 0, 1},
                      KeywordCase{L"YEARINWORDS:", 32, 105, 0, 1}, KeywordCase{L"FIRST:", 34, 105, 0, 1},
                      KeywordCase{L"MIDDLE:", 35, 105, 0, 1}, KeywordCase{L"LAST:", 36, 105, 0, 1},
                      KeywordCase{L"INITIALS:", 0, 7, 0, 1}, KeywordCase{L"ABBREVIATION:", 0, 6, 0, 1},
                      KeywordCase{L"ABBR:", 0, 6, 0, 1}, KeywordCase{L"INWORDS:", 1, 105, 0, 0},
                      KeywordCase{L"ALIQUOT:", 9, 105, 0, 1}, KeywordCase{L"FRACTION:", 4, 105, 0, 1}));

// These words are taken as a format when they open the command. After a case letter, as in
// "Р:HE:X" above, the format stays 0 and HE is left among the modifiers.
INSTANTIATE_TEST_SUITE_P(TableC, FormatKeywordTest,
                         ::testing::Values(KeywordCase{L"HE:", 79, 105, 0, 1}, KeywordCase{L"HIS:", 80, 105, 0, 1},
                                           KeywordCase{L"HIM:", 81, 105, 0, 1},
                                           KeywordCase{L"HIMSELF:", 82, 105, 0, 1}));

// The sentence keyword takes no place of the format or letter-case keywords
// and is found only as a modifier of its own.
TEST(SentenceKeyword, IsAModifierOfItsOwn) {
    // The flag stands beside the other fields, so one command can carry a format, a letter case
    // and the stop together, as "ПРЕДЛОЖЕНИЕ:ВАЛЮТА:ИНИЦИАЛЫ:сумма" does. In "ВАЛЮТА:ПРЕДЛОЖЕНИЕ"
    // the word comes after the last colon, so it is the name and sets no flag.
    const struct {
        const wchar_t* expression;
        bool sentence;
        int letterCase;
        int format;
        const wchar_t* modifiers;
    } cases[] = {
        {L"ПРЕДЛОЖЕНИЕ:имя", true, 0, 0, L""},
        {L"ПРЕДЛОЖЕНИЕ:Полномочия", true, kLetterCaseCapitalised, 0, L""},
        {L"ИНИЦИАЛЫ:ПРЕДЛОЖЕНИЕ:фио", true, kLetterCaseInitials, 0, L""},
        {L"ПРЕДЛОЖЕНИЕ:ВАЛЮТА:ИНИЦИАЛЫ:сумма", true, kLetterCaseInitials, kFormatCurrency, L""},
        {L"Р:ПРЕДЛОЖЕНИЕ:фио", true, 0, 0, L""},
        {L"Коммерческое предложение:x", false, 0, 0, L"КОММЕРЧЕСКОЕПРЕДЛОЖЕНИЕ"},
        {L"ВАЛЮТА:ПРЕДЛОЖЕНИЕ", false, kLetterCaseUpper, kFormatCurrency, L""},
    };
    for (const auto& c : cases) {
        CMyCommand cmd;
        cmd.Parse(c.expression);
        EXPECT_EQ(cmd.m_bSentence, c.sentence) << WideToUtf8(c.expression);
        EXPECT_EQ(cmd.m_nLetterCase, c.letterCase) << WideToUtf8(c.expression);
        EXPECT_EQ(cmd.m_nFormat, c.format) << WideToUtf8(c.expression);
        // A keyword that was recognised is removed from the modifiers, while
        // КОММЕРЧЕСКОЕПРЕДЛОЖЕНИЕ stays there whole.
        EXPECT_EQ(cmd.m_strModifiers, CString(c.modifiers)) << WideToUtf8(c.expression);
    }
}

TEST(CellParams, SevenTextsAfterTheLastColon) {
    CMyCommand cmd;
    // Nine texts are given for seven places: the last two are dropped and not written past the end
    // of the array. The blanks after the commas go as well.
    cmd.Parse(L"CELL: 1, 0, 1, 0, 30%, 2-, 1, 9, 9");
    const wchar_t* const expected[] = {L"1", L"0", L"1", L"0", L"30%", L"2-", L"1"};
    for (int i = 0; i < CMyCommand::kCellParams; ++i) EXPECT_EQ(cmd.m_strCell[i], CString(expected[i])) << i;
}

TEST(CellParams, MissingTextsStayEmpty) {
    CMyCommand cmd;
    // An empty text between two commas keeps its place, so the 2 lands in the third cell and not
    // in the second. Cells past the end of the list are empty.
    cmd.Parse(L"ЯЧЕЙКА:1,,2");
    EXPECT_EQ(cmd.m_strCell[0], CString(L"1"));
    EXPECT_EQ(cmd.m_strCell[1], CString(L""));
    EXPECT_EQ(cmd.m_strCell[2], CString(L"2"));
    EXPECT_EQ(cmd.m_strCell[3], CString(L""));
}

TEST(CommandText, BracesAndLineBreaksGoAndTextWithoutColonIsUpperCased) {
    CMyCommand cmd;
    // The line break falls inside the word, so removing it has to join the two halves without
    // leaving a blank.
    cmd.Parse(L"{Ист\r\nец}");
    EXPECT_EQ(cmd.m_strText, CString(L"ИСТЕЦ"));
    EXPECT_EQ(cmd.m_strName, CString(L"ИСТЕЦ"));
    CMyCommand withColon;
    // With a colon the text keeps its spelling and loses just the blank. In both forms the letter
    // case has to be read before the name is put in capitals, or "Истец" could not give 103.
    withColon.Parse(L"Р: Истец");
    EXPECT_EQ(withColon.m_strText, CString(L"Р:Истец"));
}

TEST(CommandCopy, CopiesEveryField) {
    CMyCommand cmd;
    cmd.Parse(L"Текст[2 по 40]");
    // The date is set after the parse, so the copy is also tested on a value that the expression
    // did not supply.
    cmd.m_date.SetFromText(L"01.02.2021");
    const CMyCommand copy(cmd);
    EXPECT_EQ(copy.m_strName, cmd.m_strName);
    EXPECT_EQ(copy.m_nSelect, 107);
    EXPECT_EQ(copy.m_nIndex2, 40);
    EXPECT_EQ(copy.m_date.m_date.m_dt, cmd.m_date.m_date.m_dt);
}

// A working command is taken up again by the next evaluation: it takes the
// new command's parsed fields whole, keeping none that the last evaluation
// changed (an agreement word's animacy, the kind a value showed, its case).
TEST(CommandCopy, ARecycledCommandCarriesNothingOfItsLastUse) {
    // The parsed command is shared and const, so an evaluation cannot write to it and needs a
    // working copy that it may change.
    const std::shared_ptr<const CMyCommand> parsed = CMyCommand::ParsedOf(L"Истец");
    // Kept for its address alone. It is compared after the first use has ended and is not read
    // through.
    const CMyCommand* recycled = nullptr;
    {
        // The inner block ends the life of this holder, which frees its command to be taken up
        // again. Without the block both holders would be alive at once, and the second could not
        // get the same command.
        CWorkingCommand used(nullptr, *CMyCommand::ParsedOf(L"Р:Текст[2 по 40]"));
        recycled = &*used;
        CMyCommand& cmd = *used;
        // These values stand for the traces of an evaluation. The name, kind and letter case,
        // among others, differ from what "Истец" parses to, so a field left over from this use
        // would show in the comparison below.
        cmd.m_strName = L"Ответчика";
        cmd.m_strText = L"Р:ОТВЕТЧИКА";
        cmd.m_strModifiers = L"Р:";
        cmd.m_strLiteral = L"литерал";
        cmd.m_nKind = kKindDate;
        cmd.m_nLetterCase = kLetterCaseUpper;
        cmd.m_nFormat = 3;
        cmd.m_nCase = 2;
        cmd.m_nAnimacy = 1;
        cmd.m_nSelect = kSelectLines;
        cmd.m_nIndex = 2;
        cmd.m_nIndex2 = 40;
        for (CString& cell : cmd.m_strCell) cell = L"10";
        cmd.m_bRussian = 0;
        cmd.m_bSentence = true;
    }
    CWorkingCommand next(nullptr, *parsed);
    // An assertion that stops the test, because with a newly made command the checks after it
    // would pass without saying anything about reuse.
    ASSERT_EQ(&*next, recycled) << "the spare command is taken up again";
    // Compares the parsed fields as one group, so a field added to that group is covered if its
    // comparison takes it in.
    EXPECT_TRUE(next->Fields() == parsed->Fields());
    EXPECT_EQ(next->m_nAnimacy, 0);
    EXPECT_EQ(next->m_nKind, parsed->m_nKind);
    EXPECT_EQ(next->m_strName, CString(L"ИСТЕЦ"));
    EXPECT_EQ(next->m_strCell[0], CString());
    CMyCommand reset;
    // The command is filled with real values before the reset. A new one might count as reset
    // already, and the last check would then prove nothing.
    reset.Fields() = next->Fields();
    reset.ResetParsed();
    EXPECT_TRUE(reset.IsReset());
}

TEST(NamePredicates, Table) {
    // Both functions look at the part after the last dot: "A.иСТ" has an inner capital, but in
    // "иСТ.Аб" the capitals before the dot do not count. A lone capital ends the name without
    // being an inner one. In "ИстеЦ90" the digits come last, so no capital ends it, and an empty
    // name fails both tests.
    struct Row {
        const wchar_t* name;
        bool innerCapital;
        bool capitalEnds;
    };
    const Row rows[] = {
        {L"фИо", true, false},   {L"ИстеЦ", false, true}, {L"Истец", false, false}, {L"A.иСТ", true, false},
        {L"иСТ.Аб", false, false}, {L"Х", false, true},    {L"", false, false},       {L"ИстеЦ90", false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(HasInnerCapital(row.name), row.innerCapital) << CString(row.name).GetString();
        EXPECT_EQ(IsCapitalEndsName(row.name), row.capitalEnds) << CString(row.name).GetString();
    }
}

TEST(NamePredicates, ConditionalText) {
    // The opening word must be followed by a blank or a colon, so "IFA", "ЕСЛИБЫ" and a bare "IF"
    // are no conditions. Blanks in front and small letters do not matter. The rest is not checked:
    // "ЕСЛИ:А" passes without its ТО.
    const struct {
        const wchar_t* text;
        bool conditional;
    } rows[] = {
        {L"  IF A THEN B", true}, {L"если а то б", true}, {L"ЕСЛИ:А", true},  {L"IFA", false},
        {L"IF", false},           {L"ЕСЛИБЫ", false},     {L"ELSE x", false},
    };
    for (const auto& row : rows) EXPECT_EQ(IsConditionalText(row.text), row.conditional) << CString(row.text).GetString();
}

} // namespace
