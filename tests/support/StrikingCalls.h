#pragma once

#include "store/SystemCalls.h"

#include <QString>
#include <QStringList>

#include <functional>

#include <sys/types.h>

// The store's system calls, each recorded by name ("open", "open nameless", "write", ...) and any
// one of them struck: the process killed there, the call failed (EIO) or interrupted (EINTR).
namespace Strike {
enum Mode { None, Kill, Fail, Interrupt };
extern Mode mode;
extern int at;         // the call struck, counted from 1
extern bool noTmpfile; // the file system has no O_TMPFILE
extern QStringList calls;
// Every call of these names (a comma between two) fails with refusedError, as a file system
// refuses it.
extern QString refused;
extern int refusedError;
extern QString interruptedOnce; // the first call of this name is interrupted (EINTR)
extern qint64 written;          // bytes written by the calls
extern mode_t fixedMode;        // every file made gets this mode (a vfat mount's fmask); 0 for none
extern std::function<void(const QString &)> beforeEach; // a look before each call is made
extern QString name;      // the name the call about to be made looks up in its folder, if any
extern time_t clockAhead; // the store's clock runs this many seconds ahead (a leftover's age)
extern time_t clockAt;    // the store's clock stands still at this time; 0 for none

void Reset(Mode m = None, int n = 0);
extern const SystemCalls Calls;
} // namespace Strike
