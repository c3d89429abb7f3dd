#pragma once
// The panel's fuzz targets of files it finds on a USB stick and writes on:
// the alarm history's day file, which the export appends to, rewrites rows
// of in place and, after the history was started anew, reads its earlier
// rows back from. Inputs are the day's file as the stick holds it.
#include "FuzzTargets.h"

#include <QList>

namespace StickFileTargets {

QList<FuzzTarget> All();

} // namespace StickFileTargets
