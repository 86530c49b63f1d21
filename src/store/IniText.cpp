#include "store/IniText.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringEncoder>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The next logical line from pos, split exactly as QSettings splits lines: a ";" at the start of
// a line makes the rest of it a comment, anywhere else (outside quotes) it ends the line; a line
// break ends it outside quotes; a backslash takes the next character (and a CR LF pair) with it.
bool NextLine(const QByteArray &data, qsizetype &pos, qsizetype &start, qsizetype &end,
              qsizetype &equals)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    equals = -1;
    start = pos;
    while (start < size && IsBlank(data.at(start)))
        ++start;
    qsizetype i = start;
    while (i < size) {
        char ch = data.at(i);
        while (ch != '=' && ch != '\n' && ch != '\r' && ch != '\\' && ch != '"' && ch != ';') {
            if (++i == size)
                goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char next = data.at(i++);
                if (i < size) {
                    const char after = data.at(i);
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == start + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && IsBlank(data.at(i)))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    end = i;
    return end > start;
}

// A section or key name as QSettings reads it: UTF-8, "\" for "/", %XX and %UXXXX escapes.
QString UnescapedKey(QByteArrayView key)
{
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    QString result;
    result.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        const char16_t ch = decoded.at(i).unicode();
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (ch != u'%' || i == size - 1) {
            result += QChar(ch);
            ++i;
            continue;
        }
        int digits = 2;
        qsizetype first = i + 1;
        if (decoded.at(i + 1) == u'U') {
            ++first;
            digits = 4;
        }
        if (first + digits > size) {
            result += u'%';
            ++i;
            continue;
        }
        bool ok = false;
        const ushort code = QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// Where the line that ends at `end` is over: past a trailing comment and the line break.
qsizetype PastLineBreak(const QByteArray &data, qsizetype end)
{
    qsizetype i = end;
    while (i < data.size() && data.at(i) != '\n' && data.at(i) != '\r')
        ++i;
    if (i < data.size() && data.at(i) == '\r')
        ++i;
    if (i < data.size() && data.at(i) == '\n')
        ++i;
    return i;
}

// The line QSettings takes a key's value from: sections are read in the order of their names,
// each section's lines in file order, and a later line of the same key replaces an earlier one.
const IniLine *Winner(const QList<IniLine> &lines, const QString &fullKey)
{
    // QSettings orders the sections by "name/" ("" for [General]), not by name.
    const auto order = [](const IniLine &line) {
        return line.section.isEmpty() ? QString() : line.section + u'/';
    };
    const IniLine *winner = nullptr;
    for (const IniLine &line : lines) {
        if (line.kind != IniLine::Key || line.name != fullKey)
            continue;
        if (!winner || order(line) >= order(*winner))
            winner = &line;
    }
    return winner;
}

} // namespace

QList<IniLine> IniLines(const QByteArray &file)
{
    QList<IniLine> lines;
    lines.reserve(file.count('\n') + 1);
    qsizetype pos = file.startsWith("\xef\xbb\xbf") ? 3 : 0;
    QString section;
    qsizetype start = 0, end = 0, equals = -1;
    while (NextLine(file, pos, start, end, equals)) {
        IniLine line;
        line.start = start;
        line.end = end;
        const QByteArrayView text = QByteArrayView(file).sliced(start, end - start);
        if (text.startsWith('[')) {
            qsizetype close = text.indexOf(']');
            if (close < 0)
                close = text.size();
            const QByteArrayView header = text.first(close).sliced(1).trimmed();
            if (header.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (header.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(header.sliced(1));
            else
                section = UnescapedKey(header);
            line.kind = IniLine::Section;
            line.name = section;
        } else if (equals >= 0) {
            line.kind = IniLine::Key;
            line.equals = equals;
            line.section = section;
            const QString key = UnescapedKey(text.first(equals - start).trimmed());
            line.name = section.isEmpty() ? key : section + u'/' + key;
        }
        lines.append(line);
    }
    return lines;
}

QByteArray IniEscapedKey(const QString &key)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QChar qc : key) {
        const char16_t ch = qc.unicode();
        if (ch == u'/') {
            out += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') ||
                   (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-' || ch == u'.') {
            out += static_cast<char>(ch);
        } else if (ch <= 0xff) {
            out += '%';
            out += hex[ch / 16];
            out += hex[ch % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(ch >> shift) & 0xf];
        }
    }
    return out;
}

QByteArray IniEscapedString(const QString &value)
{
    // A text that starts with "@" would be taken for a type ("@Variant(...)"): QSettings doubles
    // it.
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QByteArray out;
    bool needsQuotes = false;
    bool escapeNextIfHexDigit = false;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            needsQuotes = true;
        if (escapeNextIfHexDigit && IsHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (ch) {
        case u'\0':
            out += "\\0";
            escapeNextIfHexDigit = true;
            break;
        case u'\a':
            out += "\\a";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        case u'\v':
            out += "\\v";
            break;
        case u'"':
        case u'\\':
            out += '\\';
            out += static_cast<char>(ch);
            break;
        case 0xfeff:
            out += "\\xfeff";
            escapeNextIfHexDigit = true;
            break;
        default:
            if (ch <= 0x1f) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfHexDigit = true;
            } else if (ch < 0x80) {
                out += static_cast<char>(ch);
            } else {
                out += toUtf8(QStringView(text).sliced(i, 1));
            }
        }
    }
    if (!out.isEmpty() && (needsQuotes || out.front() == ' ' || out.back() == ' ')) {
        out.prepend('"');
        out += '"';
    }
    return out;
}

IniReading IniReadingOf(const QMap<QString, QVariant> &values)
{
    IniReading reading;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // A string, as nearly every value is, as its UTF-16 units (a null one apart): the same
        // comparison as its stream form at a fraction of the cost for a large file.
        const QVariant &value = it.value();
        QByteArray bytes;
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString();
            bytes = text.isNull() ? QByteArray("N")
                                  : 'S' + QByteArray(reinterpret_cast<const char *>(text.utf16()),
                                                     text.size() * qsizetype(sizeof(char16_t)));
        } else {
            bytes = "D";
            QDataStream stream(&bytes, QIODevice::WriteOnly | QIODevice::Append);
            stream << value;
        }
        reading.insert(reading.cend(), it.key(), bytes);
    }
    return reading;
}

namespace {

// The texts that set one value, in order of preference: the line QSettings reads it from gets the
// new value; where there is none, a new line after the section's last key, or a new section.
QList<QByteArray> Candidates(const QByteArray &file, const IniValue &v)
{
    const QString fullKey = v.section.isEmpty() ? v.key : v.section + u'/' + v.key;
    const QList<IniLine> lines = IniLines(file);
    const QByteArray escaped = IniEscapedString(v.value);
    const QByteArray newLine = IniEscapedKey(v.key) + '=' + escaped;
    // New lines end as the file's lines do.
    const QByteArray lineBreak = file.contains("\r\n") ? "\r\n" : "\n";
    const bool endsOpen = !file.isEmpty() && file.back() != '\n' && file.back() != '\r';

    QList<QByteArray> candidates;
    if (const IniLine *winner = Winner(lines, fullKey)) {
        QByteArray edited = file;
        edited.replace(winner->equals + 1, winner->end - winner->equals - 1, escaped);
        candidates.append(edited);
        return candidates;
    }
    // After the last key of the section's last block, or after that block's header.
    const IniLine *after = nullptr;
    for (const IniLine &line : lines) {
        if (line.kind == IniLine::Section && line.name == v.section)
            after = &line;
        else if (after && line.kind == IniLine::Key && line.section == v.section)
            after = &line;
    }
    if (after) {
        const qsizetype at = PastLineBreak(file, after->end);
        QByteArray edited = file;
        edited.insert(at, (at == file.size() && endsOpen ? lineBreak : QByteArray()) + newLine +
                              lineBreak);
        candidates.append(edited);
    } else {
        // A new section at the end, after a blank line, as QSettings separates sections.
        QByteArray appended = file;
        if (endsOpen)
            appended += lineBreak;
        if (!lines.isEmpty())
            appended += lineBreak;
        appended += '[' + IniEscapedKey(v.section) + ']' + lineBreak + newLine + lineBreak;
        candidates.append(appended);
    }
    // A block of its own at the start, where nothing left open at the end of the file can take
    // it in; lines before the file's first header stay in [General].
    const qsizetype mark = file.startsWith("\xef\xbb\xbf") ? 3 : 0;
    QByteArray block = '[' + IniEscapedKey(v.section) + ']' + lineBreak + newLine + lineBreak;
    if (!lines.isEmpty() && lines.front().kind != IniLine::Section)
        block += "[General]" + lineBreak;
    QByteArray prepended = file;
    prepended.insert(mark, block);
    candidates.append(prepended);
    return candidates;
}

// What QSettings must read after one value is set: the value under the key, and under every key
// it lists that names the same one ("data//date" reads "data/date"); every other key as before.
IniReading Expected(IniReading expected, const IniValue &v)
{
    const QString fullKey = v.section.isEmpty() ? v.key : v.section + u'/' + v.key;
    const IniReading set = IniReadingOf({{fullKey, v.value}});
    const auto plain = [](const QString &name) {
        return name.split(u'/', Qt::SkipEmptyParts).join(u'/');
    };
    // Only a name with an empty part ("a//b", "/a", "a/") is spelled otherwise than it reads:
    // the rest compare as they are (a large file has a hundred thousand of them).
    const auto odd = [](const QString &name) {
        return name.startsWith(u'/') || name.endsWith(u'/') || name.contains(QLatin1String("//"));
    };
    const QString plainKey = plain(fullKey);
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (odd(it.key()) ? plain(it.key()) == plainKey : it.key() == plainKey)
            it.value() = set.first();
    expected.insert(fullKey, set.first());
    return expected;
}

} // namespace

std::optional<IniEdit> WithIniString(const QByteArray &file, const IniReading &before,
                                     const IniReader &read, const QString &section,
                                     const QString &key, const QString &value)
{
    const IniValue v{section, key, value};
    const IniReading expected = Expected(before, v);
    for (const QByteArray &candidate : Candidates(file, v)) {
        std::optional<IniReading> reading = read(candidate);
        if (reading && *reading == expected)
            return IniEdit{candidate, std::move(*reading)};
    }
    return std::nullopt;
}

std::optional<IniEdit> WithIniStrings(const QByteArray &file, const IniReading &before,
                                      const IniReader &read, const QList<IniValue> &values,
                                      qsizetype *failed)
{
    if (failed)
        *failed = -1;
    // Every value at its first place, read once: what a save of an ordinary file takes.
    QByteArray text = file;
    IniReading expected = before;
    for (const IniValue &v : values) {
        text = Candidates(text, v).constFirst();
        expected = Expected(expected, v);
    }
    std::optional<IniReading> reading = read(text);
    if (reading && *reading == expected)
        return IniEdit{text, std::move(*reading)};

    // A file where that does not read right: one value at a time, each candidate read.
    IniEdit edit{file, before};
    for (qsizetype i = 0; i < values.size(); ++i) {
        const IniValue &v = values.at(i);
        std::optional<IniEdit> next =
            WithIniString(edit.text, edit.reading, read, v.section, v.key, v.value);
        if (!next) {
            if (failed)
                *failed = i;
            return std::nullopt;
        }
        edit = std::move(*next);
    }
    return edit;
}
