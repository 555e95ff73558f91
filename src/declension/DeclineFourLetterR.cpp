// Four-letter words ending in р: masculine nouns and names.
#include "declension/RoutineTables.h"

// Nouns, by the paradigm that builds their forms from the word itself.
// paradigm, gender, animacy written, words
constexpr WordGroupRow kNouns[] = {
    {ParadigmZero_A_Inan, 1, 0,
     L"ажур амур веер взор гофр двор жанр кадр кедр литр метр сбор сидр спор титр убор угар удар узор укор "
     L"упор фетр фтор хлор шифр шнур эфир юмор ящур"},
    {ParadigmZero_A_Anim, 1, 1, L"бобр дояр егор зубр мавр негр омар петр пётр тигр эмир эсер ящер"},
};

// пётр is read as петр, in the nominative too.
constexpr WordAliasRow kAliases[] = {
    {L"пётр", L"петр"},
};

// A noun that no row above names declines as a masculine noun of its ending;
// the word forms that are no noun (verb, adjective and plural forms, short
// participles, function words) are kept as they are.
// ending, gender, animacy written, paradigm
constexpr WordEndingRow kEndings[] = {
    {L"впер", kNotWritten, kNotWritten},
    {L"впёр", kNotWritten, kNotWritten},
    {L"втер", kNotWritten, kNotWritten},
    {L"втёр", kNotWritten, kNotWritten},
    {L"озер", kNotWritten, kNotWritten},
    {L"озёр", kNotWritten, kNotWritten},
    {L"опер", kNotWritten, kNotWritten},
    {L"опёр", kNotWritten, kNotWritten},
    {L"отер", kNotWritten, kNotWritten},
    {L"отёр", kNotWritten, kNotWritten},
    {L"спер", kNotWritten, kNotWritten},
    {L"спёр", kNotWritten, kNotWritten},
    {L"стер", kNotWritten, kNotWritten},
    {L"стёр", kNotWritten, kNotWritten},
    {L"умер", kNotWritten, kNotWritten},
    {L"упер", kNotWritten, kNotWritten},
    {L"упёр", kNotWritten, kNotWritten},
    {L"утер", kNotWritten, kNotWritten},
    {L"утёр", kNotWritten, kNotWritten},
    {L"ядер", kNotWritten, kNotWritten},
    {L"шхер", kNotWritten, kNotWritten},
    {L"р", 1, 0, ParadigmZero_A_Inan},
};

const WordDictionary& FourLetterDictionaryR() { return WordDictionaryOf<kNouns, kNoForms, kAliases, kEndings>(); }
