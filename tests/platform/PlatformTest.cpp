#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Timer.h"

#include "ModalDriver.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

namespace {

class ThrowingForm : public TForm
{
public:
    ThrowingForm()
    {
        auto *ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setProperty("ModalResult", mrOk);
        connect(ok, &QPushButton::clicked, this,
                [this] { Guarded([] { throw std::runtime_error("Failed to set data for 'date'"); }); });
        Loaded();
        okButton = ok;
    }
    QPushButton *okButton;
};

} // namespace

class PlatformTest : public QObject
{
    Q_OBJECT

    TApplication app;
    TForm *mainForm = nullptr;
    TForm *other = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        app.Initialize();
        app.SetTitle(QStringLiteral("Tallimar"));
        app.CreateForm(mainForm);
        app.CreateForm(other);
        mainForm->SetCaption(QStringLiteral("Tallimar"));
        other->SetCaption(QStringLiteral("Configure"));
    }

    void mainWindowTitleJoinsApplicationTitleAndCaption_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("same") << "Tallimar" << "Tallimar" << "Tallimar";
        QTest::newRow("countdown") << "3 Days 4:5:6" << "Tallimar" << "3 Days 4:5:6 \u2014 Tallimar";
        QTest::newRow("empty caption") << "3 Days 4:5:6" << "" << "3 Days 4:5:6";
        QTest::newRow("own caption") << "0 Days 0:-1:-30" << "Launch"
                                     << "0 Days 0:-1:-30 \u2014 Launch";
    }

    void mainWindowTitleJoinsApplicationTitleAndCaption()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        // Both orders of change must refresh the native title.
        mainForm->SetCaption(caption);
        app.SetTitle(title);
        QCOMPARE(mainForm->windowTitle(), expected);
        app.SetTitle(QStringLiteral("x"));
        mainForm->SetCaption(QStringLiteral("y"));
        app.SetTitle(title);
        mainForm->SetCaption(caption);
        QCOMPARE(mainForm->windowTitle(), expected);
        QCOMPARE(other->windowTitle(), QStringLiteral("Configure"));
        app.SetTitle(QStringLiteral("Tallimar"));
        mainForm->SetCaption(QStringLiteral("Tallimar"));
    }

    void escapingErrorShowsTheErrorBoxAndTheProgramGoesOn()
    {
        app.SetTitle(QStringLiteral("12 Days 3:4:5"));
        bool after = false;
        const SeenBox box = WithErrorBoxes([&] {
            app.Guard([] { throw std::runtime_error("Failed to create key data"); });
            after = true;
        });
        QVERIFY(after);
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Failed to create key data."));
        QCOMPARE(box.caption, QStringLiteral("12 Days 3:4:5"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, 1);
        QVERIFY(box.applicationModal);
        app.SetTitle(QStringLiteral("Tallimar"));
    }

    void modalButtonClosesTheFormEvenWhenItsHandlerFails()
    {
        ThrowingForm form;
        int result = -1;
        SeenBox box;
        WhenShown(&form, [&] { form.okButton->click(); });
        box = WithErrorBoxes([&] { result = form.ShowModal(); });
        QCOMPARE(result, int(mrOk));
        QVERIFY(!form.isVisible());
        QCOMPARE(box.text, QStringLiteral("Failed to set data for 'date'"));
    }

    void closingAModalFormGivesCancel()
    {
        ThrowingForm form;
        WhenShown(&form, [&] { form.close(); });
        QCOMPARE(form.ShowModal(), int(mrCancel));
        QVERIFY(!form.isVisible());
    }

    void stayOnTopKeepsPlaceAndVisibility()
    {
        mainForm->show();
        mainForm->move(183, 108);
        QVERIFY(QTest::qWaitForWindowExposed(mainForm));
        const QPoint place = mainForm->pos();
        int activations = 0;
        auto connection = connect(mainForm, &TForm::Activate, this, [&] { ++activations; });
        mainForm->SetFormStyle(fsStayOnTop);
        QVERIFY(mainForm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(mainForm->isVisible());
        QCOMPARE(mainForm->pos(), place);
        mainForm->SetFormStyle(fsNormal);
        QVERIFY(!mainForm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(mainForm->isVisible());
        QCOMPARE(mainForm->pos(), place);
        QCOMPARE(activations, 0);
        disconnect(connection);
        mainForm->hide();
    }

    void timerNeverReentersItsHandler()
    {
        struct Receiver : QObject
        {
            int depth = 0, maxDepth = 0, ticks = 0;
            void Tick()
            {
                ++ticks;
                maxDepth = std::max(maxDepth, ++depth);
                if (ticks == 1) {
                    // A nested message loop, as an error box runs, lasting several intervals.
                    QEventLoop loop;
                    QTimer::singleShot(120, &loop, &QEventLoop::quit);
                    loop.exec();
                }
                --depth;
            }
        } receiver;
        TTimer timer;
        timer.SetInterval(20);
        timer.OnTimer(&receiver, &Receiver::Tick);
        QTRY_VERIFY_WITH_TIMEOUT(receiver.ticks >= 3, 2000);
        QCOMPARE(receiver.maxDepth, 1);
    }

    void lateTicksArriveAsOne()
    {
        struct Receiver : QObject
        {
            int ticks = 0;
            void Tick() { ++ticks; }
        } receiver;
        TTimer timer;
        timer.SetInterval(10);
        timer.OnTimer(&receiver, &Receiver::Tick);
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 200) {
        } // the thread is busy for twenty intervals
        QCoreApplication::processEvents();
        QVERIFY(receiver.ticks <= 1);
    }
};

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
