// Words of two letters: the personal pronouns он, мы, вы, ты, the
// demonstratives то, та, те and a short list of nouns.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
constexpr WordGroupRow kNouns[] = {
    // paradigm, gender, animacy written, words
    {ParadigmZero_A_Inan, 1, 0, L"ад ар ах ил ох ум ус юг юз яд яр"},
    {ParadigmZero_A_Anim, 1, 1, L"ас еж ёж уж як ян"},
    {ParadigmI_Ej_Inan_DatAm, 4, 0, L"щи"},
};

// The ё of ёж falls out in the other cases: ежа, ежу, ежом.
constexpr WordAliasRow kAliases[] = {
    {L"ёж", L"еж"},
};

// Pronouns, forms in full.
constexpr WordFormsRow kPronouns[] = {
    // word, gender, animacy written, И Р Д В Т П, animate В, built by
    {L"он", 1, 0, {L"он", L"его", L"ему", L"его", L"им", L"нем"}, nullptr, kOwnForms},
    {L"мы", 4, 1, {L"мы", L"нас", L"нам", L"нас", L"нами", L"нас"}, nullptr, kOwnForms},
    {L"вы", 4, 1, {L"вы", L"вас", L"вам", L"вас", L"вами", L"вас"}, nullptr, kOwnForms},
    {L"ты", 1, 1, {L"ты", L"тебя", L"тебе", L"тебя", L"тобой", L"тебе"}, nullptr, kOwnForms},
    {L"то", 3, 0, {L"то", L"того", L"тому", L"то", L"тем", L"том"}, nullptr, kOwnForms},
    {L"та", 2, 0, {L"та", L"той", L"той", L"ту", L"той", L"той"}, nullptr, ParadigmA_Oj},
    // The accusative of те is те whatever flag the caller passed.
    {L"те", 4, 0, {L"те", L"тех", L"тем", L"те", L"теми", L"тех"}, nullptr, kOwnForms},
};

const WordDictionary& TwoLetterDictionary() { return WordDictionaryOf<kNouns, kPronouns, kAliases>(); }
