#pragma once
// One end of a connection (or a listening socket) made deaf, as if its
// cable were pulled: a filter on the socket drops every segment that
// arrives, so the other end's system hears no acknowledgement, no answer to
// a SYN, no FIN and no reset from it, and sends again further and further
// apart. Hearing again is a filter that keeps every segment, since the
// emulator of the panel's processor takes no removal of a filter. No right
// beyond the socket's own is needed.
class DeafSocket
{
public:
    // False when the system refused the filter.
    static bool Set(int fd, bool deaf);
};
