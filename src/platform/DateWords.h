#pragma once

#include "core/DateReading.h"

#include <QDate>
#include <QLoggingCategory>
#include <QString>

// Which reader took a pasted date, and why one was refused; off unless QT_LOGGING_RULES asks.
Q_DECLARE_LOGGING_CATEGORY(lcDate)

// Today in a calendar, by the program's clock.
CivilDate Today(CalendarKind calendar);

// What the user's locale and the C library the program started under write dates with, and
// today: what a paste is read by.
DateWords GatheredDateWords();

// The date box's format in the locale: its short date's field order and separator, in the
// locale's calendar.
DateBoxFormat LocaleDateBoxFormat();

// The day a pasted or typed-in text stands for, as the box reads a paste; an invalid date where it
// is none.
QDate ReadDateText(const QString &text, const DateBoxFormat &format);
