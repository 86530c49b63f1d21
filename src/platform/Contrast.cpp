/*
 * Measures the contrast of two colours and replaces a widget's text colour where it would be hard
 * to read. KeepReadable attaches a Keeper to the widget, and its Apply runs at once and again on
 * palette and style changes. Apply hands the widget's colours to ReadableColour, which leaves them
 * alone on the design's scheme and otherwise falls back on MadeReadable when the contrast is too
 * low.
 */
#include "platform/Contrast.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QWidget>

#include <cmath>
#include <optional>

namespace {

double Luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

// Watches one widget: each change of its palette (the scheme's, or the style's) sets the colour
// again; the change this makes itself is let pass.
class Keeper : public QObject
{
public:
    Keeper(QWidget *widget, QPalette::ColorGroup group, QPalette::ColorRole role,
           QPalette::ColorRole schemeRole)
        : QObject(widget), widget_(widget), group_(group), role_(role), schemeRole_(schemeRole)
    {
        // Must come before Apply, which sets this very brush: read later, an inherited colour
        // would pass for the widget's own and stop following the scheme.
        if (widget->palette().isBrushSet(Read(), role))
            own_ = widget->palette().color(Read(), role);
        widget->installEventFilter(this);
        Apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget_ && !applying_ &&
            (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
            Apply();
        return false;
    }

private:
    // The group read for All: the active one.
    QPalette::ColorGroup Read() const
    {
        return group_ == QPalette::All ? QPalette::Active : group_;
    }

    void Apply()
    {
        // The scheme's palette as this widget would have it without the colour set here.
        const QPalette scheme = QApplication::palette(widget_);
        const QColor own = own_.value_or(scheme.color(Read(), role_));
        const QColor background = widget_->palette().color(Read(), widget_->backgroundRole());
        const QColor colour =
            ReadableColour(own, background, scheme.color(Read(), schemeRole_), scheme);
        if (widget_->palette().color(Read(), role_) == colour)
            return;
        QPalette palette = widget_->palette();
        palette.setColor(group_, role_, colour);
        // setPalette sends PaletteChange before it returns, so without this flag the filter would
        // call Apply from within itself.
        applying_ = true;
        widget_->setPalette(palette);
        applying_ = false;
    }

    QWidget *widget_;
    QPalette::ColorGroup group_;
    QPalette::ColorRole role_, schemeRole_;
    std::optional<QColor> own_;
    bool applying_ = false;
};

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The order of the arguments makes no difference. White on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDesignScheme(const QPalette &palette)
{
    // One differing role among these six, in the active group, is enough to count as another
    // scheme.
    const QPalette design = QApplication::style()->standardPalette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                           QPalette::Text, QPalette::Button, QPalette::ButtonText})
        if (palette.color(QPalette::Active, role) != design.color(QPalette::Active, role))
            return false;
    return true;
}

QColor MadeReadable(const QColor &colour, const QColor &background, double ratio)
{
    if (ContrastRatio(colour, background) >= ratio)
        return colour;
    // Lighter over a dark background, darker over a light one, in small steps of HSL lightness.
    const bool darkBackground = Luminance(background) < 0.18;
    QColor hsl = colour.toHsl();
    // A grey has no hue and reports -1; with its saturation of 0, any hue gives the same grey.
    const float hue = hsl.hslHueF() < 0 ? 0 : hsl.hslHueF();
    const float saturation = hsl.hslSaturationF();
    for (float lightness = hsl.lightnessF(); lightness >= 0 && lightness <= 1;
         lightness += darkBackground ? 0.02f : -0.02f) {
        const QColor tried = QColor::fromHslF(hue, saturation, lightness).toRgb();
        if (ContrastRatio(tried, background) >= ratio)
            return tried;
    }
    // One of the two reaches 4.5 on any background: at luminance 0.18 black gives 0.23 / 0.05 =
    // 4.6 and white 1.05 / 0.23, about 4.57. A higher ratio asked for may still be missed.
    const QColor black(Qt::black), white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor ReadableColour(const QColor &own, const QColor &background, const QColor &scheme,
                      const QPalette &palette)
{
    // On the design's scheme the own colour stays even below the ratio.
    if (IsDesignScheme(palette) || ContrastRatio(own, background) >= ReadableContrast)
        return own;
    return MadeReadable(scheme, background);
}

void KeepReadable(QWidget *widget, QPalette::ColorGroup group, QPalette::ColorRole role,
                  QPalette::ColorRole schemeRole)
{
    // The widget is the Keeper's parent and deletes it, so no pointer is kept here.
    new Keeper(widget, group, role, schemeRole);
}
