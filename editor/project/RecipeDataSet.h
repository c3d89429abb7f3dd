#pragma once
#include "StcRecipe.h"
#include "StcRecipeBuildData.h"

#include <QList>
#include <QStringList>
#include <QThread>

class QDataStream;

// The project's recipes, a record of the panel configuration. The set is
// also the worker thread that sizes the panel's recipe database for them.
class RecipeDataSet : public QThread
{
    Q_OBJECT
public:
    explicit RecipeDataSet(QObject* parent = nullptr);
    // Waits for a running probe: a thread object must not die while it runs.
    ~RecipeDataSet() override;

    // Always the newest form; both return 0, the file reader judges the stream.
    int SaveToStream(QDataStream& s) const;
    // Replaces the recipes and starts the probe when there are any.
    int LoadFromStream(QDataStream& s);

    int RecipeCount() const { return recipes.size(); }

    QList<StcRecipe> recipes;        // the main window allows at most 3
    QList<StcRecipe> probeRecipes;   // worst-case copy the probe writes
    // For each EnumDataType code 0..8 the longest value text of that type.
    QStringList probeValues;
    QList<StcRecipeBuildData> probeGroups;   // groups the probe read back from its RecipeParam file
    qint64 probeDbSize = 0;          // bytes of the last recipe probe database
    bool probeReady = true;          // false while a probe runs and after a failed one

    // The probe copy: the recipes with every value replaced by the probe
    // value of its component's data type.
    void MakeProbeCopy();
    // Builds the recipe probe database from a RecipeParam file; the caller
    // holds g_DataBaseMutex.
    void BuildRecipeDataBase(const QString& path);

protected:
    void run() override;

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
    static StreamForm ProjectStreamForm();

    static void SaveRecipe(QDataStream& s, const StcRecipe& recipe);
    static void SavePart(QDataStream& s, const StcRecipePart& part);
    // Both read into the given new record and leave fields an older project
    // does not carry at their defaults.
    static void LoadRecipe(QDataStream& s, const StreamForm& form, StcRecipe& recipe);
    static void LoadPart(QDataStream& s, const StreamForm& form, StcRecipePart& part);
};
