#pragma once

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
    QString theme;
};
DesktopSound DesktopSoundSettings();
