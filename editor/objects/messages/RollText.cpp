/*
 * Implements the scrolling text: its defaults, its stored record, its drawing in the editor and
 * the block sent to the panel. The text and its style belong to the object and are held per
 * language in its face. paint() draws the one that marking.displayLang selects, while
 * CompileToPanel() sends the texts of each language. The movement exists only on the panel, which
 * gets a direction and a speed.
 */
#include "messages/RollText.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"

#include <QDataStream>

namespace RollTextRecord {

const char* const LostFontChinese =
    "编号为%1 的广告跑马灯在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The roll text control with the number %1 loses the font %3 in the language %2.The touch screen may not be able "
    "to display the font after downloading, please reset the font of the control!";

// The panel's marquee face.
constexpr qint8 MarqueeFace = 9;
// The panel moves the text this many pixels a step per unit of speed.
constexpr int PixelsPerSpeed = 10;

} // namespace RollTextRecord

RollTextData::RollTextData()
{
    // Only the first language gets a sample text here, which fits the language shown below.
    face.texts[0] = QStringLiteral("TEXT");
    // A new scrolling text shows its first language.
    marking.displayLang = 0;
}

RollText::RollText(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 1;
    m_Brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
}

const AddressTable<RollTextData>& RollText::Addresses()
{
    using namespace AddressRows;
    // Built on the first call and shared by all scrolling texts. FlashingSlot names the row that
    // CompileToPanel() asks for when it writes the face head.
    static const AddressTable<RollTextData> table = {
        {DisplayCondition<RollTextData>()},
        FlashingBit<RollTextData, &RollTextData::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"),
                                                          FlashingSlot),
    };
    return table;
}

const RecordLayout<RollText>& RollText::Record()
{
    using namespace RollTextRecord;
    using Layout = RecordLayout<RollText>;
    // The order of the rows is the stored format and must not change. Texts and styles are
    // separate blocks, and the lost-font row comes after the styles because it works on the fonts
    // they bring. The reserved value has no other use here, but its byte keeps the following rows
    // in place.
    static const Layout layout = {
        ObjectRecord::HeadRecord<RollText>(),
        Layout::Value(&RollText::m_FaceStyle),
        Layout::Value(&RollText::marking, &TextMarking::displayLang),
        // A loaded object shows the first language, whatever was stored.
        Layout::OnRead([](RollText& o, const RecordContext&) { o.marking.displayLang = 0; }),
        Layout::Block(TextMarking::LibraryRecord(), &RollText::marking),
        Layout::Block(StateFace::TextsRecord(), &RollText::face),
        Layout::Block(StateFace::StylesRecord(), &RollText::face),
        ObjectRecord::LostFontsRecord<RollText>(LostFontChinese, LostFontEnglish, &RollText::face),
        Layout::Value(&RollText::face, &StateFace::bgStyle),
        Layout::Value(&RollText::face, &StateFace::fgColor),
        Layout::Value(&RollText::face, &StateFace::borderBrush),
        Layout::Value(&RollText::m_Brush),
        Layout::Value(&RollText::reserved),
        Layout::Value(&RollText::speed),
        Layout::Value(&RollText::toTheRight),
        Layout::Block(ObjectConditions::DisplayRecord(), &RollText::conditions),
        Layout::Block(FaceFlashing::Record(), &RollText::flashing).Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

void RollText::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The editor shows the text standing still.
    face.Paint(painter, *this, GetLocalRect(), m_Brush, marking.displayLang);
}

// Returns 0 in both cases. The V102 test stands before the first write, so nothing at all goes
// into the stream for those panels.
int RollText::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace RollTextRecord;
    // The V102 panels have no scrolling text.
    if (context.TargetIs(102))
        return 0;
    // The order of the writes is the format: lamp head, face head, direction, speed, mode flag,
    // look. Speed 7 is sent as 70; a product above 255 is capped, because narrowing it to one byte
    // would wrap it to a slower speed.
    PanelRecord::WriteLampHead(s, *this, conditions, context);
    PanelRecord::WriteFaceHead(s, MarqueeFace, m_FaceStyle, flashing, face.fgColor,
                               Addresses().PanelForm(*this, FlashingSlot, context), context);
    // The text is the object's own, not the active alarms'.
    s << toTheRight << quint8(qMin(int(speed) * PixelsPerSpeed, 255)) << false;
    // A copy, so that emptying the picture leaves the object as it is.
    StateFace look = face;
    look.picture = StcImage();
    look.picture.svg = false;
    // Texts go along with the fonts here, since the panel has no other source for them.
    look.CompileToPanel(s, m_Brush, m_FaceStyle, GetWidth(), GetHeight(), StateFace::PanelTexts::EachLanguage);
    return 0;
}
