// The floor Tallimar is measured against: the least a Qt Widgets program can do that looks the same
// at rest, a window with four read-only boxes and a one-second timer that writes the time left into
// them and into the title.
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDateTime target = QDateTime::currentDateTime().addDays(3);
    QWidget window;
    window.setFixedSize(235, 58);
    QLineEdit *boxes[4];
    for (int i = 0; i < 4; ++i) {
        boxes[i] = new QLineEdit(&window);
        boxes[i]->setReadOnly(true);
        boxes[i]->setGeometry(6 + 52 * i, 22, 48, 32);
    }
    auto tick = [&] {
        const qint64 left = QDateTime::currentDateTime().secsTo(target);
        const qint64 figures[4] = {left / 86400, left / 3600 % 24, left / 60 % 60, left % 60};
        for (int i = 0; i < 4; ++i)
            boxes[i]->setText(QString::number(figures[i]));
        window.setWindowTitle(QStringLiteral("%1 Days %2:%3:%4")
                                  .arg(figures[0]).arg(figures[1]).arg(figures[2]).arg(figures[3]));
    };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, tick);
    timer.start(1000);
    tick();
    window.show();
    return app.exec();
}
