#pragma once
#include "AbstractShapeType.h"
#include "DrawnExtent.h"
#include "ObjectTypeNumbers.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <functional>

// A group of objects formed by the group command: it moves, resizes, saves
// and compiles its members as one. Its members are its child items other
// than its own resize handles; they are destroyed with it unless taken out
// first. A member of a group is never selected on its own and its position
// is not kept inside the scene (its no-clamp flag is set).
//
// Geometry: the group rect (the local rect of the group) is the group's
// bounding rectangle in its own coordinates. Unlike single objects, a
// re-centred group keeps its rect where it is and moves its transform origin
// to the rect's centre.
//
// Project record: type number, member count (one byte), then each member's
// own complete record; nothing of the group itself. The reader rebuilds the
// group from the members (ReadGroupRecord).
class GraphicsItemGroup : public QObject, public AbstractShapeType<QGraphicsItemGroup>, public DrawnExtent
{
    Q_OBJECT
    Q_PROPERTY(QColor pen READ PenColor WRITE SetPenColor)
    Q_PROPERTY(QColor brush READ BrushColor WRITE SetBrushColor)
    Q_PROPERTY(double width READ GetWidth WRITE SetWidth)
    Q_PROPERTY(double height READ GetHeight WRITE SetHeight)
    Q_PROPERTY(QPointF position READ pos WRITE setPos)

public:
    enum { Type = ObjectTypeNumber::GraphicsItemGroup };
    // The record stores the member count in one byte.
    static constexpr int MaxMembers = 255;

    explicit GraphicsItemGroup(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    // What the members paint, in the group's coordinates: a member line's
    // wider click area is not part of it (the group's own frame shows only
    // while it is selected).
    QRectF DrawnRect() const override;
    // A thin frame around the group while it is selected; the members paint
    // themselves.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override;

    QString DisplayName() const override;
    // A group has no control points.
    void MoveControlPoint(int handle, const QPointF& scenePos) override;
    // Scales every member and the group rect from the start of the gesture.
    void Stretch(int handle, double sx, double sy, const QPointF& origin) override;
    void RecenterGeometry() override;
    // Copies of the members (each with the smallest free control number of
    // its class) in a new group at the same place; in no scene.
    QGraphicsItem* Duplicate(int numberingMode) const override;
    void UpdateHandles() override;
    // Writes the group record. A group of more than MaxMembers members
    // cannot be stored: nothing is written and the stream's status is set to
    // WriteFailed.
    int SaveToStream(QDataStream& stream) override;
    // Reads nothing: ReadGroupRecord reads the members.
    int LoadFromStream(QDataStream& stream, const RecordContext& context) override;
    // Writes the members' panel records in place of the group.
    int CompileToPanel(QDataStream& stream, const RecordContext& context) const override;

    // For a group that has just become a top-level item because the group
    // holding it was dissolved: moves its position to the top-left of its
    // place and re-centres the members.
    void ReAnchor();

    QRectF GetInitialRect() const { return m_InitialRect; }
    QPointF GetAnchor() const { return m_Anchor; }
    void SetAnchor(const QPointF& anchor) { m_Anchor = anchor; }
    // Child items that are not handles, in child order.
    QList<QGraphicsItem*> Members() const;

    // Whether a group of `count` members can be formed and saved; when not,
    // tells the user so in a warning box over the main window.
    static bool CheckMemberCount(int count);

    // Reads one member's record after its type number; returns the new object
    // or null when the record is unusable. Groups are never handed to it.
    using ObjectReader = std::function<QGraphicsItem*(qint32 type, QDataStream& stream)>;
    // Reads a group record after its type number: the member count and the
    // member records (nested groups included), then builds the group, centres
    // it, records its position as its anchor and sets the no-clamp flag of
    // every member that is not a group. A damaged record (no members, a
    // member that cannot be read, groups nested deeper than MaxNesting, a
    // stream that ends early) gives null, leaves no half-built object behind
    // and leaves the stream's status other than Ok.
    //
    // With `keepReadable` (a screen file's reading) a member for which the
    // reader returns null while the stream's status stays Ok has been left
    // out by the reader, which said so: the group goes on with the next
    // member, and a group whose members were all left out gives null with
    // the status Ok.
    static GraphicsItemGroup* ReadGroupRecord(QDataStream& stream, const ObjectReader& readObject,
                                              bool keepReadable = false);
    // Far deeper than anyone groups by hand; bounds the reader's recursion.
    static constexpr int MaxNesting = 1000;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    static GraphicsItemGroup* ReadGroupRecord(QDataStream& stream, const ObjectReader& readObject,
                                              bool keepReadable, int depth);
    // Runs `write` for each member while it is out of the group: taken out
    // (its geometry then in the group's parent coordinates) with its no-clamp
    // flag set, and put back afterwards.
    void WriteMembersOut(const std::function<void(QGraphicsItem*)>& write);

    QRectF m_InitialRect; // the group rect when the current gesture began
    QPointF m_Anchor;
};

// Forms a group of the items below their common ancestor (none: a parentless
// group in no scene). Items already in a group are left where they are.
// Refuses, with a warning box, more than GraphicsItemGroup::MaxMembers items
// and then returns null.
GraphicsItemGroup* GroupItems(const QList<QGraphicsItem*>& items);

// Copies of the group's members in child order, each numbered with the
// smallest control number its class leaves free.
QList<QGraphicsItem*> DuplicateGroupChildren(const GraphicsItemGroup* group);
