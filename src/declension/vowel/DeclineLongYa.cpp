// Long words ending in я: feminine nouns in -я, -ия and -ья (неделя, история,
// организация, статья), names and persons (володя, евгения, судья), the
// neuter nouns in -мя (время), plurals in -ия, -ья and -я (здания, братья,
// друзья, учителя), feminine adjectives in -ая and -яя (красная, синяя) and
// the reflexive participles in -ийся, -аяся, -ееся and -иеся.
#include "declension/LongRuleNotation.h"

const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmYa_J).Gender(4),
     L"-[бвнч]ия, -чадия, -ледия, -ездия, -годия, -рудия, -разия, -делия, -[жс]илия, -зумия, -брания, "
     L"-шария, -верия, -ласия, -[жч]атия, -[вл]етия, -жития, -[ар]стия, -естия, -бытия, -[илнпъ]ятия"},
    {O::Paradigm(ParadigmYa_I_DatI).Gender(2),
     L"-[гджзклмпрстфхц]ия, -ф·бия, -иквия, -атвия, -[мпр]ания, -итания, -линия, -олния, -[глмртф]ония, "
     L"-ерния, -естия [length 6]"},
    {O::Paradigm(ParadigmYa_I_DatE).Gender(2),
     L"-[джзлмнпрстхцчш]ея, -тезя, -[абвеиклмопфю]ля, -ня, -[део]ря, -леся, -уся, -стя, -[ртш]уя, "
     L"-[длмнртфч]ья"},
    {O::Paradigm(ParadigmYa_Ev_Inan).Gender(4),
     L"-ребья, -ревья, -[зо]дья, -[оуы]лья, -комья, -[вл]енья, -пья, -ерья, -лосья, -мотья, -истья, "
     L"-[оу]чья"},
    {O::Paradigm(ParadigmSoftYa_Ij).Gender(4), L"-думья, -[дч]енья, -линья, -[аея]стья, -[веил]чья"},
    {O::Paradigm(ParadigmYa_Ej_Inan).Gender(4), L"-нделя, -кселя, -уфеля, -ополя, -агеря, -якоря"},
    {O::Paradigm(ParadigmAya_Oj).Gender(2), L"-[бвгдзклмнпрстхц]ая, -ужая, -ьшая"},
    {O::Paradigm(ParadigmAya_Ej).Gender(2), L"-[жчшщ]ая, -ицая"},
    {O::Paradigm(ParadigmYa_Ej_AccYu).Gender(2), L"-[бк]анья, -сья, -ретья"},
    {O::Paradigm(ParadigmYa_Ej_AccYu).Gender(4), L"-[бвж]ья, -дилья"},
    {O::Paradigm(ParadigmYa_I_DatE).Gender(1).Animacy(1), L"-одя, -едуля, -апуля"},
    {O::Paradigm(ParadigmYa_I_DatE).Gender(2).Animacy(1), L"-уля"},
    {O::Paradigm(ParadigmYa_I_DatE).Gender(1), L"-судья"},
    {O::Paradigm(ParadigmYa_I_DatI).Gender(2).Animacy(1), L"-агния, -вгения, -лерия"},
    {O::Paradigm(ParadigmSoftYa_Ej).Gender(4).Animacy(1), L"-новья, -мужья, -зья"},
    {O::Paradigm(ParadigmYa_Eni).Gender(3), L"-[ае]мя"},
    {O::Paradigm(ParadigmYa_Ev_Anim).Gender(4).Animacy(1), L"-мовья, -ратья"},
    // The animate paradigm (accusative as the genitive), yet no animacy written.
    {O::Paradigm(ParadigmYa_Ev_Anim).Gender(4), L"-латья, -зятья"},
    {O::Inline(1, L"я / и / и / ю / ей / и").Gender(2), L"-френия"},
    {O::Inline(1, L"я / ей / ям / ей / ями / ях").Gender(4).Animacy(1), L"-ителя"},
    {O::Inline(2, L"ья / ей / ьям / ья / ьями / ьях").Gender(4), L"-ружья"},
    {O::Inline(2, L"яя / ей / ей / юю / ей / ей").Gender(2), L"-няя"},
    // The reflexive participles, their accusative as the nominative, or for
    // a person as the genitive (нижеподписавшегося, нижеподписавшихся).
    {O::Inline(4, L"ийся / егося / емуся / ийся / имся / емся").AnimateAccusative(L"егося").Gender(1),
     L"-[шщ]ийся"},
    {O::Inline(4, L"аяся / ейся / ейся / аяся / ейся / ейся").Gender(2), L"-[шщ]аяся"},
    {O::Inline(4, L"ееся / егося / емуся / ееся / имся / емся").Gender(3), L"-[шщ]ееся"},
    {O::Inline(4, L"иеся / ихся / имся / иеся / имися / ихся").AnimateAccusative(L"ихся").Gender(4),
     L"-[шщ]иеся"},
    // -ня after б к л н ф ц ч щ ъ э ю я ё, or after anything but a lower-case Cyrillic letter.
    {O::Unchanged(), L"-бня, -кня, -лня, -ння, -фня, -цня, -чня, -щня, -ъня, -эня, -юня, -яня, -ёня, -[^а-яё]ня"},
};

// Corrections of words whose forms the rules above get wrong.
const LongRuleGroup kCorrections[] = {
    // A feminine participle has its accusative in -уюся (учащуюся).
    {O::Inline(4, L"аяся / ейся / ейся / уюся / ейся / ейся").Gender(2), L"-[шщ]аяся"},
    // копья: копий (отрепья keeps отрепьев).
    {O::Paradigm(ParadigmSoftYa_Ij).Gender(4), L"копья"},
    // Feminine singulars that the plural rules -[бвнч]ия, -ания and -ония would take.
    {O::Paradigm(ParadigmYa_I_DatI).Gender(2),
     L"армения, словения, румыния, кения, дания, албания, танзания, океания, япония, македония, "
     L"каледония, калифорния, сербия, гамбия, замбия, колумбия, ливия, боливия, молдавия, югославия, "
     L"скандинавия, аравия, моравия"},
    // судья is a person: мирового судью.
    {O::Paradigm(ParadigmYa_I_DatE).Gender(1).Animacy(1), L"-судья"},
    // Women's names in -ния, not plurals of nouns in -ние: Ксении, Ксению.
    {O::Paradigm(ParadigmYa_I_DatI).Gender(2).Animacy(1), L"ксения, есения, стефания, мелания, вирджиния"},
};

const LongWordRules& LongRulesYa() { return LongRulesOf<kRules, kCorrections>(); }
