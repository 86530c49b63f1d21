#pragma once

#include <QString>

// The program's texts in the person's language, and Qt's own (qtbase_<language>.qm), for the
// languages there are translations of; English, and every language without one, shows the texts
// as written. A language written right to left lays the windows out right to left.

// Installs both for the locale in force (QLocale(): the system's, unless set otherwise).
void InstallTranslations();

// A text of the program in the system's language before there is an application object (the
// command line's answers).
QString TranslatedEarly(const char *context, const char *source);
