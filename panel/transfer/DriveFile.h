#pragma once
// Files of the panel drive, a folder that another machine writes: only
// regular files are taken from it, opened without following links and
// without blocking (a pipe named like a package file would hold the
// receiver in open()), and answer files are made anew, never written through
// a link left under their name. Everything refused says why.
#include <QByteArray>
#include <QString>

class DriveFile
{
public:
    enum class Entry { None, Regular, Other };
    // What stands under path, from one look (a link is Other, whatever it
    // points to): a caller that looked twice could take a file that the
    // other machine renamed into place between the looks for something
    // that is no regular file.
    static Entry EntryAt(const QString& path);
    // True when path is a regular file itself (not a link to one).
    static bool IsRegular(const QString& path);

    // Copies the regular file from to the panel's own file to (replaced),
    // at most maxBytes; false with the reason.
    static bool Copy(const QString& from, const QString& to, qint64 maxBytes, QString* why);
    // The first bytes (at most maxBytes) of a regular file; false with the reason.
    static bool Read(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* why);
    // Copies the panel's own file from to the drive as to: written under a
    // temporary name nothing else holds and renamed over to, so that a link
    // left there is replaced, not written through, and the editor never
    // finds half a file under the name; false with the reason.
    static bool CopyOut(const QString& from, const QString& to, QString* why);
    // Makes an empty answer file; whatever stood under its name goes first.
    static bool Create(const QString& path);
    // Removes the entry itself (a link, not what it points to).
    static void Remove(const QString& path);
};
