#pragma once
#include "StcRecipe.h"

#include <QList>

class QDataStream;
struct RecordContext;

// The project's recipes, a record of the panel configuration.
class RecipeDataSet
{
public:
    // Always the newest form; both return 0, the file reader judges the stream.
    int SaveToStream(QDataStream& s) const;
    // Replaces the recipes; each recipe's components are laid out afresh.
    int LoadFromStream(QDataStream& s, const RecordContext& context);

    int RecipeCount() const { return recipes.size(); }

    QList<StcRecipe> recipes;        // the main window allows at most 3

private:
    // Which fields the open project's stream carries.
    struct StreamForm
    {
        bool wideRatioFields;   // int16 ratio count and component length, digits
        bool ratioFlags;        // show ratio numbers, ratios may be added
        bool exchangeFlag;
        bool mapping;
        bool wideCount;         // int16 component count
        bool hwStation;         // the component address's HW flag and station
    };
    static StreamForm ProjectStreamForm(const RecordContext& context);

    static void SaveRecipe(QDataStream& s, const StcRecipe& recipe);
    static void SavePart(QDataStream& s, const StcRecipePart& part);
    // Both read into the given new record and leave fields an older project
    // does not carry at their defaults.
    static void LoadRecipe(QDataStream& s, const StreamForm& form, StcRecipe& recipe);
    static void LoadPart(QDataStream& s, const StreamForm& form, StcRecipePart& part);
};
