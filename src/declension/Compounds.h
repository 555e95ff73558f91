// Hyphenated compounds (купля-продажа, счёт-фактура, вице-президент): which
// parts decline and how the compound is put into a case, for the word entry
// and the phrase front end alike.
#pragma once

#include "platform/CString.h"

#include <functional>

// True when the word holds a hyphen between two letters' worth of text, so
// that it is declined part by part.
bool IsHyphenatedCompound(const CString& word);

// One part of a compound in the caller's case code.
using CompoundPartDecliner = std::function<CString(const CString& part, int nCase)>;

// The compound in the case: both nouns of a compound of two nouns decline;
// a first element that never changes (вице-, интернет-), a combining stem in
// -о or -е (северо-запад), a number (5-летний), a particle behind a word
// (какой-либо) and what follows a preposition inside a name
// (Ростов-на-Дону) stay. In the accusative a first noun that names a thing
// keeps the second one in the nominative (завод-изготовитель).
CString DeclineCompoundParts(const CString& word, int nCase, const CompoundPartDecliner& declinePart);

// The last part of the word that declines, whose ending tells how the whole
// declines (Ростов of Ростов-на-Дону, Алтайск of Горно-Алтайск); the word
// itself when it has no hyphen.
CString LastDecliningPart(const CString& word);
