#include "app/R2OUnit1.h"

#include "app/TallimarUnit2.h"
#include "app/ZoneDialog.h"
#include "ui_R2OUnit1.h"

#include "app/Countdowns.h"
#include "app/Program.h"
#include "core/Countdown.h"
#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/Accessible.h"
#include "platform/Application.h"
#include "platform/Autostart.h"
#include "platform/Clock.h"
#include "platform/Contrast.h"
#include "platform/Edit.h"
#include "platform/Locale.h"
#include "platform/Notifier.h"
#include "store/Countdowns.h"
#include "store/RegIniFile.h"
#include "store/Text.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : TForm(parent), ui_(std::make_unique<Ui::TForm1>())
{
    // A fixed frame with a system menu, minimise and close, and no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    ui_->setupUi(this);
    Loaded();
    setFixedSize(size());
    move(183, 108);
    SetCaption(windowTitle());

    Label2 = ui_->Label2;
    Label3 = ui_->Label3;
    Label4 = ui_->Label4;
    Label5 = ui_->Label5;
    Edit1 = ui_->Edit1;
    Edit2 = ui_->Edit2;
    Edit3 = ui_->Edit3;
    Edit4 = ui_->Edit4;
    Button1 = ui_->Button1;
    Button2 = ui_->Button2;
    Button3 = ui_->Button3;
    // The greyed letter of "T" or "B" (the state it shows) stays readable under every scheme.
    for (QWidget *button : {Button1, Button2, Button3})
        KeepReadable(button, QPalette::Disabled, QPalette::ButtonText, QPalette::ButtonText);
    // What a screen reader says of the three buttons: their keys, and the state "T" and "B" show.
    ExposeKey(Button1, QStringLiteral("F1"));
    Button1->setAccessibleDescription(tr("Configure (F1)"));
    const auto onTop = [this] { return FormStyle() == fsStayOnTop; };
    ExposeToggle(Button2, onTop, QStringLiteral("T"));
    Button2->setAccessibleDescription(tr("Keep the window above the others (T)"));
    // "B" is the way back, not a state: only "T" reads as checked while the window is on top.
    ExposeKey(Button3, QStringLiteral("B"));
    Button3->setAccessibleDescription(tr("Stop keeping the window above the others (B)"));

    // The boxes keep their own menu (Copy, Select All), with the window's below it.
    for (TEdit *box : {Edit1, Edit2, Edit3, Edit4}) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint &at) {
            QMenu *menu = box->createStandardContextMenu();
            menu->addSeparator();
            ShowMenu(CountdownMenu(menu), box->mapToGlobal(at));
        });
    }

    Timer1 = new TTimer(this);
    Timer1->SetInterval(1000);
    // Each tick lands just after the moment the shown second changes, so the count is never a
    // second behind; without a target, once a second.
    // An armed target's moment gets a tick of its own, so that it is announced as it comes.
    Timer1->SetSchedule([this] {
        const double left = TimeLeft();
        return std::min({TargetDate == 0 ? 1000 : NextTickDelay(left), MomentDelay(watch_, left),
                         ReminderDelay(reminders_, left)});
    });
    Timer1->OnTimer(this, &TForm1::Timer1Timer);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    Application->Guard([this] {
        LoadSettings(
            StoreOpener(), DecimalSeparator(),
            [this](const std::string &title) { SetCaption(ToQString(title)); }, TargetDate,
            CurrentCountdown().value_or(ProgramTitle));
    });
    // A zone of its own is read apart, so that a broken date still counts in it and a broken
    // zone still shows the date; the choices likewise.
    Application->Guard([this] { SetZone(LoadZone(StoreOpener())); });
    Choices = {};
    Application->Guard([this] { Choices = LoadChoices(StoreOpener()); });
}

void TForm1::SetZone(const std::string &zone)
{
    // A zone this system does not know (a file from another machine) counts in local time.
    zoneRules_ = NamedZone(zone);
    Zone = zoneRules_ ? zone : std::string();
    occurrenceOf_ = 0; // found again in the new zone
}

TPresent TForm1::CountdownPresent() const
{
    return zoneRules_ ? PresentIn(*zoneRules_, Present()) : Present();
}

const TZoneRules &TForm1::CountdownZone() const
{
    return zoneRules_ ? *zoneRules_ : LocalZone();
}

double TForm1::TimeLeft() const
{
    const TDateTime counted =
        occurrenceOf_ == TargetDate && occurrence_ != 0 ? occurrence_ : TargetDate;
    return DaysLeft(counted, CountdownPresent(), CountdownZone());
}

double TForm1::FollowOccurrence()
{
    const double left = TimeLeft();
    if (occurrenceOf_ == TargetDate && occurrenceRepeat_ == Choices.repeat && occurrence_ != 0 &&
        (Choices.repeat == Repeat::Never || left > 0))
        return left;
    occurrence_ = NextOccurrence(TargetDate, Choices.repeat, LocaleCalendar(), CountdownPresent(),
                                 CountdownZone());
    occurrenceOf_ = TargetDate;
    occurrenceRepeat_ = Choices.repeat;
    return TimeLeft();
}

void TForm1::ReloadSettings()
{
    FormCreate();
    WatchTarget();
    Timer1Timer();
    if (Form2 && Form2->isVisible())
        Form2->TakeStored();
}

void TForm1::FollowFile()
{
    std::string title;
    TDateTime target = 0;
    std::string zone;
    CountdownChoices choices;
    try {
        LoadSettings(
            StoreOpener(), DecimalSeparator(), [&title](const std::string &t) { title = t; },
            target, CurrentCountdown().value_or(ProgramTitle));
        zone = LoadZone(StoreOpener());
        choices = LoadChoices(StoreOpener());
    } catch (const std::exception &) {
        return; // half written, or broken: said at the next save, as before
    }
    SetCaption(ToQString(title));
    TargetDate = target;
    SetZone(zone);
    Choices = choices;
    WatchTarget();
    Timer1Timer();
    if (Form2 && Form2->isVisible())
        Form2->TakeStored();
}

QMenu *TForm1::CountdownMenu(QMenu *menu)
{
    const std::optional<std::string> countdown = CurrentCountdown();
    QAction *fresh = menu->addAction(tr("New countdown"));
    fresh->setObjectName(QStringLiteral("NewCountdown"));
    connect(fresh, &QAction::triggered, this, [] {
        Application->Guard([] {
            if (!StartCountdown(NextFreeCountdown()))
                throw EProgramError("Failed to start '%s'", "tallimar");
        });
    });
    QAction *login = menu->addAction(tr("Start at login"));
    login->setObjectName(QStringLiteral("StartAtLogin"));
    login->setCheckable(true);
    login->setChecked(StartsAtLogin(countdown));
    connect(login, &QAction::toggled, this, [countdown](bool start) {
        Application->Guard([&] { SetStartAtLogin(countdown, start); });
    });
    // After the items the menu had, so that their places (and the keys that reach them) stay.
    QAction *zone = menu->addAction(tr("Time zone…"));
    zone->setObjectName(QStringLiteral("TimeZone"));
    connect(zone, &QAction::triggered, this, [this] { ChooseZone(); });
    AddChoiceMenus(menu);
    if (countdown) {
        menu->addSeparator();
        QAction *remove = menu->addAction(tr("Remove this countdown…"));
        remove->setObjectName(QStringLiteral("RemoveCountdown"));
        connect(remove, &QAction::triggered, this, [this] { RemoveCountdown(); });
    }
    return menu;
}

void TForm1::ShowMenu(QMenu *menu, const QPoint &where)
{
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(where);
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    ShowMenu(CountdownMenu(new QMenu(this)), event->globalPos());
}

void TForm1::ChooseZone()
{
    Application->Guard([this] {
        const std::optional<std::string> chosen = AskZone(this, Zone);
        if (!chosen || *chosen == Zone)
            return;
        // The target keeps its date and time, now read in the chosen zone, as calendars do.
        SaveZone(StoreOpener(), *chosen);
        SetZone(*chosen);
        // The moment moved: it is armed again only if it is still ahead, never told at once.
        watch_ = MomentWatch{};
        WatchTarget();
        Timer1Timer();
    });
}

void TForm1::RemoveCountdown()
{
    Application->Guard([this] {
        const std::optional<std::string> countdown = CurrentCountdown();
        if (!countdown)
            return;
        QMessageBox ask(QMessageBox::Question, Caption(),
                        tr("Remove the countdown \u201c%1\u201d? Its target and title are lost.")
                            .arg(ToQString(*countdown)),
                        QMessageBox::NoButton, this);
        QPushButton *remove = ask.addButton(tr("Remove"), QMessageBox::DestructiveRole);
        ask.setDefaultButton(ask.addButton(QMessageBox::Cancel));
        ask.exec();
        if (ask.clickedButton() != remove)
            return;
        SetStartAtLogin(countdown, false);
        RemoveCountdownFile(*countdown);
        // Nothing is left to count down to: the window goes, and the program with it.
        QCoreApplication::quit();
    });
}

void TForm1::WatchTarget()
{
    const double left = FollowOccurrence();
    watch_ = WatchMoment(watch_, occurrence_, left).watch;
    reminders_ = WatchReminders(reminders_, occurrence_, left, Choices.reminders).watch;
}

void TForm1::AnnounceReminder(std::int32_t minutes)
{
    const QString title = Caption().isEmpty() ? QStringLiteral("Tallimar") : Caption();
    // In the largest whole unit, as the menu and the command line give it.
    const QString when =
        minutes % 1440 == 0 ? tr("In %Ln day(s): %1", "a reminder's notice", minutes / 1440)
        : minutes % 60 == 0 ? tr("In %Ln hour(s): %1", "a reminder's notice", minutes / 60)
                            : tr("In %Ln minute(s): %1", "a reminder's notice", minutes);
    TNotice notice{QStringLiteral("Tallimar"),
                   QLatin1String(ProgramIconName),
                   QLatin1String(DesktopFileId),
                   when.arg(title),
                   MomentText(occurrence_),
                   tr("Show", "the notification's button that brings the window back")};
    notice.reminder = true;
    Notifier()->Notify(notice, [this](const QString &token) { BringToFront(token); });
}

void TForm1::Choose(const ChoiceChanges &changes)
{
    Application->Guard([&] {
        SaveChoices(StoreOpener(), changes);
        Choices.repeat = changes.repeat.value_or(Choices.repeat);
        Choices.reminders = changes.reminders.value_or(Choices.reminders);
        Choices.countUp = changes.countUp.value_or(Choices.countUp);
        Choices.sound = changes.sound.value_or(Choices.sound);
        // Another repeat moves the moment counted to: armed again only if it is still ahead.
        if (changes.repeat)
            watch_ = MomentWatch{};
        WatchTarget();
        Timer1Timer();
    });
}

void TForm1::AddChoiceMenus(QMenu *menu)
{
    const auto group = [](QMenu *sub) {
        auto *exclusive = new QActionGroup(sub);
        exclusive->setExclusive(true);
        return exclusive;
    };
    QMenu *repeat = menu->addMenu(tr("Repeat"));
    repeat->menuAction()->setObjectName(QStringLiteral("Repeat"));
    QActionGroup *repeats = group(repeat);
    const std::pair<Repeat, QString> repeatItems[] = {
        {Repeat::Never, tr("Never")},         {Repeat::Yearly, tr("Every year")},
        {Repeat::Monthly, tr("Every month")}, {Repeat::Weekly, tr("Every week")},
        {Repeat::Daily, tr("Every day")},
    };
    for (const auto &[value, text] : repeatItems) {
        QAction *item = repeat->addAction(text);
        item->setObjectName(QStringLiteral("Repeat_") + QLatin1String(RepeatWord(value).data()));
        item->setCheckable(true);
        item->setChecked(Choices.repeat == value);
        repeats->addAction(item);
        connect(item, &QAction::triggered, this, [this, value = value] {
            if (Choices.repeat != value)
                Choose({.repeat = value});
        });
    }

    QMenu *remind = menu->addMenu(tr("Remind me"));
    remind->menuAction()->setObjectName(QStringLiteral("RemindMe"));
    const std::pair<std::int32_t, QString> remindItems[] = {
        {1440, tr("A day before")}, {60, tr("An hour before")}, {10, tr("Ten minutes before")}};
    for (const auto &[minutes, text] : remindItems) {
        QAction *item = remind->addAction(text);
        item->setObjectName(QStringLiteral("Remind_%1").arg(minutes));
        item->setCheckable(true);
        const auto &kept = Choices.reminders;
        item->setChecked(std::find(kept.begin(), kept.end(), minutes) != kept.end());
        connect(item, &QAction::toggled, this, [this, minutes = minutes](bool on) {
            std::vector<std::int32_t> chosen = Choices.reminders;
            std::erase(chosen, minutes);
            if (on)
                chosen.push_back(minutes);
            std::sort(chosen.begin(), chosen.end(), std::greater<>());
            Choose({.reminders = chosen});
        });
    }

    QMenu *after = menu->addMenu(tr("After the moment"));
    after->menuAction()->setObjectName(QStringLiteral("AfterTheMoment"));
    QActionGroup *afters = group(after);
    const std::pair<bool, QString> afterItems[] = {{false, tr("Count on below zero")},
                                                   {true, tr("Count up")}};
    for (const auto &[up, text] : afterItems) {
        QAction *item = after->addAction(text);
        item->setObjectName(up ? QStringLiteral("CountUp") : QStringLiteral("CountOnBelowZero"));
        item->setCheckable(true);
        item->setChecked(Choices.countUp == up);
        afters->addAction(item);
        connect(item, &QAction::triggered, this, [this, up = up] {
            if (Choices.countUp != up)
                Choose({.countUp = up});
        });
    }

    // The moment's alarm, for this countdown alone; the notice comes either way.
    QAction *sound = menu->addAction(tr("Sound at the moment"));
    sound->setObjectName(QStringLiteral("SoundAtTheMoment"));
    sound->setCheckable(true);
    sound->setChecked(Choices.sound);
    connect(sound, &QAction::toggled, this, [this](bool on) {
        if (Choices.sound != on)
            Choose({.sound = on});
    });
}

void TForm1::AnnounceMoment(TDateTime moment)
{
    const QString title = Caption().isEmpty() ? QStringLiteral("Tallimar") : Caption();
    TNotice notice{QStringLiteral("Tallimar"),
                   QLatin1String(ProgramIconName),
                   QLatin1String(DesktopFileId),
                   title,
                   tr("The countdown to %1 has ended.").arg(MomentText(moment)),
                   tr("Show", "the notification's button that brings the window back")};
    notice.sound = Choices.sound;
    Notifier()->Notify(notice, [this](const QString &token) { BringToFront(token); });
    RequestAttention();
    // A screen reader says it once: the title and that the moment has come.
    Announce(this, notice.summary + QStringLiteral(": ") + notice.body);
}

void TForm1::Timer1Timer()
{
    Application->Guard([this] {
        const double left = FollowOccurrence();
        // The count moved on from the occurrence watched: its moment is told all the same.
        std::optional<TDateTime> came;
        if (watch_.armed && watch_.target != occurrence_) {
            const MomentStep due =
                WatchMoment(watch_, watch_.target,
                            DaysLeft(watch_.target, CountdownPresent(), CountdownZone()));
            watch_ = due.watch;
            if (due.announce)
                came = watch_.target;
        }
        const MomentStep step = WatchMoment(watch_, occurrence_, left);
        watch_ = step.watch;
        if (step.announce)
            came = occurrence_;
        const ReminderStep reminder =
            WatchReminders(reminders_, occurrence_, left, Choices.reminders);
        reminders_ = reminder.watch;
        if (TargetDate == 0) {
            Edit1->SetText(tr("Press", "the prompt in the four boxes: Press ? to Set"));
            Edit2->SetText(QStringLiteral("?"));
            Edit3->SetText(tr("to", "the prompt in the four boxes: Press ? to Set"));
            Edit4->SetText(tr("Set", "the prompt in the four boxes: Press ? to Set"));
            // Read as one sentence, not as four boxes ("Hours: ?"); told once, not every second.
            const QString prompt =
                QStringList{Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text()}.join(u' ');
            if (accessibleDescription() != prompt)
                setAccessibleDescription(prompt);
            // A cleared target leaves no count behind on the taskbar, where it would stand still.
            Application->SetTitle(QLatin1String(ProgramTitle));
            return;
        }
        // Counting up, the time since the moment, with no minus signs.
        const bool since = Choices.countUp && left < 0;
        const CountdownFigures figures = SplitDaysLeft(since ? -left : left);
        const QString description = since ? tr("The time since the moment") : QString();
        if (accessibleDescription() != description) // said once, not every second
            setAccessibleDescription(description);
        // In the locale's digits, as its calendar and the moment's notice write them.
        Edit1->SetText(InLocaleDigits(ToQString(IntToStr(figures.days))));
        Edit2->SetText(InLocaleDigits(ToQString(IntToStr(figures.hours))));
        Edit3->SetText(InLocaleDigits(ToQString(IntToStr(figures.minutes))));
        Edit4->SetText(InLocaleDigits(ToQString(IntToStr(figures.seconds))));
        // "3 Days 4:5:6" in English; in every language the count of days as it says it, the
        // plural chosen by the number of days (Qt writes no negative %n: the figure goes in as %1).
        const int many = figures.days == INT_MIN ? INT_MAX : std::abs(figures.days);
        const QString days = ToQString(IntToStr(figures.days));
        const QString clock = ToQString(CountdownClock(figures));
        Application->SetTitle(InLocaleDigits(
            since ? tr("%1 Days %2 since", "the taskbar's count of the time since the moment", many)
                        .arg(days, clock)
                  : tr("%1 Days", "the taskbar's count of days left", many).arg(days) +
                        QLatin1Char(' ') + clock));
        if (came)
            AnnounceMoment(*came);
        else if (reminder.due)
            AnnounceReminder(*reminder.due);
    });
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Keys that no box or button took: the buttons' own letters, and F1 for "?". A button that is
    // disabled does nothing, as when it is clicked.
    const QString text = event->text();
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        ShowMenu(CountdownMenu(new QMenu(this)), mapToGlobal(rect().center()));
        return;
    }
    QPushButton *button = nullptr;
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (event->key() == Qt::Key_F1 || text == QLatin1String("?"))
            button = Button1;
        else if (text.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0)
            button = Button2;
        else if (text.compare(QLatin1String("b"), Qt::CaseInsensitive) == 0)
            button = Button3;
    }
    if (!button) {
        TForm::keyPressEvent(event);
        return;
    }
    event->accept();
    button->click();
}

void TForm1::Button1Click()
{
    Application->Guard([] { Form2->ShowModal(); });
}

void TForm1::Button2Click()
{
    Application->Guard([this] {
        SetFormStyle(fsStayOnTop);
        Button2->setEnabled(false);
        Button3->setEnabled(true);
        ToggleChanged(Button2);
    });
}

void TForm1::Button3Click()
{
    Application->Guard([this] {
        SetFormStyle(fsNormal);
        Button2->setEnabled(true);
        Button3->setEnabled(false);
        ToggleChanged(Button2);
    });
}
