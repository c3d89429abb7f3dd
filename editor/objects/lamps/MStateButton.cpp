/*
 * Gives the multi-state button its defaults, address table, painting, stored record and panel
 * record. The panel record is a sequence without field names: head, conditions, states face, then
 * the function of the switch mode, whose fields differ by mode, by register width and by target
 * version. The data type drives much of this, from the register count in the address table to the
 * width and digit coding of the numbers in CompileFunction. A field written out of turn shifts
 * what follows it.
 */
#include "lamps/MStateButton.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "DataTypes.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QDataStream>
#include <QVariant>

namespace MStateButtonRecord {

// The places are %1 the button's number, %2 the state, %3 the language and %4 the font; the
// English text uses them in a different order.
const char* const LostFontChinese =
    "编号为%1 的多态按钮的状态%2在语言%3下丢失字体%4，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The state %2 of the Multi-State button with the number %1 loses the font %4 in the language %3.The touch "
    "screen may not be able to display the font after downloading, please reset the font of the control!";

// The panel's button function of each switch mode.
const qint8 FunctionCodes[6] = {10, 5, 6, 7, 8, 9};

} // namespace MStateButtonRecord

MStateButtonData::MStateButtonData()
    : MultiStateData({QStringLiteral(":/newsyslib/images/pictures/knob_svg/knob001/knob001_2/knob001_2_1.svg"),
                      QStringLiteral(":/newsyslib/images/pictures/knob_svg/knob001/knob001_2/knob001_2_2.svg"),
                      QStringLiteral(":/newsyslib/images/pictures/knob_svg/knob001/knob001_2/knob001_2_3.svg")})
{
    // The base constructor has already set readAddr, so copying it makes both addresses agree with
    // the default of readSameAsWrite.
    writeAddr = readAddr;
}

const AddressTable<MStateButtonData>& MStateButton::Addresses()
{
    using Row = AddressRow<MStateButtonData>;
    using Data = MStateButtonData;
    using namespace AddressRows;
    // A button that cannot reach its words is no button: every address of it
    // is strict.
    static const AddressTable<Data> table(
        {Strict<Data>(
             {Row{QT_TRANSLATE_NOOP("AddressRoles", "-写入地址"), [](Data& d) -> StcAddr& { return d.writeAddr; },
                  true, [](const Data& d) { return WordRead(d.dataType); }, nullptr,
                  [](const Data&) { return true; }, WriteSlot, "editWriteAddr",
                  QT_TRANSLATE_NOOP("AddressRoles", "写入地址"),
                  // A step goes from the value the written word holds, which
                  // the panel therefore polls as well.
                  [](const Data& d, const AddressWalk&) {
                      // The access covers as many words as the data type has registers. Modes 2 to
                      // 5 step the value and therefore read and write it; keyboard input and a
                      // constant just write it.
                      const quint8 words = quint8(Utility::GetRegCount(d.dataType));
                      return d.Steps() ? ReadAndWrite(words) : Write(words);
                  }},
              // A watched word that is the written one follows it in a
              // multiple copy; the panel polls it either way.
              LinkedTo<Data>(Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"),
                                 [](Data& d) -> StcAddr& { return d.readAddr; }, true,
                                 [](const Data& d) { return WordRead(d.dataType); }, nullptr,
                                 [](const Data& d) { return !d.readSameAsWrite; }, ReadSlot, "editReadAddr",
                                 QT_TRANSLATE_NOOP("AddressRoles", "监视地址")},
                             0, [](const Data& d) { return bool(d.readSameAsWrite); })}),
         Strict(TouchConditions<Data>()), Strict<Data>({DisplayCondition<Data>()})},
        {MultiStateRows::LinkedFlashingBits<Data>(FlashingSlot)});
    return table;
}

MStateButton::MStateButton(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 19;
}

void MStateButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The address handed over is the written one, not the watched one.
    Paint(painter, *this, writeAddr);
}

const RecordLayout<MStateButton>& MStateButton::Record()
{
    using namespace MStateButtonRecord;
    using Layout = RecordLayout<MStateButton>;
    // Rows are read and written in this order. The V105 pair of confirm fields sits in the middle,
    // between the texts and the styles, and the V107 group stands just before the tail; a record
    // older than a group does not hold its fields.
    static const Layout layout = {
        ObjectRecord::HeadRecord<MStateButton>(),
        MultiStateData::FacesRecord<MStateButton>(&MStateButton::m_FaceStyle),
        Layout::Value(&MStateButton::stateFaceAllSame),
        Layout::Value(&MStateButton::switchMode),
        Layout::Value(&MStateButton::writeConstant),
        Layout::Value(&MStateButton::dataType),
        Layout::Value(&MStateButton::writeAddr),
        Layout::Value(&MStateButton::readSameAsWrite),
        Layout::Value(&MStateButton::readAddr),
        Layout::Block(MultiStateData::StateValuesRecord()),
        Layout::Block(MultiStateData::MarkingRecord()),
        Layout::Block(MultiStateData::TextsRecord()),
        Layout{
            Layout::Value(&MStateButton::needConfirm),
            Layout::Value(&MStateButton::confirmTimeout),
        }.Since("V105"),
        Layout::Block(MultiStateData::StylesRecord()),
        ObjectRecord::LostFontsRecord<MStateButton>(LostFontChinese, LostFontEnglish),
        Layout::Block(MultiStateData::PicturesRecord()),
        Layout::Block(ObjectConditions::TouchRecord(), &MStateButton::conditions),
        Layout::Block(ObjectConditions::InformRecord(), &MStateButton::conditions),
        Layout::Value(&MStateButton::minPressTime),
        Layout::Block(ObjectConditions::DisplayRecord(), &MStateButton::conditions),
        Layout{
            Layout::Block(MultiStateData::FlashingRecord()),
            Layout::Value(&MStateButton::actOnPress),
            Layout::Value(&MStateButton::allTransparent),
        }.Since("V107"),
        ObjectRecord::TailRecord<MStateButton>(),
    };
    return layout;
}

// Writes the parts in the order the panel record has them and returns 0. The function comes last,
// after the face.
int MStateButton::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    const AddressTable<MStateButtonData>& addresses = Addresses();
    PanelRecord::WriteHead(s, *this, PanelRecord::PressTimeForTarget(minPressTime, ObjectName(), context), 0,
                           needConfirm, confirmTimeout, context);
    // Keyboard input hands its notification to the keyboard instead.
    conditions.CompileToPanel(s, switchMode != KeyboardInput, context);
    // The same word as the written one has the written one's place.
    const StcRegTriple watched =
        addresses.PanelForm(*this, ReadSlot, context, readSameAsWrite ? &writeAddr : nullptr);
    CompileStatesFace(s, *this, m_FaceStyle, watched,
                      MultiStateRows::FlashingForms(addresses, *this, FlashingSlot, context), context);
    CompileFunction(s, context);
    return 0;
}

void MStateButton::CompileFunction(QDataStream& s, const RecordContext& context) const
{
    using namespace MStateButtonRecord;
    // A stored mode of 6 or more is treated as keyboard input, which also keeps the index into the
    // six function codes in range. Increase, mode 2, gives code 6.
    const quint8 mode = switchMode < 6 ? switchMode : quint8(KeyboardInput);
    // the panel takes the values as wide as the write register, a 16-bit
    // BCD or signed one too
    const bool wide = Utility::GetRegCount(dataType) > 1;
    const qint8 valueType = qint8(UtilityHMI::DataTypeToValueType(dataType));
    const StcRegTriple write = Addresses().PanelForm(*this, WriteSlot, context);
    // States count from 0, so a button with 13 states has 12 as its last one.
    const int top = StateCount() - 1;
    // A BCD register holds its number in digits: the constant goes in as
    // digits, and the keypad and the held steps take their limits as
    // digits; the loops take theirs as plain numbers.
    const bool bcd = dataType == DataType_Bcd16 || dataType == DataType_Bcd32;
    // Plain numbers pass through unchanged. On a BCD register 12 becomes the digits 0x12, which is
    // 18 as a plain integer.
    const auto digits = [bcd](quint32 number) { return bcd ? quint32(Utility::ToBcd(number)) : number; };
    const int codedTop = int(digits(quint32(top)));
    s << FunctionCodes[mode];
    switch (mode) {
    case KeyboardInput: {
        // The two additions exclude each other because stateType holds one value: the flags are 9
        // for powers of two, 17 for custom values and 1 otherwise.
        const qint8 flags = qint8(1 + (stateType == PowerOfTwo ? 8 : 0) + (stateType == CustomValues ? 16 : 0));
        s << false << flags;
        if (stateType == CustomValues) {
            // The count goes ahead of the values, each of which takes 32 bits whatever the
            // register's width.
            s << qint32(customValues.size());
            for (const QString& value : customValues)
                s << value.toUInt();
        }
        s << qint8(0) << write;
        // The trigger is written for targets from 107 on; an older target gets a record without
        // the field, here and in the other modes.
        if (context.TargetAtLeast(107))
            s << actOnPress;
        // The upper limit comes before the lower one, 0. It is the digit-coded number of the last
        // state.
        s << QVariant(int(quint16(codedTop))) << QVariant(0) << float(1.0) << float(0.0);
        // The notification that CompileToPanel kept out of the conditions for this mode is written
        // here.
        conditions.CompileInformVariant(s, context);
        break;
    }
    case WriteConstant:
        s << valueType << write;
        if (context.TargetAtLeast(107))
            s << actOnPress;
        // The field is as wide as the register. A narrow one keeps the low 16 bits: 40000 is
        // written as -25536, which has the same bit pattern.
        if (wide)
            s << qint32(digits(quint32(writeConstant)));
        else
            s << qint16(digits(quint32(writeConstant)));
        break;
    // With the mode limited to 0 to 5, this branch handles the four stepping modes: increase,
    // decrease and the two loops.
    default: {
        s << valueType << write;
        // Step 1 between 0 and the last state.
        const int last = mode == Increase || mode == Decrease ? codedTop : top;
        // Step, lower limit and upper limit share the register's width. For 13 states on a BCD
        // register the upper limit is 18 (0x12) for Increase and 12 for LoopIncrease.
        if (wide)
            s << qint32(1) << qint32(0) << qint32(last);
        else
            s << qint16(1) << qint16(0) << qint16(last);
        // Targets from 105 on take one more flag for the two non-looping steps, ahead of the
        // trigger. The loops have no such field, so writing it for them would shift the rest of
        // the record.
        if ((mode == Increase || mode == Decrease) && context.TargetAtLeast(105))
            s << false;
        if (context.TargetAtLeast(107))
            s << actOnPress;
        break;
    }
    }
}
