// Four-letter words ending in й: masculine nouns, short adjectives and possessives.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmJ_Ya_Inan_PrepE, 1, 0, L"гной елей зной иней клей край сбой слой убой удой"},
    {ParadigmJ_Ya_Inan_PrepI, 1, 0, L"опий"}, // об опии
    {ParadigmEj_SoftYa_Inan, 1, 0, L"улей"},
    {ParadigmSoftOrJ_Ya_Anim, 1, 1, L"змей"},
    {ParadigmJ_Ya_Anim_PrepI, 1, 1, L"змий юрий"}, // о змии, о юрии
};

// Adjectives and possessives; the accusative of most follows the caller's flag, written out in full.
// word, gender, animacy written, И Р Д В Т П, animate В, built by
constexpr WordFormsRow kForms[] = {
    {L"свой", 1, 0, {L"свой", L"своего", L"своему", L"свой", L"своим", L"своем"}, L"своего", ParadigmJ_Ego},
    {L"твой", 1, 0, {L"твой", L"твоего", L"твоему", L"твой", L"твоим", L"твоем"}, L"твоего", ParadigmJ_Ego},
    {L"злой", 1, kNotWritten, {L"злой", L"злого", L"злому", L"злой", L"злым", L"злом"}, L"злого", ParadigmOj_Ogo_InsYm},
    {L"иной", 1, kNotWritten, {L"иной", L"иного", L"иному", L"иной", L"иным", L"ином"}, L"иного", ParadigmOj_Ogo_InsYm},
    {L"алый", 1, kNotWritten, {L"алый", L"алого", L"алому", L"алый", L"алым", L"алом"}, L"алого", ParadigmYj_Ogo},
    {L"оный", 1, kNotWritten, {L"оный", L"оного", L"оному", L"оный", L"оным", L"оном"}, L"оного", ParadigmYj_Ogo},
    {L"юный", 1, kNotWritten, {L"юный", L"юного", L"юному", L"юный", L"юным", L"юном"}, L"юного", ParadigmYj_Ogo},
    {L"ярый", 1, kNotWritten, {L"ярый", L"ярого", L"ярому", L"ярый", L"ярым", L"яром"}, L"ярого", ParadigmYj_Ogo},
    {L"экий", 1, kNotWritten, {L"экий", L"экого", L"экому", L"экий", L"эким", L"эком"}, L"экого", kOwnForms},
};

const WordDictionary& FourLetterDictionaryJ() { return WordDictionaryOf<kNouns, kForms>(); }
