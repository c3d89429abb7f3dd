/*
 * Defines the multi-state lamp on top of the state handling in MultiStateData. One table describes
 * its addresses, the watched word and the display condition as well as one flashing bit per state,
 * and CompileToPanel takes the panel forms from it by slot. Record fixes the order of the fields
 * in the project, while painting and the states part of the panel record are left to the shared
 * base.
 */
#include "lamps/MStateLight.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"

#include <QDataStream>

namespace MStateLightRecord {

// The placeholders are told apart by number, not position: the English text names the state (%2)
// before the lamp (%1), so both texts must keep the same numbering.
const char* const LostFontChinese =
    "编号为%1 的多态指示灯的状态%2在语言%3下丢失字体%4，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The state %2 of the Multi-State Lamp with the number %1 loses the font %4 in the language %3.The touch screen "
    "may not be able to display the font after downloading, please reset the font of the control!";

} // namespace MStateLightRecord

// One state is made per picture, so a new lamp starts with three; adding a path here would add a
// state.
MStateLightData::MStateLightData()
    : MultiStateData({QStringLiteral(":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/lamp003_2_1.svg"),
                      QStringLiteral(":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/lamp003_2_3.svg"),
                      QStringLiteral(":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/lamp003_2_5.svg")})
{
}

// The table is built once and shared by all lamps, so its rows hold no lamp's values: each
// function gets the data to work on. How the watched word is read thus follows that data's current
// dataType.
const AddressTable<MStateLightData>& MStateLight::Addresses()
{
    using Row = AddressRow<MStateLightData>;
    using namespace AddressRows;
    // A lamp that cannot reach its word shows nothing: its addresses are strict.
    static const AddressTable<MStateLightData> table(
        {Strict<MStateLightData>({Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"),
                                      [](MStateLightData& d) -> StcAddr& { return d.readAddr; }, true,
                                      [](const MStateLightData& d) { return WordRead(d.dataType); }, nullptr,
                                      [](const MStateLightData&) { return true; }, ReadSlot, "editReadAddr",
                                      QT_TRANSLATE_NOOP("AddressRoles", "监视地址")},
                                  DisplayCondition<MStateLightData>()})},
        {MultiStateRows::LinkedFlashingBits<MStateLightData>(FlashingSlot)});
    return table;
}

MStateLight::MStateLight(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    // Only a starting value, since the record holds the face style and loading replaces it.
    m_FaceStyle = 19;
}

void MStateLight::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Paint(painter, *this, readAddr);
}

const RecordLayout<MStateLight>& MStateLight::Record()
{
    using namespace MStateLightRecord;
    using Layout = RecordLayout<MStateLight>;
    // The order is the stored format, so moving an entry makes existing projects unreadable.
    // FacesRecord has to precede the other per-state blocks because it reads the count and sizes
    // the vectors they fill. The lost fonts entry follows the styles, whose font families it looks
    // at. Projects before V107 hold neither flashing nor allTransparent.
    static const Layout layout = {
        ObjectRecord::HeadRecord<MStateLight>(),
        MultiStateData::FacesRecord<MStateLight>(&MStateLight::m_FaceStyle),
        Layout::Value(&MStateLight::stateFaceAllSame),
        Layout::Value(&MStateLight::dataType),
        Layout::Value(&MStateLight::readAddr),
        Layout::Block(MultiStateData::StateValuesRecord()),
        Layout::Block(MultiStateData::MarkingRecord()),
        Layout::Block(MultiStateData::TextsRecord()),
        Layout::Block(MultiStateData::StylesRecord()),
        ObjectRecord::LostFontsRecord<MStateLight>(LostFontChinese, LostFontEnglish),
        Layout::Block(MultiStateData::PicturesRecord()),
        Layout::Block(ObjectConditions::DisplayRecord(), &MStateLight::conditions),
        Layout{
            Layout::Block(MultiStateData::FlashingRecord()),
            Layout::Value(&MStateLight::allTransparent),
        }.Since("V107"),
        ObjectRecord::TailRecord<MStateLight>(),
    };
    return layout;
}

int MStateLight::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    const AddressTable<MStateLightData>& addresses = Addresses();
    PanelRecord::WriteLampHead(s, *this, conditions, context);
    // The states face follows the head. A form is passed for every state's flashing bit, used or
    // not, because the panel record lists one per state.
    CompileStatesFace(s, *this, m_FaceStyle, addresses.PanelForm(*this, ReadSlot, context),
                      MultiStateRows::FlashingForms(addresses, *this, FlashingSlot, context), context);
    return 0;
}
