// Name resolution: a name is looked up among the built-in names, the answers
// of the interview, the document variables and finally the agreement words;
// assignments store document variables.
#include "engine/Parser.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "engine/ExpansionDepth.h"
#include "engine/NameKey.h"

#include "model/KveldDoc.h"
#include "platform/Chars.h"
#include "wording/TextHelpers.h"

namespace {

const wchar_t kKeptQuote = L'\u2021';

// Question types whose options can be unavailable.
constexpr WORD kQuestionCheckBoxes = 6;
constexpr WORD kQuestionRadioButtons = 7;

// Whether a variable name, as VariableKey makes it, equals the key.
bool VariableMatches(const CString& name, const CString& key) { return MatchesKey(name, key, L'|'); }

// A variable name as variables are compared: upper case, bars removed.
CString VariableKey(CString name) {
    name.MakeUpper();
    name.Remove(L'|');
    return name;
}

CString WithKeptQuotes(CString text) {
    text.Replace(L'"', kKeptQuote);
    return text;
}

// The first question of the tree (pages in order, questions in order) whose
// name matches the key; null when none does.
CPar* FindQuestion(const CShell& shell, const CString& key) {
    for (int r = 0; r < shell.GetRazCount(); ++r) {
        const CRaz* page = shell.GetRaz(r);
        if (!page) continue;
        for (int p = 0; p < page->GetParCount(); ++p) {
            CPar* question = page->GetPar(p);
            if (question && MatchesNameKey(question->m_header.m_strName, key)) return question;
        }
    }
    return nullptr;
}

// The referent kind of the first question (or sub-question) whose answer
// begins with the key word; false when none does.
bool FindLinkedReferent(const CShell& interview, const CString& key, double& referent) {
    for (int r = 0; r < interview.GetRazCount(); ++r) {
        const CRaz* page = interview.GetRaz(r);
        if (!page) continue;
        for (int p = 0; p < page->GetParCount(); ++p) {
            const CPar* question = page->GetPar(p);
            if (!question) continue;
            if (FirstWord(question->m_header.m_strValue) == key) {
                referent = question->m_header.m_dParam2;
                return true;
            }
            const CShell& subs = question->m_shell;
            for (int sr = 0; sr < subs.GetRazCount(); ++sr) {
                const CRaz* subPage = subs.GetRaz(sr);
                if (!subPage) continue;
                for (int sp = 0; sp < subPage->GetParCount(); ++sp) {
                    const CPar* sub = subPage->GetPar(sp);
                    if (sub && FirstWord(sub->m_header.m_strValue) == key) {
                        referent = sub->m_header.m_dParam2;
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// The number of pages and of questions in a tree: what adding or removing
// one changes.
std::pair<size_t, size_t> TreeSize(const CShell& shell) {
    size_t questions = 0;
    for (int r = 0; r < shell.GetRazCount(); ++r)
        if (const CRaz* page = shell.GetRaz(r)) questions += static_cast<size_t>(page->GetParCount());
    return {static_cast<size_t>(shell.GetRazCount()), questions};
}

} // namespace

struct CParser::QuestionIndex {
    std::pair<size_t, size_t> size;
    std::unordered_map<std::wstring, CPar*> questions; // the first question of each key
};

const CPar* CParser::FindInterviewQuestion(const CString& key) {
    const CShell& interview = m_pDoc->m_body.m_shellInterview;
    const std::pair<size_t, size_t> size = TreeSize(interview);
    if (!m_questionIndex || m_questionIndex->size != size) {
        auto index = std::make_shared<QuestionIndex>();
        index->size = size;
        for (int r = 0; r < interview.GetRazCount(); ++r) {
            const CRaz* page = interview.GetRaz(r);
            if (!page) continue;
            for (int p = 0; p < page->GetParCount(); ++p)
                if (CPar* question = page->GetPar(p))
                    index->questions.emplace(NameKey(question->m_header.m_strName).str(), question);
        }
        m_questionIndex = std::move(index);
    }
    const auto found = m_questionIndex->questions.find(key.str());
    return found == m_questionIndex->questions.end() ? nullptr : found->second;
}

CString CParser::ResolveVariable(CMyCommand& cmd) {
    CString value = GetBuiltinVariable(cmd);
    if (value.IsEmpty() && m_pDoc) value = FindAnswer(m_pDoc->m_body.m_shellInterview, NameKey(cmd.m_strName));
    if (value.IsEmpty()) value = GetDocVariable(cmd.m_strName);
    if (value.IsEmpty() && !IsQuestionName(cmd)) value = AgreeWord(cmd);
    value.TrimRight();
    return value;
}

CString CParser::FindAnswer(const CShell& shell, const CString& name) {
    const int dot = name.Find(L'.');
    const CString head = dot < 0 ? name : name.Left(dot);
    const CPar* question =
        m_pDoc && &shell == &m_pDoc->m_body.m_shellInterview ? FindInterviewQuestion(head) : FindQuestion(shell, head);
    if (!question || question->m_header.m_nState == 1) return CString();
    if (dot >= 0) return FindAnswer(question->m_shell, name.Mid(dot + 1));

    CString value = WithKeptQuotes(question->m_header.m_strValue);
    const WORD type = question->m_header.m_nType;
    if (type == kQuestionCheckBoxes || type == kQuestionRadioButtons) {
        for (int i = 0; i < question->GetPunCount(); ++i) {
            const CPun* option = question->GetPun(static_cast<WORD>(i));
            // Compared as stored, so that an option text with quotes still matches.
            if (option && option->m_nState == 1 && WithKeptQuotes(option->m_strValue) == value) return CString();
        }
    }
    // An answer without braces expands to itself: no scan and no copy.
    if (value.str().find(L'{') == std::wstring::npos && value.str().find(L'}') == std::wstring::npos) {
        const ExpansionDepthGuard guard;
        return value;
    }
    return ExpandBraces(value);
}

bool CParser::IsQuestionName(const CMyCommand& cmd) {
    if (cmd.m_strName.Find(L'.') >= 0) return true;
    if (!m_pDoc) return false;
    return FindInterviewQuestion(NameKey(cmd.m_strName)) != nullptr;
}

CString CParser::GetDocVariable(const CString& name) {
    if (!m_pDoc) return CString();
    const CPar& variables = m_pDoc->m_body.m_parVariables;
    for (int i = 0; i < variables.GetPunCount(); ++i) {
        const CPun* variable = variables.GetPun(static_cast<WORD>(i));
        if (!variable || !VariableMatches(variable->m_strName, name)) continue;
        CString value = variable->m_strValue;
        value.TrimRight(L'"');
        value.TrimLeft(L'"');
        value.TrimRight(L' ');
        value.TrimLeft(L' ');
        return value;
    }
    return CString();
}

void CParser::AssignVariable(const CString& name, const CString& value) {
    if (!m_pDoc) return;
    CPar& variables = m_pDoc->m_body.m_parVariables;
    CString stored = SpacesToBars(name);
    stored.MakeUpper();

    // The first variable of that name, compared as lookups compare names, so
    // that a name written with and without blanks is one variable.
    CPun* variable = nullptr;
    const CString key = VariableKey(stored);
    for (int i = 0; i < variables.GetPunCount() && !variable; ++i) {
        CPun* candidate = variables.GetPun(static_cast<WORD>(i));
        if (candidate && VariableMatches(candidate->m_strName, key)) variable = candidate;
    }
    if (!variable) {
        variable = variables.AddPun();
        variable->m_strName = stored;
    }
    variable->m_strValue = value;

    // The link to the question whose answer starts with the same word.
    if (value.Find(L'<') >= 0 || FindNumberEnd(value, 0) != -1 || IsDateText(value)) return;
    CString unquoted = value;
    unquoted.TrimLeft(L'"');
    double referent = 0;
    if (FindLinkedReferent(m_pDoc->m_body.m_shellInterview, FirstWord(unquoted), referent))
        variable->m_dParam2 = referent;
}
