#pragma once
// What the receiver keeps and installs, below the HMI folder:
// - "update": the seven files of the last installed download, the stored
//   project copy "UpldPrj" among them, the marker "BanUpload" while that
//   copy may not be uploaded, and base software under its own name;
// - "RunTime": the installed runtime folder, replaced as a whole.
// A download arrives in a staging folder. Only a download whose files are
// all there, within their size bounds, whose package matches its checksum
// line and unpacks cleanly replaces anything; a failed install leaves the
// runtime folder and "update" as they were.
#include <QByteArray>
#include <QString>
#include <functional>

struct ElfMachine;

class PackageInstaller
{
public:
    // Bounds of what a download may hold. The panel's own storage is far
    // smaller; the bounds keep a damaged or hostile sender from filling it.
    static constexpr qint64 MaxTextFileBytes = 4096;
    static constexpr qint64 MaxLargeFileBytes = 512LL * 1024 * 1024;
    static constexpr qint64 MaxUnpackedBytes = 1024LL * 1024 * 1024;
    static constexpr int MaxEntries = 100000;

    static QString UpdateFolder();
    static QString StagingFolder();
    static QString RuntimeFolder();
    static QString StoredCopyPath();
    static bool UploadsBanned();

    // The largest file allowed at a position of the download order.
    static qint64 MaxFileBytes(int index);

    // True when line is a checksum line for the package; digest gets its
    // 64 hexadecimal digits.
    static bool ParseHashLine(const QByteArray& line, QByteArray* digest = nullptr);
    // True when folder's checksum file is a checksum line and the package
    // beside it has that SHA-256 digest.
    static bool PackageMatchesHash(const QString& folder);

    // True when code is the code of the seven files in folder under key
    // (format/DownloadAuth.h).
    static bool Authentic(const QString& folder, const QByteArray& key, const QByteArray& code);

    // Installs the download lying in folder (the staging folder): checks
    // it, unpacks the package into a new runtime folder, keeps the macro
    // library built for the runtime's processor (MacroLibraryChoice), swaps
    // the folder in, installs the editor's version file, moves the seven
    // files into "update" and sets or clears the upload ban. folder is
    // removed afterwards, except when a step after the swap failed: then it
    // keeps what Recover needs to finish the install. Runs without an event
    // loop (from a worker thread).
    static bool Install(const QString& folder, bool banUpload, const ElfMachine& runtimeMachine,
                        QString* problem);

    // Puts right what an install or a reception left when the receiver was
    // ended in the middle (killed, or the power cut): the runtime folder
    // moved away and the new one not yet in comes back; an install whose new
    // runtime folder was in is finished (version file, kept files, upload
    // ban); half-made folders and files go. Run before the runtime starts.
    static void Recover();

    // A base-software file name: one plain file name, not one of the
    // receiver's own files.
    static bool IsBaseSoftwareName(const QString& name);
    // Moves the received file to "update"/name, replacing an older one.
    static bool StoreBaseSoftware(const QString& receivedPath, const QString& name);

    // Pushes everything written on the storage that holds folder to it, the
    // file data and the renames (syncfs). False when the folder cannot be
    // opened or the storage reports a write that failed. A test puts a sync
    // of its own in place to see each step or fail one; an empty function
    // puts the storage's back.
    static bool ReachStorage(const QString& folder);
    static void SetStorageSync(std::function<bool(const QString& folder)> sync);
    // Called between two steps of an install that change the folders, for
    // a test that looks at what a cut at each step leaves; empty: none.
    static void SetStepWatch(std::function<void()> watch);

    // Replaces target with source by one rename (POSIX rename replaces).
    static bool ReplaceFile(const QString& source, const QString& target);
};
