/*
 * Gets at modal windows from within the event loop that blocks their caller: a timer polls every 5
 * ms and fires whenever a loop runs, a dialog's nested one included. One function answers message
 * boxes for as long as an action runs, the other fires a callback once.
 */
#include "ModalDriver.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

SeenBox WithErrorBoxes(const std::function<void()> &action, int *count)
{
    SeenBox seen;
    int boxes = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++boxes;
        seen.seen = true;
        seen.caption = box->windowTitle();
        seen.text = box->text();
        if (QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(box)) {
            seen.spokenName = spoken->text(QAccessible::Name);
            seen.spokenDescription = spoken->text(QAccessible::Description);
        }
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        // The box must have an OK button.
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    poll.stop();
    if (count)
        *count = boxes;
    return seen;
}

void WhenShown(QWidget *widget, const std::function<void()> &then)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, widget, then] {
        if (!widget->isVisible())
            return;
        // Stopped before then runs, because a nested event loop inside it would let the timer fire
        // again.
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start();
}
