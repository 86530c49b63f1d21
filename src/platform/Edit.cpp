#include "platform/Edit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace {

// QLineEdit keeps this much room on either side of its text.
constexpr int InnerMargin = 2;

} // namespace

void TEdit::SetText(const QString &text)
{
    if (QLineEdit::text() == text)
        return;
    setText(text);
    Fit();
}

int TEdit::TextRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    return contents.width() - 2 * InnerMargin;
}

void TEdit::Fit()
{
    if (!own_)
        own_ = font();
    // QLineEdit shows the text from its start when the text and a cursor's width fit the room.
    const auto fits = [this](const QFont &font) {
        return std::ceil(QFontMetricsF(font).horizontalAdvance(text())) + 1 <= TextRoom();
    };
    QFont fitted = *own_;
    const bool inPoints = fitted.pointSizeF() > 0;
    const qreal step = inPoints ? 0.25 : 1;
    const qreal largest = inPoints ? fitted.pointSizeF() : fitted.pixelSize();
    const auto sized = [&](qreal size) {
        if (inPoints)
            fitted.setPointSizeF(size);
        else
            fitted.setPixelSize(int(size));
    };
    if (!fits(fitted)) {
        // The largest size in steps of a quarter point that fits. Each size tried loads a font of
        // its own, so the search starts where the width, which grows with the size, puts it, and
        // walks from there instead of down from the box's own size.
        const qreal room = TextRoom() - 1;
        const qreal width = QFontMetricsF(fitted).horizontalAdvance(text());
        qreal size = std::max<qreal>(1, std::floor(largest * room / width / step) * step);
        sized(size);
        while (!fits(fitted) && size > 1) {
            size -= step;
            sized(size);
        }
        while (size + step < largest) {
            sized(size + step);
            if (!fits(fitted)) {
                sized(size);
                break;
            }
            size += step;
        }
    }
    if (fitted != font()) {
        fitting_ = true;
        setFont(fitted);
        fitting_ = false;
    }
    setCursorPosition(0);
}

void TEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // A font set from outside (the form description, a style) is the box's own from then on.
    if (event->type() == QEvent::FontChange && !fitting_) {
        own_ = font();
        Fit();
    }
}

void TEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    Fit();
}
