// Four-letter words ending in и: plural nouns and the plural pronouns.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmI_Ej_Inan_DatYam, 4, 0,
     L"боли были веси выси вязи гели дали дани доли зыби зяби кили копи лари люли ляли мази мели нити ноли "
     L"нули огни пади пени пути рати рези роли рули сани сели сени сети сини сипи соли тени топи угли цели "
     L"цепи шали шири щели юани ясли"},
    {ParadigmI_Zero_Inan, 4, 0,
     L"веки вехи дачи деки дуги души каши кожи кучи кущи лиги ложи лужи лыжи муки неги ниши ноги ноши пики "
     L"пущи реки рожи рощи руки саги сохи тоги туги тучи туши тяги фиги фуги чаши чащи щеки щёки"},
    {ParadigmI_Ov_Inan, 4, 0,
     L"баки буки доки духи иски лаки лики луки люки маки махи мехи миги очки соки токи тюки чеки чихи шаги "
     L"шоки"},
    {ParadigmI_Ov_Anim, 4, 1, L"быки"}, // быков in the accusative
    {ParadigmI_Ov_Inan, 4, 0, L"рыки"}, // a sound, not a creature
    {ParadigmI_Ej_Anim_DatYam, 4, 1,
     L"бати гуси дяди зяти кони лани лоси луни рыси тати тети тёти тяти хори цари"},
    {ParadigmI_Ej_Inan_DatYam, 4, 0, L"пяди"}, // пяди in the accusative
    {ParadigmI_Ej_Inan_DatAm, 4, 0, L"вещи лучи межи мечи мощи мячи ножи ночи печи пыжи речи сечи течи шиши"},
    {ParadigmI_Ej_Anim_DatAm, 4, 1, L"ерши"}, // ершей in the accusative
    {ParadigmI_Ov_Anim, 4, 1, L"боги доги жуки йоги коки лохи ляхи маги раки хеки чехи шахи"},
    {ParadigmI_Soft_Inan, 4, 0, L"бани бури гири дули дыни зори мили пули сиси хари"},
    {ParadigmI_Soft_Anim, 4, 1, L"няни сони"}, // нянь, сонь in the accusative
    {ParadigmI_Ej_Anim_DatAm, 4, 1, L"бичи лещи мужи мыши пажи сычи чижи"},
    {ParadigmI_Zero_Anim, 4, 1, L"бяки мухи суки тещи тёщи щуки юнги"},
    {ParadigmI_Ev_Inan, 4, 0, L"елеи клеи обои сбои слои удои ульи"},
    {ParadigmKi_Ok_Inan, 4, 0, L"арки елки ёлки юбки явки ямки"},
    {ParadigmKi_Ok_Anim, 4, 1, L"утки"},
    {ParadigmKi_Ek_Inan, 4, 0, L"ушки юшки"},
    {ParadigmI_J_Inan, 4, 0, L"арии идеи сваи стаи унии"},
    {ParadigmI_J_Anim, 4, 1, L"змеи швеи"},
    {ParadigmI_Ej_Anim_InsSoftMi, 4, 1, L"дети люди"},
};

// Pronouns, written out in full.
// word, gender, animacy written, И Р Д В Т П, animate В, built by
constexpr WordFormsRow kForms[] = {
    // ваши документы, but ваших директоров
    {L"ваши", 4, 0, {L"ваши", L"ваших", L"вашим", L"ваши", L"вашими", L"ваших"}, L"ваших", kOwnForms},
    // наши документы, but наших директоров
    {L"наши", 4, 0, {L"наши", L"наших", L"нашим", L"наши", L"нашими", L"наших"}, L"наших", kOwnForms},
    // одни документы, but одних директоров
    {L"одни", 4, 0, {L"одни", L"одних", L"одним", L"одни", L"одними", L"одних"}, L"одних", kOwnForms},
    {L"сами", 4, 1, {L"сами", L"самих", L"самим", L"самих", L"самими", L"самих"}, nullptr, ParadigmI_Ikh},
    {L"свои", 4, kNotWritten, {L"свои", L"своих", L"своим", L"свои", L"своими", L"своих"}, L"своих", kOwnForms},
    {L"твои", 4, kNotWritten, {L"твои", L"твоих", L"твоим", L"твои", L"твоими", L"твоих"}, L"твоих", kOwnForms},
};

const WordDictionary& FourLetterDictionaryI() { return WordDictionaryOf<kNouns, kForms>(); }
