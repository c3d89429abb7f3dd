#pragma once
#include "charts/ChartLook.h"
#include "charts/ChartValueAxis.h"

#include <QBrush>
#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QStringList>

class QPainter;

// The mock-up the trend, history and XY trend charts draw of themselves in
// the frame: the axis area, the scroll bar of the panel's trend charts, the
// Y axis with its marks and labels, the X axis with its time, date or
// value labels, the grid area and its grid lines; no curves. It is built
// from the chart's settings, its size and, for the time labels, the time
// it is drawn at; the texts, positions and areas are made afresh on every
// paint. The chart fills the settings and calls Paint.
class ChartPreview
{
public:
    enum Kind { Trend, History, XY };

    ChartPreview(Kind kind, const ChartLook& look, const ChartValueAxis& y);

    // ---- Settings ----
    QBrush axisBackground;      // the object's brush
    QBrush gridBackground;
    bool scrollBar = false;     // the trend and history charts' scroll bar
    bool showScaleX = true;
    bool showScaleLabX = true;
    int xMarkFontSize = 10;
    int numMajorScaleX = 5;
    int numMinorScaleX = 1;     // groups the XY chart's X marks
    int xPattern = 0;           // the trend chart's: 0 sample points, 1 absolute, 2 relative time
    quint32 xRangeSeconds = 0;  // the trend and history charts' X range
    bool adjustX = false;       // the X range comes from registers: the labels show placeholders
    QString timeFormat;
    QString dateFormat;
    qint32 xMin = 0;            // the XY chart's X range
    qint32 xMax = 0;
    QDateTime now;              // what the absolute time labels start from

    // Draws the chart into `local` (the object's local rectangle); the Y
    // labels never take more than `itemWidth`.
    void Paint(QPainter* painter, const QRectF& local, double itemWidth) const;

    // ---- The pieces, as Paint makes them ----
    // The Y labels, bottom first.
    QStringList ScaleYTexts() const;
    // The width of the Y label column.
    int ScaleYTextWidth(const QStringList& texts, double itemWidth) const;
    // The X label band's height.
    int XLabelBandHeight() const;
    bool XLabelsDrawn() const;
    // The mark positions in the Y scale column (bottom first) and in the X
    // scale band (left first).
    void ScaleYPositions(const QRectF& column, QList<double>& major, QList<double>& minor) const;
    void ScaleXPositions(const QRectF& band, QList<double>& major, QList<double>& minor) const;
    // The X labels, one for each X mark.
    QStringList ScaleXTexts() const;
    // An X label as Paint draws it: its text and the box the text takes.
    struct Label
    {
        QRectF box;
        QString text;
    };
    // The X labels Paint draws into `local`: inside the chart, apart from
    // each other, the first and the last mark's among them.
    QList<Label> XLabels(const QRectF& local, double itemWidth) const;

    // A value in fixed notation with two decimals, trailing zeros and a
    // bare point removed: 12.50 shows 12.5, 100.00 shows 100.
    static QString ValueText(double value);

private:
    // The chart's parts: the Y label column and scale, the X label band and scale.
    struct Areas
    {
        QStringList yTexts;
        QRectF yLabels, yScale, xLabels, xScale;
    };
    // `local` without the scroll bar strip.
    QRectF ChartArea(const QRectF& local) const;
    Areas AreasOf(const QRectF& chart, double itemWidth) const;
    QList<Label> PlaceXTexts(const QRectF& band, const QList<double>& major, const QStringList& texts) const;
    void DrawScrollBar(QPainter* painter, const QRectF& strip) const;
    void DrawChart(QPainter* painter, const QRectF& chart, double itemWidth) const;
    void DrawScaleYTexts(QPainter* painter, const QRectF& column, const QList<double>& major,
                         const QStringList& texts) const;
    void DrawScaleY(QPainter* painter, const QRectF& column, const QList<double>& major,
                    const QList<double>& minor) const;
    void DrawScaleXTexts(QPainter* painter, const QRectF& band, const QList<double>& major,
                         const QStringList& texts) const;
    void DrawScaleX(QPainter* painter, const QRectF& band, const QList<double>& major) const;
    void DrawGridArea(QPainter* painter, const QList<double>& majorY, const QList<double>& majorX) const;
    QStringList TimeTexts(quint32 rangeSeconds, bool withDate) const;

    Kind m_Kind;
    ChartLook m_Look;
    ChartValueAxis m_Y;
};
