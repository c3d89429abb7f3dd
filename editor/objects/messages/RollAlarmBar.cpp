/*
 * Implements the alarm roll bar: its defaults, its stored record, its drawing in the editor and
 * the block sent to the panel. The editor draws a sample text from the face, while the panel gets
 * only the look, the fonts and a range of alarm numbers. The messages come from the project's
 * alarm table, which is read through g_HMI for the range and for the characters the fonts need.
 * The language drawn is shared by paint(), the text tool bar and the dialog.
 */
#include "messages/RollAlarmBar.h"

#include "AlarmItemTable.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "common/PropertyDialogKit.h"
#include "EditorGlobals.h"
#include "FontTextSink.h"
#include "HMI.h"
#include "ObjectTextAccess.h"

#include <QCoreApplication>
#include <QDataStream>

namespace RollAlarmBarRecord {

const char* const LostFontChinese =
    "编号为%1 的报警滚动条在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The alarm roll bar control with the number %1 loses the font %3 in the language %2.The touch screen may not be "
    "able to display the font after downloading, please reset the font of the control!";

// The panel's marquee face.
constexpr qint8 MarqueeFace = 9;
// The panel moves the text this many pixels a step per unit of speed.
constexpr int PixelsPerSpeed = 10;

// Makes a language number fit to index the texts and styles of a face: anything below 0 or from
// MaxLangCount on becomes 0, the first language.
int Bounded(int lang)
{
    return lang >= 0 && lang < MultiLang::MaxLangCount ? lang : 0;
}

// Counts as 0 while there is no project or it has no alarm table, so callers need no null check of
// their own.
int AlarmCount()
{
    return g_HMI && g_HMI->alarmItemTable ? g_HMI->alarmItemTable->alarms.size() : 0;
}

} // namespace RollAlarmBarRecord

AlarmRollBarData::AlarmRollBarData()
{
    face.borderBrush = QBrush(QColor(224, 224, 224), Qt::SolidPattern);
    face.fgColor = Qt::black;
    face.bgStyle = 1;
    // what the editor draws in place of the alarms
    face.texts[0] = g_CurLang == QLatin1String("English")
        ? QStringLiteral("Alarm Message")
        : QCoreApplication::translate("GraphicsItem", QT_TRANSLATE_NOOP("GraphicsItem", "报警消息"));
    // Starts at 1 because the first language has its own sample, chosen above by the editor's
    // language.
    for (int lang = 1; lang < MultiLang::MaxLangCount; ++lang)
        face.texts[lang] = QStringLiteral("Alarm Message");
}

RollAlarmBar::RollAlarmBar(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 1;
    m_Brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
    // A new bar is drawn in the editor's main display language; a loaded one starts at 0 through
    // the record's OnRead step.
    lang = quint8(RollAlarmBarRecord::Bounded(PropertyDialogKit::MainDisplayLanguage()));
}

const AddressTable<AlarmRollBarData>& RollAlarmBar::Addresses()
{
    using namespace AddressRows;
    static const AddressTable<AlarmRollBarData> table = {
        {DisplayCondition<AlarmRollBarData>()},
        FlashingBit<AlarmRollBarData, &AlarmRollBarData::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"),
                                                                  FlashingSlot),
    };
    return table;
}

const RecordLayout<RollAlarmBar>& RollAlarmBar::Record()
{
    using namespace RollAlarmBarRecord;
    using Layout = RecordLayout<RollAlarmBar>;
    using T = RollAlarmBar;
    // The order of the rows is the order of the stored values, so moving or inserting one breaks
    // projects already saved. The language is still a row although its value is dropped on
    // reading: its byte has to be consumed for the following rows to line up. The sample texts
    // have no row. In a project older than V107 the end marker follows the display condition
    // directly.
    static const Layout layout = {
        ObjectRecord::HeadRecord<T>(),
        Layout::Value(&T::m_FaceStyle),
        Layout::Value(&T::m_Brush),
        Layout::Value(&T::face, &StateFace::borderBrush),
        Layout::Value(&T::face, &StateFace::fgColor),
        Layout::Value(&T::face, &StateFace::bgStyle),
        // A loaded object shows the first language, whatever was stored.
        Layout::Value(&T::lang),
        Layout::OnRead([](T& o, const RecordContext&) { o.lang = 0; }),
        Layout::Block(StateFace::StylesRecord(), &T::face),
        ObjectRecord::LostFontsRecord<T>(LostFontChinese, LostFontEnglish, &T::face),
        Layout::Value(&T::enShowAllAlarmMsg),
        Layout::Value(&T::alarmMsgStartIndex),
        Layout::Value(&T::alarmMsgEndIndex),
        Layout::Value(&T::speed),
        Layout::Value(&T::toTheRight),
        Layout::Value(&T::timeReversed),
        Layout::Block(ObjectConditions::DisplayRecord(), &T::conditions),
        Layout::Block(FaceFlashing::Record(), &T::flashing).Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

// Both ends are included. With 12 alarms and all of them shown the result is {0, 11}. An empty
// alarm table gives {0, 0}, because qMax keeps the end from becoming -1. A stored range is passed
// on as it is, without a comparison with the table's size.
QPair<qint16, qint16> RollAlarmBar::PanelRange() const
{
    if (enShowAllAlarmMsg)
        return {0, qint16(qMax(0, RollAlarmBarRecord::AlarmCount() - 1))};
    return {qint16(alarmMsgStartIndex), qint16(alarmMsgEndIndex)};
}

void RollAlarmBar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The editor shows a sample text standing still.
    face.Paint(painter, *this, GetLocalRect(), m_Brush, RollAlarmBarRecord::Bounded(lang));
}

int RollAlarmBar::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace RollAlarmBarRecord;
    // The stream has no field names, so the order of the writes is the format: lamp head, face
    // head, direction, speed, alarm mode, range, look.
    PanelRecord::WriteLampHead(s, *this, conditions, context);
    PanelRecord::WriteFaceHead(s, MarqueeFace, m_FaceStyle, flashing, face.fgColor,
                               Addresses().PanelForm(*this, FlashingSlot, context), context);
    // The product is formed as int and capped before it is narrowed. Speed 3 is sent as 30 and
    // speed 10 as 100; a stored 30 gives 300 and is sent as 255, where a bare cast would wrap it
    // to 44.
    s << toTheRight << quint8(qMin(int(speed) * PixelsPerSpeed, 255));
    // the V102 panels know only the alarm mode of the marquee
    if (!context.TargetIs(102))
        s << true;
    const QPair<qint16, qint16> range = PanelRange();
    s << range.first << range.second;
    // Works on a copy, since the method is const and the picture is emptied for the panel only.
    StateFace look = face;
    look.picture = StcImage();
    look.picture.svg = false;
    // Only the fonts go along: the face's texts are the editor's sample and must not reach the
    // panel as messages.
    look.CompileToPanel(s, m_Brush, m_FaceStyle, GetWidth(), GetHeight(), StateFace::PanelTexts::FontsOnly);
    return 0;
}

void RollAlarmBar::AddOwnOperations(ObjectType& operations)
{
    using RollAlarmBarRecord::Bounded;
    // The text bar edits the style of the language drawn; the messages run
    // through the bar, so its positions leave it.
    static const ObjectTextAccess access = [] {
        // Built once and shared by every roll bar, so the functions keep no state and get the
        // object as their argument.
        ObjectTextAccess text;
        text.layout = ObjectTextAccess::Layout::Language;
        text.controls = [](const QGraphicsItem*) { return int(ObjectTextAccess::AllButAlign); };
        // Hands out a pointer into the object itself, so what the caller changes through it takes
        // effect in the bar at once. The second argument is ignored because the bar has a single
        // face.
        text.style = [](QGraphicsItem* item, int, int lang) -> StcTextStyle* {
            return &static_cast<RollAlarmBar*>(item)->face.styles[Bounded(lang)];
        };
        text.displayedLang = [](const QGraphicsItem* item) { return int(static_cast<const RollAlarmBar*>(item)->lang); };
        text.setDisplayedLang = [](QGraphicsItem* item, int shown) {
            static_cast<RollAlarmBar*>(item)->lang = quint8(Bounded(shown));
        };
        return text;
    }();
    // The registry keeps a plain pointer, which is why the access object is static and outlives
    // this call.
    operations.textAccess = &access;
    // the active alarms' messages of each language, values filled in
    operations.fontTexts = [](const QGraphicsItem* item, int langCount, FontTextSink& sink) {
        const auto* bar = static_cast<const RollAlarmBar*>(item);
        // The second limit keeps the index inside the face's styles if more languages are asked
        // for than a face holds.
        for (int lang = 0; lang < langCount && lang < MultiLang::MaxLangCount; ++lang) {
            QString messages;
            if (g_HMI && g_HMI->alarmItemTable) {
                // Takes the messages of the whole table, also those outside the bar's range. They
                // are simply joined, as the sink is given them as one text for the font.
                for (const StcAlarmItem& alarm : g_HMI->alarmItemTable->alarms)
                    messages += alarm.messages[lang];
            }
            sink.AddAscii(bar->face.styles[lang].font, messages);
        }
    };
}
