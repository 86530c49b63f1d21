#include "platform/CaptionFitting.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QTextDocument>

#include <climits>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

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

void FitCaptionsIn(QWidget *form)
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
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        const QString caption = CaptionOf(widget);
        if (caption.isEmpty() || widget->isWindow())
            continue;
        const int room = RoomOf(form, widget);
        const int height = qobject_cast<QLabel *>(widget) ? HeightRoomOf(form, widget) : INT_MAX;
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
    const auto row = [form](const Fitted &f) {
        return std::tuple(PlaceIn(form, f.widget).y(), f.widget->font().family(),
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
        SizeLabelToText(label);
    }
}

void SizeLabelToText(QLabel *label)
{
    // Right to left a label grows to the left: its trailing edge stays.
    const int right = label->geometry().right();
    label->adjustSize();
    if (label->layoutDirection() == Qt::RightToLeft)
        label->move(right - label->width() + 1, label->y());
}
