#include "app/ProgramIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

#include "icons/tallimar.xpm"

QIcon ProgramIcon()
{
    QIcon icon{QPixmap(tallimar_xpm)};
    for (const int size : {16, 24, 48, 64, 128, 256}) {
        // Premultiplied ARGB in the machine's order, made from the PNGs at build time (IconPixels).
        const QResource pixels(QStringLiteral(":/icons/tallimar-%1.argb").arg(size));
        if (pixels.size() != qint64(size) * size * 4 ||
            pixels.compressionAlgorithm() != QResource::NoCompression)
            continue;
        icon.addPixmap(QPixmap::fromImage(
            QImage(pixels.data(), size, size, QImage::Format_ARGB32_Premultiplied)));
    }
    return icon;
}
