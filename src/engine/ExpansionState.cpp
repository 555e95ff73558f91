#include "engine/ExpansionState.h"

#include "engine/Parser.h"

CExpansionState::CExpansionState() = default;
CExpansionState::~CExpansionState() = default;

void CExpansionState::ThrowTooDeep() {
    throw CExpansionDepthException(L"Expansion nests too deep: an answer or variable refers to itself.");
}

void CExpansionState::ThrowTooManySteps() {
    throw CExpansionSizeException(L"The expansion takes more steps than its bound.");
}

void CExpansionState::ThrowBracesTooDeep() { throw CExpansionDepthException(L"Braces nest too deep."); }

void ThrowPastTheOutputBound() { throw CExpansionSizeException(L"The expansion grows past its bound."); }
