// The arithmetic evaluator (template arithmetic and the calculator) and the
// conditions of the document and of the interview on any text. The first
// piece is the expression or condition; the pieces after it are the answers
// of the questions "А", "Сумма" and "Дата" that the conditions may name.
#include "FuzzInput.h"

#include "engine/InterviewCondition.h"
#include "engine/Parser.h"
#include "model/KveldDoc.h"
#include "wording/ExprEval.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::BeginInput();
    const auto pieces = fuzz::Pieces(fuzz::Bytes(data, size));

    // The evaluator reads an 8-bit text that ends at its first NUL.
    std::string expression(pieces[0]);
    double value = 0.0;
    int assigned = 0;
    EvaluateExpression(expression.data(), value, assigned);

    CKveldDoc doc;
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    page->m_header.m_strName = L"Условия";
    const wchar_t* const names[] = {L"А", L"Сумма", L"Дата"};
    for (size_t i = 0; i < std::size(names); ++i) {
        CPar* question = page->AddPar();
        question->m_header.m_strName = names[i];
        if (i + 1 < pieces.size()) question->m_header.m_strValue = fuzz::Text(pieces[i + 1]);
    }
    const CString condition = fuzz::Text(pieces[0]);
    CParser parser(&doc);
    // Expansion nested too deep is given up with an exception that Parse
    // catches; called directly, the caller catches it.
    try {
        parser.EvalCondition(condition);
    } catch (const CExpansionDepthException&) {
    }
    try {
        parser.Calculate(condition);
    } catch (const CExpansionDepthException&) {
    }
    InterviewConditionEvaluator evaluator;
    evaluator.m_pInterview = &doc.m_body.m_shellInterview;
    EvalInterviewCondition(&evaluator, condition);
    return 0;
}
