#include "platform/Notifier.h"

#include "core/MomentSound.h"
#include "platform/AlarmSound.h"
#include "platform/Instance.h"
#include "platform/UserClaim.h"
#include "platform/X11Desktop.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// How long an answer of the service may take before the sender forgets the call.
constexpr int AnswerTimeoutMs = 5000;
// How long the alarm waits for the desktop's do-not-disturb answers: it starts within a tenth of
// a second of the moment, whatever the servers do.
constexpr int DoNotDisturbLimitMs = 80;
// How long the first alarm of several countdowns that meet holds the others silent: about the
// alarm's length and the few seconds countdowns set to one minute are apart.
constexpr int ClaimHoldMs = 10000;

TNotifier *CurrentNotifier = nullptr;
bool Stuck = false; // a sender was left waiting for the bus
// The claim of the person's session on the moment's alarm: the user's and the session bus's, so
// that two sessions of one user (or tests on buses of their own) each sound their own.
std::string AlarmClaimName()
{
    const std::string bus = qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString();
    return "tallimar-alarm-" + std::to_string(::getuid()) + '-' +
           std::to_string(std::hash<std::string>{}(bus));
}

// The desktop's notifier, owned by the application object so that it ends before the bus does.
QPointer<TNotifier> DesktopNotifier;

} // namespace

// The part that talks to the bus, on the notifier's thread: nothing there waits for an answer,
// and nothing else waits for it.
class TNotifier::Sender : public QObject
{
    Q_OBJECT

public:
    // What the server can do is learned ahead of any moment, and again when it changes hands.
    void Learn()
    {
        if (!HasSessionBus())
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        if (!watching_) {
            watching_ = bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus"),
                                    QStringLiteral("org.freedesktop.DBus"),
                                    QStringLiteral("NameOwnerChanged"), {Service}, QString(), this,
                                    SLOT(OwnerChanged(QString, QString, QString)));
        }
        server_ = {};
        const int round = ++learning_;
        // Asked of a server that runs, never one started for it.
        const auto ask = [&](const char *method) {
            QDBusMessage call =
                QDBusMessage::createMethodCall(Service, Path, Interface, QLatin1String(method));
            call.setAutoStartService(false);
            return new QDBusPendingCallWatcher(bus.asyncCall(call, AnswerTimeoutMs), this);
        };
        QDBusPendingCallWatcher *information = ask("GetServerInformation");
        QDBusPendingCallWatcher *capabilities = ask("GetCapabilities");
        const auto both = [this, round, information, capabilities] {
            if (!information->isFinished() || !capabilities->isFinished())
                return;
            const QDBusMessage info = information->reply(), caps = capabilities->reply();
            information->deleteLater();
            capabilities->deleteLater();
            if (round != learning_ || info.type() != QDBusMessage::ReplyMessage ||
                info.arguments().size() < 2)
                return;
            const bool advertises =
                caps.type() == QDBusMessage::ReplyMessage &&
                caps.arguments().value(0).toStringList().contains(QStringLiteral("sound"));
            server_ = {info.service(),
                       ServerPlaysSoundName(info.arguments().at(0).toString().toStdString(),
                                            info.arguments().at(1).toString().toStdString(),
                                            advertises)};
        };
        connect(information, &QDBusPendingCallWatcher::finished, this, both);
        connect(capabilities, &QDBusPendingCallWatcher::finished, this, both);
    }

    void Send(const TNotice &notice, const DesktopSound &sound)
    {
        if (notice.reminder) {
            Deliver(notice, {});
            return;
        }
        // Do not disturb, as each desktop says it, asked at once of all and waited for a moment
        // at most: the sound never waits on a server that does not answer.
        auto *asked = new Asked(notice, sound, this);
        if (HasSessionBus() && QDBusConnection::sessionBus().isConnected()) {
            const auto property = [](const QString &interface, const char *name) {
                QDBusMessage get = QDBusMessage::createMethodCall(
                    Service, Path, QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("Get"));
                get << interface << QLatin1String(name);
                return get;
            };
            const auto setting = [](const char *group, const char *key) {
                QDBusMessage read = QDBusMessage::createMethodCall(
                    QStringLiteral("org.freedesktop.portal.Desktop"),
                    QStringLiteral("/org/freedesktop/portal/desktop"),
                    QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
                read << QLatin1String(group) << QLatin1String(key);
                return read;
            };
            QDBusMessage xfconf = QDBusMessage::createMethodCall(
                QStringLiteral("org.xfce.Xfconf"), QStringLiteral("/org/xfce/Xfconf"),
                QStringLiteral("org.xfce.Xfconf"), QStringLiteral("GetProperty"));
            xfconf << QStringLiteral("xfce4-notifyd") << QStringLiteral("/do-not-disturb");
            // Plasma's Inhibited, dunst's paused, xfce4-notifyd's do-not-disturb, GNOME's banners.
            asked->Ask(property(Interface, "Inhibited"), Asked::DoNotDisturbWhenTrue);
            asked->Ask(property(QStringLiteral("org.dunstproject.cmd0"), "paused"),
                       Asked::DoNotDisturbWhenTrue);
            asked->Ask(xfconf, Asked::DoNotDisturbWhenTrue);
            asked->Ask(setting("org.gnome.desktop.notifications", "show-banners"),
                       Asked::DoNotDisturbWhenFalse);
            // Without XSETTINGS (a Wayland session), GNOME's event sounds through the portal.
            if (!sound.eventSoundsKnown)
                asked->Ask(setting("org.gnome.desktop.sound", "event-sounds"), Asked::EventSounds);
        }
        asked->Wait(DoNotDisturbLimitMs, [this, asked] { Sound(*asked); });
    }

Q_SIGNALS:
    void Chosen(const QString &activationToken);

private:
    // A moment's questions and what came back by the time the sound may wait no longer.
    class Asked : public QObject
    {
    public:
        enum Meaning { DoNotDisturbWhenTrue, DoNotDisturbWhenFalse, EventSounds };

        Asked(const TNotice &notice, const DesktopSound &sound, QObject *parent)
            : QObject(parent), notice_(notice), sound_(sound)
        {}

        void Ask(QDBusMessage call, Meaning meaning)
        {
            call.setAutoStartService(false); // a service that does not run says nothing
            auto *watcher = new QDBusPendingCallWatcher(
                QDBusConnection::sessionBus().asyncCall(call, DoNotDisturbLimitMs), this);
            ++pending_;
            connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, meaning] {
                const QDBusMessage reply = watcher->reply();
                watcher->deleteLater();
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                    // A property or a portal setting comes wrapped in variants.
                    QVariant value = reply.arguments().constFirst();
                    while (value.userType() == qMetaTypeId<QDBusVariant>())
                        value = value.value<QDBusVariant>().variant();
                    if (value.userType() == QMetaType::Bool) {
                        const bool on = value.toBool();
                        if (meaning == EventSounds)
                            sound_.eventSounds = on;
                        else if (on == (meaning == DoNotDisturbWhenTrue))
                            doNotDisturb_ = true;
                    }
                }
                if (--pending_ == 0)
                    Done();
            });
        }

        // Runs then once, when every question is answered or after limitMs.
        void Wait(int limitMs, std::function<void()> then)
        {
            then_ = std::move(then);
            if (pending_ == 0) {
                Done();
                return;
            }
            QTimer::singleShot(limitMs, this, [this] { Done(); });
        }

        const TNotice &Notice() const { return notice_; }
        const DesktopSound &Sound() const { return sound_; }
        bool DoNotDisturb() const { return doNotDisturb_; }

    private:
        void Done()
        {
            if (!then_)
                return;
            const std::function<void()> then = std::move(then_);
            then_ = nullptr;
            then();
            deleteLater();
        }

        TNotice notice_;
        DesktopSound sound_;
        bool doNotDisturb_ = false;
        int pending_ = 0;
        std::function<void()> then_;
    };

    void Sound(const Asked &asked)
    {
        const TNotice &notice = asked.Notice();
        MomentSoundFacts facts;
        facts.serverSounds = server_.playsSoundName;
        facts.eventSounds = asked.Sound().eventSounds;
        facts.doNotDisturb = asked.DoNotDisturb();
        facts.switchedOn = notice.sound;
        Deliver(notice, SoundHints(facts));
        if (!PlaysAlarmHere(facts))
            return;
        // Countdowns of the person's that meet in the same seconds give one alarm: the first to
        // sound holds the claim while its alarm may still be heard.
        if (claim_.Take(AlarmClaimName()) == TUserClaim::HeldByAnother)
            return;
        alarm_.Stop(); // an earlier moment's alarm still playing
        alarm_.Play(asked.Sound().theme, notice.summary);
        sounding_ = true;
        QTimer::singleShot(ClaimHoldMs, this, [this, round = ++claims_] {
            if (round == claims_)
                claim_.Release();
        });
    }

    // Sends the notice; what the server answers comes later, and nothing waits for it.
    void Deliver(const TNotice &notice, const MomentSoundHints &sound)
    {
        if (!HasSessionBus())
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        if (!listening_) {
            // From any sender: naming the service would have Qt ask the bus for its owner and wait
            // for the answer without a limit of ours (25 s on a hung bus). Each signal's sender is
            // checked against the server that gave the notice its id.
            listening_ = bus.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"),
                                     this, SLOT(ActionInvoked(uint, QString, QDBusMessage)));
            bus.connect(QString(), Path, Interface, QStringLiteral("ActivationToken"), this,
                        SLOT(ActivationToken(uint, QString, QDBusMessage)));
            bus.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
                        SLOT(NotificationClosed(uint, uint, QDBusMessage)));
        }

        QVariantMap hints;
        // The moment stays until dismissed (critical); a reminder is an ordinary notice.
        hints.insert(QStringLiteral("urgency"),
                     QVariant::fromValue<uchar>(notice.reminder ? 1 : 2));
        hints.insert(QStringLiteral("desktop-entry"), notice.desktopEntry);
        if (sound.soundName)
            hints.insert(QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed"));
        if (sound.suppressSound)
            hints.insert(QStringLiteral("suppress-sound"), true);

        QDBusMessage notify =
            QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
        notify << notice.appName << uint(0) << notice.icon << notice.summary << notice.body
               << QStringList{QStringLiteral("default"), notice.show} << hints
               << qint32(notice.reminder ? -1 : 0); // the moment's never expires
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify, AnswerTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
            const QDBusMessage reply = watcher->reply();
            watcher->deleteLater();
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return;
            // Ids are a server's own: another server (one started anew) gives the same ids to
            // others.
            if (reply.service() != sentBy_) {
                sentBy_ = reply.service();
                sent_.clear();
                tokens_.clear();
            }
            sent_.insert(reply.arguments().constFirst().toUInt());
        });
    }

    // The person has seen the notice: the alarm has done its work.
    void Silence()
    {
        if (std::exchange(sounding_, false))
            alarm_.Stop();
    }

private Q_SLOTS:
    void OwnerChanged(const QString &name, const QString &, const QString &)
    {
        if (name == Service)
            Learn();
    }

    void ActionInvoked(uint id, const QString &action, const QDBusMessage &message)
    {
        if (!Ours(id, message))
            return;
        Silence();
        if (action == QLatin1String("default"))
            Q_EMIT Chosen(tokens_.take(id));
    }

    void NotificationClosed(uint id, uint, const QDBusMessage &message)
    {
        if (Ours(id, message))
            Silence();
    }

    // Sent just before the action on Wayland: what lets the window come to the front there.
    void ActivationToken(uint id, const QString &token, const QDBusMessage &message)
    {
        if (Ours(id, message))
            tokens_.insert(id, token);
    }

private:
    // A notice of ours, and the signal from the server that gave it its id.
    bool Ours(uint id, const QDBusMessage &message) const
    {
        return !sentBy_.isEmpty() && message.service() == sentBy_ && sent_.contains(id);
    }

    // The server in force, as learned: its unique name, and whether it plays "sound-name".
    struct Server
    {
        QString owner;
        bool playsSoundName = false;
    };

    TAlarmSound alarm_;
    TUserClaim claim_;
    int claims_ = 0;
    bool sounding_ = false;
    bool listening_ = false;
    bool watching_ = false;
    int learning_ = 0;
    Server server_;
    QString sentBy_; // the unique name on the bus of the server that answered the last notice
    QSet<uint> sent_;
    QHash<uint, QString> tokens_;
};

TNotifier::TNotifier() = default;

TNotifier::~TNotifier()
{
    if (!thread_)
        return;
    thread_->quit();
    // A sender still waiting for a hung bus is left to the end of the process rather than keeping
    // the program from closing; its thread ends with the process.
    if (!thread_->wait(250)) {
        (void)thread_.release();
        Stuck = true;
        return;
    }
    delete sender_;
}

void TNotifier::Prepare()
{
    if (thread_)
        return;
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("notifier"));
    sender_ = new Sender;
    sender_->moveToThread(thread_.get());
    // Queued: across threads.
    connect(sender_, &Sender::Chosen, this, [this](const QString &token) {
        if (chosen_)
            chosen_(token);
    });
    thread_->start();
    QMetaObject::invokeMethod(
        sender_, [sender = sender_] { sender->Learn(); }, Qt::QueuedConnection);
}

void TNotifier::Notify(const TNotice &notice, ChosenHandler chosen)
{
    chosen_ = std::move(chosen);
    Prepare();
    // The desktop's sound settings live on the X server, read here over the window's connection.
    const DesktopSound sound = DesktopSoundSettings();
    QMetaObject::invokeMethod(
        sender_, [sender = sender_, notice, sound] { sender->Send(notice, sound); },
        Qt::QueuedConnection);
}

TNotifier *Notifier()
{
    if (CurrentNotifier)
        return CurrentNotifier;
    if (!DesktopNotifier) {
        DesktopNotifier = new TNotifier;
        DesktopNotifier->setParent(QCoreApplication::instance());
    }
    return DesktopNotifier;
}

void PrepareNotifier()
{
    if (!CurrentNotifier)
        Notifier()->Prepare();
}

void SetNotifier(TNotifier *notifier)
{
    CurrentNotifier = notifier;
}

bool EndNotifier()
{
    delete DesktopNotifier.data();
    return Stuck;
}

#include "Notifier.moc"
