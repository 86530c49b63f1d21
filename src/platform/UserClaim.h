#pragma once

#include <string>

// A claim one process of the person's holds at a time (whose turn it is to place its window, who
// sounds the moment): an abstract socket bound to the name, which leaves no file and which the
// kernel frees with the process, however it ends.
class TUserClaim
{
public:
    TUserClaim() = default;
    ~TUserClaim();
    TUserClaim(const TUserClaim &) = delete;
    TUserClaim &operator=(const TUserClaim &) = delete;

    enum Outcome { Taken, HeldByAnother, Unavailable };
    // Takes the claim on the name, dropping one this holds; Unavailable where no socket can be had
    // (the caller goes on as if it held it).
    Outcome Take(const std::string &name);
    void Release();
    bool Held() const { return socket_ >= 0; }

private:
    int socket_ = -1;
};
