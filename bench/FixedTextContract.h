// The sample supply contract at the size other template engines are
// compared at: its text repeated until the screen page shows about 157,000
// characters of text (52 printed pages). The benchmark and the instruction
// meter build the same document.
#pragma once

#include "platform/CString.h"

class CKveldDoc;

namespace fixed_text_contract {

// The characters of text a page shows: tags, styles and scripts left out,
// an entity counted as one character.
int TextChars(const CString& html);

// The copies of the sample's text that come nearest to 157,000 characters
// of text on the screen page.
int Copies();

// The sample contract repeated `copies` times, every answer filled.
void Build(CKveldDoc& doc, int copies);

} // namespace fixed_text_contract
