#include "platform/Notifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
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
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        if (!listening_) {
            listening_ = bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"),
                                     this, SLOT(ActionInvoked(uint, QString)));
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
               << QStringList{QStringLiteral("default"), QStringLiteral("Show")} << hints
               << qint32(0); // never expires
        const QDBusMessage reply = bus.call(notify, QDBus::Block, AnswerTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            sent_.insert(reply.arguments().constFirst().toUInt());
    }

Q_SIGNALS:
    void Chosen();

private Q_SLOTS:
    void ActionInvoked(uint id, const QString &action)
    {
        if (action == QLatin1String("default") && sent_.contains(id))
            Q_EMIT Chosen();
    }

private:
    bool listening_ = false;
    QSet<uint> sent_;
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
        return;
    }
    delete sender_;
}

void TNotifier::Notify(const TNotice &notice, std::function<void()> chosen)
{
    chosen_ = std::move(chosen);
    if (!thread_) {
        thread_ = std::make_unique<QThread>();
        thread_->setObjectName(QStringLiteral("notifier"));
        sender_ = new Sender;
        sender_->moveToThread(thread_.get());
        connect(sender_, &Sender::Chosen, this, &TNotifier::Chosen); // queued: across threads
        thread_->start();
    }
    QMetaObject::invokeMethod(
        sender_, [sender = sender_, notice] { sender->Send(notice); }, Qt::QueuedConnection);
}

void TNotifier::Chosen()
{
    if (chosen_)
        chosen_();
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

#include "Notifier.moc"
