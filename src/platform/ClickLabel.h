#pragma once

#include <QLabel>

// A label that answers clicks: a left press and release over it make one Click. The second press
// of a double click is a double click, not a click, and a press released outside makes none.
class TClickLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};
