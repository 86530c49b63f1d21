#pragma once

#include "core/Unicode.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

#include <memory>

#include "store/Text.h"

// The beep of a refused key. Counted, so that tests can tell a refusal from a key that did nothing.
inline int &Beeps()
{
    static int beeps = 0;
    return beeps;
}

inline void Beep()
{
    ++Beeps();
    QApplication::beep();
}

// A key's text is typed when its first character, by code point, is one that prints: a digit or
// a letter beyond the first 65536 comes as two halves, which print on their own as nothing.
inline bool IsPrintable(const QString &text)
{
    const QList<uint> ucs4 = text.toUcs4();
    return !ucs4.isEmpty() && QChar::isPrint(char32_t(ucs4.front()));
}

// A box that takes only some characters (by code point): a typed character outside them is
// refused with a beep (and the key is taken). Control keys and shortcuts pass; so does pasted
// text, which is no key.
template <class Allowed> bool RefuseTyped(QKeyEvent *event, Allowed allowed)
{
    const QString text = event->text();
    const bool typed =
        IsPrintable(text) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!typed)
        return false;
    for (const char32_t c : text.toUcs4()) {
        if (!allowed(c)) {
            Beep();
            event->accept();
            return true;
        }
    }
    return false;
}

// A digit typed in another script (Arabic-Indic, Persian, Devanagari, Chakma...) as the key of
// the same digit 0 to 9, which is what digit boxes show and read; nothing for any other key.
inline std::unique_ptr<QKeyEvent> AsAsciiDigit(const QKeyEvent *event)
{
    const QList<uint> text = event->text().toUcs4();
    const int digit = text.size() == 1 ? DigitValue(char32_t(text.front())) : -1;
    if (digit < 0 || text.front() < 0x80)
        return nullptr;
    return std::make_unique<QKeyEvent>(event->type(), Qt::Key_0 + digit, event->modifiers(),
                                       QString(QChar(u'0' + digit)), event->isAutoRepeat(),
                                       event->count());
}

// A box of one line: line breaks typed or pasted into it become blanks (a CR LF one blank), so
// that what is kept and shown elsewhere is what the box shows.
void KeepOnOneLine(QLineEdit *box);
