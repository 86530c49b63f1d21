#include "core/DateTime.h"
#include "platform/DateEdit.h"
#include "platform/Locale.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

#include <clocale>
#include <ctime>
#include <langinfo.h>

// What the C library writes for a day ("%x", "%e %B %Y", "%d %b %Y") in each of its UTF-8 locales
// pastes as that day: Mongolian months of three words, Faroese "24/12-2030", Lao's era failed.
class DesktopDatesTest : public QObject
{
    Q_OBJECT

public:
    bool skipped = false;

private:
    // Each UTF-8 locale glibc supports (Debian's locales-all has them all built).
    static QStringList Locales()
    {
        QFile supported(QStringLiteral("/usr/share/i18n/SUPPORTED"));
        QStringList locales;
        if (!supported.open(QIODevice::ReadOnly))
            return locales;
        for (const QByteArray &line : supported.readAll().split('\n'))
            if (line.endsWith(" UTF-8"))
                locales << QString::fromUtf8(line.left(line.indexOf(' ')));
        return locales;
    }

    static bool Use(const QString &locale)
    {
        QLocale::setDefault(QLocale(locale.section(u'.', 0, 0)));
        const bool known = std::setlocale(LC_TIME, locale.toUtf8().constData()) != nullptr;
        RefreshLocale();
        return known;
    }

    // The order the fields of a short date format come in, "dmy" and the like, of a C library
    // format ("%d/%m-%Y") or a Qt one ("M/d/yy"); and the first character between two fields.
    static QString Order(const QString &format, bool qt)
    {
        QString order;
        for (qsizetype i = 0; i < format.size(); ++i) {
            QChar c = format.at(i);
            if (!qt) {
                if (c != u'%' || ++i >= format.size())
                    continue;
                while (QStringLiteral("-_0^#OE").contains(format.at(i)) && i + 1 < format.size())
                    ++i;
                c = format.at(i);
            }
            const QChar field = c == u'e' ? u'd' : c.toLower();
            if (QStringLiteral("dmy").contains(field) && !order.contains(field))
                order += field;
        }
        return order;
    }
    // The character between a format's first two fields where it is no blank; a box writes "/"
    // where its format has none (Qt's "d MMM yyyy").
    static QChar Separator(const QString &format)
    {
        for (const QChar c : format)
            if (!c.isLetterOrNumber() && c != u'%' && c != u'\'')
                return c.isSpace() ? u'/' : c;
        return u'/';
    }

    // A day as the C library writes it in the locale in force.
    static QString Written(QDate day, const char *format)
    {
        std::tm moment{};
        moment.tm_year = day.year() - 1900;
        moment.tm_mon = day.month() - 1;
        moment.tm_mday = day.day();
        moment.tm_wday = day.dayOfWeek() % 7;
        moment.tm_yday = day.dayOfYear() - 1;
        moment.tm_hour = 12;
        char written[256] = {};
        std::strftime(written, sizeof written, format, &moment);
        return QString::fromUtf8(written).simplified();
    }

private Q_SLOTS:
    void initTestCase()
    {
        int known = 0;
        for (const QString &locale : Locales())
            known += Use(locale);
        if (known < 100) {
            skipped = true; // the program ends with 77: ctest shows it skipped, not passed
            QSKIP("glibc's built locales (Debian's locales-all) are not installed");
        }
    }

    void aDesktopsDatePastesAsTheDayItNames_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("day");
        for (const QString &locale : Locales()) {
            if (!Use(locale))
                continue;
            for (const QDate day : {QDate(2030, 12, 24), QDate(2031, 3, 5)}) {
                for (const char *format : {"%x", "%e %B %Y", "%d %b %Y"}) {
                    const QString text = Written(day, format);
                    QVERIFY(!text.isEmpty());
                    QTest::addRow("%s %s: %s", qPrintable(locale), format, qPrintable(text))
                        << locale << QString::fromLatin1(format) << text << day;
                }
            }
        }
    }

    void aDesktopsDatePastesAsTheDayItNames()
    {
        QFETCH(QString, locale);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QDate, day);
        QVERIFY(Use(locale));
        TDateEdit box; // made under the locale, as the dialog is at a start under it
        // Not read, and so refused, never read as another day: a month's name with a case
        // ending the C library does not list (Basque "aberen"), years and days in Chinese
        // numerals (Literary Chinese).
        if (locale.startsWith(QLatin1String("eu_")) || locale.startsWith(QLatin1String("lzh_"))) {
            if (box.PasteText(text))
                QCOMPARE(DayOfSerial(box.Date()), day);
            return;
        }
        QVERIFY2(box.PasteText(text), qPrintable(text));
        // Where the desktop and the box write the same shape with day and month the other way
        // round (es_PR: glibc 05/03/31, Qt 3/5/31), a day both orders read is read in the box's,
        // the order the person sees.
        const QString desktop = Order(QString::fromUtf8(nl_langinfo(D_FMT)), false);
        const QString shown = Order(QLocale().dateFormat(QLocale::ShortFormat), true);
        if (format == QLatin1String("%x") && day.day() <= 12 && desktop.size() == 3 &&
            shown.size() == 3 && desktop != shown && desktop.indexOf(u'y') == shown.indexOf(u'y') &&
            Separator(QString::fromUtf8(nl_langinfo(D_FMT))) ==
                Separator(QLocale().dateFormat(QLocale::ShortFormat))) {
            QCOMPARE(DayOfSerial(box.Date()), QDate(day.year(), day.day(), day.month()));
            return;
        }
        QCOMPARE(DayOfSerial(box.Date()), day);
    }

    void cleanupTestCase()
    {
        QLocale::setDefault(QLocale::system());
        std::setlocale(LC_TIME, "");
        RefreshLocale();
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DesktopDatesTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    return failures == 0 && test.skipped ? 77 : failures;
}
#include "DesktopDatesTest.moc"
