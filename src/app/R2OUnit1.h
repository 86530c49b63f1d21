// R2OUnit1: the main countdown window, TForm1 (Form1).
#pragma once

#include "core/DateTime.h"
#include "core/MomentWatch.h"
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

    // Counts in zone from now on ("" for local time); a name this system does not know is local.
    void SetZone(const std::string &zone);
    // The present on the clock of the countdown's zone, and that zone's rules.
    TPresent CountdownPresent() const;
    const TZoneRules &CountdownZone() const;
    // The real time left in days, between the present and the target's instant.
    double TimeLeft() const;

    // The window's menu: a new countdown, start at login, and on a named countdown its removal.
    QMenu *CountdownMenu(QMenu *menu);

protected:
    // The menu, on a right click or the Menu key anywhere on the window.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // "?" and F1 open the Configure dialog, "T" and "B" do what their buttons do.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The target's moment has come: a desktop notification and a call for the person's attention.
    void AnnounceMoment();
    void ShowMenu(QMenu *menu, const QPoint &where);
    // "Time zone…": the zone the moment is kept in, saved alone.
    void ChooseZone();
    void RemoveCountdown();

    std::unique_ptr<Ui::TForm1> ui_;
    MomentWatch watch_;
    std::unique_ptr<TZoneRules> zoneRules_;
};

extern TForm1 *Form1;
