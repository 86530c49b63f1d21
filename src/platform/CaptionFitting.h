#pragma once

class QLabel;
class QWidget;

// Each caption of a form (labels, buttons, group boxes) at the largest size in quarter points that
// fits its room, down to the next control or its container's edge; labels of one row in one font
// take the smallest of theirs. Lines of a taller fallback font are set closer before they shrink.
void FitCaptionsIn(QWidget *form);

// A label sized to its text; right to left it grows to the left, its trailing edge kept.
void SizeLabelToText(QLabel *label);
