#include "texts/CharInput.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "texts/TextRegisters.h"
#include "DataTypes.h"
#include "FontTextSink.h"

#include <QCoreApplication>
#include <QDataStream>

namespace CharInputRecord {

const char* const LostFontChinese =
    "编号为%1 的文本输入控件丢失字体%2，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The text input control numbered %1 loses the font %2.The touch screen may not be able to display the font "
    "after downloading, please reset the font of the control!";

// The panel's face code of a register text and its button function of a
// text entry.
constexpr qint8 TextFace = 6;
constexpr qint8 TextEntry = 11;

// A text of `charCount` bytes in registers: its uses, and what its field
// must hold.
QList<AddressUse> TextUses(AddressUse::Access access, quint8 charCount)
{
    return {AddressUse{access, quint8(TextRegisters::RegisterCount(charCount)), false}};
}

QList<ushort> TextField(const CharInputData& d)
{
    return {DataType_String, d.charCount};
}

} // namespace CharInputRecord

CharInputData::CharInputData()
{
    writeAddr.wordFlag = true;
    writeAddr.regName = QStringLiteral("HW");
    writeAddr.addrText = QStringLiteral("0");
    writeOffsetAddr.wordFlag = true;
    readAddr = writeAddr;
    readOffsetAddr.wordFlag = true;
    RebuildText();
    ObjectRecord::ResetPictureList(imgList, {&face.picture});
}

void CharInputData::RebuildText()
{
    face.texts[0] = TextRegisters::SampleText(charCount, passwordMode);
}

const AddressTable<CharInputData>& CharInput::Addresses()
{
    using Row = AddressRow<CharInputData>;
    using namespace AddressRows;
    using namespace CharInputRecord;
    // The monitor address stands for itself in the address list and the
    // search only when it is not the write address; the panel polls it
    // whenever the object shows its text.
    static const AddressTable<CharInputData> table = {
        {Row{QT_TRANSLATE_NOOP("AddressRoles", "-写入地址"),
             [](CharInputData& d) -> StcAddr& { return d.writeAddr; }, true,
             [](const CharInputData&) { return WordRead(DataType_UInt16); }, nullptr,
             [](const CharInputData&) { return true; }, WriteSlot, "editWriteAddr",
             QT_TRANSLATE_NOOP("AddressRoles", "写入地址"),
             [](const CharInputData& d, const AddressWalk&) { return TextUses(AddressUse::Write, d.charCount); },
             false, TextField},
         OffsetRow<CharInputData, &CharInputData::writeOffsetAddr, &CharInputData::useWriteOffset>(
             QT_TRANSLATE_NOOP("AddressRoles", "-写入地址偏移")),
         // While the input monitors, its monitor address is one of its own
         // to every walker, also when it is the write address (the address
         // list dialog shows it beside the write address and edits the two
         // together); only the dialog, whose field for it is then not its
         // own, leaves it to the write address.
         LinkedTo<CharInputData>(
             Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"),
                 [](CharInputData& d) -> StcAddr& { return d.readAddr; }, true,
                 [](const CharInputData&) { return WordRead(DataType_UInt16); },
                 [](const CharInputData& d, const AddressWalk& walk) {
                     return d.readEnabled && (!d.readSameAsWrite || walk.walker != AddressWalk::Dialog);
                 },
                 [](const CharInputData& d) { return d.readEnabled; }, ReadSlot, "editReadAddr",
                 QT_TRANSLATE_NOOP("AddressRoles", "监视地址"),
                 [](const CharInputData& d, const AddressWalk&) { return TextUses(AddressUse::Read, d.charCount); },
                 false, TextField},
             0, [](const CharInputData& d) { return d.readEnabled && d.readSameAsWrite; }),
         OffsetRow<CharInputData, &CharInputData::readOffsetAddr, &CharInputData::useReadOffset>(
             QT_TRANSLATE_NOOP("AddressRoles", "-监视地址偏移"))},
        TouchConditions<CharInputData>(),
        {DisplayCondition<CharInputData>()},
        FlashingBit<CharInputData, &CharInputData::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"),
                                                            FlashingSlot),
    };
    return table;
}

CharInput::CharInput(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 1;
    m_Brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
}

void CharInput::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    face.Paint(painter, *this, r, m_Brush, 0);
    AddrLabel::Paint(painter, r, writeAddr, face.bgStyle != 0);
}

const RecordLayout<CharInput>& CharInput::Record()
{
    using namespace CharInputRecord;
    using Layout = RecordLayout<CharInput>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<CharInput>(),
        Layout::Value(&CharInput::m_FaceStyle),
        StateFace::ColoursRecord<CharInput>(&CharInput::face, &CharInput::m_Brush),
        Layout::Value(&CharInput::writeAddr),
        Layout::Value(&CharInput::useWriteOffset),
        Layout::Value(&CharInput::writeOffsetAddr),
        Layout::Value(&CharInput::readEnabled),
        Layout::Value(&CharInput::readSameAsWrite),
        Layout::Value(&CharInput::readAddr),
        Layout::Value(&CharInput::useReadOffset),
        Layout::Value(&CharInput::readOffsetAddr),
        Layout::Value(&CharInput::charCount),
        Layout::Value(&CharInput::inputSwapBytes),
        Layout::Value(&CharInput::showSwapBytes),
        Layout::Value(&CharInput::passwordMode),
        Layout::Value(&CharInput::useUnicode),
        Layout::Value(&CharInput::face, [](auto& face) -> auto& { return face.texts[0]; }),
        // The keyboard choice came after the confirmation, within the 105 versions.
        Layout{
            Layout::Value(&CharInput::needConfirm),
            Layout::Value(&CharInput::confirmTimeout),
            Layout::Value(&CharInput::keyboardKind).Since("V105T01"),
        }.Since("V105"),
        Layout::Block(StateFace::FirstStyleRecord(), &CharInput::face),
        ObjectRecord::LostFirstFontRecord<CharInput>(LostFontChinese, LostFontEnglish, &CharInput::WarningName,
                                                     &CharInput::face),
        Layout::Block(StateFace::PictureRecord(), &CharInput::face),
        Layout::Block(ObjectConditions::TouchRecord(), &CharInput::conditions),
        Layout::Block(ObjectConditions::InformRecord(), &CharInput::conditions),
        Layout::Value(&CharInput::minPressTime),
        Layout::Block(ObjectConditions::DisplayRecord(), &CharInput::conditions),
        ObjectRecord::LaterFieldsRecord<CharInput>(&CharInput::flashing, &CharInput::triggerOnPress),
        ObjectRecord::TailRecord<CharInput>(),
    };
    return layout;
}

int CharInput::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace CharInputRecord;
    const AddressTable<CharInputData>& addresses = Addresses();
    PanelRecord::WriteHead(s, *this, quint8(minPressTime * 10), 0, needConfirm, confirmTimeout, context);
    // The keyboard carries out the notification after the entry.
    conditions.CompileToPanel(s, false, context);
    PanelRecord::WriteFaceHead(s, TextFace, m_FaceStyle, flashing, face.fgColor,
                               addresses.PanelForm(*this, FlashingSlot, context), context);
    // Without monitoring the face reads no byte: its zero register would be
    // the local word 0, whose text is none of this object's. A password's
    // row of asterisks reads nothing and keeps its count.
    if (readEnabled)
        s << addresses.PanelForm(*this, ReadSlot, context);
    else
        s << qint16(0) << qint16(0) << qint16(0);
    s << TextRegisters::DisplayFlags(showSwapBytes, passwordMode)
      << qint8(readEnabled || passwordMode ? charCount : 0);
    // The texts are the registers': no language has texts of its own.
    face.CompileFirstStyle(s, m_Brush, m_FaceStyle, m_Width, m_Height, 0);

    s << TextEntry << passwordMode << TextRegisters::KeyboardOptions(inputSwapBytes) << qint8(charCount)
      << addresses.PanelForm(*this, WriteSlot, context);
    if (context.TargetAtLeast(107))
        s << triggerOnPress;
    if (context.TargetAtLeast(105))
        s << qint8(keyboardKind);
    conditions.CompileInformVariant(s, context);
    return 0;
}

void CharInput::FontTexts(FontTextSink& sink) const
{
    sink.AddAscii(face.styles[0].font,
                  keyboardKind == PinyinKeyboard ? FontTextSink::PinyinKeyboardText() : QString());
}
