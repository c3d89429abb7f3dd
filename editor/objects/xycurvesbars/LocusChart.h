#pragma once
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsRectItem.h"
#include "StcAddr.h"

#include <QColor>

// The stored properties of a locus chart, with their defaults: the
// profile's height and width registers, the recipe whose values describe
// the slots, the marking of finished slots and of the next one, the bit
// that suppresses both, the feed correction and the display condition.
struct LocusChartData
{
    LocusChartData();

    QColor bgColor = Qt::white;        // chart area; text of the zoom buttons
    QColor slotColor = Qt::blue;       // slots, profile outline, zoom buttons
    quint8 dataType = 0;               // EnumDataType 0..6 of the two profile registers
    StcAddr heightAddr;
    StcAddr widthAddr;
    bool markFinished = false;
    QColor finishColor = Qt::green;
    StcAddr finishAddr;                // how many slots are finished (16-bit)
    bool nextFlicker = false;
    StcAddr nextAddr;                  // number (from 1) of the next slot (16-bit)
    qint16 recipeGroup = 0;            // the recipe's place in the project's list, -1 none
    qint16 recipeRatio = 0;            // the ratio's place in that recipe, -1 none
    bool ratioFromRegister = false;    // the panel's current recipe and ratio instead
    qint16 dataStartPos = 0;           // first element of the first slot
    bool controlMark = false;          // a bit suppresses the finished marks and the flashing
    StcAddr controlMarkAddr;
    qint16 slotDataInterval = 0;       // further elements after each slot's four values
    bool enableRevise = false;         // a bit switches the feed correction on
    StcAddr reviseAddr;
    ObjectConditions conditions;       // the display condition only
};

class LocusChartDlg;

// The locus chart: the cross-section of a profile with the slots cut into
// it, which the panel draws from the values of one recipe ratio (object
// kind 17, from V107 on; the feed correction from V109 on). The editor
// draws the empty frame the panel shows before it has slot data.
class LocusChart : public ObjectClass<LocusChart, LocusChartData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::LocusChart };
    using Dialog = LocusChartDlg;
    enum Slot { HeightSlot, WidthSlot, FinishSlot, NextSlot, ControlSlot, ReviseSlot };

    explicit LocusChart(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<LocusChartData>& Addresses();
    static const RecordLayout<LocusChart>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Nothing for panels before V107. A ratio the recipe does not have is
    // written as -1 and reported; the object keeps its own.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // The ratio the panel gets: the object's own, or -1 when the recipe
    // group at its place in the project has no such ratio (or no longer
    // exists).
    qint16 PanelRatio() const;

    // Shows its recipe without needing it (no recipe: the panel draws no
    // slots), and follows a deletion in the recipe list.
    static void AddOwnOperations(ObjectType& operations);

    // The frame the chart's face draws in the local rectangle `r`: the
    // background, the profile outline, the axis marks and the zoom buttons.
    static void PaintFrame(QPainter* painter, const QRectF& r, const QColor& background, const QColor& slotColour);
};
