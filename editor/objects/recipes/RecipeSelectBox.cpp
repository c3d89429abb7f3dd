/*
 * Stores, draws and compiles a box that offers the ratio names of one project recipe. The box
 * holds only the recipe's index; BoundRecipe turns it into the recipe each time CompileToPanel or
 * FontTexts needs the names, and AddOwnOperations keeps the index in step when recipes are
 * removed. boxStyle decides between the drop-down and list forms, both in paint and in the panel
 * record.
 */
#include "recipes/RecipeSelectBox.h"

#include "FontTextSink.h"
#include "HMI.h"
#include "ObjectTypeRegistry.h"
#include "PanelFormat.h"
#include "RecipeDataSet.h"
#include "RecordContext.h"
#include "StcRecipe.h"
#include "common/PanelRecord.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>
#include <QPen>

namespace RecipeSelectBoxRecord {

// The panel's object kind.
constexpr qint8 Kind = 12;

// The recipe the box shows, null when the project has none at its index.
const StcRecipe* BoundRecipe(qint32 index)
{
    // Checked on each lookup, since the stored index can outlive its recipe. The pointer leads
    // into the project's list and is meant for immediate use.
    if (!g_HMI || !g_HMI->recipeDataSet || index < 0 || index >= g_HMI->recipeDataSet->recipes.size())
        return nullptr;
    return &g_HMI->recipeDataSet->recipes.at(index);
}

} // namespace RecipeSelectBoxRecord

RecipeSelectBox::RecipeSelectBox(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    SetBrushColor(QColor(192, 192, 192));
}

const AddressTable<RecipeSelectBoxData>& RecipeSelectBox::Addresses()
{
    using Data = RecipeSelectBoxData;
    using namespace AddressRows;
    // Built on the first call and then shared by all boxes, so it must hold nothing that belongs
    // to one object.
    static const AddressTable<Data> table({Strict(TouchConditions<Data>()), Strict<Data>({DisplayCondition<Data>()})});
    return table;
}

const RecordLayout<RecipeSelectBox>& RecipeSelectBox::Record()
{
    using Layout = RecordLayout<RecipeSelectBox>;
    // The order of the entries is the order of the stored fields, so moving one would misread
    // existing projects. The conditions are split into three blocks because minPressTime sits
    // between the notification and display parts.
    static const Layout layout = {
        ObjectRecord::HeadRecord<RecipeSelectBox>(),
        Layout::Value(&RecipeSelectBox::recipeIndex),
        Layout::Value(&RecipeSelectBox::boxStyle),
        Layout::Block(StateFace::FirstStyleRecord(), &RecipeSelectBox::face),
        Layout::Value(&RecipeSelectBox::m_Brush),
        Layout::Value(&RecipeSelectBox::listRows),
        Layout::Block(ObjectConditions::TouchRecord(), &RecipeSelectBox::conditions),
        Layout::Block(ObjectConditions::InformRecord(), &RecipeSelectBox::conditions),
        Layout::Value(&RecipeSelectBox::minPressTime),
        Layout::Block(ObjectConditions::DisplayRecord(), &RecipeSelectBox::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

void RecipeSelectBox::AddOwnOperations(ObjectType& operations)
{
    operations.dataBinding = [](const QGraphicsItem* item) {
        return ObjectType::DataBinding{ObjectType::DataBinding::Recipe,
                                       static_cast<const RecipeSelectBox*>(item)->recipeIndex};
    };
    // Indexes above the removed one shift down to stay on the same recipe: a box on 4 moves to 3
    // when recipe 1 goes, while removing recipe 6 leaves it at 4.
    operations.followDataRemoval = [](QGraphicsItem* item, int removed) {
        auto* box = static_cast<RecipeSelectBox*>(item);
        if (box->recipeIndex > removed)
            --box->recipeIndex;
    };
}

void RecipeSelectBox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (!boxStyle) {
        painter->setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(m_Brush);
        painter->drawRect(r);
        // One row needs no dividing line, and a stored 0 must not reach the division below.
        if (listRows < 2)
            return;
        // Cut to whole units, with the remainder left to the last row: height 100 with 6 rows
        // gives lines at 16, 32, 48, 64 and 80, and a last row 20 high.
        const int rowHeight = int(h / listRows);
        for (int i = 1; i < listRows; ++i)
            painter->drawLine(QPointF(x, y + i * rowHeight), QPointF(x + w, y + i * rowHeight));
        return;
    }
    painter->setPen(QPen(QBrush(QColor(127, 157, 185)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(m_Brush);
    painter->drawRect(r);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(QColor(180, 200, 250), Qt::SolidPattern));
    // The arrow button covers the right 22 percent: in a box 100 wide it runs from 78 to 100. It
    // is drawn after the background so that it lies on top.
    painter->drawRect(QRectF(QPointF(x + w * 39 / 50, y), QPointF(x + w, y + h)));
    painter->setPen(QPen(QBrush(QColor(77, 97, 133)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The two strokes meet at 89 percent of the width, the middle of the button, and form a V. In
    // a 100 x 100 box they run from (83.25, 38.5) and (94.75, 38.5) down to (89, 61.5).
    painter->drawLine(QPointF(x + w * 333 / 400, y + h * 77 / 200), QPointF(x + w * 356 / 400, y + h * 123 / 200));
    painter->drawLine(QPointF(x + w * 379 / 400, y + h * 77 / 200), QPointF(x + w * 356 / 400, y + h * 123 / 200));
}

int RecipeSelectBox::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    // a recipe that no longer exists fails the build (its data binding)
    const StcRecipe* recipe = RecipeSelectBoxRecord::BoundRecipe(recipeIndex);
    if (!recipe)
        return 0;
    if (!context.TargetAtLeast(103)) {
        // Warned in the first pass alone, so that further passes do not repeat the message.
        // Nothing has been written to the stream by this point.
        if (context.FirstPass())
            context.Warn(QCoreApplication::translate("RecipeSelectBox",
                                                     "%1：V103之前版本的触摸屏没有该控件，V102的画面中不含它!")
                             .arg(ObjectName()));
        return 0;
    }
    // The panel reads these fields by position, so their order and widths are fixed; the qint8
    // casts make each number a single byte.
    s << qint8(PanelFormat::ObjectMarker) << RecipeSelectBoxRecord::Kind << boxStyle << PanelRecord::PanelRect(*this);
    conditions.CompileToPanel(s, true, context);
    s << qint8(minPressTime) << qint8(recipeIndex);
    // This byte shifts what follows it, so it is written only for targets that expect it.
    if (context.TargetAtLeast(105))
        s << recipe->editableInHmi;
    QList<QStringList> names;
    for (int lang = 0; lang < StateFace::PanelLanguageCount(); ++lang)
        names << recipe->ratioNames[lang];
    // One list of names per panel language, in language order.
    s << names;
    // Present only in the list form; boxStyle, written earlier, tells whether this byte follows.
    if (!boxStyle)
        s << qint8(listRows);
    // The font goes out as a list of one, since the names share the first style in all languages.
    // Only the brush's colour is sent, not its pattern.
    s << QList<QFont>{face.PanelFont(0)} << face.styles[0].color << m_Brush.color();
    return 0;
}

void RecipeSelectBox::FontTexts(FontTextSink& sink) const
{
    const StcRecipe* recipe = RecipeSelectBoxRecord::BoundRecipe(recipeIndex);
    if (!recipe)
        return;
    // Font and names must match what CompileToPanel writes, so a change to either there belongs
    // here too.
    const QFont font = face.PanelFont(0);
    for (int lang = 0; lang < StateFace::PanelLanguageCount(); ++lang) {
        for (const QString& name : recipe->ratioNames[lang])
            sink.AddText(font, name);
    }
}
