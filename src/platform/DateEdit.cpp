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
      endsWithSeparator_(!shortDateFormat_.empty() &&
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
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!toolTip().isEmpty()) {
            setToolTip({});
            setAccessibleDescription({});
            QToolTip::hideText();
        }
    });
}

void TDateEdit::MarkInvalid(const QString &why)
{
    setToolTip(why);
    setAccessibleDescription(why);
    QToolTip::showText(mapToGlobal(QPoint(0, height())), why, this);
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
    // itself writes dates in (Arabic, Bengali, Burmese, ...), in the box's calendar. What the
    // dialog fills in is where editing starts: nothing to undo before it.
    setText(QString::fromStdString(FittedBoxText(
        format_, shortDateFormat_, DateOfSerial(format_.calendar, SerialOfDay(date)))));
    undo_.clear();
    redo_.clear();
}

void TDateEdit::SetDate(const QDate &date)
{
    const std::string text = BoxText(format_, DateOfSerial(format_.calendar, SerialOfDay(date)));
    Put(text, text.size());
}

BoxDateKind TDateEdit::Kind() const
{
    return KindOfBoxDate(format_, displayText().toStdString(), Today(format_.calendar).year);
}

bool TDateEdit::PasteText(const QString &pasted)
{
    const QDate written = ReadDateText(pasted, format_);
    if (!written.isValid()) {
        Beep();
        return false;
    }
    const std::string text = FittedBoxText(format_, shortDateFormat_,
                                           DateOfSerial(format_.calendar, SerialOfDay(written)));
    Put(text, text.size());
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

void TDateEdit::Put(const std::string &text, std::size_t cursor)
{
    Put(QString::fromStdString(text), int(cursor));
}

void TDateEdit::Put(const QString &text, int cursor)
{
    if (text != displayText()) {
        if (!typingRun_)
            undo_.append({displayText(), cursorPosition()});
        redo_.clear();
        setText(text);
    }
    lastPut_ = displayText();
    setCursorPosition(cursor);
}

void TDateEdit::Undo()
{
    if (undo_.isEmpty())
        return;
    redo_.append({displayText(), cursorPosition()});
    const Snapshot back = undo_.takeLast();
    setText(back.text);
    setCursorPosition(back.cursor);
}

void TDateEdit::Redo()
{
    if (redo_.isEmpty())
        return;
    undo_.append({displayText(), cursorPosition()});
    const Snapshot again = redo_.takeLast();
    setText(again.text);
    setCursorPosition(again.cursor);
}

void TDateEdit::Paste(int clipboardMode)
{
    flowing_ = filled_ = false;
    PasteText(QGuiApplication::clipboard()->text(QClipboard::Mode(clipboardMode)));
}

void TDateEdit::Cut()
{
    if (!hasSelectedText())
        return;
    copy();
    EraseSelectionOr(true);
}

void TDateEdit::EraseSelectionOr(bool backward)
{
    flowing_ = filled_ = false;
    const bool wasOverSeparator = std::exchange(overSeparator_, false);
    std::size_t from = std::size_t(hasSelectedText() ? selectionStart() : cursorPosition());
    // Backspace right after a separator goes back over it first, erasing nothing (it erased the
    // digit before it, and "/" typed then ended that field one digit short).
    if (backward && !hasSelectedText() && from > 0 && from <= std::size_t(displayText().size()) &&
        !displayText().at(int(from) - 1).isDigit() &&
        displayText().at(int(from) - 1) != QLatin1Char(' ')) {
        if (!wasOverSeparator) {
            overSeparator_ = true;
            return;
        }
        --from;
    }
    const std::size_t to = hasSelectedText() ? from + std::size_t(selectionLength()) : from;
    const bool selected = hasSelectedText();
    const BoxEdit erased = Erase(format_, displayText().toStdString(), from, to, backward);
    Put(erased.text, erased.cursor);
    // A digit typed next goes back where this one was, the rest of its field as it is.
    refillAt_ = selected ? -1 : int(erased.cursor);
}

void TDateEdit::Type(const QString &typed)
{
    // By code point: a digit or a letter beyond the first 65536 is one character typed.
    for (const char32_t c : typed.toUcs4()) {
        // Text put in from outside (a date filled in, the box cleared) ends a run too.
        if (displayText() != lastPut_)
            typingRun_ = false;
        if (!typingRun_) {
            runTyped_.clear();
            runSeparators_ = 0;
            runWhole_ = hasSelectedText() && selectionLength() == displayText().size();
        }
        if (IsDateSeparator(format_, c) && runSeparators_ == 1 && !runWhole_ && !overSeparator_)
            TypeAsAWholeDate();
        if (IsDateSeparator(format_, c))
            ++runSeparators_;
        if (QChar::isDigit(c) || IsDateSeparator(format_, c))
            runTyped_ += QString::fromUcs4(&c, 1);
        const bool flowing = flowing_, filled = filled_;
        flowing_ = filled_ = false;
        const int at = hasSelectedText() ? selectionStart() : cursorPosition();
        const QString shown = displayText();
        // The blank after a separator, in formats that write one ("2030. 12. 24."), is passed over.
        if (c == U' ' && at > 0 && at <= shown.size() &&
            (flowing || shown.at(at - 1) == QLatin1Char(format_.separator))) {
            flowing_ = flowing;
            filled_ = filled;
            continue;
        }
        if (IsDateSeparator(format_, c) && std::exchange(overSeparator_, false)) {
            flowing_ = true; // the separator is back: the next field is typed afresh
            continue;
        }
        overSeparator_ = false;
        if (IsDateSeparator(format_, c)) {
            // Right after a field filled up, typing went on in the next one already; past the last
            // field, the separator that closes a format such as "yy. M. d." is taken as written.
            if (filled || (endsWithSeparator_ && at >= shown.size() && !hasSelectedText())) {
                flowing_ = filled;
                continue;
            }
            const std::optional<BoxTyping> ended =
                EndField(format_, shown.toStdString(), std::size_t(at), endsWithSeparator_);
            if (!ended) {
                Beep();
                continue;
            }
            Put(ended->text, ended->cursor);
            typingRun_ = true;
            flowing_ = true;
            continue;
        }
        // Digits of every script are the digits 0 to 9; anything else, or a digit with no place
        // after the cursor, is refused.
        const bool refill = std::exchange(refillAt_, -1) == at && !hasSelectedText();
        const std::optional<BoxEdit> edit =
            QChar::isDigit(c) ? TypeDigit(format_, shown.toStdString(), std::size_t(at),
                                          std::size_t(hasSelectedText() ? selectionEnd() : at),
                                          char('0' + QChar::digitValue(c)), flowing, refill)
                              : std::nullopt;
        if (!edit) {
            Beep();
            continue;
        }
        Put(edit->text, edit->cursor);
        typingRun_ = true;
        flowing_ = filled_ = edit->flowing;
    }
}

void TDateEdit::TypeAsAWholeDate()
{
    // A second separator in one run of typing is a whole date typed, wherever the run began
    // ("1/5/31" typed from the middle of the day made 12/21/531): it is typed again into an empty
    // box, as over a selected date; the run stays one step to undo.
    QString blank = displayText();
    for (QChar &c : blank)
        if (c.isDigit())
            c = QLatin1Char(' ');
    const QString typedSoFar = runTyped_;
    runWhole_ = true;
    runTyped_.clear();
    runSeparators_ = 0;
    flowing_ = filled_ = overSeparator_ = false;
    Put(blank, 0);
    Type(typedSoFar);
}

void TDateEdit::PadFieldLeft(int from)
{
    // A day or month the cursor moved out of (an arrow, Home, a click) shows its leading zero,
    // as when the box is left; the field it moved into stays as it is.
    if (hasSelectedText() || from < 0 ||
        FieldAt(format_, std::size_t(from)) == FieldAt(format_, std::size_t(cursorPosition())))
        return;
    const QString padded = QString::fromStdString(
        WithLeadingZerosIn(format_, displayText().toStdString(), std::size_t(from)));
    if (padded != displayText())
        Put(padded, cursorPosition());
}

void TDateEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QString text = event->text();
    if (!IsPrintable(text) ||
        (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        typingRun_ = false;
        if (key != Qt::Key_Backspace)
            overSeparator_ = false;
        refillAt_ = -1;
    }
    if (key == Qt::Key_Down && (modifiers & Qt::AltModifier)) {
        DropDown();
        return;
    }
    if (key == Qt::Key_Escape) {
        Put(textOnFocus_, int(textOnFocus_.size()));
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return;
    if (event->matches(QKeySequence::Paste)) {
        Paste(QClipboard::Clipboard);
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        Cut();
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        Undo();
        return;
    }
    // Both redo keys people know, whatever the desktop's key scheme (X11's has only one).
    const QKeyCombination combination = event->keyCombination();
    if (event->matches(QKeySequence::Redo) || combination == (Qt::CTRL | Qt::Key_Y) ||
        combination == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
        Redo();
        return;
    }
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && !(modifiers & Qt::ControlModifier)) {
        EraseSelectionOr(key == Qt::Key_Backspace);
        return;
    }
    const QString typed = event->text();
    if (IsPrintable(typed) &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        Type(typed);
        return;
    }
    // Moving about, selecting, copying, and the line edit's other editing keys (undoable too).
    flowing_ = filled_ = false;
    const Snapshot before{displayText(), cursorPosition()};
    QLineEdit::keyPressEvent(event);
    if (displayText() != before.text) {
        undo_.append(before);
        redo_.clear();
    } else {
        PadFieldLeft(before.cursor);
    }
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
    flowing_ = filled_ = typingRun_ = overSeparator_ = false;
    refillAt_ = -1;
    const int cursorBefore = cursorPosition();
    QLineEdit::mousePressEvent(event);
    // A click where nothing can be typed goes where typing can start; from where it landed, not
    // where the masked line edit moved the cursor on to.
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier) &&
        !hasSelectedText()) {
        const int landed = cursorPositionAt(event->position().toPoint());
        setCursorPosition(
            int(ClickPlace(format_, displayText().toStdString(), std::size_t(landed))));
        PadFieldLeft(cursorBefore);
    }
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
    add("&Undo", QKeySequence::Undo, !undo_.isEmpty(), [this] { Undo(); });
    add("&Redo", QKeySequence::Redo, !redo_.isEmpty(), [this] { Redo(); });
    menu.addSeparator();
    add("Cu&t", QKeySequence::Cut, selected, [this] { Cut(); });
    add("&Copy", QKeySequence::Copy, selected, [this] { copy(); });
    add("&Paste", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { Paste(QClipboard::Clipboard); });
    add("Delete", QKeySequence::UnknownKey, selected, [this] { EraseSelectionOr(false); });
    menu.addSeparator();
    add("Select All", QKeySequence::SelectAll, !IsBlank(), [this] { selectAll(); });
    menu.exec(event->globalPos());
}

void TDateEdit::focusInEvent(QFocusEvent *event)
{
    flowing_ = filled_ = typingRun_ = overSeparator_ = false;
    // Coming back from the calendar is not a new visit: Esc still undoes the earlier typing.
    if (event->reason() != Qt::PopupFocusReason)
        textOnFocus_ = displayText();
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
    // Left for another control (not for the calendar or another window): the day and month show
    // their leading zeros, as people write them and the calendar writes them.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        typingRun_ = false;
        const QString padded =
            QString::fromStdString(WithLeadingZeros(format_, displayText().toStdString()));
        if (padded != displayText())
            Put(padded, cursorPosition());
    }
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
