#pragma once

#include "platform/UserClaim.h"

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// Asks an X11 window manager (EWMH) to move a top-level window to the workspace the person is on
// and to activate it, as a taskbar or pager asks (source indication 2, which window managers do
// not refuse as stealing the focus). Nothing where the program does not run on X11.
void ActivateOnCurrentDesktop(QWidget *window);

// What the desktop says of event sounds, as its XSETTINGS manager publishes it
// (Net/EnableEventSounds, Net/SoundThemeName): on, with the default theme, where nothing says.
struct DesktopSound
{
    bool eventSounds = true;
    bool eventSoundsKnown = false; // an XSETTINGS manager said; elsewhere the portal may
    QString theme;
};
DesktopSound DesktopSoundSettings();

// The outer frames (the window manager's frame included), in screen coordinates, of the visible
// top-level windows of this program's other copies (WM_CLASS "tallimar"): the window manager's
// client list, or the root's children where no window manager keeps one. None where the program
// does not run on X11.
QList<QRect> OtherProgramWindows(const QWidget *own);

// One copy at a time places its window, so that copies started together (at login) see each
// other's: held by binding an abstract socket of the user's and the display's, which the kernel
// frees with the process. Waits for its turn up to 30 s, then goes on without one.
class TPlacingTurn
{
public:
    TPlacingTurn();

private:
    TUserClaim claim_;
};
