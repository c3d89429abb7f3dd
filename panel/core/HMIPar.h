#pragma once
// A register that a system service (screen state, users, panel settings,
// recipe memory) watches or drives, read from the parameter files. It
// remembers the last value read or written through it, so that the service
// writes a word only when it changed and notices when a watched word
// changed. The word forms of Read and Writer share that value: a value
// written through the descriptor is not reported as a change by the next
// read. It starts at 0xFFFF, so the first word write happens unless the
// value is 0xFFFF and the first read reports a change unless the register
// holds 0xFFFF.
//
// No lock of its own: each descriptor belongs to one service in the GUI
// thread, and the access functions lock the register memory.
#include "StcRegTriple.h"

#include <QDataStream>
#include <QtGlobal>

class HMIPar
{
public:
    // Reads the register triple (attribute word, address, send code).
    explicit HMIPar(QDataStream& stream);
    virtual ~HMIPar();

    // Writes the word when it differs from the last value, or when a write
    // of it was dropped while its device was away and the device answers
    // again (DroppedWrites).
    void Writer(unsigned short value);
    // The same with the byte widened to a word.
    void Writer(unsigned char value);
    // Always writes the bit; the last value is left alone.
    void Writer(bool value);

    // Whether the register holds a value its device sent: a PLC register
    // no answer has filled yet holds only the image's 0, which nobody chose
    // (a register of the panel's own memory always holds its value).
    bool Delivered() const;
    // Whether its device sent the register since the last call: a value
    // that stands in the image after its device fell silent, or that a
    // dropped write put back there, is no new word of the device.
    bool DeliveredAnew();
    // Reads the word into value; true (and value kept as the last value)
    // when it differs from the last value. A register not Delivered() yet
    // reads as unchanged, value untouched.
    bool Read(unsigned short& value);
    // Reads the bit (whether or not it was Delivered()).
    bool Read();

    const StcRegTriple& Triple() const { return m_Triple; }
    quint16 LastValue() const { return m_LastValue; }
    // Sets the last value without writing (a service that keeps a bit's
    // previous state in it).
    void SetLastValue(quint16 value) { m_LastValue = value; }

private:
    StcRegTriple m_Triple;
    quint16 m_LastValue = 0xFFFF;
    quint64 m_Seen = 0;   // DeliveryMark() at the last DeliveredAnew()
};
