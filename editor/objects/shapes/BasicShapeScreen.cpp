#include "shapes/BasicShapeScreen.h"

#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIParam.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

namespace BasicShapeScreen {

QSize Size()
{
    if (g_HMI && g_HMI->hmiParam)
        return QSize(g_HMI->hmiParam->width, g_HMI->hmiParam->height);
    return QSize(800, 480);
}

QSize SceneSize(const QGraphicsItem* item)
{
    if (item && item->scene()) {
        const QRectF r = item->scene()->sceneRect();
        return QSize(int(r.width()), int(r.height()));
    }
    return Size();
}

} // namespace BasicShapeScreen
