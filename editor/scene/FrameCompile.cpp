/*
 * Compiles one screen for the panel: the background first, then the objects of its common screen
 * if it has one, then its own objects. ScreenCompile::WriteFile supplies the stream and the
 * result, and the context's target version decides the form of the background.
 */
#include "Frame.h"

#include "FrameEditForm.h"
#include "HMI.h"
#include "PanelFormat.h"
#include "PictureBound.h"
#include "ScreenCompile.h"
#include "Utility.h"

#include <QBrush>
#include <QDataStream>
#include <QPixmap>

namespace FrameCompile {

// Panels before V107 take the background as one brush, a picture embedded
// in it; later panels load the picture from its path themselves.
void WriteBackground(QDataStream& stream, const StcFrameProp& source, const QSize& frameSize,
                     const RecordContext& context)
{
    if (context.TargetAtLeast(107)) {
        const bool plain = source.ColorOrImage == 1;
        // The flag tells the reader what follows: true a brush, false a path string.
        stream << plain;
        if (plain)
            stream << QBrush(source.BgColor, Qt::SolidPattern);
        else
            stream << Utility::GetRunTimePicPath(source.picPath);
        return;
    }
    if (source.ColorOrImage == 1) {
        stream << QBrush(source.BgColor, Qt::SolidPattern);
        return;
    }
    // A picture that is out of bounds or cannot be loaded gives a null pixmap, and white takes its
    // place, so a brush is written in either case.
    const QPixmap picture = PictureBound::Fits(source.picPath) ? QPixmap(source.picPath) : QPixmap();
    if (picture.isNull())
        stream << QBrush(Qt::white, Qt::SolidPattern);
    else
        stream << QBrush(picture.scaled(frameSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

} // namespace FrameCompile

int Frame::CompileToFile(const QString& path, const RecordContext& context)
{
    return ScreenCompile::WriteFile(path, tr("警告"), tr("不能打开文件 %1: \n%2"), [&](QDataStream& stream) {
        const QList<Frame*> frames = g_HMI && g_HMI->editForm ? g_HMI->editForm->frameList : QList<Frame*>();
        Frame* common = ScreenCompile::FindCommonScreen(this, frames);
        // The common screen's background replaces this screen's own, but a picture is still scaled
        // to this screen's size.
        const StcFrameProp& source = common ? common->Prop() : m_Prop;
        FrameCompile::WriteBackground(stream, source, sceneRect().toRect().size(), context);

        if (common) {
            for (QGraphicsItem* item : ScreenCompile::ObjectsToWrite(common))
                ScreenCompile::WriteObject(item, stream, context);
        }
        for (QGraphicsItem* item : ScreenCompile::ObjectsToWrite(this))
            ScreenCompile::WriteObject(item, stream, context);
    });
}
