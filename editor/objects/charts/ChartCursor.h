#pragma once
#include "StcAddr.h"

#include <QColor>
#include <QList>

#include <array>

// The cursor line of the trend and history charts: a vertical line the
// operator places by touching the plot, while the panel writes each curve's
// value at that point into a register. The user gives the first register;
// those of the later curves follow it, each taking as many registers as the
// value of the curve before it.
struct ChartCursor
{
    static constexpr int Curves = 6;

    // Every register defaults to the panel word `word`.
    explicit ChartCursor(const char* word);

    bool enCursorX = false;
    QColor cursorColor = Qt::black;
    std::array<quint8, Curves> cursorDataType{};     // the value each register takes (EnumDataType)
    std::array<StcAddr, Curves> cursorWriteAddr;

    // The registers and data types of the first `dataTypes.size()` curves
    // (at most six) from `first`, the curves' data types in order; the
    // others keep theirs.
    void FollowFirst(const StcAddr& first, const QList<quint8>& dataTypes);
};
