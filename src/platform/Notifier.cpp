#include "platform/Notifier.h"

#include "core/MomentSound.h"
#include "platform/AlarmSound.h"
#include "platform/Instance.h"
#include "platform/X11Desktop.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#include <utility>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// How long the sender waits for each answer of the service, on its own thread.
constexpr int AnswerTimeoutMs = 5000;

TNotifier *CurrentNotifier = nullptr;
bool Stuck = false; // a sender was left waiting for the bus
// The desktop's notifier, owned by the application object so that it ends before the bus does.
QPointer<TNotifier> DesktopNotifier;

} // namespace

// The part that talks to the bus, on the notifier's thread: it may wait there for as long as the
// bus takes, and nothing else waits for it.
class TNotifier::Sender : public QObject
{
    Q_OBJECT

public:
    void Send(const TNotice &notice, const DesktopSound &sound)
    {
        // Where the server plays no sounds, or there is none, the alarm is played here, after
        // the notice: a hung sound server then holds back nothing but itself.
        MomentSoundFacts facts{notice.reminder, Deliver(notice), sound.eventSounds};
        if (PlaysAlarmHere(facts))
            facts.doNotDisturb = Inhibited();
        if (PlaysAlarmHere(facts)) {
            alarm_.Stop(); // an earlier moment's alarm still playing
            alarm_.Play(sound.theme, notice.summary);
            sounding_ = true;
        }
    }

Q_SIGNALS:
    void Chosen(const QString &activationToken);

private:
    // Sends the notice; true when the server that took it plays the sound its hint names.
    bool Deliver(const TNotice &notice)
    {
        if (!HasSessionBus())
            return false;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return false;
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
        const QDBusMessage capabilities =
            bus.call(QDBusMessage::createMethodCall(Service, Path, Interface,
                                                    QStringLiteral("GetCapabilities")),
                     QDBus::Block, AnswerTimeoutMs);
        const bool serverSounds =
            capabilities.type() == QDBusMessage::ReplyMessage &&
            capabilities.arguments().value(0).toStringList().contains(QStringLiteral("sound"));
        if (NamesAlarmSound({notice.reminder, serverSounds}))
            hints.insert(QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed"));

        QDBusMessage notify =
            QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
        notify << notice.appName << uint(0) << notice.icon << notice.summary << notice.body
               << QStringList{QStringLiteral("default"), notice.show} << hints
               << qint32(notice.reminder ? -1 : 0); // the moment's never expires
        const QDBusMessage reply = bus.call(notify, QDBus::Block, AnswerTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return false;
        // Ids are a server's own: another server (one started anew) gives the same ids to others.
        if (reply.service() != server_) {
            server_ = reply.service();
            sent_.clear();
            tokens_.clear();
        }
        sent_.insert(reply.arguments().constFirst().toUInt());
        return serverSounds;
    }

    // The notification server says do not disturb (Plasma's Inhibited property).
    bool Inhibited() const
    {
        if (server_.isEmpty())
            return false;
        QDBusMessage get = QDBusMessage::createMethodCall(
            Service, Path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get << Interface << QStringLiteral("Inhibited");
        const QDBusMessage reply =
            QDBusConnection::sessionBus().call(get, QDBus::Block, AnswerTimeoutMs);
        return reply.type() == QDBusMessage::ReplyMessage &&
               reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
    }

    // The person has seen the notice: the alarm has done its work.
    void Silence()
    {
        if (std::exchange(sounding_, false))
            alarm_.Stop();
    }

private Q_SLOTS:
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
        return !server_.isEmpty() && message.service() == server_ && sent_.contains(id);
    }

    TAlarmSound alarm_;
    bool sounding_ = false;
    bool listening_ = false;
    QString server_; // the unique name on the bus of the server that answered the last notice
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

void TNotifier::Notify(const TNotice &notice, ChosenHandler chosen)
{
    chosen_ = std::move(chosen);
    if (!thread_) {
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
    }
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
