/*
 * Records the scene's selection and blocks its signals for the batch's lifetime; a null scene, or
 * one already blocked, makes the batch do nothing.
 */
#include "SelectionBatch.h"

#include <QGraphicsScene>

namespace SelectionBatchImpl {

QSet<QGraphicsItem*> Selected(const QGraphicsScene* scene)
{
    const QList<QGraphicsItem*> items = scene->selectedItems();
    return QSet<QGraphicsItem*>(items.begin(), items.end());
}

} // namespace SelectionBatchImpl

SelectionBatch::SelectionBatch(QGraphicsScene* scene)
    : m_Scene(scene)
    , m_Outermost(scene && !scene->signalsBlocked())
{
    if (!m_Outermost)
        return;
    m_Before = SelectionBatchImpl::Selected(scene);
    scene->blockSignals(true);
}

SelectionBatch::~SelectionBatch()
{
    if (!m_Outermost)
        return;
    // Unblocking must come first, or the signal below would be swallowed too.
    m_Scene->blockSignals(false);
    if (SelectionBatchImpl::Selected(m_Scene) != m_Before)
        Q_EMIT m_Scene->selectionChanged();
}
