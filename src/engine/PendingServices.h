// TEMPORARY: stand-ins for the routines that the expander calls and that have
// not arrived yet. Each is what the expander needs until its real routine
// lands: an evaluator not built yet gives its expression's own text, and a
// service not built yet answers its input unchanged.
//
// When a real routine lands, delete its stand-in here and in
// PendingServices.cpp (a duplicate definition of a CParser member or of a
// global function below shows up at link time) and include its own header
// where it is called.
//
// CParser members with stand-ins (declared in Parser.h):
// EnglishOrdinalWords, EnglishPronoun,
// ApplyLetterCase, FormatBlock, GetLine, MakeImageTag.
#pragma once

#include "engine/MyCommand.h"
#include "platform/CString.h"

// Letter case and name parts: one word of a full name (34 first, 35 second,
// 36 third); the value itself as the other name parts.
CString GetPersonNamePart(CString value, int code);
CString GetOrgNamePart(CString value, int code);

// English forms: the integer with its English ordinal suffix.
CString EnglishOrdinalSuffix(CString value);
// English forms: the text in English title case.
CString EnglishTitleCase(CString text);

