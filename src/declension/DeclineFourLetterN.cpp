// Four-letter words ending in н: masculine nouns and names, овен and the numeral один.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"баян блин гимн гран дерн дёрн звон клан клен клён клин клон кран крен неон озон пион план плен сгон "
     L"стан стон тмин трон угон ужин уран урон хрен этан"},
    {ParadigmZero_A_Anim, 1, 1, L"буян воин врун гунн иван лгун слон улан финн член"},
    {ParadigmZero_A_Anim, 1, 0, L"джин"},
};

// Words with forms of their own, written out in full.
// word, gender, animacy written, И Р Д В Т П, animate В, built by
constexpr WordFormsRow kForms[] = {
    {L"овен", 1, 0, {L"овен", L"овна", L"овну", L"овна", L"овном", L"овне"}, nullptr, kOwnForms},
    // один документ, but одного директора
    {L"один", 1, 0, {L"один", L"одного", L"одному", L"один", L"одним", L"одном"}, L"одного", kOwnForms},
};

// A noun that no row above names declines as a masculine noun of its ending;
// the word forms that are no noun (verb, adjective and plural forms, short
// participles, function words) are kept as they are.
// ending, gender, animacy written, paradigm
constexpr WordEndingRow kEndings[] = {
    {L"полн", kNotWritten, kNotWritten},
    {L"эвон", kNotWritten, kNotWritten},
    {L"трлн", kNotWritten, kNotWritten},
    {L"ан", kNotWritten, kNotWritten},
    {L"ен", kNotWritten, kNotWritten},
    {L"ён", kNotWritten, kNotWritten},
    {L"ин", kNotWritten, kNotWritten},
    {L"ын", kNotWritten, kNotWritten},
    {L"ян", kNotWritten, kNotWritten},
    {L"н", 1, 0, ParadigmZero_A_Inan},
};

const WordDictionary& FourLetterDictionaryN() { return WordDictionaryOf<kNouns, kForms, kNoAliases, kEndings>(); }
