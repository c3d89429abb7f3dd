#pragma once
// The editor's fuzz targets of the panel's answers in its exchanges: the
// upload dialog's over a stream link (versions, model check and operation
// log, the stored project) and over the panel drive (the version answer's
// name, the project copy), and the download's version checks.
#include "FuzzTargets.h"

namespace ExchangeTargets {

QList<FuzzTarget> All();

} // namespace ExchangeTargets
