#pragma once
// Driver of an S7-200 controller on its PPI port (protocol code 4). Every
// job travels in a variable-length fieldbus telegram (SD2, 0x68 ... 0x16):
// the controller acknowledges it with the short acknowledgement 0xE5, and
// the panel, PPI master 0, then fetches the answer with a poll telegram
// (SD1, 0x10 ... 0x16). Register types are the controller's area codes;
// timers (31) and counters (30) are counted in elements, every other area
// in bytes, and its device addresses are byte addresses.
#include "BaseComProtocol.h"

#include <array>

class CComPro_Siemens : public BaseComProtocol
{
public:
    CComPro_Siemens();

    // Puts the controller at `station` into RUN (the PI service
    // "P_PROGRAM"). The channel thread calls it once, at its start, for each
    // station it serves; a refused write never calls it. Returns false.
    bool ShackHands(quint8 station) override;
    // A read of count c from a byte area asks for c + 1 bytes and returns c
    // values: value j is the 16-bit word at byte address + j, the byte at
    // that address in its low byte. Timers and counters return their value
    // (access kind 1: their status bit in the high byte).
    quint16 Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                 QList<unsigned short>& values) override;
    // Values go out high byte first. Inputs, special memory, analog inputs
    // and the status bits of timers and counters are not written (result 1,
    // nothing sent); a write of more data than one telegram carries is
    // refused with 3.
    quint16 Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                   QList<unsigned short>& values) override;

    // Area codes of special meaning.
    static constexpr quint8 AreaAnalogInputs = 0x06;
    static constexpr quint8 AreaAnalogOutputs = 0x07;
    static constexpr quint8 AreaSpecialMemory = 0x05;
    static constexpr quint8 AreaCounters = 0x1E;
    static constexpr quint8 AreaTimers = 0x1F;
    static constexpr quint8 AreaInputs = 0x81;
    static constexpr quint8 AreaVMemory = 0x84;

    // The telegram's length byte counts the 31 bytes of a write job around
    // its data: no more data fits into one telegram.
    static constexpr int MaxWriteData = 255 - 31;
    // A read's answer counts 21 bytes around its data.
    static constexpr int MaxReadData = 255 - 21;
    // The longest read of the area that one answer telegram carries: a
    // timer's elements are five bytes, a counter's three, an analog area's
    // count + 1 words and every other area's count + 1 bytes. The bits of
    // timers and counters come in the same elements.
    static quint16 LongestRead(quint8 area, bool bits);

    // Sum modulo 256 of the first length bytes.
    static quint8 PPI_GetCheckSum(const char* bytes, int length);
    static quint16 PPI_SwapByte(quint16 value) { return quint16((value << 8) | (value >> 8)); }
    // Length of a telegram from its first bytes (Transport::AnswerLength).
    static int TelegramLength(const char* bytes, int received);

private:
    static constexpr int ReadJobLength = 33;

    void SetPollStation(quint8 station);
    void PPI_getReadReqPacket(quint8 station, quint8 area, quint8 access, quint16 address, quint16 count);
    // The length of the job built, 0 when its data does not fit a telegram.
    int PPI_getWriteReqPacket(quint8 station, quint8 area, quint8 access, const QList<unsigned short>& values,
                              quint16 address, quint16 count);
    quint16 PPI_GetReadValue(quint8 station, quint8 access, quint8 area, quint16 count, int received,
                             QList<unsigned short>& values) const;
    // Sends one frame; the controller owes it an answer.
    int SendFrame(const char* frame, int length);
    // Receives one telegram into the receive buffer (Transport::Receive):
    // the answer to the oldest frame still owed one. A time-out leaves the
    // line out of step.
    int ReceiveTelegram();
    // Sends the poll telegram and receives what answers it: the bytes
    // received (Transport::Receive), NotPolled when the poll was not sent.
    int PollAnswer();
    // The poll's answer, polled once more when the first poll brought a
    // lone acknowledgement.
    int FetchAnswer();
    // Whether the `received` bytes of the receive buffer are a lone
    // acknowledgement (SC).
    bool IsAcknowledgement(int received) const;
    static constexpr int NotPolled = -2;

    // The attempts of a job built in the send buffer: each sleeps the delay,
    // sends the job and lets `exchange` fetch and judge the answer; 1 ends
    // them, any other code makes the next attempt, the last one counts.
    // A job that goes out on a line out of step waits for it to be quiet
    // first (WaitForQuietLine); its own attempts do not: an earlier
    // attempt's answer is this job's too.
    template <typename Exchange>
    quint16 RunJob(Exchange&& exchange)
    {
        if (m_Retries < 0)
            return ResultNotSent;
        WaitForQuietLine();
        quint16 result = ResultNoAnswer;
        for (int attempt = 0; attempt <= m_Retries && !StopRequested(); ++attempt) {
            PauseUs(m_Delay);
            result = SendFrame(m_SendBuf, m_RequestLength) > 0 ? exchange() : quint16(ResultSendFailed);
            // A refusal is a whole answer, the job's own.
            if (result != ResultOk && result != ReadRefused && result < ResultRefused)
                m_OutOfStep = true;
            if (result == ResultOk)
                break;
        }
        return result;
    }
    // The answers to a job and its polls name no job: after a time-out, or
    // an answer that failed the checks, an answer still coming may be an
    // earlier job's, and one read's data passes the checks of another read
    // of the same length. The controller answers every frame once, in
    // turn: before the next job goes out, the answers still owed are let
    // pass, or, when they do not all come (or cannot be told apart), the
    // line must have been quiet for as long as a late answer could come.
    void WaitForQuietLine();
    // How many whole telegrams the n bytes are, -1 when they are not
    // whole telegrams one after another.
    static int TelegramCount(const char* bytes, int n);
    // A read answer whose item the controller refused.
    static constexpr quint16 ReadRefused = 258;
    // Answers beyond these, one after another, are a line that never falls
    // quiet: the job goes out after them.
    static constexpr int MostAnswersWaitedFor = 8;
    bool m_OutOfStep = false;
    // Answers owed to the frames sent: the controller has not answered
    // them yet, or their answers were thrown away unread (it errs high).
    int m_OwedAnswers = 0;
    // Fills the job header common to reads and writes into the send buffer.
    void PutJobHeader(quint8 station, quint8 area, quint8 access, quint16 address, quint16 elements);

    int m_RequestLength = 0;
    std::array<char, 6> m_PollTelegram;
};
