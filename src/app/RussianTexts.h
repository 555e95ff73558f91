// The program speaks Russian whatever locale it is started in: Qt's own texts
// (the buttons of message boxes, the file and print dialogs, the print
// preview's tool tips, the browser's context menu on text fields) come from
// Qt's Russian translations, and Chromium's own strings follow the default
// locale, which becomes Russian. Runs once per process, before the first web
// page is made.
#pragma once

#include <QStringList>

// Installs the translations; the names of the catalogues loaded.
QStringList UseRussianTexts();
