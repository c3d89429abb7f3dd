#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "common/TextMarking.h"
#include "StcAddr.h"
#include "StcImgList.h"

// The stored properties of a bit lamp, with their defaults. The two faces,
// their flashing and the picture list are named as the bit button names
// them: the two-state dialog pieces work on either.
struct BitLightData
{
    BitLightData();

    bool curState = false;          // the state the editor paints (true: ON)
    // OFF face (its background brush is the object's brush) and ON face.
    StateFace offFace;
    StateFace onFace;
    QBrush onBgBrush;
    StcAddr readAddr;               // the watched bit
    bool useReadOffset = false;     // not editable; kept with the object
    StcAddr readOffsetAddr;         // word address; never reaches the panel
    TextMarking marking;
    quint8 stateSpare[2] = {0, 0};  // stored and copied; no other use
    ObjectConditions conditions;    // only the display part is used
    FaceFlashing onFlashing;        // modes 0 none, 1 text, 2 whole face, 3 alternate states, 4 background switch
    FaceFlashing offFlashing;
    bool allTransparent = false;    // the dialog keeps both fill styles at 0
    StcImgList imgList;

    QList<StateFace*> Faces() { return {&offFace, &onFace}; }
    StateFace& Face(bool on) { return on ? onFace : offFace; }
    const StateFace& Face(bool on) const { return on ? onFace : offFace; }
};

class BitLightDlg;

// The bit lamp: shows state 0 (OFF) or state 1 (ON) of one bit of the
// panel's memory or of a PLC, each state with its own face.
class BitLight : public ObjectClass<BitLight, BitLightData>
{
public:
    enum { Type = ObjectTypeNumber::BitLight };
    using Dialog = BitLightDlg;
    // Where the panel record takes the forms of its addresses.
    enum Slot { ReadSlot, OnFlashingSlot, OffFlashingSlot };

    explicit BitLight(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<BitLightData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<BitLight>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

    QBrush FaceBackground(bool on) const { return on ? onBgBrush : m_Brush; }
    int ShownState() const { return curState ? 1 : 0; }
    void ShowState(int wanted) { curState = wanted != 0; }
};
