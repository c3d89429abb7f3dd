#pragma once
#include "StcRegType.h"

#include <QList>
#include <QString>

// The register tables of the devices a connection can talk to, kept as
// constant data. A table's row order is the order in which address dialogs
// offer the registers and the address parser tries them, so it is part of
// each table.
namespace DeviceRegTables {

// Appends the rows of the table that belongs to the device name (exact,
// case-sensitive); false, with nothing appended, when the name has none.
bool AppendDeviceTable(const QString& deviceName, QList<StcRegType>& list);

// Appends the rows of the Modbus masters that talk to an FX-type controller:
// the Modbus registers first, then the FX3U registers.
void AppendModbusFxTable(QList<StcRegType>& list);

} // namespace DeviceRegTables
