#pragma once
// The panel's picture face (face code 16): one look shown without its
// text, which blinks as a whole in every blink mode but 0. Not the
// editor's picture object of the same name.
#include "BaseLampFnc.h"
#include "PaintLamp.h"
#include "FaceBlink.h"

#include <QDataStream>
#include <memory>

class StaticImage : public BaseLampFnc
{
public:
    explicit StaticImage(QDataStream& stream);
    ~StaticImage() override;
    BaseLampFnc* Copy() const override { return new StaticImage(*this); }

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    bool NamePicture(QByteArray& name, bool& opaque) const override;

private:
    quint8 m_Shape = 0;
    FaceBlink m_Blink;
    HeldLook m_Look;
    bool m_Visible = true;
};
