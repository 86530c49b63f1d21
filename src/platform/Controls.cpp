/*
 * Turns line breaks into blanks as a line edit is edited, keeping the cursor by the same
 * character.
 */
#include "platform/Controls.h"

#include <QRegularExpression>

void KeepOnOneLine(QLineEdit *box)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
        static const QRegularExpression lineBreak(
            QStringLiteral("\r\n|[\r\n\v\f\u0085\u2028\u2029]"));
        if (!text.contains(lineBreak))
            return;
        // The part before the cursor is converted separately because CR LF shrinks to one blank,
        // which shifts the cursor's position.
        QString before = text.left(box->cursorPosition());
        QString all = text;
        before.replace(lineBreak, QStringLiteral(" "));
        all.replace(lineBreak, QStringLiteral(" "));
        box->setText(all);
        box->setCursorPosition(int(before.size()));
    });
}
