#pragma once
#include "ObjectTextAccess.h"
#include "common/ObjectClass.h"
#include "stepbuttons/StepStatesData.h"

// The stored properties of a radio button, with their defaults: those of
// the stepping button and the spacing between its buttons.
struct SingleButtonData : StepStatesData
{
    quint8 buttonSpace = 4;   // 0..10: the gaps together take buttonSpace / 50 of the length
};

class SingleButtonDlg;

// The radio button: one button per state, with gaps between them, the one
// whose value the register holds drawn as current; touching one on the
// panel writes its value.
class SingleButton : public ObjectClass<SingleButton, SingleButtonData>
{
public:
    enum { Type = ObjectTypeNumber::SingleButton };
    using Dialog = SingleButtonDlg;

    explicit SingleButton(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<SingleButtonData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<SingleButton>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // From V105 on: the button head, the states face (code 17) with the
    // spacing, and the radio function (code 42) with a touch area per state.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // Its states' texts have no weight, slant or underline of their own
    // (its dialog offers none): the text tool bar's bold, italic and
    // underline leave it.
    int TextBarControls() const { return ObjectTextAccess::AllButFontStyle; }
};
