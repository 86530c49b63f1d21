#pragma once

#include <QFont>
#include <QWidget>

#include <optional>

enum TFormStyle { fsNormal, fsStayOnTop };

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

// The base of the program's windows: a caption apart from the native title, the stay-on-top style,
// modal showing with a modal result, and the creation and activation events. A form reaches no
// global: it says what happens (caption changed, modal loop started and ended, closed), and the
// application object that adopts it acts on that.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

    const QString &Caption() const { return caption_; }
    void SetCaption(const QString &caption);

    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    // Puts the window into the topmost layer or takes it out, whatever its style; the application
    // takes a main window kept on top out of it while a modal window is up. The native window
    // stays the same one (re-creating it would take it off the taskbar and bring it back).
    void SetTopmost(bool topmost);

    // The result the modal showing ends with once its loop runs again; mrNone while it goes on.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);
    // Called by the click handler of a button with a modal result: this click leaves the form
    // open (its result is not set), as when the form refuses what was entered.
    void KeepOpen() { keepOpen_ = true; }

    // Asks the desktop to draw the person's eye to the window (on X11 the window manager's
    // "demands attention": its taskbar entry flashes) until it is activated; nothing while the
    // window is the active one.
    void RequestAttention();
    // Shows the window in front, restored when it was minimised, on the workspace the person is
    // on, and makes it the active one; activationToken is the desktop's leave for it (Wayland).
    void BringToFront(const QString &activationToken = {});
    // Makes the window belong to owner: the window manager keeps it with owner (one taskbar entry;
    // on X11 WM_TRANSIENT_FOR, on Wayland the parent).
    void SetOwner(TForm *owner);

    // Shows the form application-modal and runs a message loop until a modal result is set or the
    // form is closed (mrCancel). The timer and every other window keep being served meanwhile.
    int ShowModal();

    // Draws the form larger than designed (a larger desktop font): every control's place and size,
    // every font and the form's own size times scale; 1 is the design. Set again at any time.
    void SetScale(qreal scale);
    qreal Scale() const { return scale_; }

Q_SIGNALS:
    void Create();
    // Raised when the form is shown, before it is painted.
    void Activate();
    void CaptionChanged();
    void ModalStarted();
    void ModalEnded();
    // The form was closed by its user (not as the end of a modal showing).
    void Closed();

protected:
    // Finishes a loaded form: a button with the property "ModalResult" closes the form with it
    // after its click handler, even a failing one; right to left, the controls are mirrored.
    void Loaded();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // A caption wider than its place (a translation longer than the design's text) is drawn in a
    // smaller size of its font until it fits, never cut off or over the next control.
    void FitCaptions();

private:
    static void SizeToText(class QLabel *label);
    // Notes the design's places and fonts, before anything is scaled, sized to text or fitted.
    void NoteDesign();
    void ScreensChanged();
    // Moves the window, frame and all, into the available area of its screen where any of it lies
    // outside, just enough; a window that fits stays where it is. Each time it is shown.
    void KeepOnScreen();

    QString caption_;
    TFormStyle formStyle_ = fsNormal;
    int modalResult_ = mrNone;
    bool labelsSized_ = false;
    struct DesignPlace
    {
        QWidget *widget;
        QRect geometry;
        std::optional<QFont> font; // the control's own; none where it takes its form's
    };
    QList<DesignPlace> design_;
    QSize designSize_;
    std::optional<QFont> designFont_; // the form's own font, where the design gives it one
    qreal scale_ = 1;
    bool everShown_ = false;
    bool keepOpen_ = false;
    class QEventLoop *modalLoop_ = nullptr;
};
