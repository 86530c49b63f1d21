#pragma once

#include "store/IniText.h"
#include "store/StorePath.h"
#include "store/SystemCalls.h"

#include <QList>
#include <QString>

#include <optional>
#include <string>

// The store's edit of its file, checked by QSettings itself.

// The key that section/ident is read from: section and value names match without regard to
// letter case, as they always have for the program's users. No value when it is not there.
std::optional<QString> StoredKey(const QList<QString> &keys, const QString &section,
                                 const QString &ident);

// What QSettings reads from the file at path; no value when it may not read it.
std::optional<IniReading> ReadingOf(const QString &path);

// What QSettings reads from the open file fd of the store, under a fresh second name for a moment
// (a hard link: no byte written; a name QSettings has never read, so nothing it remembers of
// another file of that name answers for it). No value where the file system or the kernel gives no
// link.
std::optional<IniReading> ReadLinked(const StorePlace &store, int fd, const SystemCalls &calls);

// What QSettings reads from an INI text: the text goes into a scratch temporary beside the store,
// only for its user, is read, and is removed. No value when that cannot be done.
std::optional<IniReading> ReadBeside(const StorePlace &store, const QByteArray &text,
                                     const SystemCalls &calls);

// The store's bytes with each value set (on its line, or new in its section), every other byte
// kept, and read once by QSettings, which must read the new values and every other key as before.
// No value otherwise: `failed` is the value no edit could set, or -1 when the reading failed.
std::optional<IniEdit> EditChecked(const StorePlace &store, const QByteArray &bytes,
                                   const IniReading &before, QList<IniValue> values,
                                   const SystemCalls &calls, qsizetype &failed);

// What QSettings read from the last text of the store this process read or wrote (the load's
// file, each save's checked edit), when `bytes` are that text: a file unchanged since needs no
// second reading (QSettings takes a third of a second over a file of 1 MiB). Keyed by the bytes
// themselves, so it is exact whoever changed the file meanwhile.
std::optional<IniReading> RememberedReading(const QByteArray &bytes);
void RememberReading(const QByteArray &bytes, IniReading reading);
