/*
 * Draws a profile made of rectangular slots, taken from the elements of a recipe, over a pair of
 * axes with two zoom buttons. slotTimeUpdate counts ticks and calls Refresh, which reads the
 * registers, sets the scales and then turns the elements into rectangles in m_Slots with their
 * marks in m_Marks. Refresh asks for a repaint only when the resulting Look differs from the last
 * one. paintEvent works from these members and reads just the correction bit itself. A zoom click
 * changes the scales at once, while the rectangles follow at the next refresh.
 */
#include "locus/LocusChart.h"
#include "locus/LocusZoomButton.h"

#include "BcdDigits.h"
#include "DataAccess.h"
#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelServices.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "SpcData.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QDataStream>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

// Object kind 17.
[[maybe_unused]] static const bool s_LocusChartRegistered =
    ObjectFactory::Register(17, &ObjectFactory::Make<LocusChart>);

namespace LocusChartLook {

// The chart refreshes on one displayed tick in this many plus one.
constexpr quint16 RefreshTicks = 40;
// A slot's four values; the element interval adds more after them.
constexpr int SlotValues = 4;
// At most this many slots' elements are read.
constexpr int MaxSlots = 80;
// Change of the zoom factor per click: 1.0 becomes 1.25 or 0.75.
constexpr double ZoomStep = 0.25;
// The current recipe group and ratio, read as signed 16-bit local words.
constexpr quint16 SignedLocal = 1 << 13;

QPen Pen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine, Qt::PenCapStyle cap = Qt::SquareCap,
         Qt::PenJoinStyle join = Qt::BevelJoin)
{
    return QPen(QBrush(colour), 2, style, cap, join);
}

// An arrow from `from` to `to`: its line, then a filled head 9 pixels long
// spread 0.5 radians to either side.
void Arrow(QPainter& painter, const QPointF& from, const QPointF& to)
{
    painter.drawLine(from, to);
    // Screen y grows downwards, and atan2 is fed the same way. For an arrow pointing right a is 0,
    // and the head's corners lie about 7.9 pixels back and 4.3 to either side.
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    QPainterPath head;
    head.setFillRule(Qt::OddEvenFill);
    head.moveTo(to - 9 * QPointF(std::cos(a - 0.5), std::sin(a - 0.5)));
    head.lineTo(to);
    head.lineTo(to - 9 * QPointF(std::cos(a + 0.5), std::sin(a + 0.5)));
    head.closeSubpath();
    painter.drawPath(head);
}

} // namespace LocusChartLook

LocusChart::LocusChart(QDataStream& stream, const ObjectContext& context)
    : QWidget(context.parent)
    , m_Recipes(context.services->recipes)
    , m_Screen(context.screen)
    , m_Index(context.locusIndex)
    , m_OnFrame(context.isFrame)
{
    using StreamRead::Checked;
    QRect rect;
    stream >> rect;
    ObjectFactory::TakePlace(this, stream, rect);
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    // The record's fields must be read in exactly this order; the interval and the correction
    // fields follow below.
    stream >> Checked(m_Background) >> Checked(m_SlotColour) >> m_HeightReg >> m_WidthReg >> m_MarkFinished
        >> Checked(m_FinishColour) >> m_FinishReg >> m_NextBlink >> m_NextReg >> m_Group >> m_Ratio
        >> m_FromRegisters >> m_StartElement >> m_ControlEnabled >> m_ControlReg;
    qint16 interval = 0;
    stream >> interval >> m_ReviseEnabled >> m_ReviseReg;
    m_Interval = quint16(interval);

    // Fetches the zoom under the same screen, index and frame flag with which the click handlers
    // store it.
    g_PublicFnc.GetLocusGain(m_Zoom, m_Screen, m_Index, m_OnFrame);
    const int w = width(), h = height();
    // A chart too small for margins gets none: height 40 gives a bottom margin of 40 and a top
    // margin of 20, height 39 gives 0 for both.
    m_BottomMargin = h - 1 > 38 ? 40 : 0;
    m_LeftMargin = w - 1 >= 19 ? 20 : 0;
    m_TopMargin = m_BottomMargin * 0.5;

    // Centres the 30 pixel buttons in the bottom margin: for height 240 and margin 40 the top is
    // 239 - 30 - 5 = 204, which leaves 5 pixels above and below.
    const int top = int((h - 1) - 30 - (m_BottomMargin - 30) * 0.5);
    QFont font(Utility::GetFontSontiOrSimSun().family());
    font.setPixelSize(25);
    // The chart is the buttons' parent, so Qt deletes them along with it.
    m_Add = new LocusZoomButton(QStringLiteral("+"), m_SlotColour.toRgb(), m_Background.toRgb(), this);
    m_Dec = new LocusZoomButton(QStringLiteral("-"), m_SlotColour.toRgb(), m_Background.toRgb(), this);
    m_Add->setGeometry(90, top, 30, 30);
    m_Dec->setGeometry(130, top, 30, 30);
    for (QPushButton* button : {m_Add, m_Dec})
        button->setFont(font);
    connect(m_Add, &QPushButton::clicked, this, &LocusChart::slotBtnAddClicked);
    connect(m_Dec, &QPushButton::clicked, this, &LocusChart::slotBtnDecClicked);
    // it counts the ticks between its refreshes, and the recipe's values
    // change without a register store
    m_Demand.Set(DisplayCondition::Holds(m_Display.get()));
}

LocusChart::~LocusChart() = default;

// Reads a register as a number and gives 0 for an attribute above 0x9FFF or for digits that are no
// BCD. A profile size of 0 in turn makes the scale 0, and then only the frame is painted.
double LocusChart::GetRegisterData(const StcRegTriple& reg)
{
    if (reg.attribute > 0x9FFF)
        return 0;
    double value = DataReadWithCast<double>(reg.address, reg.sendCode, reg.attribute);
    // digits the register cannot hold as BCD are no size of the profile
    return BcdPlain(reg.attribute, value) ? value : 0;
}

void LocusChart::slotTimeUpdate()
{
    // hidden, it counts no ticks; what shows it again is a change of what
    // its display condition reads, which refreshes it
    const int ticks = m_Demand.Ticks();
    const bool shown = DisplayCondition::Apply(this, m_Display.get());
    if (!shown) {
        m_Demand.Set(false);
        return;
    }
    // The refresh comes on the tick after RefreshTicks counted ones; the
    // ticks the window slept through count as refreshes that fell short.
    m_Ticks = quint16(m_Ticks + ticks - 1);
    // From m_Ticks 0 and one tick, the count becomes 1 and a wake-up in 40 ticks is requested;
    // those give 1 + 40 - 1 = 40, which ends the wait. An earlier wake-up only advances the count
    // and asks for the remainder.
    if (m_Ticks < LocusChartLook::RefreshTicks) {
        ++m_Ticks;
        m_Demand.DueIn(LocusChartLook::RefreshTicks + 1 - m_Ticks);
        return;
    }
    m_Ticks = 0;
    m_Demand.DueIn(LocusChartLook::RefreshTicks + 1);
    Refresh();
}

// The order matters: the scales must be set before CollectSlots uses them, and the recipe store
// must take over the registers, and group and ratio be known, before ElementValues reads the
// elements.
void LocusChart::Refresh()
{
    const double profileWidth = GetRegisterData(m_WidthReg);
    const double profileHeight = GetRegisterData(m_HeightReg);
    if (m_MarkFinished)
        m_Finished = qint32(std::floor(GetRegisterData(m_FinishReg)));
    // The phase flips at each refresh, so with blinking enabled the look always differs and every
    // refresh repaints.
    if (m_NextBlink) {
        m_Next = qint32(std::floor(GetRegisterData(m_NextReg)));
        m_BlinkPhase = !m_BlinkPhase;
    }
    if (m_ControlEnabled)
        m_ControlState = DataRead<bool>(m_ControlReg.address, m_ControlReg.sendCode, m_ControlReg.attribute);
    // The zoom handlers update the scales themselves, so only a new profile size needs this.
    if (profileHeight != m_LastHeight || profileWidth != m_LastWidth) {
        m_LastHeight = profileHeight;
        m_LastWidth = profileWidth;
        UpdateScales();
    }
    if (m_Recipes)
        m_Recipes->SaveRegisterDataToRecipe();
    // These replace the group and ratio of the record. Being signed, they can be negative, for
    // which ElementValues returns an empty list.
    if (m_FromRegisters) {
        m_Group = DataRead<short>(SysReg::RecipeGroup, 0, LocusChartLook::SignedLocal);
        m_Ratio = DataRead<short>(SysReg::RecipeRatio, 0, LocusChartLook::SignedLocal);
    }
    CollectSlots(ElementValues());
    Look look = CurrentLook();
    // m_Shown is empty before the first refresh, so that one always paints.
    if (m_Shown && *m_Shown == look)
        return;
    m_Shown = std::move(look);
    update();
}

// Whatever the painting uses and a refresh can change has to be in Look and compared here; a value
// left out would change without a repaint.
bool LocusChart::Look::operator==(const Look& other) const
{
    return rects == other.rects && marks == other.marks && finished == other.finished && next == other.next
        && blinkPhase == other.blinkPhase && controlState == other.controlState && revised == other.revised
        && vScale == other.vScale && hScale == other.hScale;
}

LocusChart::Look LocusChart::CurrentLook() const
{
    Look look;
    look.rects = m_Slots;
    look.marks = m_Marks;
    look.finished = m_Finished;
    look.next = m_Next;
    look.blinkPhase = m_BlinkPhase;
    look.controlState = m_ControlState;
    // the painting reads the correction bit itself
    look.revised = m_ReviseEnabled && DataRead<bool>(m_ReviseReg.address, m_ReviseReg.sendCode, m_ReviseReg.attribute);
    look.vScale = m_VScale;
    look.hScale = m_HScale;
    return look;
}

// The axes' lengths follow from the chart's size alone, so the scale is
// right from the first refresh on, painted or not.
void LocusChart::UpdateScales()
{
    const double axisHeight = std::abs(AxisLine() - m_TopMargin);
    const double axisWidth = std::abs((width() - 1) - m_LeftMargin);
    // Pixels per profile unit: an axis of 180 pixels and a height of 90 give 2, and with zoom 1.25
    // the final scale is 2.5. A size of 0 gives scale 0 instead of a division by zero. The base
    // scales stay free of the zoom so that a click can rescale without reading the registers.
    m_BaseVScale = m_LastHeight == 0 ? 0 : axisHeight / std::abs(m_LastHeight);
    m_BaseHScale = m_LastWidth == 0 ? 0 : axisWidth / std::abs(m_LastWidth);
    m_VScale = m_BaseVScale * m_Zoom;
    m_HScale = m_Zoom * m_BaseHScale;
}

// Sets the scales and stores the zoom but asks for no repaint; m_Slots keeps its old rectangles
// until the next refresh, which sees the changed scales in the look.
void LocusChart::slotBtnAddClicked()
{
    m_Zoom += LocusChartLook::ZoomStep;
    m_VScale = m_Zoom * m_BaseVScale;
    m_HScale = m_Zoom * m_BaseHScale;
    g_PublicFnc.ReplaceLocusGain(m_Zoom, m_Screen, m_Index, m_OnFrame);
    PublicFnc::TouchBell();
}

// The counterpart of slotBtnAddClicked. When the zoom reaches 0 or less, the scales are no longer
// positive and paintEvent leaves the profile out.
void LocusChart::slotBtnDecClicked()
{
    m_Zoom -= LocusChartLook::ZoomStep;
    m_VScale = m_Zoom * m_BaseVScale;
    m_HScale = m_Zoom * m_BaseHScale;
    g_PublicFnc.ReplaceLocusGain(m_Zoom, m_Screen, m_Index, m_OnFrame);
    PublicFnc::TouchBell();
}

// Collects the elements of the current group and ratio from the start element on. Without a recipe
// store, or with a group, ratio or start element out of range, the list is empty and the chart
// shows no slots.
QList<QVariant> LocusChart::ElementValues() const
{
    QList<QVariant> values;
    if (!m_Recipes || m_Group < 0 || m_Group >= m_Recipes->Groups().size())
        return values;
    const StcRecipeParam& group = m_Recipes->Groups().at(m_Group);
    const int elements = group.elements.size();
    if (m_StartElement < 0 || m_StartElement >= elements)
        return values;
    const int end = int(std::min<qint64>(elements, qint64(m_StartElement)
                                                       + qint64(LocusChartLook::MaxSlots) * (m_Interval + 1)));
    if (m_Ratio < 0 || m_Ratio >= m_Recipes->RatioCount(quint16(m_Group)) || m_StartElement >= end)
        return values;
    const int wordsPerRatio = group.WordsPerRatio();
    for (int i = m_StartElement; i < end; ++i) {
        // The ratios lie one after another in the table: offset 3, ratio 2 and 10 words per ratio
        // give 2 * 10 + 3 = 23.
        const quint16 index = quint16(group.elements.at(i).DataOffset + m_Ratio * wordsPerRatio);
        values << m_Recipes->GetRecipeToTable(quint16(m_Group), index, quint16(i), group.totalDigits.value(i),
                                              group.fractionDigits.value(i));
    }
    return values;
}

// Turns the flat list into one rectangle and one mark per slot. The first four values of each
// stride are the top's height above the axis, the width, the height and the mark; the interval's
// values after them are skipped.
void LocusChart::CollectSlots(const QList<QVariant>& values)
{
    m_Slots.clear();
    m_Marks.clear();
    const int stride = int(m_Interval) + LocusChartLook::SlotValues;
    const int rest = values.size() % stride;
    // a last group with at least a slot's four values still makes a slot
    const int used = values.size() - rest + (rest >= LocusChartLook::SlotValues ? LocusChartLook::SlotValues : 0);
    const double axis = AxisLine();
    for (int at = 0; at + LocusChartLook::SlotValues <= used; at += stride) {
        double x = m_LeftMargin;
        // Heights count upwards from the axis, pixels downwards: with the axis at 200 and scale 2,
        // a value of 50 gives y = 100.
        double y = axis - m_VScale * values.at(at).toReal();
        const double w = m_HScale * values.at(at + 1).toReal();
        double h = m_VScale * values.at(at + 2).toReal();
        // Cuts off what rises above the top margin without moving the lower edge: y 10, h 60 and
        // margin 20 become y 20, h 50.
        if (y < m_TopMargin) {
            h -= m_TopMargin - y;
            y = m_TopMargin;
        }
        if (axis < y + h)
            h = axis - y;
        // A slot clipped to no height is still added, so that slot numbers, marks and the finished
        // count stay in step; DrawRects skips it.
        m_Slots.append(QRectF(x, y, w, h));
        m_Marks.append(values.at(at + 3));
    }
}

void LocusChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(QFont(QStringLiteral("宋体")));
    PaintFrame(painter);
    // Either scale is 0 while a profile size is 0 or unreadable, so only the frame appears then.
    if (m_HScale > 0 && m_VScale > 0)
        PaintLocus(painter);
}

void LocusChart::PaintFrame(QPainter& painter)
{
    using LocusChartLook::Arrow;
    const double w = width(), h = height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(m_Background, Qt::SolidPattern));
    painter.drawRect(QRectF(0, 0, w - 1, h - 1));
    painter.setPen(LocusChartLook::Pen(m_SlotColour));
    const double axis = AxisLine();
    painter.drawLine(QPointF(m_LeftMargin, m_TopMargin), QPointF(w - 1, m_TopMargin));
    painter.drawLine(QPointF(m_LeftMargin, m_TopMargin), QPointF(m_LeftMargin, axis));
    painter.drawLine(QPointF(m_LeftMargin, axis), QPointF(w - 1, axis));

    // Arrow sets no colours itself: this pen draws its line and outline, this brush fills its
    // head.
    painter.setPen(LocusChartLook::Pen(Qt::green, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(QBrush(Qt::green, Qt::SolidPattern));
    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(QPointF(1.5 * m_LeftMargin, (h - 1) - m_BottomMargin * 0.25), QStringLiteral("Y+"));
    painter.drawText(QPointF(2, (h - 1) - m_BottomMargin * 0.25), QStringLiteral("Z+"));
    Arrow(painter, QPointF(50, (h - 1) - m_BottomMargin * 0.5), QPointF(80, (h - 1) - m_BottomMargin * 0.5));
    Arrow(painter, QPointF(m_LeftMargin * 0.5, (h - 1) - 30), QPointF(m_LeftMargin * 0.5, (h - 1) - 60));
}

// Gives the index of the slot to leave out in this phase, or -1, which matches no slot. m_Next
// counts from 1, so 3 means index 2. As finished is at least 0, a match implies m_Next >= 1 and a
// valid index.
int LocusChart::BlinkingSlot(int finished) const
{
    if (m_NextBlink && !m_ControlState && finished < m_Next && m_Next <= m_Slots.size() && m_BlinkPhase)
        return m_Next - 1;
    return -1;
}

// Paints in layers that rely on their order: finished outlines, pending outlines, the cuts below
// marked slots with their dashed edges, and last the slots' interiors.
void LocusChart::PaintLocus(QPainter& painter)
{
    painter.setBrush(Qt::NoBrush);
    const double axis = AxisLine();
    const double axisHeight = std::abs(axis - m_TopMargin);
    // the profile cut away below each marked slot, down to the axis
    struct Region
    {
        int slot;
        QRectF rect;
    };
    QVector<Region> regions;
    for (int j = 0; j < m_Slots.size(); ++j) {
        if (m_Marks.at(j).toUInt() != 1)
            continue;
        const QRectF& s = m_Slots.at(j);
        const double bottom = s.y() + s.height();
        // Reaches one pixel beyond the slot's lower edge and the axis, to cover their 2 pixel
        // lines: with the axis at 200 and bottom at 150 it runs from 149 to 201.
        regions.append({j, QRectF(s.x() - 1, bottom - 1, (s.x() + s.width()) - m_LeftMargin,
                                  axisHeight + m_TopMargin - bottom + 2)});
    }
    // A copy, so that the correction below does not add up in m_Slots from one painting to the
    // next.
    QVector<QRectF> drawn = m_Slots;
    if (m_ReviseEnabled && !regions.isEmpty()
        && DataRead<bool>(m_ReviseReg.address, m_ReviseReg.sendCode, m_ReviseReg.attribute)) {
        // The correction needs a single reference; with several marked slots the error text takes
        // the profile's place.
        if (regions.size() > 1) {
            DisplayError(painter);
            return;
        }
        // the correction lengthens, for this painting only, every slot
        // that lies below the reference slot's cut
        const Region& reference = regions.first();
        for (int j = 0; j < drawn.size(); ++j) {
            // A lower slot 100 wide becomes 140 wide when the reference cut is 40 wide.
            if (j != reference.slot && reference.rect.y() < drawn.at(j).y())
                drawn[j].setWidth(drawn.at(j).width() + reference.rect.width());
        }
    }
    int finished = 0;
    // While the control bit is on, no slot counts as finished and none blinks. Otherwise the count
    // is held within the slots: with 5 slots, 12 becomes 5 and -1 becomes 0.
    if (m_MarkFinished && !m_ControlState) {
        m_Finished = std::min<qint32>(m_Finished, drawn.size());
        finished = std::max<qint32>(0, m_Finished);
    }
    const int blinking = BlinkingSlot(finished);
    QVector<QRectF> pending;
    for (int j = finished; j < drawn.size(); ++j) {
        if (j != blinking)
            pending.append(drawn.at(j));
    }
    DrawRects(painter, drawn.mid(0, finished), true);
    DrawRects(painter, pending, false);

    // Narrow cuts come first: they share the left edge and run down to the axis, so a wider cut
    // then paints over a narrower one's dashed edge where they overlap. The slot number travels
    // with the region because sorting breaks the slot order.
    std::stable_sort(regions.begin(), regions.end(),
                     [](const Region& a, const Region& b) { return a.rect.width() < b.rect.width(); });
    for (const Region& region : qAsConst(regions)) {
        const QRectF& r = region.rect;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(m_Background, Qt::SolidPattern));
        painter.drawRect(r);
        painter.setBrush(Qt::NoBrush);
        // Undoes the one pixel shift of the region, which gives the slot's right edge.
        const double x = r.x() + r.width() + 1;
        painter.setPen(LocusChartLook::Pen(region.slot < finished ? m_FinishColour : m_SlotColour, Qt::DashLine));
        painter.drawLine(QPointF(x, r.y()), QPointF(x, r.y() + r.height() - 3));
        // The blinking slot's outline was left out above, so its dashed edge is painted over as
        // well.
        if (region.slot == blinking) {
            painter.setPen(LocusChartLook::Pen(m_Background, Qt::DashLine));
            painter.drawLine(QPointF(x, r.y()), QPointF(x, r.y() + r.height() - 1));
        }
    }
    for (const QRectF& s : qAsConst(drawn)) {
        // Clears whatever earlier layers drew across a slot's inside; the inset of one pixel
        // spares the outline.
        if (s.width() > 0 && s.height() > 0)
            painter.fillRect(QRectF(s.x() + 1, s.y() + 1, s.width() - 2, s.height() - 2), m_Background);
    }
}

// Draws the outlines edge by edge instead of as rectangles, because an edge on the profile's
// border is erased with the background colour rather than drawn.
void LocusChart::DrawRects(QPainter& painter, const QVector<QRectF>& rects, bool finished) const
{
    const QPen edge = LocusChartLook::Pen(finished ? m_FinishColour : m_SlotColour);
    const QPen erase = LocusChartLook::Pen(m_Background);
    const double axis = AxisLine();
    for (const QRectF& r : rects) {
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        const double x = r.x(), y = r.y(), right = x + r.width(), bottom = y + r.height();
        // The slot touches or was clipped at the top margin, so its upper edge becomes an opening.
        // Ending 2 pixels short of the right edge keeps that corner.
        if (y <= m_TopMargin) {
            painter.setPen(erase);
            painter.drawLine(QPointF(x - 2, y), QPointF(right - 2, y));
        } else {
            painter.setPen(edge);
            painter.drawLine(QPointF(x, y), QPointF(right, y));
        }
        painter.setPen(edge);
        painter.drawLine(QPointF(right, y), QPointF(right, bottom));
        // Likewise at the axis: a slot that reaches it has no lower edge and wipes the axis line
        // over its width.
        if (bottom >= axis) {
            painter.setPen(erase);
            painter.drawLine(QPointF(x - 2, bottom), QPointF(right - 2, bottom));
        } else {
            painter.setPen(edge);
            painter.drawLine(QPointF(x, bottom), QPointF(right, bottom));
        }
        // open towards the profile's left edge
        painter.setPen(erase);
        painter.drawLine(QPointF(x, y + 2), QPointF(x, bottom - 2));
    }
}

// Writes the message at mid-height onto the frame, which is already painted; any language but
// English gets the Chinese text.
void LocusChart::DisplayError(QPainter& painter) const
{
    painter.setPen(QColor(Qt::red));
    painter.setBrush(QBrush(Qt::red, Qt::SolidPattern));
    const QString text =
        PublicFnc::GetSysLanguage() == QLatin1String("English") ? QStringLiteral("data error!") : QStringLiteral("数据错误!");
    painter.drawText(QPoint(int(m_LeftMargin + 5), height() / 2), text);
}
