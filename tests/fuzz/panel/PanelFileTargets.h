#pragma once
// The panel's fuzz targets of its project files: the parameter file as the
// start-up reads it section by section, the recipe, alarm, operation-log
// and history-data parameter files, frame and window files with their
// headers and object lists, a static shape's picture, and one
// button-function record. Seeds are written field by field from the files'
// layouts (the panel has no writers of them); the pictures are the
// editor's, from the record fixtures.
#include "FuzzTargets.h"

#include <QList>

namespace PanelFileTargets {

QList<FuzzTarget> All();

} // namespace PanelFileTargets
