#pragma once
// The build of the open project's panel files. It belongs to the build area
// above the project, so the editor's start-up installs it; until then a
// project cannot be built.
#include "StcRecipe.h"

#include <QByteArray>
#include <QList>

class HMI;

class ProjectBuilder
{
public:
    virtual ~ProjectBuilder() = default;

    // Builds the runtime folder of `hmi` into the build folder; 0, or the
    // code of the first error (its text is Utility::GetErrorText's).
    virtual int BuildRunTime(HMI& hmi) = 0;

    // The RecipeParam file the newest panel gets when the project holds
    // `recipes` (the database-size estimate's worst case), into `bytes`; an
    // address that does not convert keeps its place and nothing is
    // reported. False when the file cannot be made.
    virtual bool ProbeRecipeParam(const HMI& hmi, const QList<StcRecipe>& recipes, QByteArray& bytes) = 0;

    // The installed build; null when none is.
    static ProjectBuilder* Instance();
    // Installs the build area's builder (null: none); the caller keeps
    // ownership.
    static void SetInstance(ProjectBuilder* builder);
};
