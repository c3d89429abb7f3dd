/*
 * Keeps an animation's track and face together: it lays them out in the scene, paints them, stores
 * them in the project record and writes them for the panel. The points live in m_Points in item
 * coordinates; GetProperties copies them out, and SetProperties takes a copy back and then drops
 * it. The first point doubles as the face's top-left corner, so shape, painting and build all
 * start from it. MoveControlPoint and RecenterGeometry share one clamp that keeps the face from
 * crossing the screen's right and bottom edges.
 */
#include "dynamics/AnimationShow.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "DrawTool.h"
#include "HMI.h"
#include "HMIParam.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>

namespace AnimationRecord {

// A track in Qt's QPolygonF form, its count checked against the stream;
// an empty track leaves the object no face to place and is refused.
bool ReadTrack(QDataStream& s, AnimationShow& d)
{
    // The count is tested before any point is read, so a damaged one cannot start a huge loop: 3
    // points need 48 bytes of stream.
    quint32 count = 0;
    s >> count;
    // a point is two doubles
    if (s.status() != QDataStream::Ok || count == 0
        || !StreamRead::CountFits(s, count, 16, AnimationShowData::MaxPoints))
        return false;
    // Points gather in a local polygon, so a record that breaks off halfway leaves the object's
    // own track untouched.
    QPolygonF points;
    for (quint32 i = 0; i < count; ++i) {
        QPointF point;
        s >> point;
        // QDataStream yields zeros after a short read; without this test they would enter the
        // track as points at the origin.
        if (s.status() != QDataStream::Ok)
            return false;
        points << point;
    }
    d.SetPoints(points);
    return true;
}

} // namespace AnimationRecord

AnimationShowData::AnimationShowData()
    : MultiStateData({QString(), QString(), QString()})
{
    // Each state starts with the same light grey brush; the loop relies on the base constructor
    // having made the states already.
    for (StateFace& face : faces)
        face.borderBrush = QBrush(QColor(224, 224, 224), Qt::SolidPattern);
    triggerAddr.wordFlag = false;
}

// Built once and shared by all animations. Each row names its own slot, because the start bit
// stands first here while PositionSlot comes first in the enum.
const AddressTable<AnimationShowData>& AnimationShow::Addresses()
{
    using Row = AddressRow<AnimationShowData>;
    // The start bit first: the dialog refuses it before the position word.
    static const AddressTable<AnimationShowData> table = {{
        Row{QT_TRANSLATE_NOOP("AddressRoles", "-触发地址"),
            [](AnimationShowData& d) -> StcAddr& { return d.triggerAddr; }, false,
            [](const AnimationShowData&) { return PanelRead{DataType_Bool, 10}; },
            [](const AnimationShowData& d, const AddressWalk& walk) {
                // The collection walk skips the start bit for target 102, matching CompileToPanel,
                // which ends its output before the start bit there.
                return d.triggerEnabled && (walk.walker != AddressWalk::Collection || walk.target != 102);
            },
            [](const AnimationShowData&) { return true; }, TriggerSlot, "editTriggerAddr",
            QT_TRANSLATE_NOOP("AddressRoles", "触发位地址"),
            [](const AnimationShowData& d, const AddressWalk&) {
                // The access depends on the reset flag, since with it the panel writes the bit as
                // well as reading it.
                return AddressRows::ReadAndReset(d.triggerAutoReset);
            }},
        // the address list dialog's table calls the position register what
        // the panel does with it
        AddressRows::NamedApart(
            Row{QT_TRANSLATE_NOOP("AddressRoles", "-控制地址"),
                [](AnimationShowData& d) -> StcAddr& { return d.readAddr; }, true,
                [](const AnimationShowData& d) { return AddressRows::WordRead(d.dataType); },
                [](const AnimationShowData& d, const AddressWalk&) { return !d.timedMove; },
                [](const AnimationShowData&) { return true; }, PositionSlot, "editCtrlAddr",
                QT_TRANSLATE_NOOP("AddressRoles", "控制地址")},
            nullptr, QT_TRANSLATE_NOOP("AddressRoles", "-读取地址")),
        AddressRows::DisplayCondition<AnimationShowData>(),
    }};
    return table;
}

AnimationShow::AnimationShow(QGraphicsItem* parent)
    : ObjectClass(parent)
{
}

// Copies by way of the properties, which carry the track. If the other object has no points, this
// one keeps its own.
void AnimationShow::CopyFrom(const AnimationShow& other)
{
    SetProperties(other.GetProperties());
}

// The track is filled in from m_Points at the moment of the call, because the object's own track
// member is kept empty.
AnimationShow::Properties AnimationShow::GetProperties() const
{
    Properties properties = ObjectClass::GetProperties();
    properties.data.track = m_Points;
    return properties;
}

void AnimationShow::SetProperties(const Properties& properties)
{
    ObjectClass::SetProperties(properties);
    // Cleared so that m_Points stays the one track the object holds; a leftover copy would go
    // stale at the next point move.
    track.clear();
    // An empty track means that the properties carry none and the current points stay. An equal
    // one needs no geometry change.
    if (!properties.data.track.isEmpty() && properties.data.track != m_Points) {
        prepareGeometryChange();
        SetPoints(properties.data.track);
    }
}

// One ordered list serves both saving and loading, so the order of the entries is the file format.
// Moving or inserting an entry without a version condition makes existing records unreadable.
const RecordLayout<AnimationShow>& AnimationShow::Record()
{
    using Layout = RecordLayout<AnimationShow>;
    const auto count = [](const AnimationShow& d) { return d.StateCount(); };
    // Loading resizes the states as soon as their count is read; the per-state entries further
    // down then find their lists at the right length.
    const auto resize = [](AnimationShow& d, int n) { d.ResizeStates(n); };
    static const Layout layout = {
        Layout::Custom(
            [](QDataStream& s, const AnimationShow& d) {
                s << d.pos().x() << d.pos().y() << d.GetWidth() << d.GetHeight() << d.GetControlNo();
            },
            [](QDataStream& s, AnimationShow& d, const RecordContext&) {
                double x = 0, y = 0, width = 0, height = 0;
                qint16 number = 0;
                s >> x >> y >> width >> height >> number;
                d.setPos(x, y);
                d.SetWidth(width);
                d.SetHeight(height);
                d.SetControlNo(number);
                return true;
            }),
        Layout::Custom([](QDataStream& s, const AnimationShow& d) { s << d.GetPoints(); },
                       [](QDataStream& s, AnimationShow& d, const RecordContext&) {
                           return AnimationRecord::ReadTrack(s, d);
                       }),
        Layout::As<qint8>(&AnimationShow::curState),
        // a record without states would leave the painting and the build
        // nothing to index
        Layout::Count<quint8>(count, resize, MinStates, 255),
        Layout::Value(&AnimationShow::faceStyle),
        Layout::Each(&AnimationShow::faces, &StateFace::borderBrush),
        Layout::Each(&AnimationShow::bgBrushes),
        Layout::Each(&AnimationShow::faces, &StateFace::fgColor),
        Layout::Each(&AnimationShow::faces, &StateFace::bgStyle),
        Layout::Custom(nullptr, [](QDataStream&, AnimationShow& d, const RecordContext&) {
            // A check for loading only, with nothing written. The current state precedes the count
            // in the record, so it can be compared only here: with 3 states, 2 passes and 3 is
            // refused.
            return d.curState < d.StateCount();
        }),
        Layout::Value(&AnimationShow::stateFaceAllSame),
        Layout{
            Layout::Value(&AnimationShow::triggerEnabled),
            Layout::Value(&AnimationShow::triggerAddr),
            Layout::Value(&AnimationShow::triggerAutoReset),
        }.Since("V103T02"),
        Layout::Value(&AnimationShow::timedMove),
        Layout::Value(&AnimationShow::dataType),
        Layout::Value(&AnimationShow::readAddr),
        Layout::Value(&AnimationShow::moveInterval),
        Layout::Value(&AnimationShow::stateSwitchMode),
        Layout::Value(&AnimationShow::returnToStart),
        Layout::Value(&AnimationShow::stateSwitchPeriod),
        Layout::Block(MultiStateData::MarkingRecord()),
        // six texts a state: a shorter list is refused, not padded
        Layout::Block(MultiStateData::WholeTextsRecord()),
        Layout::Block(MultiStateData::StylesRecord()),
        Layout::Block(MultiStateData::PicturesRecord()),
        Layout::As<qint16>(&AnimationShow::pictureWidth),
        Layout::As<qint16>(&AnimationShow::pictureHeight),
        Layout::Block(ObjectConditions::DisplayRecord(), &AnimationShow::conditions),
        Layout::Value(&AnimationShow::allTransparent).Since("V107"),
        ObjectRecord::TailRecord<AnimationShow>(),
    };
    return layout;
}

// Works in scene coordinates and takes 800 x 480 when no panel parameters are loaded. The left and
// top edges are not limited here.
QPointF AnimationShow::FaceCornerOnScreen(QPointF corner) const
{
    const int width = g_HMI && g_HMI->hmiParam ? g_HMI->hmiParam->width : 800;
    const int height = g_HMI && g_HMI->hmiParam ? g_HMI->hmiParam->height : 480;
    // On a screen 800 wide, a face 60 wide with its corner at 770 is moved to 740; a corner at
    // exactly 740 stays.
    if (corner.x() + pictureWidth > width)
        corner.setX(width - pictureWidth);
    if (corner.y() + pictureHeight > height)
        corner.setY(height - pictureHeight);
    return corner;
}

void AnimationShow::MoveControlPoint(int handle, const QPointF& scenePos)
{
    QPointF p = scenePos;
    if (handle == 9) {
        if (scene()) {
            const QRectF r = scene()->sceneRect();
            Utility::BoundPoint(p, r.x(), r.y(), r.width(), r.height());
        }
        // Comes after the bound to the scene, which limits only the point: a corner dragged to
        // (800, 480) becomes (740, 420) for a 60 x 60 face, where the bound alone would leave the
        // face outside.
        p = FaceCornerOnScreen(p);
    }
    GraphicsPolygonItem::MoveControlPoint(handle, p);
}

void AnimationShow::RecenterGeometry()
{
    // An object inside a parent, or one without points, is not centred and only has its initial
    // points renewed below.
    if (!parentItem() && !m_Points.isEmpty()) {
        FitRectToPoints();
        // the face belongs to what the user sees as the object
        CentreOn(shape().boundingRect().center());
        // Taken after the centring, and in scene coordinates, because the screen limits apply
        // there.
        const QPointF first = mapToScene(m_Points.first());
        const QPointF kept = FaceCornerOnScreen(first);
        if (kept != first) {
            prepareGeometryChange();
            // Only the first point gives way; the rest of the track stays where the user put it.
            // The rectangle and the handles are then renewed to match.
            m_Points[0] = mapFromScene(kept);
            FitRectToPoints();
            UpdateHandles();
        }
    }
    m_InitialPoints = m_Points;
}

QRectF AnimationShow::FaceRect() const
{
    const QPointF first = m_Points.isEmpty() ? QPointF() : m_Points.first();
    return QRectF(first, QSizeF(pictureWidth, pictureHeight));
}

// An open line through the points plus the face's rectangle. A track of one point yields just the
// face, and an empty track an empty path.
QPainterPath AnimationShow::shape() const
{
    QPainterPath path;
    if (m_Points.isEmpty())
        return path;
    path.moveTo(m_Points.first());
    for (int i = 1; i < m_Points.size(); ++i)
        path.lineTo(m_Points.at(i));
    path.addRect(FaceRect());
    return path;
}

// Adds a margin of 2 on each side: a single point at (0, 0) with a 60 x 60 face gives a 64 x 64
// rectangle from (-2, -2).
QRectF AnimationShow::boundingRect() const
{
    return shape().boundingRect().adjusted(-2, -2, 2, 2);
}

void AnimationShow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_Points.isEmpty())
        return;
    // Held to the last state so that the index stays inside the lists: a current state of 5 with 3
    // states shows state 2. There must be at least one state.
    const size_t shown = size_t(qMin(int(curState), StateCount() - 1));
    StateFace& face = faces[shown];
    // While a track is being drawn the face and the numbers would hide the
    // points the user places: only the dots and the address show.
    const bool drawing = DrawTool::s_CurShapeKind != 0;
    const QRectF r = drawing ? QRectF() : FaceRect();
    if (!drawing) {
        m_FacePainter.SetFaceStyle(faceStyle);
        face.Paint(painter, m_FacePainter, r, bgBrushes[shown], marking.displayLang);
    }

    // the track: each point numbered in red, with a black dot
    const QRectF l = GetLocalRect();
    // Half the size of a dot, scaled with the track: a 400 x 200 rectangle gives 10 and 5, so dots
    // of 20 x 10.
    const double dx = l.width() / 40, dy = l.height() / 40;
    const double labelHeight = l.height() > 10 ? 10 : int(l.height() / 40);
    int spread = 0;
    for (const QPointF& p : m_Points)
        spread = qMax(spread, int(qAbs(m_Points.first().y() - p.y())));
    // With more than two points, dots appear only if some point lies at least 10 above or below
    // the first; the distance is truncated, so 9.8 counts as 9.
    const bool dots = m_Points.size() <= 2 || spread > 9;
    painter->save();
    for (int i = 0; i < m_Points.size(); ++i) {
        // A copy is shifted so that the dot stays inside the rectangle; the track itself is
        // unchanged. At the bottom another 10 is kept for the number: with height 200 and dy 5, a
        // point at y 200 is drawn at 185.
        QPointF p = m_Points.at(i);
        if (l.x() > p.x() - dx)
            p.rx() += dx;
        if (p.x() + dx > l.x() + l.width())
            p.rx() -= dx;
        if (l.y() > p.y() - dy)
            p.ry() += dy;
        if (p.y() + dy + 10 > l.y() + l.height())
            p.ry() -= dy + 10;
        if (!drawing) {
            painter->setPen(QColor(255, 0, 0));
            painter->drawText(QRectF(p.x() - dx, p.y() + dy, l.width() / 20, labelHeight),
                              Qt::AlignTop | Qt::AlignHCenter, QString::number(i));
        }
        if (dots) {
            painter->setPen(Qt::black);
            painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
            painter->drawEllipse(QRectF(p.x() - dx, p.y() - dy, 2 * dx, 2 * dy));
        }
    }
    painter->restore();
    AddrLabel::Paint(painter, r, readAddr, face.bgStyle != 0);
}

// The fields are written in a fixed sequence without names, so their order and widths must stay as
// they are.
int AnimationShow::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    const AddressTable<AnimationShowData>& addresses = Addresses();
    const QPointF first = mapToScene(m_Points.isEmpty() ? QPointF() : m_Points.first());
    s << qint8(PanelFormat::ObjectMarker) << Kind
      << QRect(qRound(first.x()), qRound(first.y()), int(pictureWidth), int(pictureHeight)) << true;
    conditions.CompileDisplay(s, context);
    const int n = StateCount();
    // Switching by time counts only with timed movement; with a register position the stored
    // switch mode is ignored. The two forms differ in width: the count takes 8 bits before the
    // period, but 16 bits in the other form.
    if (timedMove && stateSwitchMode == ByTime)
        s << qint8(3) << qint8(faceStyle) << qint8(n) << qint16(stateSwitchPeriod);
    else
        s << qint8(4) << qint8(faceStyle) << qint16(n);
    const StateFace::PanelTexts texts =
        marking.sameText ? StateFace::PanelTexts::EachLanguageFixed : StateFace::PanelTexts::EachLanguage;
    for (int i = 0; i < n; ++i)
        faces[size_t(i)].CompileToPanel(s, bgBrushes[size_t(i)], faceStyle, pictureWidth, pictureHeight, texts, false);
    // The points are mapped and rounded just as the face's corner above, so the first track point
    // and the rectangle's corner agree.
    QList<QPoint> track;
    for (const QPointF& p : m_Points) {
        const QPointF scene = mapToScene(p);
        track << QPoint(qRound(scene.x()), qRound(scene.y()));
    }
    // The leading byte tells which fields follow: interval, track and return flag for timed
    // movement, or the position address and the track.
    if (timedMove)
        s << qint8(1) << qint16(moveInterval) << track << returnToStart;
    else
        s << qint8(0) << addresses.PanelForm(*this, PositionSlot, context) << track;
    if (context.TargetIs(102))
        return 0;
    // The flag is written even when it is off; the address and the reset flag follow only when it
    // is on.
    s << triggerEnabled;
    if (triggerEnabled)
        s << addresses.PanelForm(*this, TriggerSlot, context) << triggerAutoReset;
    return 0;
}
