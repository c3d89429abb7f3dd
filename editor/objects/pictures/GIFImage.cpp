/*
 * Stores, draws and compiles a GIF picture with an optional run bit. The path read from a project
 * is resolved against the imported pictures during loading, and drawing, the picture walks and the
 * panel record all use that resolved path. The run bit's address counts as used only while the bit
 * is enabled, and CompileToPanel follows the same switch.
 */
#include "pictures/GIFImage.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "ObjectTypeRegistry.h"
#include "PanelFormat.h"
#include "PicturePainter.h"
#include "Utility.h"

#include <QDataStream>

GIFImage::GIFImage(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
}

const AddressTable<GIFImageData>& GIFImage::Addresses()
{
    using Row = AddressRow<GIFImageData>;
    using namespace AddressRows;
    static const AddressTable<GIFImageData> table = {
        // the run bit is the picture's extended control, as the buttons' touch bit is theirs
        {Row{QT_TRANSLATE_NOOP("AddressRoles", "-扩展-控制位"),
             [](GIFImageData& d) -> StcAddr& { return d.runBit.address; }, false,
             [](const GIFImageData&) { return BitRead(); },
             [](const GIFImageData& d, const AddressWalk&) { return d.runBit.enable; }, nullptr, RunSlot,
             "editRunBitCtrl", QT_TRANSLATE_NOOP("AddressRoles", "运行选项卡-控制位地址")},
         DisplayCondition<GIFImageData>()},
    };
    return table;
}

const RecordLayout<GIFImage>& GIFImage::Record()
{
    using Layout = RecordLayout<GIFImage>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<GIFImage>(),
        Layout::Value(&GIFImage::path),
        // The file is taken only from the project's imported pictures.
        Layout::OnRead([](GIFImage& o, const RecordContext& context) {
            // Has to follow the entry for the path, because it replaces the text just read with
            // the result of the lookup.
            o.path = ObjectRecord::LoadPicturePath(o.path, true, o.ObjectName(), context);
        }),
        Layout::Value(&GIFImage::runBit),
        Layout::Block(ObjectConditions::DisplayRecord(), &GIFImage::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

void GIFImage::AddOwnOperations(ObjectType& operations)
{
    operations.picturePaths = [](const QGraphicsItem* item) {
        // An empty path yields an empty list rather than a list with one blank name, so a picture
        // not yet chosen gives the walks nothing to handle. The cast relies on the item being a
        // GIFImage.
        const QString& path = static_cast<const GIFImage*>(item)->path;
        return path.isEmpty() ? QStringList() : QStringList{path};
    };
}

void GIFImage::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // A GIF file's pixmap is its first frame.
    PicturePainter::Draw(painter, GetLocalRect(), path, false);
}

int GIFImage::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    s << qint8(PanelFormat::ObjectMarker) << PanelRecord::GifKind << PanelRecord::PanelRect(*this);
    conditions.CompileDisplay(s, context);
    s << Utility::GetRunTimePicPath(path);
    // An enabled bit with active state 1 writes mode 2 and its address, and one with active state
    // 0 writes mode 1 and its address.
    if (runBit.enable) {
        s << qint8(runBit.activeState ? RunsWhileOn : RunsWhileOff) << Addresses().PanelForm(*this, RunSlot, context);
    } else {
        // Without a run bit, mode 0 is followed by a default triple, so the record has the same
        // fields in both cases.
        s << qint8(AlwaysRuns) << StcRegTriple();
    }
    return 0;
}
