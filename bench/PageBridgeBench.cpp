// One typed character and one click on the interview page of the sample
// supply contract, through the bridge as the desktop calls it: the JSON call
// with the page's snapshot in, the reply with its edits out. The document
// rebuild that follows is measured apart (RenderBench).
#include "../tests/render/PageReader.h"
#include "../tests/render/SupplyContractSample.h"
#include "platform/Convert.h"
#include "render/InterviewPage.h"
#include "render/PageBridge.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

namespace {

// The call a page sends: its method, the page number and its snapshot.
nlohmann::json CallJson(const char* method, int page, const PageSnapshot& snapshot) {
    nlohmann::json elements = nlohmann::json::array();
    for (const PageElement& e : snapshot.elements)
        elements.push_back({{"tag", WideToUtf8(e.tag.str())},
                            {"type", WideToUtf8(e.type.str())},
                            {"id", WideToUtf8(e.id.str())},
                            {"name", WideToUtf8(e.name.str())},
                            {"class", WideToUtf8(e.className.str())},
                            {"checked", e.checked},
                            {"value", WideToUtf8(e.value.str())}});
    return {{"method", method}, {"args", {page}}, {"page", {{"elements", elements}, {"active", snapshot.active}}}};
}

void BM_TypedCharacterThroughTheBridge(benchmark::State& state) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc);
    supply_contract::FillAnswers(doc, true);
    doc.m_nCurPage = 1;
    const PageSwitches switches{true, false};
    CPageBridge bridge(doc, PaneKind::DataEntry, [&] { return switches; });
    PageSnapshot page = SnapshotOf(GetPageHtml(doc, 1, switches));
    int field = 0;
    while (page.elements[static_cast<size_t>(field)].id != L"6") ++field;  // the buyer's name
    page.active = field;
    nlohmann::json call = CallJson("OnChangeEditControl", 1, page);
    const std::wstring buyer = L"Кузнецова Ольга Николаевна";
    int typed = 0;
    for (auto _ : state) {
        call["page"]["elements"][field]["value"] = WideToUtf8(buyer.substr(0, 10 + (typed++ % 16)));
        benchmark::DoNotOptimize(bridge.HandleJson(call.dump()));
    }
}
BENCHMARK(BM_TypedCharacterThroughTheBridge)->Unit(benchmark::kMicrosecond);

void BM_ClickedOptionThroughTheBridge(benchmark::State& state) {
    CKveldDoc doc;
    supply_contract::BuildTemplate(doc);
    supply_contract::FillAnswers(doc, true);
    doc.m_nCurPage = 3;
    const PageSwitches switches{true, false};
    CPageBridge bridge(doc, PaneKind::DataEntry, [&] { return switches; });
    const PageSnapshot page = SnapshotOf(GetPageHtml(doc, 3, switches));
    nlohmann::json call = CallJson("OnChangeControl", 3, page);
    std::vector<size_t> options;
    for (size_t at = 0; at < page.elements.size(); ++at)
        if (page.elements[at].type == L"radio") options.push_back(at);
    int clicks = 0;
    for (auto _ : state) {
        const size_t chosen = options[static_cast<size_t>(clicks++) % options.size()];
        for (size_t at : options) call["page"]["elements"][at]["checked"] = at == chosen;
        benchmark::DoNotOptimize(bridge.HandleJson(call.dump()));
    }
}
BENCHMARK(BM_ClickedOptionThroughTheBridge)->Unit(benchmark::kMicrosecond);

} // namespace
