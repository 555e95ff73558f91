// The window.external dispatcher on any call text (the JSON that the page
// script hands over: method name, arguments, page snapshots), for every kind
// of pane, over the sample supply contract (or a small interview where the
// sample is missing). Every reply must be one the page's script can read.
// The same text read as the page's focus report must read without a throw.
#include "FuzzInput.h"

#include "model/KveldDoc.h"
#include "platform/Archive.h"
#include "render/PageBridge.h"
#if __has_include("model/TemplateSource.h")
#include "model/TemplateSource.h"
#define ORDOVELL_HAS_TEMPLATE_SOURCE 1
#endif


#include <fstream>
#include <iterator>

namespace {

// The bytes of the document every call acts on, read once.
std::string g_document;

void MakeSmallInterview(CKveldDoc& doc) {
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    page->m_header.m_strName = L"Стороны";
    const wchar_t* const names[] = {L"Истец", L"Сумма", L"Дата"};
    for (const wchar_t* name : names) page->AddPar()->m_header.m_strName = name;
    CPar* choice = page->AddPar();
    choice->m_header.m_strName = L"Выбор";
    choice->m_header.m_nType = 7;
    choice->AddPun()->m_strValue = L"да";
    choice->AddPun()->m_strValue = L"нет";
    CPar* hidden = doc.m_body.m_shellInterview.AddRaz()->AddPar();
    hidden->m_header.m_strName = L"Скрытый";
    hidden->m_header.m_strCondition = L"Выбор = \"нет\"";
    CRaz* text = doc.m_body.m_shellText.AddRaz();
    text->m_header.m_nType = 1;
    text->AddPar()->m_header.m_strValue = L"{Истец:Р} обязуется уплатить {Сумма ПРОПИСЬЮ:} до {Дата}.";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CKveldDoc doc;
#ifdef ORDOVELL_HAS_TEMPLATE_SOURCE
    std::ifstream in(ORDOVELL_FUZZ_SAMPLE_TEMPLATE, std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        g_document = PackTemplateSource(source);
        return 0;
    } catch (const std::exception&) {
    }
#endif
    MakeSmallInterview(doc);
    CArchive ar;
    doc.Serialize(ar);
    g_document = ar.GetBuffer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::BeginInput();
    const std::string_view call = fuzz::Bytes(data, size);
    for (const PaneKind pane : {PaneKind::DataEntry, PaneKind::Document, PaneKind::Menu}) {
        CKveldDoc doc;
        CArchive ar{std::string_view(g_document)};
        doc.Serialize(ar);
        doc.m_nCurPage = 1;
        CPageBridge bridge(doc, pane, [] { return PageSwitches{true, true}; });
        // The reply is what the page's script reads: "" (undefined) or a
        // reply it can apply.
        const std::string reply = bridge.HandleJson(call);
        if (!reply.empty() && !ParseScriptReply(reply)) fuzz::Fail("a reply the script cannot read", reply);
    }
    ParseFocusReport(call);
    return 0;
}
