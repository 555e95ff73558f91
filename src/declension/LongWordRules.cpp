// The reader of the long-word rule tables and the matcher built from them.
// See LongWordRules.h for the notation.
#include "declension/LongWordRules.h"

#include "declension/CaseCodes.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <map>
#include <string_view>
#include <utility>

namespace {

// Every character of a word is read as one of 36 codes: the 33 lower-case
// Cyrillic letters, the hyphen, any other character, and "no letter" for a
// position before the start of the word.
constexpr int kLetterCount = 33; // а..я, then ё
constexpr int kHyphen = 33;
constexpr int kOther = 34;
constexpr int kNone = 35;
constexpr int kCodeCount = 36;
constexpr std::uint64_t kAllCodes = (std::uint64_t{1} << kCodeCount) - 1;
constexpr std::uint64_t kAnyCharacter = kAllCodes & ~(std::uint64_t{1} << kNone);

inline int CodeOf(wchar_t ch) {
    if (ch >= L'а' && ch <= L'я') return ch - L'а';
    if (ch == L'ё') return 32;
    if (ch == L'-') return kHyphen;
    return kOther;
}

// Rules read no more than this many letters from the end of a word.
constexpr int kLongestRule = 64;

inline std::uint64_t Bit(int code) {
    return std::uint64_t{1} << code;
}

// Code of a letter written in a table: a lower-case Cyrillic letter or the
// hyphen; -1 for anything else.
int TableCode(wchar_t ch) {
    const int code = CodeOf(ch);
    return code == kOther ? -1 : code;
}

std::wstring_view Trimmed(std::wstring_view s) {
    while (!s.empty() && (s.front() == L' ' || s.front() == L'\t' || s.front() == L'\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == L' ' || s.back() == L'\t' || s.back() == L'\n'))
        s.remove_suffix(1);
    return s;
}

// Splits at the separators that stand outside brackets and quotes.
std::vector<std::wstring_view> SplitTopLevel(std::wstring_view s, std::wstring_view separators) {
    std::vector<std::wstring_view> parts;
    int depth = 0;
    bool quoted = false;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const wchar_t ch = s[i];
        if (ch == L'"') quoted = !quoted;
        if (quoted) continue;
        if (ch == L'[')
            ++depth;
        else if (ch == L']' && depth > 0)
            --depth;
        else if (depth == 0 && separators.find(ch) != std::wstring_view::npos) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(s.substr(start));
    return parts;
}

// Splits "a / b / c" and "5, 6 or 7" style lists.
std::vector<std::wstring> SplitList(std::wstring_view s, std::wstring_view separator) {
    std::vector<std::wstring> items;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(separator, start);
        items.emplace_back(
            Trimmed(s.substr(start, at == std::wstring_view::npos ? std::wstring_view::npos : at - start)));
        if (at == std::wstring_view::npos) break;
        start = at + separator.size();
    }
    return items;
}

// "5, 6 or 7" -> {"5", "6", "7"}
std::vector<std::wstring> SplitAlternatives(std::wstring_view s) {
    std::vector<std::wstring> out;
    for (const std::wstring& part : SplitList(s, L" or "))
        for (std::wstring& item : SplitList(part, L","))
            if (!item.empty()) out.push_back(std::move(item));
    return out;
}

bool ParseNumber(std::wstring_view s, int& value) {
    s = Trimmed(s);
    if (s.empty() || s.size() > 4) return false;
    int v = 0;
    for (wchar_t ch : s) {
        if (ch < L'0' || ch > L'9') return false;
        v = v * 10 + (ch - L'0');
    }
    value = v;
    return true;
}

bool ParseQuoted(std::wstring_view s, std::wstring& value) {
    s = Trimmed(s);
    if (s.size() < 2 || s.front() != L'"' || s.back() != L'"') return false;
    value.assign(s.substr(1, s.size() - 2));
    return !value.empty();
}

// One position of a suffix: "[...]" or a single character. Returns the mask,
// 0 on a fault; `pos` is moved past the position.
std::uint64_t ParsePosition(std::wstring_view s, size_t& pos) {
    const wchar_t ch = s[pos];
    if (ch == L'·') {
        ++pos;
        return kAnyCharacter;
    }
    if (ch != L'[') {
        ++pos;
        const int code = TableCode(ch);
        return code < 0 ? 0 : Bit(code);
    }
    const size_t close = s.find(L']', pos + 1);
    if (close == std::wstring_view::npos || close == pos + 1) return 0;
    std::wstring_view body = s.substr(pos + 1, close - pos - 1);
    pos = close + 1;
    bool negated = false;
    if (body.front() == L'^') {
        negated = true;
        body.remove_prefix(1);
        if (body.empty()) return 0;
    }
    std::uint64_t mask = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        if (i + 2 < body.size() && body[i + 1] == L'-') { // a range such as а-я
            const int from = TableCode(body[i]);
            const int to = TableCode(body[i + 2]);
            if (from < 0 || to < 0 || from >= kLetterCount || to >= kLetterCount || from > to) return 0;
            for (int c = from; c <= to; ++c)
                mask |= Bit(c);
            i += 2;
            continue;
        }
        const int code = TableCode(body[i]);
        if (code < 0) return 0;
        mask |= Bit(code);
    }
    return negated ? (kAllCodes & ~mask) : mask;
}

} // namespace

struct LongWordRules::Impl {
    struct Condition {
        int minLength = 0;
        int maxLength = INT_MAX;
        std::uint64_t lengths = 0; // bit n: length n allowed; 0 means any
        bool testsFirst = false;
        std::uint64_t firstLetter = 0;
        std::vector<std::wstring> contains;
        std::vector<std::wstring> lacks;
        bool testsWord = false;
        std::wstring word;
        unsigned animacy = 0; // bit 0: value 0, bit 1: value 1; 0 means any
        unsigned cases = 0;   // bit n: case code n; 0 means any

        bool Holds(const wchar_t* s, int n, int nCase, const int* pAnimate) const {
            if (n < minLength || n > maxLength) return false;
            if (lengths && (n >= 64 || !(lengths & (std::uint64_t{1} << n)))) return false;
            if (testsFirst && !(firstLetter & Bit(n > 0 ? CodeOf(s[0]) : kNone))) return false;
            if (testsWord && word != s) return false;
            if (cases && (nCase < 0 || nCase > 15 || !(cases & (1u << nCase)))) return false;
            if (animacy) {
                const int a = pAnimate ? *pAnimate : 0;
                if (a < 0 || a > 1 || !(animacy & (1u << a))) return false;
            }
            for (const std::wstring& stem : contains)
                if (!std::wcsstr(s, stem.c_str())) return false;
            for (const std::wstring& stem : lacks)
                if (std::wcsstr(s, stem.c_str())) return false;
            return true;
        }
    };

    struct Outcome {
        LongOutcome::Kind kind = LongOutcome::Kind::Unchanged;
        DeclensionParadigm paradigm{};
        LongOutcome::Flag flag = LongOutcome::Flag::None;
        int drop = 0;
        std::wstring forms[6]; // Inline endings or Words forms, И Р Д В Т П
        std::wstring text;     // Probe stem tail, IfText literal
        bool accusativeByInput = false;
        std::wstring animateAccusative; // Inline: the accusative ending for an animate input
        LongFormBuilder builder = nullptr;
        LongWordRoutine routine = nullptr;
        int probeCase = 0;
        int first = -1;
        int second = -1;
        int gender = LongOutcome::kNotWritten;
        int animacy = LongOutcome::kNotWritten;
    };

    struct Rule {
        int length = 0;   // positions in the suffix
        size_t masks = 0; // offset of L1's mask in m_masks (L1, L2, ... follow)
        int condition = -1;
        int outcome = 0;
        int tier = 0;     // 0 correction, 1 conditional, 2 plain
        int sequence = 0; // order in the tables
        std::wstring source;
    };

    struct Call {
        unsigned* pGender;
        int* pAnimate;
        int* pScratch;
        int probeAnimacy = 0;
        CString probeText;
    };

    std::vector<std::uint64_t> masks;
    std::vector<Condition> conditions;
    std::vector<Outcome> outcomes;
    std::vector<Rule> rules;
    // Rules by the codes of L2 and L3, each list in the order of precedence.
    int longest = 0; // positions of the longest rule
    std::vector<std::uint32_t> cellStart; // kCodeCount * kCodeCount + 1 offsets
    std::vector<std::uint16_t> cellRules;
    // Beside each rule of a cell, what its fourth position from the end
    // takes (any code for a rule of three positions or fewer): most rules of
    // a cell are told apart there, without reading the rule.
    std::vector<std::uint64_t> cellFourth;
    // A cell of many rules has them by the code of the fourth position as
    // well: from its block in `fourthStart` on, kCodeCount + 1 offsets into
    // `fourthPlaces`, which lists for each code the places in `cellRules` of
    // the cell's rules that take it there, in the cell's order. A cell
    // without a block (-1) is read whole.
    std::vector<std::int32_t> cellFourthBlock;
    std::vector<std::uint32_t> fourthStart;
    std::vector<std::uint32_t> fourthPlaces;
    std::vector<std::pair<const LongOutcome*, int>> compiled;
    std::vector<std::wstring>* faults = nullptr;

    void Fault(std::wstring text) { faults->push_back(std::move(text)); }

    int CompileOutcome(const LongOutcome* source);
    bool ParseCondition(std::wstring_view phrase, Condition& c, int length, const std::wstring& entry);
    int ReadTable(const LongRuleGroup* table, size_t count, int tier);
    void BuildCells();

    // Whether the rule's positions take the letters, given as the bits of
    // their codes from the end of the word (`letters[k]` for the k-th letter
    // from the end, kNone before the start). The rule comes from the word's
    // cell, so its second and third positions take their letters already;
    // the positions further in tell the rules of a cell apart, and are
    // tested first.
    bool Matches(const Rule& rule, const std::uint64_t* letters) const {
        const std::uint64_t* m = &masks[rule.masks];
        for (int k = 3; k < rule.length; ++k)
            if (!(m[k] & letters[k])) return false;
        return (m[0] & letters[0]) != 0;
    }

    CString Apply(int index, const CString& word, int nCase, Call& call) const;
};

int LongWordRules::Impl::CompileOutcome(const LongOutcome* source) {
    for (const auto& [known, index] : compiled)
        if (known == source) return index;
    Outcome o;
    o.kind = source->kind;
    o.paradigm = source->paradigm;
    o.flag = source->flag;
    o.drop = source->drop;
    o.builder = source->builder;
    o.routine = source->routine;
    o.probeCase = source->probeCase;
    o.gender = source->gender;
    o.animacy = source->animacy;
    using Kind = LongOutcome::Kind;
    if (o.kind == Kind::Inline || o.kind == Kind::Words) {
        const std::vector<std::wstring> parts = SplitList(source->text ? source->text : L"", L"/");
        if (parts.size() != 6)
            Fault(L"outcome needs six forms: " + std::wstring(source->text ? source->text : L""));
        for (size_t i = 0; i < 6 && i < parts.size(); ++i) {
            std::wstring form = parts[i];
            if (o.kind == Kind::Words && form.size() >= 2 && form.front() == L'"' && form.back() == L'"')
                form = form.substr(1, form.size() - 2);
            o.forms[i] = form == L"∅" ? std::wstring() : form;
        }
    } else if (source->text) {
        o.text = source->text;
    }
    if (source->animateAccusative) {
        if (o.kind != Kind::Inline) Fault(L"an animate accusative needs inline forms");
        o.accusativeByInput = true;
        o.animateAccusative = source->animateAccusative == std::wstring_view(L"∅") ? L"" : source->animateAccusative;
    }
    if ((o.kind == Kind::Delegate || o.kind == Kind::Probe) && !o.routine) Fault(L"outcome names no routine");
    if (o.kind == Kind::Custom && !o.builder) Fault(L"custom outcome without a builder");
    const int index = static_cast<int>(outcomes.size());
    outcomes.push_back(std::move(o));
    compiled.emplace_back(source, index);
    if (source->kind == Kind::Probe || source->kind == Kind::IfAnimate || source->kind == Kind::IfText) {
        if (!source->first || ((source->kind != Kind::Probe) && !source->second)) {
            Fault(L"branch outcome without its branches");
        } else {
            const int first = CompileOutcome(source->first);
            const int second = source->kind == Kind::Probe ? -1 : CompileOutcome(source->second);
            outcomes[index].first = first;
            outcomes[index].second = second;
        }
    }
    return index;
}

bool LongWordRules::Impl::ParseCondition(std::wstring_view phrase, Condition& c, int length,
                                         const std::wstring& entry) {
    phrase = Trimmed(phrase);
    std::wstring value;
    if (phrase == L"whole word") {
        c.lengths |= std::uint64_t{1} << length;
        return true;
    }
    if (StartsWith(phrase, L"length ")) {
        std::wstring_view rest = Trimmed(phrase.substr(7));
        int n = 0;
        // A bound: [length ≥ 9], [length <= 8], [length 7 or more]; else a set
        // of lengths: [length 6], [length 5 or 6].
        const struct {
            std::wstring_view before, after;
            bool least;
        } kBounds[] = {
            {L"≥", L"", true},  {L">=", L"", true},  {L"", L" or more", true},
            {L"≤", L"", false}, {L"<=", L"", false}, {L"", L" or less", false},
        };
        for (const auto& bound : kBounds) {
            if (!StartsWith(rest, bound.before) || !EndsWith(rest, bound.after) ||
                (!bound.after.empty() && rest.size() <= bound.after.size()))
                continue;
            const std::wstring_view number =
                rest.substr(bound.before.size(), rest.size() - bound.before.size() - bound.after.size());
            if (!ParseNumber(number, n)) return false;
            if (bound.least)
                c.minLength = std::max(c.minLength, n);
            else
                c.maxLength = std::min(c.maxLength, n);
            return true;
        }
        std::uint64_t set = 0;
        for (const std::wstring& item : SplitAlternatives(rest)) {
            if (!ParseNumber(item, n) || n >= 64) return false;
            set |= std::uint64_t{1} << n;
        }
        if (!set) return false;
        c.lengths = c.lengths ? (c.lengths & set) : set;
        if (!c.lengths) Fault(L"conditions on the length exclude each other: " + entry);
        return true;
    }
    if (StartsWith(phrase, L"first letter ")) {
        std::wstring_view rest = Trimmed(phrase.substr(13));
        bool negated = false;
        if (StartsWith(rest, L"not ")) {
            negated = true;
            rest = Trimmed(rest.substr(4));
        }
        std::uint64_t mask = 0;
        for (const std::wstring& item : SplitAlternatives(rest)) {
            size_t pos = 0;
            const std::uint64_t m = item.empty() ? 0 : ParsePosition(item, pos);
            if (!m || pos != item.size()) return false;
            mask |= m;
        }
        if (negated) mask = kAllCodes & ~mask;
        c.firstLetter = c.testsFirst ? (c.firstLetter & mask) : mask;
        c.testsFirst = true;
        return true;
    }
    // A quoted literal that the word holds, lacks or is.
    const struct {
        std::wstring_view head;
        std::vector<std::wstring> Condition::*list; // nullptr: the whole word
    } kLiterals[] = {
        {L"word contains ", &Condition::contains},
        {L"word lacks ", &Condition::lacks},
        {L"word does not contain ", &Condition::lacks},
        {L"word is ", nullptr},
    };
    for (const auto& literal : kLiterals) {
        if (!StartsWith(phrase, literal.head)) continue;
        if (!ParseQuoted(phrase.substr(literal.head.size()), value)) return false;
        if (literal.list) {
            (c.*literal.list).push_back(value);
        } else {
            c.testsWord = true;
            c.word = value;
        }
        return true;
    }
    // Codes the call brings: [animacy in 1], [case 2 or 3].
    const struct {
        std::wstring_view head;
        int largest;
        unsigned Condition::*codes;
    } kCodes[] = {
        {L"animacy in ", 1, &Condition::animacy},
        {L"case ", 15, &Condition::cases},
    };
    for (const auto& code : kCodes) {
        if (!StartsWith(phrase, code.head)) continue;
        for (const std::wstring& item : SplitAlternatives(phrase.substr(code.head.size()))) {
            int n = 0;
            if (!ParseNumber(item, n) || n > code.largest) return false;
            c.*code.codes |= 1u << n;
        }
        return true;
    }
    return false;
}

namespace {

bool StartsCondition(std::wstring_view s) {
    s = Trimmed(s);
    for (const wchar_t* keyword :
         {L"whole word", L"length ", L"first letter ", L"word ", L"animacy ", L"case "})
        if (StartsWith(s, keyword)) return true;
    return false;
}

} // namespace

int LongWordRules::Impl::ReadTable(const LongRuleGroup* table, size_t count, int tier) {
    int entries = 0;
    for (size_t g = 0; g < count; ++g) {
        const int outcome = CompileOutcome(&table[g].outcome);
        const std::wstring_view list = table[g].suffixes ? table[g].suffixes : L"";
        for (std::wstring_view item : SplitTopLevel(list, L",\n")) {
            item = Trimmed(item);
            if (item.empty()) continue;
            ++entries;
            const std::wstring entry(item);
            const bool wholeWord = item.front() != L'-';
            if (!wholeWord) item.remove_prefix(1);
            size_t end = 0;
            while (end < item.size() && item[end] != L' ') {
                if (item[end] == L'[') {
                    const size_t close = item.find(L']', end);
                    end = close == std::wstring_view::npos ? item.size() : close + 1;
                } else {
                    ++end;
                }
            }
            const std::wstring_view suffix = item.substr(0, end);
            std::vector<std::uint64_t> positions;
            bool sound = !suffix.empty();
            for (size_t pos = 0; sound && pos < suffix.size();) {
                const std::uint64_t m = ParsePosition(suffix, pos);
                if (!m) sound = false;
                positions.push_back(m);
            }
            if (!sound) {
                Fault(L"malformed suffix: " + entry);
                continue;
            }
            std::reverse(positions.begin(), positions.end());
            const int length = static_cast<int>(positions.size());
            if (length >= kLongestRule) {
                Fault(L"suffix too long: " + entry);
                continue;
            }

            Condition condition;
            bool conditional = wholeWord;
            if (wholeWord) condition.lengths = std::uint64_t{1} << length;
            std::wstring_view rest = Trimmed(item.substr(end));
            while (sound && !rest.empty()) {
                const size_t close = rest.find(L']');
                if (rest.front() != L'[' || close == std::wstring_view::npos) {
                    sound = false;
                    break;
                }
                // "length 8, first letter с" or "first letter з, к, о or п": a comma
                // starts a new condition only where a condition keyword follows.
                std::vector<std::wstring> phrases;
                for (std::wstring_view part : SplitTopLevel(rest.substr(1, close - 1), L";,")) {
                    if (phrases.empty() || StartsCondition(part))
                        phrases.emplace_back(Trimmed(part));
                    else
                        phrases.back() += L"," + std::wstring(part);
                }
                for (const std::wstring& phrase : phrases)
                    if (!ParseCondition(phrase, condition, length, entry)) sound = false;
                conditional = true;
                rest = Trimmed(rest.substr(close + 1));
            }
            if (!sound) {
                Fault(L"malformed condition: " + entry);
                continue;
            }

            Rule rule;
            rule.length = length;
            longest = std::max(longest, length);
            rule.masks = masks.size();
            masks.insert(masks.end(), positions.begin(), positions.end());
            if (conditional) {
                rule.condition = static_cast<int>(conditions.size());
                conditions.push_back(std::move(condition));
            }
            rule.outcome = outcome;
            rule.tier = tier == 0 ? 0 : (conditional ? 1 : 2);
            rule.sequence = static_cast<int>(rules.size());
            rule.source = entry;
            rules.push_back(std::move(rule));
        }
    }
    return entries;
}

void LongWordRules::Impl::BuildCells() {
    std::vector<int> order(rules.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Rule& x = rules[a];
        const Rule& y = rules[b];
        if (x.length != y.length) return x.length > y.length;
        if (x.tier != y.tier) return x.tier < y.tier;
        return x.sequence < y.sequence;
    });

    // A plain rule that repeats an earlier rule of the same positions can never
    // be reached: report it, since it is a slip in the table.
    std::map<std::vector<std::uint64_t>, int> plain;
    for (int index : order) {
        const Rule& r = rules[index];
        if (r.tier == 1) continue;
        std::vector<std::uint64_t> key(masks.begin() + r.masks, masks.begin() + r.masks + r.length);
        key.push_back(static_cast<std::uint64_t>(r.tier));
        if (!plain.emplace(key, index).second) Fault(L"rule repeated: " + r.source);
    }

    const auto maskAt = [&](const Rule& r, int k) { return k < r.length ? masks[r.masks + k] : kAllCodes; };
    std::vector<std::vector<std::uint16_t>> cells(kCodeCount * kCodeCount);
    for (int index : order) {
        const Rule& r = rules[index];
        const std::uint64_t m2 = maskAt(r, 1);
        const std::uint64_t m3 = maskAt(r, 2);
        for (int c2 = 0; c2 < kCodeCount; ++c2) {
            if (!(m2 & Bit(c2))) continue;
            for (int c3 = 0; c3 < kCodeCount; ++c3)
                if (m3 & Bit(c3)) cells[c2 * kCodeCount + c3].push_back(static_cast<std::uint16_t>(index));
        }
    }
    cellStart.assign(cells.size() + 1, 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        cellStart[i] = static_cast<std::uint32_t>(cellRules.size());
        cellRules.insert(cellRules.end(), cells[i].begin(), cells[i].end());
        for (const std::uint16_t index : cells[i]) cellFourth.push_back(maskAt(rules[index], 3));
    }
    cellStart[cells.size()] = static_cast<std::uint32_t>(cellRules.size());

    constexpr std::uint32_t kRulesOfIndexedCell = 16;
    cellFourthBlock.assign(cells.size(), -1);
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        const std::uint32_t first = cellStart[cell];
        const std::uint32_t last = cellStart[cell + 1];
        if (last - first < kRulesOfIndexedCell) continue;
        cellFourthBlock[cell] = static_cast<std::int32_t>(fourthStart.size());
        for (int code = 0; code < kCodeCount; ++code) {
            fourthStart.push_back(static_cast<std::uint32_t>(fourthPlaces.size()));
            for (std::uint32_t i = first; i < last; ++i)
                if (cellFourth[i] & Bit(code)) fourthPlaces.push_back(i);
        }
        fourthStart.push_back(static_cast<std::uint32_t>(fourthPlaces.size()));
    }
}

CString LongWordRules::Impl::Apply(int index, const CString& word, int nCase, Call& call) const {
    const Outcome& o = outcomes[index];
    using Kind = LongOutcome::Kind;
    CString result;
    switch (o.kind) {
    case Kind::Paradigm: {
        int flag = 0;
        if (o.flag == LongOutcome::Flag::Input)
            flag = call.pAnimate ? *call.pAnimate : 0;
        else if (o.flag == LongOutcome::Flag::Probe)
            flag = call.probeAnimacy;
        result = ApplyParadigm(o.paradigm, word, nCase, flag);
        break;
    }
    case Kind::Inline: {
        const int keep = std::max(0, word.GetLength() - o.drop);
        result = word.Left(keep);
        if (nCase == kDeclAccusative && o.accusativeByInput && call.pAnimate && *call.pAnimate != 0)
            result += o.animateAccusative.c_str();
        else if (nCase >= kDeclNominative && nCase <= kDeclPrepositional)
            result += o.forms[nCase - 1].c_str();
        break;
    }
    case Kind::Words:
        result = CString(o.forms[(nCase >= kDeclNominative && nCase <= kDeclPrepositional) ? nCase - 1 : 0]);
        break;
    case Kind::Unchanged:
        result = word;
        break;
    case Kind::Custom:
        result = o.builder(word, nCase, call.pAnimate ? *call.pAnimate : 0);
        break;
    case Kind::Delegate:
        return o.routine(word, nCase, call.pGender, call.pAnimate, call.pScratch);
    case Kind::Probe: {
        const int keep = std::max(0, word.GetLength() - o.drop);
        CString stem = word.Left(keep);
        stem += o.text.c_str();
        call.probeAnimacy = 0;
        call.probeText = o.routine(stem, o.probeCase, call.pGender, &call.probeAnimacy, call.pScratch);
        result = o.first >= 0 ? Apply(o.first, word, nCase, call) : word;
        break;
    }
    case Kind::IfAnimate:
        result = Apply(call.probeAnimacy != 0 ? o.first : o.second, word, nCase, call);
        break;
    case Kind::IfText: {
        const std::wstring& text = call.probeText.str();
        const bool ends = text.size() >= o.text.size() &&
                          text.compare(text.size() - o.text.size(), o.text.size(), o.text) == 0;
        result = Apply(ends ? o.first : o.second, word, nCase, call);
        break;
    }
    }
    if (o.gender != LongOutcome::kNotWritten && call.pGender) *call.pGender = static_cast<unsigned>(o.gender);
    if (o.animacy != LongOutcome::kNotWritten && call.pAnimate)
        *call.pAnimate = o.animacy == LongOutcome::kFromProbe ? call.probeAnimacy : o.animacy;
    return result;
}

LongWordRules::LongWordRules(const LongRuleGroup* table, std::size_t count, const LongRuleGroup* corrections,
                             std::size_t correctionCount)
    : m_impl(std::make_unique<Impl>()) {
    m_impl->faults = &m_faults;
    m_ruleCount = m_impl->ReadTable(table, count, 1);
    if (corrections) m_correctionCount = m_impl->ReadTable(corrections, correctionCount, 0);
    if (m_impl->rules.size() > 0xFFFF) m_faults.push_back(L"too many rules");
    m_impl->BuildCells();
    m_impl->compiled.clear();
}

LongWordRules::~LongWordRules() = default;

CString LongWordRules::Decline(const CString& word, int nCase, unsigned* pGender, int* pAnimate,
                               int* pScratch) const {
    const Impl& impl = *m_impl;
    const wchar_t* s = word.GetString();
    const int n = word.GetLength();
    const int c2 = n >= 2 ? CodeOf(s[n - 2]) : kNone;
    const int c3 = n >= 3 ? CodeOf(s[n - 3]) : kNone;
    const int cell = c2 * kCodeCount + c3;
    // The letters as far in as the longest rule reads, read once for every
    // rule of the cell.
    std::uint64_t letters[kLongestRule];
    const int read = std::max(impl.longest, 4);
    for (int k = 0; k < read; ++k)
        letters[k] = Bit(k < n ? CodeOf(s[n - 1 - k]) : kNone);
    // The first rule of the cell, in its order, whose positions and
    // conditions hold; a cell with a block offers only the rules that take
    // the fourth letter.
    const auto holds = [&](std::uint32_t place) {
        const Impl::Rule& rule = impl.rules[impl.cellRules[place]];
        return impl.Matches(rule, letters) &&
               (rule.condition < 0 || impl.conditions[rule.condition].Holds(s, n, nCase, pAnimate));
    };
    const auto apply = [&](std::uint32_t place) {
        Impl::Call call{pGender, pAnimate, pScratch, 0, CString()};
        return impl.Apply(impl.rules[impl.cellRules[place]].outcome, word, nCase, call);
    };
    const std::int32_t block = impl.cellFourthBlock[cell];
    if (block >= 0) {
        const size_t fourth = static_cast<size_t>(block) + static_cast<size_t>(std::countr_zero(letters[3]));
        for (std::uint32_t p = impl.fourthStart[fourth], end = impl.fourthStart[fourth + 1]; p < end; ++p)
            if (holds(impl.fourthPlaces[p])) return apply(impl.fourthPlaces[p]);
        return word;
    }
    for (std::uint32_t i = impl.cellStart[cell], end = impl.cellStart[cell + 1]; i < end; ++i)
        if ((impl.cellFourth[i] & letters[3]) && holds(i)) return apply(i);
    return word;
}
