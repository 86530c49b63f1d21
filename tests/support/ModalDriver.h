#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>

// What an error box showed, read while it was up.
struct SeenBox
{
    bool seen = false;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool applicationModal = false;
};

// Runs action; whenever a message box comes up meanwhile, records it and presses its OK button, as
// a person would. Returns the last box seen.
inline SeenBox WithErrorBoxes(const std::function<void()> &action, int *count = nullptr)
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
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    poll.stop();
    if (count)
        *count = boxes;
    return seen;
}

// Runs action while `then` is called once the given widget is shown modally, e.g. to drive a
// dialog.
inline void WhenShown(QWidget *widget, const std::function<void()> &then)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, widget, then] {
        if (!widget->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start();
}
