// libFuzzer target for the settings file's save: a file that QSettings itself wrote from random
// sections, keys and values of every kind (or, for some inputs, raw bytes), then one save of a
// random date text and title through the store. Afterwards the store and QSettings read the date
// and the title back exactly, QSettings reads every other key as before (type and value), every
// byte of the old file outside the old date and title values is still there in order, and little
// else was added.
#include "core/Errors.h"
#include "core/SettingsStore.h"
#include "store/IniText.h"
#include "store/RegIniFile.h"
#include "store/StorePath.h"
#include "store/Text.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QScopeGuard>
#include <QSettings>
#include <QSize>
#include <QTimeZone>
#include <QUrl>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace {

QString folder;
int files = 0;
QByteArray shownBefore, shownAfter; // the files of the input, shown when it fails

[[noreturn]] void Fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "%s %s\nbefore: %s\nafter:  %s\n", what, qPrintable(detail),
                 shownBefore.toPercentEncoding(" =[];,\"@/").constData(),
                 shownAfter.toPercentEncoding(" =[];,\"@/").constData());
    std::abort();
}

QString Text(FuzzedDataProvider &in, std::size_t longest)
{
    static const char16_t pieces[] = {u'a',   u'Z',   u'0',   u'9', u' ', u'\t', u'\n',  u'\r',
                                      u'\0',  u'"',   u'\\',  u',', u';', u'=',  u'@',   u'[',
                                      u']',   u'%',   u'/',   u'#', u'x', u'f',  0xfeff, 0x00e9,
                                      0x20ac, 0xd83c, 0xdf84, 0x7f, 0x80, 0xffff};
    QString text;
    const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(0, longest);
    for (std::size_t i = 0; i < length && in.remaining_bytes() > 0; ++i)
        text += QChar(in.PickValueInArray(pieces));
    // Only whole surrogate pairs: a lone one is no text a person can type or store.
    return QString::fromUtf8(text.toUtf8());
}

QString Name(FuzzedDataProvider &in)
{
    static const char *names[] = {"data",    "DATA",    "Data",     "date", "title", "Title",
                                  "general", "General", "%general", "a b",  "a/b",   "x",
                                  "é",       "[",       ";c",       "=",    "\\",    "k"};
    return in.ConsumeBool() ? QString::fromUtf8(in.PickValueInArray(names)) : Text(in, 6);
}

QVariant Value(FuzzedDataProvider &in, int depth)
{
    switch (in.ConsumeIntegralInRange(0, 15)) {
    case 0:
        return Text(in, 12);
    case 1:
        return QStringList{Text(in, 5), Text(in, 5)};
    case 2: {
        QVariantList list;
        for (int i = in.ConsumeIntegralInRange(0, 3); i > 0; --i)
            list << (depth < 2 ? Value(in, depth + 1) : QVariant(Text(in, 4)));
        return list;
    }
    case 3: {
        const std::string bytes = in.ConsumeBytesAsString(in.ConsumeIntegralInRange(0, 8));
        return QByteArray(bytes.data(), qsizetype(bytes.size()));
    }
    case 4:
        return in.ConsumeIntegral<int>();
    case 5:
        return in.ConsumeFloatingPoint<double>();
    case 6:
        return in.ConsumeBool();
    case 7: {
        const QDate date(in.ConsumeIntegralInRange(-10000, 10000), in.ConsumeIntegralInRange(1, 12),
                         in.ConsumeIntegralInRange(1, 28));
        const QTime time(in.ConsumeIntegralInRange(0, 23), in.ConsumeIntegralInRange(0, 59));
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return QDateTime(date, time, Qt::UTC);
        case 1:
            return QDateTime(date, time, Qt::LocalTime);
        case 2:
            return QDateTime(date, time, QTimeZone(in.ConsumeIntegralInRange(-14, 14) * 3600));
        default:
            return QDateTime(date, time, QTimeZone("Europe/Helsinki"));
        }
    }
    case 8:
        return QDate(in.ConsumeIntegralInRange(-100000, 100000), 1, 1);
    case 9:
        return QTime(in.ConsumeIntegralInRange(0, 23), in.ConsumeIntegralInRange(0, 59));
    case 10:
        return QSize(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
    case 11:
        return QPoint(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
    case 12:
        return QRect(in.ConsumeIntegralInRange(-100000, 100000), 0,
                     in.ConsumeIntegralInRange(0, 100000), 3);
    case 13: {
        QVariantMap map;
        for (int i = in.ConsumeIntegralInRange(0, 3); i > 0; --i)
            map.insert(Text(in, 3), depth < 2 ? Value(in, depth + 1) : QVariant(Text(in, 3)));
        return map;
    }
    case 14:
        return QUrl(Text(in, 10));
    default:
        return QVariant();
    }
}

// What a fresh start reads from the bytes: QSettings answers for a file it wrote itself from
// memory, so every reading is of a file under a new name.
QMap<QString, QByteArray> ReadAll(const QByteArray &bytes)
{
    const QString name = folder + "/read" + QString::number(++files) + ".conf";
    QFile out(name);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        Fail("cannot write", name);
    out.close();
    QMap<QString, QByteArray> values;
    {
        QSettings settings(name, QSettings::IniFormat);
        for (const QString &key : settings.allKeys()) {
            QByteArray serialized;
            QDataStream stream(&serialized, QIODevice::WriteOnly);
            stream << settings.value(key);
            values.insert(key, serialized);
        }
    }
    QFile::remove(name);
    return values;
}

// The key the store reads section/ident from: the first, in QSettings' order, that matches it
// without regard to letter case.
std::optional<QString> KeyOf(const QMap<QString, QByteArray> &values, const QString &name)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    return std::nullopt;
}

QByteArray FileBytes(const QString &name)
{
    QFile in(name);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(absent)");
}

// Whether every byte of `old` outside the given ranges is in `now`, in order.
bool KeptInOrder(const QByteArray &old, const QList<std::pair<qsizetype, qsizetype>> &dropped,
                 const QByteArray &now, qsizetype &kept)
{
    qsizetype j = 0;
    kept = 0;
    for (qsizetype i = 0; i < old.size(); ++i) {
        bool inDropped = false;
        for (const auto &[from, to] : dropped)
            inDropped = inDropped || (i >= from && i < to);
        if (inDropped)
            continue;
        while (j < now.size() && now.at(j) != old.at(i))
            ++j;
        if (j == now.size())
            return false;
        ++j;
        ++kept;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    // A folder in memory: each input writes, syncs and renames a file.
    folder = QStringLiteral("/dev/shm/tallimar-fuzz-%1").arg(getpid());
    if (!QDir().mkpath(folder))
        folder = QDir::tempPath() + QStringLiteral("/tallimar-fuzz-%1").arg(getpid());
    QDir().mkpath(folder);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // A folder of its own for each input: QSettings takes a file of the same name, size and time
    // (to the millisecond) as one it read before for that one, and inputs come faster than that.
    const QString home = folder + "/" + QString::number(++files);
    QDir().mkpath(home);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
    const QString store = StoreFileName(QStringLiteral("Tallimar"));
    const auto cleanUp = qScopeGuard([&home] { QDir(home).removeRecursively(); });

    const bool raw = in.ConsumeIntegralInRange(0, 7) == 0;
    const QString date = QString::number(in.ConsumeIntegralInRange(-700000, 3000000)) +
                         (in.ConsumeBool() ? QStringLiteral(",5") : QStringLiteral(".25"));
    const QString title = Text(in, 24);
    QByteArray before;
    if (raw) {
        const std::string bytes = in.ConsumeRemainingBytesAsString();
        before = QByteArray(bytes.data(), qsizetype(bytes.size()));
    } else {
        const QString written = folder + "/written" + QString::number(++files) + ".conf";
        {
            QSettings settings(written, QSettings::IniFormat);
            for (int i = in.ConsumeIntegralInRange(0, 12); i > 0 && in.remaining_bytes() > 0; --i) {
                const QString section = Name(in);
                const QString key = in.ConsumeBool() ? section + "/" + Name(in) : Name(in);
                if (!key.isEmpty())
                    settings.setValue(key, Value(in, 0));
            }
        }
        before = FileBytes(written);
        QFile::remove(written);
    }
    if (before != "(absent)") {
        QFile out(store);
        if (!out.open(QIODevice::WriteOnly) || out.write(before) != before.size())
            Fail("cannot write the store");
    } else {
        before.clear();
    }

    shownBefore = before;
    shownAfter.clear();
    const QMap<QString, QByteArray> valuesBefore = ReadAll(before);
    try {
        TRegIniFile ini(SettingsKey);
        ini.WriteString(SettingsSection, "date", date.toStdString());
        ini.WriteString(SettingsSection, "title", title.toStdString());
        ini.UpdateFile();
    } catch (const ERegistryException &error) {
        if (FileBytes(store) != before)
            Fail("a failed save changed the file");
        if (!raw)
            Fail("a file QSettings wrote could not be saved:", QString::fromUtf8(error.what()));
        return 0;
    }
    const QByteArray after = FileBytes(store);
    shownAfter = after;

    // The date and the title come back exactly (a stored string ends at its first zero).
    const QString expectedTitle = title.left(title.indexOf(QChar(u'\0')));
    TRegIniFile reader(SettingsKey);
    if (ToQString(reader.ReadString(SettingsSection, "date", "(none)")) != date)
        Fail("date not read back", date);
    const QString readTitle = ToQString(reader.ReadString(SettingsSection, "title", "(none)"));
    if (readTitle != expectedTitle)
        Fail("title not read back:",
             QString::fromLatin1(readTitle.toUtf8().toPercentEncoding()) + " instead of " +
                 QString::fromLatin1(expectedTitle.toUtf8().toPercentEncoding()));

    // Every other key reads as before.
    QMap<QString, QByteArray> valuesAfter = ReadAll(after);
    QMap<QString, QByteArray> others = valuesBefore;
    const auto plain = [](const QString &key) {
        return key.split(u'/', Qt::SkipEmptyParts).join(u'/');
    };
    for (const char *ident : {"data/date", "data/title"}) {
        // The key the store wrote: the one it read the value from, or the one it added (in the
        // section's spelling in the file, so not always "data").
        QStringList written{QString::fromLatin1(ident)};
        if (const auto key = KeyOf(valuesBefore, QString::fromLatin1(ident))) {
            others.remove(*key);
            written << plain(*key);
        }
        if (const auto key = KeyOf(valuesAfter, QString::fromLatin1(ident))) {
            valuesAfter.remove(*key);
            written << plain(*key);
        }
        // A key QSettings lists but reads under another name ("Data/date/" and "Data//date" are
        // read as "Data/date") gives what that name holds: ours.
        for (QMap<QString, QByteArray> *values : {&others, &valuesAfter})
            values->removeIf(
                [&](const auto &entry) { return written.contains(plain(entry.key())); });
    }
    if (valuesAfter != others) {
        QString keys;
        for (auto it = others.cbegin(); it != others.cend(); ++it)
            if (valuesAfter.value(it.key()) != it.value())
                keys += it.key() + " ";
        for (auto it = valuesAfter.cbegin(); it != valuesAfter.cend(); ++it)
            if (!others.contains(it.key()))
                keys += "+" + it.key() + " ";
        Fail("another key changed:", keys);
    }

    // Every old byte outside the old date and title values is still there, in order, and not
    // much more than the two new lines (and a section header or two) was added.
    QList<std::pair<qsizetype, qsizetype>> oldValues;
    for (const char *ident : {"data/date", "data/title"}) {
        const auto key = KeyOf(valuesBefore, QString::fromLatin1(ident));
        // Each of its lines may be the one replaced; its other lines stay and are found anyway.
        for (const IniLine &line : IniLines(before))
            if (key && line.kind == IniLine::Key && line.name == *key)
                oldValues.append({line.equals + 1, line.end});
    }
    qsizetype kept = 0;
    if (!KeptInOrder(before, oldValues, after, kept))
        Fail("an old byte is gone");
    const qsizetype added = after.size() - kept;
    // The old values of lines that were not the ones read stay where they were; they count as
    // added here.
    qsizetype oldValueBytes = 0;
    for (const auto &[from, to] : oldValues)
        oldValueBytes += to - from;
    const qsizetype allowed = IniEscapedString(date).size() + IniEscapedString(title).size() +
                              oldValueBytes + 2 * qsizetype(sizeof "[data]\r\n\r\n[General]\r\n") +
                              32;
    if (added > allowed)
        Fail("too much was added", QString::number(added));
    return 0;
}
