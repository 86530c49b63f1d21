// The floor Tallimar is measured against: the least a Qt Widgets program can do that looks the same
// at rest, a window with four read-only boxes and a plain one-second timer that writes the time
// left (rounded to whole seconds, as Tallimar shows it) into them and into the title. The target
// is three days ahead, or FLOOR_TARGET_MS milliseconds since the epoch when that is set.
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QByteArray given = qgetenv("FLOOR_TARGET_MS");
    const QDateTime target = given.isEmpty() ? QDateTime::currentDateTime().addDays(3)
                                             : QDateTime::fromMSecsSinceEpoch(given.toLongLong());
    QWidget window;
    window.setFixedSize(235, 58);
    QLineEdit *boxes[4];
    for (int i = 0; i < 4; ++i) {
        boxes[i] = new QLineEdit(&window);
        boxes[i]->setReadOnly(true);
        boxes[i]->setGeometry(6 + 52 * i, 22, 48, 32);
    }
    auto tick = [&] {
        const qint64 left = qRound64(QDateTime::currentDateTime().msecsTo(target) / 1000.0);
        const qint64 figures[4] = {left / 86400, left / 3600 % 24, left / 60 % 60, left % 60};
        for (int i = 0; i < 4; ++i)
            boxes[i]->setText(QString::number(figures[i]));
        window.setWindowTitle(QStringLiteral("%1 Days %2:%3:%4")
                                  .arg(figures[0])
                                  .arg(figures[1])
                                  .arg(figures[2])
                                  .arg(figures[3]));
    };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, tick);
    timer.start(1000);
    tick();
    window.show();
    return app.exec();
}
