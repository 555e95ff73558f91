/*
 * Defines the category that the header declares, once for the whole program.
 */
#include "lookup/LookupLog.h"

Q_LOGGING_CATEGORY(lcLookup, "ordovell.lookup")
