#pragma once
#include "ObjectTypeRow.h"

#include <QString>

// A shape kind is the int that names what the next press in a frame draws:
// 0 the selection tool, 1..57 one screen-object class each (the class and
// its type number come from ObjectTypeRegistry::FindByShapeKind). This is the
// object toolbox's catalogue of the 57 kinds: six pages, and the entries of
// the object-type table's rows (ShapeCatalogueEntry: page, position, caption
// in both interface languages, icon, menu action) in page and position
// order. The toolbox addresses entries by page and position.

// One toolbox page: its caption as the Chinese translation shows it, the
// source text of the translation (fewer leading blanks) and the English
// caption. The blanks centre the text on the page tab.
struct ShapeCataloguePage
{
    const char* chinese;
    const char* source;
    const char* english;
};

class ShapeCatalogue
{
public:
    ShapeCatalogue() = delete;

    static constexpr int PageCount = 6;
    static constexpr int KindCount = 57;
    // Page of the entries that need history data or recipes.
    static constexpr int GraphCurvePage = 3;

    // Entry i (0..KindCount-1), in page and position order.
    static const ShapeCatalogueEntry& Entry(int index);
    // The entry of a kind, or null for 0 and numbers that are no kind.
    static const ShapeCatalogueEntry* FindKind(int kind);
    // Entry `position` of page `page`, or null.
    static const ShapeCatalogueEntry* At(int page, int position);
    // Number of entries on a page.
    static int PageSize(int page);
    static const ShapeCataloguePage& Page(int page);
    // The kind that the main window's Draw- or Control-menu action of that
    // object name creates; 0 for any other action.
    static int KindOfAction(const QString& actionName);

    // Kinds whose objects show history data (need a history-data group to be
    // armed) or recipes (need a recipe).
    static bool NeedsHistoryData(int kind);
    static bool NeedsRecipe(int kind);
    // Why `kind` cannot be armed in the open project, translated in the
    // caller's translation `context` ("请先建立历史数据!" or "请先建立配方!");
    // empty when it can.
    static QString ArmingRefusal(int kind, const char* context);
};
