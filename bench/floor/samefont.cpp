// The same-font floor: what the bare floor shows, in the fonts and layout of Tallimar's main window
// (captions "Days", "Hours", "Min", "Sec" in MS Sans Serif 12 bold, boxes in 14, the buttons "?",
// "T" and "B" in 8 bold, MS Sans Serif shown as Liberation Sans as in Tallimar), with the same
// plain one-second timer. It costs what those fonts cost and nothing of Tallimar's own. The fonts
// name the family shown directly, the cheapest way to ask for it (naming MS Sans Serif, which a
// desktop does not have, makes Qt sort every installed font for each size and weight). Built as
// appfont (FLOOR_APPLICATION_FONT), it also makes that family the application's font, so that the
// desktop's own font is never looked up.
#include <QApplication>
#include <QDateTime>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

QString family;

QFont Font(int points, bool bold = false)
{
    QFont font(family, points);
    font.setBold(bold);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    family = QStringLiteral("MS Sans Serif");
    for (const char *shown : {"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"}) {
        if (QFontDatabase::hasFamily(QLatin1String(shown))) {
            family = QLatin1String(shown);
            break;
        }
    }
    const QByteArray given = qgetenv("FLOOR_TARGET_MS");
    const QDateTime target = given.isEmpty() ? QDateTime::currentDateTime().addDays(3)
                                             : QDateTime::fromMSecsSinceEpoch(given.toLongLong());
#ifdef FLOOR_APPLICATION_FONT
    QApplication::setFont(Font(8));
#endif
    QWidget window;
    window.setFont(Font(8));
    window.setFixedSize(235, 58);
    const char *captions[4] = {"Days", "Hours", "Min", "Sec"};
    const int captionX[4] = {13, 68, 126, 174}, boxX[4] = {6, 70, 118, 166},
              boxW[4] = {59, 43, 43, 43};
    QLineEdit *boxes[4];
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(QLatin1String(captions[i]), &window);
        label->setFont(Font(12, true));
        label->move(captionX[i], 1);
        boxes[i] = new QLineEdit(&window);
        boxes[i]->setFont(Font(14));
        boxes[i]->setReadOnly(true);
        boxes[i]->setFocusPolicy(Qt::ClickFocus);
        boxes[i]->setGeometry(boxX[i], 22, boxW[i], 32);
    }
    const char *buttons[3] = {"?", "T", "B"};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(QLatin1String(buttons[i]), &window);
        button->setFont(Font(8, true));
        button->setFocusPolicy(Qt::ClickFocus);
        button->setGeometry(215, 1 + 19 * i + (i == 2), 19, 18);
        button->setEnabled(i != 2);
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
