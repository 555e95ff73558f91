#include "model/AnswerJournal.h"
#include "model/KveldDoc.h"
#include "model/Trees.h"
#include "platform/Archive.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A text tree of a long contract: 20 sections of 25 paragraphs with 3 clauses.
CShell LongText() {
    CShell shell;
    for (int s = 0; s < 20; ++s) {
        CRaz* section = shell.AddRaz();
        section->m_header.m_nType = 1;
        for (int p = 0; p < 25; ++p) {
            CPar* paragraph = section->AddPar();
            paragraph->m_header.m_strValue =
                L"{Поставщик:Р} обязуется передать в собственность {Покупатель:Д} товар в количестве {Количество}.";
            paragraph->m_header.m_strCaption = L"Times New Roman";
            for (int c = 0; c < 3; ++c) paragraph->AddPun()->m_strValue = L"Цена товара — {Цена:ПРОПИСЬЮ} рублей.";
        }
    }
    return shell;
}

// An interview of 40 questions with one answer of `length` characters.
void GiveALongAnswer(CKveldDoc& doc, size_t length) {
    CRaz* page = doc.m_body.m_shellInterview.AddRaz();
    for (int q = 0; q < 40; ++q) {
        CPar* question = page->AddPar();
        question->m_header.m_nType = 1;
        question->m_header.m_strValue = L"ООО «Ромашка», ИНН 7701234567";
    }
    page->GetPar(0)->m_header.m_strValue = CString(std::wstring(length, L'ё'));
}

// What the document pane's builder is handed at every rebuild: a copy of
// the interview, here 40 questions with one answer of the argument's length
// in characters (a pasted text, up to the 33 million characters of a long
// answer kept read-only).
void BM_CopyInterviewWithALongAnswer(benchmark::State& state) {
    CKveldDoc doc;
    GiveALongAnswer(doc, static_cast<size_t>(state.range(0)));
    const CShell& interview = doc.m_body.m_shellInterview;
    for (auto _ : state) {
        CShell copy = interview;
        benchmark::DoNotOptimize(copy.GetRazCount());
    }
}
BENCHMARK(BM_CopyInterviewWithALongAnswer)->Arg(1000)->Arg(1000000)->Arg(33000000)->Unit(benchmark::kMillisecond);

// What the builder is handed at a key typed into a short answer instead:
// the records changed since the job before, beside a long answer of the
// argument's length that stays as it was.
void BM_ChangesOfAKeyWithALongAnswer(benchmark::State& state) {
    CKveldDoc doc;
    GiveALongAnswer(doc, static_cast<size_t>(state.range(0)));
    CAnswerJournal journal;
    journal.Reset(doc, 0);
    CString& typed = doc.m_body.m_shellInterview.GetRaz(0)->GetPar(1)->m_header.m_strValue;
    for (auto _ : state) {
        typed += L"я";
        if (typed.GetLength() > 60) typed = L"ООО";
        std::optional<std::string> entry = journal.TakeChanges(doc);
        benchmark::DoNotOptimize(entry);
    }
}
BENCHMARK(BM_ChangesOfAKeyWithALongAnswer)->Arg(1000)->Arg(1000000)->Arg(33000000)->Unit(benchmark::kMillisecond);

// What a job that hands over the whole interview (the trees changed their
// shape, the text was taken afresh) pays besides the copy: the records kept
// to take the next changes from.
void BM_JournalResetWithALongAnswer(benchmark::State& state) {
    CKveldDoc doc;
    GiveALongAnswer(doc, static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        CAnswerJournal journal;
        journal.Reset(doc, 0);
        benchmark::DoNotOptimize(journal.HasBase());
    }
}
BENCHMARK(BM_JournalResetWithALongAnswer)->Arg(1000)->Arg(1000000)->Arg(33000000)->Unit(benchmark::kMillisecond);

void BM_StoreTextTree(benchmark::State& state) {
    CShell shell = LongText();
    for (auto _ : state) {
        CArchive ar;
        shell.Serialize(ar);
        benchmark::DoNotOptimize(ar.GetBuffer().size());
    }
}
BENCHMARK(BM_StoreTextTree);

void BM_LoadTextTree(benchmark::State& state) {
    CShell shell = LongText();
    CArchive out;
    shell.Serialize(out);
    const std::string bytes = out.GetBuffer();
    for (auto _ : state) {
        CArchive ar{std::string_view(bytes)};
        CShell loaded;
        loaded.Serialize(ar);
        benchmark::DoNotOptimize(loaded.GetRazCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadTextTree);

}  // namespace
