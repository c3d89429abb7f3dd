#pragma once
// The seven files a panel gets with a download, made in the transfer folder
// for the panel of this download: the runtime package for the version the
// panel names, the project copy it keeps for a later upload, the package's
// checksum line and four short texts. They are made again for every
// download, so that a second panel in the same dialog gets its own package
// and the checksum line always belongs to the package actually sent.
#include "ProjectZip.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class DownloadFiles
{
    Q_DECLARE_TR_FUNCTIONS(DownloadFiles)

public:
    // The message of a file that cannot be opened or written.
    static QString FileError(const QString& path, const QString& reason);
    // Characters 2 to 4 of a version text ("V109") as a number; false (and
    // 0) when they are no number.
    static bool VersionNumber(const QString& version, int& number);

    // `folder`: where the files are made (emptied first); `makeDir`: the
    // build output, read only.
    DownloadFiles(const QString& folder, const QString& makeDir);

    QString Folder() const { return m_Folder; }
    // The file at a position of the transfer order (0 .. 6).
    QString FilePath(int index) const;
    static QString FileName(int index);
    // The bytes of the seven files as they lie in the folder.
    qint64 TotalSize() const;

    // Empties the folder and packs the build output's runtime folder for
    // the panel version `version` ("V102" ... "V109") into it. A build
    // whose macros would name other registers on that version is not
    // packed: `error` says why (it stays empty for a failure to pack).
    bool PackRunTime(const QString& version, const ProjectZip::Progress& progress, QString& error);
    // The project copy and the text files beside the package. The copy is
    // the upload copy of the open project, or with `plainProjectCopy` the
    // project file as saved (a panel drive's firmware reads only that).
    // `error` tells a file that failed; it stays empty when the failure was
    // reported in the output window.
    bool MakeDownloadFiles(bool plainProjectCopy, QString& error);

    // Whether the runtime files and the download files fit into the memory
    // of the panel `model` with driver version `driverVersion`; when not,
    // `log` gets the sizes that tell the user what takes the room.
    bool CheckCapacity(const QString& model, const QString& driverVersion, bool externalPictures,
                       QStringList& log) const;

    // The code of the seven files under `key` (DownloadKey); false when a
    // file cannot be read.
    bool Code(const QByteArray& key, QByteArray& code) const;

    // Copies the files to a panel drive's root in the order the panel's
    // firmware expects, each replacing a file left by an earlier download,
    // then their code (`code`, none when empty: a code left by an earlier
    // download goes) and last the empty marker "download" that tells the
    // panel they are complete. `step` hears each file copied (0 .. 6); on a
    // failure nothing more is written, the marker least of all.
    bool CopyToDrive(const QString& drive, const QByteArray& code, const std::function<void(int)>& step,
                     QString& error) const;

    // The checksum line of a package: its SHA-256 digest in lower-case
    // hexadecimal, two blanks and the path the panel keeps it under; "" when
    // the package cannot be read.
    static QString ChecksumLine(const QString& packagePath);
    // Writes `text` as the whole content of the file, replacing it only once
    // it is complete.
    static bool WriteText(const QString& path, const QByteArray& text, QString& error);
    // Copies `source` over `target`: first to a temporary name beside it,
    // then in place of the old file.
    static bool ReplaceFile(const QString& source, const QString& target, QString& error);

private:
    // The size of the runtime files the package for m_Version carries.
    qint64 RunTimeSize() const;
    qint64 RunTimeFolderSize(const QString& name) const;

    QString m_Folder;
    QString m_MakeDir;
    QString m_Version;
};
