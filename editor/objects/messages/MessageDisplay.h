#pragma once
#include "ObjectTextAccess.h"
#include "common/ObjectClass.h"
#include "lamps/MultiStateData.h"

// The stored properties of a message display, with their defaults: two
// states whose texts are their numbers, chosen by the value of the panel
// word HW0. A state's face and texts are those of a multi-state lamp
// without a picture; each state's text may scroll. The display language,
// the one text for every language and the text library are its marking;
// the state type is the panel's state-selection byte, which nothing edits.
struct MessageDisplayData : MultiStateData
{
    // How the monitor address is read.
    enum ReadType : quint8 { Word16 = 0, Word32 = 1, Bit = 2 };
    static constexpr int MaxStates = 128;

    MessageDisplayData();
};

class MessageDisplayDlg;
struct ObjectType;

// The message display: shows the text of the state the monitor address
// selects (a word's value, or a bit), each state with its own face, text
// per language, scrolling and flashing. The panel (from V105) shows it as
// a lamp with the multi-state face and its scrolling block.
class MessageDisplay : public ObjectClass<MessageDisplay, MessageDisplayData>
{
public:
    enum { Type = ObjectTypeNumber::MessageDisplay };
    using Dialog = MessageDisplayDlg;
    enum Slot { ReadSlot, FlashingSlot };

    explicit MessageDisplay(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<MessageDisplayData>& Addresses();
    static const RecordLayout<MessageDisplay>& Record();
    // Its faces carry no picture: nothing of it goes through the picture
    // walks or into the picture library's project groups.
    static void AddOwnOperations(ObjectType& operations);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

    int ShownState() const { return curState; }
    void ShowState(int wanted) { curState = quint16(qBound(0, wanted, StateCount() - 1)); }
    // Its message is placed by the object, not by the style: the text tool
    // bar's positions leave it.
    int TextBarControls() const { return ObjectTextAccess::AllButAlign; }
};
