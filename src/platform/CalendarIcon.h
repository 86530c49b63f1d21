#pragma once

#include <QIcon>

// The date box's calendar button picture, drawn anew for every size and device pixel ratio so that
// it is sharp at every scale; greyed when the button is disabled.
QIcon CalendarIcon();
