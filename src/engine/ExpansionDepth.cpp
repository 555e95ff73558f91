/*
 * Raises the exceptions that end an expansion past its bounds.
 */
#include "engine/ExpansionDepth.h"

#include "platform/BuildInterrupt.h"

void ExpansionDepthGuard::ThrowTooDeep() {
    throw CExpansionDepthException(L"Expansion nests too deep: an answer or variable refers to itself.");
}

// Called before t_depth rises, as a throwing constructor runs no destructor to lower it.
void ExpansionDepthGuard::ThrowTooManySteps() {
    throw CExpansionSizeException(L"The expansion takes more steps than its bound.");
}

void ThrowPastTheOutputBound() { throw CExpansionSizeException(L"The expansion grows past its bound."); }
