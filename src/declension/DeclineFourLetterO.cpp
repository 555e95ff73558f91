// Four-letter words ending in о: neuter nouns, the indeclinable кино and the numeral одно.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmO_A_InsOm, 3, 0,
     L"веко вино дело диво дуло жало жито лето лицо лыко мыло мясо небо окно очко перо пиво пузо руно рыло "
     L"сало село сено сито тело утро ушко худо чадо чело чудо шило ядро яйцо ярмо"},
};

// Other words, written out in full.
// word, gender, animacy written, И Р Д В Т П, animate В, built by
constexpr WordFormsRow kForms[] = {
    {L"кино", 3, 0, {L"кино", L"кино", L"кино", L"кино", L"кино", L"кино"}, nullptr, kOwnForms},
    // одно, as the accusative of a neuter word
    {L"одно", 3, 0, {L"одно", L"одного", L"одному", L"одно", L"одним", L"одном"}, nullptr, kOwnForms},
};

const WordDictionary& FourLetterDictionaryO() { return WordDictionaryOf<kNouns, kForms>(); }
