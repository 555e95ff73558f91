// The shapes of template whose cost could grow faster than their text, built
// at n characters (scale 1, n some 10 to 20 KB) and at 16·n (scale 16): one
// long sum in several spellings, many distinct variables, many assignments
// in one brace, many text sections over many answers, a long sum as a
// question's caption, statements copying a long value. Shared by the growth
// benchmark (processor time per kilobyte) and the instruction meter
// (instructions per kilobyte, scripts/growth.sh).
#pragma once

#include "model/KveldDoc.h"

namespace growth_shapes {

enum Shape {
    kSum,                 // {ЯЯ = 1+1+…+1}{ЯЯ}
    kSumWithBlanks,       // {ЯЯ = 1 + 1 + … + 1}{ЯЯ}
    kSumQuotedFirst,      // {ЯЯ = "1"+1+…+1}{ЯЯ}
    kSumInParentheses,    // {ЯЯ = (1+1)+(1+1)+…}{ЯЯ}
    kSumOfDateAndDays,    // {ЯЯ = 01.02.2020+1+…+1}{ЯЯ}
    kBareSum,             // {1+1+…+1}
    kDistinctVariables,   // {Я0 = 1}{Я1 = 1}…
    kAssignmentsInOne,    // {Я0 = 1, Я1 = 1, …}
    kSectionsOverAnswers, // sections of "Пункт {Икс0}" over as many answers ×5
    kSumAsCaption,        // a question whose caption is {1+1+…+1}, the interview page
    kLongValueCopies,     // {Я = Икс}{Ю = Я}… over an answer as long as the copies
    kShapes
};

// The shape's name, as the meter prints it.
const char* NameOf(Shape shape);

// Builds the document of a shape at `scale` and tells whether its page to
// build is the interview page (page 1) rather than the document page.
bool Make(CKveldDoc& doc, Shape shape, int scale);

} // namespace growth_shapes
