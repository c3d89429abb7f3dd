/*
 * Lays out and paints a picture of a chart without curves. Paint fills the background, takes the
 * scroll bar strip off the bottom and hands the rest to DrawChart. There AreasOf splits the space
 * by measured label widths and font heights, the position methods set marks in the scale areas,
 * and the text methods make the strings for them. The grid area comes last and is spanned by the
 * same mark positions, so its lines meet the marks. The settings must be filled before any of this
 * runs.
 */
#include "charts/ChartPreview.h"

#include "common/AxisLabels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>

#include <cmath>

namespace ChartPreviewDraw {

// The scroll bar strip and the margin under it.
constexpr double ScrollBarRoom = 25;
constexpr double ScrollBarHeight = 20;
// The Y scale column's width and the X scale band's height.
constexpr double ScaleBand = 15;

// Texts are measured and drawn with the same font from here, so the boxes fit them. setPixelSize
// needs a size above zero, hence the floor of 1.
QFont MarkFont(int pixelSize)
{
    QFont font;
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

// The square cap carries a line half its width past its ends, so an axis and its end marks close
// in a full corner.
QPen ScalePen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Lines run between whole pixels: every coordinate is cut toward zero.
void Line(QPainter* painter, double x1, double y1, double x2, double y2)
{
    painter->drawLine(QLineF(std::trunc(x1), std::trunc(y1), std::trunc(x2), std::trunc(y2)));
}

void Triangle(QPainter* painter, const QPointF& a, const QPointF& b, const QPointF& c)
{
    painter->drawPolygon(QPolygonF(QVector<QPointF>{a, b, c}), Qt::OddEvenFill);
}

// One tenth of a pixel at most: the step a span makes in n parts.
double Step(double span, int n)
{
    // Cut, not rounded, so that n steps do not pass the span: 100 in 3 parts gives 33.3 and ends
    // at 99.9.
    return std::trunc(span * 10 / n) / 10;
}

} // namespace ChartPreviewDraw

// The look and the value axis are copied, so a later change to the chart's settings needs a new
// preview.
ChartPreview::ChartPreview(Kind kind, const ChartLook& look, const ChartValueAxis& y)
    : m_Kind(kind)
    , m_Look(look)
    , m_Y(y)
{
}

QString ChartPreview::ValueText(double value)
{
    // The match must reach the end of the text, and the two fixed decimals put a point before it,
    // so zeros of the whole part stay: 100.00 loses only .00. Without decimals 100 would shrink to
    // 1.
    static const QRegularExpression trailingZeros(QStringLiteral("(\\.){0,1}0+$"));
    return QString::number(value, 'f', 2).remove(trailingZeros);
}

void ChartPreview::Paint(QPainter* painter, const QRectF& local, double itemWidth) const
{
    using namespace ChartPreviewDraw;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(axisBackground);
    painter->drawRect(local);
    const QRectF chart = ChartArea(local);
    // ChartArea shortens the rectangle only when a strip is due, so a difference from local is the
    // sign to draw one.
    if (chart != local)
        DrawScrollBar(painter, QRectF(local.x(), local.y() + local.height() - ScrollBarRoom, local.width(),
                                      ScrollBarHeight));
    DrawChart(painter, chart, itemWidth);
    painter->restore();
}

void ChartPreview::DrawScrollBar(QPainter* painter, const QRectF& s) const
{
    using namespace ChartPreviewDraw;
    // From left to right come a button, the track and two more buttons, with a gap g around each.
    // Three widths b and five gaps are taken off, and the track gets the rest. For a strip 20
    // high, h is 18, g is 3.6 and b about 29.1.
    const double h = s.height() - 2;
    const double g = h / 5;
    const double b = 1.618 * h;
    const QRectF b1 = s & QRectF(s.x() + g, s.y() + 1, b, h);
    const QRectF b2 = s & QRectF(b1.x() + b1.width() + g, b1.y(), s.width() - 3 * b - 5 * g, h);
    const QRectF b3 = s & QRectF(b2.x() + b2.width() + g, b1.y(), b, h);
    const QRectF b4 = s & QRectF(b3.x() + b3.width() + g, b1.y(), b, h);
    painter->setPen(QPen(Qt::black));
    // Leaves the brush black, so the triangles and the bar drawn after a face are filled black.
    const auto face = [painter](const QRectF& box) {
        painter->setBrush(Qt::lightGray);
        painter->drawRect(box);
        painter->setBrush(Qt::black);
    };
    face(b1);
    Triangle(painter, {b1.x() + b1.width() / 6, b1.y() + b1.height() / 2},
             {b1.x() + 5 * b1.width() / 6, b1.y() + b1.height() / 6},
             {b1.x() + 5 * b1.width() / 6, b1.y() + 5 * b1.height() / 6});
    face(b2);
    face(b3);
    Triangle(painter, {b3.x() + 5 * b3.width() / 6, b3.y() + b3.height() / 2},
             {b3.x() + b3.width() / 6, b3.y() + b3.height() / 6},
             {b3.x() + b3.width() / 6, b3.y() + 5 * b3.height() / 6});
    face(b4);
    painter->drawRect(QRect(int(b4.x() + b4.width() / 6), int(b4.y() + b4.height() / 6), int(b4.width() / 6),
                            int(2 * b4.height() / 3)));
    Triangle(painter, {b4.x() + 5 * b4.width() / 6, b4.y() + b4.height() / 2},
             {b4.x() + b4.width() / 2, b4.y() + b4.height() / 6},
             {b4.x() + b4.width() / 2, b4.y() + 5 * b4.height() / 6});
}

bool ChartPreview::XLabelsDrawn() const
{
    return showScaleX && showScaleLabX;
}

int ChartPreview::XLabelBandHeight() const
{
    if (!XLabelsDrawn())
        return 5;
    const int line = QFontMetrics(ChartPreviewDraw::MarkFont(xMarkFontSize)).height();
    // The XY chart has one line of values. The trend and history charts get two, room for a time
    // with its date below, whichever X pattern is set.
    return m_Kind == XY ? line + 3 : 2 * line;
}

QRectF ChartPreview::ChartArea(const QRectF& local) const
{
    using namespace ChartPreviewDraw;
    QRectF chart = local;
    if (m_Kind != XY && scrollBar && local.height() > ScrollBarRoom)
        chart.setHeight(local.height() - ScrollBarRoom);
    return chart;
}

ChartPreview::Areas ChartPreview::AreasOf(const QRectF& c, double itemWidth) const
{
    using ChartPreviewDraw::ScaleBand;
    Areas a;
    a.yTexts = ScaleYTexts();
    const int n = ScaleYTextWidth(a.yTexts, itemWidth);
    const int band = XLabelBandHeight();
    // For c at 0, 0 and 200 by 100, with n 40 and band 24, the Y labels take 0 to 40 across and 0
    // to 76 down, the Y scale 40 to 55 and 0 to 61, the X labels 40 to 200 and 76 to 100, the X
    // scale 55 to 200 and 61 to 76. The scales meet at 55, 61, the lower left corner of the grid
    // area.
    a.yLabels = c & QRectF(c.x(), c.y(), n, c.height() - band);
    a.yScale = c & QRectF(a.yLabels.x() + n, a.yLabels.y(), ScaleBand, a.yLabels.height() - ScaleBand);
    a.xLabels = c & QRectF(c.x() + n, c.y() + a.yLabels.height(), c.width() - n, band);
    a.xScale = c & QRectF(a.xLabels.x() + ScaleBand, a.xLabels.y() - ScaleBand, a.xLabels.width() - ScaleBand,
                          ScaleBand);
    return a;
}

QList<ChartPreview::Label> ChartPreview::XLabels(const QRectF& local, double itemWidth) const
{
    if (!showScaleX || !XLabelsDrawn())
        return {};
    const Areas a = AreasOf(ChartArea(local), itemWidth);
    QList<double> major, minor;
    ScaleXPositions(a.xScale, major, minor);
    return PlaceXTexts(a.xLabels, major, ScaleXTexts());
}

void ChartPreview::DrawChart(QPainter* painter, const QRectF& c, double itemWidth) const
{
    const Areas a = AreasOf(c, itemWidth);
    const QStringList& yTexts = a.yTexts;
    const QRectF& labels = a.yLabels;
    const QRectF& yScale = a.yScale;
    const QRectF& xLabels = a.xLabels;
    const QRectF& xScale = a.xScale;

    QList<double> majorY, minorY, majorX, minorX;
    // Positions are worked out even for a hidden scale, because the grid area is spanned by them.
    ScaleYPositions(yScale, majorY, minorY);
    if (m_Y.showScale) {
        if (m_Y.showScaleLab)
            DrawScaleYTexts(painter, labels, majorY, yTexts);
        DrawScaleY(painter, yScale, majorY, minorY);
    }
    ScaleXPositions(xScale, majorX, minorX);
    if (showScaleX) {
        if (XLabelsDrawn())
            DrawScaleXTexts(painter, xLabels, majorX, ScaleXTexts());
        DrawScaleX(painter, xScale, majorX);
    }
    DrawGridArea(painter, majorY, majorX);
}

QStringList ChartPreview::ScaleYTexts() const
{
    QStringList texts;
    const int n = m_Y.numMajorScale;
    if (n == 0)
        return texts;
    if (m_Y.adjustRange) {
        for (int i = 0; i <= n; ++i)
            texts << QStringLiteral("##.#") + m_Y.unit;
        return texts;
    }
    // The limits carry fracDigits implied decimals: 0 to 1000 with 1 digit and 4 parts reads 0,
    // 25, 50, 75, 100. The last text is made from the maximum itself, free of rounding in the
    // steps.
    const double divisor = std::pow(10.0, m_Y.fracDigits);
    const double minimum = m_Y.minValue;
    const double maximum = m_Y.maxValue;
    for (int i = 0; i < n; ++i)
        texts << ValueText((minimum + (maximum - minimum) / n * i) / divisor) + m_Y.unit;
    texts << ValueText(maximum / divisor) + m_Y.unit;
    return texts;
}

int ChartPreview::ScaleYTextWidth(const QStringList& texts, double itemWidth) const
{
    if (!m_Y.showScale || !m_Y.showScaleLab)
        return 5;
    const QFontMetricsF metrics(ChartPreviewDraw::MarkFont(m_Y.markFontSize));
    double widest = 5;
    for (const QString& text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    // Ten pixels are added to the widest text, so 33.7 gives 43, and the item's width is the cap.
    return qMin(int(widest) + 10, int(itemWidth));
}

void ChartPreview::ScaleYPositions(const QRectF& column, QList<double>& major, QList<double>& minor) const
{
    // Each major part is split into numMinorScale + 1 steps: 2 major and 4 minor give group 5 and
    // n 10, with major marks at i = 0, 5 and 10.
    const int group = m_Y.numMinorScale + 1;
    const int n = m_Y.numMajorScale * group;
    if (n == 0)
        return;
    // A column over 30 high keeps about 10 pixels free above its top mark: 110 gives a span of
    // 100, and with n 10 a step of 10.
    const double span = column.height() > 30 ? column.height() - 10 : column.height();
    const double bottom = column.y() + column.height();
    const double step = ChartPreviewDraw::Step(span, n);
    for (int i = 0; i <= n; ++i)
        (i % group == 0 ? major : minor).append(bottom - i * step);
}

void ChartPreview::ScaleXPositions(const QRectF& band, QList<double>& major, QList<double>& minor) const
{
    const int n = numMajorScaleX;
    if (n == 0)
        return;
    // A band over 20 wide leaves about 15 pixels free after the last mark; a narrower one is used
    // whole.
    const double span = band.width() > 20 ? band.width() - 15 : band.width();
    const double step = ChartPreviewDraw::Step(span, n);
    // only the XY chart groups its marks; a count of 0 groups nothing
    const int group = m_Kind == XY && numMinorScaleX > 0 ? numMinorScaleX : 1;
    for (int i = 0; i <= n; ++i)
        (i % group == 0 ? major : minor).append(band.x() + i * step);
}

QStringList ChartPreview::TimeTexts(quint32 rangeSeconds, bool withDate) const
{
    QStringList texts;
    // Must not be 0 here, as it divides the range below; ScaleXTexts returns early in that case.
    const int n = numMajorScaleX;
    const QString format = withDate ? timeFormat + QLatin1Char('\n') + dateFormat : timeFormat;
    if (adjustX) {
        for (int i = 0; i <= n; ++i)
            texts << format;
        return texts;
    }
    // the texts advance by whole seconds; the last mark is the range's end
    const qint64 step = qint64(double(quint64(rangeSeconds) * 10 / quint64(n)) / 10);
    // A range of 100 seconds in 3 parts has a step of 33, so the texts stand for 0, 33, 66 and
    // 100.
    for (int i = 0; i <= n; ++i) {
        const qint64 seconds = i < n ? i * step : qint64(rangeSeconds);
        if (withDate) {
            const QDateTime at = now.addSecs(seconds);
            texts << at.time().toString(timeFormat) + QLatin1Char('\n') + at.date().toString(dateFormat);
        } else {
            texts << QTime(0, 0).addSecs(int(seconds)).toString(timeFormat);
        }
    }
    return texts;
}

QStringList ChartPreview::ScaleXTexts() const
{
    const int n = numMajorScaleX;
    if (n == 0)
        return {};
    // Held as doubles, so high - low cannot overflow when the XY range spans all 32 bits.
    double low = xMin;
    double high = xMax;
    switch (m_Kind) {
    case Trend:
        if (xPattern == 1 || xPattern == 2)
            return TimeTexts(xRangeSeconds, xPattern == 1);
        // sample numbers over the range, as the panel labels them
        low = 0;
        // With 4 parts, a range of 100 reads 0, 25, 50, 75, 100.
        high = xRangeSeconds;
        break;
    case History:
        return TimeTexts(xRangeSeconds, true);
    case XY:
        break;
    }
    QStringList texts;
    for (int i = 0; i <= n; ++i)
        texts << (adjustX ? QStringLiteral("##.#") : ValueText(i < n ? low + (high - low) / n * i : high));
    return texts;
}

void ChartPreview::DrawScaleYTexts(QPainter* painter, const QRectF& column, const QList<double>& major,
                                   const QStringList& texts) const
{
    if (texts.isEmpty() || major.isEmpty())
        return;
    const QFont font = ChartPreviewDraw::MarkFont(m_Y.markFontSize);
    painter->setPen(ChartPreviewDraw::ScalePen(m_Look.scaleColor, 2.0));
    painter->setFont(font);
    const double cell = column.height() / (texts.size() + 1);
    const double width = column.width() > 5 ? column.width() - 5 : column.width();
    const double top = major.last();
    const int halfLine = QFontMetrics(font).height() / 2;
    // The top label is centred on its mark unless half a line would rise above the column; then it
    // hangs from the column's top edge.
    if (column.y() > top - halfLine)
        painter->drawText(QRectF(column.x(), column.y(), width, cell), Qt::AlignRight | Qt::AlignTop, texts.last());
    else
        painter->drawText(QRectF(column.x(), top - cell / 2, width, cell), Qt::AlignRight | Qt::AlignVCenter,
                          texts.last());
    for (int i = 0; i + 1 < texts.size() && i < major.size(); ++i)
        painter->drawText(QRectF(column.x(), major.at(i) - cell / 2, width, cell), Qt::AlignRight | Qt::AlignVCenter,
                          texts.at(i));
}

void ChartPreview::DrawScaleY(QPainter* painter, const QRectF& column, const QList<double>& major,
                              const QList<double>& minor) const
{
    using ChartPreviewDraw::Line;
    painter->setPen(ChartPreviewDraw::ScalePen(m_Look.scaleColor, 2.0));
    // For a column at 40 and 15 wide, mark is 10 and the axis stands at 50: major marks run from
    // 50 to 40, minor ones from 50 to 45. The other 5 pixels part the axis from the grid area.
    const double mark = 2 * column.width() / 3;
    const double axis = column.x() + mark;
    for (double y : major)
        Line(painter, axis, y, column.x(), y);
    for (double y : minor)
        Line(painter, axis, y, axis - mark / 2, y);
    if (!major.isEmpty())
        Line(painter, axis, major.first(), axis, major.last());
}

QList<ChartPreview::Label> ChartPreview::PlaceXTexts(const QRectF& band, const QList<double>& major,
                                                     const QStringList& texts) const
{
    const int count = qMin(texts.size(), major.size());
    // each text centred under its mark, kept inside the band at both ends
    const QFontMetricsF metrics(ChartPreviewDraw::MarkFont(xMarkFontSize));
    QList<QRectF> boxes;
    for (int i = 0; i < count; ++i) {
        // size() heeds line breaks, so a time over its date is measured as two lines.
        const QSizeF size = metrics.size(0, texts.at(i));
        const QRectF box(major.at(i) - size.width() / 2, band.y(), size.width(), qMin(size.height(), band.height()));
        boxes << AxisLabels::Within(box, true, band.x(), band.x() + band.width());
    }
    QList<Label> placed;
    // Only the indexes Apart returns are kept, so there can be fewer labels than marks.
    for (int i : AxisLabels::Apart(boxes, true, metrics.horizontalAdvance(QLatin1Char(' '))))
        placed.append({boxes.at(i), texts.at(i)});
    return placed;
}

void ChartPreview::DrawScaleXTexts(QPainter* painter, const QRectF& band, const QList<double>& major,
                                   const QStringList& texts) const
{
    painter->setPen(ChartPreviewDraw::ScalePen(m_Look.scaleColor, 2.0));
    painter->setFont(ChartPreviewDraw::MarkFont(xMarkFontSize));
    for (const Label& label : PlaceXTexts(band, major, texts))
        painter->drawText(label.box, Qt::AlignHCenter | Qt::AlignTop, label.text);
}

void ChartPreview::DrawScaleX(QPainter* painter, const QRectF& band, const QList<double>& major) const
{
    using ChartPreviewDraw::Line;
    painter->setPen(ChartPreviewDraw::ScalePen(m_Look.scaleColor, 2.0));
    // For a band at 61 and 15 high the axis runs at 66, 5 pixels below the grid area, and the
    // marks go down to 76.
    const double top = std::trunc(band.y() + band.height() / 3);
    const double end = std::trunc(band.y() + band.height() / 3 + 2 * band.height() / 3);
    for (double x : major)
        Line(painter, x, top, x, end);
    if (!major.isEmpty())
        Line(painter, major.first(), top, major.last(), top);
}

void ChartPreview::DrawGridArea(QPainter* painter, const QList<double>& majorY, const QList<double>& majorX) const
{
    using ChartPreviewDraw::Line;
    QRectF area;
    // Y positions run from the bottom up, so majorY.last() is the top edge. If either axis has no
    // major marks, the area stays null and not even the background is drawn.
    if (!majorY.isEmpty() && !majorX.isEmpty())
        area = QRectF(QPointF(majorX.first(), majorY.last()), QPointF(majorX.last(), majorY.first()));
    if (area.isNull())
        return;
    // Filled before the grid lines, which it would otherwise cover.
    painter->setPen(Qt::NoPen);
    painter->setBrush(gridBackground);
    painter->drawRect(area);
    painter->setPen(ChartPreviewDraw::ScalePen(m_Look.gridColor, 1.0));
    if (m_Look.showGridX) {
        for (double x : majorX)
            Line(painter, x, area.top(), x, area.bottom());
    }
    if (m_Look.showGridY) {
        for (double y : majorY)
            Line(painter, area.left(), y, area.right(), y);
    }
}
