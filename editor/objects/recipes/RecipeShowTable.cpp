/*
 * Keeps a recipe table's stored settings, draws its title row and grid in the editor, and writes
 * its panel record. The settings hold the recipe's place in the project list, not the recipe, so
 * the lookup runs again for a binding, a font list or a build and can come back null. Binding to a
 * recipe rebuilds the cached ratio flags and names, while following it refreshes only the layout
 * direction and component names, as happens after a load. Painting and the panel record from V106
 * on take their column widths from one layout calculation, so the editor view and the compiled
 * table stay in step. A change to the order of the stored record or of the panel stream changes
 * the format its reader expects.
 */
#include "recipes/RecipeShowTable.h"

#include "EditorGlobals.h"
#include "FontTextSink.h"
#include "HMI.h"
#include "MultiLang.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeRegistry.h"
#include "PanelFormat.h"
#include "RecipeDataSet.h"
#include "RecordContext.h"
#include "ShownState.h"
#include "StcRecipe.h"
#include "Utility.h"
#include "common/PanelRecord.h"
#include "common/StateFace.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace RecipeShowTableRecord {

// The kind byte that follows the object marker in the panel record.
constexpr qint8 Kind = 13;

// Turns a language number into a valid index for the per-language arrays. A number out of range
// becomes 0, the first language, not the nearest valid one: both -1 and LangCount give 0.
int Bounded(int lang)
{
    return lang >= 0 && lang < RecipeShowTableData::LangCount ? lang : 0;
}

// What a title may hold on a V108 panel: CJK ideographs, their common
// punctuation, printable ASCII and a few controls.
bool TitleFitsV108(const QString& title)
{
    // The class is negated, so a single match means one character outside the permitted set. The
    // object is static because compiling the pattern is costly and the check runs once a language.
    static const QRegularExpression other(QStringLiteral(
        "[^\\x{4E00}-\\x{9FA5}\\x{3002}\\x{FF1F}\\x{FF01}\\x{3010}\\x{3011}\\x{FF0C}\\x{3001}\\x{FF1B}\\x{FF1A}"
        "\\x{300C}\\x{300D}\\x{300E}\\x{300F}\\x{2019}\\x{201C}\\x{201D}\\x{2018}\\x{FF08}\\x{FF09}\\x{3014}"
        "\\x{3015}\\x{2026}\\x{2013}\\x{FF0E}\\x{2014}\\x{300A}\\x{300B}\\x{3008}\\x{3009}\\x{FFE5}\\x{00B7}"
        "\\x{20}-\\x{7E}\\x{00}\\x{09}-\\x{0B}]"));
    // An empty title has no character to match and therefore fits.
    return !other.match(title).hasMatch();
}

// A family as the panel's style sheet takes it: quoted when it has no
// Latin letter, else as the panel's own face of it.
QString PanelFamily(const QFont& font)
{
    // One Latin letter anywhere in the family name is enough to take the second path. The quotes
    // are part of the returned string and go into the record with it.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    if (!font.family().contains(latin))
        return QLatin1Char('"') + font.family() + QLatin1Char('"');
    return Utility::SetFontSimSun16ToSonti16(font).family();
}

// Streams the values as a Qt list: a 32-bit count, then two bytes a value. An empty list still
// writes its count, so the fields after it keep their place. Values must fit 16 bits, as the cast
// cuts off the rest.
void WriteShorts(QDataStream& s, const QList<int>& values)
{
    QList<qint16> list;
    for (int value : values)
        list << qint16(value);
    s << list;
}

} // namespace RecipeShowTableRecord

// Gives a new table the same default title in each language and binds it to the first recipe if
// the project has one. Without a recipe the flags and names stay empty.
RecipeShowTableData::RecipeShowTableData()
    : titleBgBrush(QColor(0, 255, 155), Qt::SolidPattern)
{
    const QString title = g_CurLang == QLatin1String("English")
                              ? QStringLiteral("Part Name")
                              : QCoreApplication::translate("RecipeShowTable", "成分名");
    for (int lang = 0; lang < LangCount; ++lang) {
        titleStyles[lang].color = Qt::blue;
        columnTitles[lang] = title;
    }
    dataStyle.font.setPixelSize(16);
    // Must be set before BindRecipe, which picks the ratio and component names by this language.
    nameLang = quint8(RecipeShowTableRecord::Bounded(ShownState::Instance()->LanguageIndex()));
    if (g_HMI && g_HMI->recipeDataSet && !g_HMI->recipeDataSet->recipes.isEmpty())
        BindRecipe(0);
}

// Looks the recipe up by its place on each call. The pointer leads into the project's own list, so
// use it at once and don't keep it across a change to that list. The place is unsigned, which is
// why only the upper end is checked.
const StcRecipe* RecipeShowTableData::Recipe() const
{
    if (!g_HMI || !g_HMI->recipeDataSet || recipeGroup >= g_HMI->recipeDataSet->recipes.size())
        return nullptr;
    return &g_HMI->recipeDataSet->recipes.at(recipeGroup);
}

// Rebuilds both cached lists with one entry a ratio: a recipe of three ratios gives three true
// flags and three names. If no recipe stands at the place, both lists end up empty.
void RecipeShowTableData::BindRecipe(int group)
{
    recipeGroup = quint8(group);
    shownFlags.clear();
    ratioNames.clear();
    if (const StcRecipe* recipe = Recipe()) {
        for (int ratio = 0; ratio < recipe->ratioCount; ++ratio) {
            shownFlags << true;
            // value() yields an empty string where the recipe has fewer names than ratios, so the
            // two lists keep equal lengths.
            ratioNames << recipe->ratioNames[nameLang].value(ratio);
        }
    }
    FollowRecipe();
}

// Refreshes what isn't stored with the table. The component names are cleared before the lookup,
// so a missing recipe leaves none behind, while the layout direction then keeps its last value.
void RecipeShowTableData::FollowRecipe()
{
    componentNames.clear();
    const StcRecipe* recipe = Recipe();
    if (!recipe)
        return;
    exchanged = recipe->exchangeTable;
    // The language may come straight from a loaded record, so it is bounded before it indexes the
    // name arrays.
    nameLang = quint8(RecipeShowTableRecord::Bounded(nameLang));
    for (const StcRecipePart& part : recipe->parts)
        componentNames << part.names[nameLang];
}

int RecipeShowTableData::ShownCount() const
{
    return int(std::count(shownFlags.begin(), shownFlags.end(), true));
}

// The white background is set on the object's own brush, because it isn't part of the table's data
// and its constructor can't set it.
RecipeShowTable::RecipeShowTable(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    SetBrushColor(Qt::white);
}

const AddressTable<RecipeShowTableData>& RecipeShowTable::Addresses()
{
    using Data = RecipeShowTableData;
    using namespace AddressRows;
    static const AddressTable<Data> table({Strict<Data>({DisplayCondition<Data>()})});
    return table;
}

// Lists the fields in the order they are stored. The steps on reading depend on their place: the
// font check follows the styles it inspects, and FollowRecipe comes last because it needs the
// recipe's place and the name language already read.
const RecordLayout<RecipeShowTable>& RecipeShowTable::Record()
{
    using Layout = RecordLayout<RecipeShowTable>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<RecipeShowTable>(),
        Layout::Value(&RecipeShowTable::borderColour),
        Layout::Value(&RecipeShowTable::m_Brush),
        Layout::Value(&RecipeShowTable::editorLang),
        Layout::OnRead([](RecipeShowTable& table, const RecordContext&) { table.editorLang = 0; }),
        Layout::Each(&RecipeShowTable::titleStyles),
        Layout::OnRead([](RecipeShowTable& table, const RecordContext& context) {
            const QString name = ObjectTypeRegistry::DialogPrefix(Type)
                                 + QStringLiteral("%1").arg(int(quint16(table.GetControlNo())), 4, 10, QLatin1Char('0'));
            StateFace::NoteLostStyleFonts(
                table.titleStyles,
                QCoreApplication::translate("RecipeShowTable",
                                            "编号为%1 的配方显示表控件的列标题在语言%2下丢失字体%3，下载后触摸屏可能无"
                                            "法显示字体,请重新设置该控件的字体!"),
                name, context);
        }),
        Layout::Value(&RecipeShowTable::titleBgBrush),
        Layout::Each(&RecipeShowTable::columnTitles),
        Layout::Value(&RecipeShowTable::fixedWidthOn),
        Layout::Value(&RecipeShowTable::fixedWidth),
        Layout::Value(&RecipeShowTable::dataStyle),
        Layout::Value(&RecipeShowTable::visibleRows),
        Layout::Value(&RecipeShowTable::nameLang),
        Layout::Value(&RecipeShowTable::recipeGroup),
        Layout::Value(&RecipeShowTable::showAll),
        // a stored count is trusted no further than the record's bytes
        Layout::Custom(
            [](QDataStream& s, const RecipeShowTable& table) {
                // The flags take four bytes of count and one byte each, so three flags use seven
                // bytes. The reader below must mirror this.
                s << qint32(table.shownFlags.size());
                for (bool shown : table.shownFlags)
                    s << shown;
            },
            [](QDataStream& s, RecipeShowTable& table, const RecordContext&) {
                qint32 count = 0;
                s >> count;
                table.shownFlags.clear();
                // A zero or negative count reads nothing. A count of 1000 with three bytes left in
                // the stream ends after three flags instead of running on.
                for (qint32 i = 0; i < count && !s.atEnd() && s.status() == QDataStream::Ok; ++i) {
                    bool shown = false;
                    s >> shown;
                    table.shownFlags << shown;
                }
                return s.status() == QDataStream::Ok;
            }),
        Layout::Value(&RecipeShowTable::ratioNames),
        Layout::Block(ObjectConditions::DisplayRecord(), &RecipeShowTable::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
        Layout::OnRead([](RecipeShowTable& table, const RecordContext&) { table.FollowRecipe(); }),
    };
    return layout;
}

// Registers the callbacks through which the editor handles this type without knowing its class.
// Each one casts the item to RecipeShowTable unchecked, so the operations may only be used with
// items of this type.
void RecipeShowTable::AddOwnOperations(ObjectType& operations)
{
    operations.dataBinding = [](const QGraphicsItem* item) {
        return ObjectType::DataBinding{ObjectType::DataBinding::Recipe,
                                       int(static_cast<const RecipeShowTable*>(item)->recipeGroup)};
    };
    // A table below the deleted recipe shows the same recipe as before and
    // keeps its choice of ratios.
    operations.followDataRemoval = [](QGraphicsItem* item, int removed) {
        auto* table = static_cast<RecipeShowTable*>(item);
        if (table->recipeGroup <= removed)
            return;
        table->BindRecipe(table->recipeGroup - 1);
        table->update();
    };
    // The text bar edits the title row's style of the language drawn.
    static const ObjectTextAccess access = [] {
        ObjectTextAccess text;
        text.layout = ObjectTextAccess::Layout::Language;
        text.style = [](QGraphicsItem* item, int, int lang) -> StcTextStyle* {
            return &static_cast<RecipeShowTable*>(item)->titleStyles[RecipeShowTableRecord::Bounded(lang)];
        };
        text.displayedLang = [](const QGraphicsItem* item) {
            return int(static_cast<const RecipeShowTable*>(item)->editorLang);
        };
        text.setDisplayedLang = [](QGraphicsItem* item, int lang) {
            // Bounded on the way in, so an unknown language shows the first one's style.
            static_cast<RecipeShowTable*>(item)->editorLang = quint8(RecipeShowTableRecord::Bounded(lang));
        };
        return text;
    }();
    operations.textAccess = &access;
    // The titles and names of every language the panel gets, and the values
    // in the panel's own font at the cells' size. The cells' first column
    // names the components (the ratios when exchanged), so that font holds
    // those names too.
    operations.fontTexts = [](const QGraphicsItem* item, int langCount, FontTextSink& sink) {
        const auto* table = static_cast<const RecipeShowTable*>(item);
        const StcRecipe* recipe = table->Recipe();
        QString rowNames;
        // Both limits are needed: langCount is the caller's, LangCount the size of the title
        // arrays. The titles are added even when the recipe is gone, since they belong to the
        // table.
        for (int lang = 0; lang < langCount && lang < LangCount; ++lang) {
            const QFont& font = table->titleStyles[lang].font;
            sink.AddText(font, table->columnTitles[lang]);
            if (!recipe)
                continue;
            for (const QString& name : recipe->ratioNames[lang])
                sink.AddText(font, name);
            for (const StcRecipePart& part : recipe->parts) {
                sink.AddText(font, part.names[lang]);
                if (!recipe->exchangeTable)
                    rowNames += part.names[lang];
            }
            if (recipe->exchangeTable)
                rowNames += recipe->ratioNames[lang].join(QString());
        }
        QFont cells = Utility::GetFontSontiOrSimSun();
        // A font sized in points reports a pixel size of -1, and Qt accepts only sizes above zero,
        // hence the lower limit of 1.
        cells.setPixelSize(qMax(1, table->dataStyle.font.pixelSize()));
        sink.AddAscii(cells, rowNames);
    };
}

// With natural widths 40, 100, 60 and a width of 300, the first share is 100; it covers the
// narrowest column, so all three become 100. With 120, 150, 200 the share of 100 misses 120, the
// next is (300 - 120) / 2 = 90, then 30, and the columns keep their widths, 470 in total. A share
// that misses the narrowest column only shrinks afterwards, so the result is either equal columns
// or the natural ones.
QList<int> RecipeShowTable::FitColumnWidths(const QList<int>& natural, double width)
{
    const int n = natural.size();
    QList<int> order;
    for (int i = 0; i < n; ++i)
        order << i;
    // Sorts column numbers rather than widths, so that each result can go back to its own column.
    // Equal widths keep their left-to-right order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return natural.at(a) < natural.at(b); });
    QList<int> widths = natural;
    double consumed = 0;
    for (int i = 0; i < n; ++i) {
        const double share = (width - consumed) / (n - i);
        if (share >= natural.at(order.at(i))) {
            // The fraction is dropped: 200 shared by three columns gives 66 each and leaves two
            // pixels over.
            for (int at = i; at < n; ++at)
                widths[order.at(at)] = int(share);
            break;
        }
        consumed += natural.at(order.at(i));
    }
    return widths;
}

// Gives one name for each true flag, empty if no name is cached, so the names line up with the
// ratio widths after the first column.
QStringList RecipeShowTable::ShownRatioNames() const
{
    QStringList names;
    for (int i = 0; i < shownFlags.size(); ++i) {
        if (shownFlags.at(i))
            names << ratioNames.value(i);
    }
    return names;
}

// Measures text in the font of the language being painted, though the names are in the name
// language, just as paint() draws them. Both width lists start with the first column and so are
// never empty, which the calls to last() rely on.
RecipeTableLayout RecipeShowTable::Layout() const
{
    const QRectF rect = GetLocalRect();
    const QFontMetrics metrics(titleStyles[RecipeShowTableRecord::Bounded(editorLang)].font);
    const auto natural = [&](const QString& text) {
        return fixedWidthOn ? int(fixedWidth) : int(1.5 * metrics.horizontalAdvance(text));
    };
    RecipeTableLayout layout;
    // One row is added for the title. A height of 200 with four data rows gives 200 / 5 - 0.5 =
    // 39.5, cut to 39.
    layout.rowHeight = int(rect.height() / (visibleRows + 1) - 0.5);
    const int titleWidth = metrics.horizontalAdvance(columnTitles[RecipeShowTableRecord::Bounded(nameLang)]);
    // An empty title has no width to scale, so its column falls back to the fixed width even when
    // that option is off. A title 60 pixels wide gets 90.
    const int first = titleWidth == 0 || fixedWidthOn ? int(fixedWidth) : int(1.5 * titleWidth);
    QList<int> ratios{first};
    for (const QString& name : ShownRatioNames())
        ratios << natural(name);
    QList<int> components{first};
    for (const QString& name : componentNames)
        components << natural(name);
    const QList<int>& reference = exchanged ? components : ratios;
    const int sum = std::accumulate(reference.begin(), reference.end(), 0);
    const auto fitted = [&](const QList<int>& list) {
        return fixedWidthOn ? list : FitColumnWidths(list, rect.width());
    };
    layout.ratioWidths = fitted(ratios);
    layout.activeWidths = exchanged ? fitted(components) : layout.ratioWidths;
    // With fixed widths the last column takes up the space left over. Three columns of 80 in a
    // width of 400 make 240, so the last becomes 400 - 240 + 80 = 240. A table narrower than its
    // columns is left alone and cut off when drawn.
    if (fixedWidthOn && rect.width() > sum) {
        const int last = int(rect.width() - sum + fixedWidth);
        layout.ratioWidths.last() = last;
        layout.activeWidths.last() = last;
    }
    return layout;
}

// Draws from back to front: the background first, then the title row over it, the grid, and the
// title texts last. A different order would let the fills cover the lines or the text.
void RecipeShowTable::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    const RecipeTableLayout layout = Layout();
    painter->setPen(QPen(borderColour, 1));
    painter->setBrush(m_Brush);
    painter->drawRect(r);
    const int pitch = int(r.height() / (visibleRows + 1));
    painter->setBrush(titleBgBrush);
    painter->drawRect(QRectF(r.x(), r.y(), r.width(), pitch));
    painter->setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int j = 1; j <= visibleRows; ++j)
        painter->drawLine(QPointF(r.x(), r.y() + j * pitch), QPointF(r.right(), r.y() + j * pitch));
    double x = 0;
    // Draws the line on the right of each column but the last, whose edge is the frame, and stops
    // at the first line that would reach the frame.
    for (int i = 0; i + 1 < layout.activeWidths.size(); ++i) {
        x += layout.activeWidths.at(i);
        if (x >= r.width())
            break;
        painter->drawLine(QPointF(r.x() + x, r.y()), QPointF(r.x() + x, r.bottom()));
    }
    const StcTextStyle& style = titleStyles[RecipeShowTableRecord::Bounded(editorLang)];
    painter->setPen(style.color);
    painter->setFont(style.font);
    const QStringList names = exchanged ? componentNames : ShownRatioNames();
    x = 0;
    for (int i = 0; i < layout.activeWidths.size(); ++i) {
        const int width = layout.activeWidths.at(i);
        const QString text =
            i == 0 ? columnTitles[RecipeShowTableRecord::Bounded(nameLang)] : names.value(i - 1);
        // The first column that doesn't fit shows an ellipsis in the space left, and the rest are
        // dropped. With widths 120, 150, 200 in a table of 300, the third would end at 470, so the
        // ellipsis stands in the last 30 pixels.
        if (x + width > r.width()) {
            painter->drawText(QRectF(r.x() + x, r.y(), r.width() - x, pitch), Qt::AlignCenter, QStringLiteral("…"));
            break;
        }
        painter->drawText(QRectF(r.x() + x, r.y(), width, pitch), Qt::AlignCenter, text);
        x += width;
    }
}

// Writes nothing at all when the recipe is missing or the panel is too old; otherwise the fields
// follow in the fixed order the panel reads. The two early returns come before the object marker,
// so no partial record is left.
int RecipeShowTable::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace RecipeShowTableRecord;
    // a recipe that no longer exists fails the build (its data binding)
    const StcRecipe* recipe = Recipe();
    if (!recipe)
        return 0;
    if (!context.TargetAtLeast(103)) {
        // The warning is tied to the first pass so that further passes don't repeat it.
        if (context.FirstPass())
            context.Warn(QCoreApplication::translate("RecipeShowTable",
                                                     "%1：V103之前版本的触摸屏没有该控件，V102的画面中不含它!")
                             .arg(ObjectName()));
        return 0;
    }
    const QRect rect = PanelRecord::PanelRect(*this);
    s << qint8(PanelFormat::ObjectMarker) << Kind << rect;
    conditions.CompileDisplay(s, context);
    s << qint16(recipeGroup);
    // Column numbers start at 0 for the title column, so ratio i is number i + 1. Flags true,
    // false, true give shown 0, 1, 3 and hidden 2. A recipe that can be edited on the panel shows
    // its ratios whatever the flags say. The numbers match the row positions in the text list
    // written below.
    QList<int> shown{0}, hidden;
    for (int i = 0; i < shownFlags.size(); ++i) {
        if (recipe->editableInHmi || shownFlags.at(i))
            shown << i + 1;
        else
            hidden << i + 1;
    }
    WriteShorts(s, shown);
    const int languages = StateFace::PanelLanguageCount();
    QList<QStringList> rows;
    QStringList titles;
    for (int lang = 0; lang < languages; ++lang) {
        titles << columnTitles[lang];
        if (context.TargetIs(108) && !TitleFitsV108(columnTitles[lang])) {
            const QString language = g_HMI && g_HMI->multiLang ? g_HMI->multiLang->entries[lang].name : QString();
            // the record keeps the title; the build counts the error and goes on
            ++g_BuildErrorCount;
            context.Warn(ObjectTypeRegistry::DialogPrefix(Type)
                          + QStringLiteral("%1:").arg(int(quint16(GetControlNo())), 4, 10, QLatin1Char('0'))
                          + language + QStringLiteral(": ")
                          + QCoreApplication::translate("RecipeShowTable", "配方显示表列标题包含非中、英文字符: ")
                          + columnTitles[lang]);
        }
    }
    rows << titles;
    // the rows of the ratios the table was set up with, never past the recipe's names
    for (int ratio = 0; ratio < shownFlags.size(); ++ratio) {
        QStringList names;
        for (int lang = 0; lang < languages; ++lang)
            names << recipe->ratioNames[lang].value(ratio, QStringLiteral(""));
        // A row is added even when the names are empty; skipping it would shift the component rows
        // and break the match with the column numbers.
        rows << names;
    }
    for (const StcRecipePart& part : recipe->parts) {
        QStringList names;
        for (int lang = 0; lang < languages; ++lang)
            names << part.names[lang];
        rows << names;
    }
    s << rows;
    WriteShorts(s, recipe->editableInHmi ? QList<int>() : hidden);
    const RecipeTableLayout layout = Layout();
    // Older panels get one width for all columns, newer ones a list. Without fixed widths, 400
    // pixels and three shown ratios give 400 / 5 = 80. V106 takes the ratio widths even for an
    // exchanged table; later versions take the widths of the columns actually drawn.
    if (!context.TargetAtLeast(106)) {
        const int shownCount = ShownCount();
        s << qint16(fixedWidthOn ? fixedWidth : int(rect.width() / double(shownCount + 2)))
          << qint16(int(rect.height() / double(visibleRows + 1))) << qint16(shownCount);
    } else {
        WriteShorts(s, context.TargetIs(106) ? layout.ratioWidths : layout.activeWidths);
        s << qint16(layout.rowHeight) << qint16(1 + ShownCount());
    }
    // The first language's title colour stands for all, as the dialog sets the same colour in each
    // style.
    s << m_Brush.color() << borderColour << titleBgBrush.color() << titleStyles[0].color << dataStyle.color;
    s << QString::number(dataStyle.font.pixelSize());
    QStringList families, sizes;
    // The two lists run in parallel, one entry a language in the same order as the titles.
    for (int lang = 0; lang < languages; ++lang) {
        families << PanelFamily(titleStyles[lang].font);
        sizes << QString::number(titleStyles[lang].font.pixelSize());
    }
    s << families << sizes;
    return 0;
}
