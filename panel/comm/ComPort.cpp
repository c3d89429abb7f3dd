#include "ComPort.h"

#include "Utility.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace ComPortLine {

struct BaudEntry
{
    speed_t speed;
    quint16 gapUs;
    int baud;
};

// Speed and inter-byte gap of a baud index; unknown indices run at 9600.
BaudEntry LookupBaud(quint8 index)
{
    static const BaudEntry table[] = {
        { B1200, 35000, 1200 }, { B2400, 18000, 2400 }, { B4800, 9000, 4800 }, { B9600, 5000, 9600 },
        { B19200, 3000, 19200 }, { B38400, 2000, 38400 }, { B57600, 2000, 57600 }, { B115200, 2000, 115200 },
    };
    if (index < sizeof(table) / sizeof(table[0]))
        return table[index];
    return { B9600, 5000, 9600 };
}

// Line-mode requests of the panel's serial driver on its switchable port.
constexpr unsigned long Rs485Request = 0x542F;
constexpr unsigned long Rs422Request = 0x542E;

// Waits until fd is readable or timeoutUs passed (negative: no limit).
// Returns 1 readable, 0 time-out, -1 error. A signal does not shorten the wait.
int WaitReadable(int fd, qint64 timeoutUs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        pollfd p { fd, POLLIN, 0 };
        timespec ts {};
        timespec* tsp = nullptr;
        if (timeoutUs >= 0) {
            qint64 left = timeoutUs - clock.nsecsElapsed() / 1000;
            if (left < 0)
                left = 0;
            ts.tv_sec = left / 1000000;
            ts.tv_nsec = (left % 1000000) * 1000;
            tsp = &ts;
        }
        const int r = ppoll(&p, 1, tsp, nullptr);
        if (r > 0)
            return 1;
        if (r == 0)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

} // namespace ComPortLine

ComPort::~ComPort()
{
    CloseDev();
}

QString ComPort::DeviceName(quint8 portType)
{
    switch (portType) {
    case 0: return Utility::DevicePath(QStringLiteral("/dev/ttyO0"));
    case 1: return Utility::DevicePath(QStringLiteral("/dev/ttyO1"));
    case 2:
    case 3: return Utility::DevicePath(QStringLiteral("/dev/ttyO3"));
    default: return QString();
    }
}

bool ComPort::SetComPort(quint8 portType)
{
    m_PortType = portType;
    m_Open = OpenDev(portType);
    return m_Open;
}

bool ComPort::OpenDev(quint8 portType)
{
    CloseDev();
    const QString name = DeviceName(portType);
    if (name.isEmpty())
        return false;
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    m_Fd = fd;
    m_Open = true;
    // The switch between RS-485 and RS-422; its result is not examined (a
    // device that does not know it, such as a pseudo-terminal, refuses it).
    // The requests take no argument: a null one keeps the kernel from reading
    // or writing through a stray pointer.
    if (portType == 2)
        ::ioctl(fd, ComPortLine::Rs485Request, nullptr);
    else if (portType == 3)
        ::ioctl(fd, ComPortLine::Rs422Request, nullptr);
    return true;
}

bool ComPort::SetParameter(quint8 baudIndex, quint8 dataBits, quint8 stopBits, quint8 parity,
                           quint16 recvTimeoutMs)
{
    m_Settings = { true, baudIndex, dataBits, stopBits, parity };
    if (!m_Open && !OpenDev(m_PortType))
        return false;
    m_RecvTimeout = recvTimeoutMs;
    m_HungUp = false;
    LetSentFrameOut();

    termios tio {};
    ::tcgetattr(m_Fd, &tio);
    tio = termios {};   // start from nothing: raw, no translation, no flow control
    FlushQueues(TCIOFLUSH);
    m_SlaveCarryLength = 0;
    ForgetArrivals();

    const ComPortLine::BaudEntry baud = ComPortLine::LookupBaud(baudIndex);
    m_ByteGap = baud.gapUs;
    m_Baud = baud.baud;
    m_CharBits = 1 + (dataBits ? 8 : 7) + (parity == 1 || parity == 2 ? 1 : 0) + (stopBits ? 2 : 1);
    if (::cfsetispeed(&tio, baud.speed) != 0 || ::cfsetospeed(&tio, baud.speed) != 0) {
        CloseDev();
        return false;
    }

    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~CSIZE;
    tio.c_cflag |= dataBits ? CS8 : CS7;
    if (stopBits)
        tio.c_cflag |= CSTOPB;
    if (parity == 1) {
        tio.c_cflag |= PARENB | PARODD;
        tio.c_iflag |= INPCK;
    } else if (parity == 2) {
        tio.c_cflag |= PARENB;
        tio.c_cflag &= ~PARODD;
        tio.c_iflag |= INPCK;
    } else {
        tio.c_cflag &= ~PARENB;
        tio.c_iflag &= ~INPCK;
    }

    FlushQueues(TCIFLUSH);
    ForgetArrivals();
    tio.c_lflag &= ~(ISIG | ICANON | ECHO | ECHOE);
    tio.c_oflag &= ~OPOST;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    tio.c_cc[VTIME] = 0;
    tio.c_cc[VMIN] = 0;

    if (::tcsetattr(m_Fd, TCSANOW, &tio) != 0) {
        CloseDev();
        return false;
    }
    return true;
}

void ComPort::LetSentFrameOut()
{
    // A slave takes new settings up right after its answer to the request
    // that asked for them: discarded from the output queue, that answer
    // would never reach the master.
    if (NowNs() >= m_SentEndNs)
        return;
    // A UART's driver returns once the last character has gone out; a
    // device that hands the bytes on at once leaves the frame's time at the
    // line's speed, counted from its write, to pass.
    ::tcdrain(m_Fd);
    const qint64 leftNs = m_SentEndNs - NowNs();
    if (leftNs > 0)
        Pause(static_cast<unsigned long>((leftNs + 999'999) / 1'000'000));
}

bool ComPort::SetBaud(quint8 baudIndex)
{
    if (!m_Open)
        return false;
    termios tio {};
    if (::tcgetattr(m_Fd, &tio) != 0)
        return false;
    FlushQueues(TCIOFLUSH);
    m_SlaveCarryLength = 0;
    ForgetArrivals();
    const ComPortLine::BaudEntry baud = ComPortLine::LookupBaud(baudIndex);
    m_ByteGap = baud.gapUs;
    m_Baud = baud.baud;
    if (::cfsetispeed(&tio, baud.speed) != 0 || ::cfsetospeed(&tio, baud.speed) != 0)
        return false;
    return ::tcsetattr(m_Fd, TCSANOW, &tio) == 0;
}

bool ComPort::HangsUp(ssize_t n)
{
    if (n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)))
        return false;
    m_HungUp = true;
    return true;
}

bool ComPort::TakeUpAgain()
{
    CloseDev();
    if (m_Settings.valid
        && SetParameter(m_Settings.baudIndex, m_Settings.dataBits, m_Settings.stopBits, m_Settings.parity,
                        m_RecvTimeout))
        return true;
    m_HungUp = true;
    Pause(m_RecvTimeout);
    return false;
}

int ComPort::ComSend(const char* data, quint16 length)
{
    if (m_HungUp && !TakeUpAgain())
        return -1;
    if (!m_Open)
        return -1;
    FlushQueues(TCIOFLUSH);
    m_SlaveCarryLength = 0;
    ForgetArrivals();
    TellLine(LineEvent::Send, length);
    // A busy panel can hold the thread here: what came meanwhile (a late
    // answer to an earlier request) came before the frame, and would be
    // taken for its answer.
    if (WaitInput(0) > 0) {
        FlushQueues(TCIFLUSH);
        ForgetArrivals();
    }
    // The device is non-blocking: a frame that does not fit the output queue at
    // once is written in pieces as room appears, for at most one second.
    int written = 0;
    const qint64 startNs = NowNs();
    bool failed = false;
    while (written < length) {
        const ssize_t n = WriteOutput(data + written, size_t(length - written));
        if (n > 0) {
            written += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            failed = true;
            break;
        }
        const qint64 left = 1000 - (NowNs() - startNs) / 1'000'000;
        if (left <= 0)
            break;
        if (WaitOutput(int(left)) <= 0)
            break;
    }
    // write() hands the frame to the output queue: it is on the line until
    // its last character has gone out at the line's speed.
    if (written > 0) {
        m_SentEndNs = NowNs() + qint64(written) * m_CharBits * 1'000'000'000LL / m_Baud;
        m_LineBusyUntilNs = m_SentEndNs;
    }
    if (failed && written == 0) {
        // The device refuses every byte (gone): it is opened again before
        // the next frame, and this one fails at the pace of a silent device.
        m_HungUp = true;
        Pause(m_RecvTimeout);
        return -1;
    }
    return written;
}

qint64 ComPort::FirstByteWaitUs() const
{
    const qint64 sendingNs = qMax<qint64>(0, m_SentEndNs - NowNs());
    return qint64(m_RecvTimeout) * 1000 + (sendingNs + 999) / 1000;
}

int ComPort::WaitReadable(qint64 timeoutUs) const
{
    const qint64 startNs = NowNs();
    for (;;) {
        if (StopRequested())
            return 0;
        qint64 slice = qint64(StopSliceMs) * 1000;
        bool last = false;
        if (timeoutUs >= 0) {
            const qint64 leftUs = qMax<qint64>(0, timeoutUs - (NowNs() - startNs) / 1000);
            last = leftUs <= slice;
            slice = qMin(slice, leftUs);
        }
        // Only a wait that reached the time-out decides that nothing came:
        // a thread held after an earlier slice (a busy panel) finds the
        // time up on the clock, and looks once more with no wait left, for
        // an answer that came in time while it was held.
        const int ready = WaitInput(slice);
        if (ready != 0 || last)
            return ready;
        Held();
    }
}

int ComPort::Send(const char* frame, quint16 length)
{
    const int sent = ComSend(frame, length);
    // A driver's answers are dated from here on, also the first one.
    if (m_Open)
        RearmArrivals();
    return sent;
}

qint64 ComPort::InterFrameNs() const
{
    if (m_Baud > 19200)
        return 1'750'000;
    return 35LL * m_CharBits * 1'000'000'000LL / (10LL * m_Baud);
}

void ComPort::KeepSilenceBeforeRequest()
{
    if (!m_Open)
        return;
    // Bytes that are there or still coming answer no request of this one.
    if (WaitInput(0) > 0)
        LetAnswerPass();
    const qint64 waitNs = m_LineBusyUntilNs + InterFrameNs() - NowNs();
    if (waitNs > 0)
        PauseUs(nullptr, (waitNs + 999) / 1000);
}

int ComPort::LetAnswerBeforePass(qint64 untilNs, char* kept, int room)
{
    const qint64 leftNs = untilNs - NowNs();
    if (!m_Open || leftNs <= 0 || WaitReadable((leftNs + 999) / 1000) <= 0)
        return 0;
    return PassAnswer(kept, room);
}

int ComPort::LetBegunAnswerPass(char* kept, int room)
{
    if (!m_Open || WaitInput(0) <= 0)
        return 0;
    return PassAnswer(kept, room);
}

int ComPort::Receive(char* into, int room, const AnswerLength& length)
{
    if (!m_Open || room <= 0)
        return -1;
    // The time-out is the wait for the first byte alone: an answer that has
    // begun takes as long as its bytes need at the line's speed (205 bytes
    // at 9600 baud are 214 ms, more than the usual time-out).
    const qint64 waitUs = FirstByteWaitUs();
    const qint64 startNs = NowNs();
    const int ready = WaitReadable(waitUs);
    if (ready <= 0)
        return ready;
    const qint64 readNs = NowNs();
    const int received = ReadFrameRest(into, 0, room, length);
    NoteInputTaken(readNs);
    // A line that hung up is readable at once: no answer came within the
    // time-out, and the time-out is kept, as for a device that is silent.
    if (received < 0 && m_HungUp)
        Pause((unsigned long)(qMax<qint64>(0, waitUs - (NowNs() - startNs) / 1000) + 999) / 1000);
    return received;
}

int ComPort::ReceiveBegun(char* into, int room, const AnswerLength& length)
{
    if (!m_Open || room <= 0 || WaitInput(0) <= 0)
        return 0;
    const qint64 readNs = NowNs();
    const int received = ReadFrameRest(into, 0, room, length);
    NoteInputTaken(readNs);
    return received;
}

int ComPort::ComRecv(char* buffer)
{
    if (!m_Open)
        return -1;
    return Receive(buffer, RecvBufferSize, {});
}

int ComPort::ComRecv(char* buffer, int)
{
    return ComRecv(buffer);
}

int ComPort::SlaveComRecv(char* buffer, const std::function<bool()>& stopRequested, const AnswerLength& length)
{
    if (!m_Open)
        return 0;
    int received = 0;
    if (m_SlaveCarryLength > 0) {
        received = m_SlaveCarryLength;
        std::memcpy(buffer, m_SlaveCarry, size_t(received));
        m_SlaveCarryLength = 0;
    }
    while (received == 0) {
        const int ready = WaitInput(stopRequested ? 100000 : -1);
        if (ready < 0)
            return -1;
        if (ready == 0) {
            if (stopRequested())
                return 0;
            continue;
        }
        const ssize_t n = ReadInput(buffer, SlaveBufferSize);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        // Readable with nothing to read, or a read error: the line hung up.
        if (n <= 0)
            return -1;
        received = int(n);
        NoteInput();
        TellLine(LineEvent::Read, int(n));
    }
    for (;;) {
        const int expected = ExpectedLength(length, buffer, received);
        if (expected > 0 && received >= expected) {
            m_SlaveCarryLength = received - expected;
            std::memcpy(m_SlaveCarry, buffer + expected, size_t(m_SlaveCarryLength));
            return expected;
        }
        if (received >= SlaveBufferSize)
            return received;
        const int ready = WaitInput(FrameEndSilenceUs());
        if (ready < 0)
            return -1;
        if (ready == 0) {
            TellSilence();
            return received;
        }
        const ssize_t n = ReadInput(buffer + received, size_t(SlaveBufferSize - received));
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        // The frame so far is returned; the next receive finds the line gone.
        if (n == 0)
            return received;
        if (n < 0)
            return -1;
        received += int(n);
        NoteInput();
        TellLine(LineEvent::Read, int(n));
    }
}

int ComPort::ReadFrameRest(char* buffer, int received, int capacity, const AnswerLength& length)
{
    const qint64 silenceUs = FrameEndSilenceUs();
    for (;;) {
        const ssize_t n = ReadInput(buffer + received, size_t(capacity - received));
        if (HangsUp(n)) {
            // Readable with nothing to read, or the device gone: what came
            // is returned, a receive that got nothing has failed.
            if (n < 0 || received == 0)
                return -1;
            return received;
        }
        if (n > 0) {
            received += int(n);
            NoteInput();
            TellLine(LineEvent::Read, int(n));
        }
        // Bytes read with the answer behind its length belong to no answer
        // (a late answer's, noise): the answer ends at its length, and the
        // next send throws away what follows it.
        const int expected = ExpectedLength(length, buffer, received);
        if (expected > 0 && received >= expected)
            return expected;
        if (received >= capacity)
            return received;   // a full buffer ends the frame; the rest stays queued
        const int ready = WaitReadable(silenceUs);
        if (ready < 0)
            return -1;
        if (ready == 0) {
            TellSilence();
            return received;
        }
    }
}

void ComPort::NoteInputTaken(qint64 firstReadNs)
{
    // The watch stamps the first byte to arrive after it was last
    // rearmed, or the moment it was rearmed where bytes were left waiting:
    // never before the first byte read here arrived.
    const qint64 arrivedNs = ArrivedNs();
    m_TakenBeganNs = firstReadNs >= 0 && arrivedNs >= 0 ? qMin(arrivedNs, firstReadNs) : firstReadNs;
    RearmArrivals();
}

void ComPort::ForgetArrivals()
{
    // What came before is gone: a stamp of it would date the next answer.
    if (ArrivalsRunning())
        RearmArrivals();
}

qint64 ComPort::TakenAnswerEndNs(int bytes) const
{
    const qint64 nowNs = NowNs();
    if (m_TakenBeganNs < 0)
        return nowNs;
    return qMin(nowNs, m_TakenBeganNs + qint64(qMax(bytes, 0)) * m_CharBits * 1'000'000'000LL / m_Baud);
}

void ComPort::TellSilence() const
{
    if (!LineWatched())
        return;
    // What the line discipline holds now, without waiting for bytes the
    // kernel has yet to hand on to it.
    TellLine(LineEvent::Silence, QueuedInput());
}

void ComPort::LetAnswerPass()
{
    PassAnswer(nullptr, 0);
}

int ComPort::PassAnswer(char* kept, int room)
{
    if (!m_Open)
        return 0;
    qint64 firstReadNs = -1;
    const int passed = PassInput(kept, room, firstReadNs);
    NoteInputTaken(firstReadNs);
    return passed;
}

int ComPort::PassInput(char* kept, int room, qint64& firstReadNs)
{
    int passed = 0;
    const qint64 silenceUs = FrameEndSilenceUs();
    // The longest answer at this line's speed: at 1200 baud one of 205
    // bytes takes 1.7 s, longer than at the pace of a link.
    const qint64 boundUs = qMax(BegunAnswerBoundMs(0, RecvBufferSize) * 1000,
                                qint64(RecvBufferSize) * m_CharBits * 1'000'000 / m_Baud);
    const qint64 startNs = NowNs();
    char scrap[256];
    while ((NowNs() - startNs) / 1000 < boundUs) {
        if (WaitReadable(silenceUs) <= 0)
            return passed;
        // Raw mode reads 0 once the queue is empty; readable with nothing
        // to read at all is a line that hung up.
        ssize_t n = 0;
        int reads = 0;
        do {
            n = ReadInput(scrap, sizeof scrap);
            ++reads;
            if (n > 0) {
                NoteInput();
                if (firstReadNs < 0)
                    firstReadNs = m_LineBusyUntilNs;
                // a watcher counts the line's bytes: these left it too
                TellLine(LineEvent::Read, int(n));
                if (kept && passed < room)
                    std::memcpy(kept + passed, scrap, size_t(qMin(int(n), room - passed)));
                passed += int(n);
            }
        } while (n > 0 || (n < 0 && errno == EINTR));
        if ((n == 0 && reads == 1) || (n < 0 && HangsUp(n)))
            return passed;
    }
    return passed;
}

int ComPort::WaitInput(qint64 timeoutUs) const
{
    return ComPortLine::WaitReadable(m_Fd, timeoutUs);
}

ssize_t ComPort::ReadInput(char* into, size_t room)
{
    return ::read(m_Fd, into, room);
}

ssize_t ComPort::WriteOutput(const char* bytes, size_t length)
{
    return ::write(m_Fd, bytes, length);
}

int ComPort::WaitOutput(int timeoutMs)
{
    pollfd p { m_Fd, POLLOUT, 0 };
    return ::poll(&p, 1, timeoutMs);
}

void ComPort::FlushQueues(int queues)
{
    ::tcflush(m_Fd, queues);
}

int ComPort::QueuedInput() const
{
    int queued = 0;
    ::ioctl(m_Fd, FIONREAD, &queued);
    return queued;
}

void ComPort::RearmArrivals()
{
    m_Arrivals.Rearm(m_Fd);
}

qint64 ComPort::ArrivedNs() const
{
    return m_Arrivals.ArrivedNs();
}

bool ComPort::ArrivalsRunning() const
{
    return m_Arrivals.Running();
}

int ComPort::CloseDev()
{
    m_Arrivals.Stop();
    if (!m_Open)
        return 1;
    const int r = ::close(m_Fd);
    m_Fd = -1;
    m_SlaveCarryLength = 0;
    m_Open = false;
    return r;
}
