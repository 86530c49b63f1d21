#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Locale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Window) {}

void TForm::SetCaption(const QString &caption)
{
    caption_ = caption;
    UpdateWindowTitle();
}

void TForm::UpdateWindowTitle()
{
    const QString title = Application ? Application->WindowTitleFor(this) : caption_;
    if (windowTitle() != title)
        setWindowTitle(title);
}

void TForm::SetFormStyle(TFormStyle style)
{
    if (style == formStyle_)
        return;
    formStyle_ = style;
    SetTopmost(style == fsStayOnTop);
}

void TForm::SetTopmost(bool topmost)
{
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost)
        return;
    // Changing the flags re-creates the native window hidden; bring it back where it was.
    const bool wasVisible = isVisible();
    const QPoint place = pos();
    restyling_ = true;
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    move(place);
    if (wasVisible)
        show();
    restyling_ = false;
}

TForm::TopmostPause::TopmostPause()
{
    form_ = Application ? Application->MainForm() : nullptr;
    if (form_ && form_->FormStyle() == fsStayOnTop)
        form_->SetTopmost(false);
    else
        form_ = nullptr;
}

TForm::TopmostPause::~TopmostPause()
{
    if (form_ && form_->FormStyle() == fsStayOnTop)
        form_->SetTopmost(true);
}

void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    if (result != mrNone && modalLoop_)
        modalLoop_->quit();
}

int TForm::ShowModal()
{
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    const TopmostPause pause;
    QEventLoop loop;
    modalLoop_ = &loop;
    show();
    raise();
    activateWindow();
    // A result set while showing (before the loop runs) would quit a loop not yet started.
    if (modalResult_ == mrNone)
        loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    hide();
    return modalResult_;
}

void TForm::Loaded()
{
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        const QVariant result = button->property("ModalResult");
        if (result.isValid())
            connect(button, &QAbstractButton::clicked, this,
                    [this, value = result.toInt()] { SetModalResult(value); });
    }
}

void TForm::showEvent(QShowEvent *event)
{
    if (!labelsSized_) {
        // Labels take the size of their text before they are first painted; measuring the text
        // of a form that stays hidden would only slow the start.
        labelsSized_ = true;
        for (QLabel *label : findChildren<QLabel *>())
            label->adjustSize();
    }
    QWidget::showEvent(event);
    if (!restyling_ && !event->spontaneous())
        Q_EMIT Activate();
}

void TForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        RefreshLocale();
    QWidget::changeEvent(event);
}

void TForm::closeEvent(QCloseEvent *event)
{
    if (modalLoop_) {
        if (modalResult_ == mrNone)
            modalResult_ = mrCancel;
        modalLoop_->quit();
        event->accept();
        return;
    }
    QWidget::closeEvent(event);
    if (Application && Application->MainForm() == this)
        QApplication::quit();
}
