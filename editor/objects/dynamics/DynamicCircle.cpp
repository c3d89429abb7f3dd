/*
 * Paints a dynamic circle in the editor, lists the fields of its project record and writes its
 * panel form. One transparency value serves as the alpha of both border and fill, in painting and
 * build alike. The two control flags do not affect the drawing; ShapeMode turns them into the
 * panel's mode.
 */
#include "dynamics/DynamicCircle.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "RecordContext.h"

#include <QDataStream>
#include <QPainter>

DynamicCircle::DynamicCircle(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_Brush = QBrush(QColor(255, 0, 0), Qt::SolidPattern);
}

const AddressTable<DynamicCircleData>& DynamicCircle::Addresses()
{
    return DynamicShapeRows::Addresses<DynamicCircleData>();
}

const RecordLayout<DynamicCircle>& DynamicCircle::Record()
{
    using Layout = RecordLayout<DynamicCircle>;
    // The order is the file format for both saving and loading; the flashing block belongs only to
    // records from V107 on.
    static const Layout layout = {
        ObjectRecord::HeadRecord<DynamicCircle>(),
        Layout::Value(&DynamicCircle::borderColour),
        Layout::Value(&DynamicCircle::m_Brush),
        Layout::Value(&DynamicCircle::centreControlled),
        Layout::Value(&DynamicCircle::radiusControlled),
        Layout::Value(&DynamicCircle::lineWidth),
        Layout::Value(&DynamicCircle::transparency),
        Layout::Value(&DynamicCircle::dataType),
        Layout::Value(&DynamicCircle::fillShown),
        Layout::Value(&DynamicCircle::borderShown),
        Layout::Value(&DynamicCircle::monitorAddr),
        Layout::Block(ObjectConditions::DisplayRecord(), &DynamicCircle::conditions),
        Layout::Block(FaceFlashing::Record(), &DynamicCircle::flashing).Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

void DynamicCircle::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    QColor pen = borderColour;
    // Replaces the colour's own alpha and keeps the value in the range QColor accepts: a stored
    // 300 gives 255.
    pen.setAlpha(qBound(0, int(transparency), 255));
    QBrush brush = m_Brush;
    QColor fill = brush.color();
    fill.setAlpha(qBound(0, int(transparency), 255));
    brush.setColor(fill);
    painter->setPen(borderShown ? QPen(pen) : QPen(Qt::NoPen));
    painter->setBrush(fillShown ? brush : QBrush(Qt::NoBrush));
    // Centred at 98 percent of the rectangle, which leaves room for the outline: a 100 x 100
    // rectangle holds a circle of 98 starting at (1, 1).
    painter->drawEllipse(QRectF(r.x() + r.width() / 2 - 0.49 * r.width(), r.y() + r.height() / 2 - 0.49 * r.height(),
                                0.98 * r.width(), 0.98 * r.height()));
    AddrLabel::Paint(painter, r, monitorAddr, true);
}

// Both flags on and both off give the same 0. The mode sits above bit 0, so radius only is 2 and
// centre only is 4.
qint8 DynamicCircle::ShapeMode() const
{
    if (centreControlled == radiusControlled)
        return 0;
    return centreControlled ? 4 : 2;
}

int DynamicCircle::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    const AddressTable<DynamicCircleData>& addresses = Addresses();
    DynamicShapePanel panel;
    panel.geometry = PanelRecord::PanelRect(*this);
    // The panel reads the values as signed, whichever type the dialog names.
    panel.wideValues = dataType != 0;
    panel.shapeMode = ShapeMode();
    // Taken from the geometry, which must therefore be set first.
    panel.reference = panel.geometry.center();
    panel.border = DynamicShapePanel::PanelColour(borderColour, transparency, borderShown);
    panel.fill = DynamicShapePanel::PanelColour(m_Brush.color(), transparency, fillShown);
    panel.Write(s, *this, addresses.PanelForm(*this, MonitorSlot, context),
                addresses.PanelForm(*this, FlashingSlot, context), context);
    s << false;   // no corner block
    return 0;
}
