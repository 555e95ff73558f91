// The log category of printing and the word-processor export
// ("ordovell.print", on stderr): every failure the user is told about.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPrint)
