/*
 * Registers the embedded resources on the first call; a static flag skips later ones.
 */
#include "EditorResources.h"

#include <QtGlobal>

static void InitEditorResourcesOnce()
{
    Q_INIT_RESOURCE(editor);
}

void InitEditorResources()
{
    static bool done = false;
    if (!done) {
        InitEditorResourcesOnce();
        done = true;
    }
}
