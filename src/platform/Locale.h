#pragma once

// The user's decimal separator (LC_NUMERIC): the first character of the locale's decimal point,
// "." when it is not a single-byte character. Read at start and again when the locale changes.
char DecimalSeparator();
void RefreshLocale();
