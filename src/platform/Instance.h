#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

// One window per settings file: the first start owns a session-bus name made from the file; a
// later start with it brings that window to the front and ends, when the name's owner is this
// user's program for that file. No bus, or one that does not answer within 2 s: every start runs.
class TInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.tallimar.Instance")

public:
    enum Claim {
        First,  // this start owns the name: it runs, and answers later starts
        Handed, // a running one was asked to come to the front: this start ends
        Alone,  // no session bus, it did not answer in time, or the name's owner is not ours:
                // this start runs
    };

    // Claims the name for the settings file; activate runs when a later start asks, with the
    // activation token that start was given (Wayland's xdg-activation), or an empty one.
    Claim ClaimFor(const QString &storeFile, std::function<void(const QString &token)> activate);

    // What runs when the file was changed from outside (tallimar --set): read it again.
    void OnReload(std::function<void()> reload);

public Q_SLOTS:
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);
    Q_SCRIPTABLE void Reload();
    // The name this program holds: a later start hands over only to one that answers with it.
    Q_SCRIPTABLE QString Store() const;

private:
    std::function<void(const QString &)> activate_;
    std::function<void()> reload_;
    QString storeName_;
};

// The name on the session bus of the program running for a settings file: the same for every
// spelling of its path and every link that leads to the same file.
QString InstanceBusName(const QString &storeFile);

// Whether a program runs for that settings file (its name on the session bus has an owner).
bool IsRunningFor(const QString &storeFile);

// Asks this user's program running for that settings file, if there is one, to read the file
// again; true when one did. At most 2 s.
bool AskToReload(const QString &storeFile);

// Whether a session bus is set for this session (DBUS_SESSION_BUS_ADDRESS, or the bus socket in
// XDG_RUNTIME_DIR); without one, nothing asks for it (which could start one, autolaunch).
bool HasSessionBus();

// Looks whether the session bus answers within 2 s, before Qt or anything else connects to it; a
// bus that takes the connection and stays silent (a frozen daemon) is then not used at all by this
// run, which goes on alone, as without a bus.
void SkipASilentSessionBus();
