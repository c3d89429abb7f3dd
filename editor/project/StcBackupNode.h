#pragma once
#include <QDateTime>
#include <QString>

// One entry of the backup index: the backups one editor instance makes of
// one project.
struct StcBackupNode
{
    qint64 pid = 0;        // process id of the editor instance that registered the entry
    QDateTime date;        // local time of the registration
    QString projectname;   // path of the project file ("" for a project never saved)
    QString backupname;    // the backup's file name inside the backup folder
};
