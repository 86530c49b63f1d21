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

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <climits>
#include <cstdlib>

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
    ExposeToggle(Button3, onTop, QStringLiteral("B"));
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
        return std::min(TargetDate == 0 ? 1000 : NextTickDelay(left), MomentDelay(watch_, left));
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
    // zone still shows the date.
    Application->Guard([this] { SetZone(LoadZone(StoreOpener())); });
}

void TForm1::SetZone(const std::string &zone)
{
    // A zone this system does not know (a file from another machine) counts in local time.
    zoneRules_ = NamedZone(zone);
    Zone = zoneRules_ ? zone : std::string();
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
    return DaysLeft(TargetDate, CountdownPresent(), CountdownZone());
}

void TForm1::ReloadSettings()
{
    FormCreate();
    WatchTarget();
    Timer1Timer();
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
        if (!chosen->empty() || !LoadZone(StoreOpener()).empty())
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
    watch_ = WatchMoment(watch_, TargetDate, TimeLeft()).watch;
}

void TForm1::AnnounceMoment()
{
    const QString title = Caption().isEmpty() ? QStringLiteral("Tallimar") : Caption();
    TNotice notice{QStringLiteral("Tallimar"),
                   QLatin1String(ProgramIconName),
                   QLatin1String(DesktopFileId),
                   title,
                   tr("The countdown to %1 has ended.").arg(MomentText(TargetDate)),
                   tr("Show", "the notification's button that brings the window back")};
    Notifier()->Notify(notice, [this](const QString &token) { BringToFront(token); });
    RequestAttention();
    Alert(this);
}

void TForm1::Timer1Timer()
{
    Application->Guard([this] {
        const double left = TimeLeft();
        const MomentStep step = WatchMoment(watch_, TargetDate, left);
        watch_ = step.watch;
        if (TargetDate == 0) {
            Edit1->SetText(tr("Press", "the prompt in the four boxes: Press ? to Set"));
            Edit2->SetText(QStringLiteral("?"));
            Edit3->SetText(tr("to", "the prompt in the four boxes: Press ? to Set"));
            Edit4->SetText(tr("Set", "the prompt in the four boxes: Press ? to Set"));
            // Read as one sentence, not as four boxes ("Hours: ?").
            setAccessibleDescription(
                QStringList{Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text()}.join(u' '));
            // A cleared target leaves no count behind on the taskbar, where it would stand still.
            Application->SetTitle(QLatin1String(ProgramTitle));
            return;
        }
        const CountdownFigures figures = SplitDaysLeft(left);
        setAccessibleDescription(QString());
        // In the locale's digits, as its calendar and the moment's notice write them.
        Edit1->SetText(InLocaleDigits(ToQString(IntToStr(figures.days))));
        Edit2->SetText(InLocaleDigits(ToQString(IntToStr(figures.hours))));
        Edit3->SetText(InLocaleDigits(ToQString(IntToStr(figures.minutes))));
        Edit4->SetText(InLocaleDigits(ToQString(IntToStr(figures.seconds))));
        // "3 Days 4:5:6" in English; in every language the count of days as it says it, the
        // plural chosen by the number of days (Qt writes no negative %n: the figure goes in as %1).
        const int many = figures.days == INT_MIN ? INT_MAX : std::abs(figures.days);
        Application->SetTitle(InLocaleDigits(tr("%1 Days", "the taskbar's count of days left", many)
                                                 .arg(ToQString(IntToStr(figures.days))) +
                                             QLatin1Char(' ') +
                                             ToQString(CountdownClock(figures))));
        if (step.announce)
            AnnounceMoment();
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
        ToggleChanged(Button3);
    });
}

void TForm1::Button3Click()
{
    Application->Guard([this] {
        SetFormStyle(fsNormal);
        Button2->setEnabled(true);
        Button3->setEnabled(false);
        ToggleChanged(Button2);
        ToggleChanged(Button3);
    });
}
