#pragma once
// Project-record rows that the trend chart and the history chart store
// alike: the time axis's scale, the value axis's scale and the value
// axis's unit, which older projects kept behind a flag of its own.
#include "RecordLayout.h"
#include "charts/ChartValueAxis.h"

#include <QDataStream>
#include <QString>

namespace ChartRecordRows {

// The scale colours and the time axis's scale, ticks, grid and labels.
template<typename T>
RecordLayout<T> TimeScale()
{
    using Layout = RecordLayout<T>;
    return {
        Layout::Value(&T::scaleColor),      Layout::Value(&T::gridColor),      Layout::Value(&T::showScaleX),
        Layout::Value(&T::numMajorScaleX),  Layout::Value(&T::numMinorScaleX), Layout::Value(&T::showGridX),
        Layout::Value(&T::showScaleLabX),   Layout::Value(&T::scaleXMarkFontSize),
    };
}

// The value axis's scale, ticks, grid, labels and range.
template<typename T>
RecordLayout<T> ValueScale()
{
    using Layout = RecordLayout<T>;
    using Y = ChartValueAxis;
    return {
        Layout::Value(&T::yAxis, &Y::showScale),    Layout::Value(&T::yAxis, &Y::numMajorScale),
        Layout::Value(&T::yAxis, &Y::numMinorScale), Layout::Value(&T::showGridY),
        Layout::Value(&T::yAxis, &Y::showScaleLab), Layout::Value(&T::yAxis, &Y::markFontSize),
        Layout::Value(&T::yAxis, &Y::minValue),     Layout::Value(&T::yAxis, &Y::maxValue),
    };
}

// The value axis's unit: stored as it is since V109T03; from V103T03 on
// it came after a flag, and an unflagged unit meant none.
template<typename T>
RecordLayout<T> ValueUnit()
{
    using Layout = RecordLayout<T>;
    const auto flaggedUnit = Layout::Custom(nullptr, [](QDataStream& s, T& t, const RecordContext&) {
        bool used = false;
        QString unit;
        s >> used >> unit;
        t.yAxis.unit = used ? unit : QString();
        return true;
    });
    return {
        Layout::Value(&T::yAxis, &ChartValueAxis::unit).Since("V109T03"),
        flaggedUnit.Since("V103T03").Before("V109T03"),
    };
}

} // namespace ChartRecordRows
