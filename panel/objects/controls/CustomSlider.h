#pragma once
// The slider control of a slider object. A press jumps the knob to the
// point of the scale the operator touched (the scale's first and last tick
// as the range's ends) and keeps the knob in hand for a drag; the value is
// taken from a touch only: the press, and the release after a drag. The
// value the object sets from its register is no touch. Without a scale to
// map onto, a press jumps the knob to the touched point of its groove and
// the release takes it. A slider whose value no device sent yet shows its
// groove without the knob, but while the operator holds it.
#include <QPointF>
#include <QByteArray>
#include <QSlider>
#include <QString>
#include <array>

class QStyleOptionSlider;

class CustomSlider : public QSlider
{
    Q_OBJECT
public:
    // direction: 0 and 1 horizontal, 2 and 3 vertical; increasing: the
    // value grows to the right or upwards. The slider looks as `sheet`
    // over its press style makes it look, through the look the sliders of
    // that sheet share (SheetLooks).
    CustomSlider(quint8 direction, bool increasing, QWidget* parent, const QString& sheet = QString());

    // The style sheet the slider looks as.
    const QString& Sheet() const { return m_Sheet; }

    // A new style that takes the knob to a press on the groove and has no
    // page steps, over the application's style.
    static QStyle* NewPressStyle();
    // The style a slider of this orientation and sheet under `parent`
    // shares with the sliders of its look; null where it takes its sheet
    // itself.
    static QStyle* SharedLook(Qt::Orientation orientation, const QString& sheet, const QWidget* parent);

    // As a slider just made: no touch under way or remembered, no picture
    // shown yet.
    void Renew();

    // Whether the knob is shown at rest (the value stands for what the
    // register holds); true from the start.
    void SetKnobShown(bool shown);
    bool KnobShown() const { return m_KnobShown; }

    // Shows `value`, bounded into the range, at rest, as setValue with the
    // slider's signals blocked does. Qt's slider tells the accessibility
    // layer of every new value, which costs a refresh more than the rest of
    // it: a value whose knob stands where the shown one stands shows no
    // other pixel, so it is kept here, and handed to Qt's slider as the
    // slider's next event comes (a paint, a touch), before Qt reads it.
    void Follow(int value);
    // The value and the knob's position, the one kept here included (Qt's
    // own are the last one handed over).
    int value() const { return m_Kept ? m_KeptValue : QSlider::value(); }
    int sliderPosition() const { return m_Kept ? m_KeptValue : QSlider::sliderPosition(); }
    // A value set drops the one kept here.
    void setValue(int value);

    // The scale's first and last tick, in this slider's coordinates.
    void SetReference(const QPointF& first, const QPointF& last);
    // The value of the slider's range a press at `point` stands for; false
    // without a scale to map onto (its first and last tick in one place).
    bool MapPress(const QPointF& point, int* value) const;

Q_SIGNALS:
    // A touch set the value: the press, or the release after a drag.
    void signalTouchedValue(int value);
    // The release, with the last value a press or a move set.
    void signalSliderReleasedAt(int value);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    // Fills the option the slider paints itself with at rest; false while
    // it is in hand, under the pointer or not of a shared look.
    bool AtRest(QStyleOptionSlider* option) const;
    // What the picture at rest depends on; with `knob` not null, the value
    // by the place of its knob; without the value, the look its values
    // share.
    QByteArray RestPicture(const QStyleOptionSlider& option, const QRect& knob, bool withValue = true) const;
    QRect Knob(const QStyleOptionSlider& option) const;
    // Whether the slider would be painted at rest as at its last paint but
    // for the value, its knob placed by the look's travel: then only the
    // knob's place along that travel tells pictures apart.
    bool ShownLookHolds() const;
    int ShownAlong(int position) const;
    // Hands the value kept here to Qt's slider.
    void HandOver();
    // How far the knob of this look travels from one end of the range to
    // the other, when the style places it by QStyle::sliderPositionFromValue
    // over that distance (measured once a look); -1 when it does not.
    // `knob`, where given, takes where the knob of `option` stands: placed
    // by that travel, else asked of the style.
    int KnobTravel(const QStyleOptionSlider& option, const QByteArray& look, QRect* knob = nullptr) const;
    // What the slider's style option is filled from, but its value: while
    // these stay as they were at the last paint at rest, so does its look.
    using LookInputs = std::array<qint64, 20>;
    LookInputs Inputs() const;

    bool m_KnobShown = true;
    bool m_Moved = false;
    bool m_Pressed = false;
    bool m_Mapped = false;   // the press took its value from the scale
    int m_LastValue = 0;
    quint8 m_Direction;
    bool m_Increasing;
    QPointF m_First;
    QPointF m_Last;
    QString m_Sheet;
    // the picture the last paint at rest showed, by its knob; empty after
    // any other paint
    QByteArray m_ShownKnob;
    // the look of that paint, the knob's travel in it (-1: not known) and
    // the position shown
    QByteArray m_ShownLook;
    int m_ShownTravel = -1;
    int m_ShownPosition = 0;
    LookInputs m_ShownInputs{};
    bool m_ShownUpsideDown = false;
    // a value shown but not handed to Qt's slider yet
    bool m_Kept = false;
    int m_KeptValue = 0;
};
