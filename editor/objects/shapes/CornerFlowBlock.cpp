/*
 * Keeps a path of points, snaps it to whole cells of the pipe width, and paints the cells or
 * writes the path for the panel. Legs alternate between horizontal and vertical, so the shape
 * depends on the points together with the first leg's direction: read from the points while there
 * are two, from the stored flag otherwise. SnappedPath feeds Cells for painting, and PanelPath
 * adds the screen limit for building and re-centring. TakeOrientation has to run before a third
 * point arrives, since the direction can no longer be derived after that.
 */
#include "shapes/CornerFlowBlock.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "shapes/BasicShapeScreen.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QGraphicsScene>
#include <QPainter>

#include <cstdlib>

namespace CornerFlowBlockRecord {

// The corner flow block face of the panel's lamp.
constexpr qint8 FaceCode = 18;
constexpr qint8 LampKind = 0;

} // namespace CornerFlowBlockRecord

CornerFlowBlock::CornerFlowBlock(QGraphicsItem* parent)
    : ObjectClass(parent)
{
    m_Brush = QBrush(QColor(112, 178, 227), Qt::SolidPattern);
}

const AddressTable<CornerFlowBlockData>& CornerFlowBlock::Addresses()
{
    using Data = CornerFlowBlockData;
    static const AddressTable<Data> table = {
        FlowControls::Rows<Data>(),
        {AddressRows::DisplayCondition<Data>()},
    };
    return table;
}

const RecordLayout<CornerFlowBlock>& CornerFlowBlock::Record()
{
    using Layout = RecordLayout<CornerFlowBlock>;
    static const Layout layout = {
        ObjectRecord::PointsHeadRecord<CornerFlowBlock>(),
        Layout::Value(&CornerFlowBlock::m_Brush),
        Layout::Value(&CornerFlowBlock::pipeBrush),
        Layout::Value(&CornerFlowBlock::borderColor),
        Layout::Value(&CornerFlowBlock::readAddr),
        Layout::Value(&CornerFlowBlock::directionBit),
        Layout::Value(&CornerFlowBlock::noBorder),
        Layout::Value(&CornerFlowBlock::pipeWidth),
        // the legs are cut into cells of this side
        Layout::Custom(nullptr,
                       [](QDataStream& s, CornerFlowBlock& d, const RecordContext&) {
                           if (CornerFlowBlockData::PipeWidthValid(d.pipeWidth))
                               return true;
                           // A width outside 1 to 255, such as 0 or 300, marks the stream as
                           // corrupt and ends the read as failed.
                           s.setStatus(QDataStream::ReadCorruptData);
                           return false;
                       }),
        Layout::Value(&CornerFlowBlock::firstHorizontal),
        Layout::Value(&CornerFlowBlock::forwards),
        Layout::Value(&CornerFlowBlock::dynamicSpeed),
        Layout::Value(&CornerFlowBlock::fixedSpeed),
        Layout::Value(&CornerFlowBlock::speedAddr),
        Layout::Block(ObjectConditions::DisplayRecord(), &CornerFlowBlock::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

bool CornerFlowBlock::FirstLegHorizontal() const
{
    if (m_Points.size() != 2)
        return firstHorizontal;
    const int dx = int(m_Points.at(1).x() - m_Points.at(0).x());
    const int dy = int(m_Points.at(1).y() - m_Points.at(0).y());
    // A tie counts as horizontal: a second point 30 to the right and 30 down gives a horizontal
    // first leg.
    return std::abs(dx) >= std::abs(dy);
}

QPolygonF CornerFlowBlock::SnappedPath() const
{
    QPolygonF path;
    // This also keeps a zero width away from the division below.
    if (m_Points.isEmpty() || pipeWidth <= 0)
        return m_Points;
    const int n = pipeWidth;
    QPointF at = m_Points.first();
    path << at;
    bool horizontal = FirstLegHorizontal();
    for (int i = 1; i < m_Points.size(); ++i) {
        const QPointF& to = m_Points.at(i);
        const int d = int(horizontal ? to.x() - at.x() : to.y() - at.y());
        // Rounds toward zero to whole cells: at width 20 a distance of -50 moves by -40. The next
        // leg is measured from this snapped end, not from the drawn point, so the remainders do
        // not add up along the path.
        const int move = (std::abs(d) / n) * n * (d < 0 ? -1 : 1);
        if (horizontal)
            at.rx() += move;
        else
            at.ry() += move;
        path << at;
        horizontal = !horizontal;
    }
    return path;
}

QPolygonF CornerFlowBlock::Cells(const QPolygonF& path) const
{
    QPolygonF cells;
    if (path.size() < 2 || pipeWidth <= 0)
        return cells;
    const double n = pipeWidth;
    QPointF at = path.first();
    // The direction comes from the stored points, not from `path`, so `path` must be one snapped
    // from those same points.
    bool horizontal = FirstLegHorizontal();
    for (int i = 1; i < path.size(); ++i) {
        const QPointF& to = path.at(i);
        const double d = horizontal ? to.x() - at.x() : to.y() - at.y();
        // A leg of three cells may divide to just under 3 in floating point; the small addition
        // keeps the truncation from dropping a cell.
        const int m = int(std::abs(d) / n + 1e-9);
        const double step = d < 0 ? -n : n;
        // A leg adds its start but not its end, which the next leg adds as its own start, so no
        // corner cell appears twice. Legs of 40 and 20 at width 20 give 2 + 1 cells, and the one
        // added after the loop makes 4.
        for (int j = 0; j < m; ++j) {
            cells << at;
            if (horizontal)
                at.rx() += step;
            else
                at.ry() += step;
        }
        horizontal = !horizontal;
    }
    cells << at;
    return cells;
}

QPointF CornerFlowBlock::KeptOnScreen(QPointF p) const
{
    const QSize screen = BasicShapeScreen::Size();
    // The point is a cell's top-left corner, so the limit lies one pipe width before the edge: at
    // width 20 on a screen 800 wide, an x of 790 becomes 780.
    if (p.x() + pipeWidth > screen.width())
        p.setX(screen.width() - pipeWidth);
    if (p.y() + pipeWidth > screen.height())
        p.setY(screen.height() - pipeWidth);
    return p;
}

QPolygonF CornerFlowBlock::PanelPath() const
{
    // The screen limit applies to scene coordinates, so the path is mapped there and back.
    QPolygonF scenePath = mapToScene(SnappedPath());
    for (QPointF& p : scenePath)
        p = KeptOnScreen(p);
    return mapFromScene(scenePath);
}

qint8 CornerFlowBlock::DirectionCode() const
{
    // An enabled direction bit takes precedence, and the stored `forwards` flag is then not sent.
    if (directionBit.enable)
        return directionBit.activeState ? 2 : 3;
    return forwards ? 0 : 1;
}

QPainterPath CornerFlowBlock::shape() const
{
    QPainterPath path;
    // Points are the top-left corners of cells, so the box grows by one pipe width to the right
    // and down: points from 0 to 40 at width 20 cover 0 to 60.
    path.addRect(m_Points.boundingRect().adjusted(0, 0, pipeWidth, pipeWidth));
    return path;
}

QRectF CornerFlowBlock::boundingRect() const
{
    // The cells alone: the position fields and the keeping inside the
    // screen work on this rectangle, and a pipe drawn on whole pixels must
    // stay there. The quarter pixel of outline past the cells lies within
    // the margin the view repaints around every item.
    return shape().boundingRect();
}

void CornerFlowBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (noBorder)
        painter->setPen(Qt::NoPen);
    else
        painter->setPen(QPen(QBrush(borderColor), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Snapped without the screen limit, unlike the path written for the panel.
    const QPolygonF cells = Cells(SnappedPath());
    for (int i = 0; i < cells.size(); ++i) {
        // cells count from 1 along the path: every third is a pipe cell
        painter->setBrush((i + 1) % 3 == 0 ? pipeBrush : m_Brush);
        painter->drawRect(QRectF(cells.at(i), QSizeF(pipeWidth, pipeWidth)));
    }
    painter->restore();
    AddrLabel::Paint(painter, GetLocalRect(), readAddr, true);
}

void CornerFlowBlock::TakeOrientation()
{
    // With more than two points the flag is the only source of the direction and must be left
    // alone.
    if (m_Points.size() == 2)
        firstHorizontal = FirstLegHorizontal();
}

void CornerFlowBlock::MoveControlPoint(int handle, const QPointF& scenePos)
{
    // Handle 9 stands for the first point and handle 10 for the second, so handle 10 gives index
    // 1.
    const int index = handle - 9;
    // the path starts where it was drawn
    if (index <= 0 || index >= m_Points.size())
        return;
    QPointF p = scenePos;
    if (scene()) {
        const QRectF r = scene()->sceneRect();
        Utility::BoundPoint(p, r.x(), r.y(), r.width(), r.height());
    }
    // Qt needs this call before the points change, because boundingRect is computed from them.
    prepareGeometryChange();
    m_Points[index] = mapFromScene(KeptOnScreen(p));
    FitRectToPoints();
    m_InitialPoints = m_Points;
    // Moving the second point of a two-point path can turn its leg, so the flag is taken again.
    TakeOrientation();
    UpdateHandles();
}

void CornerFlowBlock::Stretch(int, double, double, const QPointF&)
{
    prepareGeometryChange();
    FitRectToPoints();
}

void CornerFlowBlock::RecenterGeometry()
{
    TakeOrientation();
    if (!parentItem() && m_Points.size() >= 2) {
        // the item moves one way and its points the other: the frame's
        // keeping of a moved item inside the scene must not move it
        const bool noClamp = IsNoClamp();
        SetNoClamp(true);
        const QPolygonF path = PanelPath();
        prepareGeometryChange();
        m_Points = path;
        GraphicsPolygonItem::RecenterGeometry();
        // Puts back the setting found on entry rather than plain false, so a caller that had it on
        // keeps it.
        SetNoClamp(noClamp);
    }
    m_InitialPoints = m_Points;
}

void CornerFlowBlock::AddPoint(const QPointF& scenePos)
{
    // the first leg keeps the way it had while the path had two points
    TakeOrientation();
    GraphicsPolygonItem::AddPoint(scenePos);
}

int CornerFlowBlock::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    if (!context.TargetAtLeast(107)) {
        // the user learns why the object is missing on an older panel
        if (context.FirstPass())
            context.Warn(QCoreApplication::translate("CornerFlowBlock",
                                                     "%1：V107之前版本的触摸屏没有该控件，V102至V106的画面中不含它!")
                             .arg(ObjectName()));
        // Nothing has been written to the stream yet, so no partial record is left behind.
        return 0;
    }
    const AddressTable<CornerFlowBlockData>& addresses = Addresses();
    // the path the panel draws, worked out on a copy: the stored points stay
    const QPolygonF path = PanelPath();
    // This box gives both the covered rectangle and the origin of the points written below: with
    // its left edge at -20, a point at x 20 is sent as 40.
    const QRectF points = path.boundingRect();
    const QRectF cover = mapRectToScene(points.adjusted(0, 0, pipeWidth, pipeWidth));
    s << qint8(PanelFormat::ObjectMarker) << CornerFlowBlockRecord::LampKind
      << QRect(qRound(cover.x()), qRound(cover.y()), qRound(cover.width()), qRound(cover.height()));
    conditions.CompileDisplay(s, context);
    s << CornerFlowBlockRecord::FaceCode << qint32(path.size());
    for (const QPointF& p : path)
        s << QPoint(qRound(p.x() - points.x()), qRound(p.y() - points.y()));
    s << qint8(pipeWidth) << FirstLegHorizontal() << DirectionCode();
    FlowControls::CompileRun<CornerFlowBlockData>(s, *this, addresses, context);
    // The pipe cells' brush goes ahead of the flow-block brush here, the reverse of their order in
    // Record.
    s << pipeBrush << m_Brush << borderColor << noBorder;
    return 0;
}
