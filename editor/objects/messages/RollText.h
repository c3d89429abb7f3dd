#pragma once
#include "ObjectTextAccess.h"
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "common/TextMarking.h"

// The stored properties of a scrolling text, with their defaults.
struct RollTextData
{
    RollTextData();

    // Border, second fill colour, fill style, a text and a style per
    // language; its background brush is the object's brush. No picture.
    StateFace face;
    TextMarking marking;        // the language shown (0 after a load) and the text library
    quint8 reserved = 255;      // kept with the object
    quint8 speed = 1;           // 1..10: the panel moves the text ten times as many pixels a step
    bool toTheRight = false;    // false: the text moves to the left
    ObjectConditions conditions;   // only the display part is stored
    FaceFlashing flashing;      // modes 0 none, 1 text, 2 whole object, 3 background switch

    QList<StateFace*> Faces() { return {&face}; }
};

class RollTextDlg;

// The scrolling text ("AD Lamp"): a text of its own per language that the
// panel moves sideways through the face, starting over once it has left
// it; the panel shows it as a lamp with the marquee face (face code 9).
class RollText : public ObjectClass<RollText, RollTextData>
{
public:
    enum { Type = ObjectTypeNumber::RollText };
    using Dialog = RollTextDlg;
    enum Slot { FlashingSlot };

    explicit RollText(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<RollTextData>& Addresses();
    static const RecordLayout<RollText>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // The text runs through the object: the text tool bar's positions
    // leave it.
    int TextBarControls() const { return ObjectTextAccess::AllButAlign; }
};
