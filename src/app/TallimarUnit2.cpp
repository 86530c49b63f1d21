#include "app/TallimarUnit2.h"

#include "app/R2OUnit1.h"
#include "ui_TallimarUnit2.h"

#include "app/Countdowns.h"
#include "core/DateTime.h"
#include "core/SettingsStore.h"
#include "platform/Accessible.h"
#include "platform/Application.h"
#include "platform/ClickLabel.h"
#include "platform/Contrast.h"
#include "platform/Controls.h"
#include "platform/DateEdit.h"
#include "platform/FmxUtils.h"
#include "platform/Locale.h"
#include "platform/SpinEdit.h"
#include "store/Countdowns.h"
#include "store/RegIniFile.h"
#include "store/Text.h"

#include <QDate>

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : TForm(parent), ui_(std::make_unique<Ui::TForm2>())
{
    ui_->setupUi(this);
    Loaded();
    ExposeAsDialog(this);
    SetCaption(windowTitle());
    move(261, 198);

    btnCloseCFG = ui_->btnCloseCFG;
    DateEdit1 = ui_->DateEdit1;
    spHour = ui_->spHour;
    spMin = ui_->spMin;
    spSec = ui_->spSec;
    Label1 = ui_->Label1;
    Edit1 = ui_->Edit1;
    GroupBox1 = ui_->GroupBox1;
    GroupBox2 = ui_->GroupBox2;
    Label3 = ui_->Label3;
    Label4 = ui_->Label4;
    Label5 = ui_->Label5;
    Label6 = ui_->Label6;
    Label2 = ui_->Label2;
    Label7 = ui_->Label7;
    Label8 = ui_->Label8;

    Label5->setText(tr("E-Mail:  %1").arg(QLatin1String(MailAddress).mid(7)));
    // The links keep their navy where it reads; a dark scheme's own link colour where it would not.
    for (QWidget *link : {static_cast<QWidget *>(Label4), static_cast<QWidget *>(Label5),
                          static_cast<QWidget *>(Label6)})
        KeepReadable(link, QPalette::All, link->foregroundRole(), QPalette::Link);
    // Read as links, each followed as its click follows it.
    ExposeLink(Label4, QLatin1String(HomePage), [this] { Label4Click(); });
    ExposeLink(Label5, QLatin1String(MailAddress), [this] { Label5Click(); });
    ExposeLink(Label6, QLatin1String(SecondPage), [this] { Label6Click(); });
    // The focus is on "OK" at the first showing; later showings return to where it was left.
    btnCloseCFG->setFocus();
    KeepOnOneLine(Edit1);
}

TForm2::~TForm2() = default;

void TForm2::Label4Click()
{
    Application->Guard([] { OpenWithShell(QLatin1String(HomePage), {}, {}, SW_SHOW); });
}

void TForm2::Label5Click()
{
    Application->Guard([] { OpenWithShell(QLatin1String(MailAddress), {}, {}, SW_SHOW); });
}

void TForm2::Label6Click()
{
    Application->Guard([] { OpenWithShell(QLatin1String(SecondPage), {}, {}, SW_SHOW); });
}

void TForm2::FormActivate()
{
    Application->Guard([this] {
        const TDateTime target = Form1->TargetDate;
        // The date and time typed here are those of the countdown's zone: the caption says which;
        // and which countdown it is, where several dialogs may be open at once.
        const QString zone = QString::fromStdString(Form1->Zone);
        const std::optional<std::string> named = CurrentCountdown();
        const QString name = named ? ToQString(*named) : QString();
        setWindowTitle(
            !named ? (zone.isEmpty()
                          ? tr("Configure")
                          : tr("Configure (%1)", "the zone the date and time are in").arg(zone))
            : zone.isEmpty()
                ? tr("Configure — %1", "a named countdown's Configure dialog").arg(name)
                : tr("Configure — %1 (%2)", "a named countdown, and the zone of its date and time")
                      .arg(name, zone));
        GroupBox1->setToolTip(zone.isEmpty() ? QString() : tr("Date and time in %1").arg(zone));
        // With no target, the title box keeps what was left in it; at the first showing that is
        // the stored title, not the form's own "Tallimar", so that "OK" does not replace it.
        const bool first = !shownBefore_;
        shownBefore_ = true;
        if (target == 0) {
            if (first)
                Edit1->setText(Form1->Caption());
            opened_ = Showing();
            return;
        }
        Edit1->setText(Form1->Caption());
        CivilDate date{};
        if (DatePart(target, date)) {
            DateEdit1->ShowDate(DayOfSerial(DateToSerial(date)));
        } else {
            DateEdit1->clear();
        }
        const TimeOfDay time = DecodeTime(target);
        spHour->SetValue(time.hour);
        spMin->SetValue(time.minute);
        spSec->SetValue(time.second);
        opened_ = Showing();
    });
}

TForm2::Shown TForm2::Showing() const
{
    return {DateEdit1->text(), spHour->Value(), spMin->Value(), spSec->Value(), Edit1->text()};
}

void TForm2::TakeStored()
{
    Application->Guard([this] {
        const Shown now = Showing();
        if (now.title == opened_.title) {
            Edit1->setText(Form1->Caption());
            opened_.title = Edit1->text();
        }
        const TDateTime target = Form1->TargetDate;
        if (target == 0)
            return; // a cleared target leaves the fields as they are, as the dialog's opening does
        CivilDate date{};
        if (now.date == opened_.date) {
            if (DatePart(target, date))
                DateEdit1->ShowDate(DayOfSerial(DateToSerial(date)));
            else
                DateEdit1->clear();
            opened_.date = DateEdit1->text();
        }
        const TimeOfDay time = DecodeTime(target);
        const std::pair<TRxSpinEdit *, std::pair<std::int64_t, std::int64_t *>> figures[] = {
            {spHour, {now.hour == opened_.hour ? time.hour : -1, &opened_.hour}},
            {spMin, {now.minute == opened_.minute ? time.minute : -1, &opened_.minute}},
            {spSec, {now.second == opened_.second ? time.second : -1, &opened_.second}},
        };
        for (const auto &[box, taken] : figures) {
            if (taken.first < 0)
                continue;
            box->SetValue(taken.first);
            *taken.second = box->Value();
        }
    });
}

void TForm2::btnCloseCFGClick()
{
    Application->Guard([this] {
        const std::int32_t day = DateEdit1->Date();
        const double fraction = TimeFraction(spHour->Value(), spMin->Value(), spSec->Value());
        // A date that is no date, or a time without a date, would be a moment on 30 December
        // 1899: the dialog says so and stays open. A blank date at 0:00:00 clears the target.
        const BoxDateKind kind = DateEdit1->Kind();
        const bool blank = kind == BoxDateKind::Blank;
        if ((!blank && day == 0) || (blank && fraction != 0)) {
            Beep();
            KeepOpen();
            DateEdit1->setFocus(Qt::OtherFocusReason);
            DateEdit1->selectAll();
            DateEdit1->MarkInvalid(
                blank ? tr("Enter a date, or set the time to 0:00:00 to clear the target.")
                : kind == BoxDateKind::Partial ? tr("This date is not complete.")
                                               : tr("This date does not exist."));
            return;
        }
        // The save comes first: a failed one (a full disk) leaves the window counting what it
        // counted under its old title, and the dialog open with what was typed, so the person
        // can try again; the error box says why.
        const TDateTime target = day + fraction;
        try {
            SaveSettings(StoreOpener(), DecimalSeparator(), target, Edit1->text().toStdString());
        } catch (...) {
            KeepOpen();
            throw;
        }
        Form1->TargetDate = target;
        Form1->WatchTarget();
        Form1->SetCaption(Edit1->text());
        // The new count at once, before the dialog hides: the window, and a screen reader reading
        // it as the main window comes back, never show the old target's count.
        Form1->Timer1Timer();
    });
}
