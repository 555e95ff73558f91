// Four-letter words ending in т: masculine nouns and names, and the demonstrative этот.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"агат азот альт бант бинт блат болт борт бунт бюст ватт винт гнет гнёт гост грот дзот дуст дуэт жакт "
     L"жгут зонт кант кнут корт куст лист лифт люфт март мост наст обет окот омут опыт осот пакт плот порт "
     L"пост рант рост сбыт свет скит скот слет слёт сорт счет счёт такт тент тест торт тост улет улёт учет "
     L"учёт ушат факт фант финт флот форт фунт цвет цент шест шмат шпат шрот штат шунт"},
    {ParadigmZero_A_Anim, 1, 1, L"азат аист брат енот жмот крот плут поэт сват скат черт чёрт шиит якут"},
};

// The demonstrative, written out in full.
// word, gender, animacy written, И Р Д В Т П, animate В, built by
constexpr WordFormsRow kForms[] = {
    // этот документ, but этого директора
    {L"этот", 1, 0, {L"этот", L"этого", L"этому", L"этот", L"этим", L"этом"}, L"этого", kOwnForms},
};

// A noun that no row above names declines as a masculine noun of its ending;
// the word forms that are no noun (verb, adjective and plural forms, short
// participles, function words) are kept as they are.
// ending, gender, animacy written, paradigm
constexpr WordEndingRow kEndings[] = {
    {L"уест", kNotWritten, kNotWritten},
    {L"желт", kNotWritten, kNotWritten},
    {L"жёлт", kNotWritten, kNotWritten},
    {L"ет", kNotWritten, kNotWritten},
    {L"ёт", kNotWritten, kNotWritten},
    {L"ит", kNotWritten, kNotWritten},
    {L"ут", kNotWritten, kNotWritten},
    {L"ют", kNotWritten, kNotWritten},
    {L"ыт", kNotWritten, kNotWritten},
    {L"ят", kNotWritten, kNotWritten},
    {L"т", 1, 0, ParadigmZero_A_Inan},
};

const WordDictionary& FourLetterDictionaryT() { return WordDictionaryOf<kNouns, kForms, kNoAliases, kEndings>(); }
