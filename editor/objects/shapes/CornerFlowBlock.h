#pragma once
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsPolygonItem.h"
#include "shapes/FlowControls.h"

#include <QBrush>
#include <QColor>
#include <QPolygonF>

// The stored properties of the corner flow block besides its points and
// the flow-block colour, which is the item's own brush.
struct CornerFlowBlockData : FlowControls
{
    QBrush pipeBrush = QBrush(Qt::white, Qt::SolidPattern);  // every third cell
    QColor borderColor = Qt::black;
    bool noBorder = false;
    qint16 pipeWidth = 20;        // side of every cell; the dialog offers 16..30
    bool firstHorizontal = true;  // the path's first leg; later legs alternate
    bool forwards = true;         // the flow runs from the first point toward the last
    ObjectConditions conditions;  // the display condition alone

    // The pipe widths a record may hold: the legs are cut into cells of
    // this side, and the panel gets it in one byte.
    static bool PipeWidthValid(int width) { return width >= 1 && width <= 255; }
};

class CornerFlowBlockDlg;

// The corner flow block: a pipe of square cells along a path of
// horizontal and vertical legs, drawn point by point. Each leg is a whole
// number of cells from where the last one ended (the path is snapped to
// the pipe width from the first point), and the last cell of the pipe
// stands on the path's end. The stored points are the drawn ones until a
// re-centring (load, copy) snaps them; painting and building snap a copy.
// Panels before V107 have no such object: the build leaves it out.
class CornerFlowBlock : public ObjectClass<CornerFlowBlock, CornerFlowBlockData, GraphicsPolygonItem>
{
public:
    enum { Type = ObjectTypeNumber::CornerFlowBlock };
    using Dialog = CornerFlowBlockDlg;

    explicit CornerFlowBlock(QGraphicsItem* parent = nullptr);

    static const AddressTable<CornerFlowBlockData>& Addresses();
    static const RecordLayout<CornerFlowBlock>& Record();

    // Whether the first leg is horizontal: of a path of two points, as
    // they lie (|dx| >= |dy|); of a longer one, as stored.
    bool FirstLegHorizontal() const;
    // The path snapped to whole cells, in item coordinates.
    QPolygonF SnappedPath() const;
    // The top-left corners of the cells along a snapped path, in order.
    QPolygonF Cells(const QPolygonF& path) const;
    // The snapped path with each point pulled back so that its cell ends
    // inside the project's screen, in item coordinates.
    QPolygonF PanelPath() const;
    // The panel's direction code: 0 forwards, 1 backwards; with the
    // direction bit, 2 when its valid state is 1, else 3.
    qint8 DirectionCode() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void MoveControlPoint(int handle, const QPointF& scenePos) override;
    // The points stay: the path keeps its cells whatever the group's scale.
    void Stretch(int handle, double sx, double sy, const QPointF& origin) override;
    void RecenterGeometry() override;
    void AddPoint(const QPointF& scenePos) override;

    // Object kind 0 with the corner flow block face (code 18), from V107 on.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

private:
    // A scene point pulled back so that a cell there ends inside the screen.
    QPointF KeptOnScreen(QPointF scenePoint) const;
    void TakeOrientation();
};
