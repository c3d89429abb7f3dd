#include "ExTouchFnc.h"
#include "ConditionRecord.h"
#include "ConditionRights.h"
#include "DataAccess.h"
#include "StreamFields.h"
#include "Utility.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>

BaseExTouchFnc::BaseExTouchFnc(quint8 type)
    : m_Type(type)
{
}

BaseExTouchFnc::~BaseExTouchFnc() = default;

bool BaseExTouchFnc::BanTouch()
{
    return false;
}

bool BaseExTouchFnc::UsChangeLeve()
{
    return false;
}

void BaseExTouchFnc::DrawSige(QPainter*, QRectF) {}

bool BaseExTouchFnc::IsDrawBanPic()
{
    return false;
}

void BaseExTouchFnc::DrawBanPicture(QPainter* painter, const QRectF& rect)
{
    if (!painter)
        return;
    const QPixmap picture = Utility::BanTouchPicture();
    if (picture.isNull())
        return;
    const qreal side = qMin(rect.width(), rect.height());
    qreal x = rect.x();
    qreal y = rect.y();
    if (rect.height() < rect.width())
        x += (rect.width() - rect.height()) / 2;
    else
        y += (rect.height() - rect.width()) / 2;
    // Halves round away from zero.
    const int s = int(std::lround(side));
    const QRect square(int(std::lround(x)), int(std::lround(y)), s, s);
    painter->drawPixmap(square, picture);
}

ExTouchFnc_Level::ExTouchFnc_Level(quint8 option, quint8 rights)
    : BaseExTouchFnc(1)
    , m_Option(option)
    , m_Rights(rights)
{
}

bool ExTouchFnc_Level::BanTouch()
{
    return (m_Rights & ConditionRights::GetLev()) == 0;
}

bool ExTouchFnc_Level::UsChangeLeve()
{
    return m_Option > 15;
}

void ExTouchFnc_Level::DrawSige(QPainter* painter, QRectF rect)
{
    if (IsDrawBanPic())
        DrawBanPicture(painter, rect);
}

bool ExTouchFnc_Level::IsDrawBanPic()
{
    return (m_Option & 0x0F) != 0;
}

ExTouchFnc_Bit::ExTouchFnc_Bit(bool drawBanPicture, const StcRegTriple& bit, bool allowedState)
    : BaseExTouchFnc(2)
    , m_DrawBanPicture(drawBanPicture)
    , m_Bit(bit)
    , m_AllowedState(allowedState)
{
}

bool ExTouchFnc_Bit::BanTouch()
{
    // read first, so that the screen follows the bit's word before its
    // first delivery too
    const bool bit = DataRead<bool>(m_Bit.address, m_Bit.sendCode, m_Bit.attribute);
    return !m_BitCame.Came<bool>(m_Bit) || bit != m_AllowedState;
}

bool ExTouchFnc_Bit::UsChangeLeve()
{
    return false;
}

void ExTouchFnc_Bit::DrawSige(QPainter* painter, QRectF rect)
{
    if (m_DrawBanPicture)
        DrawBanPicture(painter, rect);
}

bool ExTouchFnc_Bit::IsDrawBanPic()
{
    return m_DrawBanPicture;
}

bool NewExTouchFnc(QDataStream& stream, BaseExTouchFnc*& fnc)
{
    return ReadConditionRecord(stream, fnc, [&stream](qint8 type) -> BaseExTouchFnc* {
        switch (type) {
        case 0:
            return new BaseExTouchFnc;
        case 1: {
            qint8 option = 0;
            qint8 rights = 0;
            StreamRead::ReadFields(stream, option, rights);
            return new ExTouchFnc_Level(quint8(option), quint8(rights));
        }
        case 2: {
            bool drawBanPicture = false;
            StcRegTriple bit;
            bool allowedState = false;
            StreamRead::ReadFields(stream, drawBanPicture, bit.attribute, bit.address, bit.sendCode, allowedState);
            return new ExTouchFnc_Bit(drawBanPicture, bit, allowedState);
        }
        default:
            return nullptr;
        }
    });
}
