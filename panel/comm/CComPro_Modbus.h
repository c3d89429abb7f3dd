#pragma once
// Driver of a Modbus RTU line on which the panel is the master (protocol
// codes 0 and 11). Register types with bit 7 set read the input tables
// (discrete inputs, input registers); type 64 writes a pair of registers in
// exchanged order, type 113 is a 32-bit register of two words, and types
// 112 and above 191 are not written.
#include "BaseComProtocol.h"

class CComPro_Modbus : public BaseComProtocol
{
public:
    quint16 Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                 QList<unsigned short>& values) override;
    // The values are taken by reference: a pair written to register type 64
    // is left exchanged.
    quint16 Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                   QList<unsigned short>& values) override;

    // Register types of special meaning.
    static constexpr quint8 RegSwappedPair = 64;
    static constexpr quint8 RegReadOnly = 112;
    static constexpr quint8 RegDoubleWord = 113;
    static constexpr quint8 RegLastWritable = 191;

    // Length of an RTU answer from its first bytes (Transport::AnswerLength).
    static int AnswerLength(const char* bytes, int received);

protected:
    // Every request goes out after the line's inter-frame silence
    // (ComPort::KeepSilenceBeforeRequest).
    int Send(const char* frame, quint16 length) override;

private:
    // What an answer must look like to pass the checks of a request: RTU
    // answers name no request, so a late answer to one request passes
    // those of any later request of the same look.
    struct AnswerLook
    {
        quint8 station = 0;
        quint8 function = 0;
        int byteCount = -1;        // of a read's data; a 32-bit register read takes two
        int otherByteCount = -1;
        QByteArray echo;           // of a write: its address and value or quantity
        bool Matches(const AnswerLook& other) const;
    };
    // Answers that may still come to attempts the device left unanswered.
    // A device that answered late after all answers every attempt as late:
    // their answers are let pass before any request goes out. One that did
    // not answer at all may be gone, or later than its time-out by up to
    // another time-out: only a request whose answer would look the same
    // waits for that.
    struct LateAnswers
    {
        int count = 0;
        qint64 lateNs = 0;         // how late the device answers (0: not known yet)
        qint64 firstSentNs = 0;    // the first attempt left unanswered
        qint64 untilNs = 0;        // the wait ends here, or when all have come
        bool beforeAnyRequest = false;
        AnswerLook look;
    };
    // Margin on the time a late answer is waited for: a device's own jitter.
    static constexpr qint64 LateMarginNs = 50'000'000;
    void LetLateAnswersPass(const AnswerLook& next);
    // An exception answer names neither the address nor the count it
    // refuses: while an earlier request of the same station and function
    // is owed an answer, one that comes is taken as that request's.
    bool TakeOwedRefusal(quint8 station, quint8 function, int n);
    void NoteLateAnswers(const AnswerLook& look);

    // Appends the CRC to the frame of length bytes in the send buffer; returns the new length.
    quint16 SealFrame(int length);
    // Station, length and CRC of an answer of n bytes in the receive buffer.
    bool IsIntactAnswer(quint8 station, int n) const;

    LateAnswers m_Late;
};
