/*
 * Works out how many steps a page build may take from the length of its document's texts, and
 * holds the out-of-line ends of the expansion counters. A BuildBound made for a document counts
 * its characters, turns them into a limit and opens the thread's build with it. The throwing
 * functions are reached from the inline checks in the header once a bound is passed.
 */
#include "engine/ExpansionState.h"

#include "engine/Parser.h"
#include "model/KveldDoc.h"

#include <algorithm>

namespace {

// Adds the characters of a shell's texts to `count`, up to `enough`. Shells
// nest inside questions; past a depth no file the program writes reaches,
// the rest is not counted.
void CountTexts(const CShell& shell, size_t& count, size_t enough, int depth = 0) {
    constexpr int kDeepest = 32;
    const auto add = [&](const CPun& record) {
        count += record.m_strValue.str().size() + record.m_strCaption.str().size() + record.m_strName.str().size() +
                 record.m_strCondition.str().size() + record.m_strExtra.str().size();
    };
    if (depth > kDeepest) return;
    for (int i = 0; i < shell.GetRazCount() && count < enough; ++i) {
        const CRaz* section = shell.GetRaz(i);
        add(section->m_header);
        for (int j = 0; j < section->GetParCount() && count < enough; ++j) {
            const CPar* paragraph = section->GetPar(j);
            add(paragraph->m_header);
            // A paragraph's records are added without testing `enough`, so the count may end above
            // it; StepsForChars caps it again.
            for (int k = 0; k < paragraph->GetPunCount(); ++k) add(*paragraph->GetPun(static_cast<WORD>(k)));
            CountTexts(paragraph->m_shell, count, enough, depth + 1);
        }
        CountTexts(section->m_shell, count, enough, depth + 1);
    }
}

} // namespace

size_t BuildBound::TextCharsOf(const CKveldDoc& doc, size_t enough) {
    size_t chars = 0;
    for (const CShell* shell : {&doc.m_body.m_shellText, &doc.m_body.m_shellInterview, &doc.m_body.m_shellPage})
        CountTexts(*shell, chars, enough);
    return chars;
}

size_t BuildBound::StepsFor(const CKveldDoc& doc) {
    return StepsForChars(TextCharsOf(doc, ExpansionBounds::kMaxSteps / ExpansionBounds::kStepsPerChar));
}

size_t BuildBound::StepsForChars(size_t chars) {
    // Capped before multiplying, so that a huge length cannot overflow. Without the fuzz shift,
    // 1,000 characters give 4,000 steps, raised to 16,384; 10,000 give 40,000; from 65,536 on the
    // result stays 262,144.
    chars = std::min(chars, ExpansionBounds::kMaxSteps / ExpansionBounds::kStepsPerChar);
    return std::clamp(chars * ExpansionBounds::kStepsPerChar, ExpansionBounds::kLeastSteps, ExpansionBounds::kMaxSteps);
}

CExpansionState::CExpansionState() = default;
CExpansionState::~CExpansionState() = default;

void CExpansionState::ThrowTooDeep() {
    throw CExpansionDepthException(L"Expansion nests too deep: an answer or variable refers to itself.");
}

void CExpansionState::ThrowTooManySteps() {
    throw CExpansionSizeException(L"The expansion takes more steps than its bound.");
}

void CExpansionState::DropBuildReads() {
    // Runs when the build's last holder lets go; a parser that shares an index keeps it alive
    // through its own pointer.
    if (t_reads.questions || t_reads.variables || t_reads.firstWords) t_reads = SharedReads{};
}

void CExpansionState::ThrowBracesTooDeep() { throw CExpansionDepthException(L"Braces nest too deep."); }

void ThrowPastTheOutputBound() { throw CExpansionSizeException(L"The expansion grows past its bound."); }
