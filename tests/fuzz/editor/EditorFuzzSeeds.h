#pragma once
// The seed inputs of the editor's fuzz targets, made by the editor's own
// writers (screen files, object records, parameter files, CSV exports,
// project saves, picture-library exports) in the fuzz session.
#include <QByteArray>
#include <QMap>
#include <QString>

namespace EditorFuzzSeeds {

QMap<QString, QByteArray> FrameFiles();
QMap<QString, QByteArray> WindowFiles();
QMap<QString, QByteArray> ClipboardPayloads();
QMap<QString, QByteArray> HMIParamFiles();
QMap<QString, QByteArray> HMIConfigFiles();
QMap<QString, QByteArray> CsvTables();
QMap<QString, QByteArray> TextLibTables();
QMap<QString, QByteArray> AlarmTables();
QMap<QString, QByteArray> RecipeTables();
QMap<QString, QByteArray> LogVariableTables();
QMap<QString, QByteArray> ProjectFiles();
QMap<QString, QByteArray> ImageLibraries();

// The configuration file of a new project.
QByteArray NewProjectConfig();

} // namespace EditorFuzzSeeds
