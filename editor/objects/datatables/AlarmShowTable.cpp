/*
 * Defines the current alarm table's defaults, its project record, its drawing in the editor and
 * the stream sent to the panel. Both paint and CompileToPanel take their widths from ColumnWidths,
 * so a rule changed there alters the drawing and the panel data together. The drawing uses the
 * titles of one language, columnTitleLang, while the panel stream carries those of the languages
 * in use. Fonts and titles go through AlarmTableRecord, which indexes its arrays by the same
 * language number.
 */
#include "datatables/AlarmShowTable.h"

#include "common/PanelRecord.h"
#include "common/PropertyDialogKit.h"
#include "datatables/AlarmTableRecord.h"
#include "datatables/TableGrid.h"
#include "EditorGlobals.h"
#include "FontTextSink.h"
#include "HMI.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>
#include <QVector>

namespace AlarmShowTableRecord {

// The panel's object kind, shared with the history alarm table, which
// sets the flag after the display condition.
constexpr qint8 Kind = 8;

// The choice is made when the data is constructed and the result is kept as plain text, so
// switching the editor's language later leaves existing titles as they are.
QString DefaultTitle(const char* chinese, const char* english)
{
    return g_CurLang == QLatin1String("English") ? QString::fromLatin1(english)
                                                 : QCoreApplication::translate("GraphicsItem", chinese);
}

} // namespace AlarmShowTableRecord


AlarmShowTableData::AlarmShowTableData()
{
    // All six slots start with the same text, in the editor's language and not in the slot's own.
    // QT_TRANSLATE_NOOP marks the literals for the translation tools, which can't see them through
    // DefaultTitle's parameter.
    for (int lang = 0; lang < LangCount; ++lang) {
        timeDateColumnTitle[lang] = AlarmShowTableRecord::DefaultTitle(QT_TRANSLATE_NOOP("GraphicsItem", "时间日期"), "Time/Date");
        alarmMsgColumnTitle[lang] = AlarmShowTableRecord::DefaultTitle(QT_TRANSLATE_NOOP("GraphicsItem", "报警消息"), "Alarm Message");
    }
}

AlarmShowTable::AlarmShowTable(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    SetBrushColor(QColor(224, 224, 224));
    // Bounded runs before the narrowing cast: an index of -1 becomes 0, where the cast alone would
    // make it 255.
    columnTitleLang = quint8(AlarmTableRecord::Bounded(PropertyDialogKit::MainDisplayLanguage()));
}

const AddressTable<AlarmShowTableData>& AlarmShowTable::Addresses()
{
    static const AddressTable<AlarmShowTableData> table({{AddressRows::DisplayCondition<AlarmShowTableData>()}});
    return table;
}

const RecordLayout<AlarmShowTable>& AlarmShowTable::Record()
{
    using Layout = RecordLayout<AlarmShowTable>;
    using T = AlarmShowTable;
    // The entries stand in stream order, so moving, adding or dropping one shifts everything after
    // it and breaks saved projects. columnTitleLang is still read to keep the stream aligned, and
    // then reset to 0. The two widths are quint16 members but go through the record as qint16. The
    // rows' fonts have two forms, chosen by the project's version.
    static const Layout layout = {
        ObjectRecord::HeadRecord<T>(),
        Layout::Value(&T::m_Brush),
        Layout::Value(&T::borderColor),
        Layout::Value(&T::timeSequence),
        // the language the editor draws follows its language selector
        Layout::Value(&T::columnTitleLang),
        Layout::OnRead([](T& t, const RecordContext&) { t.columnTitleLang = 0; }),
        AlarmTableRecord::TitleFontsRecord<T>(
            "编号为%1 的报警显示表控件的列标题在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!",
            "The column header of the Alarm Display Table numbered %1 loses the font "
                "%3 in language %2. The touch screen may not be able to display the font "
                "after downloading, please reset the font of the control!"),
        Layout::Each(&T::timeDateColumnTitle),
        Layout::Each(&T::alarmMsgColumnTitle),
        Layout::Value(&T::columnTitleBgColor),
        Layout::Value(&T::enShowTimeDateColumn),
        Layout::Value(&T::enFixedColumnWidth),
        Layout::As<qint16>(&T::timeDateColumnWidth),
        Layout::As<qint16>(&T::alarmMsgColumnWidth),
        // older projects: one pixel size for the rows of every language
        AlarmTableRecord::RowFontsRecord<T>(
            "编号为%1 的报警显示表控件的报警消息丢失字体%2，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!",
            "The alarm message of the Alarm Display Table numbered %1 loses the font %2 The "
                "touch screen may not be able to display the font after downloading, please "
                "reset the font of the control!",
            "编号为%1 的报警显示表控件的报警消息在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!",
            "The alarm message of the Alarm Display Table numbered %1 loses the "
                "font %3 in language %2. The touch screen may not be able to display "
                "the font after downloading, please reset the font of the control!"),
        Layout::Value(&T::numVisibleAlarmRows),
        Layout::Value(&T::timeShowFormat),
        Layout::Value(&T::dateShowFormat),
        Layout::Value(&T::enShowAllAlarmMsg),
        Layout::Value(&T::alarmMsgStartIndex),
        Layout::Value(&T::alarmMsgEndIndex),
        Layout::Block(ObjectConditions::DisplayRecord(), &T::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

// The list has two entries in every case, time/date first, so callers index 0 and 1 without a
// check. The proportional widths are truncated separately: a table 401 wide gives 100 and 300, one
// pixel short of the edge.
QList<int> AlarmShowTable::ColumnWidths() const
{
    const double width = GetLocalRect().width();
    // With the time/date column hidden, the message column takes its fixed width or else the whole
    // table.
    if (!enShowTimeDateColumn)
        return {0, enFixedColumnWidth ? int(alarmMsgColumnWidth) : int(width)};
    if (!enFixedColumnWidth)
        return {int(width * 0.25), int(width * 3 * 0.25)};
    return {timeDateColumnWidth, alarmMsgColumnWidth};
}

int AlarmShowTable::EffectiveMessageWidth() const
{
    const QList<int> widths = ColumnWidths();
    if (!enFixedColumnWidth)
        return widths.at(1);
    const double width = GetLocalRect().width();
    const int sum = widths.at(0) + widths.at(1);
    // The space left over goes to the message column. In a table 400 wide with fixed widths 80 and
    // 160 the sum is 240, so the message gets 400 - 240 + 160 = 320. In a table 200 wide there is
    // no room and it stays 160.
    return width > sum ? int(width - sum + widths.at(1)) : widths.at(1);
}

int AlarmShowTable::TitleLanguage() const
{
    return AlarmTableRecord::Bounded(columnTitleLang);
}

void AlarmShowTable::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    // The extra row is the title row, which also keeps the divisor at 1 or more when the row count
    // is 0. A height of 200 with 6 rows gives 28 per row, leaving 4 pixels at the bottom.
    const int rowHeight = int(r.height() / (numVisibleAlarmRows + 1));
    const QColor grid(200, 200, 200);
    TableGrid::PaintFrame(painter, r, borderColor, m_Brush, columnTitleBgColor, rowHeight, numVisibleAlarmRows,
                          rowHeight, grid);
    const QList<int> widths = ColumnWidths();
    const int lang = TitleLanguage();
    // A hidden time/date column is left out of both lists instead of being passed with width 0, so
    // widths and titles keep matching indexes.
    QList<int> shown;
    QStringList titles;
    if (enShowTimeDateColumn) {
        shown << widths.at(0);
        titles << timeDateColumnTitle[lang];
    }
    shown << widths.at(1);
    titles << alarmMsgColumnTitle[lang];
    TableGrid::PaintColumnLines(painter, r, shown, grid);
    TableGrid::PaintTitles(painter, r, rowHeight, shown, titles, columnTitleFont[lang], true);
}

int AlarmShowTable::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    // The stream has no field names, so the order and the integer widths of the writes below are
    // the format itself. The explicit casts fix how many bytes each number takes.
    s << qint8(PanelFormat::ObjectMarker) << AlarmShowTableRecord::Kind << PanelRecord::PanelRect(*this);
    conditions.CompileDisplay(s, context);
    // The leading false is the history flag. The two formats travel as one string, time first: the
    // defaults give "hh:mm yy/MM/dd".
    s << false << m_Brush.color() << timeShowFormat + QLatin1Char(' ') + dateShowFormat;
    AlarmTableRecord::WriteFontsAndTitles(s, alarmMsgFont, columnTitleFont,
                                          {timeDateColumnTitle, alarmMsgColumnTitle});
    const QList<int> widths = ColumnWidths();
    // Targets from 107 on get the stretched message width, older ones the plain one: 320 against
    // 160 for a table 400 wide with fixed widths 80 and 160.
    s << qint32(widths.at(0)) << qint32(context.TargetAtLeast(107) ? EffectiveMessageWidth() : widths.at(1));
    s << qint32(GetLocalRect().height() / (numVisibleAlarmRows + 1));
    // The first flag is inverted: true tells the panel that the time/date column is hidden.
    s << !enShowTimeDateColumn << false;
    // Colours go as text such as "#ffff00", which drops any alpha. The title colour is taken from
    // language 0 alone, so the six styles have to agree on it.
    s << m_Brush.color().name() << borderColor.name() << columnTitleBgColor.color().name()
      << columnTitleFont[0].color.name();
    return 0;
}

void AlarmShowTable::AddOwnOperations(ObjectType& operations)
{
    operations.textAccess = &AlarmTableRecord::TitleTextAccess<AlarmShowTable>();
    // The titles in their fonts; the alarms' messages, times and dates in
    // the rows' fonts.
    operations.fontTexts = [](const QGraphicsItem* item, int langCount, FontTextSink& sink) {
        // The lambda captures nothing and gets its table from the item passed in; the cast relies
        // on these operations being used for items of this class.
        const auto* table = static_cast<const AlarmShowTable*>(item);
        AlarmTableRecord::AddFontTexts(sink, langCount, table->alarmMsgFont, table->columnTitleFont,
                                       {table->timeDateColumnTitle, table->alarmMsgColumnTitle});
    };
}
