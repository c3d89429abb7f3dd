/*
 * Keeps a table object whose columns follow one history-data group of the project, draws it in the
 * editor as an empty table with titles, and writes it in two forms: the project record and the
 * panel record. The group is looked up by index in g_HMI at each use, while the flags and names of
 * its items sit in two lists that run parallel to the group's items. BindGroup rebuilds those
 * lists and FollowGroup renews them after a load or an edit. ItemColumns then reconciles lists and
 * group, and the widths, the drawing and the panel's column numbers are built from its result.
 */
#include "datatables/HistoryDataTable.h"

#include "common/PanelRecord.h"
#include "common/PropertyDialogKit.h"
#include "datatables/ColumnFit.h"
#include "datatables/TableGrid.h"
#include "EditorGlobals.h"
#include "FontTextSink.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "MultiLang.h"
#include "ObjectTextAccess.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QVector>

namespace HistoryDataTableRecord {

// The panel's object kind.
constexpr qint8 Kind = 9;
// The panel's columns before the items: the start time, from V106 on also
// the end time.
constexpr int TimeColumns = 2;
constexpr int OldTimeColumns = 1;

// A title in the interface language: the English one in the English
// interface, else the translated Chinese one.
QString DefaultTitle(const char* chinese, const char* english)
{
    // The lookup context has to match the one in the QT_TRANSLATE_NOOP marks where the titles are
    // passed in. When no translation is found, Qt returns the Chinese source text itself.
    return g_CurLang == QLatin1String("English") ? QString::fromLatin1(english)
                                                 : QCoreApplication::translate("GraphicsItem", chinese);
}

// Turns a stored or chosen language into an index for the per-language arrays: 5 stays 5, while 6
// and -1 both become 0.
int Bounded(int lang)
{
    return lang >= 0 && lang < HistoryDataTableData::LangCount ? lang : 0;
}

// Without a project or its language list the count is 1, so the loops over languages still handle
// language 0.
int UsedLanguages()
{
    return g_HMI && g_HMI->multiLang ? g_HMI->multiLang->UsedCount() : 1;
}

} // namespace HistoryDataTableRecord

using namespace HistoryDataTableRecord;

HistoryDataTableData::HistoryDataTableData()
    : columnTitleBgColor(QColor(175, 238, 238))
{
    ctrlAddr.wordFlag = true;
    // Each language starts with the same titles, worded in the interface language at the moment of
    // creation. They are stored texts from then on, so a later change of the interface language
    // does not reword them.
    for (int lang = 0; lang < LangCount; ++lang) {
        columnTitleFont[lang].color = Qt::blue;
        timeDateColTitle[lang] = DefaultTitle(QT_TRANSLATE_NOOP("GraphicsItem", "开始时间"), "Start Time");
        endTimeDateColTitle[lang] = DefaultTitle(QT_TRANSLATE_NOOP("GraphicsItem", "结束时间"), "End Time");
    }
    // The size is set in pixels because the panel record and the dialog read pixelSize(), which Qt
    // reports as -1 for a font sized in points.
    historyDataFont.font.setPixelSize(16);
}

HistoryDataTable::HistoryDataTable(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    // The languages are set before the group is bound, because BindGroup picks the item names by
    // historyDataLang.
    columnTitleLang = quint8(Bounded(PropertyDialogKit::MainDisplayLanguage()));
    historyDataLang = columnTitleLang;
    // A new table shows the first group of the project. With no groups the item lists stay empty
    // and Group() returns null.
    if (g_HMI && g_HMI->hisdataSampleSet && !g_HMI->hisdataSampleSet->groups.isEmpty())
        BindGroup(g_HMI->hisdataSampleSet->groups.first(), 0);
}

// Built on the first call and shared by all tables. The entries capture nothing and reach the
// register through the data passed to them, so one table of entries serves every object.
const AddressTable<HistoryDataTableData>& HistoryDataTable::Addresses()
{
    using Data = HistoryDataTableData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // The control register and the nine after it: the panel never reads
    // them, but older projects may have one set.
    static const AddressTable<Data> table(
        {{Row{QT_TRANSLATE_NOOP("AddressRoles", "-控制地址"), [](Data& d) -> StcAddr& { return d.ctrlAddr; }, true,
              [](const Data&) { return WordRead(DataType_UInt16); },
              [](const Data& d, const AddressWalk&) { return d.enCtrlAddr; }, nullptr, ControlSlot, "", "",
              [](const Data&, const AddressWalk&) {
                  return QList<AddressUse>{AddressUse{AddressUse::Read, 10, false}};
              }}},
         {DisplayCondition<Data>()}});
    return table;
}

// The order of the entries is the order of the fields in the project record, for writing as well
// as reading. Moving or inserting an entry shifts whatever follows it in existing projects, so a
// new field needs a Since condition or a version test of its own, as the end-time fields have.
const RecordLayout<HistoryDataTable>& HistoryDataTable::Record()
{
    using Layout = RecordLayout<HistoryDataTable>;
    using T = HistoryDataTable;
    static const Layout layout = {
        ObjectRecord::HeadRecord<T>(),
        Layout::Value(&T::borderColor),
        Layout::Value(&T::m_Brush),
        Layout::Value(&T::enCtrlAddr),
        Layout::Value(&T::ctrlAddr),
        // the languages the editor draws follow its language selector
        Layout::Value(&T::columnTitleLang),
        Layout::OnRead([](T& t, const RecordContext&) { t.columnTitleLang = 0; }),
        Layout::Each(&T::columnTitleFont),
        // each language's start title, then from V106 on its end title
        Layout::Custom(
            [](QDataStream& s, const T& t) {
                // The titles are interleaved: start 0, end 0, start 1, end 1 and so on up to
                // language 5. The reader below has to keep the same pairing.
                for (int lang = 0; lang < LangCount; ++lang)
                    s << t.timeDateColTitle[lang] << t.endTimeDateColTitle[lang];
            },
            [](QDataStream& s, T& t, const RecordContext& context) {
                // A project before V106 holds six titles here instead of twelve. Reading an end
                // title from it would consume the bytes of the next field; skipping it leaves the
                // end titles with the constructor's defaults.
                const bool endTitles = context.ProjectAtLeast("V106");
                for (int lang = 0; lang < LangCount; ++lang) {
                    s >> t.timeDateColTitle[lang];
                    if (endTitles)
                        s >> t.endTimeDateColTitle[lang];
                }
                return true;
            }),
        Layout::Value(&T::columnTitleBgColor),
        Layout::Value(&T::enShowTimeDateCol),
        Layout::Value(&T::enShowEndTimeDateCol).Since("V106"),
        Layout::Value(&T::enShowSeqNumberCol),
        Layout::Value(&T::timeShowFormat),
        Layout::Value(&T::dateShowFormat),
        Layout{Layout::Value(&T::endTimeShowFormat), Layout::Value(&T::endDateShowFormat)}.Since("V106"),
        Layout::Value(&T::historyDataFont),
        Layout::Value(&T::numVisibleRows),
        Layout::Value(&T::enFixedColumnWidth),
        Layout::Value(&T::fixedColumnWidth),
        Layout::Value(&T::historyDataLang),
        Layout::OnRead([](T& t, const RecordContext&) { t.historyDataLang = 0; }),
        Layout::Value(&T::hisdataIndex),
        Layout::Value(&T::enShowAllData),
        // the flags, as many as the stream still holds of the count
        Layout::Custom([](QDataStream& s, const T& t) { s << t.historyDataShow; },
                       [](QDataStream& s, T& t, const RecordContext&) {
                           quint32 count = 0;
                           s >> count;
                           t.historyDataShow.clear();
                           // The count comes from the stream, so the test for its end stops a
                           // count larger than the remaining data from adding flags that were
                           // never read. ItemColumns and FollowGroup treat flags missing from the
                           // list as shown.
                           for (quint32 i = 0; i < count && !s.atEnd(); ++i) {
                               bool shown = true;
                               s >> shown;
                               t.historyDataShow << shown;
                           }
                           return true;
                       }),
        Layout::Value(&T::historyDataName),
        Layout::OnRead([](T& t, const RecordContext&) {
            // This step stands after the index, the language and both lists, since Group() needs
            // the index and FollowGroup overwrites the names just read with the group's current
            // ones in language 0. If the group does not exist, the names from the record stay in
            // use.
            if (const StcHisdataSample* group = t.Group())
                t.FollowGroup(*group);
        }),
        Layout::Block(ObjectConditions::DisplayRecord(), &T::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

// The pointer leads into the project's own list, so use it at once and do not keep it across a
// change to that list.
const StcHisdataSample* HistoryDataTable::Group() const
{
    if (!g_HMI || !g_HMI->hisdataSampleSet)
        return nullptr;
    const QList<StcHisdataSample>& groups = g_HMI->hisdataSampleSet->groups;
    // With three groups, indexes 0 to 2 give a group; 3 or a negative index gives null, which
    // callers must expect.
    return hisdataIndex >= 0 && hisdataIndex < groups.size() ? &groups.at(hisdataIndex) : nullptr;
}

// Gives an empty text when the group or the item does not exist. ItemColumns uses it for items the
// name list does not reach.
QString HistoryDataTable::ItemName(int item, int lang) const
{
    const StcHisdataSample* group = Group();
    return group && item < group->items.size() ? group->items.at(item).names[Bounded(lang)] : QString();
}

QList<HistoryDataTable::ItemColumn> HistoryDataTable::ItemColumns() const
{
    const StcHisdataSample* group = Group();
    // The group's item count wins over the lists. With 5 items, 3 flags and 4 names there are 5
    // columns: items 3 and 4 count as shown, and item 4 takes its name from the group. Without a
    // group, 2 flags and 4 names give 4 columns, the last two shown.
    const int count = group ? group->items.size() : qMax(historyDataShow.size(), historyDataName.size());
    QList<ItemColumn> columns;
    for (int item = 0; item < count; ++item) {
        columns << ItemColumn{item < historyDataShow.size() ? historyDataShow.at(item) : true,
                              item < historyDataName.size() ? historyDataName.at(item)
                                                            : ItemName(item, historyDataLang)};
    }
    return columns;
}

void HistoryDataTable::BindGroup(const StcHisdataSample& group, int index)
{
    // The index is stored as given and must be the position of this very group, because Group()
    // later finds it by the index alone.
    hisdataIndex = index;
    historyDataShow.clear();
    historyDataName.clear();
    for (const StcHisdataItem& item : group.items) {
        historyDataShow << true;
        historyDataName << item.names[Bounded(historyDataLang)];
    }
}

void HistoryDataTable::FollowGroup(const StcHisdataSample& group, bool trim)
{
    const int lang = Bounded(historyDataLang);
    // Items beyond the known flags get a flag and a name together. With 2 entries in each list and
    // 4 items in the group, items 2 and 3 are added here and the loop below renews all four names.
    // Flags already present are not touched; they belong to a position, not to a particular item.
    for (int item = historyDataShow.size(); item < group.items.size(); ++item) {
        historyDataShow << true;
        historyDataName << group.items.at(item).names[lang];
    }
    // This pass also covers a name list shorter than the flag list: with 4 flags, 2 names and 4
    // items the loop above adds nothing, and names 2 and 3 are appended here.
    for (int item = 0; item < group.items.size(); ++item) {
        if (item < historyDataName.size())
            historyDataName[item] = group.items.at(item).names[lang];
        else
            historyDataName << group.items.at(item).names[lang];
    }
    if (trim) {
        // Five entries for a group of three items are cut to the first three; a list that is
        // already short enough comes back whole from mid().
        historyDataShow = historyDataShow.mid(0, group.items.size());
        historyDataName = historyDataName.mid(0, group.items.size());
    }
}

int HistoryDataTable::TitleLanguage() const
{
    return Bounded(columnTitleLang);
}

HistoryDataTable::Layout HistoryDataTable::ColumnLayout() const
{
    const QRectF r = GetLocalRect();
    const int lang = TitleLanguage();
    const QFontMetrics metrics(columnTitleFont[lang].font);
    const int fixed = fixedColumnWidth;
    // A title 100 pixels wide asks for 120. An empty title would ask for nothing, so it takes the
    // fixed width instead, even when fixed widths are switched off.
    const auto timeColumn = [&](const QString& title) {
        const int text = metrics.horizontalAdvance(title);
        return text == 0 || enFixedColumnWidth ? fixed : int(text * 1.2);
    };
    // The widths are collected in the order start time, end time, shown items. The titles in
    // paint() are gathered in the same order and under the same conditions, so a change to one
    // needs the same change in the other.
    QList<int> natural;
    if (enShowTimeDateCol)
        natural << timeColumn(timeDateColTitle[lang]);
    if (enShowEndTimeDateCol)
        natural << timeColumn(endTimeDateColTitle[lang]);
    for (const ItemColumn& column : ItemColumns()) {
        if (column.shown)
            natural << (enFixedColumnWidth ? fixed : int(metrics.horizontalAdvance(column.name) * 1.5));
    }
    Layout layout;
    // The extra 1 counts the title row and keeps the divisor above zero. At a height of 200 with 4
    // body rows, 200 / 5 - 0.5 is 39.5, stored as 39.
    layout.rowHeight = qint16(int(r.height() / (numVisibleRows + 1) - 0.5));
    layout.widths = enFixedColumnWidth ? ColumnFit::Fixed(natural.size(), fixed, r.width())
                                       : ColumnFit::Share(natural, r.width());
    return layout;
}

void HistoryDataTable::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    const int lang = TitleLanguage();
    // The drawing works out its own row height in whole pixels instead of taking the one in
    // Layout: a height of 203 with 4 body rows gives 40.6, drawn as 40.
    const double rowHeight = quint16(r.height() / (numVisibleRows + 1));
    TableGrid::PaintFrame(painter, r, borderColor, m_Brush, columnTitleBgColor, rowHeight, numVisibleRows,
                          rowHeight, QColor(210, 210, 210));
    const Layout layout = ColumnLayout();
    TableGrid::PaintColumnLines(painter, r, layout.widths, QColor(210, 210, 210));
    // Titles and widths are matched by position, so a hidden column must be left out of both.
    QStringList titles;
    if (enShowTimeDateCol)
        titles << timeDateColTitle[lang];
    if (enShowEndTimeDateCol)
        titles << endTimeDateColTitle[lang];
    for (const ItemColumn& column : ItemColumns()) {
        if (column.shown)
            titles << column.name;
    }
    TableGrid::PaintTitles(painter, r, rowHeight, layout.widths, titles, columnTitleFont[lang]);
}

// Writes one list of texts per column, each holding one text per used language. Hidden columns are
// included, because CompileToPanel numbers them too and names the hidden ones separately. The
// group must exist; CompileToPanel has returned before this call if it does not.
void HistoryDataTable::WriteTitles(QDataStream& s, const RecordContext& context) const
{
    const int languages = UsedLanguages();
    const StcHisdataSample* group = Group();
    QVector<QStringList> titles;
    // Taking the array by reference keeps its length in the type, so a text array with another
    // number of languages does not compile.
    const auto perLanguage = [&](const QString (&texts)[LangCount]) {
        QStringList list;
        for (int lang = 0; lang < languages; ++lang)
            list << texts[lang];
        return list;
    };
    titles << perLanguage(timeDateColTitle);
    // The end title has to be present exactly when CompileToPanel numbers an end column, or the
    // item titles would move by one column.
    if (context.TargetAtLeast(106))
        titles << perLanguage(endTimeDateColTitle);
    for (const StcHisdataItem& item : group->items)
        titles << perLanguage(item.names);
    s << titles;
}

int HistoryDataTable::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    const StcHisdataSample* group = Group();
    // The return comes before the first byte is written, so a missing group leaves no partial
    // record in the stream.
    if (!group)
        return 0;
    const bool withEnd = context.TargetAtLeast(106);
    const QList<ItemColumn> items = ItemColumns();
    s << qint8(PanelFormat::ObjectMarker) << Kind << PanelRecord::PanelRect(*this);
    conditions.CompileDisplay(s, context);
    s << qint16(hisdataIndex);
    // Four parallel lists with one entry per item of the group, hidden items included. Target 102
    // gets none of them.
    if (!context.TargetIs(102)) {
        QList<qint8> fractions;
        QList<bool> scaling;
        QList<float> gains, offsets;
        for (const StcHisdataItem& item : group->items) {
            fractions << item.fracDigits;
            scaling << item.scaling;
            gains << item.gain;
            offsets << item.offset;
        }
        s << fractions << scaling << gains << offsets;
    }
    // Column numbers count hidden columns as well. With three items, the middle one hidden and the
    // end time switched off, a target from 106 on gets columns 0 to 4 with 1 and 3 hidden; an
    // older one gets columns 0 to 3 with 2 hidden.
    const int firstItem = withEnd ? TimeColumns : OldTimeColumns;
    QList<qint16> columns{0};
    if (withEnd)
        columns << 1;
    QList<qint16> hidden;
    if (!enShowTimeDateCol)
        hidden << 0;
    if (withEnd && !enShowEndTimeDateCol)
        hidden << 1;
    int shownItems = 0;
    for (int item = 0; item < items.size(); ++item) {
        columns << qint16(firstItem + item);
        if (items.at(item).shown)
            ++shownItems;
        else
            hidden << qint16(firstItem + item);
    }
    s << columns;
    WriteTitles(s, context);
    // The time comes before the date in one text; the defaults give "hh:mm yy/MM/dd".
    s << timeShowFormat + QLatin1Char(' ') + dateShowFormat;
    if (withEnd)
        s << endTimeShowFormat + QLatin1Char(' ') + endDateShowFormat;
    s << hidden;
    const QRectF r = GetLocalRect();
    if (withEnd) {
        // Unlike the column and title lists, the widths cover shown columns only. The count
        // written after them is the number of those columns.
        const Layout layout = ColumnLayout();
        QList<qint16> widths;
        for (int width : layout.widths)
            widths << qint16(width);
        s << widths << layout.rowHeight
          << qint16(int(enShowTimeDateCol) + int(enShowEndTimeDateCol) + shownItems);
    } else {
        // the old panels take one width for every column, the start time two
        const int shown = int(enShowTimeDateCol) + shownItems;
        // The start time counts twice: with it and three items shown there are 5 units, so a table
        // 400 wide gives 80 per unit. The lower bound of 1 avoids a division by zero when no
        // column is shown.
        const int units = qMax(1, shown + int(enShowTimeDateCol));
        s << qint16(enFixedColumnWidth ? fixedColumnWidth : int(r.width() / units))
          << qint16(int(r.height() / (numVisibleRows + 1))) << qint16(shown);
    }
    // The record has room for a single title colour, taken from language 0; the dialog gives the
    // same colour to every language.
    s << enShowTimeDateCol << enShowSeqNumberCol << m_Brush.color() << borderColor
      << columnTitleBgColor.color() << columnTitleFont[0].color << historyDataFont.color
      << QString::number(historyDataFont.font.pixelSize());
    // A family of Latin letters is the panel's own (SimSun at 16 pixels
    // the panel knows as "宋体"); any other goes into the style sheet quoted.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QStringList families;
    QStringList sizes;
    for (int lang = 0; lang < UsedLanguages(); ++lang) {
        const QFont& font = columnTitleFont[lang].font;
        // One Latin letter anywhere in the name is enough for the first case. A family named "宋体"
        // has none and is written with the quotes around it.
        families << (font.family().contains(latin) ? Utility::SetFontSimSun16ToSonti16(font).family()
                                                   : QLatin1Char('"') + font.family() + QLatin1Char('"'));
        sizes << QString::number(font.pixelSize());
    }
    s << families << sizes;
    return 0;
}

void HistoryDataTable::AddOwnOperations(ObjectType& operations)
{
    // The callbacks receive plain graphics items and cast them without a check, so these
    // operations may be attached to this object type only.
    operations.dataBinding = [](const QGraphicsItem* item) {
        return ObjectType::DataBinding{ObjectType::DataBinding::HistoryGroup,
                                       static_cast<const HistoryDataTable*>(item)->hisdataIndex};
    };
    operations.followDataSource = [](QGraphicsItem* item, const ObjectType::DataSource& source) {
        auto* table = static_cast<HistoryDataTable*>(item);
        if (!source.group)
            return false;
        // Binding anew moves the table to the group at position 0 and shows every item. Otherwise
        // the table keeps its index and flags, and entries beyond the edited group's items are
        // dropped.
        if (source.bindAnew)
            table->BindGroup(*source.group, 0);
        else
            table->FollowGroup(*source.group, true);
        table->update();
        return false;
    };
    // Every table shows all items of its group again, named in its own
    // language.
    operations.followDataRemoval = [](QGraphicsItem* item, int removed) {
        auto* table = static_cast<HistoryDataTable*>(item);
        // After the removal of group 1, a table on group 3 moves to 2 and still shows the same
        // data. A table on group 1 keeps its index and takes the group that moved up. The lookup
        // below uses the new index, so the removed group must already be out of the project's
        // list.
        if (table->hisdataIndex > removed)
            --table->hisdataIndex;
        table->historyDataShow.clear();
        table->historyDataName.clear();
        // If the removed group was the last one, a table that showed it finds no group here and is
        // left with empty lists.
        if (const StcHisdataSample* group = table->Group())
            table->BindGroup(*group, table->hisdataIndex);
        table->update();
    };
    // The text bar edits the title row's style of the language drawn.
    static const ObjectTextAccess access = [] {
        ObjectTextAccess text;
        text.layout = ObjectTextAccess::Layout::Language;
        text.style = [](QGraphicsItem* item, int, int lang) -> StcTextStyle* {
            // The pointer leads into the object itself, so what the text bar writes through it
            // changes the table directly.
            return &static_cast<HistoryDataTable*>(item)->columnTitleFont[Bounded(lang)];
        };
        text.displayedLang = [](const QGraphicsItem* item) {
            return int(static_cast<const HistoryDataTable*>(item)->columnTitleLang);
        };
        text.setDisplayedLang = [](QGraphicsItem* item, int lang) {
            auto* table = static_cast<HistoryDataTable*>(item);
            table->columnTitleLang = quint8(Bounded(lang));
            // The item names share the language of the titles, so both settings move together.
            table->historyDataLang = table->columnTitleLang;
        };
        return text;
    }();
    // Only the address is handed over, which is why the access object is static: it has to outlive
    // this call.
    operations.textAccess = &access;
    // The titles of every language the panel gets, and the rows' values,
    // times and dates in the panel's own font at the rows' size.
    operations.fontTexts = [](const QGraphicsItem* item, int langCount, FontTextSink& sink) {
        const auto* table = static_cast<const HistoryDataTable*>(item);
        const StcHisdataSample* group = table->Group();
        // The end titles are passed on even when their column is hidden. Without a group only the
        // time titles are collected for each language.
        for (int lang = 0; lang < langCount && lang < LangCount; ++lang) {
            const QFont& font = table->columnTitleFont[lang].font;
            sink.AddText(font, table->timeDateColTitle[lang]);
            sink.AddText(font, table->endTimeDateColTitle[lang]);
            for (const StcHisdataItem& entry : group ? group->items : QList<StcHisdataItem>())
                sink.AddText(font, entry.names[lang]);
        }
        QFont rows = Utility::GetFontSontiOrSimSun();
        // pixelSize() is -1 for a font sized in points, and Qt accepts only pixel sizes above
        // zero.
        rows.setPixelSize(qMax(1, table->historyDataFont.font.pixelSize()));
        sink.AddAscii(rows, QString());
    };
}
