#pragma once
// Where the open project's pictures live, and the checks that keep a path
// read from a project file from reaching any file outside the project's own
// folders: the two work picture folders, the save folder and the build folder.
#include <QImage>
#include <QSize>
#include <QString>

namespace PicturePaths {

// True for a picture of the system library, a resource (":...").
bool IsResource(const QString& path);

// Removes a file, clearing its read-only state first.
void RemoveFile(const QString& path);

// Copies a picture file over `to`, removing what was there first.
bool ReplaceFile(const QString& from, const QString& to);

// The file name of a stored path; projects written on Windows may separate
// folders with backslashes. Empty when the path ends in a folder ("", ".", "..").
QString FileNameOf(const QString& path);

// The work picture folder a stored path names by the folder holding its
// file: the imported-pictures folder when that folder is "ExtPiclib", the
// custom-library folder when it is "Customlib", else empty. Folders further
// up (the application or work folder) never count.
QString NamedFolder(const QString& storedPath);

// True when the folder of the path (absolute, cleaned) is exactly `folder`.
bool InFolder(const QString& path, const QString& folder);

// True when the file exists and, with links followed, lies inside the work
// picture folders, the save folder or the build folder.
bool InProjectFolders(const QString& path);

// True when the file exists and, with links followed, lies directly in
// `folder`: a file of a picture folder that is not a link to elsewhere.
bool IsFileOf(const QString& path, const QString& folder);

// The picture read with its orientation applied and scaled to fit inside
// `box`, keeping its aspect ratio (smaller pictures are enlarged); null when
// the file cannot be read or the path is empty.
QImage ReadFitted(const QString& path, const QSize& box);

} // namespace PicturePaths
