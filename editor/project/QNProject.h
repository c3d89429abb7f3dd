#pragma once
// Static operations on the open project's files and its change flags.
// Never instantiated: a QObject only for its translation context.
#include <QObject>
#include <QString>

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
    // folder no other running editor holds.
    static void InitFolders(const QString& appDir);
    static void MakeWorkDirs();
    // Removes this editor's work folder (editor exit).
    static void RemoveWorkDir();
};
