/*
 * Reads and edits INI text with QSettings as the judge of what the text means. As QSettings reads
 * from paths, text or an open file first gets a temporary name beside the store, is read through
 * it and loses the name again. An edit first respells its values as the file has them, then hands
 * the text to the INI editor with a reader that works this way. A single remembered reading,
 * shared by the last two functions, spares callers a repeat.
 */
#include "store/CheckedEdit.h"

#include "store/Temporaries.h"

#include <QFile>
#include <QSettings>

std::optional<QString> StoredKey(const QList<QString> &keys, const QString &section,
                                 const QString &ident)
{
    // The first slash parts section from name, so "Main/a/b" answers to section "main" and ident
    // "A/B". A key without a slash matches nothing, and of several that differ only in case the
    // first listed wins.
    for (const QString &key : keys) {
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        if (slash >= 0 && QStringView(key).left(slash).compare(section, Qt::CaseInsensitive) == 0 &&
            QStringView(key).mid(slash + 1).compare(ident, Qt::CaseInsensitive) == 0)
            return key;
    }
    return std::nullopt;
}

std::optional<IniReading> ReadingOf(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    // Only a refused access gives no value; a file with a format error still yields the keys that
    // QSettings could read.
    if (settings.status() == QSettings::AccessError)
        return std::nullopt;
    QMap<QString, QVariant> values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return IniReadingOf(values);
}

namespace {

// What QSettings reads from a temporary (through the folder's descriptor), which is then removed.
std::optional<IniReading> ReadAndRemove(const StorePlace &store, const Temporary &temporary,
                                        const SystemCalls &calls)
{
    std::optional<IniReading> reading =
        ReadingOf(QFile::decodeName(QByteArray::fromStdString(store.PathThrough(temporary.name))));
    // Reached also when the reading has no value, so a failed read leaves no temporary name
    // behind.
    RemoveTemporary(calls, store, temporary);
    return reading;
}

} // namespace

std::optional<IniReading> ReadLinked(const StorePlace &store, int fd, const SystemCalls &calls)
{
    Temporary linked;
    if (!LinkTemporary(calls, fd, store, linked.name))
        return std::nullopt;
    return ReadAndRemove(store, linked, calls); // the store's own descriptor stays open
}

std::optional<IniReading> ReadBeside(const StorePlace &store, const QByteArray &text,
                                     const SystemCalls &calls)
{
    // A new name each time: QSettings takes a file of a name it read before, of the same size and
    // modification time, as unchanged.
    const Temporary written =
        WriteTemporary(calls, store, std::string_view(text.constData(), size_t(text.size())));
    if (written.name.empty())
        return std::nullopt;
    return ReadAndRemove(store, written, calls);
}

std::optional<IniEdit> EditChecked(const StorePlace &store, const QByteArray &bytes,
                                   const IniReading &before, QList<IniValue> values,
                                   const SystemCalls &calls, qsizetype &failed)
{
    // Each value under the key it is read from; a new one into the section as the file spells it.
    const QList<IniLine> lines = IniLines(bytes);
    for (IniValue &v : values) {
        if (const std::optional<QString> key = StoredKey(before.keys(), v.section, v.key)) {
            // StoredKey returns only keys that have a slash, so the position is never -1.
            const qsizetype slash = key->indexOf(QLatin1Char('/'));
            v.section = key->left(slash);
            v.key = key->mid(slash + 1);
            continue;
        }
        for (const IniLine &line : lines) {
            if (line.kind == IniLine::Section &&
                line.name.compare(v.section, Qt::CaseInsensitive) == 0) {
                // With [Main] in the file, a new value for "main" goes under "Main" rather than
                // into a second section. The first match counts; a section the file lacks keeps
                // the caller's spelling.
                v.section = line.name;
                break;
            }
        }
    }
    // Remembers whether a reading failed at any time during the edit, as the missing result alone
    // does not tell that from a value that cannot be set.
    bool unread = false;
    const IniReader read = [&](const QByteArray &text) {
        std::optional<IniReading> reading = ReadBeside(store, text, calls);
        unread = unread || !reading;
        return reading;
    };
    std::optional<IniEdit> edit = WithIniStrings(bytes, before, read, values, &failed);
    // Replaces the index that WithIniStrings may have left in failed: the trouble was the reading
    // and not that value.
    if (!edit && unread)
        failed = -1;
    return edit;
}

namespace {

struct Remembered
{
    QByteArray bytes;
    IniReading reading;
};

std::optional<Remembered> &LastReading()
{
    // One slot for the whole process: remembering a new text drops the one before. It has no lock
    // of its own.
    static std::optional<Remembered> last;
    return last;
}

} // namespace

std::optional<IniReading> RememberedReading(const QByteArray &bytes)
{
    const std::optional<Remembered> &last = LastReading();
    if (!last || last->bytes != bytes)
        return std::nullopt;
    return last->reading;
}

void RememberReading(const QByteArray &bytes, IniReading reading)
{
    LastReading() = Remembered{bytes, std::move(reading)};
}
