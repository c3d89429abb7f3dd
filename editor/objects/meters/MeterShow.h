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
#include <QString>

// The stored properties of a meter, with their defaults. The dial face is
// the object's own brush (42, 176, 237).
struct MeterShowData
{
    MeterShowData();

    // 0 upper half dial, 1 full dial from the top, 2 full dial from the
    // bottom, 3 three quarters open at the bottom (MeterShapeDlg)
    quint8 meterShape = 3;
    QBrush pointerColor;                 // the pointer's fill
    QBrush reservedBrush;                // stored and copied; nothing draws it
    QColor valueTextColor = Qt::black;   // the hub over the pointer's root
    bool bgTransparent = false;          // the dial face is not filled
    bool pointerDirection = true;        // the scale values rise clockwise
    quint8 dataType = 0;                 // EnumDataType: 0, 1, 2, 3 or 6
    StcAddr readAddr;                    // word address of the value
    // The register values at the two ends of the scale, texts of the data type.
    QString rangeMinValue = QStringLiteral("0");
    QString rangeMaxValue = QStringLiteral("65535");
    DialScale dialScale;
    ObjectConditions conditions;         // the display condition alone
    FaceFlashing flashing;               // 0 none, 1 the meter is shown and hidden
    QFont reservedFont;                  // written into the panel record, never edited
};

class MeterShowDlg;

// The meter: the value of one register shown by a pointer over a round
// scale of one of four dial styles. The editor draws the pointer at rest.
class MeterShow : public ObjectClass<MeterShow, MeterShowData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::MeterShow };
    using Dialog = MeterShowDlg;

    explicit MeterShow(const QRectF& rect, QGraphicsItem* parent = nullptr);

    // Its dialog previews it over the whole of its view (167 x 150) less
    // 10: the dial then shows its numbers at a readable size.
    static QRectF PreviewRect() { return QRectF(10, 10, 157, 140); }

    static const AddressTable<MeterShowData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<MeterShow>& Record();

    // The local rectangle, without a margin for the pen.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 0 with the pointer-meter face (code 12).
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // The fonts the panel draws its numbers in, for the panel's fonts.
    void FontTexts(FontTextSink& sink) const;
    // The text tool bar shows and sets the pixel size of the scale numbers
    // alone.
    static void AddOwnOperations(ObjectType& operations);

private:
    struct Geometry;
    void DrawTicks(QPainter* painter, const Geometry& g) const;
    void DrawNumbers(QPainter* painter, const Geometry& g) const;
};
