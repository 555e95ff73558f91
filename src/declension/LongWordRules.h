// The rule engine of the long-word routines (DeclineLongP ... DeclineLongO).
//
// Every long-word routine is a table of suffix rules kept as data. The table is
// written once, in the notation below, as an array of LongRuleGroup: one outcome
// and the list of suffixes that lead to it. A LongWordRules object reads such a
// table once (each routine keeps one in a function-local static) and then
// declines words with it:
//
//     static const LongRuleGroup kRules[] = {
//         {LongOutcome::Paradigm(DeclensionParadigm::ParadigmZero_A_Inan).Gender(1).Animacy(0),
//          L"-икап, -вдеп, -[адеиты]куп, -альп"},
//         {LongOutcome::Unchanged().Gender(1), L"-иисус"},
//     };
//     CString DeclineLongX(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch) {
//         static const LongWordRules rules(kRules);
//         return rules.Decline(word, nCase, pGender, pAnimate, pScratch);
//     }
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
#include "declension/Routines.h"
#include "platform/CString.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

    static constexpr LongOutcome Paradigm(DeclensionParadigm p) {
        LongOutcome o;
        o.kind = Kind::Paradigm;
        o.paradigm = p;
        return o;
    }
    static constexpr LongOutcome Inline(int dropped, const wchar_t* endings) {
        LongOutcome o;
        o.kind = Kind::Inline;
        o.drop = dropped;
        o.text = endings;
        return o;
    }
    static constexpr LongOutcome Words(const wchar_t* forms) {
        LongOutcome o;
        o.kind = Kind::Words;
        o.text = forms;
        return o;
    }
    static constexpr LongOutcome Unchanged() { return LongOutcome{}; }
    static constexpr LongOutcome Custom(LongFormBuilder fn) {
        LongOutcome o;
        o.kind = Kind::Custom;
        o.builder = fn;
        return o;
    }
    static constexpr LongOutcome Delegate(LongWordRoutine r) {
        LongOutcome o;
        o.kind = Kind::Delegate;
        o.routine = r;
        return o;
    }
    static constexpr LongOutcome Probe(LongWordRoutine r, int dropped, const wchar_t* tail, int nCase,
                                       const LongOutcome* then) {
        LongOutcome o;
        o.kind = Kind::Probe;
        o.routine = r;
        o.drop = dropped;
        o.text = tail;
        o.probeCase = nCase;
        o.first = then;
        return o;
    }
    static constexpr LongOutcome IfProbeAnimate(const LongOutcome* animate, const LongOutcome* otherwise) {
        LongOutcome o;
        o.kind = Kind::IfAnimate;
        o.first = animate;
        o.second = otherwise;
        return o;
    }
    static constexpr LongOutcome IfProbeTextEndsWith(const wchar_t* literal, const LongOutcome* yes,
                                                     const LongOutcome* otherwise) {
        LongOutcome o;
        o.kind = Kind::IfText;
        o.text = literal;
        o.first = yes;
        o.second = otherwise;
        return o;
    }

    constexpr LongOutcome Gender(int g) const {
        LongOutcome o = *this;
        o.gender = g;
        return o;
    }
    constexpr LongOutcome Animacy(int a) const {
        LongOutcome o = *this;
        o.animacy = a;
        return o;
    }
    constexpr LongOutcome AnimacyFromProbe() const { return Animacy(kFromProbe); }
    constexpr LongOutcome AnimateAccusative(const wchar_t* ending) const {
        LongOutcome o = *this;
        o.animateAccusative = ending;
        return o;
    }
    constexpr LongOutcome FlagFromInput() const {
        LongOutcome o = *this;
        o.flag = Flag::Input;
        return o;
    }
    constexpr LongOutcome FlagFromProbe() const {
        LongOutcome o = *this;
        o.flag = Flag::Probe;
        return o;
    }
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
