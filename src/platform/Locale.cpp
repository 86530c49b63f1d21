#include "platform/Locale.h"

#include <QLocale>

namespace {

char ReadDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    if (point.isEmpty() || point.at(0).unicode() > 0x7f)
        return '.';
    return static_cast<char>(point.at(0).unicode());
}

char &Separator()
{
    static char separator = ReadDecimalSeparator();
    return separator;
}

} // namespace

char DecimalSeparator()
{
    return Separator();
}

void RefreshLocale()
{
    Separator() = ReadDecimalSeparator();
}
