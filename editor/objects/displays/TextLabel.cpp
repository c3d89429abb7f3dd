#include "displays/TextLabel.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "Utility.h"

#include <QDataStream>
#include <QPainter>

namespace TextLabelRecord {

// %1 the object's name, %2 the language 1..6, %3 the family.
const char* const LostFontChinese =
    "编号为%1 的文本标签在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The text label control with the number %1 loses the font %3 in the language %2.The touch screen may not be "
    "able to display the font after downloading, please reset the font of the control!";

// The static face of the panel, in the plain frame that keeps its text in
// the whole rectangle.
constexpr qint8 StaticFace = 0;
constexpr quint8 PlainFrame = 1;

// The picture fields the panel reads for the label: no picture, placed at
// the top centre.
constexpr int PictureAlignIndex = 1;

} // namespace TextLabelRecord

TextLabelData::TextLabelData()
{
    face.texts[0] = QStringLiteral("TEXT");
    face.bgStyle = 0;
    face.fgColor = Qt::red;
}

const AddressTable<TextLabelData>& TextLabel::Addresses()
{
    using namespace AddressRows;
    static const AddressTable<TextLabelData> table = {
        {DisplayCondition<TextLabelData>()},
        FlashingBit<TextLabelData, &TextLabelData::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"),
                                                             FlashingSlot),
    };
    return table;
}

TextLabel::TextLabel(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_Brush = QBrush(Qt::white, Qt::SolidPattern);
}

void TextLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    QBrush background = m_Brush;
    painter->setPen(Qt::NoPen);
    painter->setBrush(Utility::GetBrush(r.x(), r.y(), r.width(), r.height(), background, face.fgColor, face.bgStyle));
    painter->drawRect(r);
    const int lang = marking.displayLang < MultiLang::MaxLangCount ? marking.displayLang : 0;
    StcTextStyle& style = face.styles[lang];
    painter->setPen(style.color);
    // The stored font keeps the spacing it is drawn with.
    style.font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    painter->setFont(style.font);
    QRectF textRect = r;
    // Slanted glyphs lean past the right edge; right-aligned text keeps clear of it.
    if (style.font.style() != QFont::StyleNormal && (style.alignment & Qt::AlignRight))
        textRect.setWidth(textRect.width() * 485 / 500);
    painter->drawText(textRect, style.alignment | (textWrap ? Qt::TextWrapAnywhere : 0), face.texts[lang]);
}

const RecordLayout<TextLabel>& TextLabel::Record()
{
    using namespace TextLabelRecord;
    using Layout = RecordLayout<TextLabel>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<TextLabel>(),
        Layout::Block(TextMarking::Record(), &TextLabel::marking),
        Layout::Block(StateFace::TextsRecord(), &TextLabel::face),
        Layout::Block(StateFace::StylesRecord(), &TextLabel::face),
        ObjectRecord::LostFontsRecord<TextLabel>(LostFontChinese, LostFontEnglish, &TextLabel::face),
        Layout::Value(&TextLabel::face, &StateFace::textFlicker).Since("V102T06"),
        Layout::Value(&TextLabel::textWrap),
        Layout::Value(&TextLabel::face, &StateFace::bgStyle),
        Layout::Value(&TextLabel::face, &StateFace::fgColor),
        Layout::Value(&TextLabel::m_Brush),
        Layout::Value(&TextLabel::bgTransparency),
        Layout::Block(ObjectConditions::DisplayRecord(), &TextLabel::conditions),
        Layout::Block(FaceFlashing::Record(), &TextLabel::flashing).Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

int TextLabel::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace TextLabelRecord;
    PanelRecord::WriteLampHead(s, *this, conditions, context);
    PanelRecord::WriteFaceHead(s, StaticFace, PlainFrame, flashing, face.fgColor,
                               Addresses().PanelForm(*this, FlashingSlot, context), context);
    // The label's face as the static face takes it: no picture and no
    // frame colour; wrapping is one of the text's flags.
    StateFace shown = face;
    shown.picture = StcImage();
    shown.picture.svg = false;
    shown.picture.alignment = Utility::IndexToAlign(PictureAlignIndex);
    shown.borderBrush = QBrush(QColor());
    if (textWrap) {
        for (StcTextStyle& style : shown.styles)
            style.alignment |= Qt::TextWrapAnywhere;
    }
    shown.CompileToPanel(s, m_Brush, PlainFrame, m_Width, m_Height, marking.sameText);
    return 0;
}
