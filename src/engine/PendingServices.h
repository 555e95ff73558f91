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
// CParser members with stand-ins (declared in Parser.h): none at present.
#pragma once

#include "engine/MyCommand.h"
#include "platform/CString.h"


