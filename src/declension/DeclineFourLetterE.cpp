// Four-letter words ending in е: neuter nouns, the neuter possessives, the collective numerals
// двое and трое, plural adjectives, and the indeclinable words in -еле and -афе.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmE_Ya_PrepE, 3, 0, L"горе море поле"},
};

// Pronouns, numerals, adjectives and words with forms of their own, written out in full.
// word, gender, animacy written, И Р Д В Т П, animate В, built by
constexpr WordFormsRow kForms[] = {
    // иное имущество: иного, иному
    {L"иное", 3, kNotWritten, {L"иное", L"иного", L"иному", L"иное", L"иным", L"ином"}, nullptr, kOwnForms},
    {L"ваше", 3, 0, {L"ваше", L"вашего", L"вашему", L"ваше", L"вашим", L"вашем"}, nullptr, ParadigmE_Ego_InsIm},
    {L"свое", 3, 0, {L"свое", L"своего", L"своему", L"свое", L"своим", L"своем"}, nullptr, ParadigmE_Ego_InsIm},
    {L"твое", 3, 0, {L"твое", L"твоего", L"твоему", L"твое", L"твоим", L"твоем"}, nullptr, ParadigmE_Ego_InsIm},
    // двое суток, but двоих детей
    {L"двое", 4, 0, {L"двое", L"двоих", L"двоим", L"двое", L"двоими", L"двоих"}, L"двоих", kOwnForms},
    // трое суток, but троих детей
    {L"трое", 4, 0, {L"трое", L"троих", L"троим", L"трое", L"троими", L"троих"}, L"троих", kOwnForms},
    {L"алые", 4, kNotWritten, {L"алые", L"алых", L"алым", L"алые", L"алыми", L"алых"}, L"алых", ParadigmE_Kh},
    {L"иные", 4, kNotWritten, {L"иные", L"иных", L"иным", L"иные", L"иными", L"иных"}, L"иных", ParadigmE_Kh},
    {L"оные", 4, kNotWritten, {L"оные", L"оных", L"оным", L"оные", L"оными", L"оных"}, L"оных", ParadigmE_Kh},
    {L"юные", 4, kNotWritten, {L"юные", L"юных", L"юным", L"юные", L"юными", L"юных"}, L"юных", ParadigmE_Kh},
    {L"ярые", 4, kNotWritten, {L"ярые", L"ярых", L"ярым", L"ярые", L"ярыми", L"ярых"}, L"ярых", ParadigmE_Kh},
    // ложа, as the genitive of a neuter noun in -е
    {L"ложе", 3, 0, {L"ложе", L"ложа", L"ложу", L"ложе", L"ложем", L"ложе"}, nullptr, kOwnForms},
};

// Indeclinable: every word of the routine with this ending comes back unchanged,
// neuter, with the animacy flag as it came.
// ending, gender, animacy written
constexpr WordEndingRow kEndings[] = {
    {L"еле", 3, kNotWritten},
    {L"афе", 3, kNotWritten},
};

const WordDictionary& FourLetterDictionaryE() { return WordDictionaryOf<kNouns, kForms, kNoAliases, kEndings>(); }
