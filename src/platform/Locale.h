#pragma once

#include "core/Calendars.h"
#include "core/DateTime.h"

#include <QCalendar>
#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

// The user's decimal separator (LC_NUMERIC): the first character of the locale's decimal point,
// "." when it is not a single-byte character. Read at start and again when the locale changes.
char DecimalSeparator();
void RefreshLocale();

// A moment as the user's locale writes it: the date in the short date format with a four-digit
// year, then the time of day with its seconds (the long time format without its time zone).
QString MomentText(TDateTime moment);
// A moment as MomentText writes it in the user's locale (what --list prints), read back: the text
// is split at a blank into a date the date box reads and a time of day, and taken only where
// MomentText writes that very text for it. No value for any other text.
std::optional<TDateTime> ReadMomentText(const QString &text);

// The text with its digits 0 to 9 written in the locale's own (Arabic-Indic in Arabic, Persian in
// Persian), so that the window's figures read in the digits its calendar and notice use.
QString InLocaleDigits(const QString &text, const QLocale &locale = QLocale());

// The civil calendar people of the locale's country write dates in: the Persian one in Iran and
// Afghanistan (Persian, Pashto), the Buddhist era in Thailand, the Gregorian one everywhere else
// (Saudi Arabia's Umm al-Qura calendar is not the tabular one Qt has: a day off is worse).
CalendarKind LocaleCalendar(const QLocale &locale = QLocale());

// Qt's calendar for a calendar's months and days (the Buddhist era counts Gregorian ones).
QCalendar QtCalendar(CalendarKind calendar);

// A day as the locale writes it with a format, in a calendar: the Buddhist era's year in place of
// the Gregorian one.
QString DateInCalendar(const QLocale &locale, const QDate &date, const QString &format,
                       CalendarKind calendar);

// A day as a day serial and back (QDate counts Julian days, whatever the calendar).
std::int32_t SerialOfDay(const QDate &date);
QDate DayOfSerial(std::int32_t serial);
