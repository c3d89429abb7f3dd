#pragma once
// Static operations on the open project's files and its change flags.
// Never instantiated: a QObject only for its translation context.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

class QNProject : public QObject
{
    Q_OBJECT
public:
    QNProject() = delete;

    // ---- Change flags (QNProjectFlags.cpp) ----
    // Kinds: 0 frame contents, 1 macros, 2 project structure, 3 panel
    // parameters, 4 panel configuration and data collection, 5 object
    // properties, 6 and 7 unused.
    enum { ChangeKindCount = 8 };
    static void SetModified(int kind, bool value);
    static void SetBackupModified(int kind, bool value);
    static bool IsBackupModified(int kind);
    static bool AnyBackupModified();
    static void ClearBackupModified();
    static void ClearModified();
    static bool GetChangeText(QString& text);

    // ---- Editor folders (QNProjectFolders.cpp) ----
    // Fixes the folder paths below the application folder and takes a work
    // folder <tmp>/tmp_<n> that no other running editor holds: the lowest n
    // whose lock file <tmp>/tmp_<n>.lock this process can take, held until
    // ReleaseWorkDir or the process ends. False (and the work folders unset)
    // when no work folder can be made.
    static bool InitFolders(const QString& appDir);
    static void MakeWorkDirs();
    // Removes this editor's work folder with its contents; the lock stays
    // held, so the folder remains this editor's (closing a project).
    static void RemoveWorkDir();
    // Waits for the open project's record threads, then removes the work
    // folder and gives up its lock (editor exit).
    static void ReleaseWorkDir();

    // ---- Project file (QNProjectFile.cpp) ----
    // A project file (".tq") is the Base64 text of a zip archive of the save
    // folder; a plain zip archive opens too. The main window's part of these
    // operations goes through ProjectShell.
    // Replaces the open project by a new one from the wizard; false when the
    // save prompt was cancelled.
    static bool NewPrj();
    // Opens a project file; one that opens goes into the recent-project
    // list unless `intoRecentList` is false (a temporary copy). A path that
    // does not exist leaves the list.
    static bool OpenPrj(const QString& path, bool intoRecentList = true);
    // The reading part of OpenPrj, which replaces the open project by the
    // file's; `reopening` gives back a project that was open before, without
    // asking again for its password or about its version.
    static bool LoadPrjFile(const QString& path, bool intoRecentList, bool reopening);
    // `backup`: an automatic backup, which keeps the current path, the
    // title, the recent list, the since-save flags and the output window.
    // The file is replaced only once the whole new file is written.
    static bool SavePrj(const QString& path, bool backup);
    // False when the user cancelled the save prompt.
    static bool ClosePrj();
    static void ClearProject(bool keepMessages = false);
    // The save prompt; false when the asking operation is to be cancelled.
    static bool AskSavePrj();
    // Replaces the file's content by its Base64 text.
    static bool EncodePrjFile(const QString& path);
    // Writes the Base64 text of `source` to `target`, replacing the target
    // only once the whole text is written.
    static bool EncodePrjFile(const QString& source, const QString& target);
    // Writes the decoded content of a Base64 file to path + "New" and
    // returns that path, or "" when nothing decodes.
    static QString DecodePrjFile(const QString& path);
    // Puts a path into the recent-project list (oldest first, at most 6)
    // and stores the list under "RecentPrj" of g_UserSettings.
    static void AddRecentPrj(QStringList& list, const QString& path);
    // Waits (with the wait box) until the open project's workers have ended.
    static void WaitProjectWorkers();

    // ---- Project file path (QNProjectPath.cpp) ----
    // The project file of a project named `name` in `folder` (native or "/"
    // separators): what the new-project wizard checks for and what the first
    // save writes.
    static QString PrjFilePath(const QString& folder, const QString& name);
    // Asks with the save dialog for the project file to write. File -> Open
    // lists only ".tq" files, so a name typed without ".tq" gets it; when
    // that names an existing file the user is asked before it is replaced.
    // "" when the user cancels.
    static QString AskPrjFilePath(QWidget* parent, const QString& caption, const QString& dir,
                                  const QString& filter);

    // ---- Automatic backups and recovery (QNProjectBackup.cpp) ----
    struct BackupTickState
    {
        int counter = 0;
        bool framePending = false;  // a frame change waits for its backup
        bool otherPending = false;  // a further change waits for its backup
    };
    // The backup timer's tick: the main window's timerBackup_Tick stops its
    // 1 s timer, calls this and starts the timer again only when it returns
    // true (false: backups are off, the timer stays stopped).
    static bool BackupTick();
    // The tick rule on a given state; `backup` makes the backup.
    static bool BackupTick(BackupTickState& state, const std::function<bool()>& backup);
    static bool BackupPrj();
    // Offers the backups of editors that ended abnormally (start-up).
    static void RecoverBackup();

    // ---- Build and upload copy (QNProjectBuild.cpp) ----
    // Saves, builds and packs the project into <build folder>/Q07000PLZ112;
    // 0, the build's error code, or 1 when the save or the packing failed.
    static int BuildPrj();
    // The copy of the project that travels with a download: a project file
    // made from the save folder with its library pictures reduced to the panel.
    static bool SaveUploadCopy(const QString& target);
    static void ReduceUploadPictures(const QString& folder);
};
