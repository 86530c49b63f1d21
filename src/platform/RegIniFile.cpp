#include "platform/RegIniFile.h"

#include "core/Errors.h"
#include "platform/FileReplace.h"
#include "platform/IniText.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a symbolic link to nothing would lead to, through a chain of links, when the folder it
// would be in is there; empty otherwise (a loop, a chain too long, a missing folder).
QString WhereALinkToNothingLeads(const QString &path)
{
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink(); ++hops) {
        if (hops == 40)
            return {};
        info = QFileInfo(info.symLinkTarget());
    }
    if (info.exists() || !QFileInfo(info.absolutePath()).isDir())
        return {};
    return info.absoluteFilePath();
}

// Makes the folder and those above it that are missing, each only for its user (0700), as the
// XDG rules ask of a configuration folder; true when the folder is there.
bool MakeFolders(const QString &folder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path.at(end) != '/')
            continue;
        const QByteArray part = path.left(end);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st
    {
    };
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

[[noreturn]] void Fail(const char *pattern, const QString &name)
{
    throw ERegistryException(FormatMessage(pattern, name.toStdString()));
}

// The key that section/ident is read from: section and value names match without regard to
// letter case, as they always have for the program's users. No value when it is not there.
std::optional<QString> StoredKey(const QList<QString> &keys, const QString &section,
                                 const QString &ident)
{
    for (const QString &key : keys) {
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        if (slash >= 0 && QStringView(key).left(slash).compare(section, Qt::CaseInsensitive) == 0 &&
            QStringView(key).mid(slash + 1).compare(ident, Qt::CaseInsensitive) == 0)
            return key;
    }
    return std::nullopt;
}

// Every value QSettings reads, under the keys it lists.
QMap<QString, QVariant> ValuesOf(const QSettings &settings)
{
    QMap<QString, QVariant> values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// What QSettings reads from an INI text: the text goes into a scratch file beside the store, only
// for its user, named as the replacement names its files (so that one a killed save leaves behind
// is removed by the next save), is read, and is removed. No value when that cannot be done.
std::optional<IniReading> ReadBeside(const QByteArray &store, const QByteArray &text)
{
    static unsigned serial = 0;
    // A new name each time: QSettings takes a file of a name it read before, of the same size and
    // modification time, as unchanged.
    const std::string name =
        TemporaryNamePrefix(store.toStdString(), ::getpid()) + "check" + std::to_string(++serial);
    if (!WriteNewFile(name, std::string_view(text.constData(), size_t(text.size()))))
        return std::nullopt;
    std::optional<IniReading> reading;
    {
        const QSettings settings(QFile::decodeName(QByteArray::fromStdString(name)),
                                 QSettings::IniFormat);
        if (settings.status() != QSettings::AccessError)
            reading = IniReadingOf(ValuesOf(settings));
    }
    RemoveFile(name);
    return reading;
}

enum class FileKind { Absent, Regular, TooLarge, Other };

// What stands at the store's place, before anything is opened: a named pipe or a device is never
// opened (an open of a pipe waits for a writer), and a huge file is never parsed.
FileKind KindOf(const QByteArray &path)
{
    struct stat st
    {
    };
    if (stat(path.constData(), &st) != 0)
        return errno == ENOENT ? FileKind::Absent : FileKind::Other;
    if (!S_ISREG(st.st_mode))
        return FileKind::Other;
    return st.st_size > LargestStoreFile ? FileKind::TooLarge : FileKind::Regular;
}

// The bytes of a regular file of at most LargestStoreFile bytes; no value when it cannot be read
// or has become something else.
std::optional<QByteArray> ReadSmallFile(const QByteArray &path, bool &tooLarge)
{
    tooLarge = false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st
    {
    };
    QByteArray bytes;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    while (ok) {
        char buffer[16384];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n >= 0;
        if (n <= 0)
            break;
        bytes.append(buffer, n);
        if (bytes.size() > LargestStoreFile) {
            tooLarge = true;
            ok = false;
        }
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return bytes;
}

} // namespace

QString StoreFileName(const QString &application)
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(folder) + QLatin1Char('/') + application + QStringLiteral(".conf");
}

TRegIniFile::TRegIniFile(const std::string &key)
    : fileName_(StoreFileName(QString::fromStdString(key).section(QLatin1Char('\\'), -1)))
{}

const TRegIniFile::Contents &TRegIniFile::Stored()
{
    if (contents_)
        return *contents_;
    Contents &c = contents_.emplace();
    switch (KindOf(QFile::encodeName(fileName_))) {
    case FileKind::Absent:
        c.state = Contents::Absent;
        return c;
    case FileKind::Other: // cannot be a settings file
        c.state = Contents::Unreadable;
        return c;
    case FileKind::TooLarge:
        c.state = Contents::TooLarge;
        return c;
    case FileKind::Regular:
        break;
    }
    const QSettings settings(fileName_, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError) {
        c.state = Contents::Unreadable;
        return c;
    }
    // A file with a line QSettings cannot make sense of (FormatError) still gives every value it
    // could read, and they are the user's.
    c.state = Contents::Read;
    c.values = ValuesOf(settings);
    return c;
}

std::string TRegIniFile::ReadString(const std::string &section, const std::string &ident,
                                    const std::string &defaultValue)
{
    const QString name = QString::fromStdString(ident);
    const Contents &stored = Stored();
    switch (stored.state) {
    case Contents::Absent:
    case Contents::Unreadable: // a store we may not or cannot read is as good as none
        return defaultValue;
    case Contents::TooLarge:
        Fail(FailedToGetData, name);
    case Contents::Read:
        break;
    }
    const std::optional<QString> key =
        StoredKey(stored.values.keys(), QString::fromStdString(section), name);
    if (!key)
        return defaultValue;
    const QVariant &value = stored.values[*key];
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        Fail(InvalidDataType, name);
    // A stored string ends at its first zero character.
    const QString text = value.toString();
    return text.left(text.indexOf(QChar(u'\0'))).toStdString();
}

void TRegIniFile::WriteString(const std::string &section, const std::string &ident,
                              const std::string &value)
{
    const QString sectionName = QString::fromStdString(section);
    if (!MakeFolders(QFileInfo(fileName_).absolutePath()))
        Fail(FailedToCreateKey, sectionName);
    pending_.append({sectionName, QString::fromStdString(ident), ToQString(value)});
}

void TRegIniFile::UpdateFile()
{
    if (pending_.isEmpty())
        return;
    const QString firstIdent = pending_.front().ident;

    // A symbolic link to the store keeps working: the file it points to is replaced.
    QString target = fileName_;
    const QFileInfo link(fileName_);
    if (link.isSymLink()) {
        target = link.canonicalFilePath();
        // A link to nothing yet (a dotfile manager links before the first save): the file is made
        // where the link leads, when that folder is there, and the link stays.
        if (target.isEmpty())
            target = WhereALinkToNothingLeads(fileName_);
        if (target.isEmpty())
            Fail(FailedToSetData, firstIdent);
    }

    // The file as it is now, whatever this object read before: its bytes, and what QSettings
    // reads from those very bytes.
    const QByteArray path = QFile::encodeName(target);
    QByteArray bytes;
    switch (KindOf(path)) {
    case FileKind::Absent:
        break;
    case FileKind::Other: // writing now would drop what we cannot read
    case FileKind::TooLarge:
        Fail(FailedToSetData, firstIdent);
    case FileKind::Regular: {
        // A file made read-only is left as it is, as a direct write would leave it.
        bool tooLarge = false;
        std::optional<QByteArray> read = ReadSmallFile(path, tooLarge);
        if (!read || ::access(path.constData(), W_OK) != 0)
            Fail(FailedToSetData, firstIdent);
        bytes = *read;
        break;
    }
    }
    bool unread = false;
    const IniReader read = [&path, &unread](const QByteArray &text) {
        std::optional<IniReading> reading = ReadBeside(path, text);
        unread = unread || !reading;
        return reading;
    };
    std::optional<IniReading> reading = bytes.isEmpty() ? IniReading() : read(bytes);
    if (!reading)
        Fail(FailedToSetData, firstIdent);

    // Each value goes on the line it is read from; a new one into the section as the file spells
    // it, or a new [section].
    for (const Pending &p : std::as_const(pending_)) {
        QString section = p.section, ident = p.ident;
        if (const std::optional<QString> key = StoredKey(reading->keys(), p.section, p.ident)) {
            const qsizetype slash = key->indexOf(QLatin1Char('/'));
            section = key->left(slash);
            ident = key->mid(slash + 1);
        } else {
            for (const IniLine &line : IniLines(bytes)) {
                if (line.kind == IniLine::Section &&
                    line.name.compare(p.section, Qt::CaseInsensitive) == 0) {
                    section = line.name;
                    break;
                }
            }
        }
        std::optional<IniEdit> edit = WithIniString(bytes, *reading, read, section, ident, p.value);
        // A scratch file that could not be written is the save's failure, as a failed write of
        // the file would be; an edit no text can make is this value's.
        if (!edit)
            Fail(FailedToSetData, unread ? firstIdent : p.ident);
        bytes = std::move(edit->text);
        reading = std::move(edit->reading);
    }

    if (bytes.size() > LargestStoreFile) {
        // A file that the next start would refuse to read would lose the target: the value that
        // makes it too large is not kept.
        const auto longest = std::max_element(
            pending_.cbegin(), pending_.cend(),
            [](const Pending &a, const Pending &b) { return a.value.size() < b.value.size(); });
        Fail(FailedToSetData, longest->ident);
    }
    if (!ReplaceFile(QFile::encodeName(target).toStdString(),
                     std::string_view(bytes.constData(), size_t(bytes.size()))))
        Fail(FailedToSetData, firstIdent);
    pending_.clear();
    // A later read of this object reads what the file holds now.
    contents_.reset();
}

std::unique_ptr<TCustomIniFile> OpenRegIniFile(const std::string &key)
{
    return std::make_unique<TRegIniFile>(key);
}

namespace {

SettingsOpener &OpenerInForce()
{
    static SettingsOpener opener = OpenRegIniFile;
    return opener;
}

} // namespace

const SettingsOpener &StoreOpener()
{
    return OpenerInForce();
}

void SetStoreOpener(SettingsOpener opener)
{
    OpenerInForce() = opener ? std::move(opener) : SettingsOpener(OpenRegIniFile);
}
