// The expander on any template text, against a small document whose answers
// come from the input too: the first piece is the template, the pieces after
// it are the answers of the questions below, in order. Nothing may crash,
// hang or leak; the text comes back expanded or in red, the same as a block
// of the document (at its first build, and from the plan kept with it), and
// the same in full, with the expander's shortcuts off (every expression read
// from its text as it is evaluated, no reading or value kept), except that
// near the bound the evaluation in full, which copies more text, may be
// ended by the bound first.
//
// The input's bytes also choose a conditional statement and its answers from
// the grammar of the tests' reference reading (tests/engine/
// ConditionalReference.h), which must give the page that reading gives.
//
// A piece that begins with the byte 0x1D and a count (two bytes, low byte
// first) stands for the rest of the piece repeated that many times: a small
// input then reaches the bounds of an expansion (its steps, with "{Икс}"
// 3,000 times and Икс = "{Пол}", or its text, with answers that name each
// other over a leaf of a thousand letters), where every way must still give
// the same text. The fuzz targets' engine has a sixteenth of the program's
// bounds (ORDOVELL_FUZZ_BOUNDS), so that such inputs run in time.
#include "FuzzInput.h"

#include "../engine/ConditionalReference.h"
#include "engine/ExpansionPlan.h"
#include "engine/Parser.h"
#include "model/KveldDoc.h"

#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

struct Question {
    const wchar_t* name;
    WORD type;
};

// Plain answers, a date, a sum, a person's name, a list, check boxes and
// radio buttons (the option texts are answers too).
const Question kQuestions[] = {
    {L"Истец", 0}, {L"Сумма", 0}, {L"Дата", 0}, {L"ФИО", 0},   {L"Икс", 0},
    {L"Список", 0}, {L"Флажки", 6}, {L"Выбор", 7}, {L"Пол", 0}, {L"Город", 0},
};

constexpr char kRepeat = '\x1D';
// The characters a repeated piece may reach: a little beyond the length up
// to which a block's plan is kept, so that both sides of it are reached.
constexpr size_t kMaxRepeatedChars = size_t{1} << 19;

// The text of a piece, repeated when it asks to be.
CString PieceText(std::string_view bytes) {
    if (bytes.size() < 3 || bytes[0] != kRepeat) return fuzz::Text(bytes);
    const size_t count = static_cast<unsigned char>(bytes[1]) | (static_cast<size_t>(static_cast<unsigned char>(bytes[2])) << 8);
    const CString once = fuzz::Text(bytes.substr(3));
    std::wstring text;
    for (size_t i = 0; i < count && text.size() + once.str().size() <= kMaxRepeatedChars; ++i) text += once.str();
    return CString(std::move(text));
}

// The document of one input: its questions answered by the pieces after the first.
void FillDocument(CKveldDoc& doc, const std::vector<std::string_view>& pieces) {
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    page->m_header.m_strName = L"Стороны";
    size_t next = 1;
    const auto answer = [&]() { return next < pieces.size() ? PieceText(pieces[next++]) : CString(); };
    for (const Question& q : kQuestions) {
        CPar* question = page->AddPar();
        question->m_header.m_strName = q.name;
        question->m_header.m_nType = q.type;
        question->m_header.m_strValue = answer();
        if (q.type != 0) {
            for (int i = 0; i < 2; ++i) {
                CPun* option = question->AddPun();
                option->m_strValue = answer();
                option->m_nState = static_cast<WORD>(i);
            }
        }
    }
    // A question with sub-questions, reached as "Сторона.Фамилия".
    CPar* party = page->AddPar();
    party->m_header.m_strName = L"Сторона";
    CPar* surname = party->m_shell.AddRaz()->AddPar();
    surname->m_header.m_strName = L"Фамилия";
    surname->m_header.m_strValue = answer();
}

// A conditional statement and its answers chosen by the input's bytes (their
// FNV-1a hash seeds the reference generator) give the reference page.
void CheckReferenceStatement(const std::uint8_t* data, size_t size) {
    std::uint32_t seed = 2166136261u;
    for (size_t i = 0; i < size; ++i) seed = (seed ^ data[i]) * 16777619u;
    reference::Generator generate(seed);
    const reference::Statement statement = generate.MakeStatement();
    const reference::Answers answers = generate.MakeAnswers();
    fuzz::ResetProcessState();
    CKveldDoc doc;
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    for (size_t q = 0; q < std::size(reference::kClasses); ++q) {
        CPar* question = page->AddPar();
        question->m_header.m_strName = reference::kClasses[q].name;
        question->m_header.m_strValue = answers.values[q].c_str();
    }
    const CString expanded = CParser(&doc).Parse(statement.text);
    fuzz::Expect(expanded == CString(statement.Page(answers)), "a generated statement differs from the reference page",
                 CString(statement.Page(answers)), expanded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::BeginInput();
    const auto pieces = fuzz::Pieces(fuzz::Bytes(data, size));
    const CString text = PieceText(pieces[0]);
    CString expanded;
    {
        CKveldDoc doc;
        FillDocument(doc, pieces);
        expanded = CParser(&doc).Parse(text);
        doc.m_bInteractive = 1;
        CParser(&doc).ParseWithPage(text, 2);
    }
    // As a block of the document: the first build reads the text into the
    // plan kept with the block, the second builds from the plan. Each starts
    // from the same state as the expansion above and must give its text.
    CPun block;
    block.m_strValue = text;
    for (int build = 0; build < 2; ++build) {
        fuzz::ResetProcessState();
        CKveldDoc doc;
        FillDocument(doc, pieces);
        CString out;
        CParser parser(&doc);
        ExpandBlockInto(parser, block, out);
        fuzz::Expect(out == expanded, build == 0 ? "a block's first build differs from the text's expansion"
                                                 : "a block built from its kept plan differs from the text's expansion",
                     expanded, out);
    }
    // In full: the expander's shortcuts off.
    {
        fuzz::ResetProcessState();
        CKveldDoc doc;
        FillDocument(doc, pieces);
        SetExpansionShortcutsOn(false);
        const CString full = CParser(&doc).Parse(text);
        const bool fullPassedTheBound = CExpansionState::BuildPassedItsBound();
        SetExpansionShortcutsOn(true);
        // Text is charged to the bound as it is copied, and the evaluation in
        // full copies values more often than the shortcuts do: near the bound
        // it may end in red where the shortcuts end whole, never the other way,
        // and only when its bound of steps ended it.
        const bool fullEndedFirst =
            fullPassedTheBound && full == ExpansionErrorForm(text) && expanded != ExpansionErrorForm(text);
        fuzz::Expect(full == expanded || fullEndedFirst,
                     "the expansion in full differs from the expansion with shortcuts", expanded, full);
    }
    CheckReferenceStatement(data, size);
    return 0;
}
