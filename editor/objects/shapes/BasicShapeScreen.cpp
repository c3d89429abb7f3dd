/*
 * Reads the open project's screen size afresh at each call, with a fixed fallback.
 */
#include "shapes/BasicShapeScreen.h"

#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIParam.h"

namespace BasicShapeScreen {

QSize Size()
{
    if (g_HMI && g_HMI->hmiParam)
        return QSize(g_HMI->hmiParam->width, g_HMI->hmiParam->height);
    return QSize(800, 480);
}

} // namespace BasicShapeScreen
