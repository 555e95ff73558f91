// Four-letter words ending in ы: plural nouns, годы among them.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmY_Ov_Inan, 4, 0,
     L"акры акты аулы ауты балы бары басы бобы боры боты валы весы виды возы вузы вязы газы гены голы дары "
     L"дубы дымы жиры зады залы зобы зовы зубы иксы ионы коды колы коны кубы лады лазы лоты льды маты миры "
     L"мифы молы мысы низы носы пазы пасы паты пиры полы пуды пулы пупы рифы роды ряды сады саны суды супы "
     L"сыры тазы типы тиры тифы тузы тылы тыны углы узлы унты фены фолы фоны футы ходы хоры чаны часы чины "
     L"чубы шары шипы шумы щиты щупы ямбы ярды"},
    {ParadigmY_Zero_Inan, 4, 0, L"нары"}, // нар in the genitive
    {ParadigmY_Ov_Inan, 4, 1, L"буры туры"},
    {ParadigmY_Zero_Inan, 4, 0,
     L"арбы арфы базы беды биты бусы вазы веды вены визы вилы вины воды горы губы даты дивы дозы дуды думы дыбы "
     L"дыры дюны жилы жопы зимы зоны иглы игры иены избы икры кеды кипы косы лавы лапы латы липы лиры луны "
     L"лупы лясы мены меры мины моды нивы норы ноты орды пары пилы позы поры путы пяты разы раны расы репы "
     L"ризы робы розы росы роты руды руны рясы силы соты софы тары темы тубы узды уймы урны фазы фары фуры хаты "
     L"цены чары шины шоры шубы юрты язвы яхты"},
    {ParadigmY_Zero_Inan, kNotWritten, kNotWritten, L"рамы"},
    {ParadigmY_Ov_Anim, 4, 1,
     L"анты бесы волы воры гады гиды готы деды жиды завы замы киты коты львы мулы мэры овны орлы ослы отцы "
     L"паны попы пэры рабы сомы сэры угры хамы ханы шефы шуты юнцы"},
    {ParadigmY_Zero_Anim, 4, 1,
     L"бабы дамы девы дуры жабы жены жёны иуды козы куры ламы лисы мамы музы папы пумы рыбы совы цыпы"},
};

// Other words, written out in full.
// word, gender, animacy written, И Р Д В Т П, animate В, built by
constexpr WordFormsRow kForms[] = {
    {L"годы", 4, 0, {L"годы", L"лет", L"годам", L"годы", L"годами", L"годах"}, nullptr, ParadigmYears},
    {L"овцы", 4, 1, {L"овцы", L"овец", L"овцам", L"овец", L"овцами", L"овцах"}, nullptr, kOwnForms},
};

const WordDictionary& FourLetterDictionaryY() { return WordDictionaryOf<kNouns, kForms>(); }
