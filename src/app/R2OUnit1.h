// R2OUnit1: the main countdown window, TForm1 (Form1).
#pragma once

#include "core/DateTime.h"
#include "core/MomentWatch.h"
#include "core/Reminders.h"
#include "core/SettingsStore.h"
#include "core/ZoneRules.h"
#include "platform/Form.h"
#include "platform/Timer.h"

#include <memory>

namespace Ui {
class TForm1;
}
class QLabel;
class QMenu;
class TEdit;
class QPushButton;

// The main window: four boxes with the time left, "?" for the Configure dialog, "T" and "B" for
// staying on top, and the one-second timer.
class TForm1 : public TForm
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    TTimer *Timer1;
    QLabel *Label2, *Label3, *Label4, *Label5;
    TEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QPushButton *Button1, *Button2, *Button3;
    TDateTime TargetDate = 0;
    // The zone the target's date and time are read in: an IANA name or "UTC+09:00"; empty for
    // the system's local time, which a change of the machine's zone moves.
    std::string Zone;

public Q_SLOTS:
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormCreate();

public:
    // Takes the target in force into the watch of its moment: a new target is armed when its
    // moment is still ahead; "OK" calls it as soon as it has set TargetDate.
    void WatchTarget();

    // Reads the target and the title again: the file was changed from the command line.
    void ReloadSettings();
    // The file changed under the window (whoever wrote it): what it holds now is shown; a file
    // that cannot be read as a whole keeps the count as it is, without a word, until it can.
    void FollowFile();

    // Counts in zone from now on ("" for local time); a name this system does not know is local.
    void SetZone(const std::string &zone);
    // The present on the clock of the countdown's zone, and that zone's rules.
    TPresent CountdownPresent() const;
    const TZoneRules &CountdownZone() const;
    // The real time left in days, between the present and the instant of the occurrence in force
    // (the target itself, unless it comes back).
    double TimeLeft() const;
    // The occurrence counted to: the target, or for one that comes back the next still to come.
    TDateTime Occurrence() const { return occurrence_; }
    // How the countdown goes on: repeat, reminders, count up; as stored.
    CountdownChoices Choices;

    // The window's menu: a new countdown, start at login, and on a named countdown its removal.
    QMenu *CountdownMenu(QMenu *menu);

protected:
    // The menu, on a right click or the Menu key anywhere on the window.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // "?" and F1 open the Configure dialog, "T" and "B" do what their buttons do.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The target's moment has come: a desktop notification and a call for the person's attention.
    void AnnounceMoment(TDateTime moment);
    void ShowMenu(QMenu *menu, const QPoint &where);
    // "Time zone…": the zone the moment is kept in, saved alone.
    void ChooseZone();
    void RemoveCountdown();
    // The time left to the occurrence in force, found again only where the one counted to has
    // come (or another target, zone or repeat is in force): a tick costs one DaysLeft.
    double FollowOccurrence();
    // A word before the moment, minutes before it.
    void AnnounceReminder(std::int32_t minutes);
    // Keeps a changed choice in the file, then counts by it.
    void Choose(const ChoiceChanges &changes);
    // The menus of the choices, their items checked as stored.
    void AddChoiceMenus(QMenu *menu);

    std::unique_ptr<Ui::TForm1> ui_;
    MomentWatch watch_;
    ReminderWatch reminders_;
    TDateTime occurrence_ = 0;
    // What occurrence_ was found for: the target, the repeat and the calendar.
    TDateTime occurrenceOf_ = 0;
    Repeat occurrenceRepeat_ = Repeat::Never;
    std::unique_ptr<TZoneRules> zoneRules_;
};

extern TForm1 *Form1;
