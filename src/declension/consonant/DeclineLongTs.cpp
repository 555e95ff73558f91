// Long words ending in ц: nouns in -ец with the е fleeting (продавец,
// продавца), turned into ь (палец, пальца) or й (китаец, китайца) or kept
// (кузнец, кузнеца), with the instrumental in -цом or -цем; and a few nouns in
// -ц that keep the word whole (кварц, принц, месяц).
#include "declension/LongRuleNotation.h"

const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmEts_Tsa_Anim_InsTsem).Gender(1).Animacy(1),
     L"-любец, -[еио]вец [length ≥ 7], -авец, -[аеиня]дец, -одец, -[аеиор]жец, -азец, -езец, "
     L"-изец, -эзец, -ккец, -[еиоуья]мец, -амец, -анец, -енец, -инец, -онец, -ынец, -ьянец, "
     L"-лопец, -рпец, -арец, -ерец, -ирец, -орец, -асец, -исец, "
     L"-носец [first letter з, к, о or п], -носец [word contains \"богонос\"], "
     L"-носец [word contains \"рогонос\"], -атец, -отец, -ашец"},
    {O::Paradigm(ParadigmEts_Tsa_Inan_InsTsem).Gender(1).Animacy(0),
     L"-лодец [length 7, first letter к], -озец, -ованец, -рганец, -сланец [whole word], "
     L"-фланец [whole word], -ранец [whole word], -танец [whole word], -шанец [whole word], "
     L"-саженец, -аусенец, -мизинец, -эсминец, -детинец, -остинец, -рвонец, -янец, -перец, -осец, "
     L"-етец, -итец, -естец"},
    {O::Paradigm(ParadigmEts_Tsa_Inan_InsTsom).Gender(1).Animacy(0),
     L"-лебец, -лбец, -убец, -юбец, -разец, -резец [whole word], "
     L"-венец [whole word], -леденец, -варенец, -свинец, -конец [whole word], -солонец, "
     L"-чепец [whole word], -ипец, -ыпец, -[уы]рец, -ларец, -дворец [whole word], "
     L"-торец [whole word], -сосец [whole word]"},
    {O::Paradigm(ParadigmEts_Tsa_Anim_InsTsom).Gender(1).Animacy(1),
     L"-ебец, -губец, -ыбец, -[еио]вец [length 6 or less], -давец [length 8 or less], "
     L"-лодец [length 7, first letter м], -самец [whole word], -унец, -епец, -опец, -упец, "
     L"-борец [whole word], -кворец [length 7], -творец [whole word], -есец, -писец [whole word], "
     L"-косец [whole word], -раотец, -стец"},
    // A seven-letter word in -лодец that begins with neither м nor к (the rules
    // for м and к above are tried first, so молодец is a person).
    {O::Paradigm(ParadigmEts_Tsa_Inan_InsTsom).Gender(1).Animacy(0), L"-лодец [length 7]"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1),
     L"-[рт]вец, -рдец, -[жл]жец, -[гдрш]лец, -[жзрс]нец, -[дкт]рец, -рабрец, -игрец [whole word], "
     L"-остец, -ьстец, -ринц"},
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0),
     L"-бзац, -рзац, -брец, -грец, -приц, -варц, -герц, -альц, -ельц, -ильц, -есяц"},
    {O::Paradigm(ParadigmEts_Jtsa).Gender(1).Animacy(1),
     L"-[вглмнтх]аец, -[гдзмнпртх]еец, -[бвгджзклнпрст]иец, -боец, -гоец"},
    {O::Paradigm(ParadigmEts_SoftTsa_InsSoftTsom).Gender(1).Animacy(1),
     L"-[еи]лец [length 5], -[еи]лец [word contains \"стрел\"], -малец [whole word]"},
    {O::Paradigm(ParadigmEts_SoftTsa_InsSoftTsem).Gender(1).Animacy(1), L"-[еи]лец, -[оуэя]лец, -алец"},
    // Accusative as the nominative, yet reported animate.
    {O::Paradigm(ParadigmEts_Tsa_Inan_InsTsom).Gender(1).Animacy(1),
     L"-звонец [whole word], -гонец [whole word]"},
    {O::Inline(2, L"ец / ьца / ьцу / ец / ьцем / ьце").Gender(1).Animacy(0), L"-палец [whole word]"},
    // Accusative as the genitive, yet reported inanimate.
    {O::Paradigm(ParadigmEts_SoftTsa_InsSoftTsom).Gender(1).Animacy(0), L"-удалец"},
};

// Nouns in -ц stressed on the stem take -ем in the instrumental (месяцем,
// абзацем, принцем), not the -ом of the paradigms above.
const LongRuleGroup kCorrections[] = {
    {O::Paradigm(ParadigmZero_A_Inan_InsEm).Gender(1).Animacy(0),
     L"-бзац, -рзац, -приц, -варц, -герц, -есяц"},
    {O::Paradigm(ParadigmZero_A_Anim_InsEm).Gender(1).Animacy(1), L"-ринц"},
    // отец is stressed on the ending: отцом (праотец has a rule of its own).
    {O::Paradigm(ParadigmEts_Tsa_Anim_InsTsom).Gender(1).Animacy(1), L"-отец"},
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNounEm, L"-ц"},
    {kNoNoun, L"-ец, -иц"},
};

const LongWordRules& LongRulesTs() { return LongRulesOf<kRules, kCorrections>(); }
