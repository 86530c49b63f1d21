/*
 * Paints the calendar picture from shapes, with no image file. CalendarIcon hands a new engine to
 * a QIcon, which owns it and asks it to paint directly or to supply a pixmap; pixmap goes through
 * paint as well, so both ways give the same picture. The engine has no fields, so a clone is
 * simply another new one.
 */
#include "platform/CalendarIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A month sheet on a 16 by 14 grid: two rings on top, a red header, rows of navy days.
class CalendarIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const bool enabled = mode != QIcon::Disabled;
        const QColor outline = enabled ? QColor(0, 0, 0) : QColor(128, 128, 128);
        const QColor header = enabled ? QColor(192, 0, 0) : QColor(192, 192, 192);
        const QColor days = enabled ? QColor(0, 0, 128) : QColor(192, 192, 192);
        const QColor ring = enabled ? QColor(128, 128, 128) : QColor(192, 192, 192);

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // From here one unit is one grid cell: in a 32 by 28 rectangle it is 2 pixels each way. A
        // rectangle of other proportions stretches the picture.
        painter->scale(rect.width() / 16.0, rect.height() / 14.0);
        // The half units centre the one-unit outline on cells: the left edge covers 1 to 2, and
        // the header starts at 2.
        const QRectF sheet(1.5, 1.5, 13, 12);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::white);
        painter->drawRect(sheet);
        painter->setBrush(header);
        painter->drawRect(QRectF(2, 2, 12, 3));
        painter->setBrush(days);
        // Four rows of six without the last cell: 23 days.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 6; ++column)
                if (!(row == 3 && column == 5))
                    painter->drawRoundedRect(QRectF(2.6 + column * 2, 6.1 + row * 2, 0.8, 0.8), 0.2,
                                             0.2);
        painter->setPen(QPen(outline, 1.0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(sheet);
        // The rings that hold the sheets.
        painter->setPen(QPen(ring, 0.8));
        for (const qreal x : {4.5, 11.5})
            painter->drawRoundedRect(QRectF(x - 0.6, 0.4, 1.2, 2.4), 0.6, 0.6);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        // A new pixmap's content is undefined, so it is cleared before painting.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    QIconEngine *clone() const override { return new CalendarIconEngine; }
};

} // namespace

QIcon CalendarIcon()
{
    return QIcon(new CalendarIconEngine);
}
