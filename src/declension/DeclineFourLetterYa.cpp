// Four-letter words ending in я: nouns and names, the possessives своя and твоя, the reflexive себя.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmYa_I_DatE, 1, 1, L"батя боря ваня вася веня витя дядя женя илья коля леня саня толя тятя федя"},
    {ParadigmYa_I_DatE, 2, 0,
     L"баня буря варя воля геля гиря доля дуля дыня заря идея катя леся лиля люля ляля миля пеня пуля свая "
     L"сися соня стая тоня филя харя хвоя шлея"},
    {ParadigmYa_I_DatI, 2, 0, L"ария"}, // арии in the dative and the prepositional
    {ParadigmYa_I_DatE, 2, 1, L"валя галя змея лёня майя надя няня таня тетя тётя швея"},
    {ParadigmYa_I_DatI, 2, 0, L"уния"}, // унии in the dative and the prepositional; inanimate
    {ParadigmYa_Eni, 3, 0, L"вымя семя темя"}, // neuter
    {ParadigmYa_I_DatI, 2, 0, L"азия"},
    {ParadigmYa_I_DatI, 2, 1, L"юлия"},
    {ParadigmYa_Ej_Inan, 4, 0, L"моря поля"},
    {ParadigmYa_Ev_Inan, 4, 0, L"края"},
};

// Pronouns and дитя, written out in full.
// word, gender, animacy written, И Р Д В Т П, animate В, built by
constexpr WordFormsRow kForms[] = {
    {L"своя", 2, 0, {L"своя", L"своей", L"своей", L"свою", L"своей", L"своей"}, nullptr, ParadigmYa_Ej_AccYu},
    {L"твоя", 2, 0, {L"твоя", L"твоей", L"твоей", L"твою", L"твоей", L"твоей"}, nullptr, ParadigmYa_Ej_AccYu},
    // иная сторона: иной, иную
    {L"иная", 2, kNotWritten, {L"иная", L"иной", L"иной", L"иную", L"иной", L"иной"}, nullptr, ParadigmAya_Oj},
    {L"себя", 1, 1, {L"себя", L"себя", L"себе", L"себя", L"собой", L"себе"}, nullptr, kOwnForms},
    // neuter, with forms of its own
    {L"дитя", 3, 1, {L"дитя", L"дитяти", L"дитяти", L"дитя", L"дитятей", L"дитяти"}, nullptr, kOwnForms},
};

const WordDictionary& FourLetterDictionaryYa() { return WordDictionaryOf<kNouns, kForms>(); }
