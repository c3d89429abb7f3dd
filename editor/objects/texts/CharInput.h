#pragma once
#include "ObjectTextAccess.h"
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "StcAddr.h"
#include "StcImgList.h"

class FontTextSink;

// The stored properties of a text input, with their defaults.
struct CharInputData
{
    CharInputData();

    // Border, second fill colour, fill style and picture; its first text is
    // the stand-in text the editor draws, its first style the style of the
    // text in every language. Its background brush is the object's brush.
    StateFace face;
    StcAddr writeAddr;              // word address: the entered text's first register
    bool useWriteOffset = false;    // not editable; kept with the object
    StcAddr writeOffsetAddr;        // word address
    bool readEnabled = true;        // the object shows the text of its monitor address
    bool readSameAsWrite = true;    // the dialog keeps the monitor address on the write address
    StcAddr readAddr;               // word address
    bool useReadOffset = false;     // not editable; kept with the object
    StcAddr readOffsetAddr;         // word address
    quint8 charCount = 4;           // bytes entered and shown, 1..64
    bool inputSwapBytes = false;    // the keyboard stores the first character of a pair in the high byte
    bool showSwapBytes = false;     // the two bytes of each register are shown swapped
    bool passwordMode = false;      // asterisks on the object and in the character keyboard
    bool useUnicode = false;        // not editable; kept with the object
    bool needConfirm = false;
    quint8 confirmTimeout = 10;     // seconds
    enum KeyboardKind : quint8 { CharacterKeyboard, PinyinKeyboard };
    quint8 keyboardKind = CharacterKeyboard;
    ObjectConditions conditions;
    quint8 minPressTime = 0;        // whole seconds, 0..7
    FaceFlashing flashing;          // modes 0 none, 1 text, 2 whole object, 3 background switch
    bool triggerOnPress = false;    // the keyboard opens on press (else on release)
    StcImgList imgList;

    QList<StateFace*> Faces() { return {&face}; }
    // The stand-in text after a change of the count or the password mode.
    void RebuildText();
};

class CharInputDlg;

// The text input: a touch opens a keyboard whose entry, at most `charCount`
// bytes, is written into consecutive registers from the write address; the
// object shows the text of its monitor address. The panel reads it as a
// button.
class CharInput : public ObjectClass<CharInput, CharInputData>
{
public:
    enum { Type = ObjectTypeNumber::CharInput };
    using Dialog = CharInputDlg;
    // Where the panel record takes the forms of its addresses.
    enum Slot { WriteSlot, ReadSlot, FlashingSlot };

    explicit CharInput(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<CharInputData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<CharInput>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // The panel draws register texts and typed texts in the text style's
    // font, with the pinyin keyboard any character of its dictionary.
    void FontTexts(FontTextSink& sink) const;
    // With the pinyin keyboard the font stays as its dialog set it (the
    // panel's pinyin font): the text tool bar changes colour and position
    // alone.
    int TextBarControls() const
    {
        return keyboardKind == PinyinKeyboard ? int(ObjectTextAccess::Colour | ObjectTextAccess::Align)
                                              : int(ObjectTextAccess::AllControls);
    }
};
