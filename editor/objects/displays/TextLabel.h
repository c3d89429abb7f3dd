#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "common/TextMarking.h"
#include "GraphicsRectItem.h"

// The stored properties of a text label, with their defaults.
struct TextLabelData
{
    TextLabelData();

    TextMarking marking;          // display language, same text, text library
    // The texts and text styles per language; the fill style and second
    // colour of the background (the object's brush); its text-flicker flag
    // is carried into the panel's text flags, and nothing in the editor
    // sets it. Border and picture are not the label's.
    StateFace face;
    bool textWrap = false;        // lines break anywhere (Qt::TextWrapAnywhere)
    quint8 bgTransparency = 255;  // the background colour's alpha, applied at the dialog's OK
    ObjectConditions conditions;  // the display condition alone
    FaceFlashing flashing;        // 0 none, 1 text, 2 whole label, 3 background switch

    QList<StateFace*> Faces() { return {&face}; }
};

class TextLabelDlg;

// The text label: a filled rectangle with a text in each project language,
// typed in or taken from a text library, shown by its display condition
// and blinking by its flashing; it reads no register. The panel reads it
// as a lamp with the static face.
class TextLabel : public ObjectClass<TextLabel, TextLabelData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::TextLabel };
    using Dialog = TextLabelDlg;
    // Where the panel record takes the form of its flashing bit.
    enum Slot { FlashingSlot };

    explicit TextLabel(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<TextLabelData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<TextLabel>& Record();

    // The background over the whole rectangle and the text of the display
    // language; flashing and the display condition show only on the panel.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
};
