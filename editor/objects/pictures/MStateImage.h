#pragma once
#include "ObjectTextAccess.h"
#include "common/ObjectClass.h"
#include "lamps/MultiStateData.h"

class FontTextSink;

// The stored properties of a multi-state picture, with their defaults:
// three states without pictures, chosen by the value of the panel word HW0.
// Of each state's face only the picture is used; the state type says how a
// state is chosen (the lamps' state values do not apply).
struct MStateImageData : MultiStateData
{
    enum SwitchType : quint8 { BitState = 0, WordState = 1, TimedStates = 2 };
    static constexpr int MaxStates = 32;
    // The data type the dialog keeps for the timed type, which reads no address.
    static constexpr quint8 NoDataType = 255;

    MStateImageData();

    qint16 timeInterval = 10;   // timed type: how long each state shows, in 0.1 s

    // The bit type for every state type but the word and timed ones.
    bool BitForm() const { return stateType != WordState && stateType != TimedStates; }
};

class MStateImageDlg;

// The multi-state picture: one picture per state, the state chosen by a
// bit (two states), by the value of a word (2 to 32 states) or by a timer;
// each state may blink, optionally only while its bit is 1. The panel shows
// it as a lamp with the two-state, the multi-state or the timed face.
class MStateImage : public ObjectClass<MStateImage, MStateImageData>
{
public:
    enum { Type = ObjectTypeNumber::MStateImage };
    using Dialog = MStateImageDlg;
    enum Slot { ReadSlot, FlashingSlot };

    explicit MStateImage(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<MStateImageData>& Addresses();
    static const RecordLayout<MStateImage>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // Its faces draw pictures alone: the panel's fonts need nothing of it.
    void FontTexts(FontTextSink&) const {}

    int ShownState() const { return curState; }
    void ShowState(int wanted) { curState = quint16(qBound(0, wanted, StateCount() - 1)); }
    // It shows its state but no text: the text tool bar leaves it.
    int TextBarControls() const { return 0; }

private:
    // The face block of state `state`: its picture, no shape, no text.
    void CompilePictureFace(QDataStream& s, int state) const;
    void CompileBitForm(QDataStream& s, const RecordContext& context) const;
    void CompileWordForm(QDataStream& s, const RecordContext& context) const;
    void CompileTimedForm(QDataStream& s) const;
};
