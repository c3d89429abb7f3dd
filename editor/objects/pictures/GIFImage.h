#pragma once
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsRectItem.h"
#include "StcCtrlBit.h"

#include <QString>

// The stored properties of a GIF picture, with their defaults.
struct GIFImageData
{
    // The file in the project's imported-pictures folder; empty while none
    // is chosen.
    QString path;
    // The animation runs only while this bit has its active state.
    StcCtrlBit runBit;
    ObjectConditions conditions;   // only the display part is stored
};

class GIFImageDlg;
struct ObjectType;

// The GIF picture: an animated picture the panel plays frame by frame
// (panel object kind 5), while its run bit allows; shown or hidden by its
// display condition. The editor draws its first frame.
class GIFImage : public ObjectClass<GIFImage, GIFImageData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::GIFImage };
    using Dialog = GIFImageDlg;
    enum Slot { RunSlot };
    // How the panel's animation follows the run bit.
    enum RunMode : qint8 { AlwaysRuns = 0, RunsWhileOff = 1, RunsWhileOn = 2 };

    explicit GIFImage(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<GIFImageData>& Addresses();
    static const RecordLayout<GIFImage>& Record();
    // Its one picture goes through the save's and the build's picture walks.
    static void AddOwnOperations(ObjectType& operations);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
};
