#include "lamps/MStateLight.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"

#include <QDataStream>

namespace MStateLightRecord {

const char* const LostFontChinese =
    "编号为%1 的多态指示灯的状态%2在语言%3下丢失字体%4，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The state %2 of the Multi-State Lamp with the number %1 loses the font %4 in the language %3.The touch screen "
    "may not be able to display the font after downloading, please reset the font of the control!";

} // namespace MStateLightRecord

MStateLightData::MStateLightData()
    : MultiStateData({QStringLiteral(":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/lamp003_2_1.svg"),
                      QStringLiteral(":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/lamp003_2_3.svg"),
                      QStringLiteral(":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/lamp003_2_5.svg")})
{
}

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
        {MultiStateRows::FlashingBits<MStateLightData>(FlashingSlot)});
    return table;
}

MStateLight::MStateLight(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 19;
}

void MStateLight::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Paint(painter, *this, readAddr);
}

int MStateLight::SaveToStream(QDataStream& s)
{
    s << qint32(Type);
    ObjectRecord::SaveHead(s, *this);
    SaveFaces(s, m_FaceStyle);
    s << stateFaceAllSame << dataType << readAddr;
    SaveStateValues(s);
    SaveMarking(s);
    SaveTexts(s);
    SaveStylesAndPictures(s);
    conditions.SaveDisplay(s);
    SaveFlashing(s);
    s << allTransparent;
    ObjectRecord::SaveTail(s, imgList);
    return 0;
}

int MStateLight::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    using namespace MStateLightRecord;
    ObjectRecord::LoadHead(s, *this);
    const QString name = ObjectName();
    LoadFaces(s, m_FaceStyle, context);
    if (s.status() != QDataStream::Ok)
        return ObjectRecord::ReadFailed;
    s >> stateFaceAllSame >> dataType >> readAddr;
    LoadStateValues(s);
    LoadMarking(s, context);
    LoadTexts(s);
    LoadStylesAndPictures(s, ObjectRecord::LostFontText(LostFontChinese, LostFontEnglish), name, context);
    conditions.LoadDisplay(s);
    if (context.ProjectAtLeast("V107")) {
        LoadFlashing(s);
        s >> allTransparent;
    }
    return ObjectRecord::LoadTail(s, *this, imgList, FacePictures(), name, context);
}

int MStateLight::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    const AddressTable<MStateLightData>& addresses = Addresses();
    PanelRecord::WriteLampHead(s, *this, conditions, context);
    CompileStatesFace(s, *this, m_FaceStyle, addresses.PanelForm(*this, ReadSlot, context),
                      MultiStateRows::FlashingForms(addresses, *this, FlashingSlot, context), context);
    return 0;
}
