#include "PrivateNetwork.h"

#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

enum class Entered { NotYet, Inside, Refused };
Entered s_State = Entered::NotYet;
QString s_Why;

QString SystemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool SetLoopbackFlags(bool up, QString* why)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        if (why)
            *why = SystemError("socket");
        return false;
    }
    ifreq request {};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool done = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    if (done) {
        if (up)
            request.ifr_flags = short(request.ifr_flags | IFF_UP);
        else
            request.ifr_flags = short(request.ifr_flags & ~IFF_UP);
        done = ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    }
    if (!done && why)
        *why = SystemError("loopback flags");
    ::close(fd);
    return done;
}

} // namespace

bool PrivateNetwork::Enter(QString* why)
{
    if (s_State == Entered::NotYet) {
        if (::unshare(CLONE_NEWNET) != 0)
            s_Why = SystemError("no network namespace of its own");
        else if (!SetLoopbackFlags(true, &s_Why))
            s_Why.prepend(QStringLiteral("private loopback not up: "));
        s_State = s_Why.isEmpty() ? Entered::Inside : Entered::Refused;
    }
    if (why)
        *why = s_Why;
    return s_State == Entered::Inside;
}

bool PrivateNetwork::SetLoopback(bool up)
{
    return s_State == Entered::Inside && SetLoopbackFlags(up, nullptr);
}
