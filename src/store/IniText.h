#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The text of an INI file as QSettings splits it into lines, and edits that change one value's
// line and no other byte, each checked by reading it with QSettings. QtCore only.

// One logical line as QSettings splits a file: leading blanks skipped, continued over escaped line
// breaks and over line breaks inside quotes, cut before a ";" comment.
struct IniLine
{
    enum Kind { Section, Key, Other };
    Kind kind = Other;
    qsizetype start = 0;   // first byte, in the file
    qsizetype end = 0;     // one past the last byte
    qsizetype equals = -1; // the "=" of a key line
    // Section: the section's name as QSettings reads the header ("" for [General]). Key: the full
    // key, "section/key" or a bare key in [General], as QSettings lists it.
    QString name;
    QString section; // Key: the section it stands in ("" for [General])
};

// The file's lines in order (a leading UTF-8 byte-order mark is not part of any line).
QList<IniLine> IniLines(const QByteArray &file);

// A section or key name written as QSettings writes it ("/" as "\", other characters outside
// [A-Za-z0-9_.-] as %XX or %UXXXX).
QByteArray IniEscapedKey(const QString &key);

// A text value written so that QSettings reads back exactly this string: its escaping and quoting,
// a leading "@" doubled, and U+FEFF escaped (QSettings' reader drops it where a run of unescaped
// text begins).
QByteArray IniEscapedString(const QString &value);

// What QSettings reads from an INI file: every key as it lists them, with its value in the form
// QDataStream writes it, so that two readings compare exactly (a NaN in a list too).
using IniReading = QMap<QString, QByteArray>;
IniReading IniReadingOf(const QMap<QString, QVariant> &values);

// Reads an INI text with QSettings itself; no value when the text could not be put where
// QSettings can read it.
using IniReader = std::function<std::optional<IniReading>(const QByteArray &text)>;

// An edit of an INI file and what QSettings reads from it.
struct IniEdit
{
    QByteArray text;
    IniReading reading;
};

// The file with the value of fullKey ("section/key") set to the text value: the line QSettings
// reads it from gets the new value after its "=" and keeps its key as spelled; where there is no
// such line, a line "key=value" goes after the last key of the section's last block, or a new
// [section] at the end of the file (or at its start, where something left open at the end would
// take the new lines in). Every other byte stays. Each such edit is read with `read`, and the
// first whose reading is `before` with this key's value (and only that) set to the text value is
// taken (a text `read` could not read is not). No value when none is, and then the file is left
// as it is.
std::optional<IniEdit> WithIniString(const QByteArray &file, const IniReading &before,
                                     const IniReader &read, const QString &section,
                                     const QString &key, const QString &value);

// One value to set: its section ("" for [General]), its key and its text.
struct IniValue
{
    QString section, key, value;
};

// The file with every value set as WithIniString sets one, checked with one reading of the whole
// result; only where that reading is not `before` with just these values set is each value set in
// turn, each candidate read. No value when a value cannot be set; `failed`, when given, gets its
// index (-1 when the reading itself failed).
std::optional<IniEdit> WithIniStrings(const QByteArray &file, const IniReading &before,
                                      const IniReader &read, const QList<IniValue> &values,
                                      qsizetype *failed = nullptr);
