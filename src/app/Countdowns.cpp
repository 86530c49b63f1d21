#include "app/Countdowns.h"

#include "core/DateBoxEdit.h"
#include "core/DateTime.h"
#include "core/Errors.h"
#include "core/Reminders.h"
#include "core/SettingsStore.h"
#include "core/ZoneRules.h"
#include "platform/Application.h"
#include "platform/Autostart.h"
#include "platform/Clock.h"
#include "platform/DateEdit.h"
#include "platform/Instance.h"
#include "platform/Locale.h"
#include "platform/Translations.h"
#include "store/Countdowns.h"
#include "store/RegIniFile.h"
#include "store/Text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

void Say(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

QString Translated(const char *source)
{
    return QCoreApplication::translate("CommandLine", source);
}

QString Line(const std::optional<std::string> &name, const QString &file)
{
    QString title;
    TDateTime target = 0;
    QString when;
    const SettingsOpener open = [&file](const std::string &key) {
        return std::make_unique<TRegIniFile>(key, file);
    };
    try {
        LoadSettings(
            open, DecimalSeparator(),
            [&title](const std::string &text) { title = ToQString(text); }, target,
            name.value_or("Tallimar"));
        when = target == 0 ? Translated("(no target)") : MomentText(target);
        // A moment kept in a zone of its own is that zone's date and time; how it goes on, in the
        // words of the options that set it.
        QStringList kept;
        const std::string zone = LoadZone(open);
        if (!zone.empty())
            kept << ToQString(zone);
        const CountdownChoices choices = LoadChoices(open);
        if (choices.repeat != Repeat::Never)
            kept << QStringLiteral("repeat ") + QLatin1String(RepeatWord(choices.repeat).data());
        if (!choices.reminders.empty())
            kept << QStringLiteral("remind ") + ToQString(RemindersText(choices.reminders));
        if (choices.countUp)
            kept << QStringLiteral("count-up on");
        if (!choices.sound)
            kept << QStringLiteral("sound off");
        if (target != 0 && !kept.isEmpty())
            when += QStringLiteral(" (%1)").arg(kept.join(QStringLiteral("; ")));
    } catch (const std::exception &error) {
        when = Translated("(cannot be read: %1)").arg(ErrorMessage(error).section(u'\n', 0, 0));
    }
    // Each countdown one line of three fields, whatever its name and title hold; a name never
    // reads as the default countdown's mark.
    QString shown = name ? ToQString(ListField(*name)) : Translated("(default)");
    if (name && shown.startsWith(u'('))
        shown.prepend(u'\\');
    return shown + u'\t' + when + u'\t' + ToQString(ListField(title.toStdString())) + u'\n';
}

// A countdown for scripts: its name (null for the default one), its target as an ISO 8601 local
// date and time (null for none) with the zone it is kept in (null for local time), its title, its
// choices and its file; what cannot be read is said under "error".
QJsonObject Entry(const std::optional<std::string> &name, const QString &file)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("name"), name ? QJsonValue(ToQString(*name)) : QJsonValue());
    entry.insert(QStringLiteral("file"), file);
    const SettingsOpener open = [&file](const std::string &key) {
        return std::make_unique<TRegIniFile>(key, file);
    };
    try {
        QString title;
        TDateTime target = 0;
        LoadSettings(
            open, DecimalSeparator(),
            [&title](const std::string &text) { title = ToQString(text); }, target,
            name.value_or("Tallimar"));
        entry.insert(QStringLiteral("title"), title);
        CivilDate date{};
        if (target != 0 && DatePart(target, date)) {
            const TimeOfDay time = DecodeTime(target);
            entry.insert(QStringLiteral("target"),
                         QDateTime(QDate(date.year, date.month, date.day),
                                   QTime(time.hour, time.minute, time.second))
                             .toString(Qt::ISODate));
        } else {
            entry.insert(QStringLiteral("target"), QJsonValue());
        }
        const std::string zone = LoadZone(open);
        entry.insert(QStringLiteral("zone"), zone.empty() ? QJsonValue() : ToQString(zone));
        const CountdownChoices choices = LoadChoices(open);
        entry.insert(QStringLiteral("repeat"), QLatin1String(RepeatWord(choices.repeat).data()));
        QJsonArray reminders;
        for (const std::int32_t minutes : choices.reminders)
            reminders.append(minutes);
        entry.insert(QStringLiteral("remindMinutes"), reminders);
        entry.insert(QStringLiteral("countUp"), choices.countUp);
        entry.insert(QStringLiteral("sound"), choices.sound);
    } catch (const std::exception &error) {
        entry.insert(QStringLiteral("error"), ErrorMessage(error));
    }
    return entry;
}

// Runs a save of the command line's: a failure is one line on stderr and status 1; once done, a
// running window of the countdown is told.
int SaveAndTell(const std::function<void()> &save)
{
    try {
        save();
    } catch (const std::exception &error) {
        Say(stderr,
            QStringLiteral("tallimar: ") + ErrorMessage(error).replace(u'\n', u' ') + u'\n');
        return 1;
    }
    AskToReload(CountdownFile(CurrentCountdown()));
    return 0;
}

// A value the command line cannot take: one line on stderr, status 2, nothing written.
int Refuse(const QString &problem)
{
    Say(stderr, QStringLiteral("tallimar: ") + problem + u'\n');
    return 2;
}

} // namespace

int ListCountdowns(bool json)
{
    std::vector<KeptCountdown> all{{std::nullopt, CountdownFile(std::nullopt)}};
    for (KeptCountdown &countdown : NamedCountdowns())
        all.push_back(std::move(countdown));
    if (!json) {
        for (const KeptCountdown &countdown : all)
            Say(stdout, Line(countdown.name, countdown.file));
        return 0;
    }
    QJsonArray list;
    for (const KeptCountdown &countdown : all)
        list.append(Entry(countdown.name, countdown.file));
    Say(stdout, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)));
    return 0;
}

int SetCountdownTarget(const CommandLine &line)
{
    if (!line.setsTarget) {
        // The choices alone: the target and every other value stay as they are.
        return SaveAndTell([&] { SaveChoices(StoreOpener(), line.Choices()); });
    }
    const QString text = QString::fromStdString(line.moment);
    // "…T18:00+09:00" and "…Z" keep the moment at that offset; --zone names a zone.
    std::optional<std::string> zone = line.zone;
    std::string moment = line.moment;
    if (const std::optional<TrailingOffset> offset = SplitTrailingOffset(moment)) {
        if (zone) {
            return Refuse(
                Translated("'%1' has an offset of its own: it goes with no '--zone'").arg(text));
        }
        zone = OffsetZoneName(offset->offset);
        moment = std::string(offset->moment);
    }
    if (zone == "local")
        zone = std::string();
    if (zone && !zone->empty() && !NamedZone(*zone)) {
        return Refuse(Translated("'%1' is no time zone this system knows (write it as "
                                 "Asia/Tokyo, UTC+09:00 or local)")
                          .arg(ToQString(*zone)));
    }
    // What --list prints reads back as it stands, in every locale; else a date the date box reads
    // and a time.
    const std::optional<TDateTime> listed = ReadMomentText(QString::fromStdString(moment));
    const std::optional<MomentParts> parts = listed ? std::nullopt : SplitMomentText(moment);
    const QDate day = listed ? DayOfSerial(std::int32_t(std::floor(*listed)))
                      : parts
                          ? ReadDateText(QString::fromStdString(parts->date), LocaleDateBoxFormat())
                          : QDate();
    if (!day.isValid()) {
        return Refuse(Translated("'%1' is no date and time the program can read (write it as "
                                 "2030-12-24 18:00)")
                          .arg(text));
    }
    // 30 December 1899 is the day that stands for "no target": the dialog refuses it, and so does
    // this (a --set of it cleared the target and said nothing).
    if (SerialOfDay(day) == 0) {
        return Refuse(Translated("'%1' is 30 December 1899, the day that stands for no target; "
                                 "it cannot be a target")
                          .arg(text));
    }
    const TDateTime target =
        listed ? *listed
               : SerialOfDay(day) + TimeFraction(parts->hour, parts->minute, parts->second);
    return SaveAndTell([&] {
        std::string title = line.title.value_or(std::string());
        if (!line.title) {
            // The stored title stays; a date that cannot be read is replaced all the same.
            TDateTime old = 0;
            title = CurrentCountdown().value_or("Tallimar");
            try {
                LoadSettings(
                    StoreOpener(), DecimalSeparator(),
                    [&title](const std::string &stored) { title = stored; }, old, title);
            } catch (const EConvertError &) {
            }
        }
        SaveSettings(StoreOpener(), DecimalSeparator(), target, title, zone);
        if (line.Choices().Any())
            SaveChoices(StoreOpener(), line.Choices());
    });
}

std::string NextFreeCountdown()
{
    for (int number = 2;; ++number) {
        const std::string name =
            QCoreApplication::translate("Countdowns", "Countdown %1", "the name of a new countdown")
                .arg(number)
                .toStdString();
        const QString file = CountdownFile(name);
        // A countdown may run before its file exists, so both are checked.
        if (!QFileInfo::exists(file) && !IsRunningFor(file))
            return name;
    }
}

bool StartCountdown(const std::string &name)
{
    // The arguments go as a list, without a shell, so the space in "Countdown 2" does not split
    // the name.
    return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                   {QStringLiteral("--countdown"), QString::fromStdString(name),
                                    QStringLiteral("--configure")});
}

namespace {

std::optional<std::string> &Current()
{
    static std::optional<std::string> name;
    return name;
}

} // namespace

void SetCountdown(std::optional<std::string> name)
{
    Current() = name;
    SetStoreOpener(CountdownOpener(std::move(name)));
}

const std::optional<std::string> &CurrentCountdown()
{
    return Current();
}
