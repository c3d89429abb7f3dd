#pragma once
#include "common/ObjectClass.h"
#include "GraphicsPolygonItem.h"
#include "HButton.h"
#include "lamps/MultiStateData.h"

#include <QPolygonF>

// The stored properties of an animation, with their defaults: three states
// of a 60 x 60 face that stands on the track point whose index HW0 holds,
// the state following the point.
struct AnimationShowData : MultiStateData
{
    AnimationShowData();

    static constexpr int MinStates = 1;
    static constexpr int MaxStates = 32;
    // Most points a track of a record may hold.
    static constexpr int MaxPoints = 10000;

    enum StateSwitch : quint8 { ByPosition = 0, ByTime = 1 };

    quint8 faceStyle = 0;
    bool triggerEnabled = false;    // the panel waits for the start bit
    StcAddr triggerAddr;            // the start bit
    bool triggerAutoReset = false;  // the panel writes the start bit back to 0 once it has seen it
    bool timedMove = false;         // false: readAddr holds the point index; true: the index advances by time
    quint8 moveInterval = 10;       // between two points in timed mode, 0.1 s
    quint8 stateSwitchMode = ByPosition;
    bool returnToStart = false;     // timed mode: after the last point start again at point 0
    quint8 stateSwitchPeriod = 5;   // between two states by time, 0.1 s
    quint16 pictureWidth = 60;      // the face on the panel
    quint16 pictureHeight = 60;
    // The track in item coordinates as the properties carry it to and from
    // the dialog and the undo step; the object keeps its own points (the
    // record, painting and build read those).
    QPolygonF track;
};

// The animation: a multi-state face that the panel moves from point to
// point of a track the user draws, to the point a register names or on a
// timer; the state shown follows the point or changes by time. A start bit
// may hold it until it is set. The first point is the face's top-left
// corner.
class AnimationShowDlg;

class AnimationShow : public ObjectClass<AnimationShow, AnimationShowData, GraphicsPolygonItem>
{
public:
    enum { Type = ObjectTypeNumber::AnimationShow };
    using Dialog = AnimationShowDlg;
    enum Slot { PositionSlot, TriggerSlot };
    static constexpr qint8 Kind = 4;

    explicit AnimationShow(QGraphicsItem* parent = nullptr);

    static const AddressTable<AnimationShowData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<AnimationShow>& Record();

    // Every property and the track.
    void CopyFrom(const AnimationShow& other);
    // The properties with the track; setting them takes a track they carry.
    Properties GetProperties() const;
    void SetProperties(const Properties& properties);

    // Moves a track point; the first, the face's corner, never lets the
    // face cross the panel screen's right or bottom edge.
    void MoveControlPoint(int handle, const QPointF& scenePos) override;
    // Centres the track and the face together on the transform origin;
    // a face that would then cross the panel screen's right or bottom
    // edge has its corner pulled back.
    void RecenterGeometry() override;
    // The track and the face at its first point.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // The face at the first point, the points numbered and dotted and the
    // position word; while a drawing tool is active only the dots and the
    // word.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 4: the face of states by point or by time and the track,
    // chosen by a register or stepped by time.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

    int ShownState() const { return curState; }
    void ShowState(int wanted) { curState = quint16(qBound(0, wanted, StateCount() - 1)); }

    // The face's rectangle at the first point, in item coordinates.
    QRectF FaceRect() const;

private:
    // The face's corner (scene coordinates) moved back so that the face
    // ends at the panel screen's right and bottom edge at the most.
    QPointF FaceCornerOnScreen(QPointF corner) const;

    // Draws the states' faces with the object's face style.
    mutable HButton m_FacePainter{QRectF()};
};
