/*
 * Looks up toolbox entries by flat index, page and position, shape kind or action name, and tells
 * why a kind cannot be used yet. The entries come from ObjectTypeRegistry and are sorted once;
 * flat indexes and page arithmetic both rest on that order. Lookups by kind ask the registry
 * directly, and ArmingRefusal() also consults the open project through g_HMI.
 */
#include "ShapeCatalogue.h"

#include "HMI.h"
#include "HisdataSampleSet.h"
#include "ObjectTypeRegistry.h"
#include "RecipeDataSet.h"

#include <QCoreApplication>
#include <QVector>

#include <algorithm>

namespace ShapeCatalogueTable {

// clang-format off
const ShapeCataloguePage kPages[ShapeCatalogue::PageCount] = {
    {"                           按钮指示灯", QT_TRANSLATE_NOOP("ToolBoxForm", "                按钮指示灯"), "                             Button Lamp"},
    {"                             输入显示", QT_TRANSLATE_NOOP("ToolBoxForm", "                 输入显示"), "                             Input Display"},
    {"                             文本图片", QT_TRANSLATE_NOOP("ToolBoxForm", "                 文本图片"), "                               Text Image"},
    {"                             图表曲线", QT_TRANSLATE_NOOP("ToolBoxForm", "                 图表曲线"), "                             Graph Curve"},
    {"                             仪表动画", QT_TRANSLATE_NOOP("ToolBoxForm", "                 仪表动画"), "                          Meter Animation"},
    {"                             基本绘图", QT_TRANSLATE_NOOP("ToolBoxForm", "                 基本绘图"), "                              Basic Graph"},
};
// clang-format on

// Each caller words the refusals its own way in English, so they are
// translated in the caller's context (ArmingRefusal). lupdate cannot follow
// a context passed in; these marks bring the pairs into the catalogue.
[[maybe_unused]] const char* const kRefusalTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "请先建立历史数据!"),     QT_TRANSLATE_NOOP("MainWindow", "请先建立配方!"),
    QT_TRANSLATE_NOOP("CommonToolForm", "请先建立历史数据!"), QT_TRANSLATE_NOOP("CommonToolForm", "请先建立配方!"),
    QT_TRANSLATE_NOOP("ToolBoxForm", "请先建立历史数据!"),    QT_TRANSLATE_NOOP("ToolBoxForm", "请先建立配方!"),
};

// The toolbox entries of the registry's types, in page and position order.
const QVector<const ShapeCatalogueEntry*>& Entries()
{
    // Built on the first call and then kept, so a type registered later would not appear. Only
    // pointers are stored: the registry's entries must outlive the list.
    static const QVector<const ShapeCatalogueEntry*> entries = [] {
        QVector<const ShapeCatalogueEntry*> ordered;
        for (int type : ObjectTypeRegistry::Types()) {
            if (const ShapeCatalogueEntry* entry = ObjectTypeRegistry::Find(type)->toolbox)
                ordered.append(entry);
        }
        // std::sort does not keep the order of equal elements, so two entries sharing page and
        // position would have no defined order.
        std::sort(ordered.begin(), ordered.end(), [](const ShapeCatalogueEntry* a, const ShapeCatalogueEntry* b) {
            return a->page != b->page ? a->page < b->page : a->position < b->position;
        });
        // KindCount has to change together with the number of registered types that have a toolbox
        // entry.
        Q_ASSERT(ordered.size() == ShapeCatalogue::KindCount);
        return ordered;
    }();
    return entries;
}

// Index of the first entry of each page, and one past the last page.
int PageStart(int page)
{
    // With page sizes 3, 0 and 2 the starts are 0, 3 and 3, and page 3 gives 5, the end of the
    // list. An empty page thus shares its start with the next one.
    int index = 0;
    while (index < Entries().size() && Entries().at(index)->page < page)
        ++index;
    return index;
}

} // namespace ShapeCatalogueTable

const ShapeCatalogueEntry& ShapeCatalogue::Entry(int index)
{
    // The assertion vanishes in release builds, so callers must keep the index in range
    // themselves.
    Q_ASSERT(index >= 0 && index < KindCount);
    return *ShapeCatalogueTable::Entries().at(index);
}

const ShapeCatalogueEntry* ShapeCatalogue::FindKind(int kind)
{
    const ObjectType* type = ObjectTypeRegistry::FindByShapeKind(kind);
    // Null covers both an unknown kind and a type that has no toolbox entry.
    return type ? type->toolbox : nullptr;
}

const ShapeCatalogueEntry* ShapeCatalogue::At(int page, int position)
{
    // Unlike Entry(), this accepts out-of-range values and answers null. The page is tested before
    // PageSize() uses it.
    if (page < 0 || page >= PageCount || position < 0 || position >= PageSize(page))
        return nullptr;
    return ShapeCatalogueTable::Entries().at(ShapeCatalogueTable::PageStart(page) + position);
}

int ShapeCatalogue::PageSize(int page)
{
    return ShapeCatalogueTable::PageStart(page + 1) - ShapeCatalogueTable::PageStart(page);
}

const ShapeCataloguePage& ShapeCatalogue::Page(int page)
{
    Q_ASSERT(page >= 0 && page < PageCount);
    // The page number is the array index, so the rows of kPages must stay in the order of the
    // entries' page values.
    return ShapeCatalogueTable::kPages[page];
}

bool ShapeCatalogue::NeedsHistoryData(int kind)
{
    const ObjectType* type = ObjectTypeRegistry::FindByShapeKind(kind);
    // An unknown kind needs nothing, so ArmingRefusal() does not refuse it.
    return type && type->Has(ObjectTypeTrait::NeedsHistoryData);
}

bool ShapeCatalogue::NeedsRecipe(int kind)
{
    const ObjectType* type = ObjectTypeRegistry::FindByShapeKind(kind);
    return type && type->Has(ObjectTypeTrait::NeedsRecipe);
}

QString ShapeCatalogue::ArmingRefusal(int kind, const char* context)
{
    // A missing project, a missing sample set and an empty one count alike. History data is tested
    // first, so a kind lacking both gets only this message.
    if (NeedsHistoryData(kind) && (!g_HMI || !g_HMI->hisdataSampleSet || g_HMI->hisdataSampleSet->groups.isEmpty()))
        return QCoreApplication::translate(context, "请先建立历史数据!");
    if (NeedsRecipe(kind) && (!g_HMI || !g_HMI->recipeDataSet || g_HMI->recipeDataSet->recipes.isEmpty()))
        return QCoreApplication::translate(context, "请先建立配方!");
    // An empty string means the kind may be used.
    return QString();
}

int ShapeCatalogue::KindOfAction(const QString& actionName)
{
    for (const ShapeCatalogueEntry* entry : ShapeCatalogueTable::Entries()) {
        if (actionName == QLatin1String(entry->action))
            return entry->kind;
    }
    // Zero stands for no match; the comparison above is exact, including case.
    return 0;
}
