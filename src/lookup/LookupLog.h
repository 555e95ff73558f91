// The log category of the company lookup ("ordovell.lookup", on stderr):
// exchanges with the suggestion service that failed, by status or error
// code only (never the token, the query or the answer).
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLookup)
