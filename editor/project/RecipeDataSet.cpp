/*
 * Writes and reads the recipe list as a nested binary record: a count, then each recipe with its
 * ratio names, a component count and its components. Writing knows a single form; reading first
 * turns the project's version into a StreamForm and hands it down to LoadRecipe and LoadPart,
 * which take optional or narrower fields by it. Nothing in the stream marks where a field begins,
 * so each Save method and its Load counterpart must keep the same field order.
 */
#include "RecipeDataSet.h"

#include "DataTypes.h"
#include "InlineAddr.h"
#include "RecordContext.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QDataStream>

namespace RecipeDataSetLimits {
// The counts' stream widths.
constexpr int MaxRecipes = 0xFF;
constexpr int MaxParts = 0xFFFF;
// Fewest bytes a record can take in any stored form: judges a stored count.
constexpr quint64 MinRecipeBytes = 39;
constexpr quint64 MinPartBytes = 43;
} // namespace RecipeDataSetLimits

int RecipeDataSet::SaveToStream(QDataStream& s) const
{
    // A count wider than its field would leave records the reader cannot
    // find; the main window never lets the list get near it.
    const int count = qMin(recipes.size(), RecipeDataSetLimits::MaxRecipes);
    // The cast to a signed byte loses nothing, since the reader takes the same byte as quint8: 200
    // is written as -56, stored as 0xC8 and read as 200. The component count does the same with 16
    // bits.
    s << qint8(count);
    for (int i = 0; i < count; ++i)
        SaveRecipe(s, recipes.at(i));
    return 0;
}

void RecipeDataSet::SaveRecipe(QDataStream& s, const StcRecipe& recipe)
{
    s << recipe.name << recipe.description << recipe.ratioCount << recipe.editableInHmi << recipe.showRatioNumber
      << recipe.appendRatio << recipe.exchangeTable << recipe.useMappingAddr << qint16(recipe.mappingAddr);
    for (const QStringList& names : recipe.ratioNames)
        s << names;
    const int count = qMin(recipe.parts.size(), RecipeDataSetLimits::MaxParts);
    s << qint16(count);
    for (int i = 0; i < count; ++i)
        SavePart(s, recipe.parts.at(i));
    s << recipe.startOffset << recipe.totalWords;
}

void RecipeDataSet::SavePart(QDataStream& s, const StcRecipePart& part)
{
    for (const QString& name : part.names)
        s << name;
    s << qint8(part.dataType) << qint8(part.showType);
    InlineAddr::Write(s, part.dataAddr);
    s << part.values << part.wordOffset << part.wordLength << part.totalDigits << part.fracDigits;
}

RecipeDataSet::StreamForm RecipeDataSet::ProjectStreamForm(const RecordContext& context)
{
    StreamForm form;
    form.wideRatioFields = context.ProjectAtLeast("V107T01");
    form.ratioFlags = context.ProjectAtLeast("V106");
    form.exchangeFlag = context.ProjectAtLeast("V107");
    form.mapping = context.ProjectAtLeast("V107T03");
    // V109T02 is named separately because it stores the wide count without having to pass the V110
    // test.
    form.wideCount = context.ProjectAtLeast(ProjectVersion::UnknownMatches("V110"))
        || context.ProjectIs(ProjectVersion::UnknownMatches("V109T02"));
    form.hwStation = context.ProjectAtLeast("V107T05");
    return form;
}

int RecipeDataSet::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    const StreamForm form = ProjectStreamForm(context);
    quint8 count = 0;
    s >> count;
    // Cleared before the count is judged, so a refused count leaves an empty list and not the
    // previous recipes.
    recipes.clear();
    if (!StreamRead::CountFits(s, count, RecipeDataSetLimits::MinRecipeBytes))
        return 0;
    for (int i = 0; i < count; ++i) {
        StcRecipe recipe;
        // LoadRecipe appends, so components that a new recipe may start with have to go first.
        recipe.parts.clear();
        LoadRecipe(s, form, recipe);
        // The recipe in which the stream failed is dropped and those completed before it stay. The
        // result is 0 here too, so only the stream's status shows the failure.
        if (s.status() != QDataStream::Ok)
            return 0;
        // the stored layout is not trusted: lay the components out afresh
        recipe.UpdateOffsets(0);
        recipes.append(recipe);
    }
    return 0;
}

void RecipeDataSet::LoadRecipe(QDataStream& s, const StreamForm& form, StcRecipe& recipe)
{
    s >> recipe.name >> recipe.description;
    if (form.wideRatioFields) {
        s >> recipe.ratioCount;
    } else {
        // The older form holds this count in one byte. Reading it straight into the wider member
        // would swallow the bytes that follow and shift every later field.
        quint8 ratios = 0;
        s >> ratios;
        recipe.ratioCount = ratios;
    }
    s >> recipe.editableInHmi;
    if (form.ratioFlags)
        s >> recipe.showRatioNumber >> recipe.appendRatio;
    if (form.exchangeFlag)
        s >> recipe.exchangeTable;
    if (form.mapping)
        s >> recipe.useMappingAddr >> recipe.mappingAddr;
    for (QStringList& names : recipe.ratioNames)
        StreamRead::ReadStringList(s, names);

    quint16 count = 0;
    if (form.wideCount) {
        s >> count;
    } else {
        quint8 narrow = 0;
        s >> narrow;
        count = narrow;
    }
    if (!StreamRead::CountFits(s, count, RecipeDataSetLimits::MinPartBytes))
        return;
    // A component cut short by a stream error is still appended, but LoadFromStream then discards
    // the whole recipe.
    for (int i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        StcRecipePart part;
        LoadPart(s, form, part);
        recipe.parts.append(part);
    }
    // These must be read even though UpdateOffsets lays the components out again: otherwise the
    // next recipe would be read from the middle of this one.
    s >> recipe.startOffset >> recipe.totalWords;
}

void RecipeDataSet::LoadPart(QDataStream& s, const StreamForm& form, StcRecipePart& part)
{
    for (QString& name : part.names)
        s >> name;
    s >> part.dataType >> part.showType;
    InlineAddr::Read(s, part.dataAddr, form.hwStation);
    StreamRead::ReadStringList(s, part.values);
    s >> part.wordOffset;
    if (form.wideRatioFields) {
        s >> part.wordLength >> part.totalDigits >> part.fracDigits;
    } else {
        quint8 length = 0;
        s >> length;
        part.wordLength = length;
        // The older form carries no digit counts. A float component gets 3 fractional digits;
        // otherwise the defaults of the new record stand.
        if (part.dataType == DataType_Float)
            part.fracDigits = 3;
    }
}
