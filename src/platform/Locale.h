#pragma once

#include "core/DateTime.h"

#include <QString>

// The user's decimal separator (LC_NUMERIC): the first character of the locale's decimal point,
// "." when it is not a single-byte character. Read at start and again when the locale changes.
char DecimalSeparator();
void RefreshLocale();

// A moment as the user's locale writes it: the date in the short date format with a four-digit
// year, then the time of day with its seconds (the long time format without its time zone).
QString MomentText(TDateTime moment);
