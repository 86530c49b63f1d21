// Both windows in every language there is a translation for, and under a pseudo-translation that
// makes every text 40 % longer and brackets it: every text a person sees goes through translation,
// right-to-left languages lay the windows out mirrored, and no caption is cut off or runs into the
// next control (a caption wider than its place is drawn smaller).
#include "platform/Translations.h"
#include "app/R2OUnit1.h"
#include "app/TallimarUnit2.h"
#include "core/Errors.h"
#include "platform/Application.h"
#include "platform/ClickLabel.h"
#include "platform/DateEdit.h"
#include "platform/Edit.h"

#include "ProgramFixture.h"

#include "platform/Clock.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

namespace {

// Every text 40 % longer and in brackets, so that one that escaped translation, or does not fit,
// shows. It keeps what it was asked for.
struct Asked
{
    QByteArray context, source, comment;
    bool operator==(const Asked &) const = default;
};
QList<Asked> asked;

class PseudoTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *comment,
                      int) const override
    {
        const Asked request{context, source, comment};
        if (!asked.contains(request))
            asked << request;
        QString text = QString::fromUtf8(source);
        if (text == QLatin1String("QT_LAYOUT_DIRECTION"))
            return QStringLiteral("LTR");
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString &line : lines)
            line = QLatin1Char('[') + line +
                   QString(qMax<qsizetype>(1, line.size() * 2 / 5), u'~') + QLatin1Char(']');
        return lines.join(QLatin1Char('\n'));
    }
    bool isEmpty() const override { return false; }
};

// The texts of a window a person reads: captions, titles, tooltips and what a screen reader says.
// Names, addresses, the "?", "T" and "B" keys and the person's own data are not translated.
QStringList Texts(QWidget *form)
{
    static const QStringList untranslated{"Label1",  "Label4",  "Label6",    "Button1",
                                          "Button2", "Button3", "Edit1Form2"};
    QStringList texts;
    const auto add = [&](const QString &text) {
        if (!text.trimmed().isEmpty())
            texts << text;
    };
    if (form->objectName() == QLatin1String("Form2"))
        add(form->windowTitle());
    if (auto *main = qobject_cast<TForm1 *>(form)) // the prompt: "Press", "to", "Set"
        for (TEdit *box : {main->Edit1, main->Edit3, main->Edit4})
            add(box->text());
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        const QString name =
            widget->objectName() + (widget->objectName() == QLatin1String("Edit1") &&
                                            form->objectName() == QLatin1String("Form2")
                                        ? QStringLiteral("Form2")
                                        : QString());
        if (untranslated.contains(name) || widget->parent() == nullptr)
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            add(box->title());
        add(widget->toolTip());
        if (!qobject_cast<QLabel *>(widget))
            add(widget->accessibleName());
    }
    return texts;
}

// Where a caption would be cut or overlap: its text not within its own rectangle, or its rectangle
// over another control's or outside its container.
QStringList Cut(QWidget *form)
{
    QStringList cut;
    const auto place = [form](QWidget *w) {
        return QRect(w->mapTo(form, QPoint(0, 0)), w->size());
    };
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->isVisibleTo(form))
            continue;
        QString text;
        int spare = 0;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
            spare = 4;
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            text = box->title();
            spare = 10;
        }
        if (text.isEmpty())
            continue;
        QRectF laid =
            QFontMetricsF(widget->font()).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, text);
        if (auto *label = qobject_cast<QLabel *>(widget);
            label && label->textFormat() == Qt::RichText) {
            // Lines set closer (a script from a fallback font with tall lines) are laid as rich
            // text.
            QTextDocument document;
            document.setDocumentMargin(0);
            document.setDefaultFont(label->font());
            document.setHtml(text);
            laid = QRectF(QPointF(), document.size());
        }
        if (laid.width() > widget->width() - spare || laid.height() > widget->height() + 1)
            cut << QStringLiteral("%1 (text %2x%3 in %4x%5)")
                       .arg(widget->objectName())
                       .arg(laid.width())
                       .arg(laid.height())
                       .arg(widget->width())
                       .arg(widget->height());
        if (!qobject_cast<QLabel *>(widget))
            continue;
        const QRect mine = place(widget);
        if (!place(widget->parentWidget()).contains(mine))
            cut << widget->objectName() + QStringLiteral(" outside its container");
        for (QWidget *other : form->findChildren<QWidget *>()) {
            if (other == widget || other->isWindow() || !other->isVisibleTo(form) ||
                other->isAncestorOf(widget) || widget->isAncestorOf(other) ||
                qobject_cast<QGroupBox *>(other))
                continue;
            if (mine.intersects(place(other)))
                cut << widget->objectName() + QStringLiteral(" over ") + other->objectName();
            // Two captions on one row keep a gap a reader sees, two blanks wide: one was too
            // little for Arabic letters that reach past their advance ("دقیقه ثانیه" touched).
            const QRect theirs = place(other);
            const int blanks = 2 * QFontMetrics(widget->font()).horizontalAdvance(u' ') - 1;
            if (qobject_cast<QLabel *>(other) && theirs.top() < mine.bottom() &&
                mine.top() < theirs.bottom() && !mine.intersects(theirs) &&
                std::max(theirs.left() - mine.right(), mine.left() - theirs.right()) < blanks)
                cut << widget->objectName() + QStringLiteral(" touches ") + other->objectName();
        }
    }
    return cut;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    QTranslator *installed = nullptr;

    // Both windows made and shown under the translation in force, as at a start.
    struct Windows
    {
        TForm1 main;
        TForm2 dialog;
        Windows()
        {
            main.show();
            dialog.show();
            main.Timer1Timer(); // the prompt: no target
        }
    };

    void Use(QTranslator *translator)
    {
        if (installed) {
            QCoreApplication::removeTranslator(installed);
            delete installed;
        }
        installed = translator;
        if (translator)
            QCoreApplication::installTranslator(translator);
    }

private Q_SLOTS:
    void initTestCase() { StartProgramIn(home.path()); }

    void cleanup()
    {
        Use(nullptr);
        // What InstallTranslations installed, which the application object owns.
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>(
                 Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::c());
    }

    // Under the pseudo-translation every text a person reads is bracketed (none escapes
    // translation), and every caption fits though 40 % longer.
    void aPseudoTranslationReachesEveryTextAndFits()
    {
        QStringList english;
        {
            Windows windows;
            english = Texts(&windows.main) + Texts(&windows.dialog);
        }
        Use(new PseudoTranslator);
        Windows windows;
        const QStringList texts = Texts(&windows.main) + Texts(&windows.dialog);
        QCOMPARE(texts.size(), english.size());
        for (qsizetype i = 0; i < texts.size(); ++i)
            QVERIFY2(texts[i].startsWith(QLatin1Char('[')), qPrintable(english[i]));
        QVERIFY(windows.main.windowTitle().contains(QLatin1Char('[')) ||
                windows.main.windowTitle() == QLatin1String("Tallimar"));
        QCOMPARE(Cut(&windows.main), QStringList());
        QCOMPARE(Cut(&windows.dialog), QStringList());
        QVERIFY2(asked.size() > 25, qPrintable(QString::number(asked.size())));
    }

    // Every text the windows asked for has its translation in every language, and the windows
    // then fit; right to left they are mirrored, figures and dates still left to right.
    void everyLanguageTranslatesEveryTextAndFits_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language :
             {"de", "fr", "es", "pt_BR", "ru", "ja", "zh_CN", "fa", "he", "ar"})
            QTest::newRow(language) << language;
    }

    void everyLanguageTranslatesEveryTextAndFits()
    {
        QFETCH(QString, language);
        QVERIFY(!asked.isEmpty());
        auto *translator = new QTranslator;
        QVERIFY(translator->load(QStringLiteral(":/i18n/tallimar_%1.qm").arg(language)));
        for (const Asked &request : std::as_const(asked)) {
            if (!QList<QByteArray>{"TForm1", "TForm2", "TPopupCalendar"}.contains(request.context))
                continue;
            const auto translation = [&](int n) {
                return translator->translate(request.context, request.source, request.comment, n);
            };
            QVERIFY2(!translation(-1).isEmpty() || !translation(2).isEmpty(),
                     request.context + " " + request.source);
        }
        Use(translator);
        const bool rtl = language == "fa" || language == "he" || language == "ar";
        QCOMPARE(QGuiApplication::isRightToLeft(), rtl);
        Windows windows;
        QVERIFY2(Cut(&windows.main).isEmpty(), qPrintable(Cut(&windows.main).join(", ")));
        QVERIFY2(Cut(&windows.dialog).isEmpty(), qPrintable(Cut(&windows.dialog).join(", ")));
        // Mirrored right to left: the days on the right, the buttons on the left.
        QCOMPARE(windows.main.Edit1->x() > windows.main.Edit4->x(), rtl);
        QCOMPARE(windows.main.Button1->x() < windows.main.Edit1->x(), rtl);
        // The figures and the date read left to right in every language.
        QCOMPARE(windows.main.Edit1->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(windows.dialog.DateEdit1->layoutDirection(), Qt::LeftToRight);
    }

    // English and a language without translations show the texts as written.
    void englishIsAsWritten()
    {
        for (const char *locale : {"en_US", "C", "th_TH"}) {
            QLocale::setDefault(QLocale(QLatin1String(locale)));
            InstallTranslations();
            Windows windows;
            QCOMPARE(windows.main.Label2->text(), QStringLiteral("Days"));
            QCOMPARE(windows.main.Edit1->text(), QStringLiteral("Press"));
            QCOMPARE(windows.dialog.windowTitle(), QStringLiteral("Configure"));
            QCOMPARE(windows.dialog.Label5->text(),
                     QStringLiteral("E-Mail:  tallimar@example.com"));
            QVERIFY(!QGuiApplication::isRightToLeft());
        }
    }

    // Qt's own texts come in the person's language with the program's: the date box's edit menu
    // and Qt's dialog buttons (they stayed English when Qt's translations were not loaded).
    void qtsOwnTextsAreTranslatedToo()
    {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        InstallTranslations();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
        TDateEdit box;
        box.show();
        QStringList captions;
        QTimer::singleShot(0, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *action : menu->actions())
                    captions << action->text().section(QLatin1Char('\t'), 0, 0);
                menu->close();
            }
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    box.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&box, &menuEvent);
        QVERIFY2(captions.contains(QStringLiteral("&Rückgängig")), qPrintable(captions.join('|')));
        QVERIFY2(captions.contains(QStringLiteral("Wieder&herstellen")),
                 qPrintable(captions.join('|')));
    }

    // The days' plural follows the number of days, also after the moment: Qt picks the first
    // form for a negative number, which read "-5 день" in Russian.
    void negativeCountsTakeTheirNumbersPlural_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("word");
        QTest::newRow("ru -1") << "ru" << -1 << QString::fromUtf8("день");
        QTest::newRow("ru -2") << "ru" << -2 << QString::fromUtf8("дня");
        QTest::newRow("ru -5 (was день)") << "ru" << -5 << QString::fromUtf8("дней");
        QTest::newRow("ru -12") << "ru" << -12 << QString::fromUtf8("дней");
        QTest::newRow("ru -21") << "ru" << -21 << QString::fromUtf8("день");
        QTest::newRow("ru -22") << "ru" << -22 << QString::fromUtf8("дня");
        QTest::newRow("ru 5") << "ru" << 5 << QString::fromUtf8("дней");
        // The dual with its figure: "2 يومان" said the two twice.
        QTest::newRow("ar -2 (was 2 يومان)") << "ar" << -2 << QString::fromUtf8("يوم");
        QTest::newRow("ar -5 (was يوم)") << "ar" << -5 << QString::fromUtf8("أيام");
        QTest::newRow("ar -11") << "ar" << -11 << QString::fromUtf8("يومًا");
        QTest::newRow("ar 11") << "ar" << 11 << QString::fromUtf8("يومًا");
    }

    void negativeCountsTakeTheirNumbersPlural()
    {
        QFETCH(QString, language);
        QFETCH(int, days);
        QFETCH(QString, word);
        auto *translator = new QTranslator;
        QVERIFY(translator->load(QStringLiteral(":/i18n/tallimar_%1.qm").arg(language)));
        Use(translator);
        Windows windows;
        // A quarter of a day further from now than the whole days, so that they count exactly.
        windows.main.TargetDate = Now() + days + (days < 0 ? -0.25 : 0.25);
        windows.main.Timer1Timer();
        const QString expected = QStringLiteral("%1 %2 ").arg(days).arg(word);
        QVERIFY2(Application->Title().startsWith(expected), qPrintable(Application->Title()));
    }

    // The command line's answers and the error box's messages have their translations too.
    void theCommandLineAndTheErrorsAreTranslated_data()
    {
        everyLanguageTranslatesEveryTextAndFits_data();
    }

    void theCommandLineAndTheErrorsAreTranslated()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/tallimar_%1.qm").arg(language)));
        for (const std::string &text : {HelpTextForTests(), NoDisplayTextForTests()})
            QVERIFY2(!translator.translate("CommandLine", text.c_str()).isEmpty(),
                     text.substr(0, 20).c_str());
        for (const char *pattern :
             {"'%s' is not a valid floating point value", "Failed to get data for '%s'",
              "Invalid data type for '%s'", "Failed to create key %s",
              "Failed to set data for '%s'", "Failed to write '%s'", "Failed to remove '%s'",
              "Failed to start '%s'"}) {
            const QString translated = translator.translate("Errors", pattern);
            QVERIFY2(translated.contains(QLatin1String("%s")), pattern);
        }
        // The countdowns' texts: the menu, its question, --list and --set, a new one's name.
        const struct
        {
            const char *context, *source, *comment;
        } countdowns[] = {
            {"TForm1", "New countdown", nullptr},
            {"TForm1", "Start at login", nullptr},
            {"TForm1", "Remove this countdown…", nullptr},
            {"TForm1", "Remove the countdown “%1”? Its target and title are lost.", nullptr},
            {"TForm1", "Remove", nullptr},
            {"Countdowns", "Countdown %1", "the name of a new countdown"},
            {"CommandLine", "(default)", nullptr},
            {"CommandLine", "(no target)", nullptr},
            {"CommandLine", "(cannot be read: %1)", nullptr},
            {"CommandLine",
             "'%1' is no date and time the program can read (write it as 2030-12-24 18:00)",
             nullptr},
        };
        for (const auto &text : countdowns) {
            const QString translated =
                translator.translate(text.context, text.source, text.comment);
            QVERIFY2(!translated.isEmpty(), text.source);
            QCOMPARE(translated.contains(QLatin1String("%1")),
                     QString::fromUtf8(text.source).contains(QLatin1String("%1")));
        }
    }

    // The calendar's title as each language writes a month and its year ("12月, 2029" read
    // wrong in Japanese, "دی, ۱۴۰۸" had a Latin comma); English keeps "MMMM, yyyy".
    void theCalendarsTitleIsWrittenAsTheLanguageWritesIt_data()
    {
        QTest::addColumn<QString>("language"); // "" for English
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("calendar");
        QTest::addColumn<QString>("title");
        const int gregorian = int(CalendarKind::Gregorian);
        QTest::newRow("English") << ""
                                 << "en_US" << gregorian << "December, 2029";
        QTest::newRow("ja (was 12月, 2029)")
            << "ja"
            << "ja_JP" << gregorian << QString::fromUtf8("2029年12月");
        QTest::newRow("zh_CN") << "zh_CN"
                               << "zh_CN" << gregorian << QString::fromUtf8("2029年12月");
        QTest::newRow("de") << "de"
                            << "de_DE" << gregorian << "Dezember 2029";
        QTest::newRow("fa, the Persian calendar (was دی, ۱۴۰۸)")
            << "fa"
            << "fa_IR" << int(CalendarKind::Persian) << QString::fromUtf8("دی ۱۴۰۸");
    }

    void theCalendarsTitleIsWrittenAsTheLanguageWritesIt()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(int, calendar);
        QFETCH(QString, title);
        if (!language.isEmpty()) {
            auto *translator = new QTranslator;
            QVERIFY(translator->load(QStringLiteral(":/i18n/tallimar_%1.qm").arg(language)));
            Use(translator);
        }
        QLocale::setDefault(QLocale(locale));
        TPopupCalendar popup(nullptr, CalendarKind(calendar));
        popup.SetDate(QDate(2029, 12, 24));
        QCOMPARE(popup.Title(), title);
    }

    // A store error says why on a second line, in the person's language; the first line stays
    // the message the box always showed.
    void theErrorBoxSaysWhyOnItsSecondLine_data()
    {
        QTest::addColumn<QString>("language"); // "" for English
        QTest::addColumn<int>("cause");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        const QString en = QStringLiteral("Failed to set data for 'date'\n"); // no stop after '
        const QString de = QStringLiteral("Die Daten für 'date' ließen sich nicht speichern.\n");
        QTest::newRow("a link refused")
            << "" << int(StoreCause::ForeignLink) << 0
            << en + "The file is a link that another user could change.";
        QTest::newRow("a full disk")
            << "" << int(StoreCause::DiskFull) << ENOSPC << en + "The disk is full.";
        QTest::newRow("a read-only folder")
            << "" << int(StoreCause::ReadOnly) << EROFS << en + "The folder is read-only.";
        QTest::newRow("a read-only file")
            << "" << int(StoreCause::ReadOnlyFile) << 0 << en + "The file is read-only.";
        QTest::newRow("a device at the file's place")
            << "" << int(StoreCause::NotRegular) << 0 << en + "It is not a regular file.";
        QTest::newRow("too large")
            << "" << int(StoreCause::TooLarge) << 0 << en + "The file is larger than 1 MiB.";
        QTest::newRow("another errno: the system's words")
            << "" << int(StoreCause::SystemError) << EIO << en + "Input/output error.";
        QTest::newRow("the folder swapped under the walk (was Invalid argument)")
            << "" << int(StoreCause::Changed) << EAGAIN
            << en + "The folder changed while it was being saved; try again.";
        QTest::newRow("nothing more to say") << "" << int(StoreCause::Unknown) << 0 << en.trimmed();
        QTest::newRow("German: a full disk")
            << "de" << int(StoreCause::DiskFull) << ENOSPC << de + "Der Datenträger ist voll.";
        QTest::newRow("German: a link refused")
            << "de" << int(StoreCause::ForeignLink) << 0
            << de + "Die Datei ist ein Verweis, den ein anderer Benutzer ändern könnte.";
        QTest::newRow("German: the folder changed")
            << "de" << int(StoreCause::Changed) << EAGAIN
            << de + "Der Ordner hat sich beim Speichern geändert; bitte erneut versuchen.";
    }

    void theErrorBoxSaysWhyOnItsSecondLine()
    {
        QFETCH(QString, language);
        QFETCH(int, cause);
        QFETCH(int, error);
        QFETCH(QString, text);
        if (!language.isEmpty()) {
            auto *translator = new QTranslator;
            QVERIFY(translator->load(QStringLiteral(":/i18n/tallimar_%1.qm").arg(language)));
            Use(translator);
        }
        const ERegistryException failure(FailedToSetData, "date", StoreCause(cause), error);
        QCOMPARE(ErrorMessage(failure), text);
    }

private:
    static std::string HelpTextForTests();
    static std::string NoDisplayTextForTests();
};

#include "core/CommandLine.h"

std::string TranslationsTest::HelpTextForTests()
{
    return HelpText();
}

std::string TranslationsTest::NoDisplayTextForTests()
{
    return NoDisplayText();
}

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
