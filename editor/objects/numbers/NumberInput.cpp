/*
 * Defines the number input object: its default registers, the table of addresses it uses, its
 * stored project record and the record compiled for the panel. The address table is the shared
 * centre, since CompileToPanel asks it for the panel form of each register by slot, and its
 * conditions decide from the object's settings which registers are in use. Record and
 * CompileToPanel both produce ordered data, so the sequence of their entries is part of the
 * format. Drawing and the shared face block are left to NumberFace.
 */
#include "numbers/NumberInput.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "numbers/NumberFormat.h"
#include "Utility.h"

#include <QDataStream>
#include <QVariant>

namespace NumberInputRecord {

const char* const LostFontChinese =
    "编号为%1 的数值输入控件丢失字体%2，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The number input control with the number %1 loses the font %2.The touch screen may not be able to display "
    "the font after downloading, please reset the font of the control!";

// The panel's button function of a number input.
constexpr qint8 NumberEntry = 10;
// Option bit: the input range is read from registers.
constexpr quint8 RegisterLimits = 0x20;

} // namespace NumberInputRecord

NumberInputData::NumberInputData()
{
    writeAddr.wordFlag = true;
    writeAddr.regName = QStringLiteral("HW");
    writeAddr.addrText = QStringLiteral("0");
    // Copied only after the write address is complete, so a new object shows the same register
    // that it writes, HW0.
    readAddr = writeAddr;
    for (StcAddr* addr : {&wOffsetAddr, &rOffsetAddr, &inputMinAddr, &inputMaxAddr})
        addr->wordFlag = true;
}

const AddressTable<NumberInputData>& NumberInput::Addresses()
{
    using Data = NumberInputData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // The base depends on type and format together: a BCD type gives 9 whatever the format, while
    // an unsigned type in a hexadecimal format gives 16.
    const auto valueRead = [](const Data& d) { return PanelRead{d.dataType, NumberFormat::Radix(d.dataType, d.showFormat)}; };
    // The keyboard compares decimal values: its limits are read in base 10.
    const auto limitRead = [](const Data& d) { return PanelRead{d.dataType, 10}; };
    // Both flags are needed. The variable flag may stay set while the range check is off, and the
    // registers must not count as used then.
    const auto rangeInUse = [](const Data& d, const AddressWalk&) { return d.inputRangeCheck && d.inputRangeVariable; };
    const auto limitsInUse = [](const Data& d, const AddressWalk&) { return d.overRangeColor && d.thresholdVariable; };
    const auto always = [](const Data&) { return true; };
    // Built once and shared by all number inputs, which works because the lambdas capture nothing
    // and receive the object as an argument. The number list at the end refers to rows by
    // position, for example 0 for the written address, 3 and 2 for minimum and maximum, and 11 and
    // 12 for the offsets, so inserting or moving a row means renumbering it.
    static const AddressTable<Data> table({
        {Row{QT_TRANSLATE_NOOP("AddressRoles", "-写入地址"), [](Data& d) -> StcAddr& { return d.writeAddr; }, true,
             valueRead, nullptr, always, WriteSlot, "editWriteAddr", QT_TRANSLATE_NOOP("AddressRoles", "写入地址-"),
             [](const Data& d, const AddressWalk&) { return Write(quint8(Utility::GetRegCount(d.dataType))); }},
         // The shown register is an address of its own to every walker, also
         // when it is the written one (the address list dialog shows it
         // beside it and edits the two together), and the panel polls it
         // always; only the dialog, whose field for it is then not its own,
         // leaves it to the write address.
         LinkedTo<Data>(Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"), [](Data& d) -> StcAddr& { return d.readAddr; },
                            true, valueRead,
                            [](const Data& d, const AddressWalk& walk) {
                                return !d.wrSameAddr || walk.walker != AddressWalk::Dialog;
                            },
                            always, ReadSlot, "editReadAddr", QT_TRANSLATE_NOOP("AddressRoles", "监视地址-")},
                        0, [](const Data& d) { return bool(d.wrSameAddr); }),
         Row{QT_TRANSLATE_NOOP("AddressRoles", "-范围-最大值"), [](Data& d) -> StcAddr& { return d.inputMaxAddr; },
             true, limitRead, rangeInUse, nullptr, MaxSlot, "editInputMaxValue",
             QT_TRANSLATE_NOOP("AddressRoles", "范围选项卡-最大值地址")},
         Row{QT_TRANSLATE_NOOP("AddressRoles", "-范围-最小值"), [](Data& d) -> StcAddr& { return d.inputMinAddr; },
             true, limitRead, rangeInUse, nullptr, MinSlot, "editInputMinValue",
             QT_TRANSLATE_NOOP("AddressRoles", "范围选项卡-最小值地址")},
         Row{QT_TRANSLATE_NOOP("AddressRoles", "-范围-下限值"), [](Data& d) -> StcAddr& { return d.lowerLimitAddr; },
             true, valueRead, limitsInUse, nullptr, LowerSlot, "editLowerLimitValue",
             QT_TRANSLATE_NOOP("AddressRoles", "范围选项卡-下限值地址")},
         Row{QT_TRANSLATE_NOOP("AddressRoles", "-范围-上限值"), [](Data& d) -> StcAddr& { return d.upperLimitAddr; },
             true, valueRead, limitsInUse, nullptr, UpperSlot, "editUpperLimitValue",
             QT_TRANSLATE_NOOP("AddressRoles", "范围选项卡-上限值地址")}},
        Conditions<Data>(),
        FlashingBit<Data, &Data::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"), FlashingSlot),
        // an older project's offset registers, after the rows the collection
        // registers: they never reach the panel
        {OffsetRow<Data, &Data::wOffsetAddr, &Data::wOffsetEnabled>(QT_TRANSLATE_NOOP("AddressRoles", "-写入地址偏移")),
         OffsetRow<Data, &Data::rOffsetAddr, &Data::rOffsetEnabled>(QT_TRANSLATE_NOOP("AddressRoles", "-监视地址偏移"))},
    },
        {},
        // written and shown registers each with its offset, colour limits,
        // input range, touch conditions, display condition, flashing
        {0, 11, 1, 12, 4, 5, 3, 2, 7, 8, 9, 6, 10});
    return table;
}

NumberInput::NumberInput(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 1;
    m_Brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
}

void NumberInput::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The label shows the written register even when the monitored one differs.
    Paint(painter, *this, GetLocalRect(), m_Brush, writeAddr);
}

const RecordLayout<NumberInput>& NumberInput::Record()
{
    using namespace NumberInputRecord;
    using Layout = RecordLayout<NumberInput>;
    // The entries follow the stored order, so moving one would make existing projects read
    // wrongly. The confirmation fields are grouped under a version condition because records from
    // before V105 go straight from the input range constants to its registers.
    static const Layout layout = {
        ObjectRecord::HeadRecord<NumberInput>(),
        Layout::Value(&NumberInput::m_FaceStyle),
        StateFace::ColoursRecord<NumberInput>(&NumberInput::face, &NumberInput::m_Brush),
        Layout::Block(NumberFace::FormatRecord()),
        Layout::Value(&NumberInput::pswInputMode),
        Layout::Value(&NumberInput::writeAddr),
        Layout::Value(&NumberInput::wOffsetEnabled),
        Layout::Value(&NumberInput::wOffsetAddr),
        Layout::Value(&NumberInput::wrSameAddr),
        Layout::Value(&NumberInput::readAddr),
        Layout::Value(&NumberInput::rOffsetEnabled),
        Layout::Value(&NumberInput::rOffsetAddr),
        NumberFace::DigitsRecord<NumberInput>(LostFontChinese, LostFontEnglish),
        Layout::Block(NumberFace::ScalingRecord()),
        Layout::Value(&NumberInput::kbShowValue),
        Layout::Block(NumberFace::LimitsRecord()),
        Layout::Value(&NumberInput::inputRangeCheck),
        Layout::Value(&NumberInput::inputRangeVariable),
        Layout::Value(&NumberInput::inputMin),
        Layout::Value(&NumberInput::inputMax),
        Layout{
            Layout::Value(&NumberInput::needConfirm),
            Layout::Value(&NumberInput::confirmTime),
        }.Since("V105"),
        Layout::Value(&NumberInput::inputMinAddr),
        Layout::Value(&NumberInput::inputMaxAddr),
        Layout::Block(ObjectConditions::TouchRecord(), &NumberInput::conditions),
        Layout::Block(ObjectConditions::InformRecord(), &NumberInput::conditions),
        Layout::Block(ObjectConditions::DisplayRecord(), &NumberInput::conditions),
        ObjectRecord::LaterFieldsRecord<NumberInput>(&NumberInput::flashing, &NumberInput::triggerOnPress),
        ObjectRecord::TailRecord<NumberInput>(),
    };
    return layout;
}

int NumberInput::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace NumberInputRecord;
    const AddressTable<NumberInputData>& addresses = Addresses();
    PanelRecord::WriteHead(s, *this, 0, 0, needConfirm, confirmTime, context);
    // The notification goes with the keyboard's entry, not with the touch.
    conditions.CompileToPanel(s, false, context);
    // The order must match the members of Triples: flashing, read, upper, lower. All four have the
    // same type, so the compiler would not notice a swap.
    const Triples triples{addresses.PanelForm(*this, FlashingSlot, context),
                          addresses.PanelForm(*this, ReadSlot, context),
                          addresses.PanelForm(*this, UpperSlot, context),
                          addresses.PanelForm(*this, LowerSlot, context)};
    CompileFace(s, m_FaceStyle, m_Brush, flashing, triples, m_Width, m_Height, context);

    // The same condition as the one for the range rows in the address table; the two have to
    // agree, or the option bit would announce registers that the table treats as unused.
    const bool registerLimits = inputRangeCheck && inputRangeVariable;
    const quint8 options = Utility::PackFlags(kbShowValue, zoom, false) | (registerLimits ? RegisterLimits : 0);
    // The casts make options and fraction digits one byte each, which fixes the position of the
    // write address that follows.
    s << NumberEntry << pswInputMode << qint8(options) << qint8(fracDigits)
      << addresses.PanelForm(*this, WriteSlot, context);
    // Written only for targets that know the field, since an extra byte would shift everything
    // after it for an older one.
    if (context.TargetAtLeast(107))
        s << triggerOnPress;
    // Each of the three branches writes the maximum before the minimum, and exactly one of them
    // runs, so the record always holds two limits here.
    if (registerLimits) {
        s << addresses.PanelForm(*this, MaxSlot, context) << addresses.PanelForm(*this, MinSlot, context);
    } else if (inputRangeCheck) {
        // A QVariant is streamed with its type, so the type chosen by InputLimit becomes part of
        // the record. With scaling, a maximum of 100 at gain 2 and offset 5 goes out as the double
        // 205 for a type other than BCD.
        s << NumberFormat::InputLimit(dataType, inputMax, zoom, gain, offset)
          << NumberFormat::InputLimit(dataType, inputMin, zoom, gain, offset);
    } else {
        // No range of its own: the data type's whole range, never scaled.
        const QStringList range = NumberFormat::Range(dataType);
        // Range returns lower then upper, hence index 1 first to keep the maximum in front.
        s << NumberFormat::InputLimit(dataType, range.at(1), false, gain, offset)
          << NumberFormat::InputLimit(dataType, range.at(0), false, gain, offset);
    }
    // With scaling off, the neutral factors 1 and 0 are written, so gain and offset texts left
    // over in the object have no effect on the panel.
    s << (zoom ? gain.toFloat() : 1.0f) << (zoom ? offset.toFloat() : 0.0f);
    // Comes last in the record; the earlier call for the conditions passed false to leave the
    // notification out at that point.
    conditions.CompileInformVariant(s, context);
    return 0;
}
