#include "platform/SpinEdit.h"
#include "core/Unicode.h"

#include "platform/Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <charconv>
#include <limits>

TRxSpinEdit::TRxSpinEdit(QWidget *parent) : QAbstractSpinBox(parent)
{
    lineEdit()->setText(QStringLiteral("0"));
}

bool TRxSpinEdit::ReadWhole(std::int64_t &value) const
{
    return ReadWholeText(lineEdit()->text(), value);
}

bool TRxSpinEdit::ReadWholeText(QString typed, std::int64_t &value)
{
    // Pasted digits of another script read as the digits they are (by code point: Chakma's lie
    // beyond the first 65536); any other character beyond ASCII reads as none.
    QByteArray text;
    for (const char32_t c : typed.toUcs4())
        text += c < 0x80 ? char(c) : DigitValue(c) >= 0 ? char('0' + DigitValue(c)) : '?';
    const char *first = text.constData();
    const char *last = first + text.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-'))
        negative = *first++ == '-';
    if (first == last || *first == '+' || *first == '-')
        return false;
    std::uint64_t magnitude = 0;
    const auto result = std::from_chars(first, last, magnitude);
    if (result.ptr != last)
        return false;
    // A number too long for 64 bits is still a number: it reads as the largest one of its sign.
    constexpr auto Largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (result.ec == std::errc::result_out_of_range || magnitude > Largest)
        magnitude = Largest;
    value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

std::int64_t TRxSpinEdit::Value() const
{
    std::int64_t value = 0;
    return ReadWhole(value) ? value : min_;
}

void TRxSpinEdit::SetValue(std::int64_t value)
{
    SetText(QString::number(std::clamp<std::int64_t>(value, min_, max_)));
}

void TRxSpinEdit::SetText(const QString &text)
{
    if (lineEdit()->text() == text)
        return;
    lineEdit()->setText(text);
    // Each step is spoken: the value a screen reader reads changed.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, QVariant::fromValue(qlonglong(Value())));
        QAccessible::updateAccessibility(&event);
    }
}

void TRxSpinEdit::stepBy(int steps)
{
    // A pasted number may already be the largest of its sign: the step saturates, then is limited.
    std::int64_t stepped = 0;
    if (__builtin_add_overflow(Value(), static_cast<std::int64_t>(steps), &stepped))
        stepped = steps > 0 ? std::numeric_limits<std::int64_t>::max()
                            : std::numeric_limits<std::int64_t>::min();
    SetValue(stepped);
    selectAll();
}

QValidator::State TRxSpinEdit::validate(QString &, int &) const
{
    // Typed characters are filtered as keys; pasted text passes unfiltered.
    return QValidator::Acceptable;
}

void TRxSpinEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        break;
    }
    const auto wholeNumberCharacter = [](char32_t c) {
        return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-';
    };
    // Digits of every script are taken as the digits 0 to 9.
    const std::unique_ptr<QKeyEvent> ascii = AsAsciiDigit(event);
    QKeyEvent *typed = ascii ? ascii.get() : event;
    if (RefuseTyped(typed, wholeNumberCharacter))
        return;
    // A typed character that would make the box show a number past its bounds is refused, as a
    // date box refuses a digit with no place: the box never shows 25 hours to store 23.
    if (typed->text().size() == 1 && wholeNumberCharacter(typed->text().front().unicode()) &&
        !(typed->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QLineEdit *edit = lineEdit();
        QString next = edit->text();
        if (edit->hasSelectedText())
            next.replace(edit->selectionStart(), edit->selectedText().size(), typed->text());
        else
            next.insert(edit->cursorPosition(), typed->text());
        std::int64_t value = 0;
        if (ReadWholeText(next, value) && (value < min_ || value > max_)) {
            Beep();
            event->accept();
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(typed);
    event->setAccepted(typed->isAccepted());
}

void TRxSpinEdit::focusOutEvent(QFocusEvent *event)
{
    std::int64_t value = 0;
    const bool toAnotherControl =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (toAnotherControl && ReadWhole(value) && (value < min_ || value > max_))
        SetValue(value);
    QAbstractSpinBox::focusOutEvent(event);
}
