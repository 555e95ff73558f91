// TEMPORARY stand-ins; see PendingServices.h.
#include "engine/PendingServices.h"

#include "engine/Parser.h"

// --- CParser members ----------------------------------------------------------


