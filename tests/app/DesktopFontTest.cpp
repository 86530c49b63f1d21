// The windows grow with a desktop font larger than the 10 pt they were designed beside, as with a
// larger scale factor, and follow a change while running: they kept 8 pt at a 15 pt desktop font.
#include "app/R2OUnit1.h"
#include "app/TallimarUnit2.h"
#include "platform/Application.h"
#include "platform/Edit.h"

#include "ProgramFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>

namespace {

// The design's places, as the form descriptions give them.
constexpr QSize MainWindow(235, 58), Dialog(335, 299);
constexpr QRect DaysBox(6, 22, 59, 32), OkButton(123, 272, 75, 25);

int Scaled(int length, double scale)
{
    return int(std::lround(length * scale));
}

QRect Scaled(const QRect &r, double scale)
{
    return QRect(Scaled(r.x(), scale), Scaled(r.y(), scale), Scaled(r.width(), scale),
                 Scaled(r.height(), scale));
}

QFont Points(qreal points)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(points);
    return font;
}

QFont Pixels(int pixels)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(pixels);
    return font;
}

// The place of every control the design places in both windows (the forms' and their group
// boxes'), and its font size; labels, which take the size of their text, by their corner.
QList<QRect> Places()
{
    QList<QRect> places;
    QList<QWidget *> containers{Form1, Form2};
    while (!containers.isEmpty()) {
        for (QWidget *widget :
             containers.takeFirst()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (widget->isWindow())
                continue;
            places << (qobject_cast<QLabel *>(widget) ? QRect(widget->pos(), QSize())
                                                      : widget->geometry());
            places << QRect(0, 0, int(widget->font().pointSizeF() * 4), 0);
            if (qobject_cast<QGroupBox *>(widget))
                containers << widget;
        }
    }
    return places;
}

} // namespace

class DesktopFontTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

private Q_SLOTS:
    void initTestCase() { StartProgramIn(home.path()); }

    void cleanup() { Application->DesktopFontChanged(Points(9)); }

    void theWindowsGrowWithTheDesktopFont_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<double>("scale");
        QTest::newRow("15 pt: one and a half times (kept the design's size)") << Points(15) << 1.5;
        QTest::newRow("20 pt: twice") << Points(20) << 2.0;
        QTest::newRow("12 pt") << Points(12) << 1.2;
        QTest::newRow("20 pixels, 15 pt") << Pixels(20) << 1.5;
        QTest::newRow("10 pt: as designed") << Points(10) << 1.0;
        QTest::newRow("Qt's own default, 9 pt: as designed") << Points(9) << 1.0;
        QTest::newRow("6 pt: never smaller than designed") << Points(6) << 1.0;
    }

    void theWindowsGrowWithTheDesktopFont()
    {
        QFETCH(QFont, font);
        QFETCH(double, scale);
        Application->DesktopFontChanged(font);
        QCOMPARE(Form1->size(),
                 QSize(Scaled(MainWindow.width(), scale), Scaled(MainWindow.height(), scale)));
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize()); // a fixed frame still
        QCOMPARE(Form2->size(),
                 QSize(Scaled(Dialog.width(), scale), Scaled(Dialog.height(), scale)));
        QCOMPARE(Form1->Edit1->geometry(), Scaled(DaysBox, scale));
        QCOMPARE(Form2->btnCloseCFG->geometry(), Scaled(OkButton, scale));
        // The design's 8 pt captions, and the desktop's font for what is not the windows' own.
        QCOMPARE(Form2->btnCloseCFG->font().pointSizeF(), 8 * scale);
        QCOMPARE(Form1->Label2->font().pointSizeF() / 12, scale); // "Days", 12 pt designed
        QCOMPARE(DesktopFont(), font);
    }

    // A change while running, and back: every control where the design put it.
    void aChangeWhileRunningGoesBackToTheDesign()
    {
        Form1->show();
        Form2->show();
        const QList<QRect> designed = Places();
        Application->DesktopFontChanged(Points(15));
        QVERIFY(Places() != designed);
        QCOMPARE(Form1->size(), QSize(353, 87));
        Application->DesktopFontChanged(Points(10));
        QCOMPARE(Places(), designed);
        QCOMPARE(Form1->size(), MainWindow);
        Form2->hide();
    }
};

QTEST_MAIN(DesktopFontTest)
#include "DesktopFontTest.moc"
