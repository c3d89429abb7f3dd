#pragma once
// Zip archives of project folders: the project file, backups, the upload
// copy and the download package. Entries carry paths relative to the zipped
// folder with "/" separators; extraction never writes outside its target.
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class QuaZip;

class ProjectZip
{
public:
    ProjectZip() = delete;

    enum ExtractStatus {
        Extracted,   // every entry was written
        NotZip,      // the file is not a zip archive (or holds no file)
        Unsafe,      // an entry would land outside the target folder, or is a link; nothing was written
        TooLarge,    // the entries would unpack beyond the limits; nothing was written
        Failed,      // an entry could not be read; what was written is removed
        NotWritten,  // the target folder could not take an entry (a full disk); what was written is removed
    };

    // What one extraction may write at most, so that a small archive whose
    // entries unpack to gigabytes cannot fill the disk. A project's files
    // (pictures included) stay far below these.
    struct Limits
    {
        qint64 entryBytes = qint64(512) << 20;   // one file
        qint64 totalBytes = qint64(2) << 30;     // all files together
        int entries = 65536;
    };

    // Zips the folder recursively into `zipPath` (folder entries included, so
    // empty folders survive). The zip file itself is left out when it lies
    // inside the folder. False when the folder cannot be read or the archive
    // cannot be written.
    static bool CompressDir(const QString& zipPath, const QString& dir);
    // The same with each entry's name chosen by `entryName` from its path
    // relative to the folder; an empty name leaves the entry out. The folder
    // itself is not changed. `progress`, when given, hears the bytes of the
    // files packed so far and of all the files to pack, after each file.
    using EntryName = std::function<QString(const QString& relativePath, bool isDir)>;
    using Progress = std::function<void(qint64 done, qint64 total)>;
    static bool CompressDir(const QString& zipPath, const QString& dir, const EntryName& entryName,
                            const Progress& progress = Progress());
    // The same into a file the caller opened for writing (one made where
    // nothing may be followed, on a stick), left open for the caller to put
    // in place; what failed is left in it for the caller to remove.
    static bool CompressDir(QIODevice* zipFile, const QString& dir, const EntryName& entryName,
                            const Progress& progress = Progress());

    // Extracts every entry of the archive into `dir` (created when missing)
    // as plain files and folders. The names and the sizes the archive gives
    // are checked before anything is written, the bytes written are counted
    // against the same limits, and a failed extraction removes every file and
    // folder it made. `files` gets the extracted files' paths; `problem`
    // names the entry that made an Unsafe, TooLarge or Failed result.
    static ExtractStatus ExtractDir(const QString& zipPath, const QString& dir, QStringList& files,
                                    QString& problem, const Limits& limits);
    // The same within the default limits.
    static ExtractStatus ExtractDir(const QString& zipPath, const QString& dir, QStringList& files,
                                    QString& problem);

    // True when an entry name stays inside the folder it is extracted to: a
    // relative path without ".." parts, drive letters or leading separators.
    static bool IsSafeEntryName(const QString& name);

private:
    // Zips the folder's entries into the open archive, the file at skip
    // (the archive itself, when it lies inside the folder) left out.
    static bool CompressInto(QuaZip& zip, const QString& skip, const QString& dir, const EntryName& entryName,
                             const Progress& progress);
};
