#include "PopupForm.h"

#include "AbstractShapeType.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIParam.h"
#include "PanelFormat.h"
#include "ScreenCompile.h"

#include <QBrush>
#include <QDataStream>
#include <QGraphicsScene>
#include <QRect>

namespace PopupFormCompile {

// The height of the title bar the panel puts above a window's content.
constexpr int TitleBarHeight = 30;

void SetNoClamp(QGraphicsItem* item, bool noClamp)
{
    if (auto* group = dynamic_cast<AbstractShapeType<QGraphicsItemGroup>*>(item))
        group->SetNoClamp(noClamp);
    else if (auto* single = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item))
        single->SetNoClamp(noClamp);
}

bool IsNoClamp(QGraphicsItem* item)
{
    if (auto* group = dynamic_cast<AbstractShapeType<QGraphicsItemGroup>*>(item))
        return group->IsNoClamp();
    if (auto* single = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item))
        return single->IsNoClamp();
    return false;
}

// Writes the object's record as if it stood below the title bar. The
// object's place, its no-clamp flag and its scene's rectangle are saved and
// put back as they were, so that nothing moves by rounding or clamping.
void WriteBelowTitleBar(QGraphicsItem* item, QDataStream& stream, const RecordContext& context)
{
    QGraphicsScene* scene = item->scene();
    const QRectF sceneRect = scene->sceneRect();
    const QPointF pos = item->pos();
    const bool noClamp = IsNoClamp(item);

    scene->setSceneRect(sceneRect.adjusted(0, 0, 0, TitleBarHeight));
    SetNoClamp(item, true);
    item->setPos(pos.x(), pos.y() + TitleBarHeight);
    ScreenCompile::WriteObject(item, stream, context);
    item->setPos(pos);
    SetNoClamp(item, noClamp);
    scene->setSceneRect(sceneRect);
}

} // namespace PopupFormCompile

int PopupForm::CompileToFile(const QString& path, const RecordContext& context)
{
    return ScreenCompile::WriteFile(path, tr("警告"), tr("不能打开文件 %1: \n%2"),
                                    [&](QDataStream& stream) {
        QRect geometry(xpos, ypos, width, height);
        if (IsDisplayCenter) {
            const HMIParam defaults;
            const HMIParam* panel = g_HMI && g_HMI->hmiParam ? g_HMI->hmiParam : &defaults;
            geometry.moveTo((panel->width - width) / 2, (panel->height - height) / 2);
        }
        stream << geometry;

        QList<Frame*> windows;
        if (g_HMI && g_HMI->editForm) {
            for (PopupForm* window : g_HMI->editForm->popupList)
                windows.append(window);
        }
        Frame* common = ScreenCompile::FindCommonScreen(this, windows);
        stream << QBrush((common ? common->Prop() : m_Prop).BgColor, Qt::SolidPattern);

        const bool withHeader = context.TargetAtLeast(105);
        if (withHeader) {
            stream << EnableTitleBar;
            if (EnableTitleBar)
                stream << FormTitle;
            stream << EnableCloseButton << IsDisplayCenter;
            if (!IsDisplayCenter)
                stream << qint32(xpos) << qint32(ypos);
        }

        QList<QGraphicsItem*> objects;
        if (common)
            objects = ScreenCompile::ObjectsToWrite(common);
        objects += ScreenCompile::ObjectsToWrite(this);
        const bool shifted = withHeader && (EnableTitleBar || EnableCloseButton);
        for (QGraphicsItem* item : qAsConst(objects)) {
            if (shifted)
                PopupFormCompile::WriteBelowTitleBar(item, stream, context);
            else
                ScreenCompile::WriteObject(item, stream, context);
        }
    });
}
