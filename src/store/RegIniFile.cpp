#include "store/RegIniFile.h"

#include "core/CountdownNames.h"
#include "core/Errors.h"
#include "store/CheckedEdit.h"
#include "store/Countdowns.h"
#include "store/FileReplace.h"
#include "store/StoreFile.h"
#include "store/StoreLog.h"
#include "store/StorePath.h"
#include "store/Temporaries.h"
#include "store/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <unistd.h>

namespace {

// Fails with the cause errno tells.
[[noreturn]] void FailFor(int error, const char *pattern, const QString &name)
{
    FailInStore(pattern, name, CauseOfError(error), error);
}

} // namespace

TRegIniFile::TRegIniFile(const std::string &key)
    : fileName_(StoreFileName(QString::fromStdString(key).section(QLatin1Char('\\'), -1)))
{}

TRegIniFile::TRegIniFile(const std::string &, const QString &fileName,
                         std::optional<std::string> keptName)
    : fileName_(fileName), keptName_(std::move(keptName))
{}

const TRegIniFile::Contents &TRegIniFile::Stored()
{
    if (contents_)
        return *contents_;
    Contents &c = contents_.emplace();
    // A link the store may not follow, or something that cannot be a settings file, is a store
    // we may not read: as good as none.
    const SystemCalls &calls = StoreCalls();
    bool refused = false;
    const std::optional<StorePlace> place =
        OpenStorePlace(QFile::encodeName(fileName_).toStdString(), calls, false, &refused);
    if (!place) {
        c.state = refused           ? Contents::RefusedLink
                  : errno == ENOENT ? Contents::Absent
                                    : Contents::Unreadable;
        return c;
    }
    const std::optional<StoreFile> file = OpenStoreFile(*place, calls);
    if (!file) {
        c.state = Contents::Unreadable;
        return c;
    }
    switch (file->kind) {
    case StoreFile::Absent:
        c.state = Contents::Absent;
        return c;
    case StoreFile::Other:
        c.state = Contents::Unreadable;
        return c;
    case StoreFile::TooLarge:
        c.state = Contents::TooLarge;
        return c;
    case StoreFile::Regular:
        break;
    }
    // The bytes first, to remember what QSettings reads from them for the next save.
    const std::optional<QByteArray> bytes = ReadStoreFile(*file, calls);
    // QSettings reads by path (the resolved one, whose name it remembers the file by): what it
    // read counts only where that path still reaches the file opened above.
    const std::string path = place->Path();
    const QSettings settings(QFile::decodeName(QByteArray::fromStdString(path)),
                             QSettings::IniFormat);
    struct stat after
    {
    };
    if (settings.status() == QSettings::AccessError ||
        Retrying([&] { return calls.fstatat(AT_FDCWD, path.c_str(), &after, 0); }) != 0 ||
        after.st_dev != file->status.st_dev || after.st_ino != file->status.st_ino) {
        c.state = Contents::Unreadable;
        return c;
    }
    // A file with a line QSettings cannot make sense of (FormatError) still gives every value it
    // could read, and they are the user's.
    c.state = Contents::Read;
    for (const QString &key : settings.allKeys())
        c.values.insert(key, settings.value(key));
    if (bytes)
        RememberReading(*bytes, IniReadingOf(c.values));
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
        FailInStore(FailedToGetData, name, StoreCause::TooLarge);
    case Contents::RefusedLink: // said, as the person would otherwise never learn why
        FailInStore(FailedToGetData, name, StoreCause::ForeignLink);
    case Contents::Read:
        break;
    }
    const std::optional<QString> key =
        StoredKey(stored.values.keys(), QString::fromStdString(section), name);
    if (!key)
        return defaultValue;
    const QVariant &value = stored.values[*key];
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        FailInStore(InvalidDataType, name);
    // A stored string ends at its first zero character.
    const QString text = value.toString();
    return text.left(text.indexOf(QChar(u'\0'))).toStdString();
}

void TRegIniFile::WriteString(const std::string &section, const std::string &ident,
                              const std::string &value)
{
    const QString sectionName = QString::fromStdString(section);
    // The folders are made now, each owned as the folder it is made in.
    const QString folder = QFileInfo(fileName_).path();
    bool refused = false;
    if (!MakeFolders(QFile::encodeName(folder).toStdString(), StoreCalls(), &refused))
        FailInStore(FailedToCreateKey, sectionName, WalkCause(refused, errno), errno);
    pending_.append({sectionName, QString::fromStdString(ident), ToQString(value)});
}

void TRegIniFile::UpdateFile()
{
    if (pending_.isEmpty())
        return;
    const QString firstIdent = pending_.front().ident;
    const SystemCalls &calls = StoreCalls();

    bool refused = false;
    const std::optional<StorePlace> place =
        OpenStorePlace(QFile::encodeName(fileName_).toStdString(), calls, false, &refused);
    if (!place)
        FailInStore(FailedToSetData, firstIdent, WalkCause(refused, errno), errno);

    // The file as it is now, whatever this object read before, opened once: its bytes, and what
    // QSettings reads from them. Writing over what we cannot read would drop it.
    std::optional<StoreFile> old = OpenStoreFile(*place, calls);
    if (!old)
        FailFor(errno, FailedToSetData, firstIdent);
    if (old->kind == StoreFile::Other)
        FailInStore(FailedToSetData, firstIdent, StoreCause::NotRegular);
    if (old->kind == StoreFile::TooLarge)
        FailInStore(FailedToSetData, firstIdent, StoreCause::TooLarge);
    QByteArray bytes;
    IniReading reading;
    if (old->kind == StoreFile::Regular) {
        // A file made read-only is left as it is, as a direct write would leave it.
        std::optional<QByteArray> read = ReadStoreFile(*old, calls);
        if (!read)
            FailInStore(FailedToSetData, firstIdent, StoreCause::SystemError,
                        old->fd < 0 ? EACCES : errno);
        if (::faccessat(place->folder, place->name.c_str(), W_OK, 0) != 0) {
            if (errno == EACCES)
                FailInStore(FailedToSetData, firstIdent, StoreCause::ReadOnlyFile);
            FailFor(errno, FailedToSetData, firstIdent);
        }
        bytes = std::move(*read);
        // QSettings reads the very file these bytes came from; where it cannot be given a second
        // name, the bytes are read from a scratch file.
        if (!bytes.isEmpty()) {
            std::optional<IniReading> before = RememberedReading(bytes);
            if (!before)
                before = ReadLinked(*place, old->fd, calls);
            if (!before)
                before = ReadBeside(*place, bytes, calls);
            if (!before)
                FailFor(errno, FailedToSetData, firstIdent);
            reading = std::move(*before);
        }
    }

    QList<IniValue> values;
    for (const Pending &p : std::as_const(pending_))
        values.append({p.section, p.ident, p.value});
    if (keptName_)
        values.append({QLatin1String(CountdownSection), QLatin1String(CountdownNameKey),
                       ToQString(*keptName_)});
    qsizetype failed = -1;
    std::optional<IniEdit> edited = EditChecked(*place, bytes, reading, values, calls, failed);
    // A scratch file that could not be written is the save's failure, as a failed write of the
    // file would be; an edit no text can make is this value's.
    if (!edited) {
        if (failed >= 0)
            FailInStore(FailedToSetData, pending_.at(failed).ident);
        FailFor(errno, FailedToSetData, firstIdent);
    }

    if (edited->text.size() > LargestStoreFile) {
        // A file that the next start would refuse to read would lose the target: the value that
        // makes it too large is not kept.
        const auto longest = std::max_element(
            pending_.cbegin(), pending_.cend(),
            [](const Pending &a, const Pending &b) { return a.value.size() < b.value.size(); });
        FailInStore(FailedToSetData, longest->ident, StoreCause::TooLarge);
    }
    if (!ReplaceFile(*place, *old,
                     std::string_view(edited->text.constData(), size_t(edited->text.size())),
                     calls))
        FailFor(errno, FailedToSetData, firstIdent);
    RememberReading(edited->text, std::move(edited->reading));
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
