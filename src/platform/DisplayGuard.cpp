/*
 * Qt's messages pass through a handler that queues them while a guard lives; the destructor
 * replays the queue through the earlier handler. A fatal message instead ends the process, and the
 * queued texts decide what is printed.
 */
#include "platform/DisplayGuard.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>

namespace {

struct Held
{
    QtMsgType type;
    QByteArray category; // of the context, the rest of which points into Qt's own strings
    QString text;
};

// Qt takes a plain function as handler, so its state lives here, shared by all guards.
std::string NoDisplayLine;
QList<Held> HeldMessages;
QtMessageHandler Previous = nullptr;

bool SaysNoDisplay(const QString &text)
{
    return text.contains(QLatin1String("could not connect to display")) ||
           text.contains(QLatin1String("Failed to create wl_display"));
}

void Hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        HeldMessages.append({type, QByteArray(context.category), text});
        return;
    }
    // The reason is sought in the earlier messages, not in the fatal text itself.
    bool noDisplay = false;
    for (const Held &held : HeldMessages)
        noDisplay = noDisplay || SaysNoDisplay(held.text);
    if (noDisplay) {
        std::fputs(NoDisplayLine.c_str(), stderr);
    } else {
        for (const Held &held : HeldMessages)
            std::fprintf(stderr, "%s\n", qPrintable(held.text));
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    // _exit flushes no stdio buffers.
    std::fflush(stderr);
    // Not back to Qt, which would abort: the program ends here, as a failed start.
    _exit(1);
}

} // namespace

TDisplayGuard::TDisplayGuard(std::string noDisplayLine)
{
    NoDisplayLine = std::move(noDisplayLine);
    Previous = qInstallMessageHandler(Hold);
}

TDisplayGuard::~TDisplayGuard()
{
    // Restored before the replay: otherwise Hold would append to the list being walked.
    qInstallMessageHandler(Previous);
    for (Held &held : HeldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    HeldMessages.clear();
}
