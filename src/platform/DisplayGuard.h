#pragma once

#include <string>

// Guards the start of the window system: while it lives, what Qt says as it looks for a display is
// held back, and given on to the usual output when it ends. When no display can be reached, Qt's
// fatal error (its plugin list and an abort with a core dump) becomes the one line given here on
// standard error and exit code 1; any other fatal error at this point is written out as Qt gave
// it, also with exit code 1.
class TDisplayGuard
{
public:
    explicit TDisplayGuard(std::string noDisplayLine);
    ~TDisplayGuard();
    TDisplayGuard(const TDisplayGuard &) = delete;
    TDisplayGuard &operator=(const TDisplayGuard &) = delete;
};
