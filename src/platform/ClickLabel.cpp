#include "platform/ClickLabel.h"

#include <QMouseEvent>

void TClickLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Q_EMIT Click();
}

void TClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A real double click arrives as press, release, press, double click, release. The second
    // press belongs to the double click, for which a link has no action, so its release is no
    // click. (QWidget's default would treat the double click as one more press.)
    pressed_ = false;
    event->accept();
}
