/*
 * Describes the number display to the rest of the editor: which registers it uses, how it is
 * stored in the project and what it sends to the panel. Addresses() and Record() each build one
 * static table on first use and return that same table afterwards. CompileToPanel looks up the
 * panel forms of the addresses by the slots named in the address table, then leaves the writing of
 * the face to the number face's CompileFace.
 */
#include "numbers/NumberShow.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "numbers/NumberFormat.h"
#include "PanelFormat.h"
#include "Utility.h"

#include <QDataStream>

namespace NumberShowRecord {

// Both texts take the object's number as %1 and the font as %2, so a reworded text must keep these
// two places.
const char* const LostFontChinese =
    "编号为%1 的数值显示控件丢失字体%2，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The number show control with the number %1 loses the font %2.The touch screen may not be able to display "
    "the font after downloading, please reset the font of the control!";

} // namespace NumberShowRecord

// A new display starts on word register HW 0. The offset address is only marked as a word address
// and stays switched off.
NumberShowData::NumberShowData()
{
    readAddr.wordFlag = true;
    readAddr.regName = QStringLiteral("HW");
    readAddr.addrText = QStringLiteral("0");
    rOffsetAddr.wordFlag = true;
}

const AddressTable<NumberShowData>& NumberShow::Addresses()
{
    using Data = NumberShowData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // The limits are read from registers only while they are variable and
    // shown at all.
    const auto limitsInUse = [](const Data& d, const AddressWalk&) { return d.overRangeColor && d.thresholdVariable; };
    // The limits are read with the same data type and radix as the value itself, so that all three
    // are numbers of one kind.
    const auto valueRead = [](const Data& d) { return PanelRead{d.dataType, NumberFormat::Radix(d.dataType, d.showFormat)}; };
    // The closing list names rows by their position counted across the groups: 0 is the shown
    // register, 1 the display condition, 2 and 3 the limits, 4 the flashing bit, 5 the offset. In
    // {0, 5, 2, 3, 1, 4} the offset therefore comes second, although its row stands last. A row
    // inserted among them shifts the later numbers, and the list must be changed with it.
    static const AddressTable<Data> table({
        {Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"), [](Data& d) -> StcAddr& { return d.readAddr; }, true,
             valueRead, nullptr, [](const Data&) { return true; }, ReadSlot, "editReadAddr",
             QT_TRANSLATE_NOOP("AddressRoles", "监视地址")}},
        {DisplayCondition<Data>()},
        {Row{QT_TRANSLATE_NOOP("AddressRoles", "-范围-下限值"), [](Data& d) -> StcAddr& { return d.lowerLimitAddr; },
             true, valueRead, limitsInUse, nullptr, LowerSlot, "editLowerLimitValue",
             QT_TRANSLATE_NOOP("AddressRoles", "范围选项卡-下限值地址")},
         Row{QT_TRANSLATE_NOOP("AddressRoles", "-范围-上限值"), [](Data& d) -> StcAddr& { return d.upperLimitAddr; },
             true, valueRead, limitsInUse, nullptr, UpperSlot, "editUpperLimitValue",
             QT_TRANSLATE_NOOP("AddressRoles", "范围选项卡-上限值地址")}},
        FlashingBit<Data, &Data::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"), FlashingSlot),
        // an older project's offset register, after the rows the collection
        // registers: it never reaches the panel
        {OffsetRow<Data, &Data::rOffsetAddr, &Data::rOffsetEnabled>(QT_TRANSLATE_NOOP("AddressRoles", "-监视地址偏移"))},
    },
        {},
        // shown register and its offset, limits, display condition, flashing
        {0, 5, 2, 3, 1, 4});
    return table;
}

NumberShow::NumberShow(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 1;
    m_Brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
}

void NumberShow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Paint(painter, *this, GetLocalRect(), m_Brush, readAddr);
}

const RecordLayout<NumberShow>& NumberShow::Record()
{
    using namespace NumberShowRecord;
    using Layout = RecordLayout<NumberShow>;
    // The entries are listed in stored order, so moving one would misread existing projects.
    // Flashing is tied to format V107, which lets older records do without it.
    static const Layout layout = {
        ObjectRecord::HeadRecord<NumberShow>(),
        Layout::Value(&NumberShow::m_FaceStyle),
        StateFace::ColoursRecord<NumberShow>(&NumberShow::face, &NumberShow::m_Brush),
        Layout::Block(NumberFace::FormatRecord()),
        Layout::Value(&NumberShow::readAddr),
        Layout::Value(&NumberShow::rOffsetEnabled),
        Layout::Value(&NumberShow::rOffsetAddr),
        NumberFace::DigitsRecord<NumberShow>(LostFontChinese, LostFontEnglish),
        Layout::Block(NumberFace::ScalingRecord()),
        Layout::Block(NumberFace::LimitsRecord()),
        Layout::Block(ObjectConditions::DisplayRecord(), &NumberShow::conditions),
        Layout::Block(FaceFlashing::Record(), &NumberShow::flashing).Since("V107"),
        ObjectRecord::TailRecord<NumberShow>(),
    };
    return layout;
}

int NumberShow::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    const AddressTable<NumberShowData>& addresses = Addresses();
    PanelRecord::WriteLampHead(s, *this, conditions, context);
    // Triples is filled by position with flashing, value, upper and lower, which is not the order
    // of the Slot enum. The entries look alike to the compiler, so a swap would go unnoticed and
    // exchange the registers on the panel.
    const Triples triples{addresses.PanelForm(*this, FlashingSlot, context),
                          addresses.PanelForm(*this, ReadSlot, context),
                          addresses.PanelForm(*this, UpperSlot, context),
                          addresses.PanelForm(*this, LowerSlot, context)};
    CompileFace(s, m_FaceStyle, m_Brush, flashing, triples, m_Width, m_Height, context);
    return 0;
}
