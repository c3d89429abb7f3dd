/*
 * Describes, draws and compiles the bar graph: styles 0 and 1 are plain bars, higher ones are
 * tanks with a picture and a window. paint picks PaintBar or PaintTank by style; both show the bar
 * half full, as the editor has no register value, and both end in PaintScale. ScaleRect gives the
 * area that the scale and the rectangular tank windows share. CompileToPanel writes the same
 * settings for the panel, with the scale, the flashing and the tanks added from version 107 on.
 * The style is an index into the picture list and the geometry table, so Record() rejects a style
 * out of range.
 */
#include "xycurvesbars/BarChart.h"

#include "BarChartShapeItem.h"
#include "ObjectTypeRegistry.h"
#include "RecordContext.h"
#include "SvgRendererCache.h"
#include "Utility.h"
#include "UtilityHMI.h"
#include "ValueText.h"
#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>

namespace BarChartRecord {

constexpr qint8 FaceCode = 10;

// Makes a word address. With a text it names a register of HW; without one the register name and
// address text keep StcAddr's own defaults.
StcAddr Word(const QString& text = QString())
{
    StcAddr addr;
    addr.wordFlag = true;
    if (!text.isEmpty()) {
        addr.regName = QStringLiteral("HW");
        addr.addrText = text;
    }
    return addr;
}

// A constant the panel reads in the register's width. A text the dialog
// would refuse is written as ValueText writes it (0).
void WriteValue(QDataStream& s, quint8 dataType, const QString& text)
{
    ValueText::Parse(text, dataType).Write(s);
}

// Scale() hands this to BarScale::Layout as its means of measuring a label. It returns the
// advance, the distance to where following text would start, not the width of the inked area.
int TextWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace BarChartRecord

// Of the five addresses the monitor address alone starts with a register, HW 0. The other four
// come into use only when the range or the limits are variable.
BarChartData::BarChartData()
    : borderBrush(QColor(224, 224, 224), Qt::SolidPattern)
    , barBrush(Qt::green, Qt::SolidPattern)
    , readAddr(BarChartRecord::Word(QStringLiteral("0")))
    , minValueAddr(BarChartRecord::Word())
    , maxValueAddr(BarChartRecord::Word())
    , lowerLimitAddr(BarChartRecord::Word())
    , upperLimitAddr(BarChartRecord::Word())
    , lowerBgBrush(Qt::black, Qt::SolidPattern)
    , upperBgBrush(Qt::black, Qt::SolidPattern)
{
}

// Gathers the scale's fields into the form BarScale::Layout takes, so that the layout needs no
// BarChart. A new property that affects the layout has to be copied here as well.
BarScaleSettings BarChartData::ScaleSettings() const
{
    BarScaleSettings s;
    s.position = scalePosition;
    s.growDirection = growDirection;
    s.markLength = scaleLength;
    s.majorCount = majorCount;
    s.minorCount = minorCount;
    s.showValues = showScaleValues;
    s.fontSize = scaleFontSize;
    s.minimum = scaleMin;
    s.maximum = scaleMax;
    s.fracDigits = scaleFracDigits;
    return s;
}

BarChart::BarChart(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    SetBrushColor(QColor(192, 192, 192));
}

const AddressTable<BarChartData>& BarChart::Addresses()
{
    using Data = BarChartData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // A BCD bar's registers carry the BCD base: the panel decodes their
    // digits, and those of the record's constants, before it sizes the bar.
    const auto valueRead = [](const Data& d) { return WordRead(d.dataType); };
    // With a fixed range the minimum and maximum are constants, and their addresses do not count
    // as used, whatever they hold.
    const auto rangeInUse = [](const Data& d, const AddressWalk&) { return d.rangeVariable; };
    // Needs both flags: limitsVariable may still be set while the over-range colours are off, and
    // the limit addresses then have no use.
    const auto limitsInUse = [](const Data& d, const AddressWalk&) { return d.overRangeColors && d.limitsVariable; };
    // The five value rows share valueRead, so the limits and the range are read in the data type
    // of the shown register. The lambdas capture nothing, which lets the static table keep them
    // after the first call. The positions in the order list count across the groups: 0 to 4 are
    // the value rows, 5 is the flashing bit and 6 the display condition, so a row inserted earlier
    // shifts the numbers.
    static const AddressTable<Data> table({
        {Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"), [](Data& d) -> StcAddr& { return d.readAddr; }, true,
             valueRead, nullptr, [](const Data&) { return true; }, ReadSlot, "editReadAddr",
             QT_TRANSLATE_NOOP("AddressRoles", "监视地址")},
         Row{QT_TRANSLATE_NOOP("AddressRoles", "-最小值"), [](Data& d) -> StcAddr& { return d.minValueAddr; },
             true, valueRead, rangeInUse, nullptr, MinSlot, "editMinValue",
             QT_TRANSLATE_NOOP("AddressRoles", "最小值地址")},
         Row{QT_TRANSLATE_NOOP("AddressRoles", "-最大值"), [](Data& d) -> StcAddr& { return d.maxValueAddr; },
             true, valueRead, rangeInUse, nullptr, MaxSlot, "editMaxValue",
             QT_TRANSLATE_NOOP("AddressRoles", "最大值地址")},
         Row{QT_TRANSLATE_NOOP("AddressRoles", "-范围-下限值"), [](Data& d) -> StcAddr& { return d.lowerLimitAddr; },
             true, valueRead, limitsInUse, nullptr, LowerSlot, "editLowerLimitValue",
             QT_TRANSLATE_NOOP("AddressRoles", "范围选项卡-下限值地址")},
         Row{QT_TRANSLATE_NOOP("AddressRoles", "-范围-上限值"), [](Data& d) -> StcAddr& { return d.upperLimitAddr; },
             true, valueRead, limitsInUse, nullptr, UpperSlot, "editUpperLimitValue",
             QT_TRANSLATE_NOOP("AddressRoles", "范围选项卡-上限值地址")}},
        // the flashing bit reaches the panel from V107 on
        FlashingBit<Data, &Data::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"), FlashSlot),
        {DisplayCondition<Data>()},
    },
        {},
        // shown register, range, limits, display condition, flashing
        {0, 1, 2, 3, 4, 6, 5});
    return table;
}

const RecordLayout<BarChart>& BarChart::Record()
{
    using Layout = RecordLayout<BarChart>;
    using T = BarChart;
    // The entries stand in file order. Those of the inner layout share one version mark and belong
    // together from V107 on, while the check and the end marker after them apply to every version.
    static const Layout layout = {
        ObjectRecord::HeadRecord<T>(),
        Layout::Value(&T::shapeStyle),
        Layout::Value(&T::borderBrush),
        Layout::Value(&T::m_Brush),
        Layout::Value(&T::bgTransparent),
        Layout::Value(&T::barFillStyle),
        Layout::Value(&T::barPatternColor),
        Layout::Value(&T::barBrush),
        Layout::Value(&T::dataType),
        Layout::Value(&T::readAddr),
        Layout::Value(&T::growDirection),
        Layout::Value(&T::rangeVariable),
        Layout::Value(&T::minValueText),
        Layout::Value(&T::maxValueText),
        Layout::Value(&T::minValueAddr),
        Layout::Value(&T::maxValueAddr),
        Layout::Value(&T::polarBar),
        Layout::Value(&T::splitPointText),
        Layout::Value(&T::overRangeColors),
        Layout::Value(&T::limitsVariable),
        Layout::Value(&T::lowerLimitText),
        Layout::Value(&T::upperLimitText),
        Layout::Value(&T::lowerLimitAddr),
        Layout::Value(&T::upperLimitAddr),
        Layout::Value(&T::lowerBarColor),
        Layout::Value(&T::lowerBgBrush),
        Layout::Value(&T::upperBarColor),
        Layout::Value(&T::upperBgBrush),
        Layout::Block(ObjectConditions::DisplayRecord(), &T::conditions),
        Layout{
            Layout::Block(FaceFlashing::Record(), &T::flashing),
            Layout::Value(&T::showBorder),
            Layout::Value(&T::scaleColor),
            Layout::Value(&T::scaleLength),
            Layout::Value(&T::bgColor),
            Layout::Value(&T::scalePosition),
            Layout::Value(&T::majorCount),
            Layout::Value(&T::minorCount),
            Layout::Value(&T::showScale),
            Layout::Value(&T::showScaleValues),
            Layout::Value(&T::scaleFontSize),
            Layout::Value(&T::scaleValueColor),
            Layout::Value(&T::scaleMin),
            Layout::Value(&T::scaleMax),
            Layout::Value(&T::scaleTotalDigits),
            Layout::Value(&T::scaleFracDigits),
        }.Since("V107"),
        // The scale divides by its counts and the painters index the
        // window table by the style: a record out of those bounds is damaged.
        Layout::Custom([](QDataStream&, const T&) {},
                       [](QDataStream&, T& t, const RecordContext&) {
                           return t.shapeStyle < StyleCount && t.majorCount >= 1 && t.minorCount >= 1;
                       }),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

void BarChart::AddOwnOperations(ObjectType& operations)
{
    // The panel draws a tank from its own copy of the library's picture:
    // the build copies the pictures the bar graphs show.
    operations.picturePaths = [](const QGraphicsItem* item) {
        const auto* bar = static_cast<const BarChart*>(item);
        // The plain bars have no picture, and a style past the end has none either; both give an
        // empty list.
        if (bar->shapeStyle < 2 || bar->shapeStyle >= StyleCount)
            return QStringList();
        // Tank styles start at 2 and the list at 0: style 5 takes entry 3, which is sysTank_04.
        return QStringList{TankPictures().value(bar->shapeStyle - 2)};
    };
}

void BarChart::FontTexts(FontTextSink& sink) const
{
    // The font comes from the scale's size alone and is reported even when the scale is hidden.
    sink.AddAscii(BarScale::Font(scaleFontSize), QString());
}

const QStringList& BarChart::TankPictures()
{
    // Built once, in style order. The number is padded to two digits, giving sysTank_01 up to the
    // picture numbered TankCount.
    static const QStringList pictures = [] {
        QStringList list;
        for (int i = 1; i <= TankCount; ++i)
            list << QStringLiteral(":/libtank1/sysTank_%1").arg(i, 2, 10, QLatin1Char('0'));
        return list;
    }();
    return pictures;
}

const QVector<QVector<float>>& BarChart::TankGeometry()
{
    // One row per style, the two plain bars included, so the style is the index without any
    // offset. A row holds the share of the free width left of the window, then the window's top,
    // width and height as fractions of the object. ScaleRect reads the rows that way, and
    // CompileToPanel sends the whole table, so changes here affect the editor and the panel
    // record.
    static const QVector<QVector<float>> rows = {
        {0.5f, 0.05f, 0.9f, 0.9f},   {0.5f, 0.05f, 0.9f, 0.9f},  {0.5f, 0.35f, 0.7f, 0.3f},  {0.7f, 0.37f, 0.7f, 0.3f},
        {0.5f, 0.4f, 0.8f, 0.3f},    {0.5f, 0.42f, 0.8f, 0.3f},  {0.5f, 0.42f, 0.7f, 0.2f},  {0.5f, 0.1f, 0.7f, 0.8f},
        {0.15f, 0.15f, 0.7f, 0.7f},  {0.5f, 0.2f, 0.7f, 0.7f},   {0.22f, 0.1f, 0.56f, 0.8f}, {0.47f, 0.2f, 0.5f, 0.7f},
        {0.45f, 0.2f, 0.35f, 0.7f},  {0.5f, 0.1f, 0.5f, 0.6f},   {0.48f, 0.15f, 0.35f, 0.55f}, {0.55f, 0.15f, 0.2f, 0.8f},
        {0.5f, 0.3f, 0.8f, 0.3f},    {0.5f, 0.4f, 0.8f, 0.3f},   {0.5f, 0.15f, 0.35f, 0.65f}, {0.55f, 0.39f, 0.25f, 0.5f},
        {0.2f, 0.2f, 0.55f, 0.55f},  {0.2f, 0.2f, 0.57f, 0.55f}, {0.5f, 0.4f, 0.8f, 0.5f},   {0.5f, 0.15f, 0.35f, 0.7f},
        {0.5f, 0.34f, 0.8f, 0.38f},  {0.55f, 0.15f, 0.4f, 0.5f}, {0.27f, 0.1f, 0.43f, 0.4f}, {0.27f, 0.1f, 0.51f, 0.7f},
        {0.28f, 0.2f, 0.52f, 0.45f}, {0.52f, 0.2f, 0.3f, 0.55f}, {0.22f, 0.14f, 0.5f, 0.61f}, {0.5f, 0.15f, 0.45f, 0.8f},
    };
    return rows;
}

// Names the tanks whose window is a polygon. A style added here also needs a row in ScaleRect's
// own table, or its scale falls back to TankGeometry, and an outline from
// BarChartShapeItem::Window.
bool BarChart::ShapedWindow(int style)
{
    switch (style) {
    case 8: case 10: case 20: case 21: case 26: case 27: case 30:
        return true;
    default:
        return false;
    }
}

QRectF BarChart::ScaleRect() const
{
    const QRectF r = GetLocalRect();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // Plain bars keep a margin of 5 percent on each side, the same inner area that PaintBar fills.
    if (shapeStyle < 2)
        return QRectF(x + 0.05 * w, y + 0.05 * h, 0.9 * w, 0.9 * h);
    if (ShapedWindow(shapeStyle)) {
        struct Fractions { int style; double fx, fy, fw, fh; };
        static const Fractions scales[] = {{8, 0.15, 0.15, 0.7, 0.7},   {10, 0.22, 0.1, 0.56, 0.8},
                                           {20, 0.2, 0.2, 0.55, 0.55},  {21, 0.2, 0.2, 0.57, 0.5},
                                           {26, 0.27, 0.1, 0.43, 0.4},  {27, 0.27, 0.1, 0.51, 0.7},
                                           {30, 0.22, 0.14, 0.56, 0.61}};
        for (const Fractions& f : scales) {
            // Width and height are rounded to whole pixels here, the position is not: style 8 on
            // an object 101 wide gets a width of 71 from 70.7.
            if (f.style == shapeStyle)
                return QRectF(x + f.fx * w, y + f.fy * h, qRound(f.fw * w), qRound(f.fh * h));
        }
    }
    // The cap keeps the index inside the valid styles even if an object holds a larger one.
    const QVector<float>& g = TankGeometry().at(qMin<int>(shapeStyle, StyleCount - 1));
    // The first fraction divides the width the window leaves free. Style 2 on a 200 by 100 object
    // has 60 free, puts half of it on the left and gets x + 30, y + 35, 140 wide and 30 high.
    return QRectF(x + w * (1 - g[2]) * g[0], y + g[1] * h, g[2] * w, g[3] * h);
}

BarScale BarChart::Scale() const
{
    // Computed anew on each call, so the result follows the present size and settings; paint and
    // CompileToPanel both get their scale here.
    return BarScale::Layout(ScaleSettings(), ScaleRect(), &BarChartRecord::TextWidth);
}

// Takes the area to fill because the brush is made from that rectangle's position and size as well
// as the colours. A caller passes the rectangle it wants the pattern or gradient to span.
QBrush BarChart::BarFill(const QRectF& r) const
{
    QBrush brush = barBrush;
    return Utility::GetBrush(r.x(), r.y(), r.width(), r.height(), brush, barPatternColor, barFillStyle);
}

// Leaves the rectangle argument unused: the position comes from Scale(), which works from
// ScaleRect.
void BarChart::PaintScale(QPainter* painter, const QRectF&) const
{
    if (!showScale)
        return;
    const BarScale scale = Scale();
    QPen pen(scaleColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->drawLine(scale.lineStart, scale.lineEnd);
    painter->drawLines(scale.marks);
    painter->setFont(scale.font);
    // The lines use scaleColor and the labels scaleValueColor, so the pen changes between the two.
    painter->setPen(scaleValueColor);
    for (const BarScaleLabel& label : scale.labels)
        painter->drawText(label.rect, label.alignment, label.text);
}

void BarChart::PaintBar(QPainter* painter, const QRectF& r) const
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const QRectF inner(x + 0.05 * w, y + 0.05 * h, 0.9 * w, 0.9 * h);
    // Each case covers half of the inner area, on the side the direction selects. By default a 100
    // by 200 object gets a bar from 5, 100 that is 90 by 90 and ends at the inner area's lower
    // edge, 190.
    QRectF bar;
    switch (growDirection) {
    case 1: bar = QRectF(x + 0.05 * w, y + 0.05 * h, 0.9 * w, 0.45 * h); break;
    case 2: bar = QRectF(x + 0.5 * w, y + 0.05 * h, 0.45 * w, 0.9 * h); break;
    case 3: bar = QRectF(x + 0.05 * w, y + 0.05 * h, 0.45 * w, 0.9 * h); break;
    default: bar = QRectF(x + 0.05 * w, y + 0.5 * h, 0.9 * w, 0.45 * h); break;
    }
    // Style 0 fills the whole object with the border brush first. The inner area painted next
    // leaves a rim of it visible, so the two must stay in this order; style 1 has no such rim.
    if (shapeStyle == 0 && !bgTransparent) {
        painter->setBrush(borderBrush);
        painter->drawRect(r);
    }
    if (!bgTransparent) {
        painter->setBrush(m_Brush);
        painter->drawRect(inner);
    }
    painter->setBrush(BarFill(bar));
    painter->drawRect(bar);
    PaintScale(painter, inner);
}

void BarChart::PaintTank(QPainter* painter, const QRectF& r) const
{
    const QSharedPointer<QSvgRenderer> renderer = SvgRendererCache::Get(TankPictures().value(shapeStyle - 2));
    // Without a usable renderer the picture is left out, and the window, the bar and the scale are
    // still drawn.
    if (renderer && renderer->isValid())
        renderer->render(painter, r);
    painter->setPen(showBorder ? QPen(borderBrush.color()) : QPen(Qt::NoPen));
    if (ShapedWindow(shapeStyle)) {
        QPolygonF window;
        QPolygonF liquid;
        // Fills both polygons: the whole window and the part the liquid covers.
        BarChartShapeItem::Window(shapeStyle, r, window, liquid);
        if (!bgTransparent) {
            painter->setBrush(bgColor);
            painter->drawPolygon(window, Qt::OddEvenFill);
        }
        // The brush spans the whole object here, not the liquid alone as in the rectangular case
        // below.
        painter->setBrush(BarFill(r));
        painter->drawPolygon(liquid, Qt::OddEvenFill);
    } else {
        const QRectF window = ScaleRect();
        // Starts as the full window and is cut to half. setLeft and setTop move one edge and keep
        // the opposite one: for direction 2, a window from 20 to 120 leaves a bar from 70 to 120.
        QRectF liquid = window;
        if (growDirection == 2)
            liquid.setLeft(window.center().x());
        else if (growDirection == 3)
            liquid.setWidth(window.width() / 2);
        else
            liquid.setTop(window.center().y());
        if (!bgTransparent) {
            painter->setBrush(bgColor);
            painter->drawRect(window);
        }
        painter->setBrush(BarFill(liquid));
        painter->drawRect(liquid);
    }
    // Drawn last so that the bar does not cover the marks and labels.
    PaintScale(painter, ScaleRect());
}

void BarChart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    // The helpers change pen, brush and font; restoring them lets the address label start from the
    // painter's original state.
    painter->save();
    painter->setPen(showBorder ? QPen(borderBrush.color()) : QPen(Qt::NoPen));
    // A style past the end draws no graph, but the address label below still appears.
    if (shapeStyle < 2)
        PaintBar(painter, r);
    else if (shapeStyle < StyleCount)
        PaintTank(painter, r);
    painter->restore();
    AddrLabel::Paint(painter, r, readAddr, !bgTransparent);
}

int BarChart::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace BarChartRecord;
    const AddressTable<BarChartData>& table = Addresses();
    // Decides the form of the whole record: targets below 107 get a reduced style code and none of
    // the flashing, tank and scale fields.
    const bool newForm = context.TargetAtLeast(107);
    PanelRecord::WriteLampHead(s, *this, conditions, context);
    s << FaceCode << qint8(UtilityHMI::DataTypeToValueType(dataType));
    if (newForm)
        s << qint8(shapeStyle);
    else
        s << qint8(bgTransparent ? 0 : shapeStyle == 1 ? 1 : 2);
    s << m_Brush.color() << borderBrush.color();
    const double w = m_Width, h = m_Height;
    // The rectangles are relative to the object's own corner, not its place on the screen. For
    // style 0 at 200 by 100 the brush spans 10, 50 with 180 by 45, the same lower half that
    // PaintBar fills by default.
    s << (shapeStyle == 0 ? BarFill(QRectF(0.05 * w, 0.5 * h, 0.9 * w, 0.45 * h)) : BarFill(QRectF(0, 0.5 * h, w, 0.5 * h)));
    if (newForm) {
        s << qint8(flashing.mode) << flashing.bitUsed << table.PanelForm(*this, FlashSlot, context);
        // The path is present for tanks only, so a reader has to know the style, which was written
        // earlier, to find the next field.
        if (shapeStyle >= 2)
            s << Utility::GetRunTimePicPath(TankPictures().value(shapeStyle - 2));
        s << bgTransparent << showScale << showScaleValues << showBorder << scaleLength << scaleColor << scalePosition
          << scaleReversed << majorCount << minorCount << scaleFontSize << scaleValueColor << scaleMin << scaleMax
          << scaleTotalDigits << scaleFracDigits;
        // Sends the finished layout's ends and axis line beside the raw settings, based on the
        // object's present size.
        const BarScale scale = Scale();
        s << scale.low << scale.high << Utility::SetFontSimSun16ToSonti16(scale.font) << scale.lineStart
          << scale.lineEnd;
        s << barBrush << barPatternColor << qint8(barFillStyle);
        s << TankGeometry();
    }
    s << table.PanelForm(*this, ReadSlot, context) << rangeVariable;
    // The flag written just before tells which form follows: two address forms, or two constants
    // in the register's data type.
    if (rangeVariable) {
        s << table.PanelForm(*this, MinSlot, context) << table.PanelForm(*this, MaxSlot, context);
    } else {
        WriteValue(s, dataType, minValueText);
        WriteValue(s, dataType, maxValueText);
    }
    s << qint8(growDirection) << overRangeColors << limitsVariable;
    // With the over-range colours off the record ends at the two flags; neither limits nor colours
    // follow.
    if (overRangeColors) {
        if (limitsVariable) {
            s << table.PanelForm(*this, LowerSlot, context) << table.PanelForm(*this, UpperSlot, context);
        } else {
            WriteValue(s, dataType, lowerLimitText);
            WriteValue(s, dataType, upperLimitText);
        }
        // The two backgrounds are brushes in the project but go to the panel as plain colours.
        s << lowerBarColor << lowerBgBrush.color() << upperBarColor << upperBgBrush.color();
    }
    return 0;
}
