/*
 * Each tick asks the display condition first and the touch condition second; the answer kept in
 * m_Banned decides both whether the widget is shown and whether paintEvent draws.
 */
#include "signs/SpcSign.h"

#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ExTouchFnc.h"
#include "ObjectFactory.h"
#include "StreamRead.h"

#include <QDataStream>
#include <QPainter>

// Object kind 14.
[[maybe_unused]] static const bool s_SpcSignRegistered = ObjectFactory::Register(14, &ObjectFactory::MakeInPlace<SpcSign>);

SpcSign::SpcSign(QDataStream& stream, const ObjectContext& context)
    : QWidget(context.parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QRect rect;
    stream >> StreamRead::Checked(rect);
    setGeometry(rect);
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    BaseExTouchFnc* touch = nullptr;
    // After a failed read no touch condition is made: m_Touch stays empty, and slotTimeUpdate then
    // takes touching as not banned.
    if (stream.status() == QDataStream::Ok)
        NewExTouchFnc(stream, touch);
    m_Touch.reset(touch);
    DisplayCondition::Apply(this, m_Display.get());
    // shown from the start where touching is banned already
    slotTimeUpdate();
}

SpcSign::~SpcSign() = default;

void SpcSign::slotTimeUpdate()
{
    // Returning here skips the touch condition, so m_Banned keeps the value from the last tick
    // that got further.
    if (DisplayCondition::HidesObject(this, m_Display.get()))
        return;
    m_Banned = m_Touch && m_Touch->BanTouch();
    if (m_Banned) {
        if (isHidden())
            show();
    } else if (!isHidden()) {
        hide();
    }
}

void SpcSign::paintEvent(QPaintEvent*)
{
    // A paint that comes while no ban stands draws nothing.
    if (!m_Banned || !m_Touch)
        return;
    QPainter painter(this);
    m_Touch->DrawSige(&painter, QRectF(0, 0, width(), height()));
}
