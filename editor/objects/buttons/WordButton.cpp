#include "buttons/WordButton.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "DataTypes.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QVariant>

namespace WordButtonRecord {

const char* const LostFontChinese =
    "编号为%1 的字按钮控件在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The word button control with the number %1 loses the font %3 in the language %2.The touch screen may not be "
    "able to display the font after downloading, please reset the font of the control!";

bool IsBcd(quint8 dataType)
{
    return dataType == DataType_Bcd16 || dataType == DataType_Bcd32;
}

// A limit of the value-entry function as the panel's keyboard takes it.
QVariant LimitVariant(quint8 dataType, const QString& text)
{
    if (IsBcd(dataType))
        return QVariant(uint(Utility::ToBcd(quint64(text.toLongLong()))));
    return QVariant(text.toDouble());
}

} // namespace WordButtonRecord

WordButtonData::WordButtonData()
{
    face.picture.path = QStringLiteral(":/libbtn1/sysBtn_27");
    writeAddr.wordFlag = true;
    writeAddr.regName = QStringLiteral("HW");
    writeAddr.addrText = QStringLiteral("0");
    offsetAddr.wordFlag = true;
    ObjectRecord::ResetPictureList(imgList, {&face.picture});
}

const AddressTable<WordButtonData>& WordButton::Addresses()
{
    using Row = AddressRow<WordButtonData>;
    using namespace AddressRows;
    static const AddressTable<WordButtonData> table({
        {Row{QT_TRANSLATE_NOOP("AddressRoles", "-写入地址"),
             [](WordButtonData& d) -> StcAddr& { return d.writeAddr; }, true,
             [](const WordButtonData& d) { return WordRead(d.dataType); }, nullptr,
             [](const WordButtonData&) { return true; }, WriteSlot, "editWriteAddr",
             QT_TRANSLATE_NOOP("AddressRoles", "写入地址"),
             // An addition or subtraction goes from the value the register
             // holds, which the panel therefore polls as well.
             [](const WordButtonData& d, const AddressWalk&) {
                 const quint8 words = quint8(Utility::GetRegCount(d.dataType));
                 return WordButton::Steps(d.function) ? ReadAndWrite(words) : Write(words);
             }},
         OffsetRow<WordButtonData, &WordButtonData::offsetAddr, &WordButtonData::useOffsetAddr>(
             QT_TRANSLATE_NOOP("AddressRoles", "-写入地址偏移"))},
        Conditions<WordButtonData>(),
        FlashingBit<WordButtonData, &WordButtonData::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"),
                                                              FlashingSlot),
    },
        {},
        // write register and its offset, touch conditions, display condition, flashing
        {0, 1, 3, 4, 5, 2, 6});
    return table;
}

WordButton::WordButton(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 3;
    m_Brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
}

void WordButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    face.Paint(painter, *this, r, m_Brush, marking.displayLang);
    AddrLabel::Paint(painter, r, writeAddr, face.bgStyle != 0);
}

const RecordLayout<WordButton>& WordButton::Record()
{
    using namespace WordButtonRecord;
    using Layout = RecordLayout<WordButton>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<WordButton>(),
        Layout::Value(&WordButton::m_FaceStyle),
        StateFace::ColoursRecord<WordButton>(&WordButton::face, &WordButton::m_Brush),
        Layout::Value(&WordButton::function),
        Layout::Value(&WordButton::dataType),
        Layout::Value(&WordButton::writeAddr),
        Layout::Value(&WordButton::useOffsetAddr),
        Layout::Value(&WordButton::offsetAddr),
        Layout::Value(&WordButton::constant),
        Layout::Value(&WordButton::repeatInterval),
        Layout::Value(&WordButton::minValue),
        Layout::Value(&WordButton::maxValue),
        Layout::Value(&WordButton::totalDigits),
        Layout::Value(&WordButton::fracDigits),
        Layout::Block(TextMarking::Record(), &WordButton::marking),
        Layout::Block(StateFace::TextsRecord(), &WordButton::face),
        Layout::Block(StateFace::StylesRecord(), &WordButton::face),
        ObjectRecord::LostFontsRecord<WordButton>(LostFontChinese, LostFontEnglish, &WordButton::face),
        Layout::Value(&WordButton::face, &StateFace::textFlicker),
        Layout{
            Layout::Value(&WordButton::needConfirm),
            Layout::Value(&WordButton::confirmTimeout),
        }.Since("V105"),
        Layout::Block(StateFace::PictureRecord(), &WordButton::face),
        Layout::Block(ObjectConditions::TouchRecord(), &WordButton::conditions),
        Layout::Block(ObjectConditions::InformRecord(), &WordButton::conditions),
        Layout::Block(ObjectConditions::DisplayRecord(), &WordButton::conditions),
        ObjectRecord::LaterFieldsRecord<WordButton>(&WordButton::flashing, &WordButton::actOnPress),
        ObjectRecord::TailRecord<WordButton>(),
    };
    return layout;
}

int WordButton::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace WordButtonRecord;
    const bool continuous = function == ContinuousIncrease || function == ContinuousDecrease;
    const bool entry = function == InputValue || function == InputPassword;
    PanelRecord::WriteHead(s, *this, 0, continuous ? repeatInterval : 0, needConfirm, confirmTimeout, context);
    // The value entry hands its notification to the keyboard instead.
    conditions.CompileToPanel(s, !entry, context);
    PanelRecord::WriteStaticFace(s, m_FaceStyle, flashing, Addresses().PanelForm(*this, FlashingSlot, context), face,
                                 m_Brush, *this, marking.sameText, context);

    const StcRegTriple writeTriple = Addresses().PanelForm(*this, WriteSlot, context);
    const qint8 valueKind = qint8(UtilityHMI::DataTypeToValueType(dataType));
    const bool withAct = context.TargetAtLeast(107);
    if (entry) {
        s << qint8(10) << bool(function == InputPassword) << qint8(0) << qint8(fracDigits) << writeTriple;
        if (withAct)
            s << actOnPress;
        // The keyboard's gain and offset.
        s << LimitVariant(dataType, maxValue) << LimitVariant(dataType, minValue) << float(1.0) << float(0.0);
        conditions.CompileInformVariant(s, context);
    } else if (function == SetConstant || function > ContinuousDecrease) {
        s << qint8(5) << valueKind << writeTriple;
        if (withAct)
            s << actOnPress;
        UtilityHMI::WriteValueText(s, dataType, constant);
    } else {
        const bool adding = function == Add || function == ContinuousIncrease;
        s << qint8(adding ? 6 : 7) << valueKind << writeTriple;
        UtilityHMI::WriteValueText(s, dataType, constant);
        UtilityHMI::WriteValueText(s, dataType, minValue);
        UtilityHMI::WriteValueText(s, dataType, maxValue);
        if (context.TargetAtLeast(105))
            s << continuous;
        if (withAct)
            s << actOnPress;
    }
    return 0;
}
