#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

#include "platform/Text.h"

// Replaces a box's text only when it differs, so an unchanged figure is not repainted.
inline void SetText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// A box that takes only some characters: a typed character outside them is refused with a beep
// (and the key is taken). Control keys and shortcuts pass; so does pasted text, which is no key.
template <class Allowed> bool RefuseTyped(QKeyEvent *event, Allowed allowed)
{
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!typed)
        return false;
    for (const QChar c : text) {
        if (!allowed(c)) {
            QApplication::beep();
            event->accept();
            return true;
        }
    }
    return false;
}
