// The design's fixed colours (the About panel's navy links, the calendar's red weekend days, the
// greyed letter of "T" or "B") under the desktop's colour schemes: as designed on the scheme the
// windows were designed on, and readable (4.5:1, WCAG AA) under dark and high-contrast ones, where
// the links fell to 1.3:1 and the weekend days to 2.7:1.
#include "app/R2OUnit1.h"
#include "app/TallimarUnit2.h"
#include "platform/ClickLabel.h"
#include "platform/Contrast.h"
#include "platform/DateEdit.h"

#include "ProgramFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextCharFormat>
#include <QtTest>

namespace {

// A scheme: its background, text, link and greyed text; the rest as Qt derives it.
QPalette Scheme(const QString &name)
{
    if (name == "design")
        return QApplication::style()->standardPalette();
    struct Colours
    {
        const char *background, *text, *link, *greyed;
    };
    const Colours c =
        name == "dark"                  ? Colours{"#353535", "#ffffff", "#2a82da", "#6e6e6e"}
        : name == "dark, navy links"    ? Colours{"#232629", "#eff0f1", "#000080", "#505050"}
        : name == "high contrast dark"  ? Colours{"#000000", "#ffffff", "#ffff00", "#404040"}
        : name == "high contrast light" ? Colours{"#ffffff", "#000000", "#0000ee", "#d0d0d0"}
                                        : Colours{"#f6f5f4", "#2e3436", "#1b6acb", "#babdb6"};
    QPalette palette{QColor(c.text),
                     QColor(c.background),
                     QColor(c.background).lighter(130),
                     QColor(c.background).darker(130),
                     QColor(c.background).darker(110),
                     QColor(c.text),
                     QColor(c.text),
                     QColor(c.background),
                     QColor(c.background)};
    palette.setColor(QPalette::Link, QColor(c.link));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(c.greyed));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(c.greyed));
    return palette;
}

// The contrast of a painted region's text: its ink (the pixel farthest from the region's
// background, the colour most of it is) against that background; 0 where nothing is drawn on it.
double InkContrast(const QImage &painted, const QRect &region, QColor *background = nullptr)
{
    const QRect area = region.intersected(painted.rect());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[painted.pixel(x, y)];
    QRgb back = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), back = it.key();
    double ink = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.key() != back)
            ink = std::max(ink, ContrastRatio(QColor(it.key()), QColor(back)));
    if (background)
        *background = QColor(back);
    return ink;
}

} // namespace

class ColourSchemeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

private Q_SLOTS:
    void initTestCase() { StartProgramIn(home.path()); }

    void cleanup() { QApplication::setPalette(Scheme("design")); }

    void theDesignsColoursAreReadableUnderEveryScheme_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("the design's scheme: navy, red and grey as designed") << "design";
        QTest::newRow("dark (links were 1.3:1)") << "dark";
        QTest::newRow("dark with navy links of its own") << "dark, navy links";
        QTest::newRow("high contrast dark") << "high contrast dark";
        QTest::newRow("high contrast light (red weekend was 4.0:1)") << "high contrast light";
        QTest::newRow("a light desktop scheme") << "light";
    }

    void theDesignsColoursAreReadableUnderEveryScheme()
    {
        QFETCH(QString, scheme);
        const bool design = scheme == "design";
        // The calendar is made once and dropped down again under whatever scheme is in force then.
        TPopupCalendar calendar(nullptr, CalendarKind::Gregorian);
        QApplication::setPalette(Scheme(scheme));
        QCoreApplication::processEvents();

        for (QLabel *link : {Form2->Label4, Form2->Label5, Form2->Label6}) {
            // The colour the text is drawn in (ButtonText, over the Button background it fills).
            const QColor text = link->palette().color(QPalette::Active, link->foregroundRole());
            const QColor back = link->palette().color(QPalette::Active, link->backgroundRole());
            if (design)
                QCOMPARE(text, QColor(0, 0, 128));
            else
                QVERIFY2(
                    ContrastRatio(text, back) >= 4.5,
                    qPrintable(link->objectName() + ": " + text.name() + " on " + back.name()));
        }

        const QCalendarWidget *month = calendar.Calendar();
        const QColor base = month->palette().color(QPalette::Base);
        const QColor sunday = month->weekdayTextFormat(Qt::Sunday).foreground().color();
        const QColor monday = month->weekdayTextFormat(Qt::Monday).foreground().color();
        QCOMPARE(monday, month->palette().color(QPalette::Text));
        // Red everywhere, and readable under the design's scheme too (pure red was 4.00:1 there).
        {
            QVERIFY2(ContrastRatio(sunday, base) >= 4.5,
                     qPrintable(sunday.name() + " on " + base.name()));
            // Still a red, apart from the working days: a plain white or black passed the ratio
            // and told no weekend.
            QVERIFY2((sunday.hslHue() <= 10 || sunday.hslHue() >= 350) &&
                         sunday.hslSaturation() >= 128 && sunday != monday,
                     qPrintable(sunday.name() + " is no red"));
        }

        // "B" greyed while the window is not kept on top.
        QPushButton *greyed = Form1->Button3->isEnabled() ? Form1->Button2 : Form1->Button3;
        QVERIFY(!greyed->isEnabled());
        const QColor letter = greyed->palette().color(QPalette::Disabled, QPalette::ButtonText);
        const QColor face = greyed->palette().color(QPalette::Disabled, QPalette::Button);
        if (design)
            QCOMPARE(letter, Scheme("design").color(QPalette::Disabled, QPalette::ButtonText));
        else
            QVERIFY2(ContrastRatio(letter, face) >= 4.5,
                     qPrintable(letter.name() + " on " + face.name()));
    }

    // Every text of the drop-down calendar as painted, under the design's scheme, a dark and a
    // high-contrast one: each cell's ink (its pixel farthest from the cell's background) against
    // that background at 4.5:1 at least. The weekend was 4.00:1 on white, its header 3.73:1, the
    // days of the months before and after 1.86:1.
    void theCalendarsTextsAreReadableOnThePixels_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("design") << "design";
        QTest::newRow("dark") << "dark";
        QTest::newRow("high contrast dark") << "high contrast dark";
    }

    void theCalendarsTextsAreReadableOnThePixels()
    {
        QFETCH(QString, scheme);
        QApplication::setPalette(Scheme(scheme));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TPopupCalendar calendar(nullptr, CalendarKind::Gregorian);
        calendar.SetDate(QDate(2030, 1, 15)); // days of December and February on the page too
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        auto *view = calendar.Calendar()->findChild<QTableView *>();
        QVERIFY(view);
        const QImage painted = view->viewport()->grab().toImage();
        QStringList unreadable;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QRect cell =
                    view->visualRect(view->model()->index(row, column)).adjusted(1, 1, -1, -1);
                QColor background;
                const double ink = InkContrast(painted, cell, &background);
                if (ink > 0 && ink < 4.5)
                    unreadable << QStringLiteral("%1 (row %2) %3:1 on %4")
                                      .arg(view->model()->index(row, column).data().toString())
                                      .arg(row)
                                      .arg(ink, 0, 'f', 2)
                                      .arg(background.name());
            }
        }
        QLocale::setDefault(QLocale::system());
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));
    }

    // Every text of both windows as painted, under the same three schemes: each control's ink
    // against its own background at 4.5:1 (a greyed control, which takes no input, aside).
    void theWindowsTextsAreReadableOnThePixels_data()
    {
        theCalendarsTextsAreReadableOnThePixels_data();
    }

    void theWindowsTextsAreReadableOnThePixels()
    {
        QFETCH(QString, scheme);
        QApplication::setPalette(Scheme(scheme));
        QStringList unreadable;
        for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCoreApplication::processEvents();
            const QImage painted = window->grab().toImage();
            for (QWidget *control : window->findChildren<QWidget *>()) {
                const bool texted = qobject_cast<QLabel *>(control) ||
                                    qobject_cast<QLineEdit *>(control) ||
                                    qobject_cast<QAbstractButton *>(control);
                if (!texted || !control->isVisible() || !control->isEnabled())
                    continue;
                const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
                QColor background;
                const double ink = InkContrast(painted, place.adjusted(2, 2, -2, -2), &background);
                if (ink > 0 && ink < 4.5)
                    unreadable << QStringLiteral("%1 %2:1 on %3")
                                      .arg(control->objectName())
                                      .arg(ink, 0, 'f', 2)
                                      .arg(background.name());
            }
            window->hide();
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));
    }

    // The ratio itself, against WCAG's own figures.
    void contrastRatiosAreWcags_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same colour") << QColor("#777777") << QColor("#777777") << 1.0;
        QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 3.998;
        QTest::newRow("navy on #353535") << QColor(0, 0, 128) << QColor("#353535") << 1.305;
        QTest::newRow("#767676 on white, the lightest AA grey")
            << QColor("#767676") << QColor(Qt::white) << 4.54;
    }

    void contrastRatiosAreWcags()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(ContrastRatio(a, b))));
        QVERIFY2(qAbs(ContrastRatio(b, a) - ratio) < 0.01, "the ratio is symmetric");
    }
};

QTEST_MAIN(ColourSchemeTest)
#include "ColourSchemeTest.moc"
