#include "dynamics/DynamicRectangle.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "RecordContext.h"
#include "ShapeFromPath.h"

#include <QDataStream>
#include <QPainter>
#include <QPolygonF>

DynamicRectangleData::DynamicRectangleData()
{
    dataType = 2;
}

DynamicRectangle::DynamicRectangle(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_Brush = QBrush(QColor(255, 0, 0), Qt::SolidPattern);
}

const AddressTable<DynamicRectangleData>& DynamicRectangle::Addresses()
{
    return DynamicShapeRows::Addresses<DynamicRectangleData>();
}

const RecordLayout<DynamicRectangle>& DynamicRectangle::Record()
{
    using Layout = RecordLayout<DynamicRectangle>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<DynamicRectangle>(),
        Layout::Value(&DynamicRectangle::dataType),
        Layout::Value(&DynamicRectangle::monitorAddr),
        Layout::Value(&DynamicRectangle::positionControlled),
        Layout::Value(&DynamicRectangle::sizeControlled),
        Layout::Value(&DynamicRectangle::fixedCorner),
        Layout::Value(&DynamicRectangle::transparency),
        Layout::Value(&DynamicRectangle::fillShown),
        Layout::Value(&DynamicRectangle::m_Brush),
        Layout::Value(&DynamicRectangle::borderShown),
        Layout::Value(&DynamicRectangle::borderBrush),
        Layout::Value(&DynamicRectangle::lineWidth),
        Layout::Value(&DynamicRectangle::cornerStyle),
        Layout::Block(ObjectConditions::DisplayRecord(), &DynamicRectangle::conditions),
        Layout{
            Layout::Block(FaceFlashing::Record(), &DynamicRectangle::flashing),
            Layout::Value(&DynamicRectangle::xRadius),
            Layout::Value(&DynamicRectangle::yRadius),
        }.Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

QPen DynamicRectangle::OutlinePen() const
{
    QPen pen(borderBrush.color(), lineWidth, Qt::SolidLine, Qt::SquareCap);
    pen.setJoinStyle(cornerStyle == Square ? Qt::MiterJoin : cornerStyle == Rounded ? Qt::RoundJoin : Qt::BevelJoin);
    return pen;
}

QPainterPath DynamicRectangle::shape() const
{
    QPainterPath path;
    path.addRect(GetLocalRect());
    QPainterPath outline = ShapeFromPath(path, OutlinePen());
    outline.addRect(GetLocalRect());
    return outline;
}

QRectF DynamicRectangle::boundingRect() const
{
    return shape().controlPointRect();
}

void DynamicRectangle::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen = OutlinePen();
    painter->setPen(borderShown ? pen : QPen(Qt::NoPen));
    painter->setBrush(fillShown ? m_Brush : QBrush(Qt::NoBrush));
    const double cx = qMin(double(xRadius), double(int(r.width()) / 2));
    const double cy = qMin(double(yRadius), double(int(r.height()) / 2));
    switch (cornerStyle) {
    case Square:
        painter->drawRect(r);
        break;
    case Chamfered:
        painter->drawPolygon(QPolygonF(QVector<QPointF>{{r.left() + cx, r.top()},
                                                        {r.right() - cx, r.top()},
                                                        {r.right(), r.top() + cy},
                                                        {r.right(), r.bottom() - cy},
                                                        {r.right() - cx, r.bottom()},
                                                        {r.left() + cx, r.bottom()},
                                                        {r.left(), r.bottom() - cy},
                                                        {r.left(), r.top() + cy}}));
        break;
    case Rounded:
        painter->drawRoundedRect(r, cx, cy, Qt::AbsoluteSize);
        break;
    default:
        break;
    }
    AddrLabel::Paint(painter, r, monitorAddr, true);
}

qint8 DynamicRectangle::ShapeMode() const
{
    // the panel's corner bits: 0x10 the bottom-left corner, 0x20 the top-right
    static const qint8 cornerBits[] = {0x00, 0x20, 0x10, 0x30};
    const qint8 corner = fixedCorner <= BottomRight ? cornerBits[fixedCorner] : 0;
    if (positionControlled)
        return sizeControlled ? 1 : 5;
    return qint8((sizeControlled ? 3 : 1) | corner);
}

int DynamicRectangle::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    const AddressTable<DynamicRectangleData>& addresses = Addresses();
    const QRectF bounds = boundingRect();
    const QPointF corner = mapToScene(bounds.topLeft());
    DynamicShapePanel panel;
    panel.geometry = QRect(qRound(corner.x()), qRound(corner.y()), qRound(bounds.width()), qRound(bounds.height()));
    panel.wideValues = dataType != 2;
    panel.shapeMode = ShapeMode();
    const QRect& g = panel.geometry;
    switch (fixedCorner) {
    case TopRight: panel.reference = QPoint(g.left() + g.width() - 1, g.top()); break;
    case BottomLeft: panel.reference = QPoint(g.left(), g.top() + g.height() - 1); break;
    case BottomRight: panel.reference = QPoint(g.left() + g.width() - 1, g.top() + g.height() - 1); break;
    default: panel.reference = g.topLeft(); break;
    }
    panel.border = DynamicShapePanel::PanelColour(borderBrush.color(), transparency, borderShown);
    panel.fill = DynamicShapePanel::PanelColour(m_Brush.color(), transparency, fillShown);
    panel.Write(s, *this, addresses.PanelForm(*this, MonitorSlot, context),
                addresses.PanelForm(*this, FlashingSlot, context), context);
    s << true << qint8(cornerStyle);
    if (context.TargetAtLeast(107))
        s << qint16(xRadius) << qint16(yRadius);
    return 0;
}
