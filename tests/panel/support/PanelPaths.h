#pragma once
// The runtime's folders below a test's temporary folder: HMI folder,
// database folder, parameter folder, the root of the fixed paths and the
// power-fail device.
#include <QProcessEnvironment>
#include <QString>

namespace PanelPaths {

QProcessEnvironment Environment(const QString& root);

// Utility::InitPaths with Environment(root), the database folder created.
void Use(const QString& root);

} // namespace PanelPaths
