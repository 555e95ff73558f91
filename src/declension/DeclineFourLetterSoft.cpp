// Four-letter words ending in ь: nouns, the numerals пять and семь, the pronoun весь.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmSoftOrJ_Ya_Anim, 1, 1, L"гусь зять конь лось лунь тать хорь царь"},
    {ParadigmSoft_Ya, 1, 0, L"июнь"}, // a month: inanimate, июнь in the accusative
    {ParadigmSoft_Ya, 1, 0, L"июль куль ларь ноль нуль руль юань"},
    {ParadigmEnSoft_Nya_Inan, 1, 0, L"день пень"},
    {ParadigmSoft_I, 2, 0,
     L"боль быль вещь вонь высь вязь гарь даль дань дичь дурь жуть зыбь зябь копь корь лень мазь медь мель "
     L"моль мощь муть нить новь ночь падь печь пыль пядь рань рать резь речь роль русь рысь рябь сень сеть "
     L"сечь синь соль суть сушь сыпь тень течь тишь топь тушь цель цепь чушь шаль ширь щель"},
    {ParadigmSoft_Ya, 1, 0, L"толь тюль"}, // masculine: толя, тюля
    {ParadigmSoft_I, 2, 1, L"лань"}, // an animal: animate
    {ParadigmSoft_I, 2, 1, L"вошь мышь"},
    {ParadigmSoft_Ya, 1, 0, L"гель киль сель"}, // masculine: геля, киля, селя
    {ParadigmSoft_Eri, 2, 1, L"дочь мать"},
    {ParadigmSoft_I, 4, 0, L"пять семь"},
};

// Words with forms of their own, written out in full.
// word, gender, animacy written, И Р Д В Т П, animate В, built by
constexpr WordFormsRow kForms[] = {
    // masculine; весь документ, but всего директора
    {L"весь", 1, 0, {L"весь", L"всего", L"всему", L"весь", L"всем", L"всем"}, L"всего", kOwnForms},
    {L"ложь", 2, 0, {L"ложь", L"лжи", L"лжи", L"ложь", L"ложью", L"лжи"}, nullptr, kOwnForms},
    {L"рожь", 2, 0, {L"рожь", L"ржи", L"ржи", L"рожь", L"рожью", L"ржи"}, nullptr, kOwnForms},
    {L"путь", 1, 0, {L"путь", L"пути", L"пути", L"путь", L"путем", L"пути"}, nullptr, kOwnForms},
    // теми, темью, like тень
    {L"темь", 2, 0, {L"темь", L"теми", L"теми", L"темь", L"темью", L"теми"}, nullptr, kOwnForms},
};

const WordDictionary& FourLetterDictionarySoft() { return WordDictionaryOf<kNouns, kForms>(); }
