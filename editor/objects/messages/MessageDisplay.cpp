/*
 * Gives the message display its address table, its stored record and its compiled form for the
 * panel. Record describes reading and writing in one ordered layout, while CompileToPanel writes a
 * different sequence that depends on the target's version and takes its addresses from the table
 * by slot. The data type runs through all three: it makes the monitor address a bit or a word,
 * limits a bit to two states and selects the panel's value type.
 */
#include "messages/MessageDisplay.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "DataTypes.h"
#include "ObjectTypeRegistry.h"
#include "StreamRead.h"

#include <QDataStream>

namespace MessageDisplayRecord {

// Both texts use the same places: %1 the control's number, %2 the state, %3 the language and %4
// the font. The same arguments therefore fit either language, although the order in the sentence
// differs.
const char* const LostFontChinese =
    "编号为%1 的消息显示控件的状态%2在语言%3下丢失字体%4，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The state %2 of the message display control with the number %1 loses the font %4 in the language %3.The touch "
    "screen may not be able to display the font after downloading, please reset the font of the control!";

// The panel's multi-state face and its value types.
constexpr qint8 StatesFace = 2;
// These codes go to the panel only; CompileToPanel translates the object's own Word16, Word32 and
// Bit into them.
constexpr qint8 ValueWord16 = 0;
constexpr qint8 ValueWord32 = 2;
constexpr qint8 ValueBit = 5;

// Every code other than Word16 and Word32 counts as a bit, which agrees with the fallback to
// ValueBit in CompileToPanel.
quint8 ReadDataType(quint8 readType)
{
    switch (readType) {
    case MessageDisplayData::Word16:
        return DataType_UInt16;
    case MessageDisplayData::Word32:
        return DataType_UInt32;
    default:
        return DataType_Bool;
    }
}

} // namespace MessageDisplayRecord

MessageDisplayData::MessageDisplayData()
    : MultiStateData({QString(), QString()})
{
}

MessageDisplay::MessageDisplay(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 1;
}

// Built at the first call and then shared by all message displays, so its rows reach an object's
// data through their parameter and hold none themselves.
const AddressTable<MessageDisplayData>& MessageDisplay::Addresses()
{
    using Row = AddressRow<MessageDisplayData>;
    using namespace AddressRows;
    // The dialog checks the monitor address itself, as a bit or a word by
    // the data type.
    static const AddressTable<MessageDisplayData> table(
        {Strict<MessageDisplayData>({Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"),
                                         [](MessageDisplayData& d) -> StcAddr& { return d.readAddr; }, true,
                                         [](const MessageDisplayData& d) {
                                             // Decided for each object when asked: Word32 gives a
                                             // word read as DataType_UInt32, Bit gives a bit read.
                                             const quint8 type = MessageDisplayRecord::ReadDataType(d.dataType);
                                             return type == DataType_Bool ? BitRead() : WordRead(type);
                                         },
                                         nullptr, nullptr, ReadSlot, "", ""},
                                     DisplayCondition<MessageDisplayData>()})},
        {MultiStateRows::TableNamedFlashingBits<MessageDisplayData>(FlashingSlot)});
    return table;
}

// The order of the entries is the order in the stream. Moving one, or adding one without a version
// condition such as Since, would make stored objects read wrongly.
const RecordLayout<MessageDisplay>& MessageDisplay::Record()
{
    using namespace MessageDisplayRecord;
    using Layout = RecordLayout<MessageDisplay>;
    // On reading, the count resizes the per-state lists, so its entry has to stand before the ones
    // that fill them.
    const auto count = [](const MessageDisplay& o) { return o.StateCount(); };
    const auto resize = [](MessageDisplay& o, int n) { o.ResizeStates(n); };
    static const Layout layout = {
        ObjectRecord::HeadRecord<MessageDisplay>(),
        Layout::As<qint8>(&MessageDisplay::curState),
        Layout::Value(&MessageDisplay::m_FaceStyle),
        Layout::Count<quint8>(count, resize, MinStates, MessageDisplayData::MaxStates),
        Layout::Each(&MessageDisplay::faces, &StateFace::borderBrush),
        Layout::Each(&MessageDisplay::bgBrushes),
        Layout::Each(&MessageDisplay::faces, &StateFace::fgColor),
        Layout::Each(&MessageDisplay::faces, &StateFace::bgStyle),
        Layout::Each(&MessageDisplay::scrolls, &StateScroll::way),
        Layout::Each(&MessageDisplay::scrolls, &StateScroll::speed),
        Layout::Value(&MessageDisplay::stateFaceAllSame),
        Layout::Value(&MessageDisplay::dataType),
        Layout::Value(&MessageDisplay::readAddr),
        Layout::Value(&MessageDisplay::stateType),
        Layout::Block(TextMarking::LanguageRecord(), &MessageDisplay::marking),
        Layout::Value(&MessageDisplay::stateTextPropAllSame),
        Layout::Block(TextMarking::LibraryRecord(), &MessageDisplay::marking),
        // Six texts per state, stored as one list; a list that holds fewer
        // is damaged, whatever follows it.
        Layout::Custom(
            [](QDataStream& s, const MessageDisplay& o) {
                // The texts go state by state, and language by language within a state. With six
                // languages, state 2's text for language 1 is at 2 * 6 + 1 = 13.
                QStringList texts;
                for (const StateFace& face : o.faces) {
                    for (const QString& text : face.texts)
                        texts << text;
                }
                s << texts;
            },
            [](QDataStream& s, MessageDisplay& o, const RecordContext&) {
                QStringList texts;
                StreamRead::ReadStringList(s, texts);
                // A longer list is accepted and its surplus ignored. The test also keeps at()
                // below within the list.
                if (s.status() != QDataStream::Ok || texts.size() < o.StateCount() * MultiLang::MaxLangCount) {
                    s.setStatus(QDataStream::ReadCorruptData);
                    return false;
                }
                // One index runs through both loops, in the same order in which the writer filled
                // the list.
                int i = 0;
                for (StateFace& face : o.faces) {
                    for (QString& text : face.texts)
                        text = texts.at(i++);
                }
                return true;
            }),
        Layout::Block(MultiStateData::StylesRecord()),
        Layout::OnRead([](MessageDisplay& o, const RecordContext& context) {
            // Placed after the styles, since the fonts to be checked have to be read by then.
            o.NoteLostFonts(ObjectRecord::LostFontText(LostFontChinese, LostFontEnglish), o.WarningName(), context);
        }),
        Layout::Block(ObjectConditions::DisplayRecord(), &MessageDisplay::conditions),
        Layout{
            Layout::Block(MultiStateData::FlashingRecord()),
            Layout::Value(&MessageDisplay::allTransparent),
        }.Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
        // Two states and no other when a bit selects them; a shown state
        // beyond the states shows the last.
        Layout::Custom(nullptr, [](QDataStream& s, MessageDisplay& o, const RecordContext&) {
            // Only at the end are the data type and the count both known for certain to be read,
            // so a bit with 3 states can be refused here.
            if (o.dataType == MessageDisplayData::Bit && o.StateCount() != 2) {
                s.setStatus(QDataStream::ReadCorruptData);
                return false;
            }
            // With 3 states, a stored curState of 7 becomes 2, so later uses of it as an index
            // stay inside the lists.
            if (o.curState >= o.StateCount())
                o.curState = quint16(o.StateCount() - 1);
            return true;
        }),
    };
    return layout;
}

// The faces of a message display carry no picture, so the two picture operations are taken out of
// its type.
void MessageDisplay::AddOwnOperations(ObjectType& operations)
{
    operations.picturePaths = nullptr;
    operations.imageList = nullptr;
}

void MessageDisplay::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Paint(painter, *this, readAddr);
}

int MessageDisplay::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace MessageDisplayRecord;
    // The panels before V105 have no message display.
    if (!context.TargetAtLeast(105))
        return 0;
    const AddressTable<MessageDisplayData>& addresses = Addresses();
    const int n = StateCount();
    PanelRecord::WriteLampHead(s, *this, conditions, context);
    const qint8 valueType = dataType == Word16 ? ValueWord16 : dataType == Word32 ? ValueWord32 : ValueBit;
    s << StatesFace << valueType << qint8(m_FaceStyle) << addresses.PanelForm(*this, ReadSlot, context);
    s << qint16(n) << qint8(stateType);
    // From 107 on the flashing is included: the count, the modes and the foreground colours, then
    // the count again, the bit control flags and the bit addresses. Targets 105 and 106 get none
    // of it.
    if (context.TargetAtLeast(107)) {
        s << qint32(n);
        for (const FaceFlashing& flashing : flashings)
            s << qint8(flashing.mode);
        for (const StateFace& face : faces)
            s << face.fgColor;
        s << qint32(n);
        for (const FaceFlashing& flashing : flashings)
            s << flashing.bitUsed;
        for (const StcRegTriple& bit : MultiStateRows::FlashingForms(addresses, *this, FlashingSlot, context))
            s << bit;
    }
    // With the same text in all languages, the faces are compiled from the first language alone.
    const StateFace::PanelTexts texts =
        marking.sameText ? StateFace::PanelTexts::FirstLanguage : StateFace::PanelTexts::EachLanguage;
    for (int i = 0; i < n; ++i) {
        // A message display's faces carry no picture.
        StateFace face = faces[size_t(i)];
        // Cleared in the local copy; the object's own face is left as it is.
        face.picture = StcImage();
        face.picture.svg = false;
        face.CompileToPanel(s, bgBrushes[size_t(i)], m_FaceStyle, GetWidth(), GetHeight(), texts, false);
    }
    s << true << (dataType == Bit);
    // Written without a count of its own, so the list must hold exactly one entry for each of the
    // n states announced earlier.
    for (const StateScroll& scroll : scrolls)
        s << qint8(scroll.way) << qint8(scroll.speed);
    return 0;
}
