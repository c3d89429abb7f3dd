#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "FontTextSink.h"
#include "GraphicsRectItem.h"
#include "StcAddr.h"
#include "xycurvesbars/BarScale.h"

#include <QBrush>
#include <QColor>
#include <QPolygonF>
#include <QString>
#include <QStringList>

// The stored properties of a bar graph, with their defaults: one register
// shown as a bar (or the liquid of a tank picture) between a minimum and a
// maximum, constants or registers; other colours below a lower and above
// an upper limit; flashing, a scale and the display condition. The object's
// own brush is the background of the bar area.
struct BarChartData
{
    BarChartData();

    quint8 shapeStyle = 1;             // 0 framed bar, 1 plain bar, 2..31 tank pictures
    QBrush borderBrush;                // its colour is the border colour
    bool bgTransparent = false;
    quint8 barFillStyle = 1;           // Utility::GetBrush's fill code 0..25
    QColor barPatternColor = Qt::black;
    QBrush barBrush;                   // its colour is the bar colour
    quint8 dataType = 0;               // EnumDataType 0..6
    StcAddr readAddr;
    quint8 growDirection = 0;          // 0 up, 1 down, 2 left, 3 right
    bool rangeVariable = false;        // minimum and maximum come from registers
    QString minValueText = QStringLiteral("0");
    QString maxValueText = QStringLiteral("65535");
    StcAddr minValueAddr;
    StcAddr maxValueAddr;
    bool polarBar = false;             // kept only: nothing draws or builds it
    QString splitPointText = QStringLiteral("0");
    bool overRangeColors = false;
    bool limitsVariable = false;       // the limits come from registers
    QString lowerLimitText;
    QString upperLimitText;
    StcAddr lowerLimitAddr;
    StcAddr upperLimitAddr;
    QColor lowerBarColor = Qt::red;
    QBrush lowerBgBrush;
    QColor upperBarColor = Qt::blue;
    QBrush upperBgBrush;
    ObjectConditions conditions;       // the display condition only
    // from V107 on
    FaceFlashing flashing;             // modes 0 none, 1 the whole object, 2 the bar alone
    bool showBorder = false;
    QColor scaleColor = QColor(255, 0, 0);
    qint16 scaleLength = 2;
    QColor bgColor = QColor(192, 192, 192);   // a tank window's background
    qint16 scalePosition = 2;          // 0 top, 1 bottom, 2 left, 3 right
    qint16 majorCount = 5;
    qint16 minorCount = 5;
    bool showScale = true;
    bool showScaleValues = true;
    qint16 scaleFontSize = 12;
    QColor scaleValueColor = Qt::black;
    float scaleMin = 0;
    float scaleMax = 100;
    qint16 scaleTotalDigits = 3;
    qint16 scaleFracDigits = 0;
    // Set by the dialog and written to the panel only; never stored.
    bool scaleReversed = true;

    BarScaleSettings ScaleSettings() const;
};

class BarChartDlg;

// The bar graph: a lamp of the panel (kind 0) with the bar face (code 10).
// Before V107 the panels take an older, shorter form of the record.
class BarChart : public ObjectClass<BarChart, BarChartData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::BarChart };
    using Dialog = BarChartDlg;
    enum Slot { ReadSlot, MinSlot, MaxSlot, LowerSlot, UpperSlot, FlashSlot };
    static constexpr int TankCount = 30;
    static constexpr int StyleCount = 32;

    explicit BarChart(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<BarChartData>& Addresses();
    static const RecordLayout<BarChart>& Record();
    static void AddOwnOperations(ObjectType& operations);
    // The scale's font, which draws the scale's numbers.
    void FontTexts(FontTextSink& sink) const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

    // The library's tank pictures, in style order from style 2.
    static const QStringList& TankPictures();
    // The window of each style as (a, b, c, d): window = (x + w(1 - c)a,
    // y + bh, cw, dh) of the object's rectangle. The panel draws the
    // rectangular tanks by it.
    static const QVector<QVector<float>>& TankGeometry();
    // The rectangle the scale stands on, in local coordinates.
    QRectF ScaleRect() const;
    // The scale as the panel record carries it.
    BarScale Scale() const;

private:
    void PaintBar(QPainter* painter, const QRectF& r) const;
    void PaintTank(QPainter* painter, const QRectF& r) const;
    void PaintScale(QPainter* painter, const QRectF& r) const;
    QBrush BarFill(const QRectF& r) const;
    static bool ShapedWindow(int style);
};
