// Build tool: writes the pixels of an image file as premultiplied ARGB in the machine's order, the
// form the program's icon takes them in without decoding anything at start.
// Usage: IconPixels image output
#include <QFile>
#include <QGuiApplication>
#include <QImage>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (image.isNull() || !out.open(QIODevice::WriteOnly))
        return 1;
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return out.flush() ? 0 : 1;
}
