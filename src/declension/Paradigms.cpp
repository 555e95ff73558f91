// The table of ending paradigms and the one function that applies them.
#include "declension/Paradigms.h"

#include "declension/CaseCodes.h"

#include <string>

namespace {

// Letters a whole-word paradigm drops: none, its cells replace the word.
constexpr int kWhole = -1;
// A cell that gives the word exactly as it was passed.
constexpr const wchar_t* kWord = nullptr;

// The values are separate bits because ApplyParadigm tests them with &, so a new special needs the
// next free bit, 4. A row that leaves out its last initializer gets kPlain, and both tests then
// fail.
enum ParadigmSpecial : unsigned char {
    kPlain = 0,
    // Acts on the letters kept after the drop and before the ending is added, in the nominative
    // too. ParadigmRy_Er needs it: сёстры loses two letters, сёст becomes сест, and the genitive
    // is сестер, the nominative сестры.
    kYoAsE = 1,             // every ё of the word is read as е first
    // For a genitive from another root. ParadigmYears drops one letter, so годы gives годам in the
    // dative by the usual path, but gluing its genitive cell to the stem would give годлет instead
    // of лет.
    kGenitiveWholeWord = 2, // the genitive cell replaces the whole word
};

// One paradigm as plain data. A row does not check the word it is applied to: it cuts a fixed
// number of letters and adds a cell, so choosing a row that suits the ending of the word is up to
// the caller.
struct ParadigmRow {
    DeclensionParadigm paradigm;
    const char* name;
    // Counted from the end of the word and the same for the six cases, so each cell must restore
    // whatever the cut removes. ParadigmEk_Ka_Inan drops 2: кусочек less ек is кусоч, plus ка
    // gives кусочка, and the nominative has to add ек again.
    int drops;                          // letters dropped before the ending; kWhole
    // Indexed by the case code less one, so the order of the cells must match the order of the
    // codes. An empty literal and kWord differ: the first leaves the bare stem, the second is a
    // null pointer and returns the word uncut.
    const wchar_t* cells[6];            // И Р Д В Т П: endings, or whole forms for kWhole
    // Replaces the accusative cell only when the caller passes a nonzero flag. Rows whose names
    // end in _Anim or _Inan have nullptr here because their accusative cell already settles the
    // matter: ParadigmY_Ov_Anim has ов, ParadigmY_Ov_Inan has ы, whatever the flag.
    const wchar_t* animateAccusative;   // the accusative for an animate referent; nullptr: no choice
    ParadigmSpecial special = kPlain;
};

// Fills the first two fields of a row from one token, the enumerator and its spelling as text, so
// the name that ParadigmName returns and FindParadigm searches for cannot drift from the
// enumeration. The macro is undefined right after the table, since a one-letter name would
// otherwise clash with later code.
#define N(p) p, #p

// paradigm, drops, endings of the nominative, genitive, dative, accusative,
// instrumental and prepositional, and the accusative when the flag says animate.
// L"" appends nothing.
constexpr ParadigmRow kParadigms[] = {
    {N(ParadigmA_I_InsEj),               1, {L"а", L"и", L"е", L"у", L"ей", L"е"}, nullptr},
    {N(ParadigmA_I_InsOj),               1, {L"а", L"и", L"е", L"у", L"ой", L"е"}, nullptr},
    {N(ParadigmA_Oj),                    1, {L"а", L"ой", L"ой", L"у", L"ой", L"ой"}, nullptr},
    {N(ParadigmA_Ov_Anim),               1, {L"а", L"ов", L"ам", L"ов", L"ами", L"ах"}, nullptr},
    {N(ParadigmA_Ov_Inan),               1, {L"а", L"ов", L"ам", L"а", L"ами", L"ах"}, nullptr},
    {N(ParadigmA_Y),                     1, {L"а", L"ы", L"е", L"у", L"ой", L"е"}, nullptr},
    {N(ParadigmA_Zero_Anim),             1, {L"а", L"", L"ам", L"", L"ами", L"ах"}, nullptr},
    {N(ParadigmA_Zero_Inan),             1, {L"а", L"", L"ам", L"а", L"ами", L"ах"}, nullptr},
    {N(ParadigmAya_Ej),                  2, {L"ая", L"ей", L"ей", L"ую", L"ей", L"ей"}, nullptr},
    {N(ParadigmAya_Oj),                  2, {L"ая", L"ой", L"ой", L"ую", L"ой", L"ой"}, nullptr},
    {N(ParadigmE_A),                     1, {L"е", L"а", L"у", L"е", L"ем", L"е"}, nullptr},
    {N(ParadigmE_Ego_InsEm),             1, {L"е", L"его", L"ему", L"е", L"ем", L"ем"}, nullptr},
    {N(ParadigmE_Ego_InsIm),             1, {L"е", L"его", L"ему", L"е", L"им", L"ем"}, nullptr},
    {N(ParadigmE_Ikh),                   1, {L"е", L"их", L"им", L"их", L"ими", L"их"}, nullptr},
    {N(ParadigmE_Kh),                    1, {L"е", L"х", L"м", L"е", L"ми", L"х"}, L"х"},
    {N(ParadigmE_Ya_PrepE),              1, {L"е", L"я", L"ю", L"е", L"ем", L"е"}, nullptr},
    {N(ParadigmE_Ya_PrepI),              1, {L"е", L"я", L"ю", L"е", L"ем", L"и"}, nullptr},
    {N(ParadigmE_Zero),                  1, {L"е", L"", L"ам", L"", L"ами", L"ах"}, nullptr},
    {N(ParadigmEd_SoftDa),               2, {L"ед", L"ьда", L"ьду", L"ед", L"ьдом", L"ьде"}, nullptr},
    {N(ParadigmEj_Ego),                  2, {L"ей", L"его", L"ему", L"ей", L"им", L"ем"}, L"его"},
    {N(ParadigmEj_SoftYa_Anim),          2, {L"ей", L"ья", L"ью", L"ья", L"ьем", L"ье"}, nullptr},
    {N(ParadigmEj_SoftYa_Inan),          2, {L"ей", L"ья", L"ью", L"ей", L"ьем", L"ье"}, nullptr},
    {N(ParadigmEk_Jka),                  2, {L"ек", L"йка", L"йку", L"ек", L"йком", L"йке"}, nullptr},
    {N(ParadigmEk_Ka_Anim),              2, {L"ек", L"ка", L"ку", L"ка", L"ком", L"ке"}, nullptr},
    {N(ParadigmEk_Ka_Inan),              2, {L"ек", L"ка", L"ку", L"ек", L"ком", L"ке"}, nullptr},
    {N(ParadigmEk_SoftKa_Anim),          2, {L"ек", L"ька", L"ьку", L"ька", L"ьком", L"ьке"}, nullptr},
    {N(ParadigmEk_SoftKa_Inan),          2, {L"ек", L"ька", L"ьку", L"ек", L"ьком", L"ьке"}, nullptr},
    {N(ParadigmEl_La_Anim),              2, {L"ел", L"ла", L"лу", L"ла", L"лом", L"ле"}, nullptr},
    {N(ParadigmEl_La_Inan),              2, {L"ел", L"ла", L"лу", L"ел", L"лом", L"ле"}, nullptr},
    {N(ParadigmEm_Jma),                  2, {L"ем", L"йма", L"йму", L"ем", L"ймом", L"йме"}, nullptr},
    {N(ParadigmEnSoft_Nya_Anim),         3, {L"ень", L"ня", L"ню", L"ня", L"нем", L"не"}, nullptr},
    {N(ParadigmEnSoft_Nya_Inan),         3, {L"ень", L"ня", L"ню", L"ень", L"нем", L"не"}, nullptr},
    {N(ParadigmEn_SoftNa),               2, {L"ен", L"ьна", L"ьну", L"ен", L"ьном", L"ьне"}, nullptr},
    {N(ParadigmEr_Ra_Anim),              2, {L"ер", L"ра", L"ру", L"ра", L"ром", L"ре"}, nullptr},
    {N(ParadigmEr_Ra_Inan),              2, {L"ер", L"ра", L"ру", L"ер", L"ром", L"ре"}, nullptr},
    {N(ParadigmEs_Sa),                   2, {L"ес", L"са", L"су", L"ес", L"сом", L"се"}, nullptr},
    {N(ParadigmEts_Jtsa),                2, {L"ец", L"йца", L"йцу", L"йца", L"йцем", L"йце"}, nullptr},
    {N(ParadigmEts_SoftTsa_InsSoftTsem), 2, {L"ец", L"ьца", L"ьцу", L"ьца", L"ьцем", L"ьце"}, nullptr},
    {N(ParadigmEts_SoftTsa_InsSoftTsom), 2, {L"ец", L"ьца", L"ьцу", L"ьца", L"ьцом", L"ьце"}, nullptr},
    {N(ParadigmEts_Tsa_Anim_InsTsem),    2, {L"ец", L"ца", L"цу", L"ца", L"цем", L"це"}, nullptr},
    {N(ParadigmEts_Tsa_Anim_InsTsom),    2, {L"ец", L"ца", L"цу", L"ца", L"цом", L"це"}, nullptr},
    {N(ParadigmEts_Tsa_Inan_InsTsem),    2, {L"ец", L"ца", L"цу", L"ец", L"цем", L"це"}, nullptr},
    {N(ParadigmEts_Tsa_Inan_InsTsom),    2, {L"ец", L"ца", L"цу", L"ец", L"цом", L"це"}, nullptr},
    {N(ParadigmEv_SoftVa),               2, {L"ев", L"ьва", L"ьву", L"ьва", L"ьвом", L"ьве"}, nullptr},
    {N(ParadigmI_Ej_Anim_DatAm),         1, {L"и", L"ей", L"ам", L"ей", L"ами", L"ах"}, nullptr},
    {N(ParadigmI_Ej_Anim_DatYam),        1, {L"и", L"ей", L"ям", L"ей", L"ями", L"ях"}, nullptr},
    {N(ParadigmI_Ej_Anim_InsSoftMi),     1, {L"и", L"ей", L"ям", L"ей", L"ьми", L"ях"}, nullptr},
    {N(ParadigmI_Ej_Inan_DatAm),         1, {L"и", L"ей", L"ам", L"и", L"ами", L"ах"}, nullptr},
    {N(ParadigmI_Ej_Inan_DatYam),        1, {L"и", L"ей", L"ям", L"и", L"ями", L"ях"}, nullptr},
    {N(ParadigmI_Ej_Inan_InsSoftMi),     1, {L"и", L"ей", L"ям", L"и", L"ьми", L"ях"}, nullptr},
    {N(ParadigmI_Ev_Anim),               1, {L"и", L"ев", L"ям", L"ев", L"ями", L"ях"}, nullptr},
    {N(ParadigmI_Ev_Inan),               1, {L"и", L"ев", L"ям", L"и", L"ями", L"ях"}, nullptr},
    {N(ParadigmI_Ikh),                   1, {L"и", L"их", L"им", L"их", L"ими", L"их"}, nullptr},
    {N(ParadigmI_J_Anim),                1, {L"и", L"й", L"ям", L"й", L"ями", L"ях"}, nullptr},
    {N(ParadigmI_J_Inan),                1, {L"и", L"й", L"ям", L"и", L"ями", L"ях"}, nullptr},
    {N(ParadigmI_Ov_Anim),               1, {L"и", L"ов", L"ам", L"ов", L"ами", L"ах"}, nullptr},
    {N(ParadigmI_Ov_Inan),               1, {L"и", L"ов", L"ам", L"и", L"ами", L"ах"}, nullptr},
    {N(ParadigmI_Soft_Anim),             1, {L"и", L"ь", L"ям", L"ь", L"ями", L"ях"}, nullptr},
    {N(ParadigmI_Soft_Inan),             1, {L"и", L"ь", L"ям", L"и", L"ями", L"ях"}, nullptr},
    {N(ParadigmI_Zero_Anim),             1, {L"и", L"", L"ам", L"", L"ами", L"ах"}, nullptr},
    {N(ParadigmI_Zero_Inan),             1, {L"и", L"", L"ам", L"и", L"ами", L"ах"}, nullptr},
    {N(ParadigmIe_Ego),                  2, {L"ие", L"его", L"ему", L"ие", L"им", L"ем"}, nullptr},
    {N(ParadigmIj_Ego),                  2, {L"ий", L"его", L"ему", L"ий", L"им", L"ем"}, L"его"},
    {N(ParadigmIj_Ogo),                  2, {L"ий", L"ого", L"ому", L"ий", L"им", L"ом"}, L"ого"},
    {N(ParadigmIj_SoftEgo),              2, {L"ий", L"ьего", L"ьему", L"ий", L"ьим", L"ьем"}, L"ьего"},
    {N(ParadigmJ_Ego),                   1, {L"й", L"его", L"ему", L"й", L"им", L"ем"}, L"его"},
    {N(ParadigmJ_Ya_Anim_PrepI),         1, {L"й", L"я", L"ю", L"я", L"ем", L"и"}, nullptr},
    {N(ParadigmJ_Ya_Inan_PrepE),         1, {L"й", L"я", L"ю", L"й", L"ем", L"е"}, nullptr},
    {N(ParadigmJ_Ya_Inan_PrepI),         1, {L"й", L"я", L"ю", L"й", L"ем", L"и"}, nullptr},
    {N(ParadigmJki_Ek_Anim),             3, {L"йки", L"ек", L"йкам", L"ек", L"йками", L"йках"}, nullptr},
    {N(ParadigmJki_Ek_Inan),             3, {L"йки", L"ек", L"йкам", L"йки", L"йками", L"йках"}, nullptr},
    {N(ParadigmKi_Ek_Anim),              2, {L"ки", L"ек", L"кам", L"ек", L"ками", L"ках"}, nullptr},
    {N(ParadigmKi_Ek_Inan),              2, {L"ки", L"ек", L"кам", L"ки", L"ками", L"ках"}, nullptr},
    {N(ParadigmKi_Ok_Anim),              2, {L"ки", L"ок", L"кам", L"ок", L"ками", L"ках"}, nullptr},
    {N(ParadigmKi_Ok_Inan),              2, {L"ки", L"ок", L"кам", L"ки", L"ками", L"ках"}, nullptr},
    {N(ParadigmLa_El),                   2, {L"ла", L"ел", L"лам", L"ла", L"лами", L"лах"}, nullptr},
    {N(ParadigmLa_Ol),                   2, {L"ла", L"ол", L"лам", L"ла", L"лами", L"лах"}, nullptr},
    {N(ParadigmLi_ElSoft),               2, {L"ли", L"ель", L"лям", L"ли", L"лями", L"лях"}, nullptr},
    {N(ParadigmLy_El),                   2, {L"лы", L"ел", L"лам", L"лы", L"лами", L"лах"}, nullptr},
    {N(ParadigmLy_Ol),                   2, {L"лы", L"ол", L"лам", L"лы", L"лами", L"лах"}, nullptr},
    {N(ParadigmNa_En),                   2, {L"на", L"ен", L"нам", L"на", L"нами", L"нах"}, nullptr},
    {N(ParadigmNa_On),                   2, {L"на", L"он", L"нам", L"на", L"нами", L"нах"}, nullptr},
    {N(ParadigmNi_EnSoft),               2, {L"ни", L"ень", L"ням", L"ни", L"нями", L"нях"}, nullptr},
    {N(ParadigmNi_En_Anim),              2, {L"ни", L"ен", L"ням", L"ен", L"нями", L"нях"}, nullptr},
    {N(ParadigmNi_En_Inan),              2, {L"ни", L"ен", L"ням", L"ни", L"нями", L"нях"}, nullptr},
    {N(ParadigmNi_OnSoft),               2, {L"ни", L"онь", L"ням", L"ни", L"нями", L"нях"}, nullptr},
    {N(ParadigmNy_En),                   2, {L"ны", L"ен", L"нам", L"ны", L"нами", L"нах"}, nullptr},
    {N(ParadigmO_A_InsOm),               1, {L"о", L"а", L"у", L"о", L"ом", L"е"}, nullptr},
    {N(ParadigmO_A_InsYm),               1, {L"о", L"а", L"у", L"о", L"ым", L"е"}, nullptr},
    {N(ParadigmO_A_Numeral),             1, {L"о", L"а", L"а", L"о", L"а", L"а"}, nullptr},
    {N(ParadigmO_Ogo),                   1, {L"о", L"ого", L"ому", L"о", L"им", L"ом"}, nullptr},
    {N(ParadigmO_Ykh),                   1, {L"о", L"ых", L"ым", L"ых", L"ыми", L"ых"}, nullptr},
    {N(ParadigmOb_Ba),                   2, {L"об", L"ба", L"бу", L"об", L"бом", L"бе"}, nullptr},
    {N(ParadigmOj_Ogo_InsIm),            2, {L"ой", L"ого", L"ому", L"ой", L"им", L"ом"}, L"ого"},
    {N(ParadigmOj_Ogo_InsYm),            2, {L"ой", L"ого", L"ому", L"ой", L"ым", L"ом"}, L"ого"},
    {N(ParadigmOk_Ka_Anim),              2, {L"ок", L"ка", L"ку", L"ка", L"ком", L"ке"}, nullptr},
    {N(ParadigmOk_Ka_Inan),              2, {L"ок", L"ка", L"ку", L"ок", L"ком", L"ке"}, nullptr},
    {N(ParadigmOl_La),                   2, {L"ол", L"ла", L"лу", L"ол", L"лом", L"ле"}, nullptr},
    {N(ParadigmOn_Na),                   2, {L"он", L"на", L"ну", L"он", L"ном", L"не"}, nullptr},
    {N(ParadigmOr_Ra_Anim),              2, {L"ор", L"ра", L"ру", L"ра", L"ром", L"ре"}, nullptr},
    {N(ParadigmOr_Ra_Inan),              2, {L"ор", L"ра", L"ру", L"ор", L"ром", L"ре"}, nullptr},
    {N(ParadigmOtSoft_Tya),              3, {L"оть", L"тя", L"тю", L"оть", L"тем", L"те"}, nullptr},
    {N(ParadigmOt_Ogo),                  2, {L"от", L"ого", L"ому", L"от", L"ем", L"ом"}, nullptr},
    {N(ParadigmOt_Ta),                   2, {L"от", L"та", L"ту", L"от", L"том", L"те"}, nullptr},
    {N(ParadigmOv_Va),                   2, {L"ов", L"ва", L"ву", L"ов", L"вом", L"ве"}, nullptr},
    {N(ParadigmRa_Er),                   2, {L"ра", L"ер", L"рам", L"ра", L"рами", L"рах"}, nullptr},
    {N(ParadigmRy_Er),                   2, {L"ры", L"ер", L"рам", L"ер", L"рами", L"рах"}, nullptr, kYoAsE},
    {N(ParadigmSoftGi_Eg),               3, {L"ьги", L"ег", L"ьгам", L"ьги", L"ьгами", L"ьгах"}, nullptr},
    {N(ParadigmSoftI_Ej_Anim),           2, {L"ьи", L"ей", L"ьям", L"ей", L"ьями", L"ьях"}, nullptr},
    {N(ParadigmSoftI_Ej_Inan),           2, {L"ьи", L"ей", L"ьям", L"ьи", L"ьями", L"ьях"}, nullptr},
    {N(ParadigmSoftI_Ikh),               2, {L"ьи", L"ьих", L"ьим", L"ьи", L"ьими", L"ьих"}, L"ьих"}, // птичьих
    {N(ParadigmSoftKi_Ek_Anim),          3, {L"ьки", L"ек", L"ькам", L"ек", L"ьками", L"ьках"}, nullptr},
    {N(ParadigmSoftKi_Ek_Inan),          3, {L"ьки", L"ек", L"ькам", L"ьки", L"ьками", L"ьках"}, nullptr},
    {N(ParadigmSoftMy_Em),               3, {L"ьмы", L"ем", L"ьмам", L"ьмы", L"ьмами", L"ьмах"}, nullptr},
    {N(ParadigmSoftOrJ_Ya_Anim),         1, {kWord, L"я", L"ю", L"я", L"ем", L"е"}, nullptr},
    {N(ParadigmSoftYa_Ej),               2, {L"ья", L"ей", L"ьям", L"ей", L"ьями", L"ьях"}, nullptr},
    {N(ParadigmSoftYa_Ij),               2, {L"ья", L"ий", L"ьям", L"ья", L"ьями", L"ьях"}, nullptr},
    {N(ParadigmSoft_Eri),                1, {L"ь", L"ери", L"ери", L"ь", L"ерью", L"ери"}, nullptr},
    {N(ParadigmSoft_I),                  1, {L"ь", L"и", L"и", L"ь", L"ью", L"и"}, nullptr},
    {N(ParadigmSoft_Ya),                 1, {L"ь", L"я", L"ю", L"ь", L"ем", L"е"}, nullptr},
    {N(ParadigmY_Ev_Anim),               1, {L"ы", L"ев", L"ам", L"ев", L"ами", L"ах"}, nullptr},
    {N(ParadigmY_Ev_Inan),               1, {L"ы", L"ев", L"ам", L"ы", L"ами", L"ах"}, nullptr},
    {N(ParadigmY_Ov_Anim),               1, {L"ы", L"ов", L"ам", L"ов", L"ами", L"ах"}, nullptr},
    {N(ParadigmY_Ov_Inan),               1, {L"ы", L"ов", L"ам", L"ы", L"ами", L"ах"}, nullptr},
    {N(ParadigmY_Zero_Anim),             1, {L"ы", L"", L"ам", L"", L"ами", L"ах"}, nullptr},
    {N(ParadigmY_Zero_Inan),             1, {L"ы", L"", L"ам", L"ы", L"ами", L"ах"}, nullptr},
    {N(ParadigmYa_Ej_AccYu),             1, {L"я", L"ей", L"ей", L"ю", L"ей", L"ей"}, nullptr},
    {N(ParadigmYa_Ej_Inan),              1, {L"я", L"ей", L"ям", L"я", L"ями", L"ях"}, nullptr},
    {N(ParadigmYa_Eni),                  1, {L"я", L"ени", L"ени", L"я", L"енем", L"ени"}, nullptr},
    {N(ParadigmYa_Ev_Anim),              1, {L"я", L"ев", L"ям", L"ев", L"ями", L"ях"}, nullptr},
    {N(ParadigmYa_Ev_Inan),              1, {L"я", L"ев", L"ям", L"я", L"ями", L"ях"}, nullptr},
    {N(ParadigmYa_I_DatE),               1, {L"я", L"и", L"е", L"ю", L"ей", L"е"}, nullptr},
    {N(ParadigmYa_I_DatI),               1, {L"я", L"и", L"и", L"ю", L"ей", L"и"}, nullptr},
    {N(ParadigmYa_J),                    1, {L"я", L"й", L"ям", L"я", L"ями", L"ях"}, nullptr},
    {N(ParadigmYears),                   1, {L"ы", L"лет", L"ам", L"ы", L"ами", L"ах"}, nullptr, kGenitiveWholeWord},
    {N(ParadigmYj_Ogo),                  2, {L"ый", L"ого", L"ому", L"ый", L"ым", L"ом"}, L"ого"},
    {N(ParadigmZero_A_Anim),             0, {L"", L"а", L"у", L"а", L"ом", L"е"}, nullptr},
    {N(ParadigmZero_A_Anim_InsEm),       0, {L"", L"а", L"у", L"а", L"ем", L"е"}, nullptr},
    {N(ParadigmZero_A_Inan),             0, {L"", L"а", L"у", L"", L"ом", L"е"}, nullptr},
    {N(ParadigmZero_A_Inan_InsEm),       0, {L"", L"а", L"у", L"", L"ем", L"е"}, nullptr},
    {N(ParadigmZero_A_Numeral),          0, {L"", L"а", L"а", L"", L"а", L"а"}, nullptr},
    {N(ParadigmZero_Ego),                0, {L"", L"его", L"ему", L"", L"им", L"ем"}, nullptr},
    {N(ParadigmZero_Kh),                 0, {L"", L"х", L"м", L"", L"ми", L"х"}, L"х"},
    {N(ParadigmZero_Ogo),                0, {L"", L"ого", L"ому", L"", L"им", L"ом"}, nullptr},
    {N(ParadigmFifty),                   kWhole, {L"пятьдесят", L"пятидесяти", L"пятидесяти", L"пятьдесят", L"пятьюдесятью", L"пятидесяти"}, nullptr},
    {N(ParadigmSixty),                   kWhole, {L"шестьдесят", L"шестидесяти", L"шестидесяти", L"шестьдесят", L"шестьюдесятью", L"шестидесяти"}, nullptr},
    {N(ParadigmSeventy),                 kWhole, {L"семьдесят", L"семидесяти", L"семидесяти", L"семьдесят", L"семьюдесятью", L"семидесяти"}, nullptr},
    {N(ParadigmEighty),                  kWhole, {L"восемьдесят", L"восьмидесяти", L"восьмидесяти", L"восемьдесят", L"восьмьюдесятью", L"восьмидесяти"}, nullptr}, // or восемьюдесятью
    {N(ParadigmTwoHundred),              kWhole, {L"двести", L"двухсот", L"двумстам", L"двести", L"двумястами", L"двухстах"}, nullptr},
    {N(ParadigmThreeHundred),            kWhole, {L"триста", L"трехсот", L"тремстам", L"триста", L"тремястами", L"трехстах"}, nullptr},
    {N(ParadigmFourHundred),             kWhole, {L"четыреста", L"четырехсот", L"четыремстам", L"четыреста", L"четырьмястами", L"четырехстах"}, nullptr},
    {N(ParadigmFiveHundred),             kWhole, {kWord, L"пятисот", L"пятистам", kWord, L"пятьюстами", L"пятистах"}, nullptr},
    {N(ParadigmSixHundred),              kWhole, {kWord, L"шестисот", L"шестистам", kWord, L"шестьюстами", L"шестистах"}, nullptr},
    {N(ParadigmSevenHundred),            kWhole, {kWord, L"семисот", L"семистам", kWord, L"семьюстами", L"семистах"}, nullptr},
    {N(ParadigmEightHundred),            kWhole, {kWord, L"восьмисот", L"восьмистам", kWord, L"восемьюстами", L"восьмистах"}, nullptr},
    {N(ParadigmNineHundred),             kWhole, {kWord, L"девятисот", L"девятистам", kWord, L"девятьюстами", L"девятистах"}, nullptr},
    {N(ParadigmPronounIt),               kWhole, {kWord, L"его", L"ему", L"его", L"им", L"нем"}, nullptr},
    {N(ParadigmTwoFeminine),             kWhole, {kWord, L"двух", L"двум", kWord, L"двумя", L"двух"}, nullptr},
    {N(ParadigmWho),                     kWhole, {L"кто", L"кого", L"кому", L"кого", L"кем", L"ком"}, nullptr},
    {N(ParadigmWhat),                    kWhole, {L"что", L"чего", L"чему", L"что", L"чем", L"чем"}, nullptr},
};

#undef N

// Proves at compile time that the value of a paradigm is also the index of its row. The functions
// below index kParadigms directly and never compare the paradigm field, so one misplaced row would
// silently decline words with the endings of its neighbour.
constexpr bool TableFollowsTheFamily() {
    // The count is compared first: with fewer rows than enumerators the loop would read past the
    // end of the array, which a constant expression may not do. More rows than enumerators fail
    // here as well.
    if (sizeof(kParadigms) / sizeof(kParadigms[0]) != DeclensionParadigmCount) return false;
    // Together with the equal count this rules out gaps, duplicates and swaps. If the first two
    // rows changed places, row 0 would hold the value 1 and the check would fail at i = 0.
    for (int i = 0; i < DeclensionParadigmCount; ++i)
        if (kParadigms[i].paradigm != i) return false;
    return true;
}
// A new enumerator therefore needs its row at the same position in the same change, or the build
// stops. Only the number and order of the rows are checked; a wrong ending or a wrong drop count
// compiles.
static_assert(TableFollowsTheFamily(), "one row per paradigm, in the order of the enumeration");

} // namespace

// Picks the cell for the case, then either returns a complete form or joins the shortened word and
// the cell. The early returns come in a needed order: each removes a kind of cell that the joining
// code at the end could not treat correctly. The argument itself is not modified; the result is a
// separate string.
CString ApplyParadigm(DeclensionParadigm paradigm, const CString& word, int nCase, int nAnimate) {
    // Guards the table access below. DeclensionParadigmCount, which FindParadigm returns for an
    // unknown name, is caught here too, so the result of a failed lookup can be passed in and the
    // word comes back as it was.
    if (paradigm >= DeclensionParadigmCount) return word;
    const ParadigmRow& row = kParadigms[paradigm];
    // Case 0 and other codes outside the six are accepted, not rejected. They must not reach
    // cells, because case 0 would give the index -1.
    const bool inRange = nCase >= kDeclNominative && nCase <= kDeclPrepositional;
    // The value that stays for a code out of range. It is the empty ending and not kWord, so an
    // ending paradigm then yields the bare stem: стена with ParadigmA_Y and case 0 gives стен.
    const wchar_t* cell = L"";
    if (inRange) {
        cell = row.cells[nCase - 1];
        // The flag matters in the accusative alone, and only where the row offers a second form.
        // новый with ParadigmYj_Ogo stays новый for flag 0 and becomes нового for any other value;
        // with a nullptr here the cell chosen above stands.
        if (nCase == kDeclAccusative && nAnimate != 0 && row.animateAccusative) cell = row.animateAccusative;
    }
    // Must come before the stem is computed, as kWhole is -1 and no letter count. A code out of
    // range returns the word here; further down it would come out empty. A kWord cell also returns
    // the word, so ParadigmFiveHundred keeps пятьсот as passed in the nominative and accusative
    // but gives пятисот in the genitive.
    if (row.drops == kWhole) return inRange && cell ? CString(cell) : word;
    // Reached by the nominative of ParadigmSoftOrJ_Ya_Anim, which serves words in ь and in й: конь
    // and герой both lose one letter, and a fixed ending could not tell which to put back. It also
    // keeps the null pointer away from the append below, which needs a real string.
    if (cell == kWord) return word;
    // Has to stand before the stem is built, since the cell is already the full answer. The other
    // five cases of such a row go on to the ordinary path.
    if (nCase == kDeclGenitive && (row.special & kGenitiveWholeWord)) return CString(cell);

    const std::wstring& text = word.str();
    const size_t drops = static_cast<size_t>(row.drops);
    // The comparison prevents an unsigned wrap when the word is shorter than the drop. A
    // one-letter word under a row that drops 2 gets stem 0, and the result is the ending alone.
    const size_t stem = text.size() > drops ? text.size() - drops : 0;
    std::wstring result;
    // Room for the stem and any ending in the table, the longest being five letters, as in ьками,
    // so the appends need no second allocation. A longer ending would still work, only with a
    // possible reallocation.
    result.reserve(stem + 6);
    result.append(text, 0, stem);
    // Runs before the ending is added, so only letters taken from the word change. It tests the
    // lower-case letter alone; a capital Ё is kept.
    if (row.special & kYoAsE)
        for (wchar_t& ch : result)
            if (ch == L'ё') ch = L'е';
    // By now cell is never null: it is a table ending, the animate accusative or the empty literal
    // of an out-of-range case, which leaves the stem as the result.
    result.append(cell);
    return CString(std::move(result));
}

// Tells whether the nAnimate argument of ApplyParadigm can change a form. Where this is false, any
// flag gives the same six forms. The range test comes first, so the count value answers false
// without touching the table.
bool ParadigmReadsAnimacy(DeclensionParadigm paradigm) {
    return paradigm < DeclensionParadigmCount && kParadigms[paradigm].animateAccusative != nullptr;
}

// True where the cells are complete forms and the word matters only for kWord cells and codes out
// of range. ParadigmYears gives false although its genitive is a complete word, because its other
// cases are built from a stem.
bool IsWholeWordParadigm(DeclensionParadigm paradigm) {
    return paradigm < DeclensionParadigmCount && kParadigms[paradigm].drops == kWhole;
}

// The pointer refers to a string literal, so it stays valid for the whole run and must not be
// freed. An out-of-range value gives an empty string instead of a null pointer, so the result can
// be printed or compared without a test.
const char* ParadigmName(DeclensionParadigm paradigm) {
    return paradigm < DeclensionParadigmCount ? kParadigms[paradigm].name : "";
}

// The reverse of ParadigmName: for a paradigm in the table, looking up its name returns the same
// value. The caller must compare the result with DeclensionParadigmCount to notice a failed
// lookup.
DeclensionParadigm FindParadigm(std::string_view name) {
    // A linear scan that compares the complete text, case included. The full enumerator is needed:
    // ParadigmA_Y matches, A_Y and ParadigmA do not. Enumerators are unique, so at most one row
    // can match and the order of the scan does not affect the result.
    for (const ParadigmRow& row : kParadigms)
        if (name == row.name) return row.paradigm;
    // One past the last row, and so never a real paradigm. The other functions here test for it
    // before they index the table.
    return DeclensionParadigmCount;
}
