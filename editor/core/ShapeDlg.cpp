/*
 * Lays out the previews in one scene; a press travels through the scene's ClickedItem signal to
 * ShapeItemClicked, which writes through the caller's pointer, so that byte must outlive the
 * dialog.
 */
#include "ShapeDlg.h"

#include "DialogKit.h"
#include "ShapeItem.h"
#include "ShapeScene.h"

#include <QGraphicsView>

ShapeDlg::ShapeDlg(quint8* style, QWidget* parent)
    : ShapeDlg(style, parent, NoPreviews())
{
    for (int i = 0; i < 20; ++i) {
        auto* item = new ShapeItem(i, QRectF(0, 0, 100, 100));
        item->SetLabel(tr("样式") + QString::number(i + 1));
        // Four columns at a pitch of 110 leave 10 between the faces: i = 6 is column 2, row 1,
        // placed at (230, 120).
        AddPreview(item, QPointF(10 + 110 * (i % 4), 10 + 110 * (i / 4)));
    }
}

ShapeDlg::ShapeDlg(quint8* style, QWidget* parent, NoPreviews)
    : QDialog(parent)
    , m_Style(style)
{
    DialogKit::Prepare(this);
    setWindowTitle(tr("外形"));

    const QRectF sceneRect(0, 0, 450, 560);
    m_Scene = new ShapeScene(this);
    m_Scene->setSceneRect(sceneRect);
    m_View = new QGraphicsView(m_Scene, this);
    m_View->setSceneRect(sceneRect);
    m_View->setGeometry(10, 10, 452, 562);
    // the view is the only child: the same margin on every side
    setFixedSize(452 + 20, 562 + 20);
    connect(m_Scene, &ShapeScene::ClickedItem, this, &ShapeDlg::ShapeItemClicked);
}

void ShapeDlg::AddPreview(ShapeItem* item, const QPointF& at)
{
    m_Scene->addItem(item);
    item->setPos(at);
}

void ShapeDlg::ShapeItemClicked(int style)
{
    *m_Style = quint8(style);
    close();
}
