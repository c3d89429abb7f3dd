#pragma once
// The panel's RecipeParam file: the recipe groups with their options, names,
// data types, component addresses and ratio data, then the current-ratio
// status word and the two PLC recipe controls.
#include "StcRecipe.h"

#include <QByteArray>
#include <QList>

class HMI;
struct RecordContext;

namespace RecipeParamFile {

// Writes <param dir of the context's version>/RecipeParam from the
// project's recipes; false when it cannot be written (a warning box over
// the main window says why) or a component's address or value does not
// convert (reported to the context's messages).
bool Write(const HMI& hmi, const RecordContext& context);

// The file panel version `version` would get for `recipes`, into `bytes`,
// for the database-size estimate: an address that does not convert keeps
// its place, and nothing is reported. False when a value does not convert.
bool WriteProbe(const HMI& hmi, const QList<StcRecipe>& recipes, int version, QByteArray& bytes);

} // namespace RecipeParamFile
