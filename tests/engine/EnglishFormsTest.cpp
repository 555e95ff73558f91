/*
 * Checks the English wording of numbers, titles and pronouns. The ordinal and title routines are
 * called directly on table rows, while pronouns go through Expand, which looks up the answers and
 * variables stored in the fixture's document. Those records must therefore be in place before the
 * template is expanded. The last test runs the ordinals through template commands as well.
 */
#include "ExpanderTestSupport.h"

#include "engine/EnglishForms.h"
#include "../TextCases.h"

namespace {

using EnglishForms = ExpanderFixture;

// The last two digits decide: 11 to 13 take th even in 111 and 212, while 121 takes st. Only the
// whole part counts (21.5 gives 21st), signs and quotes around the number are dropped, and zero or
// text without a number gives nothing.
TEST_F(EnglishForms, OrdinalSuffixes) {
    const TextCase cases[] = {
        {L"1", L"1st"},    {L"2", L"2nd"},     {L"3", L"3rd"},     {L"4", L"4th"},     {L"11", L"11th"},
        {L"12", L"12th"},  {L"13", L"13th"},   {L"21", L"21st"},   {L"22", L"22nd"},   {L"23", L"23rd"},
        {L"101", L"101st"}, {L"111", L"111th"}, {L"121", L"121st"}, {L"212", L"212th"}, {L"21.5", L"21st"},
        {L"$7", L"7th"},   {L"\"42\"", L"42nd"}, {L"0", L""},       {L"abc", L""},      {L"", L""},
    };
    ExpectEach(cases, EnglishOrdinalSuffix);
}

// Only the last word takes the ordinal form: 125 ends in twenty-fifth, but 120 in twentieth and
// 1000 in thousandth.
TEST_F(EnglishForms, OrdinalsInWords) {
    const TextCase cases[] = {
        {L"1", L"first"},
        {L"12", L"twelfth"},
        {L"20", L"twentieth"},
        {L"21", L"twenty-first"},
        {L"99", L"ninety-ninth"},
        {L"100", L"one hundredth"},
        {L"200", L"two hundredth"},
        {L"101", L"one hundred first"},
        {L"110", L"one hundred tenth"},
        {L"120", L"one hundred twentieth"},
        {L"125", L"one hundred twenty-fifth"},
        {L"1000", L"one thousandth"},
        {L"1001", L"one thousand first"},
        {L"1013", L"one thousand thirteenth"},
        {L"1000000", L"one millionth"},
        {L"0", L""},
        {L"abc", L""},
    };
    CParser parser(&m_doc);
    ExpectEach(cases, [&parser](const wchar_t* text) { return parser.EnglishOrdinalWords(text); });
}

// Small words stay lower case except at the start or inside a hyphenated word. Outer blanks go,
// inner double ones stay.
TEST_F(EnglishForms, TitleCase) {
    const TextCase cases[] = {
        {L"the lord of the rings", L"The Lord of the Rings"},
        {L"HELLO WORLD", L"Hello World"},
        {L"one-and-a-half", L"One-And-A-Half"},
        {L"\"a tale of two cities\"", L"\"A Tale of Two Cities\""},
        {L"'twas the night", L"'Twas the Night"},
        {L"of mice and men", L"Of Mice and Men"},
        {L"mr. smith-jones", L"Mr. Smith-Jones"},
        {L"  war  and peace ", L"War  and Peace"},
        {L"the end-", L"The End-"},
        {L"", L""},
    };
    ExpectEach(cases, EnglishTitleCase);
}

TEST_F(EnglishForms, PronounsByReferent) {
    Answer(L"Buyer", L"Mary Smith")->m_header.m_dParam2 = 1;
    Answer(L"Seller", L"John Smith")->m_header.m_dParam2 = 2;
    // With 3 the answer's text decides: the title in "MRs Smith", whatever its letter case, gives
    // she, while "Mary Smith" without one gives he.
    Answer(L"Agent", L"MRs Smith")->m_header.m_dParam2 = 3;
    Answer(L"Broker", L"Mary Smith")->m_header.m_dParam2 = 3;
    Answer(L"Company", L"Acme")->m_header.m_dParam2 = 0;
    // A variable carries the value on the record itself, not on a header as answers do.
    CPun* variable = m_doc.m_body.m_parVariables.AddPun();
    variable->m_strName = L"GUARANTOR";
    variable->m_strValue = L"Jane";
    variable->m_dParam2 = 1;
    const struct {
        const wchar_t* name;
        const wchar_t* forms[4];
    } cases[] = {
        {L"buyer", {L"she", L"her", L"her", L"herself"}},
        {L"seller", {L"he", L"his", L"him", L"himself"}},
        {L"agent", {L"she", L"her", L"her", L"herself"}},
        {L"broker", {L"he", L"his", L"him", L"himself"}},
        {L"company", {L"it", L"its", L"it", L"itself"}},
        {L"guarantor", {L"she", L"her", L"her", L"herself"}},
        {L"nobody", {L"it", L"its", L"it", L"itself"}},
    };
    // In the same order as the forms of each row, since one index reads both.
    const wchar_t* const modifiers[] = {L"HE:", L"HIS:", L"HIM:", L"HIMSELF:"};
    for (const auto& c : cases)
        for (int i = 0; i < 4; ++i) {
            const CString text = CString(L"{") + modifiers[i] + c.name + L"}";
            EXPECT_EQ(Expand(text), CString(c.forms[i])) << text.GetString();
        }
    // The name's spelling still sets the letter case.
    EXPECT_EQ(Expand(L"{HE:Buyer}"), CString(L"She"));
}

TEST_F(EnglishForms, OrdinalCommandsInTemplates) {
    Answer(L"Place", L"22");
    EXPECT_EQ(Expand(L"{ORDINAL:place}"), CString(L"22nd"));
    EXPECT_EQ(Expand(L"{ORDINALINWORDS:place}"), CString(L"twenty-second"));
}

} // namespace
