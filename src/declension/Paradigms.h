// The ending paradigms: the 160 ways in which the declension engine builds
// the six case forms of a word. Every rule of every declension routine names
// one of them; a paradigm knows nothing of the word's meaning and reports
// neither gender nor animacy, it only cuts and appends.
//
// Cases are the engine's: 1 nominative, 2 genitive, 3 dative, 4 accusative,
// 5 instrumental, 6 prepositional. Any other case gives the stem: the word
// less the letters the paradigm drops (the word itself for a whole-word
// paradigm).
#pragma once

#include "platform/CString.h"

#include <string_view>

// Named Paradigm, then the nominative and the genitive ending in Latin
// transliteration (Zero for no ending), then what tells apart paradigms that
// share those. The first 144 drop letters and append an ending; the last 16
// replace the whole word.
enum DeclensionParadigm : unsigned char {
    ParadigmA_I_InsEj,
    ParadigmA_I_InsOj,
    ParadigmA_Oj,
    ParadigmA_Ov_Anim,
    ParadigmA_Ov_Inan,
    ParadigmA_Y,
    ParadigmA_Zero_Anim,
    ParadigmA_Zero_Inan,
    ParadigmAya_Ej,
    ParadigmAya_Oj,
    ParadigmE_A,
    ParadigmE_Ego_InsEm,
    ParadigmE_Ego_InsIm,
    ParadigmE_Ikh,
    ParadigmE_Kh,
    ParadigmE_Ya_PrepE,
    ParadigmE_Ya_PrepI,
    ParadigmE_Zero,
    ParadigmEd_SoftDa,
    ParadigmEj_Ego,
    ParadigmEj_SoftYa_Anim,
    ParadigmEj_SoftYa_Inan,
    ParadigmEk_Jka,
    ParadigmEk_Ka_Anim,
    ParadigmEk_Ka_Inan,
    ParadigmEk_SoftKa_Anim,
    ParadigmEk_SoftKa_Inan,
    ParadigmEl_La_Anim,
    ParadigmEl_La_Inan,
    ParadigmEm_Jma,
    ParadigmEnSoft_Nya_Anim,
    ParadigmEnSoft_Nya_Inan,
    ParadigmEn_SoftNa,
    ParadigmEr_Ra_Anim,
    ParadigmEr_Ra_Inan,
    ParadigmEs_Sa,
    ParadigmEts_Jtsa,
    ParadigmEts_SoftTsa_InsSoftTsem,
    ParadigmEts_SoftTsa_InsSoftTsom,
    ParadigmEts_Tsa_Anim_InsTsem,
    ParadigmEts_Tsa_Anim_InsTsom,
    ParadigmEts_Tsa_Inan_InsTsem,
    ParadigmEts_Tsa_Inan_InsTsom,
    ParadigmEv_SoftVa,
    ParadigmI_Ej_Anim_DatAm,
    ParadigmI_Ej_Anim_DatYam,
    ParadigmI_Ej_Anim_InsSoftMi,
    ParadigmI_Ej_Inan_DatAm,
    ParadigmI_Ej_Inan_DatYam,
    ParadigmI_Ej_Inan_InsSoftMi,
    ParadigmI_Ev_Anim,
    ParadigmI_Ev_Inan,
    ParadigmI_Ikh,
    ParadigmI_J_Anim,
    ParadigmI_J_Inan,
    ParadigmI_Ov_Anim,
    ParadigmI_Ov_Inan,
    ParadigmI_Soft_Anim,
    ParadigmI_Soft_Inan,
    ParadigmI_Zero_Anim,
    ParadigmI_Zero_Inan,
    ParadigmIe_Ego,
    ParadigmIj_Ego,
    ParadigmIj_Ogo,
    ParadigmIj_SoftEgo,
    ParadigmJ_Ego,
    ParadigmJ_Ya_Anim_PrepI,
    ParadigmJ_Ya_Inan_PrepE,
    ParadigmJ_Ya_Inan_PrepI,
    ParadigmJki_Ek_Anim,
    ParadigmJki_Ek_Inan,
    ParadigmKi_Ek_Anim,
    ParadigmKi_Ek_Inan,
    ParadigmKi_Ok_Anim,
    ParadigmKi_Ok_Inan,
    ParadigmLa_El,
    ParadigmLa_Ol,
    ParadigmLi_ElSoft,
    ParadigmLy_El,
    ParadigmLy_Ol,
    ParadigmNa_En,
    ParadigmNa_On,
    ParadigmNi_EnSoft,
    ParadigmNi_En_Anim,
    ParadigmNi_En_Inan,
    ParadigmNi_OnSoft,
    ParadigmNy_En,
    ParadigmO_A_InsOm,
    ParadigmO_A_InsYm,
    ParadigmO_A_Numeral,
    ParadigmO_Ogo,
    ParadigmO_Ykh,
    ParadigmOb_Ba,
    ParadigmOj_Ogo_InsIm,
    ParadigmOj_Ogo_InsYm,
    ParadigmOk_Ka_Anim,
    ParadigmOk_Ka_Inan,
    ParadigmOl_La,
    ParadigmOn_Na,
    ParadigmOr_Ra_Anim,
    ParadigmOr_Ra_Inan,
    ParadigmOtSoft_Tya,
    ParadigmOt_Ogo,
    ParadigmOt_Ta,
    ParadigmOv_Va,
    ParadigmRa_Er,
    ParadigmRy_Er,
    ParadigmSoftGi_Eg,
    ParadigmSoftI_Ej_Anim,
    ParadigmSoftI_Ej_Inan,
    ParadigmSoftI_Ikh,
    ParadigmSoftKi_Ek_Anim,
    ParadigmSoftKi_Ek_Inan,
    ParadigmSoftMy_Em,
    ParadigmSoftOrJ_Ya_Anim,
    ParadigmSoftYa_Ej,
    ParadigmSoftYa_Ij,
    ParadigmSoft_Eri,
    ParadigmSoft_I,
    ParadigmSoft_Ya,
    ParadigmY_Ev_Anim,
    ParadigmY_Ev_Inan,
    ParadigmY_Ov_Anim,
    ParadigmY_Ov_Inan,
    ParadigmY_Zero_Anim,
    ParadigmY_Zero_Inan,
    ParadigmYa_Ej_AccYu,
    ParadigmYa_Ej_Inan,
    ParadigmYa_Eni,
    ParadigmYa_Ev_Anim,
    ParadigmYa_Ev_Inan,
    ParadigmYa_I_DatE,
    ParadigmYa_I_DatI,
    ParadigmYa_J,
    ParadigmYears,
    ParadigmYj_Ogo,
    ParadigmZero_A_Anim,
    ParadigmZero_A_Anim_InsEm,
    ParadigmZero_A_Inan,
    ParadigmZero_A_Inan_InsEm,
    ParadigmZero_A_Numeral,
    ParadigmZero_Ego,
    ParadigmZero_Kh,
    ParadigmZero_Ogo,
    ParadigmFifty,
    ParadigmSixty,
    ParadigmSeventy,
    ParadigmEighty,
    ParadigmTwoHundred,
    ParadigmThreeHundred,
    ParadigmFourHundred,
    ParadigmFiveHundred,
    ParadigmSixHundred,
    ParadigmSevenHundred,
    ParadigmEightHundred,
    ParadigmNineHundred,
    ParadigmPronounIt,
    ParadigmTwoFeminine,
    ParadigmWho,
    ParadigmWhat,
    DeclensionParadigmCount
};

// The form of the word for the case. nAnimate matters only to the paradigms
// whose accusative follows the animacy flag (ParadigmReadsAnimacy): any value
// but 0 gives the animate accusative, equal to the genitive. A word shorter
// than the letters to drop leaves an empty stem. A value outside the family
// gives the word unchanged.
CString ApplyParadigm(DeclensionParadigm paradigm, const CString& word, int nCase, int nAnimate = 0);

// Whether the accusative of the paradigm depends on the animacy flag.
bool ParadigmReadsAnimacy(DeclensionParadigm paradigm);

// Whether the paradigm replaces the whole word instead of appending endings.
bool IsWholeWordParadigm(DeclensionParadigm paradigm);

// The paradigm's name as the rule tables write it; "" outside the family.
const char* ParadigmName(DeclensionParadigm paradigm);

// The paradigm of that name; DeclensionParadigmCount when there is none.
DeclensionParadigm FindParadigm(std::string_view name);
