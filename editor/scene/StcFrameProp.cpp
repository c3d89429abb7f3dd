#include "StcFrameProp.h"

#include "PicturePaths.h"

namespace StcFramePropImage {

// Background pictures are kept at the size of the largest panel.
const QSize s_Box(1024, 600);

} // namespace StcFramePropImage

void StcFrameProp::SetBgImage(const QString& path)
{
    picPath = path;
    image = PicturePaths::ReadFitted(picPath, StcFramePropImage::s_Box);
}

QImage StcFrameProp::GetBgImage()
{
    if (image.isNull() && !picPath.isEmpty())
        image = PicturePaths::ReadFitted(picPath, StcFramePropImage::s_Box);
    return image;
}
