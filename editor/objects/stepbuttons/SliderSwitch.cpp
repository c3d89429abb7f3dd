/*
 * Holds the slider's defaults, address table, project record, drawing and panel record. The
 * drawing takes its places from SliderGeometry, while CompileToPanel writes the settings
 * themselves and not the places worked out from them. Both paths get the mark limits from
 * ScaleMarkMinShown and ScaleMarkMaxShown and start from the font of ScaleMarkFont, so a change in
 * those helpers reaches the editor's picture and the panel record alike.
 */
#include "stepbuttons/SliderSwitch.h"

#include "common/AddrLabel.h"
#include "common/PanelRecord.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "stepbuttons/SliderGeometry.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace SliderSwitchRecord {

// The panel's object kind.
constexpr qint8 Kind = 6;

} // namespace SliderSwitchRecord

SliderSwitchData::SliderSwitchData()
    : slideBgBrush(Qt::red)
{
    writeAddr.wordFlag = true;
    writeAddr.regName = QStringLiteral("HW");
    writeAddr.addrText = QStringLiteral("0");
}

// The stored limit stays as it is and the decimal point is moved on reading: 250 with one decimal
// digit gives 25. Changing the digit count therefore rescales the marks without touching the
// stored value.
double SliderSwitchData::ScaleMarkMinShown() const
{
    return SliderGeometry::ShownMark(scaleMarkMinValue, scaleMarkFracDigits);
}

double SliderSwitchData::ScaleMarkMaxShown() const
{
    return SliderGeometry::ShownMark(scaleMarkMaxValue, scaleMarkFracDigits);
}

QFont SliderSwitchData::ScaleMarkFont() const
{
    QFont font(QStringLiteral("Times New Roman"));
    // QFont takes only pixel sizes above zero, so a stored size of 0 becomes 1.
    font.setPixelSize(qMax(1, int(scaleMarkFontSize)));
    return font;
}

SliderSwitch::SliderSwitch(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    SetBrushColor(QColor(0, 255, 255));
}

// One table serves all sliders. Its functions get the data passed in, so the register count
// follows the current slideDataType without the table being rebuilt. WriteSlot marks the row of
// the write address, and CompileToPanel uses the same slot to ask for that address's panel form;
// the two must stay in step.
const AddressTable<SliderSwitchData>& SliderSwitch::Addresses()
{
    using Data = SliderSwitchData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // The panel reads the register for the knob and writes what the
    // operator drags to.
    static const AddressTable<Data> table(
        {Strict<Data>({Row{QT_TRANSLATE_NOOP("AddressRoles", "-写入地址"),
                           [](Data& d) -> StcAddr& { return d.writeAddr; }, true,
                           [](const Data& d) { return WordRead(d.slideDataType); }, nullptr,
                           [](const Data&) { return true; }, WriteSlot, "editWriteAddr",
                           QT_TRANSLATE_NOOP("AddressRoles", "写入地址"),
                           [](const Data& d, const AddressWalk&) {
                               return ReadAndWrite(quint8(Utility::GetRegCount(d.slideDataType)));
                           }}}),
         Strict(TouchNamedInList(TouchConditions<Data>())), Strict<Data>({DisplayCondition<Data>()})});
    return table;
}

const RecordLayout<SliderSwitch>& SliderSwitch::Record()
{
    using Layout = RecordLayout<SliderSwitch>;
    // The entries are read and written in this order, so the list is the file format: a field
    // inserted, removed or moved shifts everything after it in projects already saved.
    static const Layout layout = {
        ObjectRecord::HeadRecord<SliderSwitch>(),
        Layout::Value(&SliderSwitch::m_Brush),
        Layout::Value(&SliderSwitch::slideRailColor),
        Layout::Value(&SliderSwitch::slideBgBrush),
        Layout::Value(&SliderSwitch::slideBorderColor),
        Layout::Value(&SliderSwitch::slideDataType),
        Layout::Value(&SliderSwitch::writeAddr),
        Layout::Value(&SliderSwitch::scalePos),
        Layout::Value(&SliderSwitch::scaleDirection),
        Layout::Value(&SliderSwitch::rangeMinValue),
        Layout::Value(&SliderSwitch::rangeMaxValue),
        Layout::Value(&SliderSwitch::scaleColor),
        Layout::Value(&SliderSwitch::numMajorScale),
        Layout::Value(&SliderSwitch::numMinorScale),
        // the scale divides by both counts: a damaged record is not loaded
        Layout::Custom(nullptr,
                       [](QDataStream& s, SliderSwitch& d, const RecordContext&) {
                           // Works on the two counts just read by the entries above; placed before
                           // them it would test the values from before the load. Counts of 5 and 0
                           // fail here and mark the stream as corrupt.
                           if (d.numMajorScale > 0 && d.numMinorScale > 0)
                               return true;
                           s.setStatus(QDataStream::ReadCorruptData);
                           return false;
                       }),
        Layout::Value(&SliderSwitch::showScale),
        Layout::Value(&SliderSwitch::showScaleMark),
        Layout::Value(&SliderSwitch::scaleMarkFontSize),
        Layout::As<double>(&SliderSwitch::scaleMarkMinValue),
        Layout::As<double>(&SliderSwitch::scaleMarkMaxValue),
        Layout::Value(&SliderSwitch::scaleMarkTotalDigits),
        Layout::Value(&SliderSwitch::scaleMarkFracDigits),
        Layout::Block(ObjectConditions::TouchRecord(), &SliderSwitch::conditions),
        Layout::Block(ObjectConditions::InformRecord(), &SliderSwitch::conditions),
        Layout::Block(ObjectConditions::DisplayRecord(), &SliderSwitch::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

void SliderSwitch::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    using namespace SliderGeometry;
    const QRectF r = GetLocalRect();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    // With any other scale position the body is left out, as its rectangles and its rail would be
    // empty.
    if (Valid(scalePos)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_Brush);
        painter->drawRect(Background(r, scalePos));
        painter->setPen(QPen(QBrush(slideRailColor), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(Rail(r, scalePos));
        painter->setPen(QPen(QBrush(slideBorderColor), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(slideBgBrush);
        // Drawn after the rail, so that a solid knob covers the rail's end beneath it. It stands
        // at the end where the values start, since no register value is used here. Radii of 0 give
        // square corners.
        painter->drawRoundedRect(Knob(r, scalePos, scaleDirection), 0, 0);
    }
    if (showScale)
        DrawScale(painter);
}

void SliderSwitch::FontTexts(FontTextSink& sink) const
{
    // The same converted font that CompileToPanel writes; if one of the two calls changes, the
    // font reported here no longer matches the one in the record.
    sink.AddAscii(Utility::SetFontSimSun16ToSonti16(ScaleMarkFont()), QString());
}

void SliderSwitch::DrawScale(QPainter* painter) const
{
    using namespace SliderGeometry;
    const QRectF r = GetLocalRect();
    painter->setPen(QPen(scaleColor, 1));
    const QFont font = ScaleMarkFont();
    painter->setFont(font);
    // Measured with the font just set on the painter, as the width decides the size of a
    // horizontal mark's box.
    const QFontMetricsF metrics(font);
    // With 5 major and 2 minor divisions, stored limits 0 and 1000 and one decimal digit, the
    // limits shown are 0 and 100: 11 ticks are drawn, and the 6 major ones carry 0.0, 20.0 and so
    // on up to 100.0.
    for (const Tick& tick :
         Ticks(r, scalePos, numMajorScale, numMinorScale, scaleDirection, ScaleMarkMinShown(), ScaleMarkMaxShown())) {
        painter->drawLine(tick.line);
        // The line is already drawn at this point, so minor ticks, and major ones with the marks
        // switched off, lose just their text.
        if (!showScaleMark || !tick.major)
            continue;
        const QString text = MarkText(tick.mark, scaleMarkFracDigits);
        painter->drawText(MarkBox(r, scalePos, tick.at, metrics.horizontalAdvance(text)), MarkAlignment(scalePos),
                          text);
    }
    AddrLabel::Paint(painter, r, writeAddr, true);
}

int SliderSwitch::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    // The record carries no field names: the order of the writes and the width of each value are
    // the format. That is why the scale position and the counts are cast to one byte explicitly.
    s << qint8(PanelFormat::ObjectMarker) << SliderSwitchRecord::Kind << PanelRecord::PanelRect(*this);
    s << showScale << showScaleMark << qint8(scalePos) << qint8(numMajorScale) << qint8(numMinorScale) << scaleColor
      << ScaleMarkMinShown() << ScaleMarkMaxShown() << scaleDirection
      << Utility::SetFontSimSun16ToSonti16(ScaleMarkFont()) << qint8(scaleMarkFracDigits);
    // Of the two brushes only the colour goes into the record; a pattern set on them stays in the
    // editor.
    s << m_Brush.color() << slideRailColor << slideBgBrush.color() << slideBorderColor;
    // The value type and the range texts below are converted with the same slideDataType, so the
    // limits have the type announced here. The minimum comes before the maximum.
    s << qint8(UtilityHMI::DataTypeToValueType(slideDataType)) << Addresses().PanelForm(*this, WriteSlot, context);
    // a range text that is no number of the data type is written as 0
    PanelRecord::WriteValueText(s, slideDataType, rangeMinValue, ObjectName(),
                                QT_TRANSLATE_NOOP("PanelRecord", "最小值"), context);
    PanelRecord::WriteValueText(s, slideDataType, rangeMaxValue, ObjectName(),
                                QT_TRANSLATE_NOOP("PanelRecord", "最大值"), context);
    // The conditions close the record, after both limits.
    conditions.CompileToPanel(s, true, context);
    return 0;
}
