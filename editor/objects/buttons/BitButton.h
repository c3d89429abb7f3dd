#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "StcAddr.h"
#include "StcImgList.h"
#include "common/TextMarking.h"

// The stored properties of a bit button, with their defaults.
struct BitButtonData
{
    BitButtonData();

    // ---- Basic ----
    bool curState = false;         // the state the editor paints (true: ON)
    // OFF face (its background brush is the object's brush) and ON face.
    StateFace offFace;
    StateFace onFace;
    QBrush onBgBrush;
    quint8 function = 0;           // BitButton::Function
    bool jogState = true;          // the bit's value while a jog button is held
    StcAddr writeAddr;             // bit address
    bool useWriteOffset = false;   // not editable; kept with the object
    StcAddr writeOffsetAddr;       // word address
    bool monitor = true;           // the shown state follows the monitor bit
    bool monitorSameAsWrite = true;
    StcAddr monitorAddr;           // bit address
    bool useMonitorOffset = false; // not editable; kept with the object
    StcAddr monitorOffsetAddr;     // word address
    // ---- Marking ----
    TextMarking marking;
    quint8 reserved[2] = {0, 0};   // stored and copied; no other use
    // ---- Extend and Display ----
    ObjectConditions conditions;
    quint8 minPressTime = 0;       // units of 100 ms
    // ---- Added later ----
    bool needConfirm = false;
    quint8 confirmTimeout = 10;    // seconds
    FaceFlashing onFlashing;       // modes 0 none, 1 text, 2 whole face, 3 alternate states, 4 background switch
    FaceFlashing offFlashing;
    bool actOnPress = true;        // functions set, reset and alternate; jog always acts on press
    bool allTransparent = false;   // the dialog keeps both fill styles at 0
    StcImgList imgList;

    // The faces of states 0 (OFF) and 1 (ON).
    QList<StateFace*> Faces() { return {&offFace, &onFace}; }
    // The face of a state (false OFF, true ON).
    StateFace& Face(bool on) { return on ? onFace : offFace; }
    const StateFace& Face(bool on) const { return on ? onFace : offFace; }
};

class BitButtonDlg;

// The bit button: sets, resets, inverts or jogs one bit of the panel's
// memory or of a PLC. It has two states, OFF (0) and ON (1), each with its
// own face; with monitoring on, the panel shows the state of a monitor bit.
class BitButton : public ObjectClass<BitButton, BitButtonData>
{
public:
    enum { Type = ObjectTypeNumber::BitButton };
    using Dialog = BitButtonDlg;
    // The bit functions.
    enum Function : quint8 { SetBit = 0, ResetBit = 1, Jog = 2, Alternate = 3 };
    // Where the panel record takes the forms of its addresses.
    enum Slot { WriteSlot, MonitorSlot, OnFlashingSlot, OffFlashingSlot };

    explicit BitButton(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<BitButtonData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<BitButton>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

    // The background brush of a state's face (false OFF, true ON).
    QBrush FaceBackground(bool on) const { return on ? onBgBrush : m_Brush; }

    // The state the editor paints; any state above 0 is ON.
    int ShownState() const { return curState ? 1 : 0; }
    void ShowState(int wanted) { curState = wanted != 0; }
};
