/*
 * Keeps an XML index of backup files that several running editors share, and copies or deletes the
 * files it names. A change takes the lock file, loads the whole index into a map keyed by id,
 * alters the map and writes it back whole. LoadInfo and SaveInfo do not lock by themselves: a
 * caller must hold the lock across both, or an entry written in between by another editor would be
 * lost. AddNode remembers this process's entry in current, which IsCurrentValid compares with the
 * index and Release removes. RemoveDeadBackups tells live entries from left-over ones by their
 * process ids.
 */
#include "SeriableBackupInfo.h"

#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIParam.h"
#include "Platform.h"
#include "SafeCommit.h"
#include "UiService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

SeriableBackupInfo* SeriableBackupInfo::Instance()
{
    static SeriableBackupInfo info;
    return &info;
}

QString SeriableBackupInfo::IndexPath()
{
    return g_BackupDir + "/BackupInfo.data";
}

QString SeriableBackupInfo::LockPath()
{
    return g_BackupDir + "/BackupInfo.data.lock";
}

int SeriableBackupInfo::SaveInfo(const QMap<int, StcBackupNode>& map)
{
    // QSaveFile writes to a temporary file, so a return before the commit leaves the old index as
    // it was.
    QSaveFile file(IndexPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        UiService::Warning(UiService::MainWindow(), tr("警告"),
                           tr("不能打开文件 %1: \n%2").arg(IndexPath(), file.errorString()));
        return 11;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE SeriableBackupInfo>"));
    xml.writeStartElement(QStringLiteral("SeriableBackupInfo"));
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        xml.writeStartElement(QStringLiteral("Node"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(it.key()));
        xml.writeTextElement(QStringLiteral("pid"), QString::number(it->pid));
        // ReadNode parses the date with the same Qt::TextDate; the two must change together.
        xml.writeTextElement(QStringLiteral("date"), it->date.toString(Qt::TextDate));
        xml.writeTextElement(QStringLiteral("projectname"), it->projectname);
        xml.writeTextElement(QStringLiteral("backupname"), it->backupname);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError() || !SafeCommit::Commit(file))
        return 11;
    return 0;
}

int SeriableBackupInfo::LoadInfo(QMap<int, StcBackupNode>& map)
{
    map.clear();
    QFile file(IndexPath());
    // Without an index there is no entry; a registration then writes it.
    if (!file.exists())
        return 0;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UiService::Warning(UiService::MainWindow(), tr("警告"),
                           tr("不能打开文件 %1: \n%2").arg(IndexPath(), file.errorString()));
        return 11;
    }
    QXmlStreamReader xml(&file);
    // A parse error also makes atEnd true, so the loop ends there and the nodes read until then
    // stay in the map.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Node")) {
            StcBackupNode node;
            int id = 0;
            if (ReadNode(xml, node, id))
                map.insert(id, node);
        }
    }
    return 0;
}

// The lock is released when it goes out of scope, after the load. A method that already holds the
// lock must call LoadInfo instead, because this one would wait for the caller's own lock.
int SeriableBackupInfo::ReadIndex(QMap<int, StcBackupNode>& map)
{
    QLockFile lock(LockPath());
    lock.lock();
    return LoadInfo(map);
}

bool SeriableBackupInfo::ReadNode(QXmlStreamReader& xml, StcBackupNode& node, int& id)
{
    bool ok = false;
    id = xml.attributes().value(QLatin1String("id")).toInt(&ok);
    if (!ok)
        return false;
    // The loop ends at the closing tag of Node, so the children may come in any order and an
    // absent one leaves its field unchanged. Each branch has to consume its element to the end,
    // unknown ones through skipCurrentElement, or the next call would meet the wrong tag.
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("pid"))
            node.pid = xml.readElementText().toLongLong();
        else if (name == QLatin1String("date"))
            node.date = QDateTime::fromString(xml.readElementText(), Qt::TextDate);
        else if (name == QLatin1String("projectname"))
            node.projectname = xml.readElementText();
        else if (name == QLatin1String("backupname"))
            node.backupname = xml.readElementText();
        else
            xml.skipCurrentElement();
    }
    return true;
}

bool SeriableBackupInfo::AddNode(const QString& projectPath)
{
    QLockFile lock(LockPath());
    // Gives up at once when the lock is taken. A false result leaves current as it was, so the
    // caller can simply try again later.
    if (!lock.tryLock(0))
        return false;
    QMap<int, StcBackupNode> map;
    if (LoadInfo(map) != 0)
        return false;
    int id = 0;
    // Takes the lowest free id: with 0, 1 and 3 in use the new entry gets 2. Ids of removed
    // entries are therefore used again.
    while (map.contains(id))
        ++id;
    StcBackupNode node;
    node.pid = QCoreApplication::applicationPid();
    node.date = QDateTime::currentDateTime();
    node.projectname = projectPath;
    const QString panelName = g_HMI ? g_HMI->hmiParam->name : QString();
    // The time in the name tells this entry from an earlier one that had the same id, and
    // IsCurrentValid compares the name for that reason.
    node.backupname = panelName + QString::number(id) + "_"
                      + QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss") + ".bak";
    map.insert(id, node);
    if (SaveInfo(map) != 0)
        return false;
    lock.unlock();
    current.reset(new CurrentNode {id, node});
    return true;
}

bool SeriableBackupInfo::IsCurrentValid(const QString& projectPath)
{
    if (!current || current->node.projectname != projectPath)
        return false;
    QMap<int, StcBackupNode> map;
    if (ReadIndex(map) != 0 || !map.contains(current->id))
        return false;
    const StcBackupNode& listed = map.value(current->id);
    // Finding the id is not enough: once this entry has been removed, another editor may have
    // registered under the same number.
    return listed.backupname == current->node.backupname && listed.projectname == current->node.projectname;
}

void SeriableBackupInfo::RemoveNode(int id)
{
    QLockFile lock(LockPath());
    lock.lock();
    QMap<int, StcBackupNode> map;
    if (LoadInfo(map) != 0)
        return;
    // The file name has to be fetched before the entry goes. An empty path means the name was
    // refused, and then no file is deleted.
    const QString path = BackupFilePath(map.value(id).backupname);
    map.remove(id);
    SaveInfo(map);
    lock.unlock();
    if (!path.isEmpty()) {
        QFile::remove(path);
        QFile::remove(path + ".copy");
    }
}

void SeriableBackupInfo::Release()
{
    if (!current)
        return;
    RemoveNode(current->id);
    current.reset();
}

int SeriableBackupInfo::RecoverNode(int id, const QString& target, bool overwrite)
{
    QMap<int, StcBackupNode> map;
    if (ReadIndex(map) != 0 || !map.contains(id))
        return 1;
    const QString backup = BackupFilePath(map.value(id).backupname);
    if (backup.isEmpty() || (!QFileInfo::exists(backup) && !QFileInfo::exists(backup + ".copy")))
        return 2;
    // Nothing has been written up to here, so after a 3 the caller can call again with overwrite
    // set.
    if (QFileInfo::exists(target) && !overwrite)
        return 3;
    // The target is replaced only by a complete copy.
    const QString part = target + ".recover";
    // QFile::copy does not overwrite, so a part file left by an earlier attempt would make both
    // copies below fail.
    QFile::remove(part);
    // The ".copy" file is used only when the backup itself is missing or cannot be copied.
    if (!QFile::copy(backup, part) && !QFile::copy(backup + ".copy", part))
        return 4;
    // QFile::rename does not replace an existing file, so the old target is removed first, and
    // only once the full copy lies beside it. If it cannot be removed, the rename is not tried.
    if ((QFileInfo::exists(target) && !QFile::remove(target)) || !QFile::rename(part, target)) {
        QFile::remove(part);
        return 4;
    }
    return 0;
}

void SeriableBackupInfo::CreateIndexIfMissing()
{
    QLockFile lock(LockPath());
    lock.lock();
    // The test and the write share one lock; otherwise an entry registered between them would be
    // overwritten by the empty index.
    if (!QFileInfo::exists(IndexPath()))
        SaveInfo({});
}

void SeriableBackupInfo::RemoveDeadBackups(const QStringList& restored)
{
    QLockFile lock(LockPath());
    lock.lock();
    QMap<int, StcBackupNode> map;
    // Without a readable index nothing may be deleted, since the backups of running editors would
    // look like stray files.
    if (LoadInfo(map) != 0)
        return;
    // The index is read again under the lock: an editor that started while
    // the recovery dialog was open keeps its entry and its files.
    QSet<QString> kept;
    for (auto it = map.begin(); it != map.end();) {
        if (IsRunningEditor(it->pid)) {
            kept << it->backupname << it->backupname + ".copy";
            ++it;
        } else {
            // erase returns the following entry, so the iterator is advanced by hand only for
            // entries that are kept.
            it = map.erase(it);
        }
    }
    // A restored file is known by its real path: the user may have reached
    // the folder through a link.
    QSet<QString> spared;
    for (const QString& path : restored)
        spared << QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist. Left in the set, that empty
    // string would also spare a broken link in the backup folder.
    spared.remove(QString());
    for (const QFileInfo& entry : QDir(g_BackupDir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString name = entry.fileName();
        // Matching part of the name keeps the index and also its lock file, which is held at this
        // moment.
        if (!name.contains("BackupInfo.data") && !kept.contains(name) && !spared.contains(entry.canonicalFilePath()))
            QFile::remove(entry.filePath());
    }
    SaveInfo(map);
}

bool SeriableBackupInfo::IsRunningEditor(qint64 pid)
{
    if (pid == QCoreApplication::applicationPid())
        return true;
    // The system can give an ended editor's process id to another program, so the executable name
    // has to match as well. When no name can be found, the process counts as ended.
    const QString program = Platform::ProcessExecutableName(pid);
    return !program.isEmpty() && program == Platform::OwnExecutableName();
}

// "a.bak" gives that file in the backup folder, while "../a.bak" and "C:a.bak" give an empty
// string. RemoveNode and RecoverNode test for this before they touch a file.
QString SeriableBackupInfo::BackupFilePath(const QString& backupname)
{
    // The index is shared with other programs' files: a name that leads out
    // of the backup folder is never read or deleted.
    if (backupname.isEmpty() || backupname == "." || backupname == ".." || backupname.contains('/')
        || backupname.contains('\\') || backupname.contains(':'))
        return QString();
    return g_BackupDir + "/" + backupname;
}
