/*
 * Turns a failure of the store into one debug line in the store's log category and then an
 * exception, so control never returns to the caller.
 */
#include "store/StoreLog.h"

#include <cstring>

Q_LOGGING_CATEGORY(lcStore, "tallimar.store", QtWarningMsg)

void FailInStore(const char *pattern, const QString &name, StoreCause cause, int error,
                 const QString &file)
{
    // The file is added only where it differs from the name, which the message already holds.
    qCDebug(lcStore).nospace().noquote()
        << QString::fromUtf8(pattern).replace(QLatin1String("%s"), name)
        << (file.isEmpty() || file == name ? QString() : QStringLiteral(" in ") + file)
        << ": cause " << int(cause)
        << (error ? QStringLiteral(", ") + QString::fromLocal8Bit(std::strerror(error))
                  : QString());
    throw ERegistryException(pattern, name.toStdString(), cause, error);
}
