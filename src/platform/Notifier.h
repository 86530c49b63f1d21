#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// A desktop notification: who sends it, what it says.
struct TNotice
{
    QString appName;      // the sending program's name, as the notification shows it
    QString icon;         // an icon name of the desktop's icon theme
    QString desktopEntry; // the id of the program's desktop file (without ".desktop")
    QString summary;
    QString body;
    QString show; // the label of the action that brings the window back
    // A word before the moment: an ordinary notice that expires as the server decides, with no
    // alarm of the program's and no sound asked of the server.
    bool reminder = false;
    // The countdown's own "Sound at the moment": off, the moment comes without a sound.
    bool sound = true;
};

// Sends notices to the desktop's notification service (org.freedesktop.Notifications on the
// session bus). A notice stays until it is dismissed (urgency critical), asks for the desktop's
// alarm sound where the service plays sounds, and offers a default action. Sending never waits:
// the bus is reached on a thread of its own, made at the first notice, so that a slow, hung or
// missing bus delays nothing; a notice that cannot be delivered is dropped without a word. Tests
// put a notifier of their own in its place (SetNotifier).
class TNotifier : public QObject
{
    Q_OBJECT

public:
    TNotifier();
    ~TNotifier() override;

    // Sends the notice; chosen runs here when the person clicks it (only the server that gave its
    // id is heard), with the server's activation token (Wayland) or none; a later one replaces it.
    using ChosenHandler = std::function<void(const QString &activationToken)>;
    virtual void Notify(const TNotice &notice, ChosenHandler chosen);
    // Starts the notifier's thread and learns what the desktop's server can do, ahead of the
    // first moment (and again when another server takes over).
    void Prepare();

private:
    class Sender;

    std::unique_ptr<class QThread> thread_;
    Sender *sender_ = nullptr; // lives on thread_
    ChosenHandler chosen_;
};

// The notifier in force: the desktop's unless a test set its own. Made at its first use.
TNotifier *Notifier();
// Prepares the desktop's notifier at the start, unless a test put its own in place.
void PrepareNotifier();
// Makes notifier the one in force; nullptr puts the desktop's back. The caller keeps it.
void SetNotifier(TNotifier *notifier);
// Ends the desktop's notifier at the end of the program; true when it was left waiting for a hung
// bus, whose thread would then hold the process at its exit.
bool EndNotifier();
