// The static picture, the multi-state picture and the GIF picture in the
// object-type registry.
#include "common/ObjectRegistration.h"
#include "pictures/GIFImage.h"
#include "pictures/GIFImageDlg.h"
#include "pictures/MStateImage.h"
#include "pictures/MStateImageDlg.h"
#include "pictures/StaticImage.h"
#include "pictures/StaticImageDlg.h"

void RegisterPictureTypes()
{
    RegisterObjectType<StaticImage>();
    RegisterObjectType<MStateImage>();
    RegisterObjectType<GIFImage>();
}
