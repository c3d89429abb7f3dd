#include "RunTimePictures.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItem.h"
#include "HMI.h"
#include "HMIParam.h"
#include "ObjectTypeRegistry.h"
#include "Utility.h"

namespace RunTimePicturesOrder {

// The object types whose pictures are converted, in the order the build
// converts them; the copies are numbered in this order.
const QVector<int> PictureTypes = {
    65556, // BitButton
    65557, // WordButton
    65558, // FrameButton
    65559, // FuncButton
    65560, // BitLight
    65561, // MStateLight
    65562, // MStateButton
    65563, // NumberShow
    65564, // NumberInput
    65565, // CharShow
    65566, // CharInput
    65571, // StaticImage
    65572, // MStateImage
    65573, // GIFImage
    65582, // MultiFuncButton
    65587, // GraphicsMove
    65589, // AnimationShow
    65598, // StepButton
    65599, // SingleButton
    65567, // BarChart
};

} // namespace RunTimePicturesOrder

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

    form->VisitObjectPictures(RunTimePicturesOrder::PictureTypes, [](const GraphicsItem* object, const QString& path) {
        Utility::MakeRunTimePic(path, int(object->GetWidth()), int(object->GetHeight()));
    });
}
