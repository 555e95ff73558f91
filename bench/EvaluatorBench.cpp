/*
 * Times three ways of evaluating text: an arithmetic expression in a char buffer, a formula with
 * quoted numbers through CParser, and the conditions of an interview built before the timed loop.
 */
#include "engine/InterviewCondition.h"
#include "engine/Parser.h"
#include "model/Trees.h"
#include "wording/ExprEval.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_EvaluateExpression(benchmark::State& state) {
    const std::string text = "(1250.50*12+sqrt(16)*3^2)/7-10%3";
    for (auto _ : state) {
        // EvaluateExpression takes a writable buffer, so it gets a fresh copy per iteration and
        // the source text stays intact; the measured time includes that copy.
        std::string copy = text;
        double value = 0;
        int flag = 0;
        EvaluateExpression(copy.data(), value, flag);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_EvaluateExpression);

void BM_Calculate(benchmark::State& state) {
    CParser parser;
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.Calculate(L"\"1 250,50\" * 12 + \"300\" / 7"));
}
BENCHMARK(BM_Calculate);

// One pass of the data-entry pane: every condition of an interview of
// state.range(0) questions evaluated once.
void BM_InterviewConditionsPass(benchmark::State& state) {
    CShell interview;
    CRaz* page = interview.AddRaz();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        CPar* question = page->AddPar();
        question->m_header.m_strName.Format(L"Вопрос %d", i);
        question->m_header.m_strValue = i % 2 ? L"да" : L"";
        // With i at least 1, the indices i - 1, i / 2 and i / 3 all point to earlier questions:
        // question 7 asks about 6, 3 and 2. Question 0 has none before it and gets no condition.
        if (i > 0)
            question->m_header.m_strCondition.Format(L"(ВОПРОС %d = \"да\") И НЕ ВОПРОС %d ИЛИ ВОПРОС %d > 0", i - 1,
                                                     i / 2, i / 3);
    }
    InterviewConditionEvaluator evaluator;
    evaluator.m_pInterview = &interview;
    for (auto _ : state)
        for (int i = 0; i < count; ++i) {
            CPar* question = page->GetPar(i);
            benchmark::DoNotOptimize(EvalInterviewCondition(&evaluator, question->m_header.m_strCondition));
        }
}
BENCHMARK(BM_InterviewConditionsPass)->Arg(50)->Arg(200);

} // namespace
