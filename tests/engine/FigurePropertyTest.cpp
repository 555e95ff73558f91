// Answers typed the many ways users type figures, generated from a grammar
// with a fixed seed, through one template that holds every place reading a
// figure and conditions on both sides of a comparison. For each answer the
// page shows one figure everywhere, and the conditions of the document and of
// the interview agree with it; or it shows the answer as typed in red in
// every place (none empty), the comparisons take it as a text, and the build
// notes it for the line under its question.
#include "ExpanderTestSupport.h"
#include "FigureReadings.h"
#include "engine/InterviewCondition.h"
#include "engine/NumberFormat.h"
#include "engine/HtmlEscape.h"
#include "platform/Chars.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// One production of the grammar: its text, whether an answer holding it can
// still be a figure, and what it adds to the figure.
enum class Makes { Figure, NotFigure };

struct Production {
    const wchar_t* text;
    Makes makes;
};

// Before the figure: nothing, the record's currency, another currency, words.
const Production kBefore[] = {
    {L"", Makes::Figure},        {L"\u20BD ", Makes::Figure},   {L"RUB ", Makes::Figure},
    {L"RUR ", Makes::Figure},    {L"$", Makes::NotFigure},      {L"USD ", Makes::NotFigure},
    {L"около ", Makes::NotFigure}, {L"\u20AC", Makes::NotFigure},
};
// Signs and dashes: every dash before the figure is a minus; "+" is no sign.
const wchar_t* const kSigns[] = {L"", L"-", L"\u2212", L"\u2013", L"\u2014", L"+"};
// The whole part: its digits as typed, the digits it stands for, and how its
// groups are parted (0: one run of digits).
struct Whole {
    const wchar_t* text;
    const wchar_t* digits;
    wchar_t groups;
};
const Whole kWholes[] = {
    {L"7", L"7", 0},
    {L"15", L"15", 0},
    {L"007", L"7", 0},
    {L"0", L"0", 0},
    {L"1500", L"1500", 0},
    {L"1 500", L"1500", L' '},
    {L"1\u00A0500", L"1500", L' '},
    {L"12\u202F345\u2009678", L"12345678", L' '},
    {L"1.234.567", L"1234567", L'.'},
    {L"1,234,567", L"1234567", L','},
};
// The fraction: its separator and digits.
const wchar_t* const kFractions[] = {L"", L"5", L"50", L"000", L"125"};
// Kopecks or roubles closed after the whole part (only where no fraction is).
struct MoneyTail {
    const wchar_t* text;
    const wchar_t* kopecks; // nullptr: no figure (a range "10-15")
    bool namesCurrency;
};
const MoneyTail kMoneyTails[] = {
    {L"", L"", false},
    {L"-00 руб.", L"00", true},
    {L"-50 \u20BD", L"50", true},
    {L" \u2014 05 руб.", L"05", true},
    {L" руб. 50 коп.", L"50", true},
    {L"=", L"", true},
    {L"-50", nullptr, false},
    {L"-15 дней", nullptr, false},
};
// After the figure.
const Production kAfter[] = {
    {L"", Makes::Figure},        {L" руб.", Makes::Figure},      {L"\u20BD", Makes::Figure},
    {L" RUB", Makes::Figure},    {L" RUR", Makes::Figure},       {L" rub.", Makes::Figure},
    {L" рублей", Makes::Figure}, {L" $", Makes::NotFigure},      {L" USD", Makes::NotFigure},
    {L" \u20AC", Makes::NotFigure}, {L" месяцев", Makes::NotFigure}, {L" шт.", Makes::NotFigure},
    {L"%", Makes::NotFigure},
};
const wchar_t* const kStops[] = {L"", L"."};
// Dates, an impossible one among them, and figures that are no date.
const wchar_t* const kDates[] = {L"31.02.2026", L"30.02.2021", L"1.234.56", L"12.5-13.5"};

struct TypedAnswer {
    CString text;
    bool figure = false;
    double value = 0; // the figure it stands for
};

// A grammar walked at random; every production taken is counted.
class GrammarWalk {
public:
    explicit GrammarWalk(unsigned seed) : m_random(seed) {}

    // Every production of the grammar was reached.
    void ExpectEveryProductionReached() const {
        for (const auto& [what, counts] : m_counts)
            for (size_t i = 0; i < counts.size(); ++i)
                EXPECT_GT(counts[i], 0) << testing::PrintToString(what) << " production " << i;
    }

protected:
    size_t Pick(size_t count, const wchar_t* what) {
        const size_t chosen = std::uniform_int_distribution<size_t>(0, count - 1)(m_random);
        std::vector<int>& counts = m_counts[what];
        counts.resize(count);
        ++counts[chosen];
        return chosen;
    }

private:
    std::mt19937 m_random;
    std::map<std::wstring, std::vector<int>> m_counts;
};

// The grammar of figures.
class FigureGrammar : public GrammarWalk {
public:
    using GrammarWalk::GrammarWalk;

    TypedAnswer Next() {
        TypedAnswer answer;
        if (Pick(10, L"date") == 0) {
            answer.text = kDates[Pick(std::size(kDates), L"date")];
            return answer;
        }
        const size_t before = Pick(std::size(kBefore), L"before");
        const size_t sign = Pick(std::size(kSigns), L"sign");
        const Whole& whole = kWholes[Pick(std::size(kWholes), L"whole")];
        // A fraction parted by the other kind than the groups' own.
        const wchar_t* fraction = kFractions[Pick(std::size(kFractions), L"fraction")];
        const wchar_t fractionMark = whole.groups == L'.'   ? L','
                                     : whole.groups == L',' ? L'.'
                                     : Pick(2, L"fraction mark") ? L'.'
                                                                 : L',';
        const bool hasFraction = *fraction != 0;
        const MoneyTail& tail = kMoneyTails[hasFraction ? 0 : Pick(std::size(kMoneyTails), L"money tail")];
        const bool currencyBefore = before >= 1 && before <= 3;
        // One currency name at most: none after a figure that names it, and
        // none after a dash that names no currency (it would name it).
        const bool nothingAfter = tail.namesCurrency || currencyBefore || tail.kopecks == nullptr;
        const size_t after = nothingAfter ? 0 : Pick(std::size(kAfter), L"after");
        const bool closed = std::wstring_view(tail.text) == L"=";
        const wchar_t* stop = closed ? L"" : kStops[Pick(std::size(kStops), L"stop")];

        std::wstring text = kBefore[before].text;
        text += kSigns[sign];
        text += whole.text;
        if (hasFraction) {
            text += fractionMark;
            text += fraction;
        }
        text += tail.text;
        text += kAfter[after].text;
        text += stop;
        answer.text = CString(text);

        // What the table of forms makes of it.
        const bool twoWays = hasFraction && whole.groups == 0 && std::wcslen(fraction) == 3 &&
                             std::wcslen(whole.text) <= 3 && whole.text[0] != L'0';
        answer.figure = kBefore[before].makes == Makes::Figure && sign != 5 && tail.kopecks != nullptr &&
                        kAfter[after].makes == Makes::Figure && !twoWays;
        double value = std::stod(whole.digits);
        if (hasFraction) value += std::stod(std::wstring(L"0.") + fraction);
        if (tail.kopecks && *tail.kopecks) value += std::stod(tail.kopecks) / 100;
        answer.value = sign >= 1 && sign <= 4 ? -value : value;
        return answer;
    }
};

// Every place that reads a figure, parted by "|".
const wchar_t kPlaces[] = L"{ВАЛЮТА:Сумма}|{DOLLARS:Сумма}|{ВАЛЮТАПРОПИСЬЮ:Сумма}|{CURRENCYINWORDS:Сумма}|"
                          L"{ФОРМАТ:Сумма}|{ПРОПИСЬЮ:Сумма}|{ЦЕЛОЕ:Сумма}|{ДРОБЬ:Сумма}|{ORDINAL:Сумма}|"
                          L"{Сумма:день}|{сумма * 3}|{Р:Сумма}";
enum Place {
    kMoney, kDollars, kMoneyWords, kEnglishWords, kFormat, kWords, kWhole, kFraction, kOrdinal, kUnit,
    kProduct, kCase, kPlaceCount
};
// Comparisons with the answer on the left and on the right, and what each
// says of a figure.
struct Comparison {
    const wchar_t* condition;
    bool (*holds)(double);
};
const Comparison kComparisons[] = {
    {L"Сумма > 0", [](double f) { return f > 0; }},
    {L"0 < Сумма", [](double f) { return 0 < f; }},
    {L"Сумма < 1000000000", [](double f) { return f < 1e9; }},
    {L"1000000000 > Сумма", [](double f) { return 1e9 > f; }},
    {L"Сумма = 1500", [](double f) { return std::fabs(f - 1500) < 1e-9; }},
    // Against an answer read as a figure, on either side.
    {L"Порог < Сумма", [](double f) { return 1000 < f; }},
    {L"Сумма > Порог", [](double f) { return f > 1000; }},
    {L"Сумма <= Порог", [](double f) { return f <= 1000; }},
};

bool IsRed(const CString& text) { return text.Find(L"<FONT COLOR=red>") == 0; }

// The answer "Сумма" that the places read, and "Порог" that it is compared with.
class FigureProperty : public ExpanderFixture {
protected:
    void SetUp() override {
        m_question = Answer(L"Сумма", L"");
        Answer(L"Порог", L"1000");
        m_evaluator.m_pInterview = &m_doc.m_body.m_shellInterview;
    }

    CPar* m_question = nullptr;
    InterviewConditionEvaluator m_evaluator;
};

TEST_F(FigureProperty, EveryPlaceShowsOneFigureOrTheAnswerInRed) {
    FigureGrammar grammar(69);
    int figures = 0;
    int unread = 0;
    for (int n = 0; n < 2500; ++n) {
        const TypedAnswer answer = grammar.Next();
        const std::string label = testing::PrintToString(answer.text.str());
        m_question->m_header.m_strValue = answer.text;
        UnreadAnswers notes;
        const std::vector<CString> places = Readings(Expand(kPlaces));
        ASSERT_EQ(places.size(), size_t{kPlaceCount}) << label;
        for (int place = 0; place < kPlaceCount; ++place) {
            // Zero has no English ordinal.
            if (place == kOrdinal && answer.figure && std::fabs(answer.value) < 1) continue;
            EXPECT_FALSE(places[place].IsEmpty()) << label << ", place " << place;
        }
        if (answer.figure) {
            ++figures;
            for (const CString& shown : places) EXPECT_FALSE(IsRed(shown)) << label << ": " << shown.str().size();
            const double rounded = std::round(answer.value * 100) / 100;
            EXPECT_NEAR(NumberShown(places[kMoney]), rounded, 1e-6) << label;
            EXPECT_EQ(places[kDollars], places[kMoney]) << label;
            EXPECT_NEAR(NumberShown(places[kFormat]), rounded, 1e-6) << label;
            EXPECT_NEAR(NumberShown(places[kProduct]), 3 * answer.value, 0.0051) << label;
            EXPECT_FALSE(notes.Holds(answer.text)) << label;
        } else {
            ++unread;
            const CString red = L"<FONT COLOR=red>" + HtmlEscape(answer.text) + L"</FONT>";
            for (const Place place : {kMoney, kDollars, kMoneyWords, kEnglishWords, kWords, kWhole, kFraction, kOrdinal,
                                      kProduct})
                EXPECT_EQ(places[place], red) << label << ", place " << place;
            // ФОРМАТ: keeps a text that starts with a letter (an address "д.
            // 5, кв. 7" stays black), and shows any other in red.
            if (!StartsWithLetter(answer.text.str())) {
                EXPECT_EQ(places[kFormat], red) << label;
            }
            EXPECT_TRUE(IsRed(places[kUnit])) << label;
            // Under a case, a number followed by words is a phrase declined
            // with its number; anything else starting as a number is red.
            if (!IsRed(places[kCase]) && IsAsciiDigit(answer.text.GetAt(0))) {
                EXPECT_TRUE(places[kCase].str().starts_with(std::wstring(1, answer.text.GetAt(0)))) << label;
            }
            EXPECT_TRUE(notes.Holds(answer.text)) << label;
        }
        for (const Comparison& comparison : kComparisons) {
            const CString document = Expand(CString(L"{ЕСЛИ ") + comparison.condition + L" ТО \"1\" ИНАЧЕ \"0\"}");
            const int interview = EvalInterviewCondition(&m_evaluator, comparison.condition);
            EXPECT_EQ(document, CString(interview ? L"1" : L"0")) << label << ": " << comparison.condition;
            // A figure compares as its number; an answer not read as a text
            // (which neither "0", "1000", "1500" nor "1000000000" holds).
            const bool holds = answer.figure && comparison.holds(answer.value);
            EXPECT_EQ(interview, holds ? 1 : 0) << label << ": " << comparison.condition;
        }
    }
    // Every production was reached, and both kinds of answer are many.
    grammar.ExpectEveryProductionReached();
    EXPECT_GT(figures, 300);
    EXPECT_GT(unread, 300);
}

// Digits of other scripts, each script's ten in order of value.
const std::wstring_view kForeignDigits[] = {
    L"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669", // Arabic-Indic: ٣
    L"\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9", // Persian: ۳
    L"\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18\uFF19", // fullwidth: ３
    L"\u0966\u0967\u0968\u0969\u096A\u096B\u096C\u096D\u096E\u096F", // Devanagari: ३
    L"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079", // superscript: ²
    L"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089", // subscript: ₃
};
// Each foreign digit stands for a character of the private use area that is
// neither a digit nor a letter nor a blank: its own, so that a page can be
// read back.
constexpr wchar_t kFirstStandIn = 0xE000;
wchar_t StandInOf(wchar_t digit) {
    for (size_t script = 0; script < std::size(kForeignDigits); ++script) {
        const size_t at = kForeignDigits[script].find(digit);
        if (at != std::wstring_view::npos) return static_cast<wchar_t>(kFirstStandIn + 10 * script + at);
    }
    return digit;
}
wchar_t DigitOfStandIn(wchar_t ch) {
    const size_t index = static_cast<size_t>(ch) - kFirstStandIn;
    if (ch < kFirstStandIn || index >= 10 * std::size(kForeignDigits)) return ch;
    return kForeignDigits[index / 10][index % 10];
}
CString Mapped(const CString& text, wchar_t (*map)(wchar_t)) {
    std::wstring mapped = text.str();
    std::transform(mapped.begin(), mapped.end(), mapped.begin(), map);
    return CString(mapped);
}

// Answers holding digits of other scripts, alone or among ASCII digits,
// typed the ways figures are: with a currency, a sign, digit groups, a
// fraction, words after them.
class ForeignDigitGrammar : public GrammarWalk {
public:
    using GrammarWalk::GrammarWalk;

    CString Next() {
        static const wchar_t* const kLeads[] = {L"", L"\u20BD ", L"около ", L"№ ", L"-"};
        static const wchar_t* const kTails[] = {L"",          L" руб.",    L" экземпляров", L"-й квартал",
                                                L" месяца",   L"%",        L" \u20BD",       L"-е полугодие",
                                                L" рублей 50 коп."};
        static const wchar_t* const kFractionMarks[] = {L"", L",", L"."};
        // How the ASCII digits mix in: none, some, or all but the first
        // place of each run, which is foreign.
        const size_t mix = Pick(3, L"mix");
        const std::wstring_view script = kForeignDigits[Pick(std::size(kForeignDigits), L"script")];
        const auto digits = [&](size_t count) {
            std::wstring text;
            for (size_t i = 0; i < count; ++i) {
                const size_t value = Pick(10, L"digit");
                const bool ascii = i > 0 && (mix == 1 ? Pick(2, L"ascii") == 1 : mix == 2);
                text += ascii ? static_cast<wchar_t>(L'0' + value) : script[value];
            }
            return text;
        };
        std::wstring whole = digits(1 + Pick(7, L"whole digits"));
        if (whole.size() > 3 && Pick(2, L"groups") == 1)
            for (size_t at = whole.size() - 3; at > 0 && at < whole.size(); at = at > 3 ? at - 3 : 0)
                whole.insert(at, 1, L' ');
        std::wstring text = kLeads[Pick(std::size(kLeads), L"before")];
        text += whole;
        const wchar_t* mark = kFractionMarks[Pick(std::size(kFractionMarks), L"fraction")];
        if (*mark) text.append(mark).append(digits(1 + Pick(3, L"fraction digits")));
        text += kTails[Pick(std::size(kTails), L"after")];
        return CString(text);
    }
};

// A digit of another script is no digit of a figure in any place: an answer
// holding one prints in every place, and compares in every condition, as
// the same answer with each such digit replaced by a sign that no place
// reads as a digit. With an ASCII digit beside it the answer is unread, in
// red wherever its figure would show and noted for its question.
TEST_F(FigureProperty, DigitsOfOtherScriptsAreNoFigureInAnyPlace) {
    ForeignDigitGrammar grammar(1451);
    int unread = 0;
    int texts = 0;
    for (int n = 0; n < 1500; ++n) {
        const CString answer = grammar.Next();
        const CString standIn = Mapped(answer, StandInOf);
        ASSERT_NE(standIn, answer);
        const std::string label = testing::PrintToString(answer.str());
        const Figure figure = ReadFigure(answer);
        EXPECT_FALSE(figure.found) << label;
        const bool holdsAsciiDigit = std::any_of(answer.str().begin(), answer.str().end(), IsAsciiDigit);
        EXPECT_EQ(figure.unread, holdsAsciiDigit) << label;

        // The places, then what each comparison gives in the document and
        // in the interview.
        const auto shown = [&](const CString& typed) {
            m_question->m_header.m_strValue = typed;
            std::vector<CString> page = Readings(Expand(kPlaces));
            for (const Comparison& comparison : kComparisons) {
                page.push_back(Expand(CString(L"{ЕСЛИ ") + comparison.condition + L" ТО \"1\" ИНАЧЕ \"0\"}"));
                page.push_back(EvalInterviewCondition(&m_evaluator, comparison.condition) ? L"1" : L"0");
            }
            return page;
        };
        const std::vector<CString> expected = shown(standIn);
        UnreadAnswers notes;
        const std::vector<CString> places = shown(answer);
        ASSERT_EQ(places.size(), expected.size()) << label;
        for (size_t place = 0; place < places.size(); ++place)
            EXPECT_EQ(places[place], Mapped(expected[place], DigitOfStandIn)) << label << ", place " << place;
        for (size_t place = kPlaceCount; place < places.size(); place += 2)
            EXPECT_EQ(places[place], places[place + 1]) << label << ", comparison " << (place - kPlaceCount) / 2;
        if (holdsAsciiDigit) {
            ++unread;
            const CString red = L"<FONT COLOR=red>" + HtmlEscape(answer) + L"</FONT>";
            for (const Place place : {kMoney, kDollars, kMoneyWords, kEnglishWords, kWords, kWhole, kFraction, kOrdinal,
                                      kProduct})
                EXPECT_EQ(places[place], red) << label << ", place " << place;
            EXPECT_TRUE(notes.Holds(answer)) << label;
        } else {
            ++texts;
            EXPECT_FALSE(notes.Holds(answer)) << label;
        }
    }
    grammar.ExpectEveryProductionReached();
    EXPECT_GT(unread, 300);
    EXPECT_GT(texts, 300);
}

// The date commands show an impossible date as typed in red, and a date
// they read as the date.
TEST_F(FigureProperty, AnImpossibleDateShowsInRedUnderTheDateCommands) {
    Answer(L"Дата", L"31.02.2026");
    for (const wchar_t* command : {L"{ДЕНЬ:Дата}", L"{ДЕНЬПРОПИСЬЮ:Дата}", L"{МЕСЯЦПРОПИСЬЮ:Дата}",
                                   L"{ПРОПИСЬЮ:Дата}", L"{ГОД:Дата}", L"{ФОРМАТ:Дата}"})
        EXPECT_EQ(Expand(command), CString(L"<FONT COLOR=red>31.02.2026</FONT>")) << testing::PrintToString(
            std::wstring(command));
}

} // namespace
