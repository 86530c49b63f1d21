#pragma once

#include <QLineEdit>
#include <QString>

#include <string>

inline QString ToQString(const std::string &text)
{
    return QString::fromStdString(text);
}

// Replaces a box's text only when it differs, so an unchanged figure is not repainted.
inline void SetText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}
