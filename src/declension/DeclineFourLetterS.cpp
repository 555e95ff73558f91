// Four-letter words ending in с: masculine nouns and names, and the indeclinable мисс.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"бокс брус вкус внос ворс галс гипс глас гюйс загс ирис квас кейс кекс кокс курс люкс маис морс мусс "
     L"опус офис пасс пейс пенс пирс плес плёс плис плюс пляс пояс рапс рейс секс скос снос соус торс трос "
     L"ужас укос укус улус унос утес утёс флюс форс хаос шанс эпос эфес ярус"},
    {ParadigmZero_A_Anim, 1, 1, L"исус"}, // a name: animate, исуса in the accusative
    {ParadigmZero_A_Inan, kNotWritten, kNotWritten, L"марс фарс"},
    {ParadigmZero_A_Anim, 1, 1, L"барс босс мопс перс пупс росс русс стас трус"},
    {ParadigmZero_A_Anim, 1, 0, L"сакс"},
    {ParadigmEs_Sa, 1, 0, L"овес овёс"},
};

// The indeclinable мисс, written out in full.
// word, gender, animacy written, И Р Д В Т П, animate В, built by
constexpr WordFormsRow kForms[] = {
    {L"мисс", 2, 1, {L"мисс", L"мисс", L"мисс", L"мисс", L"мисс", L"мисс"}, nullptr, kOwnForms},
};

// A noun that no row above names declines as a masculine noun of its ending;
// the word forms that are no noun (verb, adjective and plural forms, short
// participles, function words) are kept as they are.
// ending, gender, animacy written, paradigm
constexpr WordEndingRow kEndings[] = {
    {L"исс", kNotWritten, kNotWritten}, // мисс does not decline
    {L"внес", kNotWritten, kNotWritten},
    {L"внёс", kNotWritten, kNotWritten},
    {L"врос", kNotWritten, kNotWritten},
    {L"снес", kNotWritten, kNotWritten},
    {L"снёс", kNotWritten, kNotWritten},
    {L"скис", kNotWritten, kNotWritten},
    {L"тряс", kNotWritten, kNotWritten},
    {L"унес", kNotWritten, kNotWritten},
    {L"унёс", kNotWritten, kNotWritten},
    {L"укис", kNotWritten, kNotWritten},
    {L"угас", kNotWritten, kNotWritten},
    {L"с", 1, 0, ParadigmZero_A_Inan},
};

const WordDictionary& FourLetterDictionaryS() { return WordDictionaryOf<kNouns, kForms, kNoAliases, kEndings>(); }
