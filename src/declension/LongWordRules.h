// The rule engine of the long-word routines (DeclineLongP ... DeclineLongO).
//
// Every long-word routine is a table of suffix rules kept as data. The table is
// written once, in the notation below, as an array of LongRuleGroup: one outcome
// and the list of suffixes that lead to it. A LongWordRules object reads such a
// table once (LongRulesOf keeps one for each routine's tables) and then
// declines words with it:
//
//     const LongRuleGroup kRules[] = {
//         {LongOutcome::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0),
//          L"-икап, -вдеп, -[адеиты]куп, -альп"},
//         {LongOutcome::Unchanged().Gender(1), L"-иисус"},
//     };
//     const LongWordRules& LongRulesX() { return LongRulesOf<kRules>(); }
//
// and Routines.h makes the routine DeclineLongX of LongRulesX.
//
// SUFFIX LISTS
//   Entries are separated by commas; blank space and empty entries are ignored,
//   so a long list can be split over several string literals (end each piece
//   with ", ").
//   -альп          the word ends in а л ь п. The final letter is part of the
//                  suffix and is tested like the others. The length of a rule is
//                  the number of positions in its suffix.
//   -[адеиты]куп   a bracket inside the suffix is ONE position: any of the
//                  letters listed. Ranges are allowed: [а-я].
//   -[^о]ст        [^...] is any character but those listed, and also "no letter"
//                  (a position before the start of the word).
//   -ф·бия         · is any character (but not "no letter").
//   -[-]ост        [-] is the hyphen (U+002D) at that position.
//   короб          an entry without the leading hyphen is a whole word: the same
//                  as -короб [whole word].
//   Letters are exact lower-case code points; ё is its own letter. An upper-case
//   or Latin letter, a digit or any other sign in the word fails every test for
//   a particular letter or set of letters, and passes · and [^...].
//
// EXTRA CONDITIONS
//   Written in square brackets after the suffix, separated from it by a blank:
//   -ссер [word contains "режисс"]. Several conditions in one bracket are joined
//   by commas or semicolons, or written as several brackets; all must hold.
//     [length 6]  [length ≥ 9]  [length ≤ 8]  [length 5 or 6]
//     [length 6 or less]  [length 7 or more]
//     [first letter к]  [first letter з, к, о or п]  [first letter not в]
//     [word contains "стрел"]  [word lacks "пище"]  [word does not contain "x"]
//     [whole word]          the word has no letter before the suffix
//     [word is "колики"]    the word equals the literal
//     [animacy in 1]        the animacy input (the caller's place) holds 1
//     [case 2]              the case code is 2 (several: [case 2 or 3])
//
// PRECEDENCE (the order in which a word meets the rules)
//   Of all rules whose suffix and conditions hold, the longest suffix wins. Of
//   rules of one length, the corrections (the optional second table given to
//   LongWordRules) come first, then the rules with extra conditions in the order
//   in which the table lists them, then the plain rule. A word that matches no
//   rule is returned unchanged and neither output place is written.
//
// OUTCOMES (LongOutcome; each is followed by what it writes)
//   Paradigm(p)             the paradigm p of Paradigms.h on the whole word and
//                           the case code as it came.
//     .FlagFromInput()      ...also given the caller's animacy input as its flag
//     .FlagFromProbe()      ...or the animacy that the probe of this call returned
//   Inline(n, L"ец / ьца / ьцу / ец / ьцем / ьце")
//                           the word less n letters plus the ending of the case,
//                           six endings in the order И Р Д В Т П, ∅ for none.
//                           Case 0 (and any code outside 1..6): the word less n.
//     .AnimateAccusative(L"ого")
//                           ...and the accusative takes this ending instead when
//                           the caller's animacy input is not 0 (an adjective:
//                           бабушкин дом, бабушкиного кота)
//   Words(L"христос / христа / христу / христа / христом / христе")
//                           the word replaced by the form of the case; case 0
//                           (and any code outside 1..6) gives the И form.
//   Unchanged()             the word as it came.
//   Custom(fn)              fn(word, case, animacy input) builds the form; for
//                           the odd rule that none of the above expresses.
//   Delegate(routine)       another long-word routine gets the word, the case,
//                           both output places and the scratch place; its result
//                           is returned and this rule writes nothing itself.
//   Probe(routine, n, L"ец", nCase, &then)
//                           forms the stem (the word less n letters, plus the
//                           text given), calls routine(stem, nCase, gender place,
//                           &local animacy preset to 0, scratch), remembers the
//                           returned text and the local animacy, then carries
//                           out the outcome `then` (usually a branch below).
//   IfProbeAnimate(&a, &b)  a when the probe's animacy is not 0, else b.
//   IfProbeTextEndsWith(L"ом", &a, &b)
//                           a when the probe's returned text ends in the literal.
//   Outputs, chained on any outcome and written after the form is built (also
//   for case 0); a nested outcome writes its own before its parent does:
//     .Gender(g)            writes gender g (1 masc, 2 fem, 3 neut, 4 plural)
//     .Animacy(a)           writes animacy a (1 or 0)
//     .AnimacyFromProbe()   writes the probe's animacy
//   An output that is not named is not written: the caller's value stays.
//   Outcomes used inside other outcomes are declared as constexpr LongOutcome
//   objects and passed by address. A plural that takes the animacy of its
//   singular, for instance:
//     constexpr LongOutcome kAnimate = LongOutcome::Paradigm(ParadigmY_Ov_Anim).Animacy(1);
//     constexpr LongOutcome kThing = LongOutcome::Paradigm(ParadigmY_Ov_Inan);
//     constexpr LongOutcome kByProbe = LongOutcome::IfProbeAnimate(&kAnimate, &kThing);
//     ... {LongOutcome::Probe(DeclineLongP, 1, L"", 0, &kByProbe).Gender(4), L"-опы"},
//   The probed routine writes its gender into the caller's place; the .Gender(4)
//   of the probe outcome is written last and overwrites it.
#pragma once

#include "declension/Paradigms.h"
#include "platform/CString.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A long-word routine (Routines.h), as the outcomes that probe one or hand a
// word on to one name it.
using LongWordRoutine = CString (*)(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch);

// A custom form builder: the word, the case code and the caller's animacy input.
using LongFormBuilder = CString (*)(const CString& word, int nCase, int animacyInput);

struct LongOutcome {
    enum class Kind : std::uint8_t {
        Paradigm,
        Inline,
        Words,
        Unchanged,
        Custom,
        Delegate,
        Probe,
        IfAnimate,
        IfText
    };
    enum class Flag : std::uint8_t { None, Input, Probe };
    static constexpr int kNotWritten = -1;
    static constexpr int kFromProbe = -2;

    Kind kind = Kind::Unchanged;
    DeclensionParadigm paradigm{};
    Flag flag = Flag::None;
    int drop = 0;                        // Inline: letters dropped; Probe: letters dropped for the stem
    const wchar_t* text = nullptr;       // Inline endings, Words forms, Probe stem tail, IfText literal
    const wchar_t* animateAccusative = nullptr; // Inline: the accusative ending for an animate input
    LongFormBuilder builder = nullptr;   // Custom
    LongWordRoutine routine = nullptr;   // Delegate, Probe
    int probeCase = 0;                   // Probe
    const LongOutcome* first = nullptr;  // Probe: then; IfAnimate/IfText: when true
    const LongOutcome* second = nullptr; // IfAnimate/IfText: otherwise
    int gender = kNotWritten;
    int animacy = kNotWritten;

    static constexpr LongOutcome Paradigm(DeclensionParadigm p) { return {.kind = Kind::Paradigm, .paradigm = p}; }
    static constexpr LongOutcome Inline(int dropped, const wchar_t* endings) {
        return {.kind = Kind::Inline, .drop = dropped, .text = endings};
    }
    static constexpr LongOutcome Words(const wchar_t* forms) { return {.kind = Kind::Words, .text = forms}; }
    static constexpr LongOutcome Unchanged() { return LongOutcome{}; }
    static constexpr LongOutcome Custom(LongFormBuilder fn) { return {.kind = Kind::Custom, .builder = fn}; }
    static constexpr LongOutcome Delegate(LongWordRoutine r) { return {.kind = Kind::Delegate, .routine = r}; }
    static constexpr LongOutcome Probe(LongWordRoutine r, int dropped, const wchar_t* tail, int nCase,
                                       const LongOutcome* then) {
        return {.kind = Kind::Probe, .drop = dropped, .text = tail, .routine = r, .probeCase = nCase, .first = then};
    }
    static constexpr LongOutcome IfProbeAnimate(const LongOutcome* animate, const LongOutcome* otherwise) {
        return {.kind = Kind::IfAnimate, .first = animate, .second = otherwise};
    }
    static constexpr LongOutcome IfProbeTextEndsWith(const wchar_t* literal, const LongOutcome* yes,
                                                     const LongOutcome* otherwise) {
        return {.kind = Kind::IfText, .text = literal, .first = yes, .second = otherwise};
    }

    // The outputs and options chained on an outcome: each gives a copy with one
    // field set.
    template <class Field> constexpr LongOutcome With(Field LongOutcome::*field, Field value) const {
        LongOutcome o = *this;
        o.*field = value;
        return o;
    }
    constexpr LongOutcome Gender(int g) const { return With(&LongOutcome::gender, g); }
    constexpr LongOutcome Animacy(int a) const { return With(&LongOutcome::animacy, a); }
    constexpr LongOutcome AnimacyFromProbe() const { return Animacy(kFromProbe); }
    constexpr LongOutcome AnimateAccusative(const wchar_t* ending) const {
        return With(&LongOutcome::animateAccusative, ending);
    }
    constexpr LongOutcome FlagFromInput() const { return With(&LongOutcome::flag, Flag::Input); }
    constexpr LongOutcome FlagFromProbe() const { return With(&LongOutcome::flag, Flag::Probe); }
};

// One outcome line of a table and every suffix that leads to it.
struct LongRuleGroup {
    LongOutcome outcome;
    const wchar_t* suffixes;
};

class LongWordRules {
public:
    template <std::size_t N>
    explicit LongWordRules(const LongRuleGroup (&table)[N]) : LongWordRules(table, N, nullptr, 0) {}
    template <std::size_t N, std::size_t M>
    LongWordRules(const LongRuleGroup (&table)[N], const LongRuleGroup (&corrections)[M])
        : LongWordRules(table, N, corrections, M) {}
    LongWordRules(const LongRuleGroup* table, std::size_t count, const LongRuleGroup* corrections,
                  std::size_t correctionCount);
    ~LongWordRules();
    LongWordRules(const LongWordRules&) = delete;
    LongWordRules& operator=(const LongWordRules&) = delete;

    // The routine head: declines `word` (never changed) for the case code.
    CString Decline(const CString& word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch) const;

    // Entries of the main table, as the table counts them (a class counts once).
    int RuleCount() const { return m_ruleCount; }
    // Entries of the corrections table.
    int CorrectionCount() const { return m_correctionCount; }
    // Faults found while reading the tables (malformed entries, which are left
    // out); empty for a sound table.
    const std::vector<std::wstring>& Faults() const { return m_faults; }

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
    int m_ruleCount = 0;
    int m_correctionCount = 0;
    std::vector<std::wstring> m_faults;
};

// Nouns that no rule names. A noun in a consonant is almost never indeclinable:
// each consonant routine ends with a one-letter row that gives such a noun the
// regular masculine declension of its ending (лицензиар, инвойс, арбитраж),
// and rows of two or three letters that leave alone the word forms that only
// look like nouns (verb and adjective forms, plural cases, short participles).
inline constexpr LongOutcome kRegularNoun =
    LongOutcome::Paradigm(DeclensionParadigm::ParadigmZero_A_Inan).Gender(1).Animacy(0);
// ...with the instrumental in -ем after ж, ц, ч, ш (арбитражем, скотчем).
inline constexpr LongOutcome kRegularNounEm =
    LongOutcome::Paradigm(DeclensionParadigm::ParadigmZero_A_Inan_InsEm).Gender(1).Animacy(0);
// A word form that is no noun: no rule fits it.
inline constexpr LongOutcome kNoNoun = LongOutcome::Unchanged();

// The rules of a routine's tables (its main table, then its corrections, if
// any), read on the first call and kept.
template <const auto& kTable, const auto&... kCorrections> const LongWordRules& LongRulesOf() {
    static const LongWordRules rules(kTable, kCorrections...);
    return rules;
}
