// Long words ending in н: masculine nouns that name a person or an animal
// (гражданин, грузин, баран, шпион) or a thing (магазин, сазан, кантон), the
// possessives in -кин, -щин, -мамин, -папин, -рухин with adjective endings
// (бабушкин, бабушкиного), and the names in -линин with the instrumental in
// -ым (калининым).
#include "declension/LongRuleNotation.h"

// Adjective forms and -линин forms: the whole word plus И Р Д В Т П endings;
// case 0 gives the word.
constexpr const wchar_t* kAdjectiveForms = L"∅ / ого / ому / ого / ым / ом";
constexpr const wchar_t* kLininForms = L"∅ / а / у / ∅ / ым / е";

// 235 entries.
const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), // 137
     L"-кабан, -чабан, -олван, -жиган, -лиган, -риган, -чуган, -цыган, -тизан, -авиан, -дриан, "
     L"-ракан, -ликан, -рикан, -тикан, -ужлан, -аклан, -еллан, -услан, -раман, -таман, -шаман, "
     L"-коман, -ломан, -роман, -томан, -ерман, -урман, -ахман, -оцман, -ичман, -тепан, -лопан, "
     L"-баран, -теран, -латан, -ратан, -питан, -айтан, -ултан, -иафан, -рофан, -пацан, -риген, "
     L"-жен, -зен, -семен, -ркмен, -армен, -ермен, -дсмен, -есмен, -исмен, -ссмен, -тсмен, -гумен, "
     L"-мцмен, -льмен, -сёмен, -зерен, -офрен, -вин, -езгин, -ондин, -подин, -людин, -базин, "
     L"-рузин, -люзин, -авлин, -телин, -полин, -иамин, -рамин, -нин, -вооин, -барин, -гарин, "
     L"-тарин, -мерин, -шурин, -оярин, -русин, -ретин, -сетин, -антин, -ентин, -уин, -льфин, "
     L"-рацин, -яин, -анн, -инн, -аон, -иббон, -елеон, -пижон, -бизон, -мпион, -рпион, -шпион, "
     L"-арион, -иакон, -ракон, -ьякон, -иамон, -ормон, -барон, -мирон, -ворон, -масон, -восон, "
     L"антон, -дафон, -уффон, -рибун, -орбун, -ревун, -рагун, -бегун, -рыгун, -дун, -зун, -кун, "
     L"-шалун, -оун, -ворун, -сун, -тун, -рехун, -чун, -шун, -щун, -мын, -иян, -емьян, -утьян"},
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), // 91
     L"-бан, -ван, -ган, -дан, -еан, -жан, -зан, -иан, -кан, -лан, -ман, -пан, -ран, -сан, -тан, "
     L"-фан, -хан, -цан, -чан, -бен, -ген, -ден, -кен, -лен, -мен, -рен, -сен, -тен, -цен, -азн, "
     L"-аин, -бин, -гин, -дин, -еин, -зин, -лин, -мин, -ланин, -ренин, -хинин, -зонин, -оин, -пин, "
     L"-рин, -син, -тин, -фин, -хин, -цин, -чин, -шин, -айн, -ейн, -бон, -вон, -гон, -дон, -еон, "
     L"-жон, -зон, -ион, -йон, -кон, -лон, -мон, -нон, -пон, -рон, -сон, -тон, -фон, -хон, -шон, "
     L"-ьон, -ерн, -юрн, -аун, -бун, -вун, -гун, -лун, -нун, -пун, -рун, -фун, -хун, -тын, -льн, "
     L"-ъян, -ьян"},
    {O::Inline(0, kAdjectiveForms).Gender(1).Animacy(1), L"-кин, -мамин, -папин, -рухин, -щин"},
    {O::Inline(0, kLininForms).Gender(1).Animacy(0), L"-линин"},
    // богдан: the accusative of a person, yet reported inanimate.
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(0), L"-огдан"},
};

// The possessives take the caller's animacy for their accusative, as every
// adjective does: бабушкин дом, бабушкиного кота.
const LongRuleGroup kCorrections[] = {
    {O::Inline(0, L"∅ / ого / ому / ∅ / ым / ом").AnimateAccusative(L"ого").Gender(1).Animacy(1),
     L"-кин, -мамин, -папин, -рухин, -щин"},
    // почтальон is a person: почтальона in the accusative.
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), L"-чтальон"},
    // компаньон and молодожён are persons.
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1),
     L"компаньон, молодожён"},
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-н"},
    {kNoNoun, L"-ан, -ен, -ён, -ин, -ын, -ян"},
};

const LongWordRules& LongRulesN() { return LongRulesOf<kRules, kCorrections>(); }
