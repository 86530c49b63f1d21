/*
 * Holds a name by keeping a bound socket's descriptor open: Take drops the old claim first and
 * stores the new descriptor only when bind succeeds, so socket_ is either -1 or a held claim.
 */
#include "platform/UserClaim.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

TUserClaim::~TUserClaim()
{
    Release();
}

void TUserClaim::Release()
{
    if (socket_ >= 0)
        ::close(socket_);
    socket_ = -1;
}

TUserClaim::Outcome TUserClaim::Take(const std::string &name)
{
    Release();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Abstract: the first byte of the path is 0.
    const std::size_t length = std::min(name.size(), sizeof address.sun_path - 2);
    std::memcpy(address.sun_path + 1, name.data(), length);
    // Abstract names are compared over exactly this length, so it ends with the name: 5 bytes of
    // name give the path's offset plus 6.
    const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Unavailable;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), size) == 0) {
        socket_ = fd;
        return Taken;
    }
    // Kept before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    return error == EADDRINUSE ? HeldByAnother : Unavailable;
}
