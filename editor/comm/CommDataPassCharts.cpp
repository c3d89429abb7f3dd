// The XY charts' tables of the communication file (panel version 109 on):
// the curves of every XY trend chart, polled always, and the points of the
// XY curve charts, polled with their screen while they refresh
// periodically or read once on the panel's request otherwise.
#include "CommDataPass.h"

#include "AbstractShapeType.h"
#include "AddressCollection.h"
#include "CommData.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItem.h"
#include "HMI.h"
#include "ObjectTypeNumbers.h"
#include "ObjectTypeRegistry.h"
#include "StcTrendBuffer.h"
#include "StcXYCurves.h"
#include "Utility.h"

#include <QGraphicsItem>

namespace CommDataPassCharts {

// " XYCurve0003": how the failures name a chart.
QString ChartName(const QGraphicsItem* item)
{
    // An item that is not such a shape is named with number 0, which prints as 0000.
    const auto* shape = dynamic_cast<const AbstractShapeType<QGraphicsItem>*>(item);
    const quint16 number = shape ? quint16(shape->GetControlNo()) : 0;
    return ObjectTypeRegistry::DisplayName(item->type()) + QLatin1Char(' ')
           + ObjectTypeRegistry::WarningPrefix(item->type()) + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

StcXYCurves* CurvesOf(QGraphicsItem* item)
{
    // Null for an unregistered type or one without curve data; callers skip the item then.
    const ObjectType* type = ObjectTypeRegistry::Find(item->type());
    return type && type->xyCurves ? type->xyCurves(item) : nullptr;
}

// Every point of the chart's curves in use, X then Y, into one table.
bool RegisterPoints(QGraphicsItem* item, StcXYCurves& chart, quint8 listKind, quint16 listPos, qint32 table,
                    AddressCollection& collection, QString& failure)
{
    for (int k = 0; k < chart.numCurves; ++k) {
        // Checked before the curve is indexed, because the loops below rely on its point count
        // matching its address lists.
        if (!chart.IsCurveValid(k)) {
            failure = CommData::tr("%1 : 曲线%2 相关参数错误，通信数据无法生成!").arg(ChartName(item)).arg(k + 1);
            return false;
        }
        const StcXYCurve& curve = chart.curves[size_t(k)];
        // Both coordinates of a point are read with the register count of the curve's one data
        // type.
        const quint8 words = quint8(Utility::GetRegCount(curve.dataType));
        for (int i = 0; i < curve.points; ++i) {
            // A curve of two points registers x0, y0, x1, y1, and this order goes into the
            // collection. A point in the panel's own memory adds no entry and is no failure.
            for (const StcAddr* addr : {&curve.xAddrs[size_t(i)], &curve.yAddrs[size_t(i)]}) {
                if (!collection.Register(*addr, AddressUse::Read, words, listKind, listPos, table)) {
                    failure = CommData::tr("%1 : 曲线%2 的 %3 不能转换为连接设备的地址，通信数据无法生成!")
                                  .arg(ChartName(item))
                                  .arg(k + 1)
                                  .arg(Utility::GetAddrText(*addr));
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace CommDataPassCharts

bool CommDataPass::CollectXyTrendAddr(HMI& hmi, AddressCollection& collection, QString& failure)
{
    FrameEditForm* form = hmi.editForm;
    const ObjectType* type = ObjectTypeRegistry::Find(ObjectTypeNumber::XYTrendChart);
    // With no form or no trend data to ask for there are no tables, which counts as success.
    if (!form || !type || !type->trendBuffer)
        return true;
    form->UpdateControlList_Tick();
    qint32 table = 0;
    for (GraphicsItem* chart : form->ControlList(ObjectTypeNumber::XYTrendChart)) {
        StcTrendBuffer* buffer = type->trendBuffer(chart);
        if (!buffer)
            continue;
        // The table number runs on across charts and is not reset: a first chart with 3 curves
        // takes tables 0 to 2, and a second with 2 curves takes 3 and 4. The second bound keeps
        // the index inside the buffer's curve array. A curve without PLC addresses still uses up
        // its number, so the later ones do not shift.
        for (int j = 0; j < buffer->curveCount && j < StcTrendBuffer::MaxCurves; ++j, ++table) {
            const StcTrendCurve& curve = buffer->curves[size_t(j)];
            const quint8 words = quint8(Utility::GetRegCount(curve.dataType));
            for (const StcAddr* addr : {&curve.xAddr, &curve.valueAddr}) {
                // The list position stays 0, since tables of this kind are told apart by their
                // number alone.
                if (!collection.Register(*addr, AddressUse::Read, words, StcComMapEntry::XyTrendTable, 0, table)) {
                    failure = CommData::tr("%1 : 曲线%2 的 %3 不能转换为连接设备的地址，通信数据无法生成!")
                                  .arg(CommDataPassCharts::ChartName(chart))
                                  .arg(j + 1)
                                  .arg(Utility::GetAddrText(*addr));
                    return false;
                }
            }
        }
    }
    return true;
}

bool CommDataPass::CollectScreenXyCurveAddr(Frame& screen, quint8 listKind, quint16 listPos,
                                            AddressCollection& collection, QString& failure)
{
    // Starts again at 0 for each screen, because the list position already separates the screens.
    qint32 table = 0;
    // topmost first, as the screen's own scan
    for (QGraphicsItem* item : screen.items()) {
        if (item->type() != ObjectTypeNumber::XYCurveChart)
            continue;
        StcXYCurves* chart = CommDataPassCharts::CurvesOf(item);
        // Charts read on request are left to CollectXyCurveAddr and take no number here: with a
        // periodic, an on-request and another periodic chart, the two periodic ones get 0 and 1.
        if (!chart || !chart->autoUpdate)
            continue;
        if (!CommDataPassCharts::RegisterPoints(item, *chart, listKind, listPos, table, collection, failure))
            return false;
        ++table;
    }
    return true;
}

bool CommDataPass::CollectXyCurveAddr(HMI& hmi, AddressCollection& collection, QString& failure)
{
    FrameEditForm* form = hmi.editForm;
    if (!form)
        return true;
    form->UpdateControlList_Tick();
    // One numbering for the whole project, unlike the periodic charts, whose tables are counted
    // per screen.
    qint32 table = 0;
    for (GraphicsItem* item : form->ControlList(ObjectTypeNumber::XYCurveChart)) {
        StcXYCurves* chart = CommDataPassCharts::CurvesOf(item);
        // The opposite test to the one in CollectScreenXyCurveAddr, so a chart lands in one of the
        // two scans and never in both. A periodic chart keeps whatever single-read index it had.
        if (!chart || chart->autoUpdate)
            continue;
        if (!CommDataPassCharts::RegisterPoints(item, *chart, StcComMapEntry::SingleReadTable, 0, table, collection,
                                                failure))
            return false;
        // the chart's panel record names the table the panel reads once
        chart->singleReadIndex = table++;
    }
    return true;
}
