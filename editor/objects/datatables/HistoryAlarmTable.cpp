/*
 * Holds the history alarm table's defaults, its project record, its drawing in the editor and the
 * data sent to the panel. Drawing and sending both start from ColumnWidths(), which turns either
 * the stored widths or shares of the object's width into four numbers in a fixed order: row
 * number, raise time, clear time, message. Titles and fonts are arrays indexed by language; the
 * editor draws one language, while the panel output takes the whole arrays. The stored widths are
 * never changed by these calculations.
 */
#include "datatables/HistoryAlarmTable.h"

#include "common/PanelRecord.h"
#include "common/PropertyDialogKit.h"
#include "datatables/AlarmTableRecord.h"
#include "datatables/TableGrid.h"
#include "EditorGlobals.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>

namespace HistoryAlarmTableRecord {

// The panel's alarm table, which this record's flag makes a history table.
constexpr qint8 Kind = 8;

// English titles are used literally; for any other editor language the Chinese text is the
// translation key, and translate() returns that key itself when no translation is loaded.
QString DefaultTitle(const char* chinese, const char* english)
{
    return g_CurLang == QLatin1String("English") ? QString::fromLatin1(english)
                                                 : QCoreApplication::translate("GraphicsItem", chinese);
}

} // namespace HistoryAlarmTableRecord

HistoryAlarmTableData::HistoryAlarmTableData()
{
    using HistoryAlarmTableRecord::DefaultTitle;
    // The control address is a word register, in line with the WordRead() type its row in
    // Addresses() gives.
    ctrlAddr.wordFlag = true;
    // Every language starts with the same titles, those of the editor's current language, until
    // the user edits them one by one.
    for (int lang = 0; lang < LangCount; ++lang) {
        timeDateColumnTitle[lang] = DefaultTitle(QT_TRANSLATE_NOOP("GraphicsItem", "时间日期"), "Time/Date");
        clearTimeDateColumnTitle[lang] =
            DefaultTitle(QT_TRANSLATE_NOOP("GraphicsItem", "消除报警时间日期"), "Clear Alarm Time/Date");
        alarmMsgColumnTitle[lang] =
            DefaultTitle(QT_TRANSLATE_NOOP("GraphicsItem", "历史报警消息"), "History Alarm Message");
    }
}

HistoryAlarmTable::HistoryAlarmTable(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    SetBrushColor(QColor(224, 224, 224));
    columnTitleLang = quint8(AlarmTableRecord::Bounded(PropertyDialogKit::MainDisplayLanguage()));
}

// The table is built on the first call and shared by all objects of this type. Its functions get
// the data as an argument, so no row is tied to one object. The control address row counts as in
// use only while enCtrlAddr is set.
const AddressTable<HistoryAlarmTableData>& HistoryAlarmTable::Addresses()
{
    using Data = HistoryAlarmTableData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // The control register: the panel never reads it, but a project may
    // have one set.
    static const AddressTable<Data> table(
        {{Row{QT_TRANSLATE_NOOP("AddressRoles", "-控制地址"), [](Data& d) -> StcAddr& { return d.ctrlAddr; }, true,
              [](const Data&) { return WordRead(DataType_UInt16); },
              [](const Data& d, const AddressWalk&) { return d.enCtrlAddr; }, nullptr, ControlSlot, "", "",
              [](const Data&, const AddressWalk&) {
                  return QList<AddressUse>{AddressUse{AddressUse::Read, 1, false}};
              }}},
         {DisplayCondition<Data>()}});
    return table;
}

const RecordLayout<HistoryAlarmTable>& HistoryAlarmTable::Record()
{
    using Layout = RecordLayout<HistoryAlarmTable>;
    using T = HistoryAlarmTable;
    // The entries stand in the order of the stored fields, so inserting, removing or moving one
    // changes the project format. The drawn language keeps its place in the record, but the step
    // after it sets the value to 0 on reading, whatever was stored.
    static const Layout layout = {
        ObjectRecord::HeadRecord<T>(),
        Layout::Value(&T::m_Brush),
        Layout::Value(&T::borderColor),
        Layout::Value(&T::timeSequence),
        Layout::Value(&T::enCtrlAddr),
        Layout::Value(&T::ctrlAddr),
        Layout::Value(&T::enShowNumAlarmRepeat),
        Layout::Value(&T::enShowAlarmTotalTime),
        // the language the editor draws follows its language selector
        Layout::Value(&T::columnTitleLang),
        Layout::OnRead([](T& t, const RecordContext&) { t.columnTitleLang = 0; }),
        AlarmTableRecord::TitleFontsRecord<T>(
            "编号为%1 的历史报警显示表控件的列标题在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!",
            "The column header of the Historical Alarm Table numbered %1 loses the "
                "font %3 in language %2. The touch screen may not be able to display the "
                "font after downloading, please reset the font of the control!"),
        Layout::Each(&T::timeDateColumnTitle),
        Layout::Each(&T::clearTimeDateColumnTitle),
        Layout::Each(&T::alarmMsgColumnTitle),
        Layout::Value(&T::columnTitleBgColor),
        Layout::Value(&T::enShowTimeDateColumn),
        Layout::Value(&T::enClearTimeDateColumn),
        Layout::Value(&T::enShowSeqNumberCol),
        Layout::Value(&T::enFixedColumnWidth),
        Layout::As<qint16>(&T::timeDateColumnWidth),
        Layout::As<qint16>(&T::clearTimeDateColumnWidth),
        Layout::As<qint16>(&T::alarmMsgColumnWidth),
        // older projects: one pixel size for the rows of every language
        AlarmTableRecord::RowFontsRecord<T>(
            "编号为%1 的历史报警显示表控件的报警消息丢失字体%2，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!",
            "The alarm message of the Historical Alarm Table numbered %1 loses the font %2 "
                "The touch screen may not be able to display the font after downloading, please "
                "reset the font of the control!",
            "编号为%1 的历史报警显示表控件的报警消息在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!",
            "The alarm message of the Historical Alarm Table numbered %1 loses "
                "the font %3 in language %2. The touch screen may not be able to "
                "display the font after downloading, please reset the font of the "
                "control!"),
        Layout::Value(&T::numVisibleAlarmRows),
        Layout::Value(&T::timeShowFormat),
        Layout::Value(&T::dateShowFormat),
        Layout::Value(&T::clearTimeShowFormat),
        Layout::Value(&T::clearDateShowFormat),
        Layout::Value(&T::enShowAllAlarmMsg),
        Layout::Value(&T::alarmMsgStartIndex),
        Layout::Value(&T::alarmMsgEndIndex),
        Layout::Value(&T::alarmClearColor),
        Layout::Value(&T::confirmAlarmColor),
        Layout::Block(ObjectConditions::DisplayRecord(), &T::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

// The result has four entries even when columns are hidden, because EffectiveMessageWidth(),
// paint() and CompileToPanel() pick them by position. The message column has no switch and is
// always present.
QList<int> HistoryAlarmTable::ColumnWidths() const
{
    if (enFixedColumnWidth) {
        return {enShowSeqNumberCol ? SeqNumberWidth : 0, enShowTimeDateColumn ? int(timeDateColumnWidth) : 0,
                enClearTimeDateColumn ? int(clearTimeDateColumnWidth) : 0, int(alarmMsgColumnWidth)};
    }
    // shares of the width: an eighth for the numbers, a quarter for each
    // time, the rest for the message
    const double width = GetLocalRect().width();
    // With all columns shown and a width of 400, the shares are 50, 100 and 100, and 150 is left
    // for the message.
    int rest = int(width);
    QList<int> widths;
    const auto share = [&](bool shown, double part) {
        if (!shown) {
            widths << 0;
            return;
        }
        widths << int(width * part);
        // The remainder is truncated at each step, as the column is. At a width of 403 with both
        // time columns, rest goes from 403 to 302 to 201, so the result is 0, 100, 100, 201.
        rest = int(rest - width * part);
    };
    share(enShowSeqNumberCol, 0.125);
    share(enShowTimeDateColumn, 0.25);
    share(enClearTimeDateColumn, 0.25);
    widths << rest;
    return widths;
}

int HistoryAlarmTable::EffectiveMessageWidth() const
{
    const QList<int> widths = ColumnWidths();
    // With shares the message column already has all that is left, so there is nothing to stretch.
    if (!enFixedColumnWidth)
        return widths.at(3);
    const double width = GetLocalRect().width();
    const int sum = widths.at(0) + widths.at(1) + widths.at(2) + widths.at(3);
    // At a width of 400 with fixed widths 0, 80, 0, 160 the sum is 240 and the message grows to
    // 400 - 240 + 160 = 320. At a width of 200 it stays 160 and the columns run past the edge.
    return width > sum ? int(width - sum + widths.at(3)) : widths.at(3);
}

int HistoryAlarmTable::TitleLanguage() const
{
    // Bounded on every use, since the result indexes the per-language arrays and the dialog
    // assigns columnTitleLang without bounding it.
    return AlarmTableRecord::Bounded(columnTitleLang);
}

void HistoryAlarmTable::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    // The extra row is the title row: a height of 210 with 6 alarm rows gives 30 each. The sum is
    // done in int, so the divisor is at least 1 and a count of 255 does not wrap to 0.
    const int rowHeight = int(r.height() / (numVisibleAlarmRows + 1));
    const QColor grid(200, 200, 200);
    TableGrid::PaintFrame(painter, r, borderColor, m_Brush, columnTitleBgColor, rowHeight, numVisibleAlarmRows,
                          rowHeight, grid);
    const QList<int> widths = ColumnWidths();
    const int lang = TitleLanguage();
    // Both arrays follow the column order of ColumnWidths(); a new column has to be added at the
    // same position in all three.
    const bool shownColumns[] = {enShowSeqNumberCol, enShowTimeDateColumn, enClearTimeDateColumn, true};
    const QString titles[] = {QStringLiteral("No."), timeDateColumnTitle[lang], clearTimeDateColumnTitle[lang],
                              alarmMsgColumnTitle[lang]};
    // Hidden columns are dropped, not passed on as 0 wide, so widths and titles stay paired and no
    // line or title is asked for a column that is not there.
    QList<int> shown;
    QStringList shownTitles;
    for (int column = 0; column < 4; ++column) {
        if (shownColumns[column]) {
            shown << widths.at(column);
            shownTitles << titles[column];
        }
    }
    TableGrid::PaintColumnLines(painter, r, shown, grid);
    TableGrid::PaintTitles(painter, r, rowHeight, shown, shownTitles, columnTitleFont[lang], true);
}

// The stream carries no field names, so the order and type of each write are the format. A field
// that only newer panels know must stay behind a TargetAtLeast() test, or every later field shifts
// for older ones.
int HistoryAlarmTable::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    s << qint8(PanelFormat::ObjectMarker) << HistoryAlarmTableRecord::Kind << PanelRecord::PanelRect(*this);
    conditions.CompileDisplay(s, context);
    s << true << m_Brush.color();
    if (context.TargetAtLeast(105))
        s << alarmClearColor << confirmAlarmColor;
    // The + binds tighter than <<, so time and date go out as one string per column, by default
    // "hh:mm yy/MM/dd".
    s << timeShowFormat + QLatin1Char(' ') + dateShowFormat
      << clearTimeShowFormat + QLatin1Char(' ') + clearDateShowFormat;
    AlarmTableRecord::WriteFontsAndTitles(s, alarmMsgFont, columnTitleFont,
                                          {timeDateColumnTitle, clearTimeDateColumnTitle, alarmMsgColumnTitle});
    const QList<int> widths = ColumnWidths();
    // A hidden time column is sent as 0 wide. The row-number column's width is not sent, only its
    // flag further down. Targets below 107 get the message width unstretched, for instance 160
    // where newer ones get 320.
    s << qint32(widths.at(1)) << qint32(widths.at(2))
      << qint32(context.TargetAtLeast(107) ? EffectiveMessageWidth() : widths.at(3));
    // The same division as in paint(), truncated too, so the panel's rows are as high as those
    // drawn: 200 / 7 gives 28.
    s << qint32(GetLocalRect().height() / (numVisibleAlarmRows + 1));
    // The two time columns are sent as "hidden" flags, hence the negation, while the row-number
    // flag is sent as "shown".
    s << !enShowTimeDateColumn << !enClearTimeDateColumn << enShowSeqNumberCol;
    // These colours go out as text; name() gives #rrggbb, without the alpha value. The first
    // language's title colour stands for all languages, which holds because the dialog writes a
    // chosen colour into every style.
    s << m_Brush.color().name() << borderColor.name() << columnTitleBgColor.color().name()
      << columnTitleFont[0].color.name();
    return 0;
}

void HistoryAlarmTable::AddOwnOperations(ObjectType& operations)
{
    operations.textAccess = &AlarmTableRecord::TitleTextAccess<HistoryAlarmTable>();
    // The cast is unchecked, so this function may be called only with items of this type. It
    // passes the same fonts and titles as CompileToPanel() sends; a new title column belongs in
    // both lists, or its characters are missing from the font texts.
    operations.fontTexts = [](const QGraphicsItem* item, int langCount, FontTextSink& sink) {
        const auto* table = static_cast<const HistoryAlarmTable*>(item);
        AlarmTableRecord::AddFontTexts(
            sink, langCount, table->alarmMsgFont, table->columnTitleFont,
            {table->timeDateColumnTitle, table->clearTimeDateColumnTitle, table->alarmMsgColumnTitle});
    };
}
