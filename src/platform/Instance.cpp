#include "platform/Instance.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>

namespace {

const QString ObjectPath = QStringLiteral("/org/example/tallimar");
const QString Interface = QStringLiteral("org.example.tallimar.Instance");
const QString Bus = QStringLiteral("org.freedesktop.DBus");
// A bus that takes longer than this to answer is taken for none: the start goes on alone.
constexpr int AnswerTimeoutMs = 2000;

constexpr uint DoNotQueue = 4;
constexpr uint PrimaryOwner = 1, AlreadyOwner = 4;

} // namespace

bool HasSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

QString InstanceBusName(const QString &storeFile)
{
    // The folder's links resolved where it is there, so that every way to the file is one name.
    const QFileInfo file(storeFile);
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
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Alone;
    activate_ = std::move(activate);
    const QString name = InstanceBusName(storeFile);
    if (!bus.registerObject(ObjectPath, this, QDBusConnection::ExportScriptableSlots))
        return Alone;
    QDBusMessage request = QDBusMessage::createMethodCall(
        Bus, QStringLiteral("/org/freedesktop/DBus"), Bus, QStringLiteral("RequestName"));
    request << name << DoNotQueue;
    const QDBusMessage granted = bus.call(request, QDBus::Block, AnswerTimeoutMs);
    if (granted.type() != QDBusMessage::ReplyMessage)
        return Alone;
    const uint answer = granted.arguments().value(0).toUInt();
    if (answer == PrimaryOwner || answer == AlreadyOwner)
        return First;

    // Another start owns it: that one comes to the front, with what the desktop gave this start.
    bus.unregisterObject(ObjectPath);
    QVariantMap platformData;
    for (const auto &[key, variable] : {std::pair{"activation-token", "XDG_ACTIVATION_TOKEN"},
                                        std::pair{"desktop-startup-id", "DESKTOP_STARTUP_ID"}})
        if (!qEnvironmentVariableIsEmpty(variable))
            platformData.insert(QLatin1String(key), qEnvironmentVariable(variable));
    QDBusMessage call =
        QDBusMessage::createMethodCall(name, ObjectPath, Interface, QStringLiteral("Activate"));
    call << platformData;
    const QDBusMessage answered = bus.call(call, QDBus::Block, AnswerTimeoutMs);
    return answered.type() == QDBusMessage::ReplyMessage ? Handed : Alone;
}

void TInstance::Activate(const QVariantMap &platformData)
{
    if (activate_)
        activate_(platformData.value(QStringLiteral("activation-token")).toString());
}
