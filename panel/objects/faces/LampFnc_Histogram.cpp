/*
 * Draws a number as a bar graph: a plain rectangle, a bar on a picture, or liquid in a tank
 * outline, with an optional scale. The constructor reads the record, taking the scale part from a
 * cache of decoded scales where it can. Refresh turns the registers into a ratio, a limit state
 * and blink flags, and reports a change only when one of the values it compares differs. Draw
 * works from those results and reads no register. ShareFixedLayers and NamePicture describe the
 * picture by its record and the same results, so what changes the pixels must reach the name too.
 */
#include "LampFnc_Histogram.h"

#include "ConstantField.h"
#include "DataAccess.h"
#include "FaceFill.h"
#include "KeptDecodings.h"
#include "LampFncFactory.h"
#include "PanelLog.h"
#include "PictureScramble.h"
#include "PublicFnc.h"
#include "StreamRead.h"
#include "Utility.h"
#include "WinControl.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QSvgRenderer>
#include <QtMath>
#include <cmath>
#include <type_traits>

namespace HistogramFace {

constexpr int LastStyle = 31;
constexpr int FramedBar = 0;

// One point of a liquid polygon: a corner Pi of the outline, the level
// line on the wall Pi-Pj, or the level line at a fraction of the width.
struct Point
{
    enum Kind { Corner, Edge, Level } kind;
    // i and j are indices into the outline's corners, counted from 0; a is a fraction of the
    // face's width and matters to Level points alone.
    int i = 0;
    int j = 0;
    double a = 0;
};
Point P(int i) { return {Point::Corner, i, 0, 0}; }
Point E(int i, int j) { return {Point::Edge, i, j, 0}; }
Point L(double a) { return {Point::Level, 0, 0, a}; }

// The liquid while the ratio lies above `bound` (or at it, `inclusive`).
struct Band
{
    // The bound is a ratio between 0 and 1. Liquid takes the first band that fits, so an outline
    // lists its bands from the highest bound down.
    double bound;
    bool inclusive;
    QVector<Point> points;
};

// A tank's shape for one style, in fractions of the face. The level moves within top and height:
// style 8 has top 0.15 and height 0.70, so its liquid stands on 0.85 and is full at 0.15.
struct Outline
{
    int style;
    QVector<QPointF> corners;
    double top;
    double height;
    QRectF scale;   // fractions of the face
    QVector<Band> bands;
};

const QVector<Outline>& Outlines()
{
    // A bound is the ratio at which the level passes a corner, where the polygon gains or loses
    // points. In style 8 the walls bend at 0.70 and the bottom lies at 0.85, so the bound is (0.85
    // - 0.70) / 0.70 = 0.2143. Whoever changes a corner, the top or the height must work the
    // bounds out again.
    static const QVector<Outline> outlines = {
        {8, {{0.15, 0.15}, {0.15, 0.70}, {0.40, 0.85}, {0.60, 0.85}, {0.85, 0.70}, {0.85, 0.15}}, 0.15, 0.70,
         {0.15, 0.15, 0.70, 0.70},
         {{0.21428571428571433, true, {L(0.15), P(1), P(2), P(3), P(4), L(0.85)}},
          {0, false, {E(1, 2), P(2), P(3), E(3, 4)}}}},
        {10, {{0.22, 0.10}, {0.22, 0.65}, {0.50, 0.90}, {0.78, 0.65}, {0.78, 0.10}}, 0.10, 0.80,
         {0.22, 0.10, 0.56, 0.80},
         {{0.3125, true, {L(0.22), P(1), P(2), P(3), L(0.78)}}, {0, false, {E(1, 2), P(2), E(2, 3)}}}},
        {20, {{0.20, 0.20}, {0.20, 0.70}, {0.49, 0.75}, {0.75, 0.70}, {0.75, 0.20}}, 0.20, 0.55,
         {0.20, 0.20, 0.55, 0.55},
         {{0.09090909090909091, true, {L(0.20), P(1), P(2), P(3), L(0.75)}}, {0, false, {E(1, 2), P(2), E(2, 3)}}}},
        {21,
         {{0.27, 0.20}, {0.20, 0.30}, {0.20, 0.60}, {0.27, 0.70}, {0.70, 0.70}, {0.77, 0.60}, {0.77, 0.30},
          {0.70, 0.20}},
         0.20, 0.50, {0.20, 0.20, 0.57, 0.50},
         {{0.8, false, {E(0, 1), P(1), P(2), P(3), P(4), P(5), P(6), E(6, 7)}},
          {0.2, false, {L(0.20), P(2), P(3), P(4), P(5), L(0.77)}},
          {0, false, {E(2, 3), P(3), P(4), E(4, 5)}}}},
        {26, {{0.27, 0.10}, {0.27, 0.30}, {0.50, 0.50}, {0.70, 0.30}, {0.70, 0.10}}, 0.10, 0.40,
         {0.27, 0.10, 0.43, 0.40},
         {{0.5, true, {L(0.27), P(1), P(2), P(3), L(0.70)}}, {0, false, {E(1, 2), P(2), E(2, 3)}}}},
        {27,
         {{0.48, 0.10}, {0.27, 0.20}, {0.27, 0.60}, {0.53, 0.80}, {0.78, 0.60}, {0.78, 0.20}, {0.58, 0.10}}, 0.10,
         0.70, {0.27, 0.10, 0.51, 0.70},
         {{0.8571428571428571, true, {E(0, 1), P(1), P(2), P(3), P(4), P(5), E(5, 6)}},
          {0.2857142857142857, false, {L(0.27), P(2), P(3), P(4), L(0.78)}},
          {0, false, {E(2, 3), P(3), E(3, 4)}}}},
        {30,
         {{0.33, 0.14}, {0.22, 0.22}, {0.22, 0.58}, {0.40, 0.75}, {0.60, 0.75}, {0.78, 0.58}, {0.78, 0.22},
          {0.66, 0.14}},
         0.14, 0.61, {0.22, 0.14, 0.50, 0.61},
         {{0.8688524590163935, true, {E(0, 1), P(1), P(2), P(3), P(4), P(5), P(6), E(6, 7)}},
          {0.278688524590164, false, {L(0.22), P(2), P(3), P(4), P(5), L(0.78)}},
          {0, false, {E(2, 3), P(3), P(4), E(4, 5)}}}},
    };
    return outlines;
}

// Null means that the style is no tank; DrawBarChrt and ShareFixedLayers use the result as that
// test. The table is static and constant, so the pointer stays valid.
const Outline* FindOutline(int style)
{
    for (const Outline& o : Outlines()) {
        if (o.style == style)
            return &o;
    }
    return nullptr;
}

// The liquid polygon of outline `o` in r at ratio `ratio`; empty at 0.
QPolygonF Liquid(const Outline& o, const QRectF& r, double ratio)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const auto corner = [&](int i) { return QPointF(x + o.corners[i].x() * w, y + o.corners[i].y() * h); };
    // The y coordinate grows downwards, hence 1 - ratio: style 8 at ratio 0.5 has its level at
    // 0.15 + 0.70 * 0.5 = 0.50 of the height.
    const double level = y + o.top * h + o.height * h * (1 - ratio);
    for (const Band& band : o.bands) {
        if (!(ratio > band.bound || (band.inclusive && ratio >= band.bound)))
            continue;
        QPolygonF polygon;
        for (const Point& p : band.points) {
            switch (p.kind) {
            case Point::Corner:
                polygon << corner(p.i);
                break;
            case Point::Level:
                polygon << QPointF(x + p.a * w, level);
                break;
            case Point::Edge: {
                const QPointF a = corner(p.i), b = corner(p.j);
                // The place where the level meets the sloping wall, by linear interpolation. Style
                // 8 at ratio 0.1 on a 100 by 100 face at the origin has level 78; the wall from
                // (15, 70) to (40, 85) is met at x = 8 * 25 / 15 + 15 = 28.3. An Edge must join
                // corners of different height, as those in the table do, or the divisor is 0.
                const double ex = (level - a.y()) * (b.x() - a.x()) / (b.y() - a.y()) + a.x();
                polygon << QPointF(float(ex), level);
                break;
            }
            }
        }
        return polygon;
    }
    return QPolygonF();
}

// Passes over `count` floats as operator>> would read them: doubles while
// the stream keeps double precision.
void SkipFloats(QDataStream& stream, quint32 count)
{
    const bool doubles =
        stream.version() >= QDataStream::Qt_4_6 && stream.floatingPointPrecision() == QDataStream::DoublePrecision;
    // Four numbers take 32 bytes as doubles and 16 as floats. ReadScale checks the count against a
    // limit of 16 first, so the product stays small.
    const int bytes = int(count) * (doubles ? 8 : 4);
    if (stream.skipRawData(bytes) != bytes)
        stream.setStatus(QDataStream::ReadPastEnd);
}

// The tolerance is relative, one part in 100000 of the smaller amount: 0.5 and 0.500004 are equal.
// Where one side is 0 the other must be 0 too, so a bar that leaves the empty state counts as
// changed.
bool FuzzyEqual(float a, float b)
{
    return std::fabs(a - b) * 100000.f <= qMin(std::fabs(a), std::fabs(b));
}

// Gives the share of the range that c fills; Refresh has already brought c into the range. For
// shorts from -100 to 300, c = 0 gives 100 / 400 = 0.25. Each branch gives 0 for an empty range
// instead of dividing by 0.
template<typename T>
float RatioOf(T c, T minimum, T maximum)
{
    if constexpr (std::is_floating_point<T>::value) {
        return maximum - minimum > 0 ? (c - minimum) / (maximum - minimum) : 0.f;
    } else if constexpr (std::is_same<T, unsigned int>::value) {
        return maximum != minimum ? float(quint32(c - minimum)) / float(quint32(maximum - minimum)) : 0.f;
    } else {
        // In 64 bits: the span of two 32-bit limits from a file may not fit in 32.
        const qint64 range = qint64(maximum) - qint64(minimum);
        return range >= 1 ? float(qint64(c) - qint64(minimum)) / float(range) : 0.f;
    }
}

} // namespace HistogramFace

namespace HistogramFace {

// A scale part longer than this (a long picture path) is not kept.
constexpr int MaxScaleBytes = 2048;

// The cache is made at the first call and shared by the bar graphs of all number types, as a scale
// does not depend on the type.
KeptDecodings<HistogramScale>& Scales()
{
    static KeptDecodings<HistogramScale> kept(HistogramScale::Kept, MaxScaleBytes);
    return kept;
}

// Counts the scale parts really decoded; one copied from the cache leaves it as it was.
int s_ScaleReads = 0;

} // namespace HistogramFace

int HistogramScale::Reads()
{
    return HistogramFace::s_ScaleReads;
}

// Reads the part of the record that describes the scale, the fill and the track. False means that
// a count in the style table was refused; the stream then stands inside the table, so the caller
// must not read on.
bool HistogramScale::ReadScale(QDataStream& stream, quint8 style)
{
    using StreamRead::Checked;
    using HistogramFace::Scales;
    // which fields come depends on the style
    const QByteArray kind(1, char(style));
    // The style belongs to the key because equal bytes decode differently under another style: it
    // decides whether a picture path comes first and which table row is kept.
    if (Scales().CopyKept(stream, *this, kind))
        return true;
    // The start has to be noted before the first field is read, since Keep needs it to know which
    // bytes this decoding came from.
    const qint64 start = Scales().Start(stream);
    ++HistogramFace::s_ScaleReads;
    qint8 fillStyle = 0;
    qint16 tick = 0, position = 0, major = 0, minor = 0, total = 0, decimals = 0;
    bool reversed = false;
    if (style >= 2 && style <= HistogramFace::LastStyle) {
        stream >> m_PicturePath;
        // The first character of the stored path gives way to the HMI path. An empty path stays
        // empty, which DrawImg takes as no picture.
        if (!m_PicturePath.isEmpty())
            m_PicturePath.replace(0, 1, Utility::s_HMIPath);
    }
    // The order is that of the record. The label ends and the line's two points are read to keep
    // the stream in step, but DrawBasicScale and DrawScale work them out anew before they use
    // them.
    stream >> m_Transparent >> m_ShowScale >> m_ShowScaleValues >> m_ShowBorder >> tick >> Checked(m_ScaleColor)
        >> position >> reversed >> major >> minor >> m_LabelPixels >> Checked(m_LabelColor) >> m_ScaleMin
        >> m_ScaleMax >> total >> decimals >> m_LabelLow >> m_LabelHigh >> m_LabelFont >> m_LineStart
        >> m_LineEnd >> Checked(m_FillBrush) >> Checked(m_PatternColor) >> fillStyle;
    // The table is indexed by the style: a few rows of four numbers each,
    // of which the face draws its own style's; the others are passed over
    // unread, as every bar graph's record carries the whole table.
    quint32 rows = 0;
    stream >> rows;
    if (!StreamRead::CountFits(stream, rows, 4, 64))
        return false;
    for (quint32 i = 0; i < rows && stream.status() == QDataStream::Ok; ++i) {
        quint32 columns = 0;
        stream >> columns;
        if (!StreamRead::CountFits(stream, columns, 8, 16))
            return false;
        // Another style's row is skipped by its byte length, so the next row's column count is
        // found in its place. If the table has no row for this style, m_Track stays empty and
        // DrawBarChrt finds fewer than four numbers.
        if (i != style) {
            HistogramFace::SkipFloats(stream, columns);
            continue;
        }
        for (quint32 c = 0; c < columns && stream.status() == QDataStream::Ok; ++c) {
            float v = 0;
            stream >> v;
            m_Track << v;
        }
    }
    m_FillStyle = quint8(fillStyle);
    m_TickLength = quint16(tick);
    m_ScalePosition = quint16(position);
    m_Major = quint16(major);
    m_Minor = quint16(minor);
    m_LabelDecimals = quint16(decimals);
    // A refused row or column count has returned before this step, so such a table does not enter
    // the cache.
    Scales().Keep(stream, start, *this, kind);
    return true;
}

template<typename T>
LampFnc_Histogram<T>::LampFnc_Histogram(QDataStream& stream)
{
    using StreamRead::Checked;
    qint8 style = 0, blinkMode = 0, direction = 0;
    stream >> style >> Checked(m_TrackColor) >> Checked(m_BorderColor) >> Checked(m_BarBrush) >> blinkMode
        >> m_BlinkByBit;
    m_Registers.Read(stream, m_BlinkBit);
    m_Style = quint8(style);
    // a damaged style table leaves the rest unread
    if (!ReadScale(stream, m_Style))
        return;
    m_Registers.Read(stream, m_Value);
    // The digits must be known before ReadPair runs, because it passes constant limits through
    // them. They follow from the value register's attribute, which has just been read.
    m_Digits = BcdDigits<T>(m_Value.attribute);
    stream >> m_RangeRegisters;
    ReadPair(stream, m_RangeRegisters, m_MinReg, m_MaxReg, m_Min, m_Max);
    stream >> direction >> m_Limits;
    // This flag is in the record even when limits are off, so it is read outside the condition;
    // moving it inside would shift the fields that follow.
    stream >> m_LimitRegisters;
    if (m_Limits) {
        ReadPair(stream, m_LimitRegisters, m_LowerReg, m_UpperReg, m_Lower, m_Upper);
        stream >> Checked(m_BelowBar) >> Checked(m_BelowTrack) >> Checked(m_AboveBar) >> Checked(m_AboveTrack);
    }
    m_BlinkMode = quint8(blinkMode);
    m_Direction = quint8(direction);
    if (m_Style > HistogramFace::LastStyle)
        WarnOnce(lcScreens(), QStringLiteral("bar graph style %1 is no style: the bar graph draws no track")
                                  .arg(int(m_Style)));
}

// Reads either two registers or two constants, as the flag tells. With registers a and b are left
// alone here, and Refresh fills them from the device.
template<typename T>
void LampFnc_Histogram<T>::ReadPair(QDataStream& stream, bool registers, StcRegTriple& first, StcRegTriple& second,
                                    T& a, T& b)
{
    if (registers) {
        m_Registers.Read(stream, first);
        m_Registers.Read(stream, second);
        return;
    }
    ConstantField<T> x {}, y {};
    stream >> x >> y;
    a = m_Digits.Plain(T(x));
    b = m_Digits.Plain(T(y));
}

// Updates the two visibility flags and tells whether a repaint is due. Mode 1 blinks the whole
// face and mode 2 the bar alone, both with the phase from GetFlick; mode 0 shows everything, and a
// mode above 2 leaves the flags alone.
template<typename T>
bool LampFnc_Histogram<T>::Blink()
{
    bool changed = false;
    if (m_BlinkMode == 0) {
        m_FaceVisible = m_BarVisible = true;
        return false;
    }
    if (m_BlinkMode > 2)
        return false;
    // Without a blink bit the blinking is active all the time; with one, only while the bit is 1.
    const bool active = !(m_BlinkByBit && !DataRead<bool>(m_BlinkBit.address, m_BlinkBit.sendCode, m_BlinkBit.attribute));
    if (active) {
        const bool phase = g_PublicFnc.GetFlick();
        // The phase is compared with the flag that this mode blinks, so a repaint is asked for
        // when the phase turns and not at each refresh between.
        bool& follows = m_BlinkMode == 1 ? m_FaceVisible : m_BarVisible;
        if (m_BlinkMode == 2)
            m_FaceVisible = true;
        if (phase != follows) {
            m_FaceVisible = m_BlinkMode == 1 ? phase : true;
            m_BarVisible = phase;
            changed = true;
        }
    } else {
        m_FaceVisible = m_BarVisible = true;
    }
    // When the blinking stops, the flags above go back to visible without setting changed; this
    // comparison reports the repaint for it.
    if (active != m_LastActive) {
        m_LastActive = active;
        changed = true;
    }
    return changed;
}

template<typename T>
bool LampFnc_Histogram<T>::Refresh()
{
    // a register of the panel's own memory stands in for one not read
    const StcRegTriple none;
    constexpr int words = FirstAnswer::WordsOf<T>;
    const bool range = m_RangeRegisters;
    const bool limits = m_Limits && m_LimitRegisters;
    const bool came = m_Answer.Came({{m_Value, words},
                                     {range ? m_MinReg : none, words},
                                     {range ? m_MaxReg : none, words},
                                     {limits ? m_LowerReg : none, words},
                                     {limits ? m_UpperReg : none, words}});
    bool changed = false;
    // The range is read before the value is clamped, so the ratio comes from the range of this
    // same refresh.
    if (m_RangeRegisters) {
        m_Max = m_Digits.Plain(DataRead<T>(m_MaxReg.address, m_MaxReg.sendCode, m_MaxReg.attribute));
        m_Min = m_Digits.Plain(DataRead<T>(m_MinReg.address, m_MinReg.sendCode, m_MinReg.attribute));
    }
    if (m_Limits && m_LimitRegisters) {
        const T upper = m_Digits.Plain(DataRead<T>(m_UpperReg.address, m_UpperReg.sendCode, m_UpperReg.attribute));
        const T lower = m_Digits.Plain(DataRead<T>(m_LowerReg.address, m_LowerReg.sendCode, m_LowerReg.attribute));
        if (upper != m_Upper || lower != m_Lower) {
            m_Upper = upper;
            m_Lower = lower;
            changed = true;
        }
    }
    // the bar is drawn from its ratio, its limit state and the blink alone:
    // a value that leaves them as they were (beyond an end of the range, or
    // nearer the bar's ratio than it can show) draws the same pixels
    const T value = m_Digits.Plain(DataRead<T>(m_Value.address, m_Value.sendCode, m_Value.attribute));
    // Until the registers have come the ratio and the limit state stay as they were, and only the
    // blinking goes on.
    if (!came)
        return Blink();
    T c = value;
    if (c < m_Min)
        c = m_Min;
    if (c > m_Max)
        c = m_Max;
    const float ratio = HistogramFace::RatioOf<T>(c, m_Min, m_Max);
    if (m_Limits) {
        // The limits are compared with the clamped value: with a range of 0 to 100 and an upper
        // limit of 120, a value of 130 counts as 100 and stays Normal.
        const int state = c < m_Lower ? Below : c > m_Upper ? Above : Normal;
        if (state != m_LimitState) {
            m_LimitState = state;
            changed = true;
        }
    }
    // The stored ratio changes only together with a repaint. Small steps are therefore measured
    // against the ratio last taken over, and a slow drift shows once it has grown large enough.
    if (!HistogramFace::FuzzyEqual(ratio, m_Ratio)) {
        m_Ratio = ratio;
        changed = true;
    }
    // The operator does not short-circuit, so Blink runs even when a change is already known.
    changed |= Blink();
    return changed;
}

template<typename T>
QBrush LampFnc_Histogram<T>::TrackBrush() const
{
    if (m_LimitState == Below)
        return QBrush(m_BelowTrack);
    if (m_LimitState == Above)
        return QBrush(m_AboveTrack);
    return QBrush(m_TrackColor);
}

// Outside the limits a plain colour takes the place of the bar's own brush, pattern or gradient
// included.
template<typename T>
QBrush LampFnc_Histogram<T>::LimitBar(const QBrush& bar) const
{
    if (m_LimitState == Below)
        return QBrush(m_BelowBar);
    if (m_LimitState == Above)
        return QBrush(m_AboveBar);
    return bar;
}

template<typename T>
void LampFnc_Histogram<T>::Draw(QPainter* painter, QRectF rect)
{
    // This comes before the visibility test, so a call that paints nothing because the face is
    // hidden counts as well.
    m_Name.Painted();
    if (!m_FaceVisible || m_Style > HistogramFace::LastStyle)
        return;
    painter->save();
    if (m_Style <= 1) {
        DrawRectangle(painter, rect);
    } else {
        // The picture goes first, since the track, the bar and the scale lie on top of it.
        DrawImg(painter, rect);
        DrawBarChrt(painter, rect);
    }
    painter->restore();
}

template<typename T>
void LampFnc_Histogram<T>::DrawRectangle(QPainter* painter, const QRectF& r)
{
    painter->setPen(Qt::NoPen);
    if (m_Style == HistogramFace::FramedBar)
        painter->fillRect(r, QBrush(m_BorderColor));
    // The bar area leaves 5 percent free on each side. In style 0 the border colour filled the
    // whole face before, so it stays visible there as a frame.
    const QRectF inner(r.x() + 0.05 * r.width(), r.y() + 0.05 * r.height(), 0.9 * r.width(), 0.9 * r.height());
    if (!m_Transparent)
        painter->fillRect(inner, TrackBrush());
    if (m_BarVisible) {
        const double ratio = qMax(0.f, m_Ratio);
        QRectF bar = inner;
        // The bar grows upwards for 0, downwards for 1, to the left for 2 and to the right for 3;
        // another direction fills the whole area. With an inner height of 90 and ratio 0.25,
        // direction 0 gives a bar 22.5 high that starts 67.5 below the inner top.
        switch (m_Direction) {
        case 0: bar = QRectF(inner.x(), inner.y() + inner.height() - ratio * inner.height(), inner.width(), ratio * inner.height()); break;
        case 1: bar = QRectF(inner.x(), inner.y(), inner.width(), ratio * inner.height()); break;
        case 2: bar = QRectF(inner.x() + inner.width() - ratio * inner.width(), inner.y(), ratio * inner.width(), inner.height()); break;
        case 3: bar = QRectF(inner.x(), inner.y(), ratio * inner.width(), inner.height()); break;
        default: break;
        }
        // The brush is built again for each paint because it is fitted to the bar's present
        // rectangle.
        m_BarBrush = FaceFill(bar, m_FillBrush, m_PatternColor, m_FillStyle);
        painter->fillRect(bar, LimitBar(m_BarBrush));
    }
    DrawKeptScale(painter, r, inner);
}

template<typename T>
void LampFnc_Histogram<T>::DrawImg(QPainter* painter, const QRectF& r)
{
    if (m_PicturePath.isEmpty())
        return;
    // the cache is keyed by the file name alone
    const QString key = m_PicturePath.split(QLatin1Char('/')).last();
    QSvgRenderer* renderer = nullptr;
    // A picture is read and parsed at the first paint that needs it, then handed to the map under
    // its file name. One that does not parse is handed over too, and the isValid test below passes
    // over it. A file that does not open is not entered, so the next paint tries it again.
    if (!g_WinControl.GetSVGmap(key, renderer)) {
        QFile file(m_PicturePath);
        if (!file.open(QIODevice::ReadOnly)) {
            WarnOnce(lcScreens(), QStringLiteral("picture %1 does not open").arg(m_PicturePath));
            return;
        }
        renderer = new QSvgRenderer(PictureScramble::Unscramble(file.readAll()));
        g_WinControl.SetSVGMap(key, renderer);
    }
    if (renderer && renderer->isValid())
        renderer->render(painter, r);
}

template<typename T>
void LampFnc_Histogram<T>::DrawBarChrt(QPainter* painter, const QRectF& r)
{
    painter->setPen(m_ShowBorder ? QPen(m_BorderColor) : QPen(Qt::NoPen));
    if (HistogramFace::FindOutline(m_Style)) {
        DrawTank(painter, r);
        return;
    }
    const QList<float>& row = m_Track;
    // A track needs four numbers: x, y, width and height as fractions.
    if (row.size() < 4) {
        WarnOnce(lcScreens(), QStringLiteral("bar graph style %1 has no track in its record: no track is drawn")
                                  .arg(int(m_Style)));
        return;
    }
    DrawBaseBarChrt(painter, r, row[0], row[1], row[2], row[3]);
}

template<typename T>
void LampFnc_Histogram<T>::DrawBaseBarChrt(QPainter* painter, const QRectF& r, float fx, float fy, float fw, float fh)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // fx is a fraction of the width left free beside the track, not of the whole face: with a face
    // 200 wide, fw 0.5 and fx 0.5 the track is 100 wide and starts at 50, in the middle. fy is a
    // fraction of the full height.
    const QRectF track(x + fx * (1 - fw) * w, y + fy * h, fw * w, fh * h);
    const double ratio = qMax(0.f, m_Ratio);
    QRectF bar;
    switch (m_Direction) {
    case 0: bar = QRectF(track.x(), track.y() + track.height() * (1 - ratio), track.width(), track.height() * ratio); break;
    case 2: bar = QRectF(track.x() + track.width() * (1 - ratio), track.y(), track.width() * ratio, track.height()); break;
    case 3: bar = QRectF(track.x(), track.y(), track.width() * ratio, track.height()); break;
    default: break;   // a track filled from the top has no bar
    }
    m_BarBrush = FaceFill(bar, m_FillBrush, m_PatternColor, m_FillStyle);
    if (!m_Transparent) {
        painter->setBrush(TrackBrush());
        painter->drawRect(track);
    }
    // An empty bar is left out because drawRect would still draw its outline with the border pen
    // as a line across the track.
    if (m_BarVisible && !bar.isEmpty()) {
        painter->setBrush(LimitBar(m_BarBrush));
        painter->drawRect(bar);
    }
    DrawKeptScale(painter, r, track);
}

template<typename T>
void LampFnc_Histogram<T>::DrawTank(QPainter* painter, const QRectF& r)
{
    // Called only when FindOutline knows the style, so the pointer is not null here.
    const HistogramFace::Outline& o = *HistogramFace::FindOutline(m_Style);
    // the last tank keeps its track colour whatever the limits say
    const QBrush track = m_Style == 30 ? QBrush(m_TrackColor) : TrackBrush();
    // The rectangle and track painters fit m_BarBrush to their bar, but neither runs for a tank,
    // so the liquid has the brush as the record gave it.
    const QBrush liquid = LimitBar(m_BarBrush);
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (!m_Transparent) {
        QPolygonF outline;
        for (const QPointF& p : o.corners)
            outline << QPointF(x + p.x() * w, y + p.y() * h);
        painter->setBrush(track);
        painter->drawPolygon(outline, Qt::OddEvenFill);
    }
    if (m_BarVisible && m_Ratio > 0) {
        painter->setBrush(liquid);
        painter->drawPolygon(HistogramFace::Liquid(o, r, m_Ratio), Qt::OddEvenFill);
    }
    if (m_ShowScale) {
        const QRectF scale(x + o.scale.x() * w, y + o.scale.y() * h, std::trunc(o.scale.width() * w),
                           std::trunc(o.scale.height() * h));
        DrawKeptScale(painter, r, scale);
    }
}

template<typename T>
void LampFnc_Histogram<T>::DrawKeptScale(QPainter* painter, const QRectF& face, const QRectF& scale)
{
    if (!m_ShowScale)
        return;
    // the scale, its ticks and labels stay while the face's rectangle does
    m_ScaleLayer.Draw(painter, face, [&](QPainter* layer, const QRectF& box) {
        // The layer may paint at another origin than the face, so the scale moves by the same
        // distance: with the face at (100, 40) and the box at (0, 0), a scale at (110, 50) is
        // drawn at (10, 10).
        DrawBasicScale(layer, scale.translated(box.topLeft() - face.topLeft()));
    });
}

template<typename T>
void LampFnc_Histogram<T>::DrawBasicScale(QPainter* painter, const QRectF& s)
{
    if (!m_ShowScale)
        return;
    // Positions 0 and 1 are a horizontal line at the top or bottom, 2 and 3 a vertical one at the
    // left or right.
    const bool across = m_ScalePosition < 2;
    // The rectangle is made 11 percent longer around its centre and the line covers its middle 90
    // percent, which comes back to nearly the track's length: for a track from 0 to 100 the line
    // runs from 0.05 to 99.95.
    const double w = across ? 1.11 * s.width() : s.width();
    const double h = across ? s.height() : 1.11 * s.height();
    const double x = s.x() + s.width() / 2 - w / 2;
    const double y = s.y() + s.height() / 2 - h / 2;
    painter->setPen(QPen(QBrush(m_ScaleColor), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    bool line = true;
    switch (m_ScalePosition) {
    case 0: m_LineStart = {x + 0.05 * w, y}; m_LineEnd = {x + 0.95 * w, y}; break;
    case 1: m_LineStart = {x + 0.05 * w, y + h}; m_LineEnd = {x + 0.95 * w, y + h}; break;
    case 2: m_LineStart = {x, y + 0.05 * h}; m_LineEnd = {x, y + 0.95 * h}; break;
    case 3: m_LineStart = {x + w, y + 0.05 * h}; m_LineEnd = {x + w, y + 0.95 * h}; break;
    default: line = false; break;
    }
    if (line)
        painter->drawLine(m_LineStart, m_LineEnd);
    DrawScale(painter, QRectF(x, y, w, h));
}

template<typename T>
void LampFnc_Histogram<T>::DrawScale(QPainter* painter, const QRectF& s)
{
    // A zero major or minor count would divide by 0 below, and a position above 3 would index past
    // the four directions.
    if (m_ScalePosition > 3 || m_Major == 0 || m_Minor == 0)
        return;
    m_LabelFont.setFamily(QStringLiteral("Times New Roman"));
    m_LabelFont.setPixelSize(qMax<int>(1, m_LabelPixels));
    painter->setFont(m_LabelFont);
    const double power = qPow(10.0, m_LabelDecimals);
    // The decimals move the point of the stored ends: 1500 with 1 decimal is labelled 150.0.
    m_LabelLow = float(m_ScaleMin / power);
    m_LabelHigh = float(m_ScaleMax / power);
    // With 5 major steps of 2 minor ones n is 10, which gives 11 ticks; those with an even i are
    // major, so 6 of them can carry a label.
    const int n = int(m_Major) * int(m_Minor);
    const float step = (m_LabelHigh - m_LabelLow) / float(n);
    const QPointF spacing = (m_LineEnd - m_LineStart) / m_Major / m_Minor;
    const bool across = m_ScalePosition < 2;
    const double depth = across ? s.height() : s.width();
    // The tick length counts in tenths of the scale's depth: 2 is 20 percent. Minor ticks are half
    // as long.
    const double tick = m_TickLength * 0.1 * depth;
    // In the order of the positions: the ticks point down from the top line, up from the bottom
    // one, right from the left one and left from the right one.
    const QPointF directions[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    const QPointF inward = directions[m_ScalePosition];
    QPointF p = m_LineStart;
    const int dpi = painter->device() ? painter->device()->logicalDpiY() : 0;
    // labels that follow range registers bring new texts: the widths are
    // kept for a few scales' worth
    if (m_WidthFont != m_LabelFont || m_WidthDpi != dpi || m_LabelWidths.size() > 4 * (n + 1)) {
        // Widths measured with another font or resolution do not fit the new text, so they go
        // together with the font and resolution they belong to.
        m_LabelWidths.clear();
        m_WidthFont = m_LabelFont;
        m_WidthDpi = dpi;
    }
    const auto labelWidth = [&](const QString& text) {
        auto known = m_LabelWidths.constFind(text);
        if (known == m_LabelWidths.constEnd())
            known = m_LabelWidths.insert(text, QFontMetricsF(m_LabelFont, painter->device()).horizontalAdvance(text));
        return known.value();
    };
    for (int i = 0; i <= n; ++i, p += spacing) {
        const bool isMajor = i % m_Minor == 0;
        const QPointF end = p + inward * (isMajor ? tick : tick / 2);
        painter->setPen(QPen(QBrush(m_ScaleColor), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(QLine(int(p.x()), int(p.y()), int(end.x()), int(end.y())));
        if (!isMajor || !m_ShowScaleValues)
            continue;
        // k is the step whose value this tick shows. Ticks run from the top or left, so a bar that
        // grows upwards or to the left counts backwards: with n = 10 and direction 0 the top tick
        // gets step 10, the high end. When the bar grows at right angles to the scale, k stays -1
        // and the label is empty.
        int k = -1;
        if (across)
            k = m_Direction == 2 ? n - i : m_Direction == 3 ? i : -1;
        else
            k = m_Direction == 1 ? i : m_Direction == 0 ? n - i : -1;
        const QString text = k < 0 ? QString() : QString::number(m_LabelLow + k * step, 'f', m_LabelDecimals);
        painter->setPen(m_LabelColor);
        const double m = m_TickLength * 0.1;
        switch (m_ScalePosition) {
        case 0:
        case 1: {
            double tw = labelWidth(text);
            const double left = p.x() - s.x(), right = s.x() + s.width() - p.x();
            // A label near an end is narrowed on both sides alike, so its box stays centred on the
            // tick and inside the scale: with 10 free on the left and 90 on the right, a width of
            // 30 becomes 20.
            if (tw / 2 > left || tw / 2 > right)
                tw = 2 * qMin(left, right);
            // The box begins where a major tick ends, as m times the height is the tick's length.
            const QRectF box = m_ScalePosition == 0 ? QRectF(p.x() - tw / 2, p.y() + m * s.height(), tw, (1 - m) * s.height())
                                                    : QRectF(p.x() - tw / 2, p.y() - s.height(), tw, (1 - m) * s.height());
            painter->drawText(box, Qt::AlignHCenter | (m_ScalePosition == 0 ? Qt::AlignTop : Qt::AlignBottom), text);
            break;
        }
        case 2:
            // The box is a tenth of the scale's height and starts half of that above the tick,
            // which centres the label on it.
            painter->drawText(QRectF(p.x() + m * s.width(), p.y() - s.height() / 20, 0.7 * s.width(), 0.1 * s.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, text);
            break;
        default:
            painter->drawText(QRectF(p.x() - s.width(), p.y() - s.height() / 20, (1 - m) * s.width(), 0.1 * s.height()),
                              Qt::AlignRight | Qt::AlignVCenter, text);
            break;
        }
    }
}

template<typename T>
void LampFnc_Histogram<T>::ShareFixedLayers(const QByteArray& record, qint64 start)
{
    const QByteArray name = m_Registers.Masked(record, start);
    // The scale layer's name has a byte of its own after the record's name, while the picture name
    // set below uses the record's name as it is.
    m_ScaleLayer.Share(name + char(1));
    // A picture drawn at the owner's place lands as one drawn at (0, 0)
    // only where nothing it draws follows the place by more than a whole
    // pixel's shift: a gradient's colours are worked out from the device's
    // pixels and may round the other way a few pixels further on, and so
    // may a tank's picture. Such a bar graph paints itself.
    const QBrush bar = HistogramFace::FindOutline(m_Style)
        ? m_BarBrush
        : FaceFill(QRectF(0, 0, 1, 1), m_FillBrush, m_PatternColor, m_FillStyle);
    // The fill was tried on a unit rectangle only to learn whether it gives a gradient; the size
    // does not matter for that. A tank is judged by m_BarBrush, the brush its liquid is painted
    // with.
    if (m_PicturePath.isEmpty() && !bar.gradient())
        m_Name.SetRecord(name);
}

template<typename T>
bool LampFnc_Histogram<T>::NamePicture(QByteArray& name, bool& opaque) const
{
    // its record draws the track, the picture and the scale; the bar
    // follows its ratio, the colours their limit state, and the blink
    // shows or hides the bar
    const bool shown = m_FaceVisible && m_Style <= HistogramFace::LastStyle;
    if (!m_Name.Name(name, opaque, 'h', shown))
        return false;
    // A hidden face paints nothing, so ratio, limit state and bar flag would only split equal
    // pictures into different names.
    if (!shown)
        return true;
    // The limit values need no place in the name, because they reach the pixels only through the
    // limit state. Any further value that Draw comes to depend on has to be appended here.
    FirstPaintName::Append(name, m_Ratio);
    FirstPaintName::Append(name, qint8(m_LimitState));
    FirstPaintName::Append(name, m_BarVisible);
    return true;
}

// The member templates are defined in this source file, so the number types that other sources use
// have to be instantiated here; a further type needs its own line or it does not link.
template class LampFnc_Histogram<unsigned short>;
template class LampFnc_Histogram<short>;
template class LampFnc_Histogram<unsigned int>;
template class LampFnc_Histogram<int>;
template class LampFnc_Histogram<float>;

// Face code 10.
[[maybe_unused]] static const bool s_LampFnc_HistogramRegistered =
    LampFncFactory::Register(10, &LampFncFactory::MakeNumber<LampFnc_Histogram>);
