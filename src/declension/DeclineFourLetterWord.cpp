// Four-letter words ending in any other character. Only ж, ф, х, ц, ч, ш, щ and ё have
// entries; every other four-letter word comes back unchanged.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"блеф вдох верх грех гриф грош жмых ключ ковш корж крах обух орех плац плащ плющ прах пращ прыщ рейх "
     L"свищ сейф слух смех стих торф хрящ шарф шкаф штоф штуф этаж"},
    {ParadigmZero_A_Anim, 1, 1, L"рвач"}, // a person: animate
    {ParadigmZero_A_Anim, 1, 1,
     L"врач граф грач жнец жрец клещ лжец морж олух псих сикх скиф ткач усач чтец шейх эльф"},
    {ParadigmZero_A_Inan, 1, 0, L"крыж"}, // a mark: inanimate
    {ParadigmZero_A_Inan_InsEm, 1, 0,
     L"вояж герц клич марш матч овощ плач пляж пунш путч стаж фарш шарж шпиц"},
    {ParadigmZero_A_Inan, 1, 0, L"борщ"}, // борщом: the ending takes the stress
    {ParadigmZero_A_Anim_InsEm, 1, 1, L"неуч паяц фриц"},
    {ParadigmEts_Tsa_Anim_InsTsom, 1, 1, L"отец юнец"},
};

// Words with forms of their own and words ending in ё, written out in full.
// word, gender, animacy written, И Р Д В Т П, animate В, built by
constexpr WordFormsRow kForms[] = {
    {L"боец", 1, 1, {L"боец", L"бойца", L"бойцу", L"бойца", L"бойцом", L"бойце"}, nullptr, kOwnForms},
    {L"елец", 1, 0, {L"елец", L"ельца", L"ельцу", L"елец", L"ельцом", L"ельце"}, nullptr, kOwnForms},
    {L"заяц", 1, 1, {L"заяц", L"зайца", L"зайцу", L"зайца", L"зайцем", L"зайце"}, nullptr, kOwnForms},
    {L"своё", 3, 0, {L"свое", L"своего", L"своему", L"свое", L"своим", L"своем"}, nullptr, ParadigmE_Ego_InsIm},
    {L"твоё", 3, 0, {L"твое", L"твоего", L"твоему", L"твое", L"твоим", L"твоем"}, nullptr, ParadigmE_Ego_InsIm},
};

// A noun that no row above names declines as a masculine noun of its ending;
// the word forms that are no noun (verb, adjective and plural forms, short
// participles, function words) are kept as they are.
// ending, gender, animacy written, paradigm
constexpr WordEndingRow kEndings[] = {
    {L"глох", kNotWritten, kNotWritten},
    {L"двух", kNotWritten, kNotWritten},
    {L"опух", kNotWritten, kNotWritten},
    {L"сдох", kNotWritten, kNotWritten},
    {L"стух", kNotWritten, kNotWritten},
    {L"трёх", kNotWritten, kNotWritten},
    {L"трех", kNotWritten, kNotWritten},
    {L"усох", kNotWritten, kNotWritten},
    {L"свеж", kNotWritten, kNotWritten},
    {L"ах", kNotWritten, kNotWritten},
    {L"ех", kNotWritten, kNotWritten},
    {L"их", kNotWritten, kNotWritten},
    {L"ых", kNotWritten, kNotWritten},
    {L"ях", kNotWritten, kNotWritten},
    {L"ец", kNotWritten, kNotWritten},
    {L"иц", kNotWritten, kNotWritten},
    {L"буфф", kNotWritten, kNotWritten},
    {L"ж", 1, 0, ParadigmZero_A_Inan_InsEm},
    {L"ф", 1, 0, ParadigmZero_A_Inan},
    {L"х", 1, 0, ParadigmZero_A_Inan},
    {L"ц", 1, 0, ParadigmZero_A_Inan_InsEm},
    {L"ч", 1, 0, ParadigmZero_A_Inan_InsEm},
    {L"ш", 1, 0, ParadigmZero_A_Inan_InsEm},
    {L"щ", 1, 0, ParadigmZero_A_Inan},
};

const WordDictionary& FourLetterDictionaryWord() { return WordDictionaryOf<kNouns, kForms, kNoAliases, kEndings>(); }
