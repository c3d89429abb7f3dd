#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "numbers/NumberFace.h"
#include "StcAddr.h"
#include "StcImgList.h"

// The stored properties of a number display, with their defaults; the
// face, format, digits, scaling and limits are the number face's.
struct NumberShowData : NumberFace
{
    NumberShowData();

    StcAddr readAddr;                  // word address
    bool rOffsetEnabled = false;       // not editable; kept with the object
    StcAddr rOffsetAddr;               // word address
    ObjectConditions conditions;       // the display condition alone
    FaceFlashing flashing;             // 0 none, 1 text, 2 whole object, 3 background switch
    StcImgList imgList;
};

// The number display: shows the value of one register as a number, scaled
// and with a unit when wanted, in other colours outside its limits.
class NumberShowDlg;

class NumberShow : public ObjectClass<NumberShow, NumberShowData>
{
public:
    enum { Type = ObjectTypeNumber::NumberShow };
    using Dialog = NumberShowDlg;
    // Where the panel record takes the forms of its addresses.
    enum Slot { ReadSlot, LowerSlot, UpperSlot, FlashingSlot };

    explicit NumberShow(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<NumberShowData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<NumberShow>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
};
