/*
 * Empties the global registries of converted pictures and, for a project with an edit form,
 * converts frame backgrounds first and object pictures second; Convert does not call Clear itself.
 */
#include "RunTimePictures.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItem.h"
#include "HMI.h"
#include "HMIParam.h"
#include "ObjectTypeRegistry.h"
#include "Utility.h"

void RunTimePictures::Clear()
{
    g_CustomPicMap.clear();
    g_ExtPicMap.clear();
}

void RunTimePictures::Convert(HMI& hmi)
{
    FrameEditForm* form = hmi.editForm;
    if (!form)
        return;
    for (const Frame* frame : qAsConst(form->frameList))
        if (frame->Prop().ColorOrImage == 0)
            Utility::MakeRunTimePic(frame->Prop().picPath, hmi.hmiParam->width, hmi.hmiParam->height);

    form->VisitObjectPictures(PictureWalk::Build, [](const GraphicsItem* object, const QString& path) {
        // The casts drop any fraction: a width of 120.7 is converted at 120.
        Utility::MakeRunTimePic(path, int(object->GetWidth()), int(object->GetHeight()));
    });
}
