// Long words ending in л: masculine nouns that name a thing (канал, арсенал,
// футбол) or a person or an animal (генерал, шакал, апостол), among them the
// fleeting е or о of котел, козел, щегол and посол.
#include "declension/LongRuleNotation.h"

// посол: the word less ол, then И Р Д В Т П; case 0 gives пос.
constexpr const wchar_t* kPosolForms = L"ол / ла / лу / ла / лом / ле";

// 106 entries, then the three endings whose forms are this routine's own.
const LongRuleGroup kRules[] = {
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), // 63
     L"-вал, -гал, -андал, -еал, -жал, -зал, -иал, -кал, -мал, -нал, -пал, -сал, -тал, -уал, -фал, "
     L"-чал, -бел, -вел, -дел, -кел, -пел, -рел, -зил, -мил, -нил, -пил, -сил, -тил, -икл, -алл, "
     L"-елл, -илл, -олл, -бол, -гол, -дол, -еол, -зол, -иол, -кол, -лол, -мол, -нол, -пол, -рол, "
     L"-сол, -тол, -уол, -ысл, -аул, -гул, -кул, -мул, -нул, -пул, -сул, -тул, -хул, -был, -пыл, "
     L"-рыл, -сыл, "
     // минерал is a thing, генерал a person (-рал).
     L"-нерал [first letter м]"},
    {O::Paradigm(ParadigmZero_A_Anim).Gender(1).Animacy(1), // 32
     L"-бал, -дал, -сакал, -шакал, -дикал, -динал, -ципал, -рал, -ктуал, -хал, -шал, -гел, -одел, "
     L"-карел, -восел, -аил, -бил, -гил, -дил, -жил, -иил, -рил, -фил, -ирилл, -уйвол, -ьявол, "
     L"-онгол, -остол, -есаул, -ракул, -онсул, -восёл"},
    {O::Paradigm(ParadigmEl_La_Inan).Gender(1).Animacy(0), L"-зел, -сел, -тел, -тёл"},
    {O::Paradigm(ParadigmEl_La_Anim).Gender(1).Animacy(1), L"-павел, -козел, -дятел, -козёл"},
    {O::Paradigm(ParadigmOl_La).Gender(1).Animacy(1), L"-щегол"},
    {O::Inline(2, kPosolForms).Gender(1).Animacy(1), L"-посол"},
    {O::Paradigm(ParadigmOl_La).Gender(1).Animacy(0), L"-хол"},

    // ствол: a thing.
    {O::Paradigm(ParadigmZero_A_Inan).Gender(1).Animacy(0), L"-вол"},
    // Like -тёл (котёл, котла): …зёл, …зла; …сёл, …сла. The caller's animacy stays.
    {O::Paradigm(ParadigmEl_La_Inan).Gender(1), L"-зёл, -сёл"},
};

// щегол is a bird: its accusative is щегла, as посла.
const LongRuleGroup kCorrections[] = {
    {O::Inline(2, kPosolForms).Gender(1).Animacy(1), L"-щегол"},
    // A noun that no rule above names, and the word forms that are no noun.
    {kRegularNoun, L"-л"},
    {kNoNoun, L"-ал, -ел, -ёл, -ил, -ол, -ул, -ыл, -ял"},
};

const LongWordRules& LongRulesL() { return LongRulesOf<kRules, kCorrections>(); }
