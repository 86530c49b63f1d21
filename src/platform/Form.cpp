#include "platform/Form.h"

#include "platform/CaptionFitting.h"
#include "platform/X11Desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <utility>

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    // A screen made smaller (a resolution change, a display unplugged) can leave a shown window
    // partly off the desktop: it is moved in just enough, as at its showing.
    const auto watch = [this](QScreen *screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, &TForm::ScreensChanged,
                Qt::QueuedConnection);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, watch);
    connect(qApp, &QGuiApplication::screenRemoved, this, &TForm::ScreensChanged,
            Qt::QueuedConnection);
}

void TForm::ScreensChanged()
{
    if (isVisible() && !isMinimized())
        KeepOnScreen();
}

void TForm::SetCaption(const QString &caption)
{
    caption_ = caption;
    Q_EMIT CaptionChanged();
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
    Qt::WindowFlags flags = windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == topmost)
        return;
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    QWindow *window = windowHandle();
    if (!window) {
        setWindowFlags(flags); // no native window yet: it is made with them
        return;
    }
    // The native window changes its state in place (on X11 it asks the window manager for
    // _NET_WM_STATE_ABOVE); the widget's own flags follow without telling the window system again.
    overrideWindowFlags(flags);
    window->setFlags(flags);
}

void TForm::RequestAttention()
{
    QApplication::alert(this, 0);
}

void TForm::BringToFront(const QString &activationToken)
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    // A Wayland compositor activates a window for a token it gave out (xdg-activation), which Qt
    // takes from the environment.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    activateWindow();
    // An X11 window manager keeps a window on its own workspace, and may take a program's own
    // request for the focus as stealing it.
    ActivateOnCurrentDesktop(this);
}

void TForm::SetOwner(TForm *owner)
{
    QWindow *ownerWindow = owner ? owner->windowHandle() : nullptr;
    if (!ownerWindow)
        return;
    // Only a dialog is kept with its owner (on X11 a plain window gets no WM_TRANSIENT_FOR); its
    // frame keeps the title, the system menu, the minimise, maximise and close buttons.
    if (windowType() != Qt::Dialog && !isVisible())
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint | (windowFlags() & Qt::WindowStaysOnTopHint));
    winId(); // the native window, made now so that it is made belonging to its owner
    if (windowHandle()->transientParent() != ownerWindow)
        windowHandle()->setTransientParent(ownerWindow);
}

namespace {

// The frame the window manager will draw around a window it has not framed yet: that of another
// window of the program that it has framed, or else room for a title bar and thin borders.
QMargins ExpectedFrame()
{
    for (const QWindow *window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && !window->frameMargins().isNull())
            return window->frameMargins();
    return {4, 30, 4, 4};
}

} // namespace

void TForm::KeepOnScreen()
{
    QScreen *screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        frame = ExpectedFrame();
    // move() places the frame's corner; the frame comes to the right of it and below it.
    const QRect outer(pos(), size().grownBy(frame));
    // The left and top edges win where the window is larger than the area.
    const int x = std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height()));
    if (x != outer.left() || y != outer.top())
        move(x, y);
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
    Q_EMIT ModalStarted();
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
    Q_EMIT ModalEnded();
    return modalResult_;
}

namespace {

// Right to left, every control stands where the mirror image of the design puts it (Qt mirrors
// layouts, not places given by hand).
void Mirror(QWidget *parent)
{
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect place = child->geometry();
        child->move(parent->width() - place.x() - place.width(), place.y());
        // Into containers only: a control lays out its own parts.
        if (qobject_cast<QGroupBox *>(child))
            Mirror(child);
    }
}

} // namespace

void TForm::FitCaptions()
{
    FitCaptionsIn(this);
}

void TForm::SizeToText(QLabel *label)
{
    SizeLabelToText(label);
}

void TForm::NoteDesign()
{
    designSize_ = size();
    if (testAttribute(Qt::WA_SetFont))
        designFont_ = font();
    // The controls the design places: the form's and its group boxes' (a control lays out its
    // own parts, as a spin box its box and arrows).
    QList<QWidget *> containers{this};
    while (!containers.isEmpty()) {
        QWidget *container = containers.takeFirst();
        for (QWidget *widget : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (widget->isWindow())
                continue;
            design_.append({widget, widget->geometry(),
                            widget->testAttribute(Qt::WA_SetFont) ? std::optional(widget->font())
                                                                  : std::nullopt});
            if (qobject_cast<QGroupBox *>(widget))
                containers << widget;
        }
    }
}

void TForm::SetScale(qreal scale)
{
    if (scale == scale_ || designSize_.isEmpty())
        return;
    // A window not shown yet stands where a larger scale factor would put it; one on the screen
    // stays where the person has it.
    if (!everShown_)
        move(int(std::lround(x() * scale / scale_)), int(std::lround(y() * scale / scale_)));
    scale_ = scale;
    const auto scaled = [scale](int length) { return int(std::lround(length * scale)); };
    const auto scaledFont = [scale](QFont font) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale);
        else if (font.pixelSize() > 0)
            font.setPixelSize(int(std::lround(font.pixelSize() * scale)));
        return font;
    };
    // The form's font first: the controls that take it have it scaled before they are placed.
    if (designFont_)
        setFont(scaledFont(*designFont_));
    else
        setFont(scale == 1 ? QFont() : scaledFont(QApplication::font(this)));
    for (const DesignPlace &place : std::as_const(design_)) {
        const QRect &g = place.geometry;
        place.widget->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()),
                                  scaled(g.height()));
        place.widget->setFont(place.font ? scaledFont(*place.font) : QFont());
    }
    const QSize size(scaled(designSize_.width()), scaled(designSize_.height()));
    if (minimumSize() == maximumSize())
        setFixedSize(size);
    else
        resize(size);
    // Labels take the size of their text again, and captions are fitted at the new size.
    labelsSized_ = false;
    if (isVisible()) {
        labelsSized_ = true;
        for (QLabel *label : findChildren<QLabel *>())
            SizeToText(label);
        FitCaptions();
        KeepOnScreen();
    }
}

void TForm::Loaded()
{
    if (layoutDirection() == Qt::RightToLeft)
        Mirror(this);
    NoteDesign();
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        const QVariant result = button->property("ModalResult");
        if (result.isValid())
            connect(button, &QAbstractButton::clicked, this, [this, value = result.toInt()] {
                if (std::exchange(keepOpen_, false))
                    return;
                SetModalResult(value);
            });
    }
}

void TForm::showEvent(QShowEvent *event)
{
    everShown_ = true;
    if (!labelsSized_) {
        // Labels take the size of their text before they are first painted; measuring the text
        // of a form that stays hidden would only slow the start.
        labelsSized_ = true;
        for (QLabel *label : findChildren<QLabel *>())
            SizeToText(label);
        FitCaptions();
    }
    if (!event->spontaneous())
        KeepOnScreen();
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Q_EMIT Activate();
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
    if (event->isAccepted())
        Q_EMIT Closed();
}
