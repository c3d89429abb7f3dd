#pragma once
// The bit face (face code 1): the look of value 0 or of value 1 of one bit
// register, each value with its own blinking: the text alone (mode 1), the
// whole face (2), the look alternating with the other value's look (3), or
// the background alternating with a blink colour (4). Before the device
// first delivered the bit it shows neither look: the image's 0 is no off a
// device sent.
#include "BaseLampFnc.h"
#include "FirstAnswer.h"
#include "PaintLamp.h"
#include "FaceBlink.h"
#include "StcRegTriple.h"

#include <QBrush>
#include <QDataStream>
#include <memory>

class LampFnc_Bit : public BaseLampFnc
{
public:
    explicit LampFnc_Bit(QDataStream& stream);
    ~LampFnc_Bit() override;
    BaseLampFnc* Copy() const override { return new LampFnc_Bit(*this); }

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    bool Covers() const override { return Opaque(); }
    bool NamePicture(QByteArray& name, bool& opaque) const override;
    bool PaintsNothing() const override { return !m_Answer.Known(); }
    bool ShowsNoState() const override { return !m_Answer.Known(); }

    // The value whose look is shown (once the bit was delivered).
    bool ShownValue() const { return m_Shown; }
    // The language of the look shown.
    quint8 ShownLanguage() const { return m_Values[m_Shown].look ? m_Values[m_Shown].look->Language() : 0; }

private:
    // Whether the face as it stands paints every pixel opaquely.
    bool Opaque() const;
    // What the face keeps per value, index 0 and 1.
    struct ValueLook
    {
        FaceBlink blink;
        QBrush blinkBrush;
        HeldLook look;
    };

    quint8 m_Shape = 0;
    StcRegTriple m_Bit;
    FirstAnswer m_Answer;
    ValueLook m_Values[2];
    bool m_Shown = false;
    bool m_TextVisible = true;
    bool m_BackVisible = true;
};
