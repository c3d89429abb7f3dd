#pragma once
// What the two XY charts (the XY trend chart and the XY curve chart) keep
// alike: the project record of their two value axes and of their look, the
// range registers of an axis and the mock-up they draw of themselves.
#include "charts/ChartLook.h"
#include "charts/ChartPreview.h"
#include "charts/ChartValueAxis.h"
#include "common/AddressTable.h"
#include "RecordLayout.h"

#include <QBrush>

namespace XYChartRecord {

// The X axis, then the Y axis, as both charts store them after their
// curves.
template<typename T>
RecordLayout<T> AxesRecord()
{
    using Layout = RecordLayout<T>;
    using V = ChartValueAxis;
    return Layout{
        Layout::Value(&T::xAxis, &V::numMajorScale), Layout::Value(&T::xAxis, &V::numMinorScale),
        Layout::Value(&T::xAxis, &V::showScale),     Layout::Value(&T::xAxis, &V::showScaleLab),
        Layout::Value(&T::xAxis, &V::markFontSize),  Layout::Value(&T::xAxis, &V::minValue),
        Layout::Value(&T::xAxis, &V::maxValue),      Layout::Value(&T::xAxis, &V::adjustRange),
        Layout::Value(&T::xAxis, &V::dataType),      Layout::Value(&T::xAxis, &V::minAddr),
        Layout::Value(&T::xAxis, &V::maxAddr),       Layout::Value(&T::yAxis, &V::numMajorScale),
        Layout::Value(&T::yAxis, &V::numMinorScale), Layout::Value(&T::yAxis, &V::showScale),
        Layout::Value(&T::yAxis, &V::showScaleLab),  Layout::Value(&T::yAxis, &V::markFontSize),
        Layout::Value(&T::yAxis, &V::unit),          Layout::Value(&T::yAxis, &V::totalDigits),
        Layout::Value(&T::yAxis, &V::fracDigits),    Layout::Value(&T::yAxis, &V::adjustRange),
        Layout::Value(&T::yAxis, &V::minValue),      Layout::Value(&T::yAxis, &V::maxValue),
        Layout::Value(&T::yAxis, &V::dataType),      Layout::Value(&T::yAxis, &V::minAddr),
        Layout::Value(&T::yAxis, &V::maxAddr),
    };
}

// The look after the object's brush: the axis area's transparency, the
// colours, the grids and how the curves are drawn.
template<typename T>
RecordLayout<T> LookRecord()
{
    using Layout = RecordLayout<T>;
    return Layout{
        Layout::Value(&T::bgTransparency), Layout::Value(&T::curveBgColor),   Layout::Value(&T::scaleColor),
        Layout::Value(&T::gridColor),      Layout::Value(&T::showGridX),      Layout::Value(&T::showGridY),
        Layout::Value(&T::drawPointSign),  Layout::Value(&T::drawConnectLine),
    };
}

// A range register of `axis` (the maximum's with `maximum`), a word of the
// axis's data type while the range comes from registers; the charts exist
// on the panels from V109 on. The axis page of the dialogs parses it.
template<typename Data, ChartValueAxis Data::*axis, bool maximum>
AddressRow<Data> RangeRow(const char* role, int slot)
{
    return AddressRow<Data>{role,
                            [](Data& d) -> StcAddr& { return maximum ? (d.*axis).maxAddr : (d.*axis).minAddr; },
                            true,
                            [](const Data& d) { return AddressRows::WordRead((d.*axis).dataType); },
                            [](const Data& d, const AddressWalk& walk) {
                                return (d.*axis).adjustRange
                                       && (walk.walker != AddressWalk::Collection || walk.TargetAtLeast(109));
                            },
                            nullptr,
                            slot,
                            "",
                            ""};
}

// The mock-up of an XY chart of `data`, whose axis area is `brush`.
template<typename Data>
ChartPreview Preview(const Data& data, const QBrush& brush)
{
    ChartPreview preview(ChartPreview::XY, data, data.yAxis);
    preview.axisBackground = brush;
    preview.gridBackground = QBrush(data.curveBgColor);
    preview.showScaleX = data.xAxis.showScale;
    preview.showScaleLabX = data.xAxis.showScaleLab;
    preview.xMarkFontSize = data.xAxis.markFontSize;
    preview.numMajorScaleX = data.xAxis.numMajorScale;
    preview.numMinorScaleX = data.xAxis.numMinorScale;
    preview.adjustX = data.xAxis.adjustRange;
    preview.xMin = data.xAxis.minValue;
    preview.xMax = data.xAxis.maxValue;
    return preview;
}

} // namespace XYChartRecord
