#include "pictures/StaticImage.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "EditorGlobals.h"
#include "PictureBound.h"
#include "PicturePainter.h"
#include "PicturePaths.h"
#include "PanelFormat.h"
#include "Utility.h"

#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

namespace StaticImageRecord {

// The panel's picture face.
constexpr qint8 PictureFace = 16;
// Face style 1 keeps the picture rectangle the lamp's own.
constexpr qint8 FaceStyle = 1;
// The panel's flashing code of a picture that is shown and hidden.
constexpr qint8 WholeFaceFlashing = 2;

// The picture as the panel gets it: the copy the build made of a file,
// or the library's own picture; empty when there is none.
QByteArray PanelPictureBytes(const QString& path)
{
    if (path.isEmpty())
        return QByteArray();
    if (PicturePaths::IsResource(path))
        return Utility::ReadEncryptPic(path);
    const QString panelPath = Utility::GetRunTimePicPath(path);
    QFile file(g_MakeDir + panelPath.mid(1));
    if (panelPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace StaticImageRecord

StaticImageData::StaticImageData()
{
    picture.stretch = true;
}

StaticImage::StaticImage(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
}

const AddressTable<StaticImageData>& StaticImage::Addresses()
{
    using namespace AddressRows;
    static const AddressTable<StaticImageData> table = {
        FlashingBit<StaticImageData, &StaticImageData::flashing>(
            QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"), FlashingSlot),
    };
    return table;
}

const RecordLayout<StaticImage>& StaticImage::Record()
{
    using Layout = RecordLayout<StaticImage>;
    static const Layout layout = {
        ObjectRecord::PlaceRecord<StaticImage>(),
        Layout::Value(&StaticImage::flashing, &FaceFlashing::mode).Since("V102T06"),
        Layout::Block(FaceFlashing::BitRecord(), &StaticImage::flashing).Since("V107"),
        ObjectRecord::NumberRecord<StaticImage>(),
        Layout::Value(&StaticImage::picture),
        Layout::OnRead([](StaticImage& o, const RecordContext& context) {
            ObjectRecord::LoadPicture(o.picture, o.ObjectName(), context);
        }),
        ObjectRecord::TailRecord<StaticImage>([](const StaticImage& o) { return o.Pictures(); }),
    };
    return layout;
}

void StaticImage::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    PicturePainter::Draw(painter, GetLocalRect(), picture.path, picture.svg);
}

int StaticImage::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    if (context.TargetAtLeast(104))
        CompileLamp(s, context);
    else
        CompileStaticShape(s, context);
    return 0;
}

void StaticImage::CompileLamp(QDataStream& s, const RecordContext& context) const
{
    using namespace StaticImageRecord;
    const qint8 flashCode = flashing.mode != NoFlashing ? WholeFaceFlashing : 0;
    s << qint8(PanelFormat::ObjectMarker) << PanelRecord::LampKind << PanelRecord::PanelRect(*this);
    s << qint8(0);   // always shown
    s << PictureFace << FaceStyle;
    if (context.TargetAtLeast(107))
        s << flashCode << flashing.bitUsed << Addresses().PanelForm(*this, FlashingSlot, context);
    // The face block: the picture stretched, no shape, no text. The panels
    // take the alignment byte of these records as it always was written,
    // though a stretched picture never uses it.
    s << picture.svg << Utility::GetRunTimePicPath(picture.path) << true
      << qint8(context.TargetAtLeast(107) ? flashCode : 1) << qint8(0);
    s << QColor() << QBrush() << QColor() << qint16(0);
    s << qint8(flashing.mode != NoFlashing ? 1 : 0);
    s << QList<QFont>() << QStringList();
}

void StaticImage::CompileStaticShape(QDataStream& s, const RecordContext&) const
{
    const QRectF scene = mapRectToScene(GetLocalRect());
    s << qint8(PanelFormat::ObjectMarker) << PanelRecord::StaticShapeKind
      << QRect(qRound(scene.x()), qRound(scene.y()), qRound(scene.width()), qRound(scene.height()));
    QPicture drawing;
    PaintForPanel(drawing);
    s << drawing;
    s << qint8(0);   // always shown
    s << qint8(flashing.mode);
}

void StaticImage::PaintForPanel(QPicture& drawing) const
{
    const QRectF r = GetLocalRect();
    const QRect rounded(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
    const QByteArray bytes = StaticImageRecord::PanelPictureBytes(picture.path);
    {
        QPainter painter(&drawing);
        if (!bytes.isEmpty() && picture.svg)
            QSvgRenderer(bytes).render(&painter, r);
        else if (!bytes.isEmpty())
            painter.drawImage(rounded, PictureBound::ReadData(bytes));
    }
    // Set once the painting is done, which would compute its own.
    drawing.setBoundingRect(rounded);
}
