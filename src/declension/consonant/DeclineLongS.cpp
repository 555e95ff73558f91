// Long words ending in с: masculine nouns with the endings of зуб (автобус,
// вопрос) or of раб (матрос, индус); a few names and words in -ис reported
// feminine and kept as they are; христос and иисус.
#include "declension/LongRuleNotation.h"

const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0),
     L"-[амр]бас, -[ну]гас, -адас, -реас, -нзас, -[рш]иас, -[вр]кас, -[агт]лас, -[иосх]мас, "
     L"-[аи]нас, -[аиймры]пас, -[вгкмтф]рас, -[асу]тас, -[ин]фас, -[оту]час, -лебс, -ингс, "
     L"-[ао]бес, -[абвезиоты]вес, -ргес, -одес, -риес, -[аеу]лес, -[адорь]мес, -знес, -[де]рес, "
     L"-[аеио]тес, -[аес]чес, -юшес, -[ир]бис, -[аор]вис, -едис, -[аио]зис, -[аежилоу]лис, "
     L"-[еор]мис, -[енор]нис, -[ися]пис, -[абиоп]рис, -[акпр]сис, -[кпт]тис, -ефис, -ахис, "
     L"-[лрь]вйс, -гнйс, -[лмнр]акс, -[длпртц]екс, -[длмнрф]икс, -[бвдкл]окс, -люкс, -галс, -римс, "
     L"-люмс, -[вдежклмнрстю]анс, -[глс]енс, -минс, -нонс, -[аь]янс, -огос, -[нь]дос, "
     L"-[абдеиорсты]кос, -[еило]лос, -[ерс]мос, -[адезитыя]нос, -[беиопт]рос, -[адеиот]сос, "
     L"-[норсш]тос, -[аио]фос, -[лн]апс, -[нтц]епс, -[гл]ипс, -[мнрт]опс, -[бвлнпф]ерс, -форс, "
     L"-[кс]урс, -[бл]асс, -[рц]есс, -[мц]исс, -росс, -русс, -[еийоу]бус, -авус, -[аеир]гус, "
     L"-[аино]дус, -[лр]еус, -[аео]зус, -[днп]иус, -[вдеиостуы]кус, -[илоу]лус, -[икорсу]мус, "
     L"-[аиноу]нус, -[но]оус, -[инрю]пус, -[абеитуя]рус, -сорус, -[икп]сус, -[аикн]тус, -умыс, "
     L"-[аеу]льс, -[ош]люс, -пляс, -тряс, -[ео]тёс, -[аес]чёс"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1),
     L"-егас, -[ае]кас, -евкас, -еркас, -елас, -опас, -[ао]рас, -пуас, -лбес, -кобес, -невес, "
     L"-[кл]овес, -ркес, -кулес, -нетес, -нотес, -[ич]ибис, -[ич]рбис, -денис, -борис, -етис, "
     L"-сакс, -еликс, -инкс, -одокс, -фонс, -кунс, -рбос, -ликос, -имос, -ченос, -бинос, -онос, "
     L"-атрос, -[вк]осос, -оросс, -прусс, -раус, -нгус, -индус, -риус, -зулус, -симус, -орус, "
     L"-лтус, -нетёс, -нотёс"},
    {O::Unchanged().Gender(2).Animacy(1), L"-иссис, -стрис"},

    // Rules with extra conditions.
    // A compound written with a hyphen before час or вес.
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), L"-[-]час, -[-]вес"},
    // донос, понос; longer words in -онос follow -онос.
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0),
     L"-донос [length 5 or 6], -понос [length 5 or 6], -ронос [length 5 or 6]"},
    // Whatever stands before -истос, the word becomes христос.
    {O::Words(L"христос / христа / христу / христа / христом / христе").Gender(1).Animacy(1), L"-истос"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), L"-иисус [whole word]"},
    {O::Unchanged().Gender(1), L"-иисус"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), L"-интус [first letter с]"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), L"-отряс [first letter л]"},
};

// Corrections of the rules above.
const LongRuleGroup kCorrections[] = {
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-с"},
    {kNoNoun,
     L"сейчас, -ёс, -нес, -чес, -лес, -бес, -удес, -рес, -рос, -кис, -вис, подчас, посейчас, "
     L"исчез, погас"},
};

const LongWordRules& LongRulesS() { return LongRulesOf<kRules, kCorrections>(); }
