#pragma once
// The project-information record PrjInfo.vmt in the save folder: the
// version of the editor that wrote the project, the project name and the
// interface language, three strings and nothing else.
#include <QObject>
#include <QString>

class SeriableVXProject : public QObject
{
    Q_OBJECT
public:
    SeriableVXProject();

    // <save folder>/PrjInfo.vmt
    static QString FilePath();

    // Writes the editor's version, the current project name and the
    // interface language; 0, or 14 when the file cannot be written.
    int SaveToFile();
    // Reads the three strings into the record and makes the name the
    // current project name; 0, or 15 when the file cannot be read. The
    // version is what the project's records are then read as.
    int LoadFromFile();

    QString version;
    QString projectName;
    QString language = QStringLiteral("Chinese");
};
