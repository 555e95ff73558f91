// DeclineWord and the declension of phrases, names, surnames, numeral words
// and organisation names on any text. The first byte chooses the case, the
// gender, the mode and the animacy; the rest is the text.
#include "FuzzInput.h"

#include "declension/DeclineWord.h"
#include "wording/GivenNames.h"
#include "wording/LegalForms.h"
#include "wording/NumeralWords.h"
#include "wording/PhraseDeclension.h"
#include "wording/Surnames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::BeginInput();
    if (size == 0) return 0;
    const int codes = data[0];
    const int grammaticalCase = codes % 8;
    const int gender = (codes >> 3) % 4;
    const int mode = (codes >> 5) % 3 == 2 ? PhraseModeNumeral : (codes >> 5) % 3;
    const int animate = (codes >> 7) & 1;
    const CString text = fuzz::Text(fuzz::Bytes(data + 1, size - 1));

    unsigned wordGender = 0;
    int wordAnimate = animate;
    DeclineWord(text, grammaticalCase, &wordGender, &wordAnimate, &g_nDeclineSink);
    DeclineWordKeepCase(text, grammaticalCase, animate);
    DeclinePhrase(text.GetString(), mode, gender, grammaticalCase, animate);
    DeclineEachWord(text, grammaticalCase, mode, animate);
    FindPhraseHeadEnd(text);
    int phraseAnimate = 0;
    GetPhraseGender(text, &phraseAnimate);
    DeclineSurname(text, gender, grammaticalCase);
    ClassifySurname(text, gender);
    DeclineNameWord(text, grammaticalCase);
    DeclineNamePhrase(text, grammaticalCase);
    DeclineNumeralWord(text, grammaticalCase);
    ExpandLegalForm(text);
    ConvertOrganizationName(text, codes % 4);
    return 0;
}
