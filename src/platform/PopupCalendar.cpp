#include "platform/PopupCalendar.h"

#include "platform/Accessible.h"
#include "platform/Application.h"
#include "platform/Contrast.h"
#include "platform/Locale.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TPopupCalendar::TPopupCalendar(QWidget *parent, CalendarKind calendar)
    : QFrame(parent, Qt::Popup), kind_(calendar)
{
    setFont(DesktopFont());
    setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto *header = new QHBoxLayout;
    auto button = [this, header](const QString &text, const char *tip, int months) {
        auto *b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tr(tip));
        b->setAccessibleName(tr(tip)); // read as what it does, not as its arrow
        b->setAutoRaise(true);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setObjectName(QLatin1String(tip));
        connect(b, &QToolButton::clicked, this, [this, months] { Turn(months); });
        header->addWidget(b);
        return b;
    };
    // Right to left, the past lies to the right and the arrows point there.
    const bool rtl = QGuiApplication::isRightToLeft();
    const QString back = rtl ? QStringLiteral("\u00bb") : QStringLiteral("\u00ab");
    const QString forth = rtl ? QStringLiteral("\u00ab") : QStringLiteral("\u00bb");
    const QString backOne = rtl ? QStringLiteral("\u203a") : QStringLiteral("\u2039");
    const QString forthOne = rtl ? QStringLiteral("\u2039") : QStringLiteral("\u203a");
    button(back, QT_TR_NOOP("Previous year"), -12);
    button(backOne, QT_TR_NOOP("Previous month"), -1);
    title_ = new QLabel(this);
    title_->setAlignment(Qt::AlignCenter);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    header->addWidget(title_, 1);
    button(forthOne, QT_TR_NOOP("Next month"), 1);
    button(forth, QT_TR_NOOP("Next year"), 12);
    layout->addLayout(header);

    calendar_ = new QCalendarWidget(this);
    calendar_->setNavigationBarVisible(false);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The locale's calendar, first day of the week and weekend.
    const QLocale locale;
    calendar_->setLocale(locale);
    calendar_->setCalendar(QtCalendar(kind_));
    calendar_->setDateRange(QDate(FirstYear, 1, 1), QDate(LastYear, 12, 31));
    calendar_->setFirstDayOfWeek(locale.firstDayOfWeek());
    ColourWeekdays();
    layout->addWidget(calendar_);
    connect(calendar_, &QCalendarWidget::clicked, this, &TPopupCalendar::Chosen);
    connect(calendar_, &QCalendarWidget::activated, this, &TPopupCalendar::Chosen);
    connect(calendar_, &QCalendarWidget::currentPageChanged, this, &TPopupCalendar::UpdateTitle);
    setFocusProxy(calendar_);
    // A screen reader reads each day by its full date, not as the "2" it shows.
    if (auto *days = calendar_->findChild<QTableView *>())
        ExposeCellNames(days, [this](const QModelIndex &index) { return DayName(index); });
}

QString TPopupCalendar::DayName(const QModelIndex &index) const
{
    bool number = false;
    const int day = index.data(Qt::DisplayRole).toInt(&number);
    if (!number || index.row() == 0)
        return {}; // the row of weekday names
    // The first row may start in the month before, the last two end in the month after.
    const QCalendar calendar = QtCalendar(kind_);
    QDate month(calendar_->yearShown(), calendar_->monthShown(), 1, calendar);
    if (index.row() <= 1 && day > 7)
        month = month.addMonths(-1, calendar);
    else if (index.row() >= 4 && day < 15)
        month = month.addMonths(1, calendar);
    const QDate date(month.year(calendar), month.month(calendar), day, calendar);
    const QLocale locale;
    return DateInCalendar(locale, date, locale.dateFormat(QLocale::LongFormat), kind_);
}

void TPopupCalendar::ColourWeekdays()
{
    const QPalette scheme = palette(); // the calendar inherits it, and may not have it yet
    const QColor base = scheme.color(QPalette::Base);
    // Each text at 4.5:1, under the design's scheme too: the red weekend (on the days and on the
    // row of weekday names, drawn on AlternateBase), the greyed days of the months before and
    // after, the chosen day on its highlight, each a shade of its own hue that reaches it. Aimed
    // at 5:1: the ink of painted letters comes out a little lighter than their colour.
    constexpr double Aim = 5.0;
    QPalette days = calendar_->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        days.setColor(group, QPalette::Highlight,
                      MadeReadable(scheme.color(group, QPalette::Highlight),
                                   scheme.color(group, QPalette::HighlightedText), Aim));
    days.setColor(QPalette::Disabled, QPalette::Text,
                  MadeReadable(scheme.color(QPalette::Disabled, QPalette::Text), base, Aim));
    calendar_->setPalette(days);
    QTextCharFormat workday;
    workday.setForeground(scheme.color(QPalette::Text));
    QTextCharFormat weekend;
    weekend.setForeground(
        MadeReadable(MadeReadable(Qt::red, scheme.color(QPalette::AlternateBase), Aim), base, Aim));
    const QList<Qt::DayOfWeek> working = QLocale().weekdays();
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        calendar_->setWeekdayTextFormat(Qt::DayOfWeek(day),
                                        working.contains(Qt::DayOfWeek(day)) ? workday : weekend);
}

void TPopupCalendar::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        ColourWeekdays();
}

void TPopupCalendar::showEvent(QShowEvent *event)
{
    ColourWeekdays(); // under the scheme in force at each drop-down
    QFrame::showEvent(event);
    // Opening, the day it opens on is read, not only the month: once the focus is in the days.
    QTimer::singleShot(0, this, [this] {
        if (auto *days = calendar_->findChild<QTableView *>())
            TellCurrentCell(days);
    });
}

void TPopupCalendar::SetDate(const QDate &date)
{
    const QCalendar calendar = QtCalendar(kind_);
    calendar_->setSelectedDate(date);
    calendar_->setCurrentPage(date.year(calendar), date.month(calendar));
    UpdateTitle();
}

QString TPopupCalendar::Title() const
{
    return title_->text();
}

void TPopupCalendar::UpdateTitle()
{
    const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1, QtCalendar(kind_));
    // The month and the year as the language writes them ("2029年12月"); English keeps "MMMM,
    // yyyy".
    title_->setText(DateInCalendar(
        QLocale(), first,
        tr("MMMM, yyyy", "the calendar's title, the month and the year, in Qt's date format"),
        kind_));
    // Its name for a screen reader: a change of it says the month turned.
    setAccessibleName(title_->text());
}

void TPopupCalendar::Turn(int months)
{
    const QCalendar calendar = QtCalendar(kind_);
    const QDate shown(calendar_->yearShown(), calendar_->monthShown(), 1, calendar);
    const QDate turned = shown.addMonths(months, calendar);
    const QDate last = turned.addMonths(1, calendar).addDays(-1);
    if (!turned.isValid() || !IsYearInRange(last.year()) || !IsYearInRange(turned.year()))
        return;
    const QDate selected = calendar_->selectedDate();
    const int day =
        std::min(selected.isValid() ? selected.day(calendar) : 1, turned.daysInMonth(calendar));
    calendar_->setSelectedDate(QDate(turned.year(calendar), turned.month(calendar), day, calendar));
    calendar_->setCurrentPage(turned.year(calendar), turned.month(calendar));
}

void TPopupCalendar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}
