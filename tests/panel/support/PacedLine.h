#pragma once
// A serial line of a given speed between two pseudo-terminals: what is
// written to one end comes out of the other at the pace of the baud rate,
// one character (start bit, eight data bits, stop bit, unless the line's
// format gives it other bits) after the other, as a real line delivers it. The panel's driver opens the near end, a device
// (a libmodbus peer, a simulator) the far end. A pseudo-terminal pair alone
// has no speed: every answer would arrive at once. With maxQueued the line
// holds at most that many characters on their way each way, as a UART and
// its driver's buffers do: a writer faster than the line, or one whose far
// end does not read, is held back; without it the line takes all it is given.
#include "PtyNames.h"

#include <QList>
#include <termios.h>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <mutex>
#include <thread>

class PacedLine
{
public:
    // charBits: the bits of one character on the line (start, data, parity
    // and stop bits), ten unless the line's settings make it more or fewer.
    explicit PacedLine(int baud, int maxQueued = 0, int charBits = 10);
    ~PacedLine();   // stops the relay
    PacedLine(const PacedLine&) = delete;
    PacedLine& operator=(const PacedLine&) = delete;

    // Makes both ends and starts carrying bytes; false when a terminal
    // could not be had.
    bool Start();
    QString NearEnd() const { return m_Name[0]; }
    QString FarEnd() const { return m_Name[1]; }
    int Baud() const { return m_Baud; }
    // Time one character takes on this line, in nanoseconds.
    qint64 OwnCharNs() const { return qint64(m_CharBits) * 1'000'000'000LL / m_Baud; }
    // The terminal settings that the program on the near end gave its port
    // (a pseudo-terminal keeps the speed, the stop bits and the parity's
    // sense and check, not the character size); false when they cannot be
    // read.
    bool NearEndSettings(termios& settings) const;

    // The steady clock the line's times are read on, in nanoseconds.
    static qint64 NowNs();
    // Time one character takes on a line of that speed, in nanoseconds.
    static qint64 CharNs(int baud) { return 10'000'000'000LL / baud; }
    // Time `bytes` characters take, in milliseconds.
    static double LineMs(int baud, int bytes) { return double(CharNs(baud)) * bytes / 1e6; }

    // What the far end sends starts on the line lateMs after it was sent
    // (a device slow to answer: a relay holding its answers back), and
    // every character of it is followed by gapChars character times of
    // silence (a device that puts out its answer byte by byte).
    void SetFarEndLateMs(int ms) { m_LateNs = qint64(ms) * 1'000'000; }
    void SetFarEndGapChars(double chars) { m_GapNs = qint64(chars * double(OwnCharNs())); }

    // Interference on the line, once: character `at` of what the far end
    // sends next (counted from the first one the relay takes up after the
    // call) is lost, arrives changed, or has a noise character before it.
    enum class Upset { Drop, Change, Add };
    void UpsetFarEnd(Upset upset, int at)
    {
        m_Upset = upset;
        m_UpsetIn = at;
    }

    // While held, nothing more the near end writes goes onto the line (a
    // sender held up mid-message: its bytes wait with it, in its buffers);
    // what is on the line already arrives. Released, the rest follows at
    // the line's pace.
    void HoldNearEnd(bool held) { m_HoldNear = held; }

    // The silence on the line, in nanoseconds, between the last character
    // from the far end and the first one the near end sent after it, for
    // every turn of the line from the far end to the near end.
    QList<qint64> TurnSilencesNs() const;

    // How much later than its time the relay handed a character of the far
    // end to the near end, at the most since the last reset, in
    // nanoseconds: on a busy machine the relay itself can make a pause
    // that the line would not have.
    qint64 MaxLateDeliveryNs() const { return m_MaxLateNs.load(); }
    // How much longer than on the line, at the most since the last reset,
    // a pause between two characters that follow each other on the line
    // was when the relay handed the second one on, in nanoseconds: to the
    // near end (the far end's answers) and to the far end (the near end's
    // requests). A receiver that ends a frame on silence takes such a
    // pause for the line's: a busy machine can split a frame the line
    // carries whole.
    qint64 MaxStretchToNearNs() const { return m_MaxStretchNs[1].load(); }
    qint64 MaxStretchToFarNs() const { return m_MaxStretchNs[0].load(); }
    // How long the kernel took, at the most since the last reset, to hand
    // a byte the relay wrote on to the other side of a terminal pair, in
    // nanoseconds (measured on a pair of the relay's own): a busy machine
    // can hold the line's bytes up there as well, after the relay.
    // A probe still on its way counts with the time it has taken so far.
    qint64 MaxKernelLateNs() const;
    // How much later than its time a wait of the relay ended, at the most:
    // the relay takes up what the near end sends as late (the driver counts
    // its time-out from the request it wrote, not from the relay's taking it).
    qint64 MaxWakeLateNs() const { return m_MaxWakeLateNs.load(); }
    // Waits until the relay has gone round twice after the call, at most
    // timeoutMs: by then every character that was due has been handed on
    // and every byte the far end had written taken up, each with its delay
    // noted. A run that failed while the relay was held up fails before the
    // relay has handed the rest on: measured at once, the delay it was
    // making would not be seen. False when the relay did not go round.
    bool CatchUp(int timeoutMs) const;
    void ResetLateDelivery()
    {
        m_MaxWakeLateNs = 0;
        m_MaxLateNs = 0;
        m_MaxKernelLateNs = 0;
        m_MaxStretchNs[0] = 0;
        m_MaxStretchNs[1] = 0;
    }

    // What a device on the far end did with the line's bytes, for the line
    // to tell how long the machine held them up after it had handed them
    // on or before it took them up (bytes are counted from the line's
    // start on each way; times are the steady clock's nanoseconds).
    struct FarRead
    {
        qint64 before = 0;   // bytes it had read before these
        qint64 ns = 0;       // when it read them
        bool inFrame = false;   // they came after bytes of a frame not yet whole
    };
    struct FarAnswer
    {
        qint64 before = 0;     // bytes it had written before the answer
        qint64 bytes = 0;      // the answer's length
        qint64 frameEnd = 0;   // bytes read up to the end of the frame it answers
        qint64 freeNs = 0;     // since when it was free to take that frame up
        qint64 lateNs = 0;     // how long it meant to hold the answer back
    };
    // How much longer than on the line a pause inside a frame was when the
    // far end took the bytes after it up, at the most: the kernel and the
    // device's thread waiting for a core (a device that ends a frame on
    // silence drops its start when the pause grows past that silence).
    qint64 MaxPauseGrownToFarNs(const QList<FarRead>& reads) const;
    // How much later than meant an answer of the far end started on the
    // line after the last byte of its request reached the far end, at the
    // most: the device's thread, the kernel and the relay waiting for a
    // core, all of it.
    qint64 MaxAnswerLateNs(const QList<FarAnswer>& answers) const;
    // The longest pause the relay made inside an answer by taking up the
    // rest of it from the far end after what it had taken had gone out.
    qint64 MaxAnswerSplitNs(const QList<FarAnswer>& answers) const;
    // The longest pause, beyond a character's time, between two bytes of
    // one answer as the relay handed them to the near end, whatever held
    // them up (the relay waiting for a core before it took them up or
    // handed them on): a receiver that ends an answer on silence ends it there.
    qint64 MaxAnswerPauseToNearNs(const QList<FarAnswer>& answers) const;

    // What the driver on the near end saw of the line, in order (its
    // transport's line events): a frame about to go out (the input before
    // it thrown away), a read of an answer (bytes read), the end of an
    // answer on silence (bytes: what its input queue held then).
    struct NearEvent
    {
        enum Kind { Send, Read, Silence };
        Kind kind = Read;
        qint64 bytes = 0;
        qint64 ns = 0;
    };
    // Bytes the relay handed on to the near end: `count` of them from byte
    // `before` on (counted from the line's start), at ns.
    struct Handed
    {
        qint64 before = 0;
        qint64 count = 0;
        qint64 ns = 0;
    };
    // The kernel hands what the relay writes on to the driver's side of
    // the near pair in a worker of its own, which waits for a core like
    // any thread: the longest it held a byte the relay had handed on past
    // the moment the driver ended an answer on silence, from the hand-on
    // to that end. Only an end the driver made right counts: after a
    // silence of silenceNs (the line's, not the driver's own figure)
    // behind the last byte it read, with nothing in its input queue, and a
    // byte of the answer handed on since its request that it had not read.
    // A driver that ended an answer early, missed bytes that were there or
    // dropped bytes it had read gets 0.
    qint64 MaxHeldOnNearPairNs(const QList<NearEvent>& events, qint64 silenceNs) const;
    static qint64 HeldOnNearPairNs(const QList<Handed>& handed, const QList<NearEvent>& events, qint64 silenceNs);

    // When the relay first handed a character of the far end on to the
    // near end at or after sinceNs (NowNs); -1 when it has not since.
    qint64 FirstToNearNs(qint64 sinceNs) const;
    // When the relay took up byte `byte` of what the far end sent (counted
    // from the line's start); -1 when it has not. Between a device's write
    // on the far end and this, the kernel hands the bytes on across the
    // far pair in a worker that waits for a core like any thread.
    qint64 TakenFromFarNs(qint64 byte) const;
    // When the relay handed byte `byte` of what the near end sent on to the
    // far end; -1 when it has not. The far pair's worker then hands it on to
    // the device there.
    qint64 HandedToFarNs(qint64 byte) const;

    // Takes up and throws away at the far end what the near end sent,
    // until none of it is on its way any more, as the device there would
    // take it up: the relay holds none, neither end's terminal has any
    // waiting, and so it stays for quietMs (the kernel hands what a program
    // wrote on to the other side of its terminal in a worker of its own,
    // which can lag behind). A program that ends a transfer drops what
    // its own port still had to send, but on a pseudo-terminal pair what
    // the relay holds and what it has yet to take up survive that; a real
    // line's output queue would have gone. Only while no program has the
    // far end open. False when the line did not empty within timeoutMs.
    bool EmptyToFar(int quietMs, int timeoutMs);

    // Bytes carried from the far end to the near end, and the other way.
    qint64 BytesToNear() const { return m_Carried[1].load(); }
    qint64 BytesToFar() const { return m_Carried[0].load(); }

private:
    void Relay();
    void Close();

    const int m_Baud;
    const int m_MaxQueued;
    const int m_CharBits;
    // [2]: the relay's own pair, for the probe of MaxKernelLateNs
    int m_Master[3] = { -1, -1, -1 };
    int m_Slave[3] = { -1, -1, -1 };   // kept open: the far side never sees a hang-up
    int m_Wake[2] = { -1, -1 };    // a pipe that ends the relay's wait
    // the near and far ends by names of the line's own
    PtyNames m_Names;
    QString m_Name[2];
    std::atomic_bool m_Stop { false };
    std::atomic<qint64> m_Carried[2] = {};
    std::atomic<qint64> m_Queued[2] = {};   // characters the relay holds on their way, each way
    std::atomic<qint64> m_LateNs { 0 };
    std::atomic<qint64> m_GapNs { 0 };
    std::atomic<Upset> m_Upset { Upset::Drop };
    std::atomic<qint64> m_UpsetIn { -1 };   // characters from the far end before the upset one (-1: none)
    std::atomic<qint64> m_MaxLateNs { 0 };
    std::atomic_bool m_HoldNear { false };
    std::atomic<qint64> m_MaxKernelLateNs { 0 };
    std::atomic<qint64> m_MaxWakeLateNs { 0 };
    std::atomic<qint64> m_MaxStretchNs[2] = {};   // [0] to the far end, [1] to the near end
    std::atomic<qint64> m_ProbeSentNs { -1 };   // the probe on its way since then (-1: none)
    std::atomic<qint64> m_Rounds { 0 };   // the relay's passes so far
    mutable std::mutex m_TurnsMutex;
    QList<qint64> m_Turns;
    // When the relay handed bytes on to the far end, and when it took bytes
    // up from it (with the silence it put on the line before them).
    struct Mark
    {
        qint64 before;
        qint64 count;
        qint64 ns;
        qint64 gapNs;
    };
    // The mark that holds byte `index` (null: none yet).
    static const Mark* MarkOf(const QList<Mark>& marks, qint64 index);
    mutable std::mutex m_MarksMutex;
    QList<Mark> m_HandedToFar;
    // The answers of a test's requests, not a long transfer's bytes, are
    // what MaxAnswerPauseToNearNs looks at: the marks stop there.
    static constexpr int MostMarksToNear = 65536;
    QList<Mark> m_HandedToNear;
    QList<Mark> m_TakenFromFar;
    std::thread m_Thread;
};
