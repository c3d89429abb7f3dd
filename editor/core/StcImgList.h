#pragma once
#include <QDataStream>
#include <QList>
#include <QString>
#include <QStringList>

// The picture group an object's pictures were last taken from: the pictures
// of the group chosen in the picture library, in the group's order, or the
// one file imported from disk.
struct StcImgList
{
    StcImgList() = default;

    QStringList paths;     // picture paths, in the group's order
    QList<bool> svgFlags;  // one per path: that picture is an SVG file (a damaged stream may leave fewer)
    QString objectName;    // the owning object's name; the owner sets it again after a load

    // Project stream form. Both return 0; the file reader judges the
    // stream's status. The load re-roots the paths into the open project's
    // picture folders.
    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);
};
