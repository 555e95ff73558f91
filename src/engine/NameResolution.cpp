// Name resolution: a name is looked up among the built-in names, the answers
// of the interview, the document variables and finally the agreement words;
// assignments store document variables.
#include "engine/Parser.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Arithmetic.h"
#include "engine/ExpansionState.h"
#include "engine/NameKey.h"

#include "model/KveldDoc.h"
#include "platform/Chars.h"
#include "platform/TextMemo.h"
#include "wording/TextHelpers.h"

namespace {

const wchar_t kKeptQuote = L'\u2021';

// Question types whose options can be unavailable.
constexpr WORD kQuestionCheckBoxes = 6;
constexpr WORD kQuestionRadioButtons = 7;

// A variable name as variables are compared: upper case, blanks and bars
// removed (the key of the name as an assignment stores it, made in one pass).
CString VariableKey(const CString& name) {
    CString key;
    key.str().reserve(name.str().size());
    for (const wchar_t ch : name.str())
        if (ch != L' ' && ch != L'|') key.str() += CharUpperW(ch);
    return key;
}

// A text without the characters `ch` at its ends, as CString::TrimRight and
// TrimLeft leave it.
std::wstring_view TrimmedOf(std::wstring_view text, wchar_t ch) {
    while (!text.empty() && text.back() == ch) text.remove_suffix(1);
    while (!text.empty() && text.front() == ch) text.remove_prefix(1);
    return text;
}

CString WithKeptQuotes(CString text) {
    text.Replace(L'"', kKeptQuote);
    return text;
}

// The first question of the tree (pages in order, questions in order) whose
// name has the name's key; null when none does.
CPar* FindQuestion(const CShell& shell, std::wstring_view name) {
    const NameKeyEqual sameKey;
    for (int r = 0; r < shell.GetRazCount(); ++r) {
        const CRaz* page = shell.GetRaz(r);
        if (!page) continue;
        for (int p = 0; p < page->GetParCount(); ++p) {
            CPar* question = page->GetPar(p);
            if (question && sameKey(question->m_header.m_strName.str(), name)) return question;
        }
    }
    return nullptr;
}

// Whether an option's text, its double quotes kept as WithKeptQuotes keeps
// them, equals the value: compared in place.
bool SameWithKeptQuotes(const CString& option, const CString& value) {
    const std::wstring& text = option.str();
    const std::wstring& other = value.str();
    if (text.size() != other.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if ((text[i] == L'"' ? kKeptQuote : text[i]) != other[i]) return false;
    return true;
}

// Calls visit(question) for each question of the interview and each of its
// sub-questions, in order: a question, then its sub-questions.
template <class Visit> void EachQuestionAndSub(const CShell& interview, Visit&& visit) {
    for (int r = 0; r < interview.GetRazCount(); ++r) {
        const CRaz* page = interview.GetRaz(r);
        if (!page) continue;
        for (int p = 0; p < page->GetParCount(); ++p) {
            const CPar* question = page->GetPar(p);
            if (!question) continue;
            visit(*question);
            const CShell& subs = question->m_shell;
            for (int sr = 0; sr < subs.GetRazCount(); ++sr) {
                const CRaz* subPage = subs.GetRaz(sr);
                if (!subPage) continue;
                for (int sp = 0; sp < subPage->GetParCount(); ++sp)
                    if (const CPar* sub = subPage->GetPar(sp)) visit(*sub);
            }
        }
    }
}

} // namespace

// The referent kinds of the questions (and sub-questions) by the first words
// of their answers, the first question of each word in order; made for one
// build, in which no answer changes. The questions are read in order only as
// far as a lookup needs: a word found early costs no more than before.
struct CFirstWordIndex {
    const CShell* interview = nullptr;
    std::uint64_t generation = 0;
    std::vector<const CPar*> questions; // in order, each then its sub-questions
    size_t read = 0;                    // how many of them the map holds
    std::unordered_map<std::wstring, double> referents;

    // The referent kind of the first question whose answer begins with the
    // key word, or null.
    const double* Find(const CString& key) {
        if (const auto found = referents.find(key.str()); found != referents.end()) return &found->second;
        while (read < questions.size()) {
            const CPun& header = questions[read++]->m_header;
            const auto [entry, added] = referents.emplace(FirstWord(header.m_strValue).str(), header.m_dParam2);
            if (added && entry->first == key.str()) return &entry->second;
        }
        return nullptr;
    }
};

namespace {

// The referent kind of the first question (or sub-question) whose answer
// begins with the key word; false when none does. Within a build the
// answers' first words are read once (CExpansionState::BuildReads).
bool FindLinkedReferent(const CShell& interview, const CString& key, double& referent) {
    CExpansionState::SharedReads* reads = CExpansionState::BuildReads();
    std::shared_ptr<CFirstWordIndex> made;
    std::shared_ptr<CFirstWordIndex>& index = reads ? reads->firstWords : made;
    const std::uint64_t generation = TreeStructureGeneration();
    if (!index || index->interview != &interview || index->generation != generation) {
        index = std::make_shared<CFirstWordIndex>();
        index->interview = &interview;
        index->generation = generation;
        EachQuestionAndSub(interview, [&](const CPar& question) { index->questions.push_back(&question); });
    }
    const double* found = index->Find(key);
    if (found) referent = *found;
    return found != nullptr;
}

} // namespace

// What an interview's answer gives when it holds no brace, kept with the
// question's entry of the index while the answer stays as it was read: a
// build names the same answers many times over.
struct CKnownAnswer {
    std::wstring read;   // the answer as it was stored when read (at first, none)
    bool braces = false; // whether it holds a brace (and is expanded at every read)
    CString kept;        // without braces, WithKeptQuotes of it
    CString trimmed;     // kept without its blanks at the end
    bool kindKnown = false;
    ValueKind kind;      // of the trimmed text, once kindKnown

    // Reads the answer again when it is not the one read last.
    void Update(const CString& answer) {
        if (answer.str() != read) Read(answer);
    }

    [[gnu::noinline]] void Read(const CString& answer) {
        read = answer.str();
        braces = read.find_first_of(L"{}") != std::wstring::npos;
        kindKnown = false;
        kept = braces ? CString() : WithKeptQuotes(answer);
        trimmed = kept;
        trimmed.TrimRight();
    }
};

// A question of the interview in its index, with its answer as last read.
struct CIndexedQuestion {
    size_t hash = 0;
    const CPar* question = nullptr;
    std::wstring key; // as NameKey makes it
    CKnownAnswer answer;
};

// The interview's questions by the keys of their names, searched by a name
// as written: an open-addressed table of the first question of each key,
// each slot with its key's hash. Both tables here are written by hand
// because they pay: as std::unordered_map, this one makes a rebuild of a
// long contract take 1.2 % more instructions and the names looked up 1.0 %
// more (the kinds of values, at 0.6 %, are a standard map).
struct CQuestionIndex {
    using Slot = CIndexedQuestion;
    const CShell* interview = nullptr;
    std::uint64_t generation = 0; // TreeStructureGeneration when made
    std::vector<Slot> slots;
    size_t mask = 0;

    void Add(const CPar* question) {
        std::wstring key = NameKey(question->m_header.m_strName).str();
        const size_t hash = NameKeyHash()(key);
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots[i];
            if (!slot.question) {
                slot.hash = hash;
                slot.question = question;
                slot.key = std::move(key);
                return;
            }
            if (slot.hash == hash && NameKeyEqual()(slot.key, key)) return; // the first of the key stays
        }
    }

    Slot* Find(std::wstring_view name) {
        const size_t hash = NameKeyHash()(name);
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots[i];
            if (!slot.question) return nullptr;
            if (slot.hash == hash && NameKeyEqual()(slot.key, name)) return &slot;
        }
    }

    // The names looked up so far, each as written, with the question it found
    // (or none), by where the name's text is stored: a template names its
    // answers through the same parsed commands build after build, and
    // comparing the name as it stands is quicker than its key's hash and
    // compare. An open-addressed table keyed by the text's address and
    // length, each entry with a copy of the text it was made for (a text
    // stored later at the same address is found anew); it doubles while it
    // is at most half full and is emptied when it would hold more than
    // kMaxRecent. Longer names than kMaxRecentName are not kept.
    //
    // An entry is for a name as an answer is asked for by it: `slot` is the
    // question of its part before its first dot (all of it when it has none),
    // `dot` where that dot stands.
    struct Recent {
        const wchar_t* stored = nullptr; // null: a free entry
        size_t length = 0;
        std::wstring name;
        Slot* slot = nullptr;
        size_t dot = std::wstring_view::npos;
    };
    static constexpr int kFirstRecentBits = 8;
    static constexpr size_t kMaxRecent = 4096;
    static constexpr size_t kMaxRecentName = 128;
    std::vector<Recent> recent = std::vector<Recent>(size_t{1} << kFirstRecentBits);
    int recentBits = kFirstRecentBits;
    size_t recentKept = 0;
    Recent unkept; // the answer of Lookup for a name that is not kept

    // The entry of a text's address and length, else the free entry where it
    // would go.
    Recent& RecentEntry(const wchar_t* stored, size_t length) {
        // The address and the length mixed by one multiplication, whose top
        // bits choose the entry: texts allocated side by side, at addresses a
        // few multiples of 16 apart, fall far apart.
        const std::uint64_t mixed =
            (std::uint64_t{reinterpret_cast<std::uintptr_t>(stored)} ^ length) * 0x9E3779B97F4A7C15ull;
        const size_t lastEntry = recent.size() - 1;
        for (size_t i = static_cast<size_t>(mixed >> (64 - recentBits));; i = (i + 1) & lastEntry) {
            Recent& entry = recent[i];
            if (entry.stored == stored ? entry.length == length : entry.stored == nullptr) return entry;
        }
    }

    // Makes room for one more entry.
    void GrowRecent() {
        if (recent.size() > kMaxRecent) {
            recent.assign(size_t{1} << kFirstRecentBits, Recent());
            recentBits = kFirstRecentBits;
            recentKept = 0;
            return;
        }
        std::vector<Recent> old(2 * recent.size());
        old.swap(recent);
        ++recentBits;
        for (Recent& moved : old)
            if (moved.stored) RecentEntry(moved.stored, moved.length) = std::move(moved);
    }

    // The entry of a name as written, made when there is none.
    const Recent& Lookup(std::wstring_view name) {
        if (const Recent* entry = Kept(name)) return *entry;
        return Enter(name);
    }

    // The entry of a name as written, or null.
    const Recent* Kept(std::wstring_view name) {
        if (name.size() > kMaxRecentName || name.data() == nullptr) return nullptr;
        const Recent& entry = RecentEntry(name.data(), name.size());
        return entry.stored && entry.name == name ? &entry : nullptr;
    }

    // Lookup of a name whose entry is not made or was made for another text.
    [[gnu::noinline]] const Recent& Enter(std::wstring_view name) {
        if (name.size() > kMaxRecentName || name.data() == nullptr) {
            unkept.dot = name.find(L'.');
            unkept.slot = Find(name.substr(0, unkept.dot));
            return unkept;
        }
        Recent* entry = &RecentEntry(name.data(), name.size());
        if (!entry->stored) {
            if (2 * (recentKept + 1) > recent.size()) {
                GrowRecent();
                entry = &RecentEntry(name.data(), name.size());
            }
            ++recentKept;
            entry->stored = name.data();
            entry->length = name.size();
        }
        entry->dot = name.find(L'.');
        entry->slot = Find(name.substr(0, entry->dot));
        entry->name.assign(name);
        return *entry;
    }

    // The question of a whole name, dotted or not: by the name's entry when
    // it has one, else found without making one (a name asked for this way
    // is often a text made for the one lookup, stored where no name is asked
    // for again).
    Slot* FindWhole(std::wstring_view name) {
        const Recent* entry = Kept(name);
        return entry && entry->dot == std::wstring_view::npos ? entry->slot : Find(name);
    }

    // Makes `index` the index of an interview's questions.
    [[gnu::noinline]] static void Renew(std::shared_ptr<CQuestionIndex>& index, const CShell& interview,
                                        std::uint64_t generation) {
        index = Make(interview, generation);
    }

    static std::shared_ptr<CQuestionIndex> Make(const CShell& interview, std::uint64_t generation) {
        size_t questions = 0;
        for (int r = 0; r < interview.GetRazCount(); ++r)
            if (const CRaz* page = interview.GetRaz(r)) questions += static_cast<size_t>(page->GetParCount());
        auto index = std::make_shared<CQuestionIndex>();
        index->interview = &interview;
        index->generation = generation;
        size_t capacity = 8;
        while (capacity < 2 * questions) capacity *= 2;
        index->slots.resize(capacity);
        index->mask = capacity - 1;
        for (int r = 0; r < interview.GetRazCount(); ++r) {
            const CRaz* page = interview.GetRaz(r);
            if (!page) continue;
            for (int p = 0; p < page->GetParCount(); ++p)
                if (const CPar* question = page->GetPar(p)) index->Add(question);
        }
        return index;
    }
};

const CPar* CParser::FindInterviewQuestion(std::wstring_view name) {
    const CIndexedQuestion* slot = InterviewIndex().FindWhole(name);
    return slot ? slot->question : nullptr;
}

inline CQuestionIndex& CParser::InterviewIndex() {
    const std::uint64_t generation = TreeStructureGeneration();
    std::shared_ptr<CQuestionIndex>& index = m_state.questions;
    if (!index || index->generation != generation) RenewInterviewIndex(generation);
    return *index;
}

// The parser's index of the interview made anew: the build's, when another
// parser of the build made it for this interview as it stands, else one made
// here and left to the build.
void CParser::RenewInterviewIndex(std::uint64_t generation) {
    const CShell& interview = m_pDoc->m_body.m_shellInterview;
    std::shared_ptr<CQuestionIndex>& index = m_state.questions;
    CExpansionState::SharedReads* reads = CExpansionState::BuildReads();
    const std::shared_ptr<CQuestionIndex>* shared = reads ? &reads->questions : nullptr;
    if (shared && *shared && (*shared)->generation == generation && (*shared)->interview == &interview) {
        index = *shared;
        return;
    }
    CQuestionIndex::Renew(index, interview, generation);
    if (reads) reads->questions = index;
}

// The kinds of the values read so far, by their texts; a parser that lives
// long (an interview page's) forgets them all once it holds kMaxKept.
struct CValueKinds {
    static constexpr size_t kMaxKept = 4096;
    std::unordered_map<std::wstring, ValueKind> kinds;
};

ValueKind CParser::KindOfValue(const CString& value, bool number) {
    const bool mayBeDate = MayBeDateText(value);
    if (!mayBeDate && (!number || !MayStartWithNumber(value))) return {};
    if (!m_state.valueKinds) m_state.valueKinds = std::make_shared<CValueKinds>();
    std::unordered_map<std::wstring, ValueKind>& kinds = m_state.valueKinds->kinds;
    if (const auto found = kinds.find(value.str()); found != kinds.end()) return found->second;
    ValueKind kind;
    kind.date = mayBeDate && IsDateText(value);
    if (kind.date) {
        CString date = value;
        date.Remove(kDateMark);
        date.Remove(L'"');
        CDaty reader;
        reader.SetFromText(date);
        kind.dateValue = reader.m_date;
    } else {
        kind.number = FindNumberEnd(value, 0) != -1;
    }
    // Only short texts are kept, as in the wording memos: a template's long
    // values would otherwise fill the table with copies of themselves.
    if (value.str().size() <= TextMemoLimits::kMaxKeyChars) {
        if (kinds.size() >= CValueKinds::kMaxKept) kinds.clear();
        kinds.emplace(value.str(), kind);
    }
    return kind;
}

CString CParser::ResolveVariable(CEvaluatedCommand& cmd) {
    ValueKind kind;
    return ResolveVariableOfKind(cmd, kind, false);
}

CString CParser::ResolveVariableOfKind(CEvaluatedCommand& cmd, ValueKind& kind, bool kindWanted) {
    CString value = GetBuiltinVariable(*cmd);
    if (value.IsEmpty() && m_pDoc) {
        CKnownAnswer* known = nullptr;
        CString answer = FindAnswerOrKnown(m_pDoc->m_body.m_shellInterview, cmd->m_strName, known);
        if (!known) {
            value = std::move(answer);
        } else if (!known->kept.IsEmpty()) {
            // Copied once, without its blanks at the end; its kind is read once.
            value = CExpansionState::Copy(known->trimmed);
            if (kindWanted) {
                if (!known->kindKnown) {
                    known->kind = KindOfValue(value);
                    known->kindKnown = true;
                }
                kind = known->kind;
            }
            return value;
        }
    }
    if (value.IsEmpty()) value = GetDocVariable(cmd->m_strName);
    if (value.IsEmpty() && !IsQuestionName(*cmd)) value = AgreeWord(cmd.Changed());
    value.TrimRight();
    if (kindWanted) kind = KindOfValue(value);
    return value;
}

CString CParser::FindAnswer(const CShell& shell, const CString& name) {
    CKnownAnswer* known = nullptr;
    CString value = FindAnswerOrKnown(shell, name, known);
    return known ? CExpansionState::Copy(known->kept) : value;
}

CString CParser::FindAnswerOrKnown(const CShell& shell, const CString& name, CKnownAnswer*& knownAnswer) {
    const std::wstring_view written = name.str();
    const bool interview = m_pDoc && &shell == &m_pDoc->m_body.m_shellInterview;
    CIndexedQuestion* slot = nullptr;
    const CPar* question = nullptr;
    size_t dot;
    if (interview) {
        const CQuestionIndex::Recent& entry = InterviewIndex().Lookup(written);
        dot = entry.dot;
        slot = entry.slot;
        question = slot ? slot->question : nullptr;
    } else {
        dot = written.find(L'.');
        question = FindQuestion(shell, written.substr(0, dot));
    }
    if (!question || question->m_header.m_nState == 1) return CString();
    if (dot != std::wstring_view::npos) return FindAnswer(question->m_shell, name.Mid(static_cast<int>(dot) + 1));

    // The answer with its quotes kept: an interview's answer without braces
    // is made once while it stays the same.
    if (slot) slot->answer.Update(question->m_header.m_strValue);
    const bool shortcuts = m_state.Shortcuts();
    const bool known = shortcuts && slot && !slot->answer.braces;
    const WORD type = question->m_header.m_nType;
    if (known && type != kQuestionCheckBoxes && type != kQuestionRadioButtons) {
        // An answer without braces expands to itself: no scan and no copy
        // here, for the charge of its expansion; the caller's copy pays for
        // its text.
        m_state.Pay(ExpansionCharge::Expansion);
        knownAnswer = &slot->answer;
        return CString();
    }
    const CString madeHere = known ? CString() : WithKeptQuotes(CExpansionState::Copy(question->m_header.m_strValue));
    const CString& value = known ? slot->answer.kept : madeHere;
    if (type == kQuestionCheckBoxes || type == kQuestionRadioButtons) {
        for (int i = 0; i < question->GetPunCount(); ++i) {
            const CPun* option = question->GetPun(static_cast<WORD>(i));
            // Compared as stored, so that an option text with quotes still matches.
            if (option && option->m_nState == 1 && SameWithKeptQuotes(option->m_strValue, value)) return CString();
        }
    }
    if (known || (shortcuts && value.str().find_first_of(L"{}") == std::wstring::npos)) {
        // Its expansion, which gives the answer itself: the copy of its text
        // is the caller's or madeHere.
        m_state.Pay(ExpansionCharge::Expansion);

        if (known) {
            knownAnswer = &slot->answer;
            return CString();
        }
        return madeHere;
    }
    return ExpandBraces(value);
}

bool CParser::IsQuestionName(const CMyCommand& cmd) {
    if (cmd.m_strName.Find(L'.') >= 0) return true;
    if (!m_pDoc) return false;
    return FindInterviewQuestion(cmd.m_strName.str()) != nullptr;
}

// The document variables by their keys (a stored name upper-cased, its bars
// left out, as lookups compare names). The first kInTurn variables, all a
// document usually has, are compared in turn; past them the index gives the
// position of the first variable of each key. The variables are only ever
// added to during a build (an assignment adds one at the end), so the index
// reads those added since it last looked; a table emptied or changed
// otherwise is read anew.
struct CVariableIndex {
    static constexpr size_t kInTurn = 16;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::wstring_view key) const noexcept { return std::hash<std::wstring_view>()(key); }
    };
    const CPar* of = nullptr;
    size_t indexed = kInTurn;
    std::unordered_map<std::wstring, size_t, KeyHash, std::equal_to<>> first;

    // The first variable past the first kInTurn whose name matches the key,
    // or null.
    CPun* Find(const CPar& variables, std::wstring_view key) {
        if (of != &variables || indexed > variables.m_items.size()) Restart(variables);
        ReadAdded(variables);
        CPun* found = At(variables, key);
        if (!found || Matches(*found, key)) return found;
        // Renamed or replaced in place since it was read: read anew.
        Restart(variables);
        ReadAdded(variables);
        return At(variables, key);
    }

    static bool Matches(const CPun& variable, std::wstring_view key) {
        return MatchesKey(variable.m_strName.str(), key, L'|');
    }

private:
    void Restart(const CPar& variables) {
        of = &variables;
        indexed = kInTurn;
        first.clear();
    }
    void ReadAdded(const CPar& variables) {
        for (; indexed < variables.m_items.size(); ++indexed)
            if (const CPun* variable = variables.m_items[indexed].get())
                first.emplace(KeyOf(variable->m_strName.str()), indexed);
    }
    CPun* At(const CPar& variables, std::wstring_view key) {
        const auto found = first.find(key);
        if (found == first.end()) return nullptr;
        return variables.m_items[found->second].get();
    }
    static std::wstring KeyOf(std::wstring_view name) {
        std::wstring key;
        key.reserve(name.size());
        for (const wchar_t ch : name)
            if (ch != L'|') key += CharUpperW(ch);
        return key;
    }
};

CPun* CParser::FindDocVariable(std::wstring_view key) {
    CPar& variables = m_pDoc->m_body.m_parVariables;
    const size_t inTurn = std::min(variables.m_items.size(), CVariableIndex::kInTurn);
    for (size_t i = 0; i < inTurn; ++i)
        if (CPun* variable = variables.m_items[i].get(); variable && CVariableIndex::Matches(*variable, key))
            return variable;
    if (variables.m_items.size() <= CVariableIndex::kInTurn) return nullptr;
    CExpansionState::SharedReads* reads = CExpansionState::BuildReads();
    std::shared_ptr<CVariableIndex> made;
    std::shared_ptr<CVariableIndex>& index = reads ? reads->variables : made;
    if (!index) index = std::make_shared<CVariableIndex>();
    return index->Find(variables, key);
}

CString CParser::GetDocVariable(const CString& name) {
    if (!m_pDoc) return CString();
    const CPun* variable = FindDocVariable(name.str());
    if (!variable) return CString();
    // Its quotes at the ends off, then its blanks; copied once.
    return CExpansionState::Copy(TrimmedOf(TrimmedOf(variable->m_strValue.str(), L'"'), L' '));
}

void CParser::AssignVariable(const CString& name, const CString& value) {
    if (!m_pDoc) return;
    CPar& variables = m_pDoc->m_body.m_parVariables;

    // The first variable of that name, compared as lookups compare names, so
    // that a name written with and without blanks is one variable. A new one
    // is stored in capitals, its runs of blanks one bar each.
    CPun* variable = FindDocVariable(VariableKey(name).str());
    if (!variable) {
        variable = variables.AddPun();
        variable->m_strName = SpacesToBars(name);
        variable->m_strName.MakeUpper();
    }
    variable->m_strValue = CExpansionState::Copy(value);

    // The link to the question whose answer starts with the same word: none
    // for a text with a tag, a number or a date (read as KindOfValue reads
    // them, once for each text).
    if (value.Find(L'<') >= 0) return;
    if (const ValueKind kind = KindOfValue(value); kind.date || kind.number) return;
    CString unquoted = value;
    unquoted.TrimLeft(L'"');
    double referent = 0;
    if (FindLinkedReferent(m_pDoc->m_body.m_shellInterview, FirstWord(unquoted), referent))
        variable->m_dParam2 = referent;
}
