// TEMPORARY stand-ins; see PendingServices.h.
#include "engine/PendingServices.h"

#include "engine/Parser.h"

// --- CParser members ----------------------------------------------------------

// Statements: until the statement list and the arithmetic arrive, the text is
// one statement: "name = expression" assigns, anything else is one name,
// number or quoted text, in the quoted value form.
CString CParser::ExecAssignments(CString text) {
    auto valueOf = [this](const CString& expression) {
        CMyCommand cmd(m_pDoc);
        cmd.Parse(expression);
        if (cmd.m_nKind == kKindQuoted || cmd.m_nKind == kKindNumber) return cmd.m_strLiteral;
        return cmd.m_strName.IsEmpty() ? CString() : EvalCommand(cmd);
    };
    const int equals = text.ReverseFind(L'=');
    if (equals > 0 && text.Find(L'"') < 0) {
        AssignVariable(text.Left(equals), CString(L'"') + valueOf(text.Mid(equals + 1)) + L'"');
        return L"&ASSIGN;";
    }
    return CString(L'"') + valueOf(text) + L'"';
}

CString CParser::EvalIfElse(CString text) { return text; }
CString CParser::GetBuiltinVariable(CMyCommand) { return CString(); }
CString CParser::AgreeWord(CMyCommand&) { return CString(); }
CString CParser::MakeTable(CMyCommand cmd) { return cmd.m_strText; }
CString CParser::MakeCell(CMyCommand cmd) { return cmd.m_strText; }
CString CParser::MakeLinkRow(CMyCommand cmd) { return cmd.m_strText; }
CString CParser::MakeHeadingRow(CMyCommand cmd) { return cmd.m_strText; }
CString CParser::EnglishOrdinalWords(CString value) { return value; }
CString CParser::EnglishPronoun(CMyCommand, CString value) { return value; }
CString CParser::ApplyLetterCase(CString value, int, CMyCommand) { return value; }
CString CParser::FormatBlock(CString text) { return text; }
CString CParser::GetLine(CString value, int, int) { return value; }
CString CParser::MakeImageTag(CString fileName) { return fileName; }

// --- Global routines ------------------------------------------------------------

CString MakeRow(CMyCommand cmd) { return cmd.m_strText; }

CString GetPersonNamePart(CString value, int code) {
    // The first, second or third word of the value.
    const int wanted = code - 34;
    if (wanted < 0 || wanted > 2) return CString();
    int word = -1;
    CString current;
    for (int i = 0; i <= value.GetLength(); ++i) {
        const wchar_t ch = value.GetAt(i);
        if (ch == L' ' || ch == 0) {
            if (!current.IsEmpty() && ++word == wanted) return current;
            current.Empty();
        } else {
            current += ch;
        }
    }
    return CString();
}

CString GetOrgNamePart(CString value, int) { return value; }
CString EnglishOrdinalSuffix(CString value) { return value; }
