#include "platform/Notifier.h"

#include "platform/Instance.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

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
    void Send(const TNotice &notice)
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
        }

        QVariantMap hints;
        hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(2)); // critical
        hints.insert(QStringLiteral("desktop-entry"), notice.desktopEntry);
        const QDBusMessage capabilities =
            bus.call(QDBusMessage::createMethodCall(Service, Path, Interface,
                                                    QStringLiteral("GetCapabilities")),
                     QDBus::Block, AnswerTimeoutMs);
        if (capabilities.type() == QDBusMessage::ReplyMessage &&
            capabilities.arguments().value(0).toStringList().contains(QStringLiteral("sound")))
            hints.insert(QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed"));

        QDBusMessage notify =
            QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
        notify << notice.appName << uint(0) << notice.icon << notice.summary << notice.body
               << QStringList{QStringLiteral("default"), notice.show} << hints
               << qint32(0); // never expires
        const QDBusMessage reply = bus.call(notify, QDBus::Block, AnswerTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        // Ids are a server's own: another server (one started anew) gives the same ids to others.
        if (reply.service() != server_) {
            server_ = reply.service();
            sent_.clear();
            tokens_.clear();
        }
        sent_.insert(reply.arguments().constFirst().toUInt());
    }

Q_SIGNALS:
    void Chosen(const QString &activationToken);

private Q_SLOTS:
    void ActionInvoked(uint id, const QString &action, const QDBusMessage &message)
    {
        if (action == QLatin1String("default") && Ours(id, message))
            Q_EMIT Chosen(tokens_.take(id));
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
    QMetaObject::invokeMethod(
        sender_, [sender = sender_, notice] { sender->Send(notice); }, Qt::QueuedConnection);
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
