#pragma once

#include "core/DateBoxEdit.h"
#include "core/DateBoxTyping.h"
#include "platform/DateWords.h"
#include "platform/PopupCalendar.h"

#include <QDate>
#include <QLineEdit>

#include <cstdint>
#include <string>

class QToolButton;

// A date box: fixed digit fields in the order and with the separator of the user's short date
// format, naming a day of the locale's calendar (LocaleCalendar), the year always with four digits,
// blank positions shown as blanks. Digits of every script can be typed and show as 0 to 9; a date
// separator ends a field early ("14/3/2027"); a blank after a separator is passed over
// ("2030. 12. 24."); anything else, and a digit past the last field, is refused with a beep. The
// editing keys work as in any box; a paste is read as a whole date. Its Date is the day serial of a
// valid date in the box, or 0. A button at its right end, or Alt+Down, drops a month calendar.
class TDateEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TDateEdit(QWidget *parent = nullptr);

    const DateBoxFormat &Format() const { return format_; }

    // The day serial of the box's date; 0 when the box is blank or its date is partial or invalid.
    std::int32_t Date() const;
    // No digit in the box.
    bool IsBlank() const;
    // Puts a day in as the user's short date format writes it in the box's calendar, in the
    // digits 0 to 9, each part right-aligned in its field with blanks; with leading zeros where
    // that format names the month.
    void ShowDate(const QDate &day);
    // Puts a day in with leading zeros, as the calendar does.
    void SetDate(const QDate &day);
    // Puts in the date a pasted text stands for, fitted; refuses (beeps) a text that is no date.
    bool PasteText(const QString &pasted);
    // What the box holds, for saying why it cannot be used.
    BoxDateKind Kind() const;

    // Says why the box's date cannot be used: its tooltip and accessible description, shown at the
    // box at once, with the order it wants; at the next change of its text both say the order.
    void MarkInvalid(const QString &why);
    // The order and separator of the box's fields in the language's words ("month/day/year"):
    // the box's tooltip and accessible description.
    QString Order() const;

    void DropDown();
    TPopupCalendar *Popup() const { return popup_; }
    QToolButton *Button() const { return button_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void PlaceButton();
    // What the box shows, for its typing's next step, and that step shown.
    BoxView View() const;
    void Apply(const BoxKey &key);
    // Typed characters, one at a time, as keys of their own.
    void Type(const QString &typed);
    void Paste(int clipboardMode);
    void Cut();

    std::string shortDateFormat_; // the user's, when the box was made
    DateBoxFormat format_;
    DateBoxTyping typing_;
    QToolButton *button_;
    TPopupCalendar *popup_ = nullptr;
};
