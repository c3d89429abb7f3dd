#pragma once
#include "DrawTool.h"

#include <QList>
#include <QPointF>

// The editor's ordinary pointer (shape kind 0). It selects objects (click,
// Ctrl-click and rubber band through the scene's own handling), moves them,
// resizes a single object by its resize handles, drags control points, keeps
// a reference object highlighted in a multi-selection and opens the property
// dialog on double-click. Every finished gesture is reported through the
// frame's signals itemMoved, itemResize and itemControl, which the main
// window records as undo steps.
//
// Quick-click rule: a move shorter than 50 units in both directions that
// ends within 150 ms of the press is taken as a click that slipped: the
// object goes back where it was and nothing is reported.
class SelectTool : public DrawTool
{
public:
    SelectTool();

    // The program's selection tool, built (and registered) on first use.
    static SelectTool* Instance();

    void mousePressEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene) override;

private:
    // The resize factors of the pointer's last position against the pressed
    // handle, about the opposite point (determined now when it is not yet).
    QPointF ResizeFactors(QGraphicsItem* object, const QGraphicsScene* scene);
    // Sets the cursor for the mark under the pointer and the hover flag.
    void ShowHoverCursor(QGraphicsItem* object);
    // In a multi-selection, highlights the reference object at `pos`.
    static void HighlightReference(QGraphicsScene* scene, const QPointF& pos);
    void ResetGesture();

    QPointF m_Opposite;                 // origin of the resize; (0, 0) not yet determined
    QPointF m_PressPos;                 // the single selected object's position at the press
    QPointF m_ReleasePos;               // its position at the release
    QList<QPointF> m_InitialPositions;  // every selected object's position at a multi-selection press
};
