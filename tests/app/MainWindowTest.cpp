#include "app/R2OUnit1.h"
#include "app/TallimarUnit2.h"

#include "platform/Application.h"
#include "ProgramFixture.h"
#include "platform/Clock.h"
#include "core/Countdown.h"

#include "ModalDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class MainWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir config;

    QStringList Row() const
    {
        return {Form1->Edit1->text(), Form1->Edit2->text(), Form1->Edit3->text(),
                Form1->Edit4->text()};
    }

private Q_SLOTS:
    void initTestCase()
    {
        StartProgramIn(config.path());
    }

    void startsWithThePromptAndTheProgramTitle()
    {
        QCOMPARE(Form1->TargetDate, 0.0);
        Form1->show();
        QCOMPARE(Row(), (QStringList{"Press", "?", "to", "Set"}));
        QCOMPARE(Application->Title(), QStringLiteral("Tallimar"));
        QCOMPARE(Form1->Caption(), QStringLiteral("Tallimar"));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Tallimar"));
        QVERIFY(Form1->Button2->isEnabled());
        QVERIFY(!Form1->Button3->isEnabled());
        QCOMPARE(Form1->pos(), QPoint(183, 108));
        QCOMPARE(Form1->size(), QSize(235, 58));
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        QVERIFY(!Form1->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!Form1->windowIcon().isNull());
        QCOMPARE(Form1->Button1->toolTip(), QStringLiteral("Help/Setup"));
        QCOMPARE(Form1->Button2->toolTip(), QStringLiteral("Always On Top"));
        QCOMPARE(Form1->Button3->toolTip(), QStringLiteral("Disable Always On Top"));
        for (QLineEdit *edit : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4})
            QVERIFY(edit->isReadOnly());
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void figuresShowTheMomentTheWindowIsShown()
    {
        // A fresh window, so that its first showing is what is tested.
        TForm1 window;
        window.TargetDate = Now() + 3 + 4.0 / 24 + 30.0 / 86400;
        window.show();
        QCOMPARE(window.Edit1->text(), QStringLiteral("3"));
        QCOMPARE(window.Edit2->text(), QStringLiteral("4"));
        QVERIFY(window.Edit3->text() == "0" || window.Edit3->text() == "1");
        QVERIFY(Application->Title().startsWith(QStringLiteral("3 Days 4:")));
        window.hide();
        Application->SetTitle(QStringLiteral("Tallimar"));
    }

    void taskbarTextFollowsEveryTickAndKeepsTheLastLine()
    {
        Form1->TargetDate = Now() - 90.0 / 86400;
        Form1->Timer1Timer();
        QCOMPARE(Row(), (QStringList{"0", "0", "-1", "-30"}));
        QCOMPARE(Application->Title(), QStringLiteral("0 Days 0:-1:-30"));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("0 Days 0:-1:-30 \u2014 Tallimar"));

        // The real timer drives the same handler about once a second.
        Form1->TargetDate = Now() + 10.0 / 86400;
        QTRY_VERIFY_WITH_TIMEOUT(Application->Title().startsWith(QStringLiteral("0 Days 0:0:")),
                                 2500);
        QTRY_VERIFY_WITH_TIMEOUT(Form1->Edit4->text().toInt() <= 9, 2500);

        Form1->TargetDate = -0.0;
        const QString last = Application->Title();
        Form1->Timer1Timer();
        QCOMPARE(Row(), (QStringList{"Press", "?", "to", "Set"}));
        QCOMPARE(Application->Title(), last);
        Form1->TargetDate = 0;
    }

    void tinyTargetIsAFarPastMomentNotThePrompt()
    {
        Form1->TargetDate = 1e-300;
        Form1->Timer1Timer();
        QVERIFY(Form1->Edit1->text().toInt() < -40000);
        QVERIFY(Application->Title().startsWith('-'));
        Form1->TargetDate = 0;
    }

    void stayOnTopStateTable()
    {
        const QPoint place = Form1->pos();
        const QStringList row = Row();
        const QString title = Form1->windowTitle();
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QCOMPARE(Form1->FormStyle(), fsStayOnTop);
        QVERIFY(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!Form1->Button2->isEnabled());
        QVERIFY(Form1->Button3->isEnabled());
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->pos(), place);
        QCOMPARE(Row(), row);
        QCOMPARE(Form1->windowTitle(), title);

        QTest::mouseClick(Form1->Button3, Qt::LeftButton);
        QCOMPARE(Form1->FormStyle(), fsNormal);
        QVERIFY(!Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(Form1->Button2->isEnabled());
        QVERIFY(!Form1->Button3->isEnabled());
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->pos(), place);
    }

    void tabNeverMovesTheFocus()
    {
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        for (QWidget *child : Form1->findChildren<QWidget *>())
            QVERIFY2(!(child->focusPolicy() & Qt::TabFocus), qPrintable(child->objectName()));
        QWidget *before = QApplication::focusWidget();
        QTest::keyClick(Form1, Qt::Key_Tab);
        QTest::keyClick(Form1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), before);
    }

    void questionMarkShowsTheDialogModally()
    {
        bool wasModal = false;
        QTimer::singleShot(50, Form2, [&] {
            wasModal = Form2->isVisible() && QApplication::activeModalWidget() == Form2;
            Form2->close();
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(wasModal);
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isVisible());
    }

    void onTopStepsAsideWhileTheDialogOrAnErrorBoxIsUp()
    {
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        bool topmostDuringDialog = true;
        QTimer::singleShot(50, Form2, [&] {
            topmostDuringDialog = Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            Form2->close();
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(!topmostDuringDialog);
        QVERIFY(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(Form1->isVisible());

        bool topmostDuringBox = true;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (QApplication::activeModalWidget())
                topmostDuringBox = Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        });
        poll.start(5);
        WithErrorBoxes([] { Application->Guard([] { throw std::runtime_error("x"); }); });
        poll.stop();
        QVERIFY(!topmostDuringBox);
        QVERIFY(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(Form1->FormStyle(), fsStayOnTop);
        QTest::mouseClick(Form1->Button3, Qt::LeftButton);
    }

    void closingTheMainWindowEndsTheProgramAlsoOnTop()
    {
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QTimer::singleShot(0, Form1, [] { Form1->close(); });
        QTimer failsafe;
        failsafe.setSingleShot(true);
        connect(&failsafe, &QTimer::timeout, this, [] { QCoreApplication::exit(7); });
        failsafe.start(5000);
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
