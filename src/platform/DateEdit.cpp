#include "platform/DateEdit.h"

#include "platform/Application.h"
#include "platform/CalendarIcon.h"
#include "platform/Controls.h"
#include "platform/DateWords.h"
#include "platform/Locale.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>

#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int ButtonWidth = 20;

DateBoxFormat InCalendar(DateBoxFormat format, CalendarKind calendar)
{
    format.calendar = calendar;
    return format;
}

} // namespace

TDateEdit::TDateEdit(QWidget *parent)
    : QLineEdit(parent), shortDateFormat_(QLocale().dateFormat(QLocale::ShortFormat).toStdString()),
      format_(InCalendar(DateBoxFormatFrom(shortDateFormat_), LocaleCalendar())),
      typing_(format_, !shortDateFormat_.empty() &&
                           IsDateSeparator(format_, char32_t(shortDateFormat_.back())))
{
    QString mask;
    for (const char c : FieldWidths(format_)) {
        if (c == '9') {
            mask += QLatin1Char('0');
        } else {
            mask += QLatin1Char('\\'); // the separator is literal, whatever it is
            mask += QLatin1Char(c);
        }
    }
    setInputMask(mask + QStringLiteral("; "));
    // Digits and separators read left to right in every language.
    setLayoutDirection(Qt::LeftToRight);

    button_ = new QToolButton(this);
    button_->setIcon(CalendarIcon());
    button_->setIconSize(QSize(16, 14));
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    button_->setObjectName(QStringLiteral("CalendarButton"));
    // Named for a screen reader, with the key that drops the calendar from the box.
    button_->setAccessibleName(tr("Calendar"));
    button_->setAccessibleDescription(
        QKeySequence(Qt::ALT | Qt::Key_Down).toString(QKeySequence::NativeText));
    setTextMargins(0, 0, ButtonWidth, 0);
    PlaceButton();
    connect(button_, &QToolButton::clicked, this, &TDateEdit::DropDown);
    // The order it wants, for a person who writes dates in another: its description and tooltip.
    setToolTip(Order());
    setAccessibleDescription(Order());
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (toolTip() != Order()) {
            setToolTip(Order());
            setAccessibleDescription(Order());
            QToolTip::hideText();
        }
    });
}

QString TDateEdit::Order() const
{
    QStringList parts;
    for (const BoxField &field : BoxFields(format_))
        parts << (field.part == 'd'   ? tr("day", "a part of the date box's order")
                  : field.part == 'm' ? tr("month", "a part of the date box's order")
                                      : tr("year", "a part of the date box's order"));
    return parts.join(QLatin1Char(format_.separator));
}

void TDateEdit::MarkInvalid(const QString &why)
{
    // Why, then the order it wants.
    const QString said = why + QLatin1Char('\n') + Order();
    setToolTip(said);
    setAccessibleDescription(said);
    QToolTip::showText(mapToGlobal(QPoint(0, height())), said, this);
}

std::int32_t TDateEdit::Date() const
{
    return ReadBoxDate(format_, displayText().toStdString(), Today(format_.calendar).year);
}

bool TDateEdit::IsBlank() const
{
    const QString shown = displayText();
    return std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); });
}

void TDateEdit::ShowDate(const QDate &date)
{
    // In the digits 0 to 9, which the box's fields take and read back, whatever digits the locale
    // itself writes dates in (Arabic, Bengali, Burmese, ...), in the box's calendar.
    const std::string text =
        FittedBoxText(format_, shortDateFormat_, DateOfSerial(format_.calendar, SerialOfDay(date)));
    Apply({BoxKey::Fill, text, text.size()});
}

void TDateEdit::SetDate(const QDate &date)
{
    const std::string text = BoxText(format_, DateOfSerial(format_.calendar, SerialOfDay(date)));
    Apply({BoxKey::Put, text, text.size()});
}

BoxDateKind TDateEdit::Kind() const
{
    return KindOfBoxDate(format_, displayText().toStdString(), Today(format_.calendar).year);
}

bool TDateEdit::PasteText(const QString &pasted)
{
    const QDate written = ReadDateText(pasted, format_);
    if (!written.isValid()) {
        Apply({BoxKey::Refused});
        Beep();
        return false;
    }
    const std::string text = FittedBoxText(format_, shortDateFormat_,
                                           DateOfSerial(format_.calendar, SerialOfDay(written)));
    Apply({BoxKey::Put, text, text.size()});
    return true;
}

void TDateEdit::DropDown()
{
    if (!popup_) {
        popup_ = new TPopupCalendar(this, format_.calendar);
        connect(popup_, &TPopupCalendar::Chosen, this, [this](const QDate &date) {
            SetDate(date);
            popup_->close();
        });
    }
    const std::int32_t serial = Date();
    const CivilDate today = Today(CalendarKind::Gregorian);
    popup_->SetDate(serial != 0 ? DayOfSerial(serial) : QDate(today.year, today.month, today.day));
    popup_->adjustSize();

    // Under the box, or above it when there is no room below on its screen.
    const QRect screen =
        (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    QPoint place = mapToGlobal(QPoint(0, height()));
    if (place.y() + popup_->height() > screen.bottom())
        place = mapToGlobal(QPoint(0, -popup_->height()));
    place.setX(std::clamp(place.x(), screen.left(),
                          std::max(screen.left(), screen.right() - popup_->width())));
    popup_->move(place);
    popup_->show();
    popup_->setFocus();
}

BoxView TDateEdit::View() const
{
    const bool selected = hasSelectedText();
    return {displayText().toStdString(), std::size_t(cursorPosition()),
            std::size_t(selected ? selectionStart() : cursorPosition()),
            std::size_t(selected ? selectionLength() : 0)};
}

void TDateEdit::Apply(const BoxKey &key)
{
    // The typing only ever clears a selection: one it leaves is the line edit's, as it was made.
    const BoxView now = View();
    const DateBoxTyping::Step step = typing_.Apply(now, key);
    if (step.view.text != now.text)
        setText(QString::fromStdString(step.view.text));
    if (step.view != now && !step.view.Selected())
        setCursorPosition(int(step.view.cursor));
    if (step.beep)
        Beep();
}

void TDateEdit::Paste(int clipboardMode)
{
    PasteText(QGuiApplication::clipboard()->text(QClipboard::Mode(clipboardMode)));
}

void TDateEdit::Cut()
{
    if (!hasSelectedText())
        return;
    copy();
    Apply({BoxKey::Cut});
}

void TDateEdit::Type(const QString &typed)
{
    // By code point: a digit or a letter beyond the first 65536 is one character typed.
    for (const char32_t c : typed.toUcs4())
        Apply({BoxKey::Character, c});
}

void TDateEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool typed = IsPrintable(event->text()) &&
                       !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (key == Qt::Key_Down && (modifiers & Qt::AltModifier)) {
        Apply({BoxKey::Refused});
        DropDown();
        return;
    }
    if (key == Qt::Key_Escape) {
        Apply({BoxKey::Restore});
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Apply({BoxKey::Refused});
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Paste(QClipboard::Clipboard);
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        Cut();
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        Apply({BoxKey::Undo});
        return;
    }
    // Both redo keys people know, whatever the desktop's key scheme (X11's has only one).
    const QKeyCombination combination = event->keyCombination();
    if (event->matches(QKeySequence::Redo) || combination == (Qt::CTRL | Qt::Key_Y) ||
        combination == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
        Apply({BoxKey::Redo});
        return;
    }
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && !(modifiers & Qt::ControlModifier)) {
        Apply({key == Qt::Key_Backspace ? BoxKey::Backspace : BoxKey::Delete});
        return;
    }
    if (typed) {
        Type(event->text());
        return;
    }
    // Moving about, selecting, copying, and the line edit's other editing keys (undoable too).
    const BoxView before = View();
    QLineEdit::keyPressEvent(event);
    BoxKey moved{BoxKey::Moved};
    moved.before = before;
    Apply(moved);
}

void TDateEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // What an input method commits is typed, character by character (full-width digits too).
    if (!event->commitString().isEmpty()) {
        Type(event->commitString());
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TDateEdit::mousePressEvent(QMouseEvent *event)
{
    const BoxView before = View();
    QLineEdit::mousePressEvent(event);
    // From where it landed, not where the masked line edit moved the cursor on to.
    BoxKey click{BoxKey::Click};
    click.before = before;
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier))
        click.position = std::size_t(cursorPositionAt(event->position().toPoint()));
    else
        click.position = BoxKey::Nowhere;
    Apply(click);
}

void TDateEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the primary selection, read as a whole date as any paste is.
    if (event->button() == Qt::MiddleButton && rect().contains(event->position().toPoint()) &&
        QGuiApplication::clipboard()->supportsSelection()) {
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TDateEdit::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasText()) {
        PasteText(event->mimeData()->text());
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void TDateEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The line edit's own menu, in Qt's words, with every editing action the box's own.
    QMenu menu(this);
    const auto add = [&](const char *text, QKeySequence::StandardKey keys, bool enabled,
                         auto &&slot) {
        QString caption = QCoreApplication::translate("QLineEdit", text);
        const QString shortcut = QKeySequence(keys).toString(QKeySequence::NativeText);
        if (!shortcut.isEmpty())
            caption += QLatin1Char('\t') + shortcut;
        QAction *action = menu.addAction(caption);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    const bool selected = hasSelectedText();
    add("&Undo", QKeySequence::Undo, typing_.CanUndo(), [this] { Apply({BoxKey::Undo}); });
    add("&Redo", QKeySequence::Redo, typing_.CanRedo(), [this] { Apply({BoxKey::Redo}); });
    menu.addSeparator();
    add("Cu&t", QKeySequence::Cut, selected, [this] { Cut(); });
    add("&Copy", QKeySequence::Copy, selected, [this] { copy(); });
    add("&Paste", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { Paste(QClipboard::Clipboard); });
    add("Delete", QKeySequence::UnknownKey, selected, [this] { Apply({BoxKey::DeleteSelection}); });
    menu.addSeparator();
    add("Select All", QKeySequence::SelectAll, !IsBlank(), [this] { selectAll(); });
    menu.exec(event->globalPos());
}

void TDateEdit::focusInEvent(QFocusEvent *event)
{
    BoxKey focus{BoxKey::FocusIn};
    focus.fromPopup = event->reason() == Qt::PopupFocusReason;
    Apply(focus);
    // Tabbing in selects the whole date, so that what is typed replaces it; a masked line edit
    // would only move to its first blank (and tell a screen reader of that move before the focus).
    const Qt::FocusReason reason = event->reason();
    const bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                        reason == Qt::ShortcutFocusReason;
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(tabbed ? &plain : event);
    if (tabbed) {
        if (!QAccessible::isActive()) {
            selectAll();
            return;
        }
        // Qt tells a screen reader of the focus only once this handler is done: the selection
        // comes after it, so that the box is announced by its name ("Date") before its text,
        // not as a caret move. Posted, it still comes before any key that follows.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus())
                    selectAll();
            },
            Qt::QueuedConnection);
    }
}

void TDateEdit::focusOutEvent(QFocusEvent *event)
{
    // Left for another control (not for the calendar or another window).
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Apply({BoxKey::FocusOut});
    QLineEdit::focusOutEvent(event);
}

void TDateEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    PlaceButton();
}

void TDateEdit::PlaceButton()
{
    button_->setGeometry(width() - ButtonWidth - 1, 1, ButtonWidth, height() - 2);
}
