// The reporting period of a document (its start and end dates) as text, in
// the shortest shape that says it exactly: a month, a whole year (Russian
// only), a run of whole months within one year, or the two dates.
#pragma once

#include "platform/CString.h"

// `start` and `end` are automation dates (days since 30 December 1899).
// A date that cannot be converted gives the empty text.
CString GetPeriodTextRu(double start, double end);
CString GetPeriodTextEn(double start, double end);
