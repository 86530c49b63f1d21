#pragma once

#include "core/Errors.h"

#include <QByteArray>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>

class QWidget;
class TForm;

// The program's application object: its title (the taskbar text and the error boxes' caption), the
// forms it creates, the message loop and the guard that every handler runs in. It wires up what
// its forms say happened: their native titles, a main window kept on top stepping aside while a
// modal window is up, the end of the program when the main window closes.
class TApplication : public QObject
{
    Q_OBJECT

public:
    TApplication();
    ~TApplication() override;

    // Sets up the application; icon serves every window and the taskbar button.
    void Initialize(const QIcon &icon = {});

    // The family the windows' design font (MS Sans Serif) is shown in: the first of its
    // substitutes this desktop has, or empty when it has none of them.
    const QString &DesignFontFamily() const { return designFamily_; }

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

    // The desktop's font changed (its size too): menus, tooltips and error boxes take it, and the
    // windows are scaled by DesktopScale.
    void DesktopFontChanged(const QFont &font);

    // Runs a handler; an exception that escapes it is shown in the error box and goes no further.
    void Guard(const std::function<void()> &handler);
    void ShowException(const std::exception &error);

    // The native title of a form: for the main form the application title and its caption joined,
    // so that the taskbar shows the countdown; for any other form its caption.
    QString WindowTitleFor(const TForm *form) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Adopt(TForm *form);
    void UpdateWindowTitle(TForm *form) const;
    // While a modal window of the program is up, a main window kept on top steps out of the
    // topmost layer, so that the modal window is not hidden beneath it; it steps back in after.
    void BeginModal();
    void EndModal();
    bool ShowInDesignFamily(QWidget *widget) const;
    // The windows' font made the application's (the design family), the desktop's for the rest.
    void UseDesignFont();

    QString title_;
    QString designFamily_;
    TForm *mainForm_ = nullptr;
    QList<TForm *> forms_;
    int modalDepth_ = 0;
    bool settingFont_ = false;
};

extern TApplication *Application;

// What the error box says for an error: the message in the person's language, with the full stop
// the box adds (when the message ends in a character after "." in code order).
QString ErrorMessage(const std::exception &error);

// Why the store failed, in the person's language, for the error box's second line; empty where
// there is nothing more to say.
QString CauseText(StoreCause cause, int error);

// How much larger than designed the windows are drawn: the desktop font's size over the 10 pt the
// windows were designed beside, where that is above 1 (a 15 pt desktop font makes them 1.5 times
// as large); 1 at 10 pt and below.
qreal DesktopScale(const QFont &desktopFont);

// The desktop's own font, as it was before the application's font became the windows' family:
// what error boxes, tooltips, menus and the calendar are shown in.
const QFont &DesktopFont();

// The Qt platform to ask for, from QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY as they are set, or
// nullptr to leave Qt's own choice. "T" needs X11: Wayland gives a client no way to stay on top,
// while GNOME's and KDE's XWayland honour it. So an X server that is there is preferred (with
// Wayland as the fallback), a compositor alone gives native Wayland, and the user's choice wins.
const char *PreferredPlatform(const QByteArray &chosen, const QByteArray &display,
                              const QByteArray &waylandDisplay);
