// The reader of the suggestion service's answer on any bytes, for every kind
// of party, followed by what the search dialog does with the record: the
// result text, the address split, and writing the requisites into the
// interview answers.
#include "FuzzInput.h"

#include "lookup/CompanyRecord.h"
#include "lookup/FindDataModel.h"
#include "model/KveldDoc.h"

#include <string>

namespace {

// The questions whose search link opens the dialog, one per kind of party.
const wchar_t* const kQuestions[] = {L"юрлицо", L"физлицо", L"банк", L"банк физлица"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::BeginInput();
    const std::string answer(fuzz::Bytes(data, size));
    for (const wchar_t* name : kQuestions) {
        CKveldDoc doc;
        CRaz* page = doc.m_body.m_shellInterview.AddRaz();
        page->m_header.m_strName = L"Стороны";
        page->AddPar()->m_header.m_strName = name;
        CFindDataModel model(name, &doc);
        if (!model.DetectParty(nullptr)) fuzz::Fail("the dialog's question is not found");
        model.Start();
        for (const int digit : {7, 7, 0, 7, 0, 8, 3, 8, 9, 3}) model.PressDigit(digit);
        const CompanyRecord record = ReadCompanyAnswer(answer, model.m_nKind);
        for (int i = 0; i < 13; ++i) ServiceTextToAnswer(record.Text(i));
        SplitAddress(Utf8ToWide(record.Text(kTextAddress)), Utf8ToWide(record.Text(kTextStreet)));
        model.SearchDone(model.Query(), record);
        model.BuildResultText();
        model.WriteRequisites();
    }
    return 0;
}
