/*
 * Gives the lamp its defaults, its address table, its painting, its stored record and its panel
 * record. Painting picks the face by curState, while the panel record carries both faces together
 * with the bit that selects between them. The slots named in the address table are the link to the
 * panel side: CompileToPanel asks for an address by its slot and puts the result into the face
 * description before that is written.
 */
#include "lamps/BitLight.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"

#include <QDataStream>

namespace BitLightRecord {

// Indexed by state, 0 for OFF and 1 for ON. The places are filled by number: %1 the control, %2
// the language, %3 the font, so the English text can name the font before the language.
const char* const LostFontChinese[2] = {
    "编号为%1 的位指示灯控件的状态0在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!",
    "编号为%1 的位指示灯控件的状态1在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!",
};
const char* const LostFontEnglish[2] = {
    "The status 0 of the bit light control numbered %1 loses the font %3 in language %2. The touch screen may not be "
    "able to display the font after downloading, please reset the font of the control!",
    "The status 1 of the bit light control numbered %1 loses the font %3 in language %2. The touch screen may not be "
    "able to display the font after downloading, please reset the font of the control!",
};

} // namespace BitLightRecord

BitLightData::BitLightData()
    : onBgBrush(QColor(192, 192, 192), Qt::SolidPattern)
{
    offFace.texts[0] = QStringLiteral("OFF");
    onFace.texts[0] = QStringLiteral("ON");
    offFace.picture.path =
        QStringLiteral(":/newsyslib/images/pictures/switch_svg/switch001/switch001_1/switch001_1_4.svg");
    onFace.picture.path =
        QStringLiteral(":/newsyslib/images/pictures/switch_svg/switch001/switch001_1/switch001_1_2.svg");
    readAddr.regName = QStringLiteral("HW_Bit");
    readAddr.addrText = QStringLiteral("0.0");
    readOffsetAddr.wordFlag = true;
    // Comes after both paths are set, since the call is handed the two pictures.
    ObjectRecord::ResetPictureList(imgList, {&offFace.picture, &onFace.picture});
}

// Each row reaches its address through the data object it is given, so the one static table serves
// all lamps. The rows of the two flashing bits carry their own slots, which CompileToPanel uses to
// fetch their panel forms.
const AddressTable<BitLightData>& BitLight::Addresses()
{
    using Row = AddressRow<BitLightData>;
    using namespace AddressRows;
    // A lamp that cannot reach its bit shows nothing: its addresses are strict.
    static const AddressTable<BitLightData> table = {
        Strict<BitLightData>(
            {Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"),
                 [](BitLightData& d) -> StcAddr& { return d.readAddr; }, false,
                 [](const BitLightData&) { return BitRead(); }, nullptr, [](const BitLightData&) { return true; },
                 ReadSlot, "editReadAddr", QT_TRANSLATE_NOOP("AddressRoles", "监视地址")},
             OffsetRow<BitLightData, &BitLightData::readOffsetAddr, &BitLightData::useReadOffset>(
                 QT_TRANSLATE_NOOP("AddressRoles", "-监视地址偏移")),
             DisplayCondition<BitLightData>()}),
        Strict(FlashingBit<BitLightData, &BitLightData::onFlashing>(
            QT_TRANSLATE_NOOP("AddressRoles", "-状态1闪烁-位控制闪烁"), OnFlashingSlot)),
        Strict(FlashingBit<BitLightData, &BitLightData::offFlashing>(
            QT_TRANSLATE_NOOP("AddressRoles", "-状态0闪烁-位控制闪烁"), OffFlashingSlot)),
    };
    return table;
}

BitLight::BitLight(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 19;
    // The object's brush is the OFF background and is not part of BitLightData, so it gets its
    // default here, the same grey (192, 192, 192) that onBgBrush starts with.
    m_Brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
}

void BitLight::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    StateFace& face = Face(curState);
    face.Paint(painter, *this, r, FaceBackground(curState), marking.displayLang);
    // Drawn after the face so that the label lies on top of it.
    AddrLabel::Paint(painter, r, readAddr, face.bgStyle != 0);
}

const RecordLayout<BitLight>& BitLight::Record()
{
    using namespace BitLightRecord;
    using Layout = RecordLayout<BitLight>;
    // The row order is the stored order and must stay. OFF colours come before ON colours, but in
    // the V107 group ON comes first, and both flashing modes precede both bit blocks.
    static const Layout layout = {
        ObjectRecord::HeadRecord<BitLight>(),
        Layout::Value(&BitLight::curState),
        Layout::Value(&BitLight::m_FaceStyle),
        StateFace::ColoursRecord<BitLight>(&BitLight::offFace, &BitLight::m_Brush),
        StateFace::ColoursRecord<BitLight>(&BitLight::onFace, &BitLight::onBgBrush),
        Layout::Value(&BitLight::readAddr),
        Layout::Value(&BitLight::useReadOffset),
        Layout::Value(&BitLight::readOffsetAddr),
        Layout::Block(TextMarking::Record(), &BitLight::marking),
        ObjectRecord::TwoFacesRecord<BitLight>(LostFontChinese, LostFontEnglish),
        Layout::Each(&BitLight::stateSpare),
        Layout::Block(ObjectConditions::DisplayRecord(), &BitLight::conditions),
        Layout{
            Layout::Value(&BitLight::onFlashing, &FaceFlashing::mode),
            Layout::Value(&BitLight::offFlashing, &FaceFlashing::mode),
            Layout::Block(FaceFlashing::BitRecord(), &BitLight::onFlashing),
            Layout::Block(FaceFlashing::BitRecord(), &BitLight::offFlashing),
            Layout::Value(&BitLight::allTransparent),
        }.Since("V107"),
        ObjectRecord::TailRecord<BitLight>(),
    };
    return layout;
}

// The head goes out first, then the two-state face in one call; whatever the lamp changes in the
// face description has to be set before that call.
int BitLight::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    const AddressTable<BitLightData>& addresses = Addresses();
    PanelRecord::WriteLampHead(s, *this, conditions, context);
    PanelRecord::TwoStateFace face = PanelRecord::TwoStateFaceOf(*this, OnFlashingSlot, OffFlashingSlot, context);
    // With one text for all languages the lamp's OFF face still carries a
    // font per language, each with the first language's text.
    if (marking.sameText) {
        face.onTexts = StateFace::PanelTexts::FirstLanguage;
        face.offTexts = StateFace::PanelTexts::FirstTextEachFont;
    }
    // The watched bit is not part of what TwoStateFaceOf is asked for, whose slots are those of
    // the flashing bits, so it is filled in here.
    face.watchedBit = addresses.PanelForm(*this, ReadSlot, context);
    PanelRecord::WriteTwoStateFace(s, face, *this, context);
    return 0;
}
