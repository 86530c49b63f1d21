#include "platform/FmxUtils.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

constexpr qsizetype BufferSize = 80;
constexpr int ErrorFileNotFound = 2;
constexpr int Handed = 42;

} // namespace

int OpenWithShell(const QString &file, const QString &params, const QString &dir, int showCmd)
{
    Q_UNUSED(showCmd);
    for (const QString *text : {&file, &params, &dir})
        if (text->toLocal8Bit().size() >= BufferSize)
            return 0;
    // Parameters and a working folder mean nothing to an address handed to a URL handler.
    return QDesktopServices::openUrl(QUrl(file)) ? Handed : ErrorFileNotFound;
}
