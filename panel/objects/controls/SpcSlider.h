#pragma once
// The slider (object kind 6): a slider control in one half of its
// rectangle, a scale with marks in the other, showing the value of one
// register and writing the value the operator chooses. Between touches the
// knob follows the register, clamped into the slider's range; only a touch
// (a press, or the release after a drag) writes, and then the notification
// runs and the write is offered to the operation log. A register that
// changed elsewhere, or holds a value outside the range, is shown clamped
// and never written back. The display condition hides the whole object;
// the touch condition bars the control through its overlay (MyLabel),
// made when it is first barred. A slider is kept when its screen goes
// (ObjectFactory::KeepObjectsOf), and one of the same record comes back
// as it: a screen shown again takes its sliders as they were made.
// GUI thread only.
#include "FirstAnswer.h"
#include "RefreshDemand.h"
#include "faces/FixedLayer.h"

#include <QFont>
#include <QColor>
#include <QPointF>
#include <QVector>
#include <QWidget>
#include <memory>

class BaseExDisplayFnc;
class BaseExInform;
class BaseExTouchFnc;
class BaseSliderData;
class CustomSlider;
class LogVarEvent;
class KeyBuff;
class MyLabel;
class QDataStream;
struct ObjectContext;

class SpcSlider : public QWidget
{
    Q_OBJECT
public:
    // Reads the record after the kind byte from stream, on context.parent.
    // A record with a value type the panel does not know is left unread
    // after it (the object stays hidden and the list stops; reported once).
    SpcSlider(QDataStream& stream, const ObjectContext& context);
    ~SpcSlider() override;

    // The maker of kind 6: a kept slider whose record is the one next on
    // the stream, with its conditions read anew, or a new one.
    static QWidget* Make(QDataStream& stream, const ObjectContext& context);
    // The keeper of kind 6: takes a slider off a screen about to go, when
    // it is as a new one would be but for its value; false for any other
    // object.
    static bool Keep(QWidget* object);
    static int KeptCount();

    CustomSlider* Slider() const { return m_Slider; }
    // The touch-ban overlay, made when the slider is first barred.
    MyLabel* Overlay() const { return m_Overlay; }
    bool RecordRead() const { return m_Data != nullptr; }

    // The scale's ticks along the slider (x of a horizontal, y of a
    // vertical scale) in this object's coordinates, and whether each is
    // major.
    struct Tick
    {
        double at = 0;
        bool major = false;
    };
    QVector<Tick> Ticks() const;
    // The number the major tick `tick` (an index into Ticks) is labelled
    // with: the maximum at the right or top end of an increasing scale.
    QString Label(int tick) const;

Q_SIGNALS:
    void signalUpdateLabel(bool TempIsBan, bool TempChangeLevel);

public:
    // What its refresh reads first of its own parts, asked for ahead of
    // its turn (ScreenRefresh::Ahead).
    static void RefreshAhead(const QObject* object);

public Q_SLOTS:
    // One refresh tick of the host window.
    void slotTimeUpdate();
    // A touch chose `value`: written, then the notification.
    void slotRelease(int value);
    void slotSliderPress();
    void slotSliderRelease();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Reads the conditions and the notification, then refreshes at once.
    void ReadConditions(QDataStream& stream);
    // Takes the slider kept onto context's screen, as one made there anew
    // from the same record; the stream stands after the record's part
    // before the conditions.
    void Reuse(QDataStream& stream, const ObjectContext& context);
    // The slider control in its half, in the look of its colours.
    void MakeSlider(const QColor& background, const QColor& groove, const QColor& handle, const QColor& border);
    // The scale's base line and its first and last tick points.
    int BaseLine() const;
    // The ticks and their numbers, which stay while the object's size does.
    void DrawScale(QPainter* painter) const;
    // Names the scale's picture for the run.
    void ShareScale();
    QPointF TickPoint(const Tick& tick) const;

    bool m_ShowScale = false;
    bool m_ShowLabels = false;
    quint8 m_Direction = 0;
    quint8 m_Major = 1;
    quint8 m_Minor = 1;
    QColor m_ScaleColour;
    float m_LabelMin = 0;
    float m_LabelMax = 0;
    bool m_Increasing = true;
    QFont m_ScaleFont;
    qint8 m_Decimals = 0;
    CustomSlider* m_Slider = nullptr;
    std::unique_ptr<BaseExDisplayFnc> m_Display;
    std::unique_ptr<BaseExTouchFnc> m_Touch;
    std::unique_ptr<BaseExInform> m_Inform;
    std::unique_ptr<BaseSliderData> m_Data;
    // the register's first delivery, which the knob waits for
    FirstAnswer m_Answer;
    MyLabel* m_Overlay = nullptr;
    LogVarEvent* m_Log = nullptr;
    KeyBuff* m_Keyboards = nullptr;
    bool m_Banned = false;
    bool m_Held = false;
    FixedLayer m_ScaleLayer;
    // The bytes of the record from its place to its conditions, when it
    // was read whole from a stream that can tell them; empty otherwise.
    QByteArray m_Record;
    RefreshDemand m_Demand{this, [this] { slotTimeUpdate(); }};
};
