#include "DrawTool.h"

#include "FrameEditForm.h"
#include "HMI.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

QList<DrawTool*> DrawTool::s_Tools;
int DrawTool::s_CurShapeKind = 0;
int DrawTool::s_DragMode = 0;
QPointF DrawTool::s_DownPos;
QPointF DrawTool::s_LastPos;

DrawTool::DrawTool(int kind)
    : m_Kind(kind)
{
    s_Tools.append(this);
}

DrawTool::~DrawTool()
{
    // Tools normally live until the end; one that goes earlier must not be
    // found any more.
    s_Tools.removeAll(this);
}

void DrawTool::mousePressEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene*)
{
    s_DownPos = event->scenePos();
    s_LastPos = s_DownPos;
}

void DrawTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene*)
{
    s_LastPos = event->scenePos();
}

void DrawTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene*)
{
    const QPointF pos = event->scenePos();
    if (qAbs(pos.x() - s_DownPos.x()) <= 1e-12 && qAbs(pos.y() - s_DownPos.y()) <= 1e-12)
        s_CurShapeKind = 0;
    if (g_HMI && g_HMI->editForm)
        g_HMI->editForm->view->setCursor(Qt::ArrowCursor);
}

void DrawTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*, QGraphicsScene*)
{
}

void DrawTool::keyPressEvent(QKeyEvent*, QGraphicsScene*)
{
}

DrawTool* DrawTool::FindTool(int kind)
{
    for (DrawTool* tool : qAsConst(s_Tools)) {
        if (tool->m_Kind == kind)
            return tool;
    }
    return nullptr;
}
