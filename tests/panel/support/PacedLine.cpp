#include "PacedLine.h"

#include "DeviceTime.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <algorithm>

#include <cerrno>
#include <chrono>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace PacedLineClock {

qint64 NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace PacedLineClock

qint64 PacedLine::NowNs()
{
    return PacedLineClock::NowNs();
}

PacedLine::PacedLine(int baud, int maxQueued, int charBits)
    : m_Baud(baud)
    , m_MaxQueued(maxQueued)
    , m_CharBits(charBits)
{
}

PacedLine::~PacedLine()
{
    m_Names.Remove();
    m_Stop = true;
    if (m_Wake[1] >= 0) {
        const char wake = 0;
        [[maybe_unused]] const ssize_t n = ::write(m_Wake[1], &wake, 1);
    }
    if (m_Thread.joinable())
        m_Thread.join();
    Close();
}

void PacedLine::Close()
{
    for (int* fd : { &m_Master[0], &m_Master[1], &m_Master[2], &m_Slave[0], &m_Slave[1], &m_Slave[2], &m_Wake[0],
                     &m_Wake[1] }) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool PacedLine::Start()
{
    if (m_Baud <= 0 || m_CharBits <= 0 || ::pipe2(m_Wake, O_NONBLOCK | O_CLOEXEC) != 0)
        return false;
    for (int end = 0; end < 3; ++end) {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (master < 0)
            return false;
        m_Master[end] = master;
        if (::grantpt(master) != 0 || ::unlockpt(master) != 0)
            return false;
        const char* name = ::ptsname(master);
        if (!name)
            return false;
        if (end < 2 && (m_Name[end] = m_Names.Link(QString::fromLocal8Bit(name))).isEmpty())
            return false;
        m_Slave[end] = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_Slave[end] < 0)
            return false;
        // Raw until the program on that end sets its own mode: no echo, no
        // translation of line ends.
        termios tio {};
        ::tcgetattr(m_Slave[end], &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(m_Slave[end], TCSANOW, &tio);
    }
    m_Thread = std::thread([this] { Relay(); });
    // a relay that waits for a core makes pauses longer than the frame-end
    // silence and splits answers the line would carry whole
    TakeDeviceTime(m_Thread.native_handle());
    return true;
}

bool PacedLine::NearEndSettings(termios& settings) const
{
    return m_Slave[0] >= 0 && ::tcgetattr(m_Slave[0], &settings) == 0;
}

void PacedLine::Relay()
{
    using PacedLineClock::NowNs;
    struct Pending
    {
        char byte;
        qint64 dueNs;   // when the last of its bits has arrived
        bool follows;   // it starts as the character before it ends
    };
    const qint64 charNs = OwnCharNs();
    std::deque<Pending> queue[2];   // [0] from the near end to the far end, [1] back
    qint64 lastDue[2] = { 0, 0 };
    int lastFrom = 0;   // where the last character put on the line came from
    // the last character handed on each way: when, and when it was due
    qint64 handedNs[2] = { 0, 0 };
    qint64 handedDueNs[2] = { 0, 0 };
    qint64 takenFromFar = 0;
    // The end a way's characters go to took no more of them (its reader,
    // stopped or slow, left its buffers full): the relay waits until that
    // end takes bytes again instead of trying at once, which at a
    // real-time priority would hold a core for as long as the reader does.
    bool refused[2] = { false, false };
    char chunk[4096];
    while (!m_Stop) {
        ++m_Rounds;
        // Hand on every character whose time has come, in one write.
        const qint64 now = NowNs();
        for (int from = 0; from < 2; ++from) {
            std::deque<Pending>& q = queue[from];
            int due = 0;
            while (due < int(q.size()) && due < int(sizeof chunk) && q[size_t(due)].dueNs <= now) {
                chunk[due] = q[size_t(due)].byte;
                ++due;
            }
            if (due == 0)
                continue;
            if (from == 1 && now - q.front().dueNs > m_MaxLateNs.load())
                m_MaxLateNs = now - q.front().dueNs;
            if (q.front().follows) {
                const qint64 stretchNs = (now - handedNs[from]) - (q.front().dueNs - handedDueNs[from]);
                if (stretchNs > m_MaxStretchNs[from].load())
                    m_MaxStretchNs[from] = stretchNs;
            }
            const ssize_t n = ::write(m_Master[1 - from], chunk, size_t(due));
            refused[from] = n < due;
            if (n > 0 && m_ProbeSentNs.load() < 0) {
                // The kernel hands what a terminal's master was given on to
                // its other side in a worker of its own: a probe byte
                // written beside the line's tells how long that took.
                const char probe = 0;
                if (::write(m_Master[2], &probe, 1) == 1)
                    m_ProbeSentNs = NowNs();
            }
            if (n > 0 && (from == 0 || m_HandedToNear.size() < MostMarksToNear)) {
                std::lock_guard<std::mutex> lock(m_MarksMutex);
                (from == 0 ? m_HandedToFar : m_HandedToNear).append({ m_Carried[from].load(), qint64(n), now, 0 });
            }
            if (n > 0) {
                handedNs[from] = now;
                handedDueNs[from] = q[size_t(n - 1)].dueNs;
                q.erase(q.begin(), q.begin() + n);
                m_Carried[from] += n;
                m_Queued[from] = qint64(q.size());
            }
        }
        qint64 waitNs = 50'000'000;
        for (int from = 0; from < 2; ++from) {
            if (!queue[from].empty() && !refused[from])
                waitNs = qMin(waitNs, qMax<qint64>(0, queue[from].front().dueNs - NowNs()));
        }
        pollfd fds[4] = { { m_Master[0], POLLIN, 0 },
                          { m_Master[1], POLLIN, 0 },
                          { m_Wake[0], POLLIN, 0 },
                          { m_Slave[2], POLLIN, 0 } };
        for (int from = 0; from < 2; ++from) {
            // a full line takes nothing more: the bytes wait with the writer
            if (m_MaxQueued > 0 && int(queue[from].size()) >= m_MaxQueued)
                fds[from].events = 0;
        }
        if (m_HoldNear)
            fds[0].events = 0;
        for (int from = 0; from < 2; ++from) {
            if (refused[from])
                fds[1 - from].events |= POLLOUT;
        }
        const timespec wait { time_t(waitNs / 1'000'000'000), long(waitNs % 1'000'000'000) };
        const qint64 waitFrom = NowNs();
        const int ready = ::ppoll(fds, 4, &wait, nullptr);
        if (ready < 0 && errno != EINTR)
            return;
        // A wait that ended late tells how long the relay waits for a core
        // (one that bytes ended after its time, at least that long); it
        // waits as long to take up what the near end sent.
        const qint64 wakeLateNs = NowNs() - waitFrom - waitNs;
        if (wakeLateNs > m_MaxWakeLateNs.load())
            m_MaxWakeLateNs = wakeLateNs;
        if (fds[3].revents & POLLIN) {
            char probe[16];
            const qint64 sentNs = m_ProbeSentNs.load();
            if (::read(m_Slave[2], probe, sizeof probe) > 0 && sentNs >= 0) {
                const qint64 lateNs = NowNs() - sentNs;
                if (lateNs > m_MaxKernelLateNs.load())
                    m_MaxKernelLateNs = lateNs;
                m_ProbeSentNs = -1;
            }
        }
        if (fds[2].revents & POLLIN) {
            // CatchUp's call to go round: taken, so that the next wait waits
            char wake[16];
            while (::read(m_Wake[0], wake, sizeof wake) > 0) {
            }
        }
        for (int from = 0; from < 2; ++from) {
            if (!(fds[from].revents & POLLIN))
                continue;
            const size_t room = m_MaxQueued > 0 ? size_t(m_MaxQueued) - queue[from].size() : sizeof chunk;
            const ssize_t n = ::read(m_Master[from], chunk, qMin(room, sizeof chunk));
            const qint64 at = NowNs();
            const qint64 start = from == 1 ? at + m_LateNs.load() : at;
            const qint64 gapNs = from == 1 ? m_GapNs.load() : 0;
            if (n > 0 && from == 1) {
                std::lock_guard<std::mutex> lock(m_MarksMutex);
                m_TakenFromFar.append({ takenFromFar, qint64(n), at, qMax<qint64>(0, start - lastDue[1]) });
                takenFromFar += n;
            }
            const auto put = [&](char byte) {
                // A character arrives one character time after the one
                // before it ends, or after it was sent when the line was idle.
                const bool follows = lastDue[from] >= start;
                const qint64 begins = follows ? lastDue[from] + gapNs : start;
                if (from == 0 && lastFrom == 1) {
                    std::lock_guard<std::mutex> lock(m_TurnsMutex);
                    m_Turns.append(begins - lastDue[1]);
                }
                lastFrom = from;
                lastDue[from] = begins + charNs;
                queue[from].push_back({ byte, lastDue[from], follows });
            };
            for (ssize_t i = 0; i < n; ++i) {
                const qint64 upsetIn = from == 1 ? m_UpsetIn.load() : -1;
                if (upsetIn > 0)
                    m_UpsetIn = upsetIn - 1;
                if (upsetIn != 0) {
                    put(chunk[i]);
                    continue;
                }
                m_UpsetIn = -1;
                if (m_Upset == Upset::Change)
                    put(char(chunk[i] ^ 0x5A));
                else if (m_Upset == Upset::Add)
                    put(char(0x7F)), put(chunk[i]);
            }
            m_Queued[from] = qint64(queue[from].size());
        }
    }
}

bool PacedLine::CatchUp(int timeoutMs) const
{
    // Passes are counted as they start. One hands on what is due when it
    // starts and takes up what came during its wait: the one under way may
    // have started before the call, the next one is over once the one after
    // starts.
    const qint64 until = m_Rounds.load() + 2;
    QElapsedTimer clock;
    clock.start();
    while (m_Rounds.load() < until) {
        if (m_Stop || clock.elapsed() >= timeoutMs)
            return false;
        const char wake = 0;
        [[maybe_unused]] const ssize_t n = ::write(m_Wake[1], &wake, 1);
        ::poll(nullptr, 0, 1);
    }
    return true;
}

bool PacedLine::EmptyToFar(int quietMs, int timeoutMs)
{
    const auto waiting = [](int fd) {
        int queued = 0;
        return fd >= 0 && ::ioctl(fd, FIONREAD, &queued) == 0 ? queued : 0;
    };
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer quiet;
    while (clock.elapsed() < timeoutMs) {
        char scrap[4096];
        bool took = false;
        while (::read(m_Slave[1], scrap, sizeof scrap) > 0)
            took = true;
        if (took || m_Queued[0].load() > 0 || waiting(m_Master[0]) > 0 || waiting(m_Slave[1]) > 0)
            quiet.invalidate();
        else if (!quiet.isValid())
            quiet.start();
        else if (quiet.elapsed() >= quietMs)
            return true;
        ::poll(nullptr, 0, 1);
    }
    return false;
}

qint64 PacedLine::MaxKernelLateNs() const
{
    const qint64 sentNs = m_ProbeSentNs.load();
    const qint64 onItsWayNs = sentNs >= 0 ? PacedLineClock::NowNs() - sentNs : 0;
    return qMax(m_MaxKernelLateNs.load(), onItsWayNs);
}

QList<qint64> PacedLine::TurnSilencesNs() const
{
    std::lock_guard<std::mutex> lock(m_TurnsMutex);
    return m_Turns;
}

const PacedLine::Mark* PacedLine::MarkOf(const QList<Mark>& marks, qint64 index)
{
    // the last mark that begins at or before the byte
    const auto after = std::upper_bound(marks.cbegin(), marks.cend(), index,
                                        [](qint64 i, const Mark& mark) { return i < mark.before; });
    if (after == marks.cbegin())
        return nullptr;
    const Mark* mark = &*(after - 1);
    return index < mark->before + mark->count ? mark : nullptr;
}

qint64 PacedLine::FirstToNearNs(qint64 sinceNs) const
{
    std::lock_guard<std::mutex> lock(m_MarksMutex);
    const auto first = std::find_if(m_HandedToNear.cbegin(), m_HandedToNear.cend(),
                                    [&](const Mark& mark) { return mark.ns >= sinceNs; });
    return first == m_HandedToNear.cend() ? -1 : first->ns;
}

qint64 PacedLine::TakenFromFarNs(qint64 byte) const
{
    std::lock_guard<std::mutex> lock(m_MarksMutex);
    const Mark* mark = MarkOf(m_TakenFromFar, byte);
    return mark ? mark->ns : -1;
}

qint64 PacedLine::HandedToFarNs(qint64 byte) const
{
    std::lock_guard<std::mutex> lock(m_MarksMutex);
    const Mark* mark = MarkOf(m_HandedToFar, byte);
    return mark ? mark->ns : -1;
}

qint64 PacedLine::MaxHeldOnNearPairNs(const QList<NearEvent>& events, qint64 silenceNs) const
{
    QList<Handed> handed;
    {
        std::lock_guard<std::mutex> lock(m_MarksMutex);
        handed.reserve(m_HandedToNear.size());
        for (const Mark& mark : m_HandedToNear)
            handed.append({ mark.before, mark.count, mark.ns });
    }
    return HeldOnNearPairNs(handed, events, silenceNs);
}

qint64 PacedLine::HeldOnNearPairNs(const QList<Handed>& handed, const QList<NearEvent>& events, qint64 silenceNs)
{
    qint64 most = 0;
    // The answer to the last request begins with the first byte handed on
    // after it went out: the send threw away every byte before.
    qint64 sendNs = -1;
    qint64 answerStart = 0;
    qint64 read = 0;
    qint64 lastReadNs = -1;
    for (const NearEvent& event : events) {
        switch (event.kind) {
        case NearEvent::Send: {
            sendNs = event.ns;
            answerStart = 0;
            for (const Handed& mark : handed) {
                if (mark.ns < sendNs)
                    answerStart = mark.before + mark.count;
            }
            read = 0;
            lastReadNs = -1;
            break;
        }
        case NearEvent::Read:
            read += event.bytes;
            lastReadNs = event.ns;
            break;
        case NearEvent::Silence: {
            const bool madeRight = lastReadNs >= 0 && event.bytes == 0 && event.ns - lastReadNs >= silenceNs;
            const qint64 unread = answerStart + read;
            const auto mark = std::find_if(handed.cbegin(), handed.cend(), [&](const Handed& m) {
                return unread >= m.before && unread < m.before + m.count;
            });
            if (madeRight && mark != handed.cend() && mark->ns >= sendNs && mark->ns < event.ns)
                most = qMax(most, event.ns - mark->ns);
            break;
        }
        }
    }
    return most;
}

qint64 PacedLine::MaxPauseGrownToFarNs(const QList<FarRead>& reads) const
{
    std::lock_guard<std::mutex> lock(m_MarksMutex);
    qint64 most = 0;
    for (int i = 1; i < reads.size(); ++i) {
        const FarRead& read = reads.at(i);
        const Mark* handed = MarkOf(m_HandedToFar, read.before);
        const Mark* last = read.before > 0 ? MarkOf(m_HandedToFar, read.before - 1) : nullptr;
        if (!read.inFrame || !handed || !last)
            continue;
        // the pause the device saw less the pause the line had
        most = qMax(most, (read.ns - reads.at(i - 1).ns) - (handed->ns - last->ns));
    }
    return most;
}

qint64 PacedLine::MaxAnswerLateNs(const QList<FarAnswer>& answers) const
{
    std::lock_guard<std::mutex> lock(m_MarksMutex);
    qint64 most = 0;
    for (const FarAnswer& answer : answers) {
        const Mark* request = answer.frameEnd > 0 ? MarkOf(m_HandedToFar, answer.frameEnd - 1) : nullptr;
        const Mark* taken = MarkOf(m_TakenFromFar, answer.before);
        if (!request || !taken)
            continue;
        const qint64 lateNs = taken->ns - qMax(request->ns, answer.freeNs) - answer.lateNs;
        most = qMax(most, lateNs);
    }
    return most;
}

qint64 PacedLine::MaxAnswerPauseToNearNs(const QList<FarAnswer>& answers) const
{
    std::lock_guard<std::mutex> lock(m_MarksMutex);
    const qint64 charNs = OwnCharNs();
    qint64 most = 0;
    for (int i = 1; i < m_HandedToNear.size(); ++i) {
        const Mark& before = m_HandedToNear.at(i - 1);
        const Mark& mark = m_HandedToNear.at(i);
        const bool inside = std::any_of(answers.cbegin(), answers.cend(), [&](const FarAnswer& answer) {
            return mark.before > answer.before && mark.before < answer.before + answer.bytes;
        });
        // On the line the first byte handed follows the last one before it
        // by one character.
        if (inside)
            most = qMax(most, mark.ns - before.ns - charNs);
    }
    return most;
}

qint64 PacedLine::MaxAnswerSplitNs(const QList<FarAnswer>& answers) const
{
    std::lock_guard<std::mutex> lock(m_MarksMutex);
    qint64 most = 0;
    for (const FarAnswer& answer : answers) {
        for (const Mark& taken : m_TakenFromFar) {
            if (taken.before > answer.before && taken.before < answer.before + answer.bytes)
                most = qMax(most, taken.gapNs);
        }
    }
    return most;
}
