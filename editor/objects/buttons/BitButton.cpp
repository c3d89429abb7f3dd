#include "buttons/BitButton.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "DataTypes.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>

namespace BitButtonRecord {

const char* const LostFontChinese[2] = {
    "编号为%1 的位按钮控件的状态0在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!",
    "编号为%1 的位按钮控件的状态1在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!",
};
const char* const LostFontEnglish[2] = {
    "The status 0 of the bit button control numbered %1 loses the font %3 in language %2.The touch screen may not "
    "be able to display the font after downloading, please reset the font of the control!",
    "The status 1 of the bit button control numbered %1 loses the font %3 in language %2.The touch screen may not "
    "be able to display the font after downloading, please reset the font of the control!",
};

// The panel's button function of a bit function.
qint8 PanelFunction(quint8 function, bool jogState)
{
    switch (function) {
    case BitButton::ResetBit:
        return 1;
    case BitButton::Jog:
        return jogState ? 3 : 4;
    case BitButton::Alternate:
        return 2;
    default:  // set
        return 0;
    }
}

} // namespace BitButtonRecord

BitButtonData::BitButtonData()
    : onBgBrush(QColor(192, 192, 192), Qt::SolidPattern)
{
    offFace.texts[0] = QStringLiteral("OFF");
    onFace.texts[0] = QStringLiteral("ON");
    offFace.picture.path =
        QStringLiteral(":/newsyslib/images/pictures/button_svg/button001/button001_1/button001_1_1.svg");
    onFace.picture.path =
        QStringLiteral(":/newsyslib/images/pictures/button_svg/button001/button001_2/button001_2_2.svg");
    writeAddr.regName = QStringLiteral("HW_Bit");
    writeAddr.addrText = QStringLiteral("0.0");
    writeOffsetAddr.wordFlag = true;
    monitorAddr = writeAddr;
    monitorOffsetAddr.wordFlag = true;
    ObjectRecord::ResetPictureList(imgList, {&offFace.picture, &onFace.picture});
}

const AddressTable<BitButtonData>& BitButton::Addresses()
{
    using Row = AddressRow<BitButtonData>;
    using namespace AddressRows;
    // A bit button that cannot reach its bits is no button: every address
    // of it is strict.
    static const AddressTable<BitButtonData> table({
        Strict<BitButtonData>(
            {Row{QT_TRANSLATE_NOOP("AddressRoles", "-写入地址"),
                 [](BitButtonData& d) -> StcAddr& { return d.writeAddr; }, false,
                 [](const BitButtonData&) { return BitRead(); }, nullptr, [](const BitButtonData&) { return true; },
                 WriteSlot, "editWriteAddr", QT_TRANSLATE_NOOP("AddressRoles", "写入地址"),
                 [](const BitButtonData&, const AddressWalk&) { return Write(1); }}}),
        // offsets kept from projects that set them; the panel has none
        {OffsetRow<BitButtonData, &BitButtonData::writeOffsetAddr, &BitButtonData::useWriteOffset>(
            QT_TRANSLATE_NOOP("AddressRoles", "-写入地址偏移"))},
        Strict<BitButtonData>({
             // The monitor bit stands for itself in the address list and the
             // search only when it is not the write bit; a multiple copy
             // advances it whenever monitoring is on. The panel must poll it
             // whenever monitoring is on, though: a monitor that is the write
             // bit would otherwise show only what the panel last wrote, never
             // what the PLC did to the bit.
             // The address list dialog shows it beside the write bit and
             // edits the two together.
             LinkedTo<BitButtonData>(
                 Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"),
                     [](BitButtonData& d) -> StcAddr& { return d.monitorAddr; }, false,
                     [](const BitButtonData&) { return BitRead(); },
                     // every walker takes it while the button shows a state, also
                     // when it is the write address (whose field the dialog checks)
                     [](const BitButtonData& d, const AddressWalk& walk) {
                         return d.monitor && (!d.monitorSameAsWrite || walk.walker != AddressWalk::Dialog);
                     },
                     [](const BitButtonData& d) { return d.monitor; }, MonitorSlot, "editReadAddr",
                     QT_TRANSLATE_NOOP("AddressRoles", "监视地址")},
                 0, [](const BitButtonData& d) { return d.monitor && d.monitorSameAsWrite; })}),
        {OffsetRow<BitButtonData, &BitButtonData::monitorOffsetAddr, &BitButtonData::useMonitorOffset>(
            QT_TRANSLATE_NOOP("AddressRoles", "-监视地址偏移"))},
        Strict(Conditions<BitButtonData>()),
        Strict(FlashingBit<BitButtonData, &BitButtonData::onFlashing>(
            QT_TRANSLATE_NOOP("AddressRoles", "-状态1闪烁-位控制闪烁"), OnFlashingSlot)),
        Strict(FlashingBit<BitButtonData, &BitButtonData::offFlashing>(
            QT_TRANSLATE_NOOP("AddressRoles", "-状态0闪烁-位控制闪烁"), OffFlashingSlot)),
    },
        {},
        // write and monitor bits with their offsets, touch conditions, display condition,
        // flashing
        {0, 1, 2, 3, 5, 6, 7, 4, 8, 9});
    return table;
}

BitButton::BitButton(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 19;
    m_Brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
}

void BitButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    StateFace& face = Face(curState);
    face.Paint(painter, *this, r, FaceBackground(curState), marking.displayLang);
    AddrLabel::Paint(painter, r, writeAddr, face.bgStyle != 0);
}

const RecordLayout<BitButton>& BitButton::Record()
{
    using namespace BitButtonRecord;
    using Layout = RecordLayout<BitButton>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<BitButton>(),
        Layout::Value(&BitButton::curState),
        Layout::Value(&BitButton::m_FaceStyle),
        StateFace::ColoursRecord<BitButton>(&BitButton::offFace, &BitButton::m_Brush),
        StateFace::ColoursRecord<BitButton>(&BitButton::onFace, &BitButton::onBgBrush),
        Layout::Value(&BitButton::function),
        Layout::Value(&BitButton::jogState),
        Layout::Value(&BitButton::writeAddr),
        Layout::Value(&BitButton::useWriteOffset),
        Layout::Value(&BitButton::writeOffsetAddr),
        Layout::Value(&BitButton::monitor),
        Layout::Value(&BitButton::monitorSameAsWrite),
        Layout::Value(&BitButton::monitorAddr),
        Layout::Value(&BitButton::useMonitorOffset),
        Layout::Value(&BitButton::monitorOffsetAddr),
        Layout::Block(TextMarking::Record(), &BitButton::marking),
        ObjectRecord::TwoFacesRecord<BitButton>(LostFontChinese, LostFontEnglish),
        Layout::Each(&BitButton::reserved),
        Layout::Block(ObjectConditions::TouchRecord(), &BitButton::conditions),
        Layout::Value(&BitButton::minPressTime),
        // Need confirmation and its time-out came with the editor's 105
        // versions, which the bit button tells by the version's number.
        Layout{
            Layout::Value(&BitButton::needConfirm),
            Layout::Value(&BitButton::confirmTimeout),
        }.Since(ProjectVersion::Numbered(105)),
        Layout::Block(ObjectConditions::InformRecord(), &BitButton::conditions),
        Layout::Block(ObjectConditions::DisplayRecord(), &BitButton::conditions),
        Layout{
            Layout::Value(&BitButton::onFlashing, &FaceFlashing::mode),
            Layout::Value(&BitButton::offFlashing, &FaceFlashing::mode),
            Layout::Block(FaceFlashing::BitRecord(), &BitButton::onFlashing),
            Layout::Block(FaceFlashing::BitRecord(), &BitButton::offFlashing),
            Layout::Value(&BitButton::allTransparent),
            Layout::Value(&BitButton::actOnPress),
        }.Since("V107"),
        ObjectRecord::TailRecord<BitButton>(),
    };
    return layout;
}

int BitButton::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace BitButtonRecord;
    const AddressTable<BitButtonData>& addresses = Addresses();
    PanelRecord::WriteHead(s, *this, PanelRecord::PressTimeForTarget(minPressTime, ObjectName(), context), 0,
                           needConfirm, confirmTimeout, context);
    conditions.CompileToPanel(s, true, context);

    PanelRecord::TwoStateFace face = PanelRecord::TwoStateFaceOf(*this, OnFlashingSlot, OffFlashingSlot, context);
    face.onTexts = face.offTexts = marking.sameText ? StateFace::PanelTexts::FirstLanguage
                                                    : StateFace::PanelTexts::EachLanguage;
    if (monitor) {
        // The same bit as the write address has the write address's place.
        face.watchedBit = addresses.PanelForm(*this, MonitorSlot, context, monitorSameAsWrite ? &writeAddr : nullptr);
    } else {
        // Bit 8 of local word 0: no monitoring.
        face.watchedBit.attribute = 24;
    }
    PanelRecord::WriteTwoStateFace(s, face, *this, context);

    s << PanelFunction(function, jogState) << addresses.PanelForm(*this, WriteSlot, context);
    if (context.TargetAtLeast(107) && function != Jog)
        s << actOnPress;
    return 0;
}
