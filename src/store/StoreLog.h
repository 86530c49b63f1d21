#pragma once

#include "core/Errors.h"

#include <QLoggingCategory>
#include <QString>

// Why the store failed, with the system's error; off unless QT_LOGGING_RULES asks for it.
Q_DECLARE_LOGGING_CATEGORY(lcStore)

// Throws the store's error for a message and the name it names (an entry, a section, a file),
// and says in the store's log what failed where, and why.
[[noreturn]] void FailInStore(const char *pattern, const QString &name,
                              StoreCause cause = StoreCause::Unknown, int error = 0,
                              const QString &file = {});
