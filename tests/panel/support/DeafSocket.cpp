#include "DeafSocket.h"

#include <linux/filter.h>
#include <sys/socket.h>

bool DeafSocket::Set(int fd, bool deaf)
{
    // A socket filter's verdict is the count of bytes kept: none, or all.
    sock_filter verdict[] = {BPF_STMT(BPF_RET | BPF_K, deaf ? 0u : 0xffffffffu)};
    const sock_fprog program {1, verdict};
    return fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) == 0;
}
