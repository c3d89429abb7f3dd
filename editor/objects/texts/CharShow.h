#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "StcAddr.h"
#include "StcImgList.h"

class FontTextSink;

// The stored properties of a text display, with their defaults.
struct CharShowData
{
    CharShowData();

    // Border, second fill colour, fill style and picture; its first text is
    // the stand-in text the editor draws, its first style the style of the
    // text in every language. Its background brush is the object's brush.
    StateFace face;
    StcAddr readAddr;               // word address: the text's first register
    bool useReadOffset = false;     // not editable; kept with the object
    StcAddr readOffsetAddr;         // word address
    quint8 charCount = 4;           // bytes shown, 1..64
    bool swapBytes = false;         // the two bytes of each register are shown swapped
    bool passwordMode = false;      // the panel shows asterisks, never the registers
    bool useUnicode = false;        // not editable; kept with the object
    ObjectConditions conditions;    // only the display part is stored
    FaceFlashing flashing;          // modes 0 none, 1 text, 2 whole object, 3 background switch
    StcImgList imgList;

    QList<StateFace*> Faces() { return {&face}; }
    // The stand-in text after a change of the count or the password mode.
    void RebuildText();
};

class CharShowDlg;

// The text display: shows the text held in consecutive registers, one
// character per byte, on a face; the panel reads it as a lamp.
class CharShow : public ObjectClass<CharShow, CharShowData>
{
public:
    enum { Type = ObjectTypeNumber::CharShow };
    using Dialog = CharShowDlg;
    // Where the panel record takes the forms of its addresses.
    enum Slot { ReadSlot, FlashingSlot };

    explicit CharShow(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<CharShowData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<CharShow>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // The panel draws register texts in the text style's font.
    void FontTexts(FontTextSink& sink) const;
};
