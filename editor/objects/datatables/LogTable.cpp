/*
 * Turns the stored properties of an operation-log table into the editor's drawing, the project
 * record and the bytes for the panel. The drawing and the panel record both get their columns from
 * ColumnWidths, but only the panel may get a stretched content column. Titles and their styles lie
 * in arrays with one element per language, and Bounded keeps the drawn language inside them. The
 * text bar and the font collection reach a table through the callbacks set in AddOwnOperations.
 * Record() fixes the order in which the same fields are stored.
 */
#include "datatables/LogTable.h"

#include "common/PanelRecord.h"
#include "datatables/TableGrid.h"
#include "EditorGlobals.h"
#include "FontTextSink.h"
#include "HMI.h"
#include "LogVarTable.h"
#include "MultiLang.h"
#include "ObjectTextAccess.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>
#include <QVector>

namespace LogTableRecord {

// The panel's object kind.
constexpr qint8 Kind = 16;

// The caller has to wrap both literals in QT_TRANSLATE_NOOP with the context "GraphicsItem":
// translate() gets variables here, so the translation tools would not find the texts by
// themselves.
QString DefaultTitle(const char* chinese, const char* english)
{
    return g_CurLang == QLatin1String("English") ? QCoreApplication::translate("GraphicsItem", english)
                                                 : QCoreApplication::translate("GraphicsItem", chinese);
}

// Takes a signed int so that negative numbers are caught too: 5 stays 5, while 6 and -1 both
// become 0.
int Bounded(int lang)
{
    return lang >= 0 && lang < LogTableData::LangCount ? lang : 0;
}

// Without a loaded project one language counts as used, so a title is still written for it.
int UsedLanguages()
{
    return g_HMI && g_HMI->multiLang ? g_HMI->multiLang->UsedCount() : 1;
}

// What the panel writes into the entries besides the project's texts.
const char* const PanelTexts[] = {" 改变成 ", " change to ", "user login: ", "user logout"};

} // namespace LogTableRecord


// All six languages start with the same title, in the interface language at the moment of
// creation. The result is kept as plain text, so a later change of g_CurLang leaves existing
// tables as they are.
LogTableData::LogTableData()
{
    for (int i = 0; i < LangCount; ++i) {
        timeColumn[i] = LogTableRecord::DefaultTitle(QT_TRANSLATE_NOOP("GraphicsItem", "时间"), QT_TRANSLATE_NOOP("GraphicsItem", "Time"));
        userColumn[i] = LogTableRecord::DefaultTitle(QT_TRANSLATE_NOOP("GraphicsItem", "用户"), QT_TRANSLATE_NOOP("GraphicsItem", "User"));
        contentColumn[i] = LogTableRecord::DefaultTitle(QT_TRANSLATE_NOOP("GraphicsItem", "操作内容"),
                                        QT_TRANSLATE_NOOP("GraphicsItem", "Operating content"));
    }
}

LogTable::LogTable(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    // The background is a member of the object and not of LogTableData, so its default has to be
    // set here.
    SetBrushColor(QColor(224, 224, 224));
}

const AddressTable<LogTableData>& LogTable::Addresses()
{
    static const AddressTable<LogTableData> table({{AddressRows::DisplayCondition<LogTableData>()}});
    return table;
}

const RecordLayout<LogTable>& LogTable::Record()
{
    using Layout = RecordLayout<LogTable>;
    using T = LogTable;
    // The order of the entries is the stored format: one added, removed or swapped shifts
    // everything behind it in existing projects. The two OnRead steps depend on their place as
    // well, since each works on the field listed just before it.
    static const Layout layout = {
        ObjectRecord::HeadRecord<T>(),
        Layout::Value(&T::m_Brush),
        Layout::Value(&T::borderColor),
        Layout::Value(&T::lang),
        // a language the table does not have is drawn as the first
        Layout::OnRead([](T& t, const RecordContext&) { t.lang = quint8(LogTableRecord::Bounded(t.lang)); }),
        Layout::Each(&T::titleTextFont),
        Layout::OnRead([](T& t, const RecordContext& context) {
            StateFace::NoteLostStyleFonts(
                t.titleTextFont,
                ObjectRecord::LostFontText("编号为%1 的操作日志显示表控件的列标题在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!",
                                           "The column header of the Operation Log numbered %1 loses the font %3 in "
                                           "language %2. The touch screen may not be able to display the font after "
                                           "downloading, please reset the font of the control!"),
                t.ObjectName(), context, &RecordContext::Warn);
        }),
        Layout::Each(&T::timeColumn),
        Layout::Each(&T::userColumn),
        Layout::Each(&T::contentColumn),
        Layout::Value(&T::titleBgColor),
        Layout::Value(&T::fixColumn),
        Layout::As<qint16>(&T::timeWidth),
        Layout::As<qint16>(&T::userWidth),
        Layout::As<qint16>(&T::contentWidth),
        Layout::Value(&T::fontSize),
        Layout::Value(&T::fontColor),
        Layout::Value(&T::rowCount),
        Layout::Block(ObjectConditions::DisplayRecord(), &T::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

// An object 400 wide with the widths 80, 80 and 160 has 80 left over, so the content column
// becomes 400 - 320 + 160 = 240. At 320 or less it stays 160, even if the columns then run past
// the edge.
int LogTable::EffectiveContentWidth() const
{
    const double width = GetLocalRect().width();
    const uint sum = uint(timeWidth) + uint(userWidth) + uint(contentWidth);
    return width > sum ? int(width - sum + contentWidth) : contentWidth;
}

QList<int> LogTable::ColumnWidths(bool stretched) const
{
    const double width = GetLocalRect().width();
    // Each share is cut to whole pixels: a width of 401 gives 100, 100 and 200. `stretched` plays
    // no part here, as the shares already fill the object but for such a remainder.
    if (!fixColumn)
        return {int(width * 0.25), int(width * 0.25), int(width * 0.5)};
    return {timeWidth, userWidth, stretched ? EffectiveContentWidth() : int(contentWidth)};
}

void LogTable::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    // The title row counts as one more row of the same height. With a height of 200 and 5 body
    // rows this is int(200 / 6) = 33, which leaves 2 pixels at the bottom.
    const int rowHeight = int(r.height() / (rowCount + 1));
    const QColor grid(200, 200, 200);
    TableGrid::PaintFrame(painter, r, borderColor, m_Brush, titleBgColor, rowHeight, rowCount, rowHeight, grid);
    // The unstretched widths are enough for the drawing: no line follows the last column, and
    // PaintTitles centres its title in all the width that is left.
    const QList<int> widths = ColumnWidths(false);
    TableGrid::PaintColumnLines(painter, r, widths, grid);
    const int shown = LogTableRecord::Bounded(lang);
    TableGrid::PaintTitles(painter, r, rowHeight, widths,
                           {timeColumn[shown], userColumn[shown], contentColumn[shown]}, titleTextFont[shown], true);
}

int LogTable::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    // For an older target nothing at all is written, and the result is the same 0 as after a full
    // record.
    if (!context.TargetAtLeast(105))
        return 0;
    s << qint8(PanelFormat::ObjectMarker) << LogTableRecord::Kind << PanelRecord::PanelRect(*this);
    conditions.CompileDisplay(s, context);
    // The background colour stands in the record twice, here and before the border colour at the
    // end. The stream carries no field names, so position alone tells the values apart and neither
    // can be dropped.
    s << m_Brush.color();
    QVector<QFont> titleFonts;
    QStringList times, users, contents;
    // Collects by column and not by language: each of the three lists holds one title per used
    // language, so times[1] is the time title of the second language.
    for (int i = 0; i < LogTableRecord::UsedLanguages(); ++i) {
        times << timeColumn[i];
        users << userColumn[i];
        contents << contentColumn[i];
        titleFonts << Utility::SetFontSimSun16ToSonti16(titleTextFont[i].font);
    }
    s << titleFonts << QVector<QStringList>{times, users, contents};
    QFont body(Utility::GetFontSontiOrSimSun().family());
    // Qt refuses a pixel size of 0, so a stored 0 becomes 1. The fontTexts callback builds its
    // body font with the same limit, and the two have to agree.
    body.setPixelSize(qMax(1, int(fontSize)));
    s << QVector<QFont>{Utility::SetFontSimSun16ToSonti16(body)} << QVector<QColor>{fontColor};
    // With the 400 wide example a V107 target gets 80, 80 and 240, an older one 80, 80 and 160.
    for (int width : ColumnWidths(context.TargetAtLeast(107)))
        s << qint32(width);
    s << qint32(GetLocalRect().height() / (rowCount + 1));
    s << m_Brush.color() << borderColor << titleBgColor.color() << titleTextFont[0].color;
    return 0;
}

void LogTable::AddOwnOperations(ObjectType& operations)
{
    // The text bar sets the title row's colour and position; its font is
    // the dialog's.
    static const ObjectTextAccess access = [] {
        ObjectTextAccess text;
        text.layout = ObjectTextAccess::Layout::Language;
        text.controls = [](const QGraphicsItem*) { return int(ObjectTextAccess::Colour | ObjectTextAccess::Align); };
        text.style = [](QGraphicsItem* item, int, int lang) -> StcTextStyle* {
            return &static_cast<LogTable*>(item)->titleTextFont[LogTableRecord::Bounded(lang)];
        };
        text.displayedLang = [](const QGraphicsItem* item) { return int(static_cast<const LogTable*>(item)->lang); };
        // Bounds the number before narrowing it: cast first, 258 would turn into the valid
        // language 2 instead of 0.
        text.setDisplayedLang = [](QGraphicsItem* item, int shown) {
            static_cast<LogTable*>(item)->lang = quint8(LogTableRecord::Bounded(shown));
        };
        return text;
    }();
    // Only the address is kept, so the object behind it has to outlive this call; that is why it
    // is static.
    operations.textAccess = &access;
    operations.fontTexts = [](const QGraphicsItem* item, int langCount, FontTextSink& sink) {
        const auto* table = static_cast<const LogTable*>(item);
        // Stops at the smaller of the two counts, since langCount comes from outside and the
        // arrays end at LangCount.
        for (int i = 0; i < langCount && i < LangCount; ++i) {
            const QFont& font = table->titleTextFont[i].font;
            sink.AddText(font, table->timeColumn[i] + table->userColumn[i] + table->contentColumn[i]);
        }
        // the entries: times, names, values, the variables' names and the
        // panel's own words, in the panel's font at the entries' size
        QFont body(Utility::GetFontSontiOrSimSun().family());
        body.setPixelSize(qMax(1, int(table->fontSize)));
        QString texts;
        for (const char* text : LogTableRecord::PanelTexts)
            texts += QString::fromUtf8(text);
        // Without a project or its log variables the panel's own words are still added.
        if (g_HMI && g_HMI->logVarTable) {
            for (const StcLogVarItem& variable : g_HMI->logVarTable->variables)
                texts += variable.name;
        }
        sink.AddAscii(body, texts);
    };
}
