#pragma once

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QString>

#include <exception>
#include <functional>

class TForm;

// The program's application object: its title (the taskbar text and the error boxes' caption), the
// forms it creates, the message loop and the guard that every handler runs in.
class TApplication
{
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // Sets up the application; icon serves every window and the taskbar button.
    void Initialize(const QIcon &icon = {});

    const QString &Title() const { return title_; }
    void SetTitle(const QString &title);

    TForm *MainForm() const { return mainForm_; }

    // Creates a form and sets the reference before the form's creation handler runs; the first form
    // created becomes the main form. The application owns the form.
    template <class T> void CreateForm(T *&reference)
    {
        reference = new T();
        Adopt(reference);
    }

    int Run();

    // Runs a handler; an exception that escapes it is shown in the error box and goes no further.
    void Guard(const std::function<void()> &handler);
    void ShowException(const std::exception &error);

    // The native title of a form: for the main form the application title and its caption joined,
    // so that the taskbar shows the countdown; for any other form its caption.
    QString WindowTitleFor(const TForm *form) const;

private:
    void Adopt(TForm *form);

    QString title_;
    TForm *mainForm_ = nullptr;
    QList<TForm *> forms_;
};

extern TApplication *Application;

// The Qt platform to ask for, from QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY as they are set, or
// nullptr to leave Qt's own choice. "T" needs X11: Wayland gives a client no way to stay on top,
// while GNOME's and KDE's XWayland honour it. So an X server that is there is preferred (with
// Wayland as the fallback), a compositor alone gives native Wayland, and the user's choice wins.
const char *PreferredPlatform(const QByteArray &chosen, const QByteArray &display,
                              const QByteArray &waylandDisplay);
