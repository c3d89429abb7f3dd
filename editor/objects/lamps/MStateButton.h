#pragma once
#include "common/ObjectClass.h"
#include "lamps/MultiStateData.h"

// The stored properties of a multi-state button, with their defaults.
struct MStateButtonData : MultiStateData
{
    MStateButtonData();

    // What a touch does.
    enum SwitchMode : quint8 {
        KeyboardInput = 0,
        WriteConstant = 1,
        Increase = 2,
        Decrease = 3,
        LoopIncrease = 4,
        LoopDecrease = 5,
    };

    quint8 switchMode = KeyboardInput;
    qint32 writeConstant = 0;       // shown and edited as an unsigned number
    StcAddr writeAddr;              // word address
    bool readSameAsWrite = true;    // the watched word is the written one
    quint8 minPressTime = 0;        // units of 100 ms
    bool needConfirm = false;
    quint8 confirmTimeout = 10;     // seconds
    bool actOnPress = false;

    // Whether a touch moves the written word's value up or down.
    bool Steps() const { return switchMode >= Increase && switchMode <= LoopDecrease; }
};

class MStateButtonDlg;

// The multi-state button: shows the state that the value of a watched word
// selects and writes state values to a word when touched, in one of six
// switch modes.
class MStateButton : public ObjectClass<MStateButton, MStateButtonData>
{
public:
    enum { Type = ObjectTypeNumber::MStateButton };
    using Dialog = MStateButtonDlg;
    // Where the panel record takes the forms of its addresses.
    enum Slot { WriteSlot, ReadSlot, FlashingSlot };

    explicit MStateButton(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<MStateButtonData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<MStateButton>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

    int ShownState() const { return curState; }
    void ShowState(int wanted) { curState = quint16(qBound(0, wanted, StateCount() - 1)); }

private:
    // The button function of the switch mode, after the face.
    void CompileFunction(QDataStream& s, const RecordContext& context) const;
};
