// Words of three letters, by the last letter: DeclineThreeLetterA (а),
// DeclineThreeLetterI (и), DeclineThreeLetterY (ы) and DeclineThreeLetterWord
// (every other last character). Short pronouns, possessives and numerals,
// short nouns and names, short plurals.
#include "declension/RoutineTables.h"

// ---- DeclineThreeLetterWord ----

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kWordNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"акр акт аул аут баз бак бал бар бас бег бич боб бок бор бук бур быт вал век вес вид воз вуз вяз газ гам "
     L"ген год гол гуд гул дар док дом дон дот дуб дух дым жар жим жир зад зал зев зоб зов зуб зуд икс ион "
     L"иск йод кал код кол ком кон куб лад лаз лак лес лик лов лом лот луг лук луч люк мак мат мах мед мел мех "
     L"меч мёд миг мир миф мол мор мыс мяч низ нос нюх опт паз пар пас пат пах пик пир пол пуд пул пуп пух "
     L"пыл раз рев рёв рис риф рог род рок ром рык ряд сад сан сев сок сор суд сук суп сыр таз тип тир тиф ток "
     L"тол том тон туз тук тур тыл тын тюк уют фен фол фон фут хер ход хор цех чад чан чат час чек чин чих чуб шаг "
     L"шар шик шип шиш шок шум щит щуп ямб ярд"},
    {ParadigmZero_A_Anim, 1, 1,
     L"бес бог бык вол вор гад гид дед дог ерш ёрш жид жук зав зам йог кит кок кот кум лещ лис лор лох маг мул "
     L"мэр пан поп пэр раб рак сом сын сэр хам хан хек хях чех чиж шах шеф шут"},
    {ParadigmJ_Ya_Inan_PrepE, 1, 0, L"бой буй вой кий лай май пай рай рой хуй чай"},
    {ParadigmEd_SoftDa, 1, 0, L"лед лёд"},
    {ParadigmEn_SoftNa, 1, 0, L"лен лён"},
    {ParadigmOv_Va, 1, 0, L"ров шов"},
    {ParadigmSoftOrJ_Ya_Anim, 1, 1, L"гей гой"},
    {ParadigmZero_A_Anim_InsEm, 1, 1, L"муж"},
    {ParadigmZero_A_Anim, 1, 1, L"паж"},          // пажом: the ending takes the stress
    {ParadigmZero_A_Inan, 1, 0, L"нож пыж"},      // ножом, пыжом
    {ParadigmZero_A_Inan_InsEm, 1, 0, L"душ куш"}, // душем, кушем: the stem takes the stress
    {ParadigmEv_SoftVa, 1, 1, L"лев"},
    {ParadigmOb_Ba, 1, 0, L"лоб"},
    {ParadigmOn_Na, 1, 0, L"сон"},
    {ParadigmOt_Ta, 1, 0, L"рот"},
    {ParadigmZero_A_Anim, 1, 1, L"сыч"},
    {ParadigmYa_I_DatE, 2, 1, L"аня зоя оля рая фея эля юля"},
    {ParadigmYa_I_DatE, 2, 0, L"рея соя тля шея"},
    {ParadigmSoft_I, 2, 0, L"ель ось явь"},
    {ParadigmO_A_InsOm, 3, 0, L"дно зло иго око ухо эхо"},
    {ParadigmYa_Eni, 3, 0, L"имя"},
};

// ёрш is read as ерш, in the nominative too.
constexpr WordAliasRow kWordAliases[] = {
    {L"ёрш", L"ерш"},
};

// Pronouns, numerals, and nouns whose vowel falls out (пса, мха), forms in full.
// word, gender, animacy written, И Р Д В Т П, animate В, built by
constexpr WordFormsRow kWordForms[] = {
    {L"оно", 3, 0, {L"оно", L"его", L"ему", L"его", L"им", L"нем"}, nullptr, ParadigmPronounIt},
    {L"что", 3, 0, {L"что", L"чего", L"чему", L"что", L"чем", L"чем"}, nullptr, ParadigmWhat},
    {L"кто", 1, 1, {L"кто", L"кого", L"кому", L"кого", L"кем", L"ком"}, nullptr, ParadigmWho},
    {L"тот", 1, 0, {L"тот", L"того", L"тому", L"тот", L"тем", L"том"}, L"того", ParadigmOt_Ogo},
    {L"это", 3, 0, {L"это", L"этого", L"этому", L"это", L"этим", L"этом"}, nullptr, ParadigmO_Ogo},
    {L"сам", 1, 1, {L"сам", L"самого", L"самому", L"сам", L"самим", L"самом"}, L"самого", ParadigmZero_Ogo},
    {L"ваш", 1, 0, {L"ваш", L"вашего", L"вашему", L"ваш", L"вашим", L"вашем"}, L"вашего", ParadigmZero_Ego},
    {L"наш", 1, 0, {L"наш", L"нашего", L"нашему", L"наш", L"нашим", L"нашем"}, L"нашего", ParadigmZero_Ego},
    {L"мой", 1, 0, {L"мой", L"моего", L"моему", L"мой", L"моим", L"моем"}, L"моего", ParadigmJ_Ego},
    {L"сей", 1, 0, {L"сей", L"сего", L"сему", L"сей", L"сим", L"сем"}, L"сего", ParadigmEj_Ego},
    {L"сие", 3, 0, {L"сие", L"сего", L"сему", L"сие", L"сим", L"сем"}, nullptr, ParadigmIe_Ego},
    {L"мое", 3, 0, {L"мое", L"моего", L"моему", L"мое", L"моим", L"моем"}, nullptr, ParadigmE_Ego_InsIm},
    {L"моё", 3, 0, {L"мое", L"моего", L"моему", L"мое", L"моим", L"моем"}, nullptr, ParadigmE_Ego_InsIm},
    {L"всё", 3, 0, {L"все", L"всего", L"всему", L"все", L"всем", L"всем"}, nullptr, ParadigmE_Ego_InsEm},
    {L"все", 4, kNotWritten, {L"все", L"всех", L"всем", L"все", L"всеми", L"всех"}, L"всех", ParadigmZero_Kh},
    {L"вся", 2, 0, {L"вся", L"всей", L"всей", L"всю", L"всей", L"всей"}, nullptr, ParadigmYa_Ej_AccYu},
    {L"моя", 2, 0, {L"моя", L"моей", L"моей", L"мою", L"моей", L"моей"}, nullptr, ParadigmYa_Ej_AccYu},
    {L"две", 4, 0, {L"две", L"двух", L"двум", L"две", L"двумя", L"двух"}, nullptr, ParadigmTwoFeminine},
    {L"сто", 4, 0, {L"сто", L"ста", L"ста", L"сто", L"ста", L"ста"}, nullptr, ParadigmO_A_Numeral},
    {L"пес", 1, 1, {L"пес", L"пса", L"псу", L"пса", L"псом", L"псе"}, nullptr, kOwnForms},
    {L"пёс", 1, 1, {L"пес", L"пса", L"псу", L"пса", L"псом", L"псе"}, nullptr, kOwnForms},
    {L"мох", 1, 0, {L"мох", L"мха", L"мху", L"мох", L"мхом", L"мхе"}, nullptr, kOwnForms},
};

// ---- DeclineThreeLetterA ----

constexpr WordGroupRow kANouns[] = {
    {ParadigmA_Y, 1, 1, L"юра"},
    {ParadigmA_Y, 2, 1, L"яна"},
    {ParadigmA_Y, 2, 0, L"еда ива ода уфа хна эра юла яма"},
    {ParadigmA_Y, 2, 1, L"ада аза аса ева ира"},
    {ParadigmA_I_InsOj, 2, 0, L"уха"},
    {ParadigmA_I_InsOj, 2, 1, L"яга"}, // яги: after г the ending is -и
    {ParadigmA_Ov_Inan, 4, 0, L"юга"},
};

// The six forms stand in the order И Р Д В Т П, so a new row must keep that order. The fourth one
// is spelled out because it follows no single pattern here: она has ее, equal to its genitive, два
// and оба repeat the nominative, and эта has эту, which matches no other form in its row. The
// animate В column is nullptr throughout, so a row supplies just its six forms. Only эта names a
// shared paradigm; the others are marked kOwnForms.
constexpr WordFormsRow kAForms[] = {
    {L"она", 2, 0, {L"она", L"ее", L"ей", L"ее", L"ею", L"ней"}, nullptr, kOwnForms},
    {L"два", 4, 0, {L"два", L"двух", L"двум", L"два", L"двумя", L"двух"}, nullptr, kOwnForms},
    {L"оба", 4, 0, {L"оба", L"обоих", L"обоим", L"оба", L"обоими", L"обоих"}, nullptr, kOwnForms},
    {L"эта", 2, 0, {L"эта", L"этой", L"этой", L"эту", L"этой", L"этой"}, nullptr, ParadigmA_Oj},
};

// ---- DeclineThreeLetterI ----

// уми is declined as if it were умы: умы, умов, умам, умы, умами, умах.
constexpr WordGroupRow kINouns[] = {
    {ParadigmI_Ev_Inan, 4, 0, L"бои буи кии паи хуи чаи"},
    {ParadigmI_Ej_Inan_DatYam, 4, 0, L"дни ели оси пни яви"},
    {ParadigmI_Ej_Anim_DatAm, 4, 1, L"ежи ужи"},
    {ParadigmI_Ej_Inan_DatAm, 4, 0, L"очи уши"},
    {ParadigmI_Ev_Anim, 4, 1, L"геи гои"},
    {ParadigmI_J_Inan, 4, 0, L"реи шеи"},
    {ParadigmI_Ej_Anim_DatAm, 4, 0, L"вши"},
    {ParadigmI_J_Anim, 4, 1, L"феи"},
    {ParadigmI_Ov_Anim, 4, 1, L"яки"},
    {ParadigmY_Ov_Inan, 4, 0, L"уми"},
};

// The last two rows differ from the first two: they leave the animacy unwritten and give a second
// accusative. For мои that means мои документы with the listed В, but моих директоров with the
// animate one, which has the same spelling as the genitive; эти and этих pair up the same way. The
// rows for они and три write animacy 0 and have nullptr there, so they offer one accusative each,
// их and три. The forms of три are spelled with е, not ё: трех, трем.
constexpr WordFormsRow kIForms[] = {
    {L"они", 4, 0, {L"они", L"их", L"им", L"их", L"ими", L"них"}, nullptr, kOwnForms},
    {L"три", 4, 0, {L"три", L"трех", L"трем", L"три", L"тремя", L"трех"}, nullptr, kOwnForms},
    {L"мои", 4, kNotWritten, {L"мои", L"моих", L"моим", L"мои", L"моими", L"моих"}, L"моих", kOwnForms},
    {L"эти", 4, kNotWritten, {L"эти", L"этих", L"этим", L"эти", L"этими", L"этих"}, L"этих", kOwnForms},
};

// ---- DeclineThreeLetterY ----

constexpr WordGroupRow kYNouns[] = {
    {ParadigmY_Ov_Inan, 4, 0, L"азы ары лбы рвы рты сны умы усы швы яды яры"},
    {ParadigmY_Zero_Inan, 4, 0, L"оды узы эры"},
    {ParadigmY_Ov_Anim, 4, 1, L"асы псы"},
    {ParadigmY_Zero_Anim, 4, 1, L"осы"},
};

// Chooses the tables for a three-letter word from its last character alone; the word itself is not
// seen here, so neither its length nor its spelling is checked. A new row therefore has to go into
// the tables of its own last letter: a word in -а added to kWordNouns would not be looked up
// there, because L'а' leads to kANouns and kAForms. Some dictionary is returned for any character,
// so the result does not tell whether the word is known. None of the branches passes a table of
// endings.
const WordDictionary& ThreeLetterDictionary(wchar_t last) {
    // The match is on exact lowercase Cyrillic characters. A capital А or a Latin a is a different
    // wchar_t value and ends up in the default branch.
    switch (last) {
    // Both singular and plural words arrive here, since the letter does not settle the number: ода
    // is feminine, юга is plural, and each row carries its own gender code.
    case L'а': return WordDictionaryOf<kANouns, kAForms>();
    // The plural nouns and the written-out words share this branch: шеи comes from kINouns, мои
    // from kIForms.
    case L'и': return WordDictionaryOf<kINouns, kIForms>();
    // Nouns are the only table for this letter. A word in -ы with forms of its own would need a
    // WordFormsRow table passed as the second argument.
    case L'ы': return WordDictionaryOf<kYNouns>();
    // Takes consonants, й and ь as well as the vowels without a case, such as о, е, ё and я: дом,
    // чай, ось, оно and имя are all found here. The template arguments go by position, nouns,
    // forms, then aliases, and this is the one branch with aliases, needed for ёрш, which is read
    // as ерш.
    default: return WordDictionaryOf<kWordNouns, kWordForms, kWordAliases>();
    }
}
