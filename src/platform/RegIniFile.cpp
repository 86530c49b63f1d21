#include "platform/RegIniFile.h"

#include "core/Errors.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const char *pattern, const QString &name)
{
    throw ERegistryException(FormatMessage(pattern, name.toStdString()));
}

// The key of section/ident as the file spells it: section and value names match without regard to
// letter case, as they always have for the program's users, and an existing spelling is kept on
// writing. present tells whether the value is there.
QString StoredKey(const QMap<QString, QVariant> &values, const QString &section,
                  const QString &ident, bool &present)
{
    QString group = section;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        if (slash < 0 ||
            QStringView(it.key()).left(slash).compare(section, Qt::CaseInsensitive) != 0)
            continue;
        group = it.key().left(slash);
        if (QStringView(it.key()).mid(slash + 1).compare(ident, Qt::CaseInsensitive) == 0) {
            present = true;
            return it.key();
        }
    }
    present = false;
    return group + QLatin1Char('/') + ident;
}

enum class FileKind { Absent, Regular, TooLarge, Other };

// What stands at the store's place, without opening it: a named pipe or a device is never
// opened (an open of a pipe waits for a writer), and a huge file is never parsed.
FileKind KindOf(const QString &fileName)
{
    struct stat st
    {
    };
    if (stat(QFile::encodeName(fileName).constData(), &st) != 0)
        return errno == ENOENT ? FileKind::Absent : FileKind::Other;
    if (!S_ISREG(st.st_mode))
        return FileKind::Other;
    return st.st_size > LargestStoreFile ? FileKind::TooLarge : FileKind::Regular;
}

// --- The INI text, as QSettings writes it, so that the file reads back the same either way. ---

void AppendEscapedKey(const QString &key, QByteArray &out)
{
    static const char hex[] = "0123456789ABCDEF";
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
}

void AppendEscapedString(const QString &text, QByteArray &out)
{
    const bool utf8 = !(text.startsWith(QLatin1String("@ByteArray(")) ||
                        text.startsWith(QLatin1String("@Variant(")));
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfHexDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            needsQuotes = true;
        const bool hexDigit =
            (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
        if (escapeNextIfHexDigit && hexDigit) {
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
        default:
            if (ch <= 0x1f || (ch >= 0x7f && !utf8)) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfHexDigit = true;
            } else if (ch < 0x80) {
                out += static_cast<char>(ch);
            } else if (QChar::isHighSurrogate(ch) && i + 1 < text.size() &&
                       text.at(i + 1).isLowSurrogate()) {
                out += text.mid(i, 2).toUtf8();
                ++i;
            } else {
                out += QString(QChar(ch)).toUtf8();
            }
        }
    }
    if (needsQuotes ||
        (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QString VariantText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QString: {
        const QString text = value.toString();
        return text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    }
    case QMetaType::QByteArray:
        return QStringLiteral("@ByteArray(") + QLatin1String(value.toByteArray()) +
               QLatin1Char(')');
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QStringLiteral("@Rect(%1 %2 %3 %4)")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QStringLiteral("@Size(%1 %2)").arg(s.width()).arg(s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QStringLiteral("@Point(%1 %2)").arg(p.x()).arg(p.y());
    }
    default: {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        stream << value;
        return QStringLiteral("@Variant(") + QLatin1String(bytes) + QLatin1Char(')');
    }
    }
}

void AppendValue(const QVariant &value, QByteArray &out)
{
    const int type = value.metaType().id();
    const bool list = type == QMetaType::QStringList ||
                      (type == QMetaType::QVariantList && value.toList().size() != 1);
    if (!list) {
        AppendEscapedString(VariantText(value), out);
        return;
    }
    const QVariantList items = value.toList();
    if (items.isEmpty()) {
        out += "@Invalid()";
        return;
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i != 0)
            out += ", ";
        AppendEscapedString(VariantText(items.at(i)), out);
    }
}

// The whole file for a map of "section/key" (or a bare key for the General section) to values.
QByteArray IniText(const QMap<QString, QVariant> &values)
{
    QMap<QString, QList<std::pair<QString, QVariant>>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        sections[section].append({it.key().mid(slash + 1), it.value()});
    }
    QByteArray out;
    bool first = true;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        QByteArray header;
        AppendEscapedKey(it.key(), header);
        if (header.isEmpty())
            header = "General";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            header.prepend('%');
        if (!first)
            out += '\n';
        first = false;
        out += '[' + header + "]\n";
        for (const auto &[key, value] : it.value()) {
            AppendEscapedKey(key, out);
            out += '=';
            AppendValue(value, out);
            out += '\n';
        }
    }
    return out;
}

// --- Replacing the file in one step, every result checked. ---

bool WriteAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

// Writes the new file beside the old one, syncs it and renames it over the old one. On any
// failure the temporary file is removed and the old file is untouched.
bool ReplaceFile(const QString &fileName, const QByteArray &contents)
{
    const QFileInfo info(fileName);
    QByteArray pattern = QFile::encodeName(fileName) + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return false;
    mode_t mode = 0666;
    struct stat old
    {
    };
    const bool replacing = stat(QFile::encodeName(fileName).constData(), &old) == 0;
    if (replacing) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, contents);
    if (ok && replacing) {
        // QSettings takes a file whose size and modification time (to the millisecond) are those
        // it read before as unchanged. A new file of the same size written within the same
        // millisecond would be read as the old one: its time is moved a millisecond on.
        struct stat written
        {
        };
        const auto ms = [](const timespec &t) {
            return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
        };
        if (fstat(fd, &written) == 0 && ms(written.st_mtim) <= ms(old.st_mtim)) {
            const qint64 later = ms(old.st_mtim) + 1;
            const timespec times[2] = {{0, UTIME_OMIT}, {later / 1000, (later % 1000) * 1000000}};
            ok = futimens(fd, times) == 0;
        }
    }
    ok = ok && fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(pattern.constData(), QFile::encodeName(fileName).constData()) == 0;
    if (!ok) {
        ::unlink(pattern.constData());
        return false;
    }
    // The rename itself is made durable; the new contents are whole either way.
    const int dir = ::open(QFile::encodeName(info.absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    return true;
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
    switch (KindOf(fileName_)) {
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
    QSettings settings(fileName_, QSettings::IniFormat);
    switch (settings.status()) {
    case QSettings::AccessError:
        c.state = Contents::Unreadable;
        return c;
    case QSettings::FormatError:
        c.state = Contents::Broken;
        return c;
    case QSettings::NoError:
        break;
    }
    c.state = Contents::Read;
    for (const QString &key : settings.allKeys())
        c.values.insert(key, settings.value(key));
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
    case Contents::Broken:
        Fail(FailedToGetData, name);
    case Contents::Read:
        break;
    }
    bool present = false;
    const QString key = StoredKey(stored.values, QString::fromStdString(section), name, present);
    if (!present)
        return defaultValue;
    const QVariant &value = stored.values[key];
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        Fail(InvalidDataType, name);
    return value.toString().toStdString();
}

void TRegIniFile::WriteString(const std::string &section, const std::string &ident,
                              const std::string &value)
{
    const QString sectionName = QString::fromStdString(section);
    if (!QDir().mkpath(QFileInfo(fileName_).absolutePath()))
        Fail(FailedToCreateKey, sectionName);
    pending_.append({sectionName, QString::fromStdString(ident), QString::fromStdString(value)});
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
        // A link to nothing: where it should lead is not ours to decide.
        if (target.isEmpty())
            Fail(FailedToSetData, firstIdent);
    }

    const Contents &stored = Stored();
    QMap<QString, QVariant> values;
    switch (stored.state) {
    case Contents::Absent:
    case Contents::Broken: // rewritten whole
        break;
    case Contents::Unreadable: // writing now would drop what we cannot read
    case Contents::TooLarge:
        Fail(FailedToSetData, firstIdent);
    case Contents::Read:
        // A file made read-only is left as it is, as a direct write would leave it.
        if (::access(QFile::encodeName(target).constData(), W_OK) != 0)
            Fail(FailedToSetData, firstIdent);
        values = stored.values; // what else the file holds is kept
        break;
    }
    for (const Pending &p : std::as_const(pending_)) {
        bool present = false;
        values.insert(StoredKey(values, p.section, p.ident, present), p.value);
    }

    const QByteArray contents = IniText(values);
    if (contents.size() > LargestStoreFile) {
        // A file that the next start would refuse to read would lose the target: the value that
        // makes it too large is not kept.
        const auto longest = std::max_element(
            pending_.cbegin(), pending_.cend(),
            [](const Pending &a, const Pending &b) { return a.value.size() < b.value.size(); });
        Fail(FailedToSetData, longest->ident);
    }
    if (!ReplaceFile(target, contents))
        Fail(FailedToSetData, firstIdent);
    pending_.clear();
}

std::unique_ptr<TCustomIniFile> OpenRegIniFile(const std::string &key)
{
    return std::make_unique<TRegIniFile>(key);
}
