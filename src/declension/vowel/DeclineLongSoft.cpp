// Long words ending in ь: feminine nouns with the endings of тетрадь (дверь,
// мысль, любовь, ответственность), masculine nouns with those of дождь
// (апрель, словарь), persons and animals with those of учитель (медведь,
// король), the fleeting е of -ень (ремень, парень) and о of -оть (ноготь),
// the numerals in -ять and -дцать, шесть and восемь, and the forms built in
// place for церковь, господь, уголь, восемь and огонь.
#include "declension/LongRuleNotation.h"

const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmSoft_I).Gender(2),
     L"-[ору]бь, -[оту]вь, -[аезору]дь, -[аеоё]жь, -[аеиоя]зь, -[аесыэ]ль, -дриль, -озоль, -[сфх]оль, "
     L"-пермь, -[аезо]нь, -ежень, -юмень, -[еиоы]пь, -тварь, -[еу]рь, -хворь, -[аеиоу]сь, -ечать, "
     L"-плеть, -треть, -ечеть, -еготь, -якоть, -плоть, -опоть, -[еио]хоть, -[рсуф]ть, -рфь, -[ео]чь, "
     L"-[аеоуь]шь, -[ло]щь"},
    {O::Paradigm(ParadigmSoft_Ya).Gender(1),
     L"-ждь, -елудь, -ндаль, -апаль, -враль, -ахаль, -[бйклмопуюя]ль, -[аю]бель, -евель, -игель, "
     L"-[ин]зель, -хмель, -[амь]пель, -[пр]рель, -[икпрс]сель, -офель, -ашель, -обиль, -[ек]виль, "
     L"-шпиль, -[инс]тиль, -[до]филь, -[вт]ыль, -ясень, -етень, -истень, -[биохы]рь, -агерь"},
    {O::Paradigm(ParadigmSoft_Ya).Gender(2), L"-арь"},
    {O::Paradigm(ParadigmSoft_I).Gender(1), L"-иль"},
    {O::Paradigm(ParadigmSoftOrJ_Ya_Anim).Gender(1).Animacy(1),
     L"-олубь, -рвь, -дв[ае]дь, -вождь, -рзь, -князь, -итязь, -вль, -обель, -едель, -ниель, -трель, "
     L"-[аея]тель, -амиль, -оболь, -ороль, -[ою]лень, -аварь, -[ану]дарь, -[еио]карь, -инарь, "
     L"-[еи]сарь, -[аес]тарь, -ахарь, -ыцарь, -зверь, -егерь, -егирь, -игорь, -прь, -одырь, -хмырь, "
     L"-упырь, -[ас]тырь, -арась, -осось"},
    {O::Paradigm(ParadigmSoftOrJ_Ya_Anim).Gender(2).Animacy(1), L"-барь"},
    // The accusative equals the genitive although no animacy is written.
    {O::Paradigm(ParadigmSoftOrJ_Ya_Anim).Gender(1), L"-воздь, -руздь, -иваль, -мень, -овырь"},
    {O::Paradigm(ParadigmSoft_I).Gender(2).Animacy(1), L"-[ья]дь, -гуль"},
    {O::Paradigm(ParadigmEnSoft_Nya_Inan).Gender(1), L"-[бвджз]ень, -[ае]мень, -орень"},
    // The accusative stays equal to the nominative although animacy 1 is written.
    {O::Paradigm(ParadigmEnSoft_Nya_Inan).Gender(1).Animacy(1), L"-арень"},
    {O::Paradigm(ParadigmEnSoft_Nya_Anim).Gender(1).Animacy(1), L"-ротень, -утень"},
    {O::Paradigm(ParadigmEnSoft_Nya_Anim).Gender(1), L"-стень, -ршень"},
    {O::Paradigm(ParadigmOtSoft_Tya).Gender(1), L"-оготь, -окоть, -омоть, -апоть"},
    // Every word in -ять, память included.
    {O::Paradigm(ParadigmSoft_I).Gender(4), L"-ять, -дцать"},

    // Rules with extra conditions, and the forms built in place.
    // 1. церковь; any other word in -рковь takes the endings of тетрадь.
    {O::Inline(3, L"овь / ви / ви / овь / овью / ви"), L"-рковь [first letter ц]"},
    {O::Paradigm(ParadigmSoft_I), L"-рковь"},
    // 2. обитель; every other word in -итель is a person.
    {O::Paradigm(ParadigmSoft_I).Gender(2), L"-итель [length 7, first letter о]"},
    {O::Paradigm(ParadigmSoftOrJ_Ya_Anim).Gender(1).Animacy(1), L"-итель"},
    // 3. курень.
    {O::Paradigm(ParadigmSoft_Ya).Gender(1), L"-урень [first letter к]"},
    {O::Paradigm(ParadigmEnSoft_Nya_Inan).Gender(1).Animacy(1), L"-урень"},
    // 4. кровать; any other word in -овать matches no rule.
    {O::Paradigm(ParadigmSoft_I).Gender(2), L"-овать [first letter к]"},
    // 5. тесть, гость, шесть as whole words; longer words follow -сть.
    {O::Paradigm(ParadigmSoftOrJ_Ya_Anim).Gender(1).Animacy(1), L"-тесть [whole word], -гость [whole word]"},
    {O::Paradigm(ParadigmSoft_I).Gender(4), L"-шесть [whole word]"},
    // 6. господь.
    {O::Inline(1, L"ь / а / у / а / ом / е").Gender(1).Animacy(1), L"-сподь"},
    // 7. уголь.
    {O::Inline(3, L"оль / ля / лю / оль / лем / ле").Gender(1).Animacy(0), L"-уголь"},
    // 8. восемь.
    {O::Inline(3, L"емь / ьми / ьми / емь / емью / ьми").Gender(4), L"-осемь"},
    // 9. огонь.
    {O::Inline(3, L"онь / ня / ню / онь / нем / не").Gender(1), L"-огонь"},
};

// Corrections of words whose forms, gender or animacy the rules above get wrong.
const LongRuleGroup kCorrections[] = {
    // парень is a person: парня in the accusative.
    {O::Paradigm(ParadigmEnSoft_Nya_Anim).Gender(1).Animacy(1), L"-арень"},
    // Things: the accusative equals the nominative (гвоздь, ячмень, груздь,
    // фестиваль, календарь, монастырь) — the rules above give the genitive.
    {O::Paradigm(ParadigmSoft_Ya).Gender(1).Animacy(0),
     L"-воздь, -руздь, -иваль, -мень, -лендарь, -настырь"},
    // Words in -арь are masculine (словарь, январь, букварь; скобарь).
    {O::Paradigm(ParadigmSoft_Ya).Gender(1), L"-арь"},
    {O::Paradigm(ParadigmSoftOrJ_Ya_Anim).Gender(1).Animacy(1), L"-барь"},
    // звонарь and пономарь are persons.
    {O::Paradigm(ParadigmSoftOrJ_Ya_Anim).Gender(1).Animacy(1), L"-звонарь, -номарь"},
    // лебедь is a masculine animal; штиль and шампунь are masculine things (the
    // rules above give лебеди and штилью, and leave шампунь undeclined).
    {O::Paradigm(ParadigmSoftOrJ_Ya_Anim).Gender(1).Animacy(1), L"лебедь"},
    {O::Paradigm(ParadigmSoft_Ya).Gender(1).Animacy(0), L"штиль, шампунь"},
    // Masculine things in -ель and -аль that the feminine rule -[аесыэ]ль would take.
    {O::Paradigm(ParadigmSoft_Ya).Gender(1).Animacy(0), L"-отель, -ртфель, -ннель, -спиталь"},
    // Devices and measures in -тель are things; persons in -тель stay animate.
    {O::Paradigm(ParadigmSoft_Ya).Gender(1).Animacy(0),
     L"-оказатель, -указатель, -вигатель, -змеритель, -ключатель, -менатель, -числитель, -множитель, "
     L"-усилитель, -глушитель, -тушитель, -греватель, -охладитель, -распылитель, -смеситель, "
     L"-граничитель, -хранитель [word contains \"предохран\"], -выпрямитель, -заменитель, -наполнитель, "
     L"-растворитель, -разбавитель, -очиститель, -накопитель, -уплотнитель, -утеплитель, "
     L"-излучатель, -отражатель, -испаритель, -прерыватель, -увлажнитель, -осушитель, "
     L"-краситель, -ускоритель, -замедлитель"},
    // перечень is masculine: перечня, перечню, перечнем.
    {O::Paradigm(ParadigmEnSoft_Nya_Inan).Gender(1).Animacy(0), L"-перечень"},
};

const LongWordRules& LongRulesSoft() { return LongRulesOf<kRules, kCorrections>(); }
