#include "controls/CustomSlider.h"

#include "SheetLooks.h"
#include "faces/FixedLayer.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QSet>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <cmath>

namespace CustomSliderStyle {

// A press anywhere on the groove takes the knob there: a touch screen has
// no page steps, and the knob must be in hand for the drag that may follow.
class AbsoluteSetStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton;
        if (hint == SH_Slider_PageSetButtons)
            return Qt::NoButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The pictures of sliders at rest painted so far; forgotten all together
// when full.
constexpr int MaxSeen = 4096;

QSet<QByteArray>& SeenOnce()
{
    static QSet<QByteArray> seen;
    return seen;
}

// How the knob of a look travels: `length` from one end of the range to
// the other (-1: the style places it otherwise), from where it stands at
// the low end.
struct Travel
{
    int length = -1;
    QRect atLow;
    int start = 0;
};

// The knobs' travels by look; forgotten all together when full.
QHash<QByteArray, Travel>& Travels()
{
    static QHash<QByteArray, Travel> travels;
    return travels;
}

// The knob's place along the slider's length.
int AlongLength(const QRect& knob, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? knob.x() : knob.y();
}

// Where a knob of `travel` stands at `position`, the rest of the look
// `option`'s.
QRect Placed(const Travel& travel, const QStyleOptionSlider& option, int position)
{
    QRect placed = travel.atLow;
    const int along = travel.start
        + QStyle::sliderPositionFromValue(option.minimum, option.maximum, position, travel.length, option.upsideDown);
    if (option.orientation == Qt::Horizontal)
        placed.moveLeft(along);
    else
        placed.moveTop(along);
    return placed;
}

} // namespace CustomSliderStyle

QStyle* CustomSlider::NewPressStyle()
{
    return new CustomSliderStyle::AbsoluteSetStyle;
}

QStyle* CustomSlider::SharedLook(Qt::Orientation orientation, const QString& sheet, const QWidget* parent)
{
    if (sheet.isEmpty())
        return nullptr;
    const auto makeLook = [orientation, &sheet] {
        auto* look = new QSlider(orientation);
        QStyle* press = NewPressStyle();
        press->setParent(look);
        look->setStyle(press);
        look->setStyleSheet(sheet);
        return look;
    };
    const QString name = QStringLiteral("QSlider ") + QString::number(int(orientation)) + QLatin1Char('|') + sheet;
    return SheetLooks::StyleOf(name, parent, makeLook);
}

CustomSlider::CustomSlider(quint8 direction, bool increasing, QWidget* parent, const QString& sheet)
    : QSlider(direction < 2 ? Qt::Horizontal : Qt::Vertical, parent)
    , m_Direction(direction)
    , m_Increasing(increasing)
    , m_Sheet(sheet)
{
    if (QStyle* look = SharedLook(orientation(), sheet, parent)) {
        setStyle(look);
    } else {
        QStyle* style = NewPressStyle();
        style->setParent(this);
        setStyle(style);
        if (!sheet.isEmpty())
            setStyleSheet(sheet);
    }
    // the panel has neither keys nor a wheel for it
    setFocusPolicy(Qt::NoFocus);
}

void CustomSlider::SetKnobShown(bool shown)
{
    if (shown == m_KnobShown)
        return;
    m_KnobShown = shown;
    m_ShownKnob.clear();
    m_ShownLook.clear();
    update();
}

void CustomSlider::Renew()
{
    m_KnobShown = true;
    m_Moved = false;
    m_Pressed = false;
    m_Mapped = false;
    m_LastValue = 0;
    m_ShownKnob.clear();
    m_ShownLook.clear();
    m_ShownTravel = -1;
    m_ShownPosition = 0;
    m_ShownInputs = {};
    m_ShownUpsideDown = false;
    m_Kept = false;
}

void CustomSlider::Follow(int value)
{
    const int bounded = qBound(minimum(), value, maximum());
    if (bounded == QSlider::value() && bounded == QSlider::sliderPosition()) {
        m_Kept = false;
        return;
    }
    if (ShownLookHolds() && ShownAlong(bounded) == ShownAlong(m_ShownPosition)) {
        m_Kept = true;
        m_KeptValue = bounded;
        return;
    }
    m_Kept = false;
    const QSignalBlocker quiet(this);
    QSlider::setValue(bounded);
}

void CustomSlider::setValue(int value)
{
    m_Kept = false;
    QSlider::setValue(value);
}

void CustomSlider::HandOver()
{
    if (!m_Kept)
        return;
    m_Kept = false;
    const QSignalBlocker quiet(this);
    QSlider::setValue(m_KeptValue);
}

bool CustomSlider::event(QEvent* event)
{
    // whatever Qt's slider does for an event may read its value
    HandOver();
    return QSlider::event(event);
}

void CustomSlider::SetReference(const QPointF& first, const QPointF& last)
{
    m_First = first;
    m_Last = last;
}

bool CustomSlider::MapPress(const QPointF& point, int* value) const
{
    const bool horizontal = m_Direction < 2;
    const double a = horizontal ? m_First.x() : m_First.y();
    const double b = horizontal ? m_Last.x() : m_Last.y();
    if (a == b)
        return false;
    const double p = std::floor((horizontal ? point.x() : point.y()) + 0.5);
    double fraction = 0;
    if (horizontal)
        fraction = m_Increasing ? (p - a) / (b - a) : (b - p) / (b - a);
    else
        fraction = m_Increasing ? (b - p) / (b - a) : (p - a) / (b - a);
    fraction = qBound(0.0, fraction, 1.0);
    // In double: the span of a 32-bit range does not fit an int, and a float
    // keeps 24 bits only, which round the top of a 32-bit range to 2^31,
    // past an int (a press at the top wrote the minimum), and the two ends
    // of a narrow range near it onto each other.
    const double low = minimum();
    const double high = maximum();
    const double mapped = qBound(low, (high - low) * fraction + low, high);
    *value = qBound(minimum(), int(std::floor(mapped + 0.5)), maximum());
    return true;
}

void CustomSlider::mousePressEvent(QMouseEvent* event)
{
    QSlider::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_Pressed = true;
    m_Moved = false;
    int value = 0;
    m_Mapped = MapPress(event->localPos(), &value);
    if (!m_Mapped)
        return;
    m_LastValue = value;
    setValue(value);
    emit signalTouchedValue(value);
}

void CustomSlider::mouseMoveEvent(QMouseEvent* event)
{
    QSlider::mouseMoveEvent(event);
    if (m_Pressed && isSliderDown()) {
        m_Moved = true;
        m_LastValue = sliderPosition();
    }
}

void CustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = m_Pressed;
    // the slider takes the dragged position as its value here
    QSlider::mouseReleaseEvent(event);
    m_Pressed = false;
    if (!wasPressed)
        return;
    if (m_Moved || !m_Mapped)
        emit signalTouchedValue(value());
    m_Moved = false;
    emit signalSliderReleasedAt(m_LastValue);
}

void CustomSlider::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void CustomSlider::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

bool CustomSlider::AtRest(QStyleOptionSlider* option) const
{
    if (isSliderDown() || underMouse() || !SheetLooks::LookOf(style()))
        return false;
    initStyleOption(option);
    option->subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (tickPosition() != NoTicks)
        option->subControls |= QStyle::SC_SliderTickmarks;
    option->activeSubControls = QStyle::SC_None;
    return true;
}

QByteArray CustomSlider::RestPicture(const QStyleOptionSlider& option, const QRect& knob, bool withValue) const
{
    // the value stands in the name by its knob when a knob is given
    const qint64 position = withValue ? qint64(option.sliderPosition) : 0;
    const qint64 value = withValue ? qint64(option.sliderValue) : 0;
    const qint64 fields[] = {qint64(quintptr(style())), option.palette.cacheKey(), qint64(option.state),
                             qint64(option.direction), qint64(option.orientation), qint64(option.minimum),
                             qint64(option.maximum), knob.isNull() ? position : knob.x(),
                             knob.isNull() ? value : knob.y(), knob.width(), knob.height(),
                             qint64(option.singleStep), qint64(option.pageStep), qint64(option.upsideDown),
                             qint64(option.tickPosition), qint64(option.tickInterval), qint64(option.subControls),
                             option.rect.width(), option.rect.height()};
    return QByteArray(reinterpret_cast<const char*>(fields), sizeof fields);
}

QRect CustomSlider::Knob(const QStyleOptionSlider& option) const
{
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

int CustomSlider::KnobTravel(const QStyleOptionSlider& option, const QByteArray& look, QRect* knob) const
{
    using CustomSliderStyle::Travel;
    QHash<QByteArray, Travel>& travels = CustomSliderStyle::Travels();
    auto known = travels.constFind(look);
    if (known == travels.constEnd()) {
        // Measured from the knob at both ends of the range, and taken only
        // when the knob stands where that travel puts it at values between
        // them too: a style that places it another way is asked at every
        // value.
        const auto knobAt = [this, &option](int position) {
            QStyleOptionSlider at = option;
            at.sliderPosition = position;
            at.sliderValue = position;
            return Knob(at);
        };
        const int low = option.minimum, high = option.maximum;
        Travel travel;
        travel.atLow = knobAt(low);
        const QRect atHigh = knobAt(high);
        const int lowAlong = CustomSliderStyle::AlongLength(travel.atLow, option.orientation);
        travel.length = qAbs(CustomSliderStyle::AlongLength(atHigh, option.orientation) - lowAlong);
        travel.start = lowAlong - QStyle::sliderPositionFromValue(low, high, low, travel.length, option.upsideDown);
        const auto placed = [&](int position) { return CustomSliderStyle::Placed(travel, option, position); };
        bool linear = high > low && placed(high) == atHigh;
        // the ends, the quarters and points off them, and the value shown
        const qint64 span = qint64(high) - low;
        for (const qint64 part : {1, 2, 3}) {
            for (const qint64 off : {-1, 0, 1}) {
                const int position = int(qBound<qint64>(low, low + span * part / 4 + off, high));
                linear = linear && knobAt(position) == placed(position);
            }
        }
        linear = linear && Knob(option) == placed(option.sliderPosition);
        if (!linear)
            travel = Travel();
        if (travels.size() >= CustomSliderStyle::MaxSeen)
            travels.clear();
        known = travels.insert(look, travel);
    }
    const Travel& travel = known.value();
    // A slider of a new screen asks its style sheet for its knob once the
    // sheet's rules for the knob are worked out for that slider, which
    // costs a slider's first paint more than the rest of it.
    if (knob)
        *knob = travel.length >= 0 ? CustomSliderStyle::Placed(travel, option, option.sliderPosition) : Knob(option);
    return travel.length;
}

CustomSlider::LookInputs CustomSlider::Inputs() const
{
    const QWidget* top = window();
    return {qint64(quintptr(style())), palette().cacheKey(), isEnabled(), hasFocus(), underMouse(), isSliderDown(),
            top->isActiveWindow(), top->testAttribute(Qt::WA_KeyboardFocusChange), isWindow(),
            qint64(layoutDirection()), width(), height(), qint64(orientation()), minimum(), maximum(),
            qint64(tickPosition()), tickInterval(), invertedAppearance(), singleStep(), pageStep()};
}

bool CustomSlider::ShownLookHolds() const
{
    return m_ShownTravel >= 0 && !m_ShownKnob.isEmpty() && Inputs() == m_ShownInputs && SheetLooks::LookOf(style());
}

int CustomSlider::ShownAlong(int position) const
{
    return QStyle::sliderPositionFromValue(minimum(), maximum(), position, m_ShownTravel, m_ShownUpsideDown);
}

void CustomSlider::sliderChange(SliderChange change)
{
    // A slider at rest draws its value as the place of its knob: the
    // groove and the pages on either side of the knob follow the knob, so
    // a new value whose knob stands where the shown one stands shows the
    // same picture. A register stepping through a wide range on a short
    // slider moves the knob once in many values. Where the style places
    // the knob by its travel, the place is computed from the value alone.
    // Asking the style sheet for the knob, and even filling the style
    // option, costs more than the rest of the refresh: a slider whose
    // option would be filled as for its last paint, but for the value,
    // compares the knob's places without it.
    if (change == SliderValueChange && ShownLookHolds()) {
        if (ShownAlong(QSlider::sliderPosition()) == ShownAlong(m_ShownPosition))
            return;
        QSlider::sliderChange(change);
        return;
    }
    QStyleOptionSlider option;
    if (change == SliderValueChange && !m_ShownKnob.isEmpty() && AtRest(&option)) {
        if (m_ShownTravel >= 0 && RestPicture(option, QRect(), false) == m_ShownLook) {
            if (ShownAlong(option.sliderPosition) == ShownAlong(m_ShownPosition))
                return;
        } else if (RestPicture(option, Knob(option)) == m_ShownKnob) {
            return;
        }
    }
    QSlider::sliderChange(change);
}

void CustomSlider::paintEvent(QPaintEvent* event)
{
    // In hand or under the pointer the knob shows how it is touched: drawn
    // as the slider draws itself. At rest, sliders of one look, size and
    // value (a row of them, and the screen shown again) look alike: the
    // style sheet draws that picture once for the run.
    QStyleOptionSlider option;
    if (!m_KnobShown && !isSliderDown()) {
        // the groove and the ticks alone: a knob would stand for a value
        m_ShownKnob.clear();
        m_ShownLook.clear();
        initStyleOption(&option);
        option.subControls = QStyle::SC_SliderGroove;
        if (tickPosition() != NoTicks)
            option.subControls |= QStyle::SC_SliderTickmarks;
        option.activeSubControls = QStyle::SC_None;
        QPainter painter(this);
        style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
        return;
    }
    if (!AtRest(&option)) {
        m_ShownKnob.clear();
        m_ShownLook.clear();
        QSlider::paintEvent(event);
        return;
    }
    QRect knob;
    m_ShownLook = RestPicture(option, QRect(), false);
    m_ShownTravel = KnobTravel(option, m_ShownLook, &knob);
    m_ShownKnob = RestPicture(option, knob);
    m_ShownPosition = option.sliderPosition;
    m_ShownInputs = Inputs();
    m_ShownUpsideDown = option.upsideDown;
    const QByteArray name = RestPicture(option, QRect());
    // A picture seen once (a knob that follows a changing register) is
    // drawn as the slider draws itself, and kept only when it comes again.
    QSet<QByteArray>& seen = CustomSliderStyle::SeenOnce();
    if (!seen.contains(name)) {
        if (seen.size() >= CustomSliderStyle::MaxSeen)
            seen.clear();
        seen.insert(name);
        QSlider::paintEvent(event);
        return;
    }
    QPainter painter(this);
    FixedLayer picture;
    picture.Share(name);
    picture.Draw(&painter, QRectF(rect()), [this, &option](QPainter* layer, const QRectF&) {
        style()->drawComplexControl(QStyle::CC_Slider, &option, layer, this);
    });
}
