#pragma once

#include <QWidget>

enum TFormStyle { fsNormal, fsStayOnTop };

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

// The base of the program's windows: a caption apart from the native title, the stay-on-top style,
// modal showing with a modal result, and the creation and activation events.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

    const QString &Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    void UpdateWindowTitle();

    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);

    void SetModalResult(int result);

    // Shows the form application-modal and runs a message loop until a modal result is set or the
    // form is closed (mrCancel). The timer and every other window keep being served meanwhile.
    int ShowModal();

    // While a modal window of the program is up, a main window kept on top steps out of the topmost
    // layer, so that the modal window is not hidden beneath it; it steps back in afterwards.
    class TopmostPause
    {
    public:
        TopmostPause();
        ~TopmostPause();
        TopmostPause(const TopmostPause &) = delete;
        TopmostPause &operator=(const TopmostPause &) = delete;

    private:
        TForm *form_;
    };

Q_SIGNALS:
    void Create();
    // Raised when the form is shown, before it is painted; not raised when the form is shown anew
    // only to take another style.
    void Activate();

protected:
    // Finishes a form whose description has been loaded: a button with the dynamic property
    // "ModalResult" closes the form with that result when it is clicked, after its click handler,
    // even when the handler fails. Labels take the size of their text when the form is first shown.
    void Loaded();

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void SetTopmost(bool topmost);

    QString caption_;
    TFormStyle formStyle_ = fsNormal;
    int modalResult_ = mrNone;
    bool inModalLoop_ = false;
    bool restyling_ = false;
    bool labelsSized_ = false;
    class QEventLoop *modalLoop_ = nullptr;
};
