// The Configure dialog's controls on their own: the date box typed as people type dates, in every
// script's digits; the spin box's keys and reading; the calendar button's picture at every scale.
#include "platform/Controls.h"
#include "platform/CalendarIcon.h"
#include "platform/DateEdit.h"
#include "platform/SpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>
#include <QtTest>

#include <limits>

namespace {

// Types text into a widget key by key, as a keyboard of any script does: each character is the
// text of its key (QTest::keyClicks passes only Latin-1).
void Type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        const int key = c.unicode() < 0x80 ? int(QKeySequence(QString(c))[0].key()) : c.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

int Serial(int year, int month, int day)
{
    return int(QDate(year, month, day).toJulianDay() - QDate(1899, 12, 30).toJulianDay());
}

} // namespace

class ControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // A date typed with separators and one-digit days and months is that date, in each order of
    // the fields and with both widths of year (a separator was refused: the digits after it slid
    // into the wrong fields, and "OK" stored 30 December 1899).
    void datesTypedAsPeopleWriteThem_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("date");  // 0: no valid date
        QTest::addColumn<int>("beeps"); // refused keys
        const int march14 = Serial(2027, 3, 14);
        QTest::newRow("fr_FR day first, 4-digit year (was 14/32/027)")
            << "fr_FR"
            << "14/3/2027"
            << "14/03/2027" << march14 << 0;
        QTest::newRow("de_DE day first, 2-digit year (was 14.32.7)")
            << "de_DE"
            << "14.3.27"
            << "14.03.27  " << march14 << 0;
        QTest::newRow("hi_IN one-letter fields pad with blanks") << "hi_IN"
                                                                 << "14/3/27"
                                                                 << "14/ 3/27  " << march14 << 0;
        QTest::newRow("en_US month first (was 31/42/7)") << "en_US"
                                                         << "3/14/27"
                                                         << " 3/14/27  " << march14 << 0;
        // The year field has four digits in every locale; Qt's short formats mostly give two.
        QTest::newRow("en_US four-digit year (was 12/24/20, 24 Dec 2020)")
            << "en_US"
            << "12/24/2030"
            << "12/24/2030" << Serial(2030, 12, 24) << 0;
        QTest::newRow("de_DE four-digit year (was 24.12.20)")
            << "de_DE"
            << "24.12.2030"
            << "24.12.2030" << Serial(2030, 12, 24) << 0;
        QTest::newRow("ko_KR as written, blanks and closing full stop (was 20.30.12, no date)")
            << "ko_KR"
            << "2030. 12. 24."
            << "2030.12.24" << Serial(2030, 12, 24) << 0;
        QTest::newRow("a year of four digits below 100 is that year (was 2001)")
            << "en_GB"
            << "01/01/0001"
            << "01/01/0001" << Serial(1, 1, 1) << 0;
        QTest::newRow("a two-digit year still follows the two-digit rule")
            << "en_GB"
            << "24/12/30"
            << "24/12/30  " << Serial(2030, 12, 24) << 0;
        QTest::newRow("a digit past the last field beeps (was dropped)")
            << "en_US"
            << "12/24/20301"
            << "12/24/2030" << Serial(2030, 12, 24) << 1;
        QTest::newRow("a blank where no separator precedes it beeps") << "en_GB"
                                                                      << "1 "
                                                                      << "1 /  /    " << 0 << 1;
        QTest::newRow("ja_JP year first, 4-digit year (was 2027/31/4)")
            << "ja_JP"
            << "2027/3/14"
            << "2027/03/14" << march14 << 0;
        QTest::newRow("ko_KR year first, 2-digit year") << "ko_KR"
                                                        << "27.3.14"
                                                        << "  27. 3.14" << march14 << 0;
        QTest::newRow("a dash or a full stop ends a field too")
            << "en_GB"
            << "1-2.2030"
            << "01/02/2030" << Serial(2030, 2, 1) << 0;
        QTest::newRow("the box's own separator when it is none of those")
            << "nl_NL"
            << "14-3-2027"
            << "14-03-2027" << march14 << 0;
        QTest::newRow("digits without separators fill the fields as before")
            << "en_GB"
            << "24122030"
            << "24/12/2030" << Serial(2030, 12, 24) << 0;
        QTest::newRow("a separator before any digit beeps") << "fr_FR"
                                                            << "/"
                                                            << "  /  /    " << 0 << 1;
        QTest::newRow("a second separator beeps") << "fr_FR"
                                                  << "14//3/2027"
                                                  << "14/03/2027" << march14 << 1;
        QTest::newRow("a separator in the last field beeps")
            << "fr_FR"
            << "1/2/2030/"
            << "01/02/2030" << Serial(2030, 2, 1) << 1;
        QTest::newRow("a letter beeps") << "fr_FR"
                                        << "1a"
                                        << "1 /  /    " << 0 << 1;
        // Digits of other scripts, typed on their keyboards, are the digits 0 to 9.
        QTest::newRow("Persian digits")
            << "en_GB" << QString::fromUtf8("۱۴/۳/۲۰۲۷") << "14/03/2027" << march14 << 0;
        QTest::newRow("Arabic-Indic digits")
            << "en_GB" << QString::fromUtf8("١٤/٣/٢٠٢٧") << "14/03/2027" << march14 << 0;
        QTest::newRow("Devanagari digits")
            << "en_GB" << QString::fromUtf8("१४/३/२०२७") << "14/03/2027" << march14 << 0;
    }

    void datesTypedAsPeopleWriteThem()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, date);
        QFETCH(int, beeps);
        QLocale::setDefault(QLocale(locale));
        TDateEdit box;
        box.show();
        box.setFocus();
        box.setCursorPosition(0);
        const int before = Beeps();
        Type(&box, typed);
        QCOMPARE(box.displayText(), shown);
        QCOMPARE(box.Date(), date);
        QCOMPARE(Beeps() - before, beeps);
    }

    // One table for the spin box: its keys, what it takes when typed or pasted, how it reads and
    // when it limits. Each row starts from the text given, in a box for 0 to 23.
    void spinBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("action"); // a key, "type:" text, "paste:" text or "leave"
        QTest::addColumn<QString>("after");
        QTest::addColumn<qlonglong>("value");
        const qlonglong largest = std::numeric_limits<qint64>::max();
        QTest::newRow("up at the top stays") << "23"
                                             << "Up"
                                             << "23" << 23LL;
        QTest::newRow("down at the bottom stays") << "0"
                                                  << "Down"
                                                  << "0" << 0LL;
        QTest::newRow("up from empty") << ""
                                       << "Up"
                                       << "1" << 1LL;
        QTest::newRow("page up") << "5"
                                 << "PgUp"
                                 << "15" << 15LL;
        QTest::newRow("page down to the bottom") << "5"
                                                 << "PgDown"
                                                 << "0" << 0LL;
        // Pasted numbers beyond 64 bits read as the largest of their sign; a step must not
        // overflow.
        QTest::newRow("largest, up (overflowed)") << "9223372036854775807"
                                                  << "Up"
                                                  << "23" << 23LL;
        QTest::newRow("beyond 64 bits, page up (overflowed)") << "99999999999999999999999"
                                                              << "PgUp"
                                                              << "23" << 23LL;
        QTest::newRow("smallest, down (overflowed)") << "-9223372036854775808"
                                                     << "Down"
                                                     << "0" << 0LL;
        QTest::newRow("below 64 bits, page down (overflowed)") << "-99999999999999999999999"
                                                               << "PgDown"
                                                               << "0" << 0LL;
        QTest::newRow("below 64 bits, up") << "-99999999999999999999999"
                                           << "Up"
                                           << "0" << 0LL;
        QTest::newRow("letters refused, digits taken") << ""
                                                       << "type:a1b.2"
                                                       << "12" << 12LL;
        QTest::newRow("a lone minus reads as 0") << ""
                                                 << "type:-"
                                                 << "-" << 0LL;
        QTest::newRow("Persian digits") << "" << QString::fromUtf8("type:۱۲") << "12" << 12LL;
        QTest::newRow("Arabic-Indic digits") << "" << QString::fromUtf8("type:١٢") << "12" << 12LL;
        QTest::newRow("Devanagari digits") << "" << QString::fromUtf8("type:१२") << "12" << 12LL;
        QTest::newRow("pasted text passes unfiltered") << ""
                                                       << "paste:1x2"
                                                       << "1x2" << 0LL;
        // 2^63 is one beyond the largest: it must not wrap to the smallest, nor its negation to
        // the negation of the smallest (undefined behaviour).
        QTest::newRow("pasted 2^63 reads as the largest (was the smallest)")
            << ""
            << "paste:9223372036854775808"
            << "9223372036854775808" << largest;
        QTest::newRow("pasted -2^63 reads as minus the largest (was undefined)")
            << ""
            << "paste:-9223372036854775808"
            << "-9223372036854775808" << -largest;
        QTest::newRow("pasted digits of another script read")
            << "" << QString::fromUtf8("paste:۲۳") << QString::fromUtf8("۲۳") << 23LL;
        QTest::newRow("read unlimited") << "99"
                                        << "none"
                                        << "99" << 99LL;
        QTest::newRow("huge reads as the largest") << "99999999999999999999999"
                                                   << "none"
                                                   << "99999999999999999999999" << largest;
        QTest::newRow("leaving limits above") << "99"
                                              << "leave"
                                              << "23" << 23LL;
        QTest::newRow("leaving limits below") << "-3"
                                              << "leave"
                                              << "0" << 0LL;
        QTest::newRow("leaving keeps what is no number") << "abc"
                                                         << "leave"
                                                         << "abc" << 0LL;
        QTest::newRow("Enter and Esc do nothing") << "7"
                                                  << "Enter"
                                                  << "7" << 7LL;
    }

    void spinBox()
    {
        QFETCH(QString, text);
        QFETCH(QString, action);
        QFETCH(QString, after);
        QFETCH(qlonglong, value);
        QWidget dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *box = new TRxSpinEdit(&dialog);
        auto *next = new QLineEdit(&dialog);
        layout->addWidget(box);
        layout->addWidget(next);
        box->SetMinValue(0);
        box->SetMaxValue(23);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        box->setFocus();
        box->SetText(text);
        if (action.startsWith("type:")) {
            Type(box, action.mid(5));
        } else if (action.startsWith("paste:")) {
            QApplication::clipboard()->setText(action.mid(6));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else if (action == "leave") {
            QTest::keyClick(box, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        } else if (action == "Enter") {
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (action != "none") {
            QTest::keyClick(box, QKeySequence(action)[0].key());
        }
        QCOMPARE(box->Text(), after);
        QCOMPARE(qlonglong(box->Value()), value);
    }

    // The calendar button's picture is drawn for the screen it is on: at 1.5 and 2 device pixels
    // per pixel it has as many pixels, and is no blown-up copy of the small one.
    void calendarPictureIsSharpAtEveryScale_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("mode");
        QTest::newRow("1.5, enabled") << 1.5 << int(QIcon::Normal);
        QTest::newRow("2 (was a blown-up bitmap), enabled") << 2.0 << int(QIcon::Normal);
        QTest::newRow("2, disabled") << 2.0 << int(QIcon::Disabled);
        QTest::newRow("3, enabled") << 3.0 << int(QIcon::Normal);
    }

    void calendarPictureIsSharpAtEveryScale()
    {
        QFETCH(qreal, scale);
        QFETCH(int, mode);
        const QIcon icon = CalendarIcon();
        const QSize size(16, 14);
        const QImage small = icon.pixmap(size, 1.0, QIcon::Mode(mode))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        const QPixmap big = icon.pixmap(size, scale, QIcon::Mode(mode));
        QCOMPARE(big.size(), (size * scale));
        QCOMPARE(big.deviceIndependentSize().toSize(), size);
        // A copy of the small picture blown up would match it, scaled back: the big one has
        // detail of its own.
        const QImage image = big.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage blownUp =
            small.scaled(big.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += image.pixel(x, y) != blownUp.pixel(x, y);
        QVERIFY2(differing > image.width(), qPrintable(QString::number(differing)));
        // The disabled picture is grey: no red or navy in it.
        if (mode == QIcon::Disabled) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    QVERIFY(c.alpha() == 0 || std::abs(c.red() - c.blue()) < 40);
                }
        }
    }
};

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
