#include "RegIniFile.h"

#include "Errors.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// Section and value names match without regard to letter case, as they always have for the
// program's users; an existing spelling is kept on writing.
QString Spelled(const QStringList &names, const QString &name)
{
    for (const QString &candidate : names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    return {};
}

[[noreturn]] void Fail(const char *pattern, const std::string &name)
{
    throw ERegistryException(FormatMessage(pattern, name));
}

} // namespace

TRegIniFile::TRegIniFile(const std::string &key)
{
    const QString path = QString::fromStdString(key);
    application_ = path.section(QLatin1Char('\\'), -1);
}

std::string TRegIniFile::ReadString(const std::string &section, const std::string &ident,
                                    const std::string &defaultValue)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application_);
    switch (settings.status()) {
    case QSettings::AccessError:
        return defaultValue; // a store we may not read is as good as none
    case QSettings::FormatError:
        Fail("Failed to get data for '%s'", ident);
    case QSettings::NoError:
        break;
    }
    const QString group = Spelled(settings.childGroups(), QString::fromStdString(section));
    if (group.isEmpty())
        return defaultValue;
    settings.beginGroup(group);
    const QString key = Spelled(settings.childKeys(), QString::fromStdString(ident));
    if (key.isEmpty())
        return defaultValue;
    const QVariant value = settings.value(key);
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        Fail("Invalid data type for '%s'", ident);
    return value.toString().toStdString();
}

void TRegIniFile::WriteString(const std::string &section, const std::string &ident,
                              const std::string &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application_);
    if (!QDir().mkpath(QFileInfo(settings.fileName()).absolutePath()))
        Fail("Failed to create key %s", section);
    const QSettings::Status before = settings.status();
    if (before == QSettings::AccessError)
        Fail("Failed to set data for '%s'", ident); // writing now would drop what we cannot read

    QString group = Spelled(settings.childGroups(), QString::fromStdString(section));
    if (group.isEmpty())
        group = QString::fromStdString(section);
    settings.beginGroup(group);
    QString key = Spelled(settings.childKeys(), QString::fromStdString(ident));
    if (key.isEmpty())
        key = QString::fromStdString(ident);
    const QString text = QString::fromStdString(value);
    settings.setValue(key, text);
    settings.endGroup();
    settings.sync();

    // The status keeps its first error, so after a format error only a fresh read tells whether
    // the write went through.
    bool written = settings.status() == QSettings::NoError;
    if (before == QSettings::FormatError) {
        QSettings check(QSettings::NativeFormat, QSettings::UserScope, application_);
        written = check.value(group + QLatin1Char('/') + key) == QVariant(text);
    }
    if (!written)
        Fail("Failed to set data for '%s'", ident);
}

std::unique_ptr<TCustomIniFile> OpenRegIniFile(const std::string &key)
{
    return std::make_unique<TRegIniFile>(key);
}
