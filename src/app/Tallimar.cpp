#include "app/Countdowns.h"
#include "app/Program.h"
#include "app/R2OUnit1.h"
#include "core/CommandLine.h"
#include "core/Placement.h"
#include "platform/Application.h"
#include "platform/DisplayGuard.h"
#include "platform/FileFollower.h"
#include "platform/Form.h"
#include "platform/Instance.h"
#include "platform/Notifier.h"
#include "platform/Translations.h"
#include "platform/X11Desktop.h"
#include "store/Countdowns.h"
#include "store/StorePath.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Moves a named countdown's window (and says where) to the first place of the screen's work area
// where it covers no window of another copy (FreePlace); their frames tell the frame this one will
// get.
QPoint PlaceAmongOthers(QWidget *window)
{
    const QList<QRect> others = OtherProgramWindows(window);
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return window->pos();
    const QRect area = screen->availableGeometry();
    QSize outer = window->size();
    if (!others.isEmpty())
        outer = outer.expandedTo(others.front().size());
    std::vector<PlaceBox> taken;
    for (const QRect &other : others)
        taken.push_back({other.x(), other.y(), other.width(), other.height()});
    const PlaceBox place =
        FreePlace({area.x(), area.y(), area.width(), area.height()}, outer.width(), outer.height(),
                  taken, 36, window->layoutDirection() == Qt::RightToLeft);
    window->move(place.x, place.y);
    return {place.x, place.y};
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered in the terminal, before any window system is touched.
    const CommandLine line = ReadCommandLine(std::vector<std::string_view>(argv, argv + argc));
    switch (line.action) {
    case CommandLineAction::Version:
        std::fputs(VersionText(TALLIMAR_VERSION).c_str(), stdout);
        return 0;
    case CommandLineAction::Help:
        std::fputs(TranslatedEarly("CommandLine", HelpText().c_str()).toUtf8().constData(), stdout);
        return 0;
    case CommandLineAction::Refused:
        std::fprintf(stderr, "tallimar: %s\n", line.problem.c_str());
        return 2;
    case CommandLineAction::List:
    case CommandLineAction::Set: {
        SkipASilentSessionBus();
        int programOnly = 1;
        QCoreApplication terminal(programOnly, argv);
        InstallTranslations();
        SetCountdown(line.countdown);
        return line.action == CommandLineAction::List ? ListCountdowns(line.json)
                                                      : SetCountdownTarget(line);
    }
    case CommandLineAction::Run:
        break;
    }
    if (const char *platform = PreferredPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                                 qgetenv("WAYLAND_DISPLAY")))
        qputenv("QT_QPA_PLATFORM", platform);
    // Before Qt's first look at the session bus, which it would wait for without a limit.
    SkipASilentSessionBus();
    // Qt reads none of the command line (its own "-platform" included): the program's options
    // were read above, and anything else was refused there.
    int programOnly = 1;
    std::optional<TDisplayGuard> displayGuard(
        std::in_place,
        TranslatedEarly("CommandLine", NoDisplayText().c_str()).toUtf8().toStdString());
    QApplication qtApplication(programOnly, argv);
    displayGuard.reset();
    InstallTranslations();
    QApplication::setApplicationVersion(QStringLiteral(TALLIMAR_VERSION));
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopFileId));
    TApplication application;
    SetCountdown(line.fresh ? std::optional(NextFreeCountdown()) : line.countdown);
    // One window for one settings file: a start while one runs brings that one to the front.
    TInstance instance;
    const TInstance::Claim claim =
        instance.ClaimFor(CountdownFile(CurrentCountdown()), [](const QString &token) {
            if (TForm *main = Application->MainForm())
                main->BringToFront(token);
        });
    if (claim == TInstance::Handed)
        return 0;
    StartProgram();
    // One copy at a time finds its place, so that copies started together (at login) see each
    // other's windows; the turn is held until this window is on the screen. The default
    // countdown keeps its own place; a named one opens where it covers no other.
    auto *turn = new TPlacingTurn;
    const std::optional<QPoint> place =
        CurrentCountdown() ? std::optional(PlaceAmongOthers(Form1)) : std::nullopt;
    auto *shown = new QTimer(Form1);
    shown->setInterval(20);
    QObject::connect(shown, &QTimer::timeout, Form1,
                     [turn, shown, place, since = QDeadlineTimer(2000)] {
                         QWindow *window = Form1->windowHandle();
                         const bool framed = window && window->isExposed() &&
                                             Form1->frameGeometry() != Form1->geometry();
                         if (!framed && !since.hasExpired())
                             return;
                         shown->stop();
                         // Before it was framed the window could only be put by its inside; now
                         // its frame goes to the place.
                         if (place && framed)
                             Form1->move(*place);
                         // A moment for the window manager to move it there.
                         QTimer::singleShot(150, [turn] { delete turn; });
                     });
    shown->start();
    // What the notification server can do is known before the moment comes.
    QTimer::singleShot(0, [] { PrepareNotifier(); });
    // The file changed from the command line: the window takes it at once.
    instance.OnReload([] { Form1->ReloadSettings(); });
    // Whoever else changes the file (a --set with no bus, another program, a sync), the window
    // shows it within a moment.
    const QByteArray file = QFile::encodeName(CountdownFile(CurrentCountdown()));
    const std::optional<std::string> stored = StoreTarget(file.toStdString(), StoreCalls());
    auto *follower = new TFileFollower(
        stored ? QFile::decodeName(QByteArray::fromStdString(*stored)) : QFile::decodeName(file),
        Form1);
    QObject::connect(follower, &TFileFollower::Changed, Form1, [] { Form1->FollowFile(); });
    if (line.configure || line.fresh)
        QTimer::singleShot(0, Form1, [] { Form1->Button1->click(); });
    const int status = Application->Run();
    // A notifier still waiting for a hung bus would hold the process at its end, and nothing is
    // left to do or to write: the program ends now.
    if (EndNotifier()) {
        std::fflush(nullptr);
        _exit(status);
    }
    return status;
}
