#pragma once
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "GraphicsRectItem.h"

#include <QList>

class FontTextSink;
class ObjectType;

// The stored properties of a recipe selection box, with their defaults. Its
// background is the object's own brush (light grey).
struct RecipeSelectBoxData
{
    qint32 recipeIndex = 0;          // the bound recipe's place in the project's recipe list
    bool boxStyle = true;            // a drop-down box; false: a list of `listRows` rows
    StateFace face;                  // only its first text style: font and colour of the names
    quint8 listRows = 6;             // rows of the list, 1..18
    ObjectConditions conditions;     // touch, notification and display
    quint8 minPressTime = 0;         // seconds, kept as stored; the dialog does not show it

    QList<StateFace*> Faces() { return {&face}; }
};

class RecipeSelectBoxDlg;

// The recipe selection box: the operator picks a ratio of one recipe of
// the project, shown by their names in the panel's language, from a
// drop-down box (or, from older projects, sees them in a list).
class RecipeSelectBox : public ObjectClass<RecipeSelectBox, RecipeSelectBoxData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::RecipeSelectBox };
    using Dialog = RecipeSelectBoxDlg;

    explicit RecipeSelectBox(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<RecipeSelectBoxData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<RecipeSelectBox>& Record();
    // It shows a recipe of the project: the build fails on one that no
    // longer exists.
    static void AddOwnOperations(ObjectType& operations);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 12, from V103 on; the recipe's editable flag from V105 on.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // The ratio names in the box's font, as the panel gets them.
    void FontTexts(FontTextSink& sink) const;
};
