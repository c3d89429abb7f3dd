#pragma once
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsRectItem.h"
#include "MultiLang.h"
#include "StcTextStyle.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class FontTextSink;
class ObjectType;
struct StcRecipe;

// The stored properties of a recipe display table, with their defaults;
// its background is the object's own brush (white). The shown flags and the
// ratio names hold one entry a ratio of the recipe when it was chosen.
struct RecipeShowTableData
{
    RecipeShowTableData();

    static constexpr int LangCount = MultiLang::MaxLangCount;

    QColor borderColour = Qt::black;
    quint8 editorLang = 0;                     // the title style the editor paints; 0 after a load
    StcTextStyle titleStyles[LangCount];       // the title row's font per language, one colour for all
    QBrush titleBgBrush;
    QString columnTitles[LangCount];           // the first column's title per language
    bool fixedWidthOn = false;
    quint8 fixedWidth = 80;                    // pixels of every column while fixed
    StcTextStyle dataStyle;                    // only its pixel size and colour reach the panel
    quint8 visibleRows = 4;                    // data rows under the title row
    quint8 nameLang = 0;                       // language of the cached names
    quint8 recipeGroup = 0;                    // the recipe's place in the project's recipe list
    bool showAll = true;
    QList<bool> shownFlags;                    // which ratios are columns (rows when exchanged)
    QStringList ratioNames;                    // the ratios' names in the name language
    ObjectConditions conditions;               // the display condition alone
    // Not stored: taken from the recipe when it is chosen or loaded.
    bool exchanged = false;                    // ratios as rows, components as columns
    QStringList componentNames;

    // The recipe shown, null when the project has none at its place.
    const StcRecipe* Recipe() const;
    // Shows every ratio of the project's recipe `group`, named in the name
    // language, and takes its layout and component names.
    void BindRecipe(int group);
    // The layout and the component names from the recipe, the cached lists
    // as they are.
    void FollowRecipe();
    int ShownCount() const;
};

// How the table's columns and rows stand in the object.
struct RecipeTableLayout
{
    int rowHeight = 0;
    QList<int> ratioWidths;    // first column, then each shown ratio
    QList<int> activeWidths;   // the columns drawn: the ratio widths, or the component widths when exchanged
};

class RecipeShowTableDlg;

// The recipe display table: the values of one recipe of the project as a
// table on the panel, a column a shown ratio and a row a component (or
// exchanged); the editor draws its title row and grid.
class RecipeShowTable : public ObjectClass<RecipeShowTable, RecipeShowTableData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::RecipeShowTable };
    using Dialog = RecipeShowTableDlg;

    explicit RecipeShowTable(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<RecipeShowTableData>& Addresses();
    static const RecordLayout<RecipeShowTable>& Record();
    // The recipe it shows (the build fails on one that is gone), the text
    // bar on its title row, the fonts of its titles and names.
    static void AddOwnOperations(ObjectType& operations);

    // The columns share the table's width: in the order of their natural
    // widths, the narrow ones and all wider than the first that an equal
    // share of what is left covers get that share; none covered, all keep
    // their widths.
    static QList<int> FitColumnWidths(const QList<int>& natural, double width);
    RecipeTableLayout Layout() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 13 from V103 on; the column widths in three forms (before
    // V106, V106, from V107 on).
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

private:
    QStringList ShownRatioNames() const;
};
