#include "core/DateTime.h"
#include "platform/DateEdit.h"
#include "platform/Locale.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// A date copied from the desktop pastes as the day it names: what glibc's own "date" writes in each
// locale (its short date, and its day, month name and year), built from glibc's locale sources
// at the start, not copied by hand: "24 декабря 2030" and "24 Dezember 2030" were refused, the
// Persian desktop's "۳۰/۱۲/۲۴" read as the year 1430, the Thai "24 ธันวาคม 2030" as 1487.
class DesktopDatesTest : public QObject
{
    Q_OBJECT

public:
    bool skipped = false;

private:
    QTemporaryDir compiled_;
    struct Row
    {
        QString locale, format, text;
        QDate day;
    };
    QList<Row> rows_;

    // The locales of the desktops we were asked about, and a few whose month names differ in form
    // (genitive, partitive) or whose dates carry marks (年, 월).
    static QStringList Locales()
    {
        return {"de_DE", "fr_FR", "es_ES", "it_IT", "pt_BR", "nl_NL", "sv_SE", "fi_FI",
                "pl_PL", "cs_CZ", "ru_RU", "uk_UA", "el_GR", "tr_TR", "hu_HU", "he_IL",
                "ar_EG", "fa_IR", "th_TH", "ja_JP", "zh_CN", "ko_KR", "en_US", "en_GB"};
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty() ||
            !QFileInfo::exists(QStringLiteral("/usr/share/i18n/locales/de_DE"))) {
            skipped = true; // the program ends with 77: ctest shows it skipped, not passed
            QSKIP("glibc's locale sources (Debian's locales package) are not installed");
        }
        // Two at a time (each takes a second or so): more would starve the window manager of the
        // end-to-end tests that run beside this one.
        const QStringList locales = Locales();
        for (qsizetype at = 0; at < locales.size(); at += 2) {
            QList<QProcess *> running;
            for (qsizetype i = at; i < std::min(at + 2, locales.size()); ++i) {
                auto *process = new QProcess(this);
                process->start(localedef,
                               {QStringLiteral("-c"), QStringLiteral("-i"), locales[i],
                                QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                compiled_.filePath(locales[i] + QStringLiteral(".UTF-8"))});
                running.append(process);
            }
            for (QProcess *process : std::as_const(running))
                QVERIFY(process->waitForFinished(120000));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LOCPATH"), compiled_.path());
        environment.remove(QStringLiteral("LANGUAGE"));
        for (const QString &locale : Locales()) {
            QVERIFY2(
                QFileInfo::exists(compiled_.filePath(locale + QStringLiteral(".UTF-8/LC_TIME"))),
                qPrintable(locale));
            environment.insert(QStringLiteral("LC_ALL"), locale + QStringLiteral(".UTF-8"));
            for (const QDate day : {QDate(2030, 12, 24), QDate(2031, 3, 5)}) {
                for (const QString &format : {QStringLiteral("+%x"), QStringLiteral("+%e %B %Y"),
                                              QStringLiteral("+%d %b %Y")}) {
                    QProcess date;
                    date.setProcessEnvironment(environment);
                    date.start(QStringLiteral("date"),
                               {QStringLiteral("-d"), day.toString(Qt::ISODate), format});
                    QVERIFY(date.waitForFinished(10000));
                    const QString text = QString::fromUtf8(date.readAllStandardOutput()).trimmed();
                    QVERIFY2(!text.isEmpty(), qPrintable(locale + u' ' + format));
                    rows_.append({locale, format, text, day});
                }
            }
        }
    }

    void aDesktopsDatePastesAsTheDayItNames_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("day");
        for (const Row &row : std::as_const(rows_))
            QTest::addRow("%s %s: %s", qPrintable(row.locale), qPrintable(row.format),
                          qPrintable(row.text))
                << row.locale << row.text << row.day;
    }

    void aDesktopsDatePastesAsTheDayItNames()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QDate, day);
        QLocale::setDefault(QLocale(locale));
        RefreshLocale();
        TDateEdit box; // made under the locale, as the dialog is at a start under it
        QVERIFY2(box.PasteText(text), qPrintable(text));
        QCOMPARE(DayOfSerial(box.Date()), day);
    }

    void cleanupTestCase()
    {
        QLocale::setDefault(QLocale::system());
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
