// Four-letter words ending in а: nouns and names, plural nouns, the numeral одна, года and яйца.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmA_Y, 1, 1, L"вова гена дима жора иуда папа рома сема сёма тёма фома"},
    {ParadigmA_I_InsEj, 1, 1, L"леша лёша миша паша саша"},
    {ParadigmA_I_InsOj, 1, 1, L"юнга"},
    {ParadigmA_Y, 2, 0,
     L"айва арба арфа аура база беда бита ваза вата вена вера виза вода гора губа дата доза дуда дума дура "
     L"дыба дыра дюна езда жара жила жопа зала зима зола зона игла игра иена изба икра йота кара кипа кира "
     L"кода кома кора коса лава лада лапа липа лира лоза луна лупа мгла мена мера мзда мина мода мура мята "
     L"нива нора нота орда оспа охра пава пара пена пила поза пора пята рада рама рана раса репа риза рита "
     L"роба роза роса рота руда руна ряса сера сила сода софа сума тара тема тина туба тула тьма узда уйма "
     L"урна фаза фара фата фура хата хула цена чета чита чума шина шуба щепа юрта язва яхта яшма"},
    {ParadigmA_Y, 2, 1,
     L"алла анна баба дама дева дива дина жаба жена зина инна киса коза кума лама лара лена лида лиза лиса "
     L"люба мама мила муза нина овца пума раба рыба сева сова цыпа шура эмма"},
    {ParadigmA_I_InsOj, 2, 0,
     L"арка бяка веха дека дуга душа елка ёлка жига йога лига межа моча мука нега нога нуга пика река рига "
     L"рука сага соха тога тяга фига фуга чека щека юбка юшка явка ямка"},
    {ParadigmA_I_InsEj, 2, 0, L"лыжа"}, // лыжей: the stem takes the stress
    {ParadigmA_I_InsOj, 2, 1, L"вика инга лука муха сука утка щука"},
    {ParadigmA_I_InsEj, 2, 0,
     L"гуща дача жижа каша кожа куча куща ложа лужа маша ниша ноша пища пуща рожа роща сажа суша туча туша "
     L"чача чаша чаща"},
    {ParadigmA_I_InsEj, 2, 1, L"даша теща тёща"},
    {ParadigmRa_Er, 4, 0, L"ядра"}, // a plural, like окна
    {ParadigmA_Ov_Inan, 4, 0, L"бега бока века веса дома леса луга меха рога сома суда тома тона цеха"},
    {ParadigmA_Zero_Inan, 4, 0, L"вина дела жала лета села сёла тела уста"},
    {ParadigmNa_On, 4, 0, L"окна"},
    {ParadigmA_Zero_Anim, 4, 1, L"чада"},
    {ParadigmA_Zero_Anim, 4, 1, L"лица"}, // persons: третьих лиц
};

// Numerals and irregular words, written out in full.
// word, gender, animacy written, И Р Д В Т П, animate В, built by
constexpr WordFormsRow kForms[] = {
    {L"года", 4, 0, {L"годы", L"лет", L"годам", L"годы", L"годами", L"годах"}, nullptr, ParadigmYears},
    {L"одна", 2, 0, {L"одна", L"одной", L"одной", L"одну", L"одной", L"одной"}, nullptr, ParadigmA_Oj},
    {L"яйца", 4, 0, {L"яйца", L"яиц", L"яйцам", L"яйца", L"яйцами", L"яйцах"}, nullptr, kOwnForms},
};

const WordDictionary& FourLetterDictionaryA() { return WordDictionaryOf<kNouns, kForms>(); }
