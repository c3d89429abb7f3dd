#include "texts/CharShow.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "texts/TextRegisters.h"
#include "DataTypes.h"
#include "FontTextSink.h"

#include <QCoreApplication>
#include <QDataStream>

namespace CharShowRecord {

// %1 takes the control's number and %2 the name of the lost font; both language versions need the
// two markers.
const char* const LostFontChinese =
    "编号为%1 的文本显示控件丢失字体%2，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The text show control numbered %1 loses the font %2.The touch screen may not be able to display the font "
    "after downloading, please reset the font of the control!";

// The panel's face code of a register text.
constexpr qint8 TextFace = 6;
// The face block's text option: the face draws a text of its own.
constexpr qint8 OwnText = 2;

} // namespace CharShowRecord

CharShowData::CharShowData()
{
    readAddr.wordFlag = true;
    readAddr.regName = QStringLiteral("HW");
    readAddr.addrText = QStringLiteral("0");
    readOffsetAddr.wordFlag = true;
    // Uses the member defaults, a count of 4 without password mode, so a new object shows "ABCD".
    RebuildText();
    ObjectRecord::ResetPictureList(imgList, {&face.picture});
}

void CharShowData::RebuildText()
{
    // Has to follow each change of the count or the mode. The text is a field of the project
    // record too, so a stale one would be saved with the object.
    face.texts[0] = TextRegisters::SampleText(charCount, passwordMode);
}

const AddressTable<CharShowData>& CharShow::Addresses()
{
    using Row = AddressRow<CharShowData>;
    using namespace AddressRows;
    // Built on the first call and shared by all text displays; the rows therefore take the
    // object's data as an argument and capture nothing.
    static const AddressTable<CharShowData> table = {
        {Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"),
             [](CharShowData& d) -> StcAddr& { return d.readAddr; }, true,
             [](const CharShowData&) { return WordRead(DataType_UInt16); }, nullptr,
             [](const CharShowData&) { return true; }, ReadSlot, "editReadAddr",
             QT_TRANSLATE_NOOP("AddressRoles", "监视地址"),
             [](const CharShowData& d, const AddressWalk&) {
                 // The read covers the whole text and not just its first register: 5 characters
                 // take 3 registers, and the full 64 take 32, well within a quint8.
                 return QList<AddressUse>{
                     AddressUse{AddressUse::Read, quint8(TextRegisters::RegisterCount(d.charCount)), false}};
             },
             false,
             [](const CharShowData& d) { return QList<ushort>{DataType_String, d.charCount}; }},
         OffsetRow<CharShowData, &CharShowData::readOffsetAddr, &CharShowData::useReadOffset>(
             QT_TRANSLATE_NOOP("AddressRoles", "-监视地址偏移")),
         DisplayCondition<CharShowData>()},
        FlashingBit<CharShowData, &CharShowData::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"),
                                                          FlashingSlot),
    };
    return table;
}

CharShow::CharShow(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 1;
    m_Brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
}

void CharShow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    face.Paint(painter, *this, r, m_Brush, 0);
    AddrLabel::Paint(painter, r, readAddr, face.bgStyle != 0);
}

const RecordLayout<CharShow>& CharShow::Record()
{
    using namespace CharShowRecord;
    using Layout = RecordLayout<CharShow>;
    // The order of the entries is the order in the project file. Moving, adding or removing one
    // shifts all that follow, so a later addition needs a version mark, as the flashing block has
    // with V107.
    static const Layout layout = {
        ObjectRecord::HeadRecord<CharShow>(),
        Layout::Value(&CharShow::m_FaceStyle),
        StateFace::ColoursRecord<CharShow>(&CharShow::face, &CharShow::m_Brush),
        Layout::Value(&CharShow::readAddr),
        Layout::Value(&CharShow::useReadOffset),
        Layout::Value(&CharShow::readOffsetAddr),
        Layout::Value(&CharShow::charCount),
        Layout::Value(&CharShow::swapBytes),
        Layout::Value(&CharShow::passwordMode),
        Layout::Value(&CharShow::useUnicode),
        Layout::Value(&CharShow::face, [](auto& face) -> auto& { return face.texts[0]; }),
        Layout::Block(StateFace::FirstStyleRecord(), &CharShow::face),
        ObjectRecord::LostFirstFontRecord<CharShow>(LostFontChinese, LostFontEnglish, &CharShow::WarningName,
                                                    &CharShow::face),
        Layout::Block(StateFace::PictureRecord(), &CharShow::face),
        Layout::Block(ObjectConditions::DisplayRecord(), &CharShow::conditions),
        Layout::Block(FaceFlashing::Record(), &CharShow::flashing).Since("V107"),
        ObjectRecord::TailRecord<CharShow>(),
    };
    return layout;
}

int CharShow::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace CharShowRecord;
    const AddressTable<CharShowData>& addresses = Addresses();
    // The write order is the panel's format: lamp head, face head with the flashing address,
    // monitor address, flags, count, then the text style.
    PanelRecord::WriteLampHead(s, *this, conditions, context);
    PanelRecord::WriteFaceHead(s, TextFace, m_FaceStyle, flashing, face.fgColor,
                               addresses.PanelForm(*this, FlashingSlot, context), context);
    // The count goes out in bytes, not registers; its range of 1 to 64 fits a qint8.
    s << addresses.PanelForm(*this, ReadSlot, context) << TextRegisters::DisplayFlags(swapBytes, passwordMode)
      << qint8(charCount);
    face.CompileFirstStyle(s, m_Brush, m_FaceStyle, m_Width, m_Height, OwnText);
    return 0;
}

void CharShow::FontTexts(FontTextSink& sink) const
{
    sink.AddAscii(face.styles[0].font, QString());
}
