#pragma once

#include "core/Calendars.h"

#include <QDate>
#include <QFrame>

class QCalendarWidget;
class QLabel;

// The month calendar that drops down from a date box: a title "MMMM, YYYY" between buttons for the
// previous and next year and month, and the month's days. A click on a day or Enter chooses it;
// Esc or a click elsewhere closes it and chooses nothing.
class TPopupCalendar : public QFrame
{
    Q_OBJECT

public:
    TPopupCalendar(QWidget *parent, CalendarKind calendar);
    void SetDate(const QDate &date);
    QCalendarWidget *Calendar() const { return calendar_; }
    QString Title() const;
    // A day cell's full date in the locale, for a screen reader; empty for the weekday names.
    QString DayName(const QModelIndex &index) const;

Q_SIGNALS:
    void Chosen(const QDate &date);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void UpdateTitle();
    void Turn(int months);
    // Working days in the scheme's text colour, the weekend red (readable under every scheme).
    void ColourWeekdays();

    CalendarKind kind_;
    QCalendarWidget *calendar_;
    QLabel *title_;
};
