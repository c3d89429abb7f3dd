/*
 * Reads a shape and a list of looks, and refreshes, draws or names the one look that fits the
 * state passed in. The calls that take a state go through LookOf, so they agree on the look; none
 * of them keeps the state.
 */
#include "LampFnc_FollowStates.h"

#include "LampFncFactory.h"
#include "PaintLamp.h"
#include "StateLooks.h"

LampFnc_FollowStates::LampFnc_FollowStates(QDataStream& stream)
{
    qint8 shape = 0;
    qint16 count = 0;
    stream >> shape >> count;
    m_Shape = quint8(shape);
    StateLooks::Read(stream, quint16(count), m_Looks);
}

LampFnc_FollowStates::~LampFnc_FollowStates() = default;

PaintLamp* LampFnc_FollowStates::LookOf(unsigned short ownerState) const
{
    if (m_Looks.empty())
        return nullptr;
    // With 3 looks, state 1 gives look 1 and state 7 gives look 2. The list is not empty here, so
    // size - 1 does not wrap.
    return m_Looks[qMin(size_t(ownerState), m_Looks.size() - 1)].get();
}

bool LampFnc_FollowStates::Refresh()
{
    return false;
}

bool LampFnc_FollowStates::Refresh(unsigned short ownerState)
{
    PaintLamp* look = LookOf(ownerState);
    return look && look->TextRefresh();
}

void LampFnc_FollowStates::Draw(QPainter*, QRectF) {}

void LampFnc_FollowStates::Draw(QPainter* painter, QRectF rect, unsigned short ownerState)
{
    PaintLamp* look = LookOf(ownerState);
    if (!look)
        return;
    const QRectF inner = PaintLamp::EffRect(rect, m_Shape);
    look->DrawBack(painter, m_Shape, rect, inner);
    look->DrawText(painter, inner);
}

bool LampFnc_FollowStates::NamePicture(QByteArray& name, bool& opaque, unsigned short ownerState) const
{
    const PaintLamp* look = LookOf(ownerState);
    if (!look)
        return false;
    // the look's background always shows; its text follows the look's
    // phase, which its name holds
    opaque = look->BackCovers(m_Shape);
    // The shape stands in the name because the same look in another shape gives other pixels.
    name.append('F');
    name.append(char(m_Shape));
    return look->PictureName(name);
}

// Face code 4.
[[maybe_unused]] static const bool s_LampFnc_FollowStatesRegistered =
    LampFncFactory::Register(4, &LampFncFactory::Make<LampFnc_FollowStates>);
