#pragma once
// The marquee face (face code 9): a line of text that moves sideways
// through the face a step of pixels every 40 refresh ticks and starts over
// once it has left it. As a scrolling text it moves the look's own text of
// the current language all the time; as a scrolling alarm bar it shows the
// texts of the active alarms whose numbers lie in its range, and moves only
// while one of them is active. It blinks as the number display face does.
#include "BaseLampFnc.h"
#include "PaintLamp.h"
#include "ScrollingStrip.h"
#include "TextFaceBlink.h"

#include <QDataStream>
#include <QString>
#include <memory>

class AlarmEvent;
struct ObjectContext;

class Lamp_TrotAlarm : public BaseLampFnc
{
public:
    // The alarm bar takes its alarms from the context's alarm service.
    Lamp_TrotAlarm(QDataStream& stream, const ObjectContext& context);
    ~Lamp_TrotAlarm() override;
    BaseLampFnc* Copy() const override { return new Lamp_TrotAlarm(*this); }
    void TakeContext(const ObjectContext& context) override;

    bool Refresh() override;
    bool MovesWithTicks() const override { return true; }
    int TicksToNextMove() const override;
    void SkipTicks(int ticks) override;
    void Draw(QPainter* painter, QRectF rect) override;
    bool Covers() const override { return m_Blink.Covers(*m_Look, m_Shape); }

    bool IsAlarmBar() const { return m_AlarmBar; }
    quint16 Offset() const { return m_Offset; }
    // The alarm bar's text: the texts of the active alarms of its range,
    // the last active one first to enter the face.
    QString AlarmText() const;

private:
    bool InRange(quint16 number) const { return number >= m_FirstAlarm && number <= m_LastAlarm; }
    bool RefreshAlarmBar();

    quint8 m_Shape = 0;
    TextFaceBlink m_Blink;
    bool m_ToTheRight = false;
    quint8 m_Step = 0;
    bool m_AlarmBar = false;
    quint16 m_FirstAlarm = 0;
    quint16 m_LastAlarm = 0;
    HeldLook m_Look;
    AlarmEvent* m_Alarms = nullptr;

    quint16 m_Offset = 0;
    bool m_Scrolling = false;
    quint8 m_Ticks = 0;
    ScrollingStrip::Last m_Copied;
};
