#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The text of an INI file as QSettings reads it, and edits that change one value's line and no
// other byte. Pure functions over bytes; QtCore only.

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

// A value's bytes read as QSettings reads an unescaped string, or no value when QSettings would
// read a list (an unquoted comma).
std::optional<QString> IniUnescapedString(QByteArrayView value);

// The file with the value of fullKey ("section/key") set to the text value: the line QSettings
// reads it from gets the new value after its "=" and keeps its key as spelled; where there is no
// such line, a line "key=value" goes after the last key of the section's last block, or a new
// [section] at the end of the file. Every other byte stays. No value when the result would not
// read back the value, or would change what any other line holds (an unclosed quote at the end,
// say): then the file is left as it is.
std::optional<QByteArray> WithIniString(const QByteArray &file, const QString &section,
                                        const QString &key, const QString &value);
