#pragma once
#include <QSet>

class QGraphicsItem;
class QGraphicsScene;

// Holds back a scene's selectionChanged signal while one command selects,
// deselects, adds or removes many objects, and emits it once at the end
// when the selection is not what it was. The scene would otherwise signal
// every single change, and each receiver (the text-format bar reads the
// whole selection) would turn a command on n objects into n * n work.
//
// Batches nest: only the outermost one emits. The scene's other signals
// are held back as well for the batch's time; a command emits none of them.
class SelectionBatch
{
public:
    explicit SelectionBatch(QGraphicsScene* scene);
    ~SelectionBatch();
    SelectionBatch(const SelectionBatch&) = delete;
    SelectionBatch& operator=(const SelectionBatch&) = delete;

private:
    QGraphicsScene* m_Scene;
    bool m_Outermost;
    QSet<QGraphicsItem*> m_Before;
};
