// Long words ending in т: masculine nouns with the endings of зуб (документ,
// автомат) or of раб (адвокат, студент), and the numerals пятьдесят to
// восемьдесят and пятьсот to девятьсот as whole words.
#include "declension/consonant/LongConsonantRules.h"

namespace {

using P = DeclensionParadigm;
using O = LongOutcome;

// Endings overlap on purpose, and the longer one has to win. студент ends in both -дент (thing)
// and -удент (person), and адвокат in both -окат and -вокат; if the shorter entry won, both
// persons would lose the accusative in -а. Adding a short ending is therefore harmless to longer
// ones, but a new long ending takes words away from a shorter one. Bracketed conditions split a
// single ending further: батист has six letters and begins with б, so it is a thing, while артист,
// also six letters long, stays a person under plain -тист. The paradigm fixes the accusative and
// Animacy only what is reported, so -едикт can decline like раб yet report 0.
const LongRuleGroup kRules[] = {
    {O::Paradigm(P::ParadigmZero_A_Inan).Gender(1).Animacy(0),
     L"-[аийнф]бат, -обат, -ават, -хват, -агат, -егат, -игат, -огат, -ндат, -рдат, -удат, -леат, "
     L"-азат, -изат, -[грц]иат, -[абдеистуы]кат, -окат, -[абиш]лат, -елат, -улат, -[агелтхш]мат, "
     L"-змат, -омат, -рмат, -[аиор]нат, -игнат, -енат, -ипат, -[авдорсу]рат, -брат, -ерат, -ират, "
     L"-мкрат, -трат, -лсат, -нсат, -ссат, -[аеикншь]тат, -стат, -ифат, -сфат, -ьфат, -рхат, "
     L"-ливт, -тадт, -абет, -ебет, -рбет, -тбет, -[аиорстуцью]вет, -агет, -егет, -нгет, -джет, "
     L"-ежет, -ржет, -южет, -ззет, -изет, -озет, -юзет, -[аинорушэ]кет, -скет, -алет, "
     L"-[бгдезикмосуфы]лет, -плет, -тлет, -[абдезош]мет, -[агеи]нет, -онет, -рнет, -юнет, -апет, "
     L"-епет, -опет, -[авгдекопрту]рет, -асет, -исет, -рсет, -ссет, -фсет, -[аеикнопршь]тет, "
     L"-стет, -афет, -офет, -уфет, -ацет, -ицет, -нцет, -рцет, -ьцет, -[астуы]чет, -ечет, -очет, "
     L"-ншет, -ошет, -[абгдезикмостуфы]лёт, -плёт, -амёт, -бмёт, -емёт, -змёт, -омёт, -[асту]чёт, "
     L"-ечёт, -очёт, -лаит, -[беморь]бит, -авит, -евит, -квит, -овит, -вгит, -нгит, -[деир]дит, "
     L"-[вгдлтх]еит, -азит, -[еимноую]зит, -риит, -акит, -нкит, -скит, -[аикруф]лит, -елит, -ллит, "
     L"-олит, -[агим]мит, -емит, -омит, -[агеикмору]нит, -ннит, -гоит, -епит, -кпит, -опит, -ьпит, "
     L"-арит, -[веикпртуфя]рит, -дрит, -орит, -[абкмнору]сит, -ссит, -[аекнорсуь]тит, -дуит, "
     L"-афит, -ифит, -офит, -ффит, -ьфит, -ахит, -нхит, -[аийорсуь]цит, -ашит, -мшит, -ышит, "
     L"-ощит, -дюит, -вейт, -пойт, -дакт, -ракт, -такт, -факт, -лект, -оект, -пект, -фект, -ъект, "
     L"-дикт, -кикт, -ликт, -инкт, -ункт, -аркт, -дукт, -рукт, -валт, -болт, -тамт, -ромт, "
     L"-[бв]ант, -дант, -иант, -мант, -нант, -рант, -сант, -иктант, -фант, -бент, -вент, -гент, "
     L"-дент, -зент, -иент, -[лмпс]ент, -нент, -рент, -тент, -цент, -винт, -линт, -минт, -ринт, "
     L"-цинт, -зонт, -конт, -монт, -ронт, -хонт, -пунт, -рунт, -билянт, -ьянт, -[аелть]бот, -обот, "
     L"-авот, -ивот, -агот, -егот, -огот, -идот, -кдот, -ндот, -ьдот, -озот, -виот, -лиот, -ниот, "
     L"-екот, -икот, -йкот, -окот, -ркот, -[мопртф]лот, -амот, -кнот, -тнот, -[аеёимоы]пот, "
     L"-[опт]рот, -афот, -цепт, -липт, -рипт, -варт, -дарт, -зарт, -тарт, -[бвксфц]ерт, -лирт, "
     L"-пирт, -[бкмпрф]орт, -гурт, -пурт, -ласт, -[мп]аст, -раст, -[бвпрстфш]ест, -дест, -лест, "
     L"-нест, -лёст, -свист, -твист, -екст, -икст, -олст, -[-]ост, -гост, -иост, -мост, -пост, "
     L"-рост, -арст, -ерст, -густ, -оуст, -пуст, -руст, -лыст, -люст, -ряст, -ватт, -[-]аут, "
     L"-каут, -абут, -ебут, -ибут, -рбут, -игут, -нгут, -тгут, -едут, -нжут, -азут, -акут, -скут, "
     L"-имут, -омут, -рмут, -смут, -апут, -спут, -фрут, -шрут, -атут, -итут, -ляут, -нафт, -шафт, "
     L"-шефт, -лифт, -рифт, -тифт, -люфт, -махт, -рахт, -нехт, -змыт, -альт, -ольт, -ульт, -луэт, "
     L"-нуэт, -руэт, -ебют, -риют, -алют, -олют, -ашют, -елят, -ллят, -олят, -улят"},
    {O::Paradigm(P::ParadigmZero_A_Anim).Gender(1).Animacy(1),
     L"-[бм]бат, -робат, -рват, -легат, -негат, -идат, -лдат, -реат, -[дзн]иат, -вокат, -релат, "
     L"-мулат, -имат, -ломат, -армат, -гнат, -ценат, -ннат, -опат, -дерат, -нерат, -крат, -есат, "
     L"-утат, -навт, -певт, -цевт, -огет, -адет, -аскет, -оплет, -атлет, -ронет, -рюнет, -эстет, "
     L"-речет, -оплёт, -левит, -жигит, -[ноу]дит, -зелит, -еллит, -полит, -семит, -[йр]мит, "
     L"-домит, -уннит, -барит, -ворит, -ессит, -зуит, -еофит, -юнкт, -[гжлп]ант, -ндант, -диант, "
     L"-икиант, -ыкиант, -триант, -циант, -омант, -гнант, -тенант, -грант, -ирант, -орант, -трант, "
     L"-гурант, -ресант, -ерсант, -урсант, -тант, -нфант, -рвент, -рагент, -лигент, -кадент, "
     L"-зидент, -сидент, -фидент, -ндент, -удент, -нзент, -лиент, -пиент, -риент, -ациент, "
     L"-бонент, -понент, -курент, -митент, -потент, -истент, -доцент, -[ди]онт, -виконт, -мамонт, "
     L"-геронт, -архонт, -лянт, -робот, -тгот, -кзот, -диот, -риот, -ойот, -[аию]лот, -емот, "
     L"-рмот, -енот, -спот, -[ейк]рот, -ихот, -депт, -перт, -курт, -мурт, -[инт]аст, -оласт, "
     L"-ераст, -одест, -клест, -рнест, -клёст, -[абдежзиклмнопрсхцчшя]ист, -вист, -тист, -фист, "
     L"-вост, -ност, -шарст, -шерст, -юрст, -мгуст, -нгуст, -ритт, -котт, -скаут, -леут, -ркут, "
     L"-плут, -амут, -гоут, -коут, -ноут, -ипут, -опут, -крут, -прут, -опыт, -ельт, -свят, -опят, "
     L"-урят"},
    {O::Paradigm(P::ParadigmZero_A_Anim).Gender(1).Animacy(0), L"-едикт"},
    {O::Paradigm(P::ParadigmZero_A_Inan).Animacy(0), L"-глот, -елот, -охот"},
    {O::Paradigm(P::ParadigmZero_A_Anim).Animacy(1), L"-иглот, -оглот, -зелот, -целот"},
    // Every word in -ьсот that is not one of the hundreds below.
    {O::Unchanged().Gender(1), L"-ьсот"},

    // Rules with extra conditions.
    // 1. The numerals, as whole words.
    {O::Paradigm(P::ParadigmFifty).Gender(4).Animacy(1), L"пятьдесят"},
    {O::Paradigm(P::ParadigmSixty).Gender(4).Animacy(1), L"шестьдесят"},
    {O::Paradigm(P::ParadigmSeventy).Gender(4).Animacy(1), L"семьдесят"},
    {O::Paradigm(P::ParadigmEighty).Gender(4).Animacy(1), L"восемьдесят"},
    {O::Paradigm(P::ParadigmFiveHundred).Gender(1).Animacy(0), L"пятьсот"},
    {O::Paradigm(P::ParadigmSixHundred).Gender(1).Animacy(0), L"шестьсот"},
    {O::Paradigm(P::ParadigmSevenHundred).Gender(1).Animacy(0), L"семьсот"},
    {O::Paradigm(P::ParadigmEightHundred).Gender(1).Animacy(0), L"восемьсот"},
    {O::Paradigm(P::ParadigmNineHundred).Gender(1).Animacy(0), L"девятьсот"},
    // 2. Five-letter whole words.
    {O::Paradigm(P::ParadigmZero_A_Anim).Gender(1).Animacy(1),
     L"-пират [whole word], -игнат [whole word], -валет [whole word], -агент [whole word], "
     L"-франт [whole word]"},
    {O::Paradigm(P::ParadigmZero_A_Inan).Gender(1).Animacy(0), L"-хвост [whole word]"},
    // 3. The first letter.
    {O::Paradigm(P::ParadigmZero_A_Anim).Gender(1).Animacy(1),
     L"-брат [first letter с], -измат [first letter н], -дочет [first letter з], -дочёт [first letter з], "
     L"-орнет [first letter к], -оскит [first letter п], -разит [first letter п], -бъект [first letter с], "
     L"-ефект [first letter п], -ферент [first letter р], -сульт [first letter ю]"},
    // 4. Length and first letter together.
    {O::Paradigm(P::ParadigmZero_A_Anim).Gender(1).Animacy(1),
     L"-остат [length 8, first letter с], -страт [length 7, first letter к]"},
    {O::Paradigm(P::ParadigmZero_A_Inan).Gender(1).Animacy(0),
     L"-фист [length 7, first letter а], -тист [length 6, first letter б]"},
    // 5. Stems anywhere in the word.
    {O::Paradigm(P::ParadigmZero_A_Anim).Gender(1).Animacy(1),
     L"-ковит [word contains \"москов\"], -ндрит [word contains \"архима\"], -нехт [word contains "
     L"\"ландс\"]"},
    {O::Paradigm(P::ParadigmZero_A_Inan).Gender(1).Animacy(0), L"-понент [word contains \"компо\"]"},
    {O::Paradigm(P::ParadigmZero_A_Anim).Animacy(1), L"-рохот [word contains \"добро\"]"},
};

// Corrections of words whose animacy the rules above get wrong.
const LongRuleGroup kCorrections[] = {
    // аудит is a thing (-[ноу]дит names persons); гарант a person (-рант, things).
    {O::Paradigm(P::ParadigmZero_A_Inan).Gender(1).Animacy(0), L"-аудит"},
    {O::Paradigm(P::ParadigmZero_A_Anim).Gender(1).Animacy(1), L"-гарант"},
    // Persons that the rules take for things: подписант, цедент, логист.
    {O::Paradigm(P::ParadigmZero_A_Anim).Gender(1).Animacy(1),
     L"подписант, практикант, фабрикант, музыкант, педант, обскурант, индоссант, трассант, цедент, "
     L"оферент, апеллент, инсургент, регент, абстинент, индоссат, трассат, -гист, -уист"},
    // A grant is a thing (эмигрант stays a person).
    {O::Paradigm(P::ParadigmZero_A_Inan).Gender(1).Animacy(0),
     L"грант, субгрант, мегагрант, минигрант"},
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-т"},
    {kNoNoun,
     L"-ет, -ёт, -ут, -ют, -ят, -ыт, -чат, -шат, -жат, -щат, -сот, -чит, -шит, -жит, -щит, -оит, "
     L"-[аеиоуъ]ест, виноват, покамест"},
};

} // namespace

// Joins the main table with its corrections and is the one place where DeclineLongT gets them. The
// corrections hold two kinds of entry. Some overturn a rule: аудит fits -[ноу]дит, a person, so
// -аудит makes it a thing, and педант fits -дант, a thing, so the whole word is listed as a
// person. Others are fallbacks: -т fits any word this routine is meant for, so it may apply only
// when nothing more specific does, or the main table would have no effect. Entries without a
// leading hyphen stand for whole words, which is why грант, субгрант and мегагрант are listed
// separately and эмигрант remains a person under -грант.
const LongWordRules& LongRulesT() {
    // Built on the first call and kept from then on, so later words do not pay for reading the
    // long pattern strings again. The language makes this initialisation happen once even when
    // several threads arrive together. The order of the arguments matters: main rules first,
    // corrections second. Both arrays have the same element type, so the compiler may not notice a
    // swap. Avoid calling this from the initialiser of a global in another source file, since the
    // two arrays might not be set up by then.
    static const LongWordRules rules(kRules, kCorrections);
    // The reference stays valid after the return because the object is static; with an ordinary
    // local it would dangle. Callers share this one object and must not delete it.
    return rules;
}

// Declines one word by the tables above and keeps no state of its own between calls. адвокат, for
// instance, fits -вокат, so it takes the endings of раб with адвоката as its accusative, gender 1
// and animacy 1; автомат fits -омат and keeps автомат as its accusative, with animacy 0. Unlike
// DeclineFourOrMoreLetters, this routine sets no minimum length, so a short word goes straight to
// the rules. The signature matches that of DeclineLongR, so change the parameters of such routines
// together.
CString DeclineLongT(CString word, int nCase, unsigned* pGender, int* pAnimate, int* pScratch) {
    // The case number and the three pointers go through unchecked, so whatever Decline requires of
    // them is required of the caller here too. A wrong form for a single word is mended in
    // kCorrections, not by a special case at this point, so that other users of LongRulesT see the
    // same answer.
    return LongRulesT().Decline(word, nCase, pGender, pAnimate, pScratch);
}
