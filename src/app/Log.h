// The program's log: one Qt logging category per area, written to stderr by
// Qt's own handler ("ordovell.bridge: ..."); QT_LOGGING_RULES switches them
// (for example "ordovell.page.info=false"). Nothing secret goes into it: no
// API token, no answer or page text beyond a short prefix.
#pragma once

#include "platform/CString.h"

#include <QLoggingCategory>
#include <QString>

// Calls of the pages' window.external that were refused or could not be read.
Q_DECLARE_LOGGING_CATEGORY(lcBridge)
// The pages' own category, "ordovell.page", is defined with the pages' web
// layer (web/Refusals.h).
// Saving the document and its crash copy.
Q_DECLARE_LOGGING_CATEGORY(lcSave)

// The beginning of a text for the log: at most `length` characters, with
// "…" when there was more, line breaks shown as spaces.
QString LogPrefix(const QString& text, int length = 60);
QString LogPrefix(const CString& text, int length = 60);
