#include "platform/Instance.h"

#include "core/BusAddress.h"
#include "store/StorePath.h"

#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString ObjectPath = QStringLiteral("/org/example/tallimar");
const QString Interface = QStringLiteral("org.example.tallimar.Instance");
const QString Bus = QStringLiteral("org.freedesktop.DBus");
// Connecting, asking for the name and handing over take this long at most together; past it the
// bus is taken for none and the start goes on alone.
constexpr int ClaimLimitMs = 2000;
constexpr int GreetingLimitMs = 1500;

constexpr uint DoNotQueue = 4;
constexpr uint PrimaryOwner = 1, AlreadyOwner = 4;

bool Unanswered = false; // the bus took no word at the start: the program runs without it

enum class Probe { Answered, Absent, Silent };

// Opens the socket and starts the bus's greeting (SASL EXTERNAL, as every client does): a bus
// that is there answers at once; a frozen one takes the connection and says nothing.
Probe Greet(const BusSocket &socket, const QDeadlineTimer &deadline)
{
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    const std::size_t offset = socket.abstract ? 1 : 0;
    if (socket.name.size() + offset >= sizeof where.sun_path)
        return Probe::Absent;
    std::memcpy(where.sun_path + offset, socket.name.data(), socket.name.size());
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + socket.name.size() +
                                  (socket.abstract ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Probe::Absent;
    const auto wait = [&](short events) {
        pollfd p{fd, events, 0};
        int ready;
        do
            ready = ::poll(&p, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        while (ready < 0 && errno == EINTR);
        return ready > 0;
    };
    Probe outcome = Probe::Absent;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&where), length) == 0 ||
        ((errno == EINPROGRESS || errno == EAGAIN) && wait(POLLOUT))) {
        QByteArray greeting("\0AUTH EXTERNAL ", 15);
        greeting += QByteArray::number(::geteuid()).toHex() + "\r\n";
        if (::send(fd, greeting.constData(), std::size_t(greeting.size()), MSG_NOSIGNAL) ==
            greeting.size()) {
            outcome = Probe::Silent;
            char answer[64];
            if (wait(POLLIN) && ::recv(fd, answer, sizeof answer, 0) > 0)
                outcome = Probe::Answered;
        }
    }
    ::close(fd);
    return outcome;
}

int Remaining(const QDeadlineTimer &deadline)
{
    return int(std::max<qint64>(1, deadline.remainingTime()));
}

void SayWhy(const char *why)
{
    std::fprintf(stderr, "tallimar: %s; this start runs a window of its own.\n", why);
}

// Whether the name's owner is this user's program keeping that file.
bool IsOurs(QDBusConnection &bus, const QString &name, const QDeadlineTimer &deadline, bool sayWhy)
{
    QDBusMessage user = QDBusMessage::createMethodCall(
        Bus, QStringLiteral("/org/freedesktop/DBus"), Bus, QStringLiteral("GetConnectionUnixUser"));
    user << name;
    const QDBusMessage owner = bus.call(user, QDBus::Block, Remaining(deadline));
    if (owner.type() != QDBusMessage::ReplyMessage ||
        owner.arguments().value(0).toUInt() != ::getuid()) {
        if (sayWhy)
            SayWhy("the name for this settings file is held by another user");
        return false;
    }
    const QDBusMessage identity = bus.call(
        QDBusMessage::createMethodCall(name, ObjectPath, Interface, QStringLiteral("Store")),
        QDBus::Block, Remaining(deadline));
    if (identity.type() != QDBusMessage::ReplyMessage ||
        identity.arguments().value(0).toString() != name) {
        if (sayWhy)
            SayWhy("the name for this settings file is held by another program");
        return false;
    }
    return true;
}

} // namespace

namespace {

// Every use of the bus asks HasSessionBus first: the types QtDBus reads messages into are made
// known here, before the first call. Qt 6.4 makes them known lazily, and a --set whose message was
// read first on the bus's own thread warned "Trying to construct an instance of an invalid type".
void RegisterBusTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<QDBusMessage>();
        qRegisterMetaType<QDBusError>();
        qRegisterMetaType<QDBusObjectPath>();
        qRegisterMetaType<QDBusSignature>();
        qRegisterMetaType<QDBusVariant>();
        qRegisterMetaType<QDBusUnixFileDescriptor>();
        qRegisterMetaType<QDBusArgument>();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

bool HasSessionBus()
{
    RegisterBusTypes();
    if (Unanswered)
        return false;
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

void SkipASilentSessionBus()
{
    if (!HasSessionBus())
        return;
    // A bus that is there answers the greeting in a few milliseconds, even on a busy machine.
    const QDeadlineTimer deadline(GreetingLimitMs);
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    std::vector<BusSocket> sockets =
        UnixSockets(std::string_view(address.constData(), address.size()));
    if (address.isEmpty())
        sockets.push_back(
            {QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR")).toStdString() + "/bus",
             false});
    bool silent = !sockets.empty();
    for (const BusSocket &socket : sockets) {
        const Probe probe = Greet(socket, deadline);
        if (probe == Probe::Answered)
            return;
        silent = silent && probe == Probe::Silent;
        if (probe == Probe::Silent)
            break;
    }
    if (!silent)
        return; // no bus there: Qt finds none as quickly, and the start runs alone
    // Qt, and the accessibility bridge in it, would wait for this bus without a limit on the
    // window's thread: the program is pointed at no bus at all.
    Unanswered = true;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tallimar/no-bus");
    SayWhy("the session bus did not answer within 1.5 s");
}

QString InstanceBusName(const QString &storeFile)
{
    // The file the store reaches, its links followed (where the store follows them) and its
    // folder's resolved, so that every way to one file is one name.
    const QByteArray encoded = QFile::encodeName(storeFile);
    const std::optional<std::string> target = StoreTarget(encoded.toStdString(), StoreCalls());
    const QFileInfo file(target ? QFile::decodeName(target->c_str()) : storeFile);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString path = (folder.isEmpty() ? file.absolutePath() : folder) + u'/' + file.fileName();
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("org.example.tallimar.Store_") + QString::fromLatin1(hash.left(32));
}

TInstance::Claim TInstance::ClaimFor(const QString &storeFile,
                                     std::function<void(const QString &)> activate)
{
    if (!HasSessionBus())
        return Alone;
    // A bus that takes the connection and stays silent was left out at the start
    // (SkipASilentSessionBus): the connection comes up or fails at once.
    const QDeadlineTimer deadline(ClaimLimitMs);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Alone;
    activate_ = std::move(activate);
    storeName_ = InstanceBusName(storeFile);
    if (!bus.registerObject(ObjectPath, this, QDBusConnection::ExportScriptableSlots))
        return Alone;
    QDBusMessage request = QDBusMessage::createMethodCall(
        Bus, QStringLiteral("/org/freedesktop/DBus"), Bus, QStringLiteral("RequestName"));
    request << storeName_ << DoNotQueue;
    const QDBusMessage granted = bus.call(request, QDBus::Block, Remaining(deadline));
    if (granted.type() != QDBusMessage::ReplyMessage)
        return Alone;
    const uint answer = granted.arguments().value(0).toUInt();
    if (answer == PrimaryOwner || answer == AlreadyOwner)
        return First;
    bus.unregisterObject(ObjectPath);

    // Another start owns it: handed over only to this user's own program for this file, which
    // says which file it keeps. Another user's, or anything else that took the name, is not
    // asked to do anything: this start runs its own window.
    if (!IsOurs(bus, storeName_, deadline, true))
        return Alone;

    // That one comes to the front, with what the desktop gave this start.
    QVariantMap platformData;
    for (const auto &[key, variable] : {std::pair{"activation-token", "XDG_ACTIVATION_TOKEN"},
                                        std::pair{"desktop-startup-id", "DESKTOP_STARTUP_ID"}})
        if (!qEnvironmentVariableIsEmpty(variable))
            platformData.insert(QLatin1String(key), qEnvironmentVariable(variable));
    QDBusMessage call = QDBusMessage::createMethodCall(storeName_, ObjectPath, Interface,
                                                       QStringLiteral("Activate"));
    call << platformData;
    const QDBusMessage answered = bus.call(call, QDBus::Block, Remaining(deadline));
    return answered.type() == QDBusMessage::ReplyMessage ? Handed : Alone;
}

void TInstance::OnReload(std::function<void()> reload)
{
    reload_ = std::move(reload);
}

void TInstance::Reload()
{
    if (reload_)
        reload_();
}

bool IsRunningFor(const QString &storeFile)
{
    if (!HasSessionBus())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(Bus, QStringLiteral("/org/freedesktop/DBus"),
                                                      Bus, QStringLiteral("NameHasOwner"));
    ask << InstanceBusName(storeFile);
    const QDBusMessage answer = bus.call(ask, QDBus::Block, ClaimLimitMs);
    return answer.type() == QDBusMessage::ReplyMessage && answer.arguments().value(0).toBool();
}

bool AskToReload(const QString &storeFile)
{
    if (!HasSessionBus())
        return false;
    const QDeadlineTimer deadline(ClaimLimitMs);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QString name = InstanceBusName(storeFile);
    if (!IsOurs(bus, name, deadline, false))
        return false;
    const QDBusMessage answered = bus.call(
        QDBusMessage::createMethodCall(name, ObjectPath, Interface, QStringLiteral("Reload")),
        QDBus::Block, Remaining(deadline));
    return answered.type() == QDBusMessage::ReplyMessage;
}

QString TInstance::Store() const
{
    return storeName_;
}

void TInstance::Activate(const QVariantMap &platformData)
{
    if (activate_)
        activate_(platformData.value(QStringLiteral("activation-token")).toString());
}
