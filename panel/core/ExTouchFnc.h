#pragma once
// Touch conditions of screen objects: touching is refused for users without
// certain rights or while a bit has the wrong state; a refused object may
// paint the touch-ban picture over itself, and a rights condition may offer
// the login. Each screen object reads its record with NewExTouchFnc and owns
// the object it gets. Button objects also look at the record's type
// (1 is the rights condition). GUI thread only.
#include "FirstAnswer.h"
#include "StcRegTriple.h"

#include <QDataStream>
#include <QRectF>
#include <QtGlobal>

class QPainter;

class BaseExTouchFnc
{
public:
    explicit BaseExTouchFnc(quint8 type = 0);
    virtual ~BaseExTouchFnc();

    // True while touching is refused.
    virtual bool BanTouch();
    // True when a refused touch offers the login.
    virtual bool UsChangeLeve();
    // Paints the touch-ban picture into rect when IsDrawBanPic.
    virtual void DrawSige(QPainter* painter, QRectF rect);
    virtual bool IsDrawBanPic();

    // 0 always touchable, 1 rights condition, 2 bit condition.
    quint8 GetType() const { return m_Type; }

protected:
    // The touch-ban picture (Utility::BanTouchPicture) scaled into the
    // square of side min(width, height) centred in rect, its coordinates
    // rounded to the nearest integer.
    static void DrawBanPicture(QPainter* painter, const QRectF& rect);

private:
    quint8 m_Type;
};

// Touching is refused while the logged-in user has none of the rights of
// the mask. Option: the draw-ban-picture flag in the low 4 bits plus 16
// times the offer-login flag (the editor writes 0, 1, 16 or 17).
class ExTouchFnc_Level : public BaseExTouchFnc
{
public:
    ExTouchFnc_Level(quint8 option, quint8 rights);
    bool BanTouch() override;
    bool UsChangeLeve() override;
    void DrawSige(QPainter* painter, QRectF rect) override;
    bool IsDrawBanPic() override;

private:
    quint8 m_Option;
    quint8 m_Rights;
};

// Touching is refused while the bit differs from the allowed state, and,
// on a device's bit, until the device delivered it: the image's 0 before
// that may be the allowing state of an interlock the machine is not in.
class ExTouchFnc_Bit : public BaseExTouchFnc
{
public:
    ExTouchFnc_Bit(bool drawBanPicture, const StcRegTriple& bit, bool allowedState);
    bool BanTouch() override;
    bool UsChangeLeve() override;
    void DrawSige(QPainter* painter, QRectF rect) override;
    bool IsDrawBanPic() override;

private:
    bool m_DrawBanPicture;
    StcRegTriple m_Bit;
    bool m_AllowedState;
    FirstAnswer m_BitCame;
};

// Reads one touch-condition record (qint8 type 0; 1 with qint8 option and
// qint8 rights mask; 2 with bool draw-ban-picture, a register triple and a
// bool allowed state) and hands out the new object. A damaged record or an
// unknown type hands out nullptr and returns false (an unknown type marks
// the stream ReadCorruptData).
bool NewExTouchFnc(QDataStream& stream, BaseExTouchFnc*& fnc);
