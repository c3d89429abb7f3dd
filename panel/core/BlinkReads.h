#pragma once
// Which screen objects look at the blink phase. The phase turns several
// times a second; when nothing else changed, the host window refreshes only
// the objects that read it at an earlier refresh, since the others would
// find nothing new. A refresh that reads the phase marks the flag of the
// watch around it. Only the GUI thread watches; other threads' reads mark
// nothing.
namespace BlinkReads {

// the flag of the refresh this thread runs now, or none
inline thread_local bool* t_Flag = nullptr;

inline void Note()
{
    if (t_Flag)
        *t_Flag = true;
}

// Sets *flag when the phase is read while the watch lives; a refresh
// within a refresh (one that waits in an event loop of its own) marks its
// own flag and gives the outer one back.
class Watch
{
public:
    explicit Watch(bool* flag)
        : m_Outer(t_Flag)
    {
        t_Flag = flag;
    }
    ~Watch() { t_Flag = m_Outer; }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    bool* m_Outer;
};

} // namespace BlinkReads
