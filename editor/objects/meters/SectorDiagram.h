#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "FontTextSink.h"
#include "GraphicsRectItem.h"
#include "meters/DialScale.h"
#include "StcAddr.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

// The stored properties of a sector diagram, with their defaults: a half
// circle over the top, from 9 o'clock clockwise to 3 o'clock.
struct SectorDiagramData
{
    SectorDiagramData();

    QBrush pieBgStyleColor;              // the sector between the limits (or all of it)
    QBrush valueBgColor;                 // the value text's background on the panel; not editable
    QColor valueTextColor = Qt::black;
    bool scaleDirection = true;          // the sector and the scale run clockwise
    quint8 dataType = 0;                 // EnumDataType: 0, 1, 2, 3 or 6
    StcAddr readAddr;                    // word address of the value
    // The values of an empty sector and of the full sweep, texts of the data type.
    QString rangeMinValue = QStringLiteral("0");
    QString rangeMaxValue = QStringLiteral("65535");
    DialScale dialScale;
    bool overRangeColor = false;         // the parts below and above the limits have fills of their own
    QString lowerLimitValue = QStringLiteral("0");
    QString upperLimitValue = QStringLiteral("65535");
    QBrush lowerStyleColor;
    QBrush upperStyleColor;
    ObjectConditions conditions;         // the display condition alone
    FaceFlashing flashing;               // 0 none, 1 the diagram is shown and hidden
    quint16 startAngle = 180;            // degrees, counter-clockwise from 3 o'clock, 0..359
    quint16 angle = 180;                 // the sweep in degrees, 0..360

    // Degrees from the start of the sector to the lower and to the upper
    // limit, from the current range, limits, scale and sweep.
    struct LimitAngles
    {
        float lower = 0;
        float upper = 0;
    };
    LimitAngles LimitAnglesNow() const;
    // The font of the value text for a gauge of `rect`.
    static QFont ValueFont(const QRectF& rect);
};

class SectorDiagramDlg;

// The sector diagram: one register's value as a sector of a circle that
// grows with it over a sweep, with limit colours and a dialScale. The editor
// draws it filled to half the sweep.
class SectorDiagram : public ObjectClass<SectorDiagram, SectorDiagramData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::SectorDiagram };
    using Dialog = SectorDiagramDlg;

    explicit SectorDiagram(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<SectorDiagramData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<SectorDiagram>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 0 with the arch-meter face (code 11).
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // The fonts the panel draws its numbers in, for the panel's fonts.
    void FontTexts(FontTextSink& sink) const;

    // What the drawing derives from the local rectangle.
    struct Geometry
    {
        explicit Geometry(const QRectF& rect);
        QRectF rect;
        double outerRadius;
        double faceRadius;
        QPointF centre;
        double sectorRadius;
        double hubRadius;
        double majorTickLength;
        double minorTickLength;
        double tickGap;
        QRectF SectorRect() const;
    };

private:
    void PaintScaleTicks(QPainter* painter, const Geometry& g) const;
    void PaintScaleLabels(QPainter* painter, const Geometry& g) const;
    void PaintValueAndAddress(QPainter* painter, const Geometry& g) const;
};
