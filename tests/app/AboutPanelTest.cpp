/*
 * Exercises the three link labels of the about dialog in the running program, from their looks to
 * the address each hands to the desktop. Handlers for three URL schemes are swapped for a
 * recorder, so a followed link ends up in a list rather than in a browser or mail program. Click
 * and key tests open the dialog through the main form's button, act while it is modal, and compare
 * the list once it has closed. The recorder and both forms are shared by all tests, so the list is
 * emptied before each one and the dialog closed after it.
 */
#include "app/R2OUnit1.h"
#include "app/TallimarUnit2.h"

#include "ProgramFixture.h"
#include "platform/Application.h"
#include "platform/ClickLabel.h"
#include "platform/FmxUtils.h"

#include "ModalDriver.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

// Records what would have been handed to the desktop's default handlers.
class Recorder : public QObject
{
    Q_OBJECT

public:
    // Kept in order of arrival with repeats, so comparing the list also checks how many requests
    // were made.
    QStringList urls;

public Q_SLOTS:
    // Called by its name as a string, so it must stay a slot taking one QUrl.
    void record(const QUrl &url) { urls << url.toString(); }
};

class AboutPanelTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // QDesktopServices holds a pointer to it until cleanupTestCase unsets the handlers, so it has
    // to live as long as the test object.
    Recorder recorder;

    // Runs drive inside the shown dialog and checks that it is still open and unchanged after.
    void InDialog(const std::function<void()> &drive)
    {
        // Starts false: a QVERIFY that fails in the callback leaves only the callback, and the
        // check after Button1Click then fails too.
        bool stillOpen = false;
        QString title;
        // Registered before the click that opens the dialog. It captures locals by reference and
        // its result is read right after Button1Click, so it has to run within that call.
        WhenShown(Form2, [&] {
            QVERIFY(QTest::qWaitForWindowActive(Form2));
            title = Form2->Edit1->text();
            drive();
            // Taken before close(), which would make it false. A second modal window opened by a
            // link would fail it as well.
            stillOpen = Form2->isVisible() && QApplication::activeModalWidget() == Form2;
            QCOMPARE(Form2->Edit1->text(), title);
            Form2->close();
        });
        Form1->Button1Click();
        QVERIFY(stillOpen);
    }

private Q_SLOTS:
    void initTestCase()
    {
        StartProgramIn(home.path());
        Form1->show();
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "record");
    }

    void init() { recorder.urls.clear(); }
    // Qt Test runs this after a failed test too. The painting test shows Form2 directly and relies
    // on this to close it.
    void cleanup()
    {
        if (Form2->isVisible())
            Form2->close();
    }

    void cleanupTestCase()
    {
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void linksShowAHandAndTakeNoFocus()
    {
        // With wrapping off, the line breaks can come only from the text: two of them make at
        // least three lines.
        QVERIFY(!Form2->Label3->wordWrap());
        QVERIFY(Form2->Label3->text().count('\n') >= 2);
        QCOMPARE(Form2->Label5->text(), QStringLiteral("E-Mail:  tallimar@example.com"));
        for (TClickLabel *label : {Form2->Label4, Form2->Label5, Form2->Label6}) {
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QVERIFY(!label->text().contains('\n'));
        }
        // The hand is over the three links and nowhere else in the panel.
        for (QWidget *w : Form2->GroupBox2->findChildren<QWidget *>())
            if (!qobject_cast<TClickLabel *>(w))
                QVERIFY(w->cursor().shape() != Qt::PointingHandCursor);
        // findChildren leaves out the group box itself, so it is checked apart.
        QVERIFY(Form2->GroupBox2->cursor().shape() != Qt::PointingHandCursor);
    }

    // What is painted, not what the palette says: the label drew its text in the button text colour
    // (black) because its background is the button face.
    void linksArePaintedNavyOnTheButtonFace()
    {
        Form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        const QColor navy(0, 0, 128);
        const QColor face = Form2->Label4->palette().color(QPalette::Button);
        for (TClickLabel *label : {Form2->Label4, Form2->Label5, Form2->Label6}) {
            const QImage image = label->grab().toImage();
            int navyPixels = 0, blackish = 0, facePixels = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    navyPixels += c == navy;
                    facePixels += c == face;
                    // Navy does not count as blackish: its blue of 128 is over the limit of 60.
                    blackish += c.red() < 60 && c.green() < 60 && c.blue() < 60;
                }
            }
            // The underline alone is a line of navy pixels as long as the text.
            QVERIFY2(navyPixels >= label->width() / 2, qPrintable(label->objectName()));
            QCOMPARE(blackish, 0);
            QVERIFY2(facePixels > image.width() * image.height() / 2,
                     qPrintable(label->objectName()));
        }
    }

    void eachClickMakesOneRequestWithTheExactTarget()
    {
        InDialog([] {
            QTest::mouseClick(Form2->Label4, Qt::LeftButton);
            // Near the corner instead of the default centre, so the label must react away from its
            // middle too.
            QTest::mouseClick(Form2->Label5, Qt::LeftButton, {}, QPoint(2, 2));
            QTest::mouseClick(Form2->Label6, Qt::LeftButton);
            QTest::mouseClick(Form2->Label6, Qt::LeftButton);
        });
        QCOMPARE(recorder.urls,
                 (QStringList{"http://www.example.org/tallimar", "mailto:tallimar@example.com",
                              "http://example.com/", "http://example.com/"}));
    }

    void doubleClickMakesOneRequestAndAReleaseOutsideNone()
    {
        InDialog([] {
            // A double click as the X server delivers it: press, release, press, double click,
            // release. (QTest::mouseDClick sends the double click alone, which no mouse does.)
            const QPointF at(5, 5);
            for (const QEvent::Type type :
                 {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                // On a release, the buttons still held no longer include the one let go, hence
                // NoButton there.
                QMouseEvent event(type, at, Form2->Label4->mapToGlobal(at), Qt::LeftButton,
                                  type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                     : Qt::LeftButton,
                                  Qt::NoModifier);
                QApplication::sendEvent(Form2->Label4, &event);
            }
            // Pressed inside, released 20 pixels past the right edge: the expected list has no
            // entry for this label.
            QTest::mousePress(Form2->Label6, Qt::LeftButton);
            QTest::mouseRelease(Form2->Label6, Qt::LeftButton, {},
                                QPoint(Form2->Label6->width() + 20, 5));
        });
        QCOMPARE(recorder.urls, QStringList{"http://www.example.org/tallimar"});
    }

    void noKeyFollowsALink()
    {
        InDialog([] {
            Form2->btnCloseCFG->setFocus();
            for (int i = 0; i < 8; ++i) {
                // Asked again each round, since the Tab before it moved the focus.
                QWidget *w = QApplication::focusWidget();
                QVERIFY(!qobject_cast<TClickLabel *>(w));
                QTest::keyClick(w, Qt::Key_Tab);
            }
            // Keys sent straight to the labels, which Tab never reached, so their own key handling
            // is tested as well.
            for (TClickLabel *label : {Form2->Label4, Form2->Label5, Form2->Label6}) {
                QTest::keyClick(label, Qt::Key_Space);
                QTest::keyClick(label, Qt::Key_Return);
            }
        });
        QVERIFY(recorder.urls.isEmpty());
    }

    void targetsUpTo79CharactersPassWhole()
    {
        // The part before the padding has 19 characters, so 60 letters bring it to 79; one more
        // makes the 80 that must be refused.
        const QString exact = "http://example.org/" + QString(79 - 19, 'a');
        QCOMPARE(exact.size(), 79);
        // As with ShellExecute, a result above 32 means success.
        QVERIFY(OpenWithShell(exact, {}, {}, SW_SHOW) > 32);
        QVERIFY(OpenWithShell(exact + "b", {}, {}, SW_SHOW) <= 32);
        QVERIFY(OpenWithShell("http://example.org/", QString(80, 'p'), {}, SW_SHOW) <= 32);
        // Just one entry: the two refused calls must not have reached the handler.
        QCOMPARE(recorder.urls, QStringList{exact});
    }
};

QTEST_MAIN(AboutPanelTest)
#include "AboutPanelTest.moc"
