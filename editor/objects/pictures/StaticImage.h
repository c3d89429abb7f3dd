#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "GraphicsRectItem.h"
#include "StcImage.h"
#include "StcImgList.h"

class QPicture;

// The stored properties of a static picture, with their defaults.
struct StaticImageData
{
    StaticImageData();

    // From the picture library or a file, always stretched over the object:
    // its alignment and margin are kept as stored, nothing edits them.
    StcImage picture;
    StcImgList imgList;
    FaceFlashing flashing;   // modes 0 none, 1 the picture is shown and hidden
};

class StaticImageDlg;

// The static picture: one picture stretched over the object, which may
// blink with the panel's flicker phase, optionally only while a bit is 1.
// It has no text, no display condition and takes no touch. The panel shows
// it as a lamp with the picture face (face code 16), the panels before V104
// as a static shape holding the picture already drawn.
class StaticImage : public ObjectClass<StaticImage, StaticImageData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::StaticImage };
    using Dialog = StaticImageDlg;
    enum Slot { FlashingSlot };
    enum FlashingMode : quint8 { NoFlashing = 0, Flicker = 1 };

    explicit StaticImage(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<StaticImageData>& Addresses();
    static const RecordLayout<StaticImage>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

    QList<const StcImage*> Pictures() const { return {&picture}; }

private:
    void CompileLamp(QDataStream& s, const RecordContext& context) const;
    void CompileStaticShape(QDataStream& s, const RecordContext& context) const;
    // The drawing of the panels before V104: the picture as the build
    // copied it, stretched over the local rect.
    void PaintForPanel(QPicture& picture) const;
};
