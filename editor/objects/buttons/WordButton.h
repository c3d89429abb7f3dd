#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "StcAddr.h"
#include "StcImgList.h"
#include "common/TextMarking.h"

// The stored properties of a word button, with their defaults.
struct WordButtonData
{
    WordButtonData();

    // ---- Basic ----
    StateFace face;                 // its background brush is the object's brush
    quint8 function = 1;            // WordButton::Function
    quint8 dataType = 0;            // EnumDataType 0..6
    StcAddr writeAddr;              // word address
    bool useOffsetAddr = false;
    StcAddr offsetAddr;             // word address; not in the panel record
    QString constant = QStringLiteral("1");   // value of SetConstant, step of the add and subtract functions
    quint8 repeatInterval = 1;      // units of 100 ms, for the continuous functions
    QString minValue = QStringLiteral("0");
    QString maxValue = QStringLiteral("65535");
    quint8 totalDigits = 4;         // of an entered value; the dialog's only
    quint8 fracDigits = 0;          // decimal places of an entered value
    // ---- Marking ----
    TextMarking marking;
    // ---- Extend and Display ----
    ObjectConditions conditions;
    // ---- Added later ----
    bool needConfirm = false;
    quint8 confirmTimeout = 10;     // seconds
    FaceFlashing flashing;          // modes 0 none, 1 text, 2 whole face, 3 background switch
    bool actOnPress = false;
    StcImgList imgList;

    QList<StateFace*> Faces() { return {&face}; }
};

class WordButtonDlg;

// The word button: writes a constant to a register, lets the operator enter
// a value or a password, or adds or subtracts a step once per touch or
// continuously while held, the result held between a minimum and a maximum.
class WordButton : public ObjectClass<WordButton, WordButtonData>
{
public:
    enum { Type = ObjectTypeNumber::WordButton };
    // The word functions.
    enum Function : quint8 {
        SetConstant = 0,
        InputValue = 1,
        InputPassword = 2,
        Add = 3,
        Subtract = 4,
        ContinuousIncrease = 5,
        ContinuousDecrease = 6
    };

    // Whether the function adds to or subtracts from the register's value.
    static bool Steps(quint8 function) { return function >= Add && function <= ContinuousDecrease; }

    using Dialog = WordButtonDlg;
    // Where the panel record takes the forms of its addresses.
    enum Slot { WriteSlot, FlashingSlot };

    explicit WordButton(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<WordButtonData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<WordButton>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
};
