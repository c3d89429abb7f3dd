#pragma once
// The fuzz targets of the panel's receiver: its transfer stream in both
// directions (what the editor sends for a download, base software and the
// requests, and what it sends while an upload goes out), the unpacker of a
// download's package, and the panel drive's folder. Seeds are written from
// the protocol's description (docs/transfer-protocol.md), as the editor
// sends them; the panel has no writer of them.
#include "FuzzTargets.h"

#include <QList>

namespace TransferTargets {

QList<FuzzTarget> All();

} // namespace TransferTargets
