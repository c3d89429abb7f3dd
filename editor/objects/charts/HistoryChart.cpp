/*
 * Implements the history chart: its default registers, its project record, its preview and the
 * records it compiles for panels. A chart refers to a history-data group of the open project by
 * index, and its curves refer to that group's items by index, so Group() looks the group up afresh
 * at each use. FollowGroup and the removal hook adjust these indexes when the groups change. For a
 * build, PrepareCollection has to come before CompileToPanel: it rejects curves without an item
 * and renews the cursor registers, whereas CompileToPanel checks only that the group exists and
 * then picks the record form by the target's version.
 */
#include "charts/HistoryChart.h"

#include "charts/ChartAddressRows.h"
#include "charts/ChartPanelRecord.h"
#include "charts/ChartRecordRows.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>

namespace HistoryChartRecord {

constexpr qint8 Kind = 11;

// The project's history-data groups; none without an open project.
const QList<StcHisdataSample>* Groups()
{
    return g_HMI && g_HMI->hisdataSampleSet ? &g_HMI->hisdataSampleSet->groups : nullptr;
}

// The time registers: entry 0 is read as six words, the others as one each.
// "-开始时间地址<n>" and "-结束时间地址<n>", from word 1.
template<typename Data, std::array<StcAddr, HistoryChartData::TimeWords> Data::*times>
AddressListRow<Data> TimeRegisters(int slot)
{
    // The member pointer is a template argument, so these lambdas reach the right array without
    // capturing it, and one function serves both the start and the end time.
    AddressListRow<Data> row{"", "", [](const Data&) { return int(HistoryChartData::TimeWords); },
                             [](Data& d, int i) -> StcAddr& { return (d.*times)[i]; },
                             [](const Data& d, int, const AddressWalk&) { return d.enDisModeCtrl; },
                             slot};
    // one role for every word of the time; the address list shows the
    // words but edits the time only as a whole, in the chart's dialog
    row.roleOf = [](const Data&, int, const AddressWalk&) {
        const char* role = times == &Data::startTimeAddr
                               ? QT_TRANSLATE_NOOP("AddressRoles", "-显示模式-起始时间地址")
                               : QT_TRANSLATE_NOOP("AddressRoles", "-显示模式-结束时间地址");
        return QCoreApplication::translate("AddressRoles", role);
    };
    row.readOnlyInTable = true;
    row.readOf = [](const Data&, int) { return AddressRows::WordRead(DataType_UInt16); };
    row.usesOf = [](const Data&, int i, const AddressWalk&) {
        return QList<AddressUse>{AddressUse{AddressUse::Read, quint8(i == 0 ? HistoryChartData::TimeWords : 1), false}};
    };
    return row;
}

} // namespace HistoryChartRecord

HistoryChartData::HistoryChartData()
    : ChartCursor("20")
{
    using ChartDefaults::PanelAddr;
    disModeCtrlAddr = PanelAddr(true, QStringLiteral("0"));
    // Start time takes words 1 to 6 and end time 7 to 12, which leaves 13 as the next free word.
    // The fixed 7 relies on TimeWords being 6; with a larger value the two runs would overlap.
    for (int j = 0; j < TimeWords; ++j) {
        startTimeAddr[j] = PanelAddr(true, QString::number(1 + j));
        endTimeAddr[j] = PanelAddr(true, QString::number(7 + j));
    }
    curvesDisCtrlAddr = PanelAddr(true, QStringLiteral("13"));
    xRangeAddr = PanelAddr(true, QStringLiteral("14"));
    for (int i = 0; i < MaxCurves; ++i)
        curveStyle[i].colour = ChartDefaults::CurveColour(i);
}

// Adds the four parts of the time span up in seconds: 1 day, 2 hours, 3 minutes and 4 seconds give
// 86400 + 7200 + 180 + 4 = 93784. The preview and both panel records take the span from here.
quint32 HistoryChartData::XRangeSeconds() const
{
    return quint32(scaleXRangeDay) * 86400 + quint32(scaleXRangeHour) * 3600 + quint32(scaleXRangeMinute) * 60
           + scaleXRangeSecond;
}

// Null without an open project or when the index lies outside the list. The result points into the
// project's own list, so it must not be kept across a change to the groups.
const StcHisdataSample* HistoryChartData::Group() const
{
    const QList<StcHisdataSample>* groups = HistoryChartRecord::Groups();
    return groups && hisdataIndex >= 0 && hisdataIndex < groups->size() ? &groups->at(hisdataIndex) : nullptr;
}

// Returns the zero-based number of the first drawn curve whose item is not in the group, or -1
// when there is none. In a group of 3 items, curves on items 0, 2 and 3 give 2. Without a group,
// the first drawn curve already fails.
int HistoryChartData::CurveWithoutItem() const
{
    const StcHisdataSample* group = Group();
    for (int i = 0; i < curveNum && i < MaxCurves; ++i) {
        // The cast turns a negative index into a large one, -1 into 255, so a single comparison
        // catches both ends.
        if (!group || quint8(curveStyle[i].itemIndex) >= group->items.size())
            return i;
    }
    return -1;
}

// Collects the data type of each drawn curve's item and passes the list to FollowFirst together
// with the first register, then checks the resulting registers one by one. On failure, message
// holds the reason; registers may already have changed by then, except when the group is missing.
bool HistoryChartData::UpdateCursorAddr(const StcAddr& first, QString& message)
{
    const StcHisdataSample* group = Group();
    if (!group) {
        message = QStringLiteral("the HistoryChart::m_HisdataIndex is wrong!");
        return false;
    }
    QList<quint8> types;
    for (int i = 0; i < curveNum && i < MaxCurves; ++i) {
        const int item = quint8(curveStyle[i].itemIndex);
        if (item >= group->items.size()) {
            // The types of the curves before the faulty one are still passed on, so a failure at
            // the third curve hands over two types.
            FollowFirst(first, types);
            message = QStringLiteral("the m_HisdataItemIndex of HistoryChart::m_CurveStyle is wrong!");
            return false;
        }
        types << quint8(group->items.at(item).dataType);
    }
    FollowFirst(first, types);
    // the registers the later curves take must lie within their register's range
    for (int i = 0; i < types.size(); ++i) {
        // Goes in as the field's name for ParseAddrText and is handed on as the message when the
        // parse fails.
        QString error = QCoreApplication::translate("HistoryChart", "游标线写入地址");
        const QList<ushort> dataType{types.at(i)};
        if (!Utility::ParseAddrText(true, Utility::GetAddrText(cursorWriteAddr[i]), cursorWriteAddr[i], error,
                                    &dataType)) {
            message = error;
            return false;
        }
    }
    return true;
}

HistoryChart::HistoryChart(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    SetBrushColor(ChartDefaults::AreaColour());
}

const AddressTable<HistoryChartData>& HistoryChart::Addresses()
{
    using Data = HistoryChartData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    using HistoryChartRecord::TimeRegisters;
    // Built once, on the first call, and shared by all charts. The numbers in the closing list
    // refer to the single rows by position, 0 to 5, and ListAt to the three register lists, so
    // inserting a row in the middle means renumbering that list.
    static const AddressTable<Data> table(
        {{Row{QT_TRANSLATE_NOOP("AddressRoles", "-显示模式控制地址"),
              [](Data& d) -> StcAddr& { return d.disModeCtrlAddr; }, true,
              [](const Data&) { return WordRead(DataType_UInt16); },
              [](const Data& d, const AddressWalk&) { return d.enDisModeCtrl; }, nullptr, DisModeSlot, "", ""},
          Row{QT_TRANSLATE_NOOP("AddressRoles", "-曲线显示控制地址"),
              [](Data& d) -> StcAddr& { return d.curvesDisCtrlAddr; }, true,
              [](const Data&) { return WordRead(DataType_UInt16); },
              [](const Data& d, const AddressWalk&) { return d.enCurvesDisCtrl; }, nullptr, CurvesDisSlot, "", ""},
          Row{QT_TRANSLATE_NOOP("AddressRoles", "-x轴范围地址"), [](Data& d) -> StcAddr& { return d.xRangeAddr; },
              true, [](const Data& d) { return WordRead(d.xRangeDataType); },
              [](const Data& d, const AddressWalk&) { return d.adjustXRange; }, nullptr, XRangeSlot, "", ""},
          NamedApart(Row{QT_TRANSLATE_NOOP("AddressRoles", "-Y轴范围最小值地址"),
                         [](Data& d) -> StcAddr& { return d.yAxis.minAddr; }, true,
                         [](const Data& d) { return WordRead(d.yAxis.dataType); },
                         [](const Data& d, const AddressWalk&) { return d.yAxis.adjustRange; }, nullptr, YMinSlot, "", ""},
                     nullptr, QT_TRANSLATE_NOOP("AddressRoles", "-y轴范围最小值地址")),
          NamedApart(Row{QT_TRANSLATE_NOOP("AddressRoles", "-Y轴范围最大值地址"),
                         [](Data& d) -> StcAddr& { return d.yAxis.maxAddr; }, true,
                         [](const Data& d) { return WordRead(d.yAxis.dataType); },
                         [](const Data& d, const AddressWalk&) { return d.yAxis.adjustRange; }, nullptr, YMaxSlot, "", ""},
                     nullptr, QT_TRANSLATE_NOOP("AddressRoles", "-y轴范围最大值地址")),
          DisplayCondition<Data>()}},
        {TimeRegisters<Data, &Data::startTimeAddr>(StartTimeSlot),
         TimeRegisters<Data, &Data::endTimeAddr>(EndTimeSlot),
         ChartAddressRows::CursorRegisters<Data>(CursorSlot)},
        // display mode with its times, curve display, axes, cursor
        // registers, display condition
        {0, AddressTable<Data>::ListAt(0), AddressTable<Data>::ListAt(1), 1, 2, 3, 4, AddressTable<Data>::ListAt(2), 5});
    return table;
}

const RecordLayout<HistoryChart>& HistoryChart::Record()
{
    using Layout = RecordLayout<HistoryChart>;
    using T = HistoryChart;
    using Y = ChartValueAxis;
    // The grid area's colour is stored as a solid brush.
    const auto gridArea = Layout::Custom([](QDataStream& s, const T& t) { s << QBrush(t.curveBgColor); },
                                         [](QDataStream& s, T& t, const RecordContext&) {
                                             QBrush brush;
                                             s >> StreamRead::Checked(brush);
                                             // Only the colour survives loading; a brush style
                                             // other than solid would be lost at the next save.
                                             t.curveBgColor = brush.color();
                                             return true;
                                         });
    // A chart draws one to six curves: another count is a damaged record.
    const auto curveCount = Layout::Custom([](QDataStream& s, const T& t) { s << t.curveNum; },
                                           [](QDataStream& s, T& t, const RecordContext&) {
                                               s >> t.curveNum;
                                               // A count of 0 or 7 returns false, though curveNum
                                               // already holds the value by then. Later code
                                               // therefore still limits its loops with MaxCurves.
                                               return t.curveNum >= 1 && t.curveNum <= MaxCurves;
                                           });
    // Projects before V109T03 switched the query mode, the curve display
    // and the Y range registers with one flag and kept their registers in
    // one block.
    const auto sharedBlock = Layout::Custom(nullptr, [](QDataStream& s, T& t, const RecordContext& context) {
        bool used = false;
        StcAddr block;
        s >> used;
        // The block is read even when the flag is off, since it is in the stream either way and
        // the rows after it would otherwise start at the wrong place.
        block.LoadFromStream(s, context);
        t.enDisModeCtrl = t.enCurvesDisCtrl = t.yAxis.adjustRange = used;
        if (used) {
            t.disModeCtrlAddr = block;
            t.curvesDisCtrlAddr = Utility::OffsetBitAddr(block, 1);
            // The old block is laid out by offset: 0 the display mode, 1 the curve display, 2 to 7
            // the start time, 8 to 13 the end time, then 14 and 16 for the Y range, which leaves
            // two places for the minimum. With the flag off, the registers stay as they were.
            for (int j = 0; j < TimeWords; ++j) {
                t.startTimeAddr[j] = Utility::OffsetBitAddr(block, 2 + j);
                t.endTimeAddr[j] = Utility::OffsetBitAddr(block, 8 + j);
            }
            t.yAxis.minAddr = Utility::OffsetBitAddr(block, 14);
            t.yAxis.maxAddr = Utility::OffsetBitAddr(block, 16);
        }
        return true;
    });
    // Of the old cursor fields only the first address is kept. The two flags and the two further
    // addresses are read just to move the stream past them.
    const auto oldCursor = Layout::Custom(nullptr, [](QDataStream& s, T& t, const RecordContext& context) {
        t.cursorWriteAddr[0].LoadFromStream(s, context);
        bool flag = false;
        StcAddr unused;
        s >> flag;
        unused.LoadFromStream(s, context);
        s >> flag;
        unused.LoadFromStream(s, context);
        return true;
    });
    // The order of the rows is the order of the fields in the project file, so a row can't be
    // moved or dropped without making saved projects unreadable. New fields need a version bound
    // like the groups here: a record older than V109T03 takes sharedBlock and oldCursor, a later
    // one the block near the end.
    static const Layout layout = {
        ObjectRecord::HeadRecord<T>(),
        Layout::Value(&T::m_Brush),
        Layout::Value(&T::bgTransparency),
        gridArea,
        Layout::Value(&T::hisdataIndex),
        curveCount,
        sharedBlock.Before("V109T03"),
        Layout::Value(&T::enCursorX),
        Layout::Value(&T::cursorColor),
        oldCursor.Before("V109T03"),
        ChartRecordRows::TimeScale<T>(),
        Layout::Value(&T::timeFormat),
        Layout::Value(&T::scaleXRangeDay),
        Layout::Value(&T::scaleXRangeHour),
        Layout::Value(&T::scaleXRangeMinute),
        Layout::Value(&T::scaleXRangeSecond),
        ChartRecordRows::ValueScale<T>(),
        Layout::Value(&T::yAxis, &Y::totalDigits),
        Layout::Value(&T::yAxis, &Y::fracDigits),
        ChartRecordRows::ValueUnit<T>(),
        Layout::Each(&T::curveStyle),
        Layout::Block(ObjectConditions::DisplayRecord(), &T::conditions),
        Layout{
            Layout::Value(&T::enDisModeCtrl),
            Layout::Value(&T::disModeCtrlAddr),
            Layout::Each(&T::startTimeAddr),
            Layout::Each(&T::endTimeAddr),
            Layout::Value(&T::enCurvesDisCtrl),
            Layout::Value(&T::curvesDisCtrlAddr),
            Layout::Value(&T::dateFormat),
            Layout::Value(&T::adjustXRange),
            Layout::Value(&T::xRangeDataType),
            Layout::Value(&T::xRangeAddr),
            Layout::Value(&T::yAxis, &Y::adjustRange),
            Layout::Value(&T::yAxis, &Y::dataType),
            Layout::Value(&T::yAxis, &Y::minAddr),
            Layout::Value(&T::yAxis, &Y::maxAddr),
            Layout::Value(&T::drawPointSign),
            Layout::Value(&T::drawConnectLine),
            Layout::Value(&T::showScrollBar),
            Layout::Each(&T::cursorDataType),
            Layout::Each(&T::cursorWriteAddr),
        }
            .Since("V109T03"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

// Returns false to stop the build, with failure naming the chart. It can also change the chart,
// since UpdateCursorAddr rewrites the cursor registers from the first one.
bool HistoryChart::PrepareCollection(QString* failure)
{
    const StcHisdataSample* group = Group();
    QString message;
    // A chart without its group writes no record; but the registers its
    // cursor writes follow the group's items, and with the group gone they
    // cannot be derived: that refuses the build, naming the chart.
    if (!group) {
        // Without a group UpdateCursorAddr fails at once and touches no register, so the call
        // serves here to fetch its message. A chart with no curves or no cursor passes.
        if (curveNum == 0 || !enCursorX || UpdateCursorAddr(cursorWriteAddr[0], message))
            return true;
        *failure = ObjectName() + QStringLiteral(": ") + message;
        return false;
    }
    const int curve = CurveWithoutItem();
    if (curve >= 0) {
        *failure = QCoreApplication::translate("HistoryChart", "%1: 曲线%2的数据源不是历史数据组“%3”的数据项!")
                       .arg(ObjectName())
                       .arg(curve + 1)
                       .arg(group->name);
        return false;
    }
    // Comes after the item check, so each drawn curve is known to have a data type and what can
    // still fail is the range check of the registers.
    if (curveNum != 0 && enCursorX && !UpdateCursorAddr(cursorWriteAddr[0], message)) {
        *failure = ObjectName() + QStringLiteral(": ") + message;
        return false;
    }
    return true;
}

// Fits the chart to a group whose items have changed. If 3 items remain, a chart of 5 curves on
// items 0 to 4 drops to 3 curves, and the indexes 3 and 4 become 2. An empty group changes nothing
// here; PrepareCollection then refuses the chart. The result reports a lowered curve count, not a
// moved index.
bool HistoryChart::FollowGroup(const StcHisdataSample& group)
{
    const int items = group.items.size();
    bool lowered = false;
    if (items > 0 && curveNum > items) {
        curveNum = quint8(items);
        lowered = true;
    }
    // Runs over the whole array, not just the drawn curves, so that raising the count later does
    // not bring back an index past the end.
    for (StcHisCurvePen& curve : curveStyle) {
        if (items > 0 && quint8(curve.itemIndex) >= items)
            curve.itemIndex = qint8(items - 1);
    }
    return lowered;
}

// The hooks cast the item to HistoryChart without a check, so they may be called for items of this
// type only.
void HistoryChart::AddOwnOperations(ObjectType& operations)
{
    operations.dataBinding = [](const QGraphicsItem* item) {
        return ObjectType::DataBinding{ObjectType::DataBinding::HistoryGroup,
                                       static_cast<const HistoryChart*>(item)->hisdataIndex};
    };
    operations.followDataSource = [](QGraphicsItem* item, const ObjectType::DataSource& source) {
        return source.group && static_cast<HistoryChart*>(item)->FollowGroup(*source.group);
    };
    // The items of the groups are no longer where they were: every curve
    // starts again from the group's first item.
    operations.followDataRemoval = [](QGraphicsItem* item, int removed) {
        auto* chart = static_cast<HistoryChart*>(item);
        // Groups behind the removed one move up by one place: after group 2 is removed, a chart on
        // group 5 must point to 4 to keep its data.
        if (chart->hisdataIndex > removed)
            --chart->hisdataIndex;
        for (StcHisCurvePen& curve : chart->curveStyle)
            curve.itemIndex = 0;
        chart->update();
    };
    operations.prepareCollection = [](QGraphicsItem* item, QString* failure) {
        return static_cast<HistoryChart*>(item)->PrepareCollection(failure);
    };
}

// Copies the settings into a preview object that is made anew for each paint, so a changed setting
// shows at the next repaint. The current time is taken here too.
ChartPreview HistoryChart::Preview() const
{
    ChartPreview preview(ChartPreview::History, *this, yAxis);
    preview.axisBackground = m_Brush;
    preview.gridBackground = QBrush(curveBgColor);
    preview.scrollBar = showScrollBar;
    preview.showScaleX = showScaleX;
    preview.showScaleLabX = showScaleLabX;
    preview.xMarkFontSize = scaleXMarkFontSize;
    preview.numMajorScaleX = numMajorScaleX;
    preview.numMinorScaleX = numMinorScaleX;
    preview.xRangeSeconds = XRangeSeconds();
    preview.adjustX = adjustXRange;
    preview.timeFormat = timeFormat;
    preview.dateFormat = dateFormat;
    preview.now = QDateTime::currentDateTime();
    return preview;
}

void HistoryChart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Preview().Paint(painter, GetLocalRect(), GetWidth());
}

// The result is 0 in each case, so it does not tell whether a record was written.
int HistoryChart::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    if (!Group())
        return 0;
    if (context.TargetAtLeast(109))
        WriteRecordV109(s, context);
    else
        WriteRecordOld(s, context);
    return 0;
}

// Writes the record for targets from version 109 on. The order and width of the fields are the
// format itself; the casts fix the widths, so changing a member's type must not change what is
// streamed.
void HistoryChart::WriteRecordV109(QDataStream& s, const RecordContext& context) const
{
    const AddressTable<HistoryChartData>& table = Addresses();
    // One limit for the item list, the cursor registers and the pens. The list is streamed with
    // its length in front, while the other two carry no count of their own, so all three must stay
    // equally long.
    const int n = qMin(int(curveNum), int(MaxCurves));
    QVector<unsigned char> sources;
    for (int i = 0; i < n; ++i)
        sources << quint8(curveStyle[i].itemIndex);
    ChartPanelRecord::WriteHead(s, HistoryChartRecord::Kind, *this, conditions, context);
    s << qint16(hisdataIndex) << sources << enDisModeCtrl << table.PanelForm(*this, DisModeSlot, context);
    for (int j = 0; j < TimeWords; ++j)
        s << table.PanelForm(*this, StartTimeSlot, j, context);
    for (int j = 0; j < TimeWords; ++j)
        s << table.PanelForm(*this, EndTimeSlot, j, context);
    s << enCurvesDisCtrl << table.PanelForm(*this, CurvesDisSlot, context) << timeFormat << dateFormat
      << qint8(numMajorScaleX) << qint8(numMinorScaleX) << showScaleX << showScaleLabX
      << ChartValueAxis::MarkFont(scaleXMarkFontSize) << qint32(XRangeSeconds()) << adjustXRange
      << table.PanelForm(*this, XRangeSlot, context);
    // The minimum goes before the maximum here, the reverse of the older record, and both are
    // widened from integers to double.
    s << qint8(yAxis.numMajorScale) << qint8(yAxis.numMinorScale) << yAxis.showScale << yAxis.showScaleLab << yAxis.MarkFont() << yAxis.unit
      << qint8(yAxis.totalDigits) << qint8(yAxis.fracDigits) << yAxis.adjustRange << double(yAxis.minValue) << double(yAxis.maxValue)
      << table.PanelForm(*this, YMinSlot, context) << table.PanelForm(*this, YMaxSlot, context);
    s << AxisAreaColour(m_Brush) << curveBgColor << scaleColor << gridColor << showGridX << showGridY << drawPointSign
      << drawConnectLine << showScrollBar << enCursorX << cursorColor;
    for (int i = 0; i < n; ++i)
        s << table.PanelForm(*this, CursorSlot, i, context);
    for (int i = 0; i < n; ++i)
        s << curveStyle[i].GetPen();
}

void HistoryChart::WriteRecordOld(QDataStream& s, const RecordContext& context) const
{
    const int n = qMin(int(curveNum), int(MaxCurves));
    // the older panels count the items from 1
    QVector<unsigned char> items;
    // Item 0 is written as 1 and item 4 as 5, unlike in the newer record, which stores the index
    // unchanged.
    for (int i = 0; i < n; ++i)
        items << quint8(quint8(curveStyle[i].itemIndex) + 1);
    ChartPanelRecord::WriteHead(s, HistoryChartRecord::Kind, *this, conditions, context);
    // This form has one text for the time and date formats, split by a line break. The date part
    // is fixed, so the chart's dateFormat has no effect on these targets.
    s << false << qint16(hisdataIndex) << qint16(0) << qint16(0) << qint16(0) << double(yAxis.maxValue)
      << double(yAxis.minValue) << qint32(XRangeSeconds()) << qint16(GetLocalRect().width() / 2) << items
      << AxisAreaColour(m_Brush) << curveBgColor << scaleColor << gridColor
      << timeFormat + QStringLiteral("\nyy/MM/dd") << qint8(numMajorScaleX) << showScaleX << showScaleLabX;
    // The font is present only when the flag written just before it is true; a reader relies on
    // that flag to find the next field.
    if (showScaleLabX)
        s << ChartValueAxis::MarkFont(scaleXMarkFontSize);
    s << showGridX;
    // With equal limits, say 0 and 0, there is no range to divide into ticks. The record then
    // holds just the false flag, and the ticks, labels, font, unit and showGridY are all left out.
    const bool yBlock = yAxis.maxValue != yAxis.minValue;
    s << yBlock;
    if (yBlock) {
        QVector<double> ticks;
        QVector<QString> labels;
        ChartPanelRecord::AxisTicks(yAxis.maxValue, yAxis.minValue, yAxis.numMajorScale, ticks, labels, true);
        s << ticks << labels << qint8(yAxis.numMajorScale) << yAxis.showScale << yAxis.showScaleLab;
        if (yAxis.showScaleLab) {
            s << yAxis.MarkFont();
            // Target 102 gets neither the unit nor its flag. For the others the flag is always
            // written when labels are shown, and the text follows only when it is not empty.
            if (!context.TargetIs(102)) {
                s << !yAxis.unit.isEmpty();
                if (!yAxis.unit.isEmpty())
                    s << yAxis.unit;
            }
        }
        s << showGridY;
    }
    for (int i = 0; i < n; ++i)
        s << curveStyle[i].GetPen();
}
