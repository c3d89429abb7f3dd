#pragma once
// Small helpers of the editing tests: the main window's undo stack, the
// objects of a scene and the selection.
#include "MainWindow.h"
#include "SizeHandleRect.h"

#include <QGraphicsScene>
#include <QList>
#include <QUndoStack>

inline MainWindow* Window()
{
    return MainWindow::GetInstance();
}

inline QUndoStack* Stack()
{
    return Window()->UndoStack();
}

// The scene's objects that are in no group, bottom first.
inline QList<QGraphicsItem*> TopLevel(const QGraphicsScene* scene)
{
    QList<QGraphicsItem*> top;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        if (!item->parentItem() && item->type() != SizeHandleRect::Type)
            top << item;
    }
    return top;
}

inline void SelectOnly(QGraphicsScene* scene, const QList<QGraphicsItem*>& items)
{
    scene->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
}
