#pragma once
#include <QColor>
#include <QGraphicsRectItem>

// A mark that the user drags on a selected object: a resize handle (a square
// on a corner or edge middle) or a control point (a circle on a free point of
// the geometry). It is a child item of its object and keeps its size on screen
// whatever the zoom or the object's transform.
//
// It keeps its size by a transform of its own that undoes the scaling and
// turning between its object and the view (FollowView), not by ignoring
// transformations: the scene's index keeps every item that ignores them in
// one list that each query and each removal walks, which made clicks and
// deletes on a screen of thousands of objects (eight marks each) cost in
// proportion to all marks.
//
// Numbers: 1 to 8 are the resize handles clockwise from the top-left corner
// (n and n + 4 face each other), 9 and up are control points.
class SizeHandleRect : public QGraphicsRectItem
{
public:
    enum { Type = UserType + 19 };

    SizeHandleRect(QGraphicsItem* parent, int number, bool controlPoint);
    ~SizeHandleRect() override;

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // 1 highlighted (blue with a white border), anything else normal. The
    // caller repaints.
    void SetHighlight(int state);
    // 0 hidden, 1 or 2 shown; other values are stored but leave the
    // visibility alone. Repeating the stored state does nothing.
    void SetVisibleState(int state);
    // Places the mark at a point of its object's coordinates.
    void Move(double x, double y);

    // Whether a press at this scene point hits the (visible) mark.
    bool IsHitAt(const QPointF& scenePos) const;

    // Sets the mark's transform for the first view of its scene (none: the
    // scene itself at scale 1), so that it is 6 x 6 pixels there.
    void FollowView();
    // FollowView for every shown mark of the scene: after the view's zoom or
    // scene changed (GraphicsView does it before it paints).
    static void FollowView(const QGraphicsScene* scene);

    int GetHighlight() const { return m_Highlight; }
    int GetNumber() const { return m_Number; }
    bool IsControlPoint() const { return m_ControlPoint; }
    int GetVisibleState() const { return m_VisibleState; }

protected:
    // A shown mark that comes into a scene with its object follows that
    // scene's view.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // The list of shown marks that FollowView(scene) walks.
    void AddToShown();
    void RemoveFromShown();

    int m_Highlight = 0;
    int m_Number;
    bool m_ControlPoint;
    int m_VisibleState = 0;
    // its place in the list of shown marks, -1 while not in it
    int m_ShownAt = -1;
    QColor m_FillColor = Qt::green;
    QColor m_BorderColor = Qt::black;
};
