#pragma once
// The date-time display face (face code 7): the panel's clock in the
// record's format ("hh:mm:ss", "yyyy-MM-dd", ...); it repaints when the
// formatted text changes, so once a second or once a minute.
#include "BaseLampFnc.h"
#include "PaintLamp.h"
#include "TextFaceBlink.h"

#include <QDataStream>
#include <QString>
#include <memory>

class Lamp_DateTime : public BaseLampFnc
{
public:
    explicit Lamp_DateTime(QDataStream& stream);
    ~Lamp_DateTime() override;
    BaseLampFnc* Copy() const override { return new Lamp_DateTime(*this); }

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    bool Covers() const override { return m_Blink.Covers(*m_Look, m_Shape); }
    bool NamePicture(QByteArray& name, bool& opaque) const override;

    QString Text() const { return m_Text; }

private:
    quint8 m_Shape = 0;
    TextFaceBlink m_Blink;
    QString m_Format;
    HeldLook m_Look;
    qint64 m_ShownSecond = -1;
    QString m_Text;
};
