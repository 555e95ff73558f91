/*
 * Defines the logging category shared by the printing code.
 */
#include "print/PrintLog.h"

Q_LOGGING_CATEGORY(lcPrint, "ordovell.print")
