/*
 * Turns a countdown's start at login on and off by writing or removing a desktop entry in the
 * autostart folder. The path is derived from the countdown alone, so asking, writing and removing
 * all reach the same file and no other state is kept. An entry's text passes through two layers of
 * escaping, first as an argument of Exec and then as a string value, and that order matters.
 */
#include "platform/Autostart.h"

#include "core/CountdownNames.h"
#include "store/StorePath.h"
#include "store/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString AutostartFolder()
{
    return ConfigFolder() + QStringLiteral("/autostart");
}

// A value of a desktop entry's string: "\" and line breaks escaped, a leading blank kept.
QString EntryValue(const QString &text)
{
    QString value;
    // Each character of the input is looked at once, so the backslashes added here are not escaped
    // again.
    for (const QChar c : text) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    if (value.startsWith(u' '))
        value.replace(0, 1, QStringLiteral("\\s"));
    return value;
}

// One argument of Exec: quoted, with the characters the rules reserve inside quotes escaped, and
// "%" doubled so that it is no field code.
QString ExecArgument(const QString &argument)
{
    static const QString plain =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_./+,:@=");
    // An empty argument is not bare: it comes out as "" and keeps its place on the command line.
    bool bare = !argument.isEmpty();
    for (const QChar c : argument)
        bare = bare && plain.contains(c);
    if (bare)
        return argument;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
        if (c == u'%')
            quoted += u'%';
    }
    return quoted + u'"';
}

} // namespace

QString AutostartFile(const std::optional<std::string> &countdown)
{
    QString file = AutostartFolder() + QStringLiteral("/org.example.tallimar");
    if (countdown)
        file += u'-' + QFile::decodeName(QByteArray::fromStdString(CountdownStem(*countdown)));
    return file + QStringLiteral(".desktop");
}

QString ProgramCommand()
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("tallimar"));
    // Canonical paths resolve symbolic links, so a link on the PATH to this binary counts as this
    // program; a different program of that name does not, and the full path is used.
    if (!onPath.isEmpty() && !self.isEmpty() &&
        QFileInfo(onPath).canonicalFilePath() == QFileInfo(self).canonicalFilePath())
        return QStringLiteral("tallimar");
    return self.isEmpty() ? QStringLiteral("tallimar") : self;
}

QString AutostartEntry(const std::optional<std::string> &countdown, const QString &program)
{
    // Quoted here, before EntryValue escapes the whole line below: a countdown "50% $x" gives
    // "--countdown=50%% \$x" in quotes, and its backslash is then doubled in the file, to be
    // undone when the value is read.
    QString exec = ExecArgument(program);
    QString name = QStringLiteral("Tallimar");
    if (countdown) {
        const QString text = QString::fromStdString(*countdown);
        // One argument, so that no name ("--help", "--", "-c") is read as an option of its own.
        exec += u' ' + ExecArgument(QStringLiteral("--countdown=") + text);
        name += QStringLiteral(": ") + text;
    }
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=") +
           EntryValue(name) +
           QStringLiteral("\n"
                          "Comment=Starts the countdown at login\n"
                          "Exec=") +
           EntryValue(exec) +
           QStringLiteral("\n"
                          "Icon=tallimar\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n");
}

bool StartsAtLogin(const std::optional<std::string> &countdown)
{
    return WholeFileExists(AutostartFile(countdown));
}

void SetStartAtLogin(const std::optional<std::string> &countdown, bool start)
{
    const QString file = AutostartFile(countdown);
    if (!start)
        return RemoveEntry(file);
    // Kept in a local because the view passed below points into its bytes and does not own them.
    const QByteArray entry = AutostartEntry(countdown, ProgramCommand()).toUtf8();
    WriteWholeFile(file, std::string_view(entry.constData(), std::size_t(entry.size())));
}
