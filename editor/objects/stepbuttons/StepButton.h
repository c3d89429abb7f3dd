#pragma once
#include "ObjectTextAccess.h"
#include "common/ObjectClass.h"
#include "stepbuttons/StepStatesData.h"

// The stored properties of a stepping button, with their defaults.
struct StepButtonData : StepStatesData
{
};

class StepButtonDlg;

// The stepping button: its states side by side, the state whose value the
// register holds drawn as current; every touch on the panel writes the
// value of the next state, back to the first after the last.
class StepButton : public ObjectClass<StepButton, StepButtonData>
{
public:
    enum { Type = ObjectTypeNumber::StepButton };
    using Dialog = StepButtonDlg;

    explicit StepButton(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<StepButtonData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<StepButton>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // From V105 on: the button head, the states face (code 17) and the
    // stepping function (code 37).
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // Its states' texts have no weight, slant or underline of their own
    // (its dialog offers none): the text tool bar's bold, italic and
    // underline leave it.
    int TextBarControls() const { return ObjectTextAccess::AllButFontStyle; }
};
