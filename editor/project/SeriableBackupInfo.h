#pragma once
// The index of automatic backups, BackupInfo.data in the backup folder,
// shared by every editor instance on the machine, and this instance's own
// entry in it. Every read and write of the index happens while holding the
// lock file BackupInfo.data.lock, so that instances never lose each other's
// entries; a lock left by an ended process is broken.
#include "StcBackupNode.h"

#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

class QXmlStreamReader;

class SeriableBackupInfo : public QObject
{
    Q_OBJECT
public:
    // This instance's entry.
    struct CurrentNode
    {
        int id = 0;
        StcBackupNode node;
    };

    // The one index object of the process.
    static SeriableBackupInfo* Instance();
    static QString IndexPath();  // <backup folder>/BackupInfo.data
    static QString LockPath();   // <backup folder>/BackupInfo.data.lock

    // Writes the index; 0, or 11 when it cannot be written. The caller
    // holds the lock.
    int SaveInfo(const QMap<int, StcBackupNode>& map);
    // Empties the map and reads the index into it; 0, or 11 when the file
    // exists but cannot be read. A missing index is an empty one. The
    // caller holds the lock.
    int LoadInfo(QMap<int, StcBackupNode>& map);
    // LoadInfo under the lock (waits for it).
    int ReadIndex(QMap<int, StcBackupNode>& map);
    // Reads the Node element the reader stands on; false when its id is not
    // a number.
    static bool ReadNode(QXmlStreamReader& xml, StcBackupNode& node, int& id);

    // Registers this instance's entry for the project path and makes it the
    // current entry; false when another instance holds the lock or the index
    // cannot be read or written.
    bool AddNode(const QString& projectPath);
    bool IsCurrentValid(const QString& projectPath);
    // Removes an entry and its backup files (waits for the lock).
    void RemoveNode(int id);
    // Removes the current entry, if any, and forgets it.
    void Release();
    // Copies an entry's backup to `target`: 0 restored, 1 no index or no
    // such entry, 2 no backup file, 3 the target exists and overwriting is
    // off, 4 the copy failed (an existing target is then left as it was).
    int RecoverNode(int id, const QString& target, bool overwrite);
    // Start-up: writes an empty index when there is none.
    void CreateIndexIfMissing();
    // After the recovery: removes every entry (with its files) and every
    // stray file of the backup folder, except what belongs to editor
    // instances that still run and the `restored` project files (absolute
    // paths) that the recovery has just written there.
    void RemoveDeadBackups(const QStringList& restored = QStringList());

    // True when the process runs this program: an editor instance.
    static bool IsRunningEditor(qint64 pid);
    // The backup folder path of an index's backup name, or "" when the name
    // is not a plain file name of that folder.
    static QString BackupFilePath(const QString& backupname);

    QSharedPointer<CurrentNode> current;

private:
    SeriableBackupInfo() = default;
};
