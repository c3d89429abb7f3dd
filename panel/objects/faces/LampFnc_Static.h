#pragma once
// The static face (face code 0): one look, a frame shape, a picture and a
// text, which may blink: the text alone (mode 1), the whole face (2), or
// the background alternating with a blink colour (3 and more).
#include "BaseLampFnc.h"
#include "PaintLamp.h"
#include "FaceBlink.h"

#include <QBrush>
#include <QDataStream>
#include <memory>

class LampFnc_Static : public BaseLampFnc
{
public:
    explicit LampFnc_Static(QDataStream& stream);
    ~LampFnc_Static() override;
    BaseLampFnc* Copy() const override { return new LampFnc_Static(*this); }

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    bool NamePicture(QByteArray& name, bool& opaque) const override;

private:
    quint8 m_Shape = 0;
    FaceBlink m_Blink;
    QBrush m_BlinkBrush;
    HeldLook m_Look;
    bool m_TextVisible = true;
    bool m_BackVisible = true;
};
