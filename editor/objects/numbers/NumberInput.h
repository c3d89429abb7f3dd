#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "numbers/NumberFace.h"
#include "StcAddr.h"
#include "StcImgList.h"

// The stored properties of a number input, with their defaults; the face,
// format, digits, scaling and limits are the number face's.
struct NumberInputData : NumberFace
{
    NumberInputData();

    bool pswInputMode = false;         // the panel shows asterisks
    StcAddr writeAddr;                 // word address
    bool wOffsetEnabled = false;       // not editable; kept with the object
    StcAddr wOffsetAddr;               // word address
    bool wrSameAddr = true;            // the shown register is the written one
    StcAddr readAddr;                  // word address
    bool rOffsetEnabled = false;       // not editable; kept with the object
    StcAddr rOffsetAddr;               // word address
    bool kbShowValue = false;          // the keyboard opens on the present value
    bool inputRangeCheck = false;      // the entry must lie within the input range
    bool inputRangeVariable = false;   // the range is read from registers
    QString inputMin = QStringLiteral("0");
    QString inputMax = QStringLiteral("65535");
    bool needConfirm = false;
    quint8 confirmTime = 10;           // seconds
    StcAddr inputMinAddr;              // word address
    StcAddr inputMaxAddr;              // word address
    ObjectConditions conditions;
    FaceFlashing flashing;             // 0 none, 1 text, 2 whole object, 3 background switch
    bool triggerOnPress = false;       // the keyboard opens on press (else on release)
    StcImgList imgList;
};

class NumberInputDlg;

// The number input: shows a register's value like the number display and,
// when touched, opens the panel's numeric keyboard, whose entry it writes
// to a register.
class NumberInput : public ObjectClass<NumberInput, NumberInputData>
{
public:
    enum { Type = ObjectTypeNumber::NumberInput };
    using Dialog = NumberInputDlg;
    // Where the panel record takes the forms of its addresses.
    enum Slot { WriteSlot, ReadSlot, MaxSlot, MinSlot, LowerSlot, UpperSlot, FlashingSlot };

    explicit NumberInput(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<NumberInputData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<NumberInput>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
};
