#pragma once
// The panel drive: a folder that the PC sees as the panel's USB drive. The
// editor leaves request files in it and the receiver answers with files:
// - "download", written after the seven package files (and their code,
//   "PackageHmac", where the editor has a download key): they are
//   installed as a download and removed; where the panel has a download
//   key, only when the code matches (format/DownloadAuth.h);
// - "upload": the stored project copy as "UpldPrj" (written under another
//   name and renamed when complete), or an empty "prohibit";
// - "GetVersion": an empty file "VersionText-" + the three versions;
// - "update_HMI": the one other file in the folder is the base software;
// - "ts_calibrate", holding the orientation digit: the touch calibration.
// Each request file is removed once acted on. Only regular files are taken
// from the drive, and answers are never written through a link (DriveFile);
// anything else under a request's or a package file's name is refused and
// logged. The folder is watched, and looked at every PollMs as well, since a
// watch may miss what another machine writes to the drive.
#include "PanelIdentity.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class InstallRunner;

class DriveWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr int PollMs = 3000;

    DriveWatcher(const QString& folder, const PanelIdentity& identity, InstallRunner* installs,
                 QObject* parent = nullptr);

    void Start();
    // For tests.
    void SetPollInterval(int ms) { m_Poll.setInterval(ms); }

private:
    void Scan();
    bool Exists(const char* name) const;
    QString Path(const QString& name) const;
    void Remove(const char* name);

    void Download();
    // Whether the staged download may install: where the panel has a
    // download key, only with the code that came beside it on the drive.
    static bool Authentic(const QString& staging, bool haveCode, const QByteArray& code);
    void DownloadInstalled(QObject* owner, bool ok);
    void Upload();
    void Versions();
    void BaseSoftware();
    void Calibrate();

    QString m_Folder;
    PanelIdentity m_Identity;
    InstallRunner* m_Installs;
    QFileSystemWatcher m_Watcher;
    QTimer m_Poll;
    bool m_ScanQueued = false;
};
