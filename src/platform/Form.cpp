#include "platform/Form.h"

#include "platform/X11Desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QWindow>

#include <climits>
#include <cmath>
#include <tuple>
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

// A widget's place in its form's coordinates.
QRect PlaceIn(QWidget *form, QWidget *widget)
{
    return QRect(widget->mapTo(form, QPoint(0, 0)), widget->size());
}

// The controls a label could run into: not its containers, not its own parts.
QList<QWidget *> Neighbours(QWidget *form, QWidget *label)
{
    QList<QWidget *> others;
    for (QWidget *other : form->findChildren<QWidget *>())
        if (other != label && !other->isWindow() && !other->isAncestorOf(label) &&
            !label->isAncestorOf(other) && !qobject_cast<QGroupBox *>(other) &&
            other->isVisibleTo(form))
            others << other;
    return others;
}

// The width a caption has: a label's from its leading edge to the next control on its row (or its
// container's edge); a button's or a group box's own, less its frame.
int RoomOf(QWidget *form, QWidget *widget)
{
    if (qobject_cast<QAbstractButton *>(widget))
        return widget->width() - 6;
    if (qobject_cast<QGroupBox *>(widget))
        return widget->width() - 16;
    const bool rtl = widget->layoutDirection() == Qt::RightToLeft;
    const QRect mine = PlaceIn(form, widget);
    const QRect inner = PlaceIn(form, widget->parentWidget());
    // On its row: across the middle of the label (a taller script's label grows downwards).
    const int middle = mine.top() + widget->sizeHint().height() / 2;
    int limit = rtl ? inner.left() + 2 : inner.right() - 2;
    // Another caption on the row keeps two blanks' width away, so that two never read as one
    // ("دقیقه ثانیه" touched: Arabic letters reach past their advance).
    const int blank = QFontMetrics(widget->font()).horizontalAdvance(u' ');
    for (QWidget *other : Neighbours(form, widget)) {
        const QRect theirs = PlaceIn(form, other);
        if (theirs.bottom() < middle || theirs.top() > middle)
            continue;
        const int gap = qobject_cast<QLabel *>(other) ? std::max(2, 2 * blank) : 2;
        if (!rtl && theirs.left() > mine.left())
            limit = std::min(limit, theirs.left() - gap);
        if (rtl && theirs.right() < mine.right())
            limit = std::max(limit, theirs.right() + gap);
    }
    return rtl ? mine.right() - limit : limit - mine.left();
}

// The height a label has: down to the next control below it, or its container's edge.
int HeightRoomOf(QWidget *form, QWidget *label)
{
    const QRect mine = PlaceIn(form, label);
    int limit = PlaceIn(form, label->parentWidget()).bottom() - 1;
    for (QWidget *other : Neighbours(form, label))
        if (const QRect theirs = PlaceIn(form, other); theirs.top() > mine.top() &&
                                                       theirs.right() >= mine.left() &&
                                                       theirs.left() <= mine.right())
            limit = std::min(limit, theirs.top() - 1);
    return limit - mine.top();
}

// The caption as written, kept aside while a label shows it with its lines set closer.
const char *const kPlainCaption = "tallimarPlainCaption";

QString CaptionOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QVariant plain = label->property(kPlainCaption);
        return plain.isValid() ? plain.toString() : label->text();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        return box->title();
    return {};
}

// Lines one font's line spacing apart, however tall the lines of a fallback font in them are:
// each line a paragraph of its own, its height in proportion to its natural one. The last keeps
// its natural height, which its letters reach into.
QString WithCloserLines(const QString &caption, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal spacing = std::ceil(metrics.lineSpacing());
    const QStringList lines = caption.split(u'\n');
    QString html;
    for (const QString &line : lines) {
        const qreal natural =
            std::ceil(metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, line).height());
        const bool last = &line == &lines.last();
        const qreal percent = natural > spacing && !last ? 100 * spacing / natural : 100;
        html += QStringLiteral("<p style=\"margin:0; white-space:pre; line-height:%1%\">%2</p>")
                    .arg(percent, 0, 'f', 3)
                    .arg(line.toHtmlEscaped());
    }
    return html;
}

QSizeF LaidSizeOf(const QString &html, const QFont &font)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setHtml(html);
    return document.size();
}

} // namespace

void TForm::FitCaptions()
{
    // Each caption's largest size in quarter points that fits, as the figure boxes shrink theirs;
    // captions on one row in one design font then take the smallest of theirs, so that a row of
    // captions reads as one.
    struct Fitted
    {
        QWidget *widget;
        QFont font;
        bool closerLines = false;
    };
    QList<Fitted> fitted;
    for (QWidget *widget : findChildren<QWidget *>()) {
        const QString caption = CaptionOf(widget);
        if (caption.isEmpty() || widget->isWindow())
            continue;
        const int room = RoomOf(this, widget);
        const int height = qobject_cast<QLabel *>(widget) ? HeightRoomOf(this, widget) : INT_MAX;
        // Laid out as drawn: a script the font lacks comes from a fallback font with taller lines.
        const auto fits = [&](const QFont &font) {
            const QRectF laid =
                QFontMetricsF(font).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, caption);
            return laid.width() <= room && laid.height() <= height;
        };
        // Lines of a script drawn from a fallback font are set at the label's own line spacing
        // before its letters shrink: Noto Sans CJK's lines are a quarter taller than the design's.
        const bool severalLines = qobject_cast<QLabel *>(widget) && caption.contains(u'\n');
        const auto fitsCloser = [&](const QFont &font) {
            const QSizeF laid = LaidSizeOf(WithCloserLines(caption, font), font);
            return laid.width() <= room && laid.height() <= height;
        };
        QFont font = widget->font();
        if (font.pointSizeF() > 0)
            while (font.pointSizeF() > 4 && !fits(font) && !(severalLines && fitsCloser(font)))
                font.setPointSizeF(font.pointSizeF() - 0.25);
        fitted.append({widget, font, severalLines && !fits(font) && fitsCloser(font)});
    }
    const auto row = [this](const Fitted &f) {
        return std::tuple(PlaceIn(this, f.widget).y(), f.widget->font().family(),
                          f.widget->font().pointSizeF(), f.widget->font().bold());
    };
    for (Fitted &f : fitted) {
        if (!qobject_cast<QLabel *>(f.widget))
            continue;
        for (const Fitted &other : std::as_const(fitted))
            if (qobject_cast<QLabel *>(other.widget) && row(other) == row(f) &&
                other.font.pointSizeF() < f.font.pointSizeF())
                f.font.setPointSizeF(other.font.pointSizeF());
    }
    for (const Fitted &f : std::as_const(fitted)) {
        auto *label = qobject_cast<QLabel *>(f.widget);
        const bool wasCloser = label && label->property(kPlainCaption).isValid();
        // Closer lines are set again at every fitting: their spacing follows the font's size.
        if (f.font.pointSizeF() == f.widget->font().pointSizeF() && !f.closerLines && !wasCloser)
            continue;
        f.widget->setFont(f.font);
        if (!label)
            continue;
        if (f.closerLines) {
            const QString caption = CaptionOf(label);
            label->setTextFormat(Qt::RichText);
            label->setText(WithCloserLines(caption, f.font));
            label->setProperty(kPlainCaption, caption);
        } else if (wasCloser) {
            label->setTextFormat(Qt::PlainText);
            label->setText(CaptionOf(label));
            label->setProperty(kPlainCaption, QVariant());
        }
        SizeToText(label);
    }
}

void TForm::SizeToText(QLabel *label)
{
    // Right to left a label grows to the left: its trailing edge stays.
    const int right = label->geometry().right();
    label->adjustSize();
    if (label->layoutDirection() == Qt::RightToLeft)
        label->move(right - label->width() + 1, label->y());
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
