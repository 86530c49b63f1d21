#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Colours fixed by the windows' design (the About panel's navy links, the calendar's red weekend
// days, a greyed letter), kept readable under every colour scheme.

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the same) to 21 (black, white).
double ContrastRatio(const QColor &a, const QColor &b);

// The least contrast of text with its background that WCAG's level AA asks for.
inline constexpr double ReadableContrast = 4.5;

// Whether the palette is the one the style gives when no desktop scheme is in force: the light
// scheme the windows were designed on, where their own colours stay as they are.
bool IsDesignScheme(const QPalette &palette);

// `colour` with its hue kept and its lightness moved away from the background's until the two
// are readable together; black or white where no lightness of that hue is.
QColor MadeReadable(const QColor &colour, const QColor &background,
                    double ratio = ReadableContrast);

// The colour to draw the design's `own` colour in over `background` under `palette`: its own on
// the design's scheme or where readable, else the scheme's `scheme` colour, made readable.
QColor ReadableColour(const QColor &own, const QColor &background, const QColor &scheme,
                      const QPalette &palette);

// Keeps a colour of a widget readable as the scheme changes: `role` of `group` against the
// widget's background role is replaced, where needed, by ReadableColour with the scheme's
// `schemeRole`. A colour the widget was given (the design's) is kept as its own; an inherited one
// follows the scheme.
void KeepReadable(QWidget *widget, QPalette::ColorGroup group, QPalette::ColorRole role,
                  QPalette::ColorRole schemeRole);
