// Four-letter words ending in к: masculine nouns and names.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"арык банк блик блок брак воск диск ейск ерик звук злак знак клик клок клык крик крюк лоск маяк мрак "
     L"омск орск отек отёк парк писк полк пуск риск смак срок стек сток стук стык сыск танк толк трек трюк "
     L"урок урюк усик флик фрак цинк цирк шелк шёлк шлак шнек шток штык язык ялик ящик"},
    {ParadigmZero_A_Anim, 1, 1, L"внук волк грек дьяк едок ежик ёжик инок ишак марк панк паук"},
    {ParadigmEk_Jka, 1, 0, L"боек боёк буек буёк паек паёк чаек чаёк"},
};

// A noun that no row above names declines as a masculine noun of its ending;
// the word forms that are no noun (verb, adjective and plural forms, short
// participles, function words) are kept as they are.
// ending, gender, animacy written, paradigm
constexpr WordEndingRow kEndings[] = {
    {L"всяк", kNotWritten, kNotWritten},
    {L"эдак", kNotWritten, kNotWritten},
    {L"этак", kNotWritten, kNotWritten},
    {L"ок", kNotWritten, kNotWritten},
    {L"ек", kNotWritten, kNotWritten},
    {L"ёк", kNotWritten, kNotWritten},
    {L"итак", kNotWritten, kNotWritten},
    {L"к", 1, 0, ParadigmZero_A_Inan},
};

const WordDictionary& FourLetterDictionaryK() { return WordDictionaryOf<kNouns, kNoForms, kNoAliases, kEndings>(); }
