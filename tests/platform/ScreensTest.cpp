// Windows kept on the screen they are on, where there are two: offscreen's screens from a
// configuration file, a larger one on the left (the primary) and a smaller one on its right.
#include "platform/Form.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>

class ScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens.at(1)->availableGeometry(), QRect(800, 0, 640, 480));
    }

    // The offscreen windows have a frame of 2 on every side.
    void aWindowStaysOnItsOwnScreen_data()
    {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QPoint>("shown");
        QTest::newRow("over the right screen's right edge (was moved to the primary)")
            << QPoint(1300, 100) << QPoint(1236, 100);
        QTest::newRow("over the right screen's bottom, within the primary's height (was kept)")
            << QPoint(900, 400) << QPoint(900, 376);
        QTest::newRow("on the primary, fits") << QPoint(100, 100) << QPoint(100, 100);
        QTest::newRow("over the primary's bottom") << QPoint(100, 550) << QPoint(100, 496);
    }

    void aWindowStaysOnItsOwnScreen()
    {
        QFETCH(QPoint, place);
        QFETCH(QPoint, shown);
        TForm window;
        window.setFixedSize(200, 100);
        window.move(place);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), shown);
    }
};

int main(int argc, char *argv[])
{
    QTemporaryFile screens;
    if (!screens.open())
        return 2;
    screens.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96,
         "logicalBaseDpi": 96, "dpr": 1},
        {"name": "right", "x": 800, "y": 0, "width": 640, "height": 480, "logicalDpi": 96,
         "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication app(argc, argv);
    ScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreensTest.moc"
