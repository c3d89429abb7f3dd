#pragma once
// The bar graph's scale laid out on a rectangle: its base line, its marks
// and the texts of its major marks. Painting draws what it says and the
// panel record carries its ends, shown range and font, so a bar graph that
// was never painted writes the same bytes as one that was.
#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

struct BarScaleSettings
{
    int position = 2;          // 0 top, 1 bottom, 2 left, 3 right
    int growDirection = 0;     // 0 up, 1 down, 2 left, 3 right
    int markLength = 2;        // major marks in tenths of the scale's depth
    int majorCount = 5;
    int minorCount = 5;
    bool showValues = true;
    int fontSize = 12;
    float minimum = 0;
    float maximum = 100;
    int fracDigits = 0;
};

struct BarScaleLabel
{
    QRectF rect;
    int alignment = 0;   // Qt::Alignment
    QString text;
};

struct BarScale
{
    QPointF lineStart;
    QPointF lineEnd;
    float low = 0;     // the shown minimum: minimum / 10^fracDigits
    float high = 0;
    QFont font;
    QVector<QLine> marks;
    QVector<BarScaleLabel> labels;

    // The scale on `r`. `textWidth` measures a label in the scale's font
    // (null: labels get no room of their own and are not formed).
    static BarScale Layout(const BarScaleSettings& settings, const QRectF& r,
                           int (*textWidth)(const QFont&, const QString&) = nullptr);
    // The label font: "Times New Roman" at the pixel size.
    static QFont Font(int pixelSize);
};
