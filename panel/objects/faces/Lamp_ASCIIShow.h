#pragma once
// The character display face (face code 6): the bytes of a run of registers
// as text up to the first zero byte, in the panel's 8-bit code (GBK), the
// two bytes of each register in memory order (low byte first) or exchanged;
// or, masked, a row of "*" without reading anything. Before the device
// first delivered every register of the run it shows no text: bytes the
// image holds then are no text a device sent.
#include "BaseLampFnc.h"
#include "FirstAnswer.h"
#include "PaintLamp.h"
#include "StcRegTriple.h"
#include "TextFaceBlink.h"

#include <QByteArray>
#include <QString>
#include <QDataStream>

class Lamp_ASCIIShow : public BaseLampFnc
{
public:
    explicit Lamp_ASCIIShow(QDataStream& stream);
    ~Lamp_ASCIIShow() override;
    // A copy reads its registers as they stand, as the face read anew
    // would: what it keeps of the face copied is the record.
    BaseLampFnc* Copy() const override;

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    bool Covers() const override { return Opaque(); }
    bool NamePicture(QByteArray& name, bool& opaque) const override;

    // Reads the registers into the buffer; true when the text shown changed.
    bool ArrayRefresh();
    // The text shown.
    const QString& Text() const { return m_Text; }

private:
    Lamp_ASCIIShow(const Lamp_ASCIIShow&) = default;
    // Takes the text the registers hold now, from a buffer of the record's
    // length (or its row of "*") and no text.
    void TakeRegisters();
    // Takes the text the registers hold now, as TakeRegisters does, from
    // the buffer and text of the face copied.
    void RetakeRegisters();
    // The bytes the registers hold now, in the buffer's order; false when
    // nothing could be read (or the length is 0).
    bool ReadBytes(char (&bytes)[256]) const;
    // The bytes read of the registers: the length, or its whole words
    // exchanged.
    int ReadCount() const;
    // Whether every register of the run was delivered.
    bool Came();
    // Whether the face as it stands paints every pixel opaquely.
    bool Opaque() const;
    bool Masked() const { return (m_Mode & 0x0F) == 0; }
    bool Exchanged() const { return (m_Mode & 0xF0) != 0; }
    // The buffer up to its first zero byte, decoded.
    QString Decoded() const;

    quint8 m_Shape = 0;
    TextFaceBlink m_Blink;
    StcRegTriple m_First;
    FirstAnswer m_Answer;
    quint8 m_Mode = 0;
    QByteArray m_Buffer;
    QString m_Text;
    HeldLook m_Look;
};
