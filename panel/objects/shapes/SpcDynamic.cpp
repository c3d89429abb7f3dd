#include "shapes/SpcDynamic.h"

#include "DataAccess.h"
#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ObjectFactory.h"
#include "OpaqueFill.h"
#include "StreamFields.h"
#include "StreamRead.h"

#include <QDataStream>
#include <QPainter>
#include <QPolygonF>

// Object kind 3.
[[maybe_unused]] static const bool s_SpcDynamicRegistered =
    ObjectFactory::Register(3, &ObjectFactory::MakeInPlace<SpcDynamic>);

namespace DynamicShape {

// Where a shape that the flashing hides while only its place is
// controlled waits: off every panel's screen, keeping its size.
constexpr int Away = 2000;

} // namespace DynamicShape

SpcDynamic::SpcDynamic(QDataStream& stream, const ObjectContext& context)
    : QWidget(context.parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QRect rect;
    stream >> StreamRead::Checked(rect);
    // the cover is laid out from the shape's size
    ObjectFactory::TakePlace(this, stream, rect);
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    qint8 valueType = 0;
    StreamRead::ReadFields(stream, valueType, m_ShapeMode);
    m_WideValues = valueType != 0;
    m_Blink.Read(stream);
    bool corners = false;
    stream >> m_Monitor >> m_Reference >> m_LineWidth >> m_Border >> m_Fill >> corners;
    if (corners) {
        qint16 x = 0, y = 0;
        stream >> m_CornerStyle >> x >> y;
        m_XRadius = quint16(x);
        m_YRadius = quint16(y);
    }
    if (stream.status() != QDataStream::Ok)
        return;
    FollowCover(size());
    slotTimeUpdate();
}

SpcDynamic::~SpcDynamic() = default;

int SpcDynamic::ValueCount() const
{
    switch (ControlKind()) {
    case 0: return IsRectangle() ? 4 : 3;
    case 1: return IsRectangle() ? 2 : 1;
    case 2: return 2;
    default: return 0;
    }
}

bool SpcDynamic::PaintsEveryPixel(const QSize& size) const
{
    // Only the square-cornered rectangle, drawn without smoothing, with an
    // outline of one or two pixels: its outline then takes the outermost
    // pixels and its fill all within. (A wider odd outline leaves the last
    // column and row, the cut and rounded corners and the circle leave
    // their corners, a smaller widget than the outline is not filled.)
    return IsRectangle() && m_CornerStyle == 0 && (m_LineWidth == 1 || m_LineWidth == 2)
           && size.width() > m_LineWidth && size.height() > m_LineWidth && OpaqueFill::Opaque(m_Border)
           && OpaqueFill::Opaque(m_Fill);
}

void SpcDynamic::FollowCover(const QSize& size)
{
    // An opaque shape spares the repaint of the page under it, and Qt may
    // carry its pixels along when it only moves.
    const bool covers = PaintsEveryPixel(size);
    if (testAttribute(Qt::WA_OpaquePaintEvent) != covers)
        setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

bool SpcDynamic::ReadValues(Values* values) const
{
    const int count = ValueCount();
    if (count == 0)
        return false;
    // at most four values: a rectangle's place and size
    if (m_WideValues) {
        int wide[4];
        const int read = DataListRead<int>(m_Monitor.address, m_Monitor.attribute, count, wide);
        if (read < 0)
            return false;
        values->append(wide, read);
        return true;
    }
    short words[4];
    const int read = DataListRead<short>(m_Monitor.address, m_Monitor.attribute, count, words);
    if (read < 0)
        return false;
    for (int i = 0; i < read; ++i)
        values->append(words[i]);
    return true;
}

bool SpcDynamic::Place(const Values& values, bool shown, const QRect& current, QRect* placed) const
{
    // A size no object may have (negative, or beyond any screen) is taken
    // for none: the shape would be refused with its whole screen when that
    // screen opens on such values, and a widget that large is drawn for nothing.
    return Placed(values, shown, current, placed) && ObjectFactory::SizeFits(*placed);
}

bool SpcDynamic::Placed(const Values& v, bool shown, const QRect& current, QRect* placed) const
{
    using DynamicShape::Away;
    if (v.size() < ValueCount() || ValueCount() == 0)
        return false;
    const int kind = ControlKind();
    if (!IsRectangle()) {
        // the square of side 2r around a centre
        const auto square = [](int x, int y, int r) {
            const int side = 2 * r;
            return QRect(x - (side - 1) / 2, y - (side - 1) / 2, side, side);
        };
        if (kind == 0) {
            *placed = shown ? square(v[0], v[1], v[2]) : QRect(v[0], v[1], 0, 0);
        } else if (kind == 1) {
            *placed = shown ? square(m_Reference.x(), m_Reference.y(), v[0]) : QRect(m_Reference, QSize(0, 0));
        } else {
            const int halfW = (current.right() - current.left()) / 2;
            const int halfH = (current.bottom() - current.top()) / 2;
            *placed = shown ? QRect(QPoint(v[0] - halfW, v[1] - halfH), current.size())
                            : QRect(QPoint(Away - halfW, Away - halfH), current.size());
        }
        return true;
    }
    if (kind == 0) {
        *placed = shown ? QRect(v[0], v[1], v[2], v[3]) : QRect(v[0], v[1], 0, 0);
    } else if (kind == 1) {
        // A corner the shape does not know places it in neither phase: a
        // shape it shrank while hidden would never come back.
        const int w = v[0], h = v[1];
        const int x = m_Reference.x(), y = m_Reference.y();
        switch (m_ShapeMode & 0xF0) {
        case 0x00: *placed = shown ? QRect(x, y, w, h) : QRect(x, y, 0, 0); break;
        case 0x10: *placed = shown ? QRect(x, y - h + 1, w, h) : QRect(x, y + 1, 0, 0); break;
        case 0x20: *placed = shown ? QRect(x - w + 1, y, w, h) : QRect(x + 1, y, 0, 0); break;
        case 0x30: *placed = shown ? QRect(x - w + 1, y - h + 1, w, h) : QRect(x + 1, y + 1, 0, 0); break;
        default: return false;
        }
    } else {
        *placed = shown ? QRect(QPoint(v[0] + 1, v[1] + 1), current.size())
                        : QRect(QPoint(Away, Away), current.size());
    }
    return true;
}

void SpcDynamic::slotTimeUpdate()
{
    if (DisplayCondition::HidesObject(this, m_Display.get()))
        return;
    const bool came = m_Answer.Came({{m_Monitor, (m_WideValues ? 2 : 1) * ValueCount()}});
    Values values;
    const bool read = ReadValues(&values);
    if (!came) {
        // the image's 0 is no place or size a device gave
        if (!isHidden())
            hide();
        return;
    }
    if (isHidden())
        show();
    m_Blink.Refresh();
    if (!read)
        return;
    QRect placed;
    // moving a widget costs a repaint of what it covered: only on a change
    if (Place(values, m_Blink.visible, geometry(), &placed) && placed != geometry()) {
        // (before the move: Qt works out what to repaint by it)
        FollowCover(placed.size());
        setGeometry(placed);
    }
}

void SpcDynamic::paintEvent(QPaintEvent*)
{
    const int w = width(), h = height();
    const int lw = m_LineWidth;
    QPainter painter(this);
    QPen pen(QBrush(m_Border), lw, Qt::SolidLine, Qt::SquareCap);
    painter.setBrush(QBrush(m_Fill, Qt::SolidPattern));
    if (!IsRectangle()) {
        pen.setJoinStyle(Qt::BevelJoin);
        painter.setPen(pen);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(QRect(lw / 2, lw / 2, w - lw, h - lw));
        return;
    }
    // the corner cuts never reach past the middle of a side
    const double cx = qMin(quint16(quint16(w) / 2), m_XRadius);
    const double cy = qMin(quint16(quint16(h) / 2), m_YRadius);
    // the box of the cut and rounded corners, as the panel has always
    // placed it: half the outline in from the left and top, two pixels
    // more from the right and bottom
    const double left = (w - 1) / 2 - (w - 2 - lw) / 2.0;
    const double top = (h - 1) / 2 - (h - 2 - lw) / 2.0;
    const QRectF inner(left, top, w - 2 - lw, h - 2 - lw);
    switch (m_CornerStyle) {
    case 0:
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(QRect(lw / 2, lw / 2, w - lw, h - lw));
        break;
    case 1: {
        pen.setJoinStyle(Qt::BevelJoin);
        painter.setPen(pen);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r = inner;
        painter.drawPolygon(QPolygonF(QVector<QPointF>{{r.left() + cx, r.top()},
                                                       {r.right() - cx, r.top()},
                                                       {r.right(), r.top() + cy},
                                                       {r.right(), r.bottom() - cy},
                                                       {r.right() - cx, r.bottom()},
                                                       {r.left() + cx, r.bottom()},
                                                       {r.left(), r.bottom() - cy},
                                                       {r.left(), r.top() + cy}}));
        break;
    }
    case 2:
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(inner, cx, cy, Qt::AbsoluteSize);
        break;
    default:
        break;
    }
}
