#pragma once
#include <QDataStream>
#include <QImage>
#include <QString>

// A picture shown by a screen object (or by one of its states): the file or
// resource it comes from and how it is placed in the object's rectangle.
struct StcImage
{
    StcImage() = default;

    // True for a file that is neither a resource nor in the project's
    // custom-library picture folder (imported pictures count as external).
    bool external = false;
    QString path;          // file path, or a resource path beginning with ":"
    QImage image;          // decoded raster picture; not streamed
    bool svg = true;       // an SVG drawing, rendered when painted and never cached
    bool stretch = true;   // fills the rectangle; otherwise placed by alignment and margin
    int alignment = 0x84;  // Qt alignment flags, placement when not stretched
    quint8 margin = 0;     // distance from the edge in percent of the rectangle

    // Project stream form. Both return 0; the file reader judges the stream's
    // status. A load that fails leaves the record as it was.
    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);

    // Sets path and SVG flag, reloads the picture and recomputes the external flag.
    void SetPath(const QString& newPath, bool isSvg);
    // Reloads the cache from the path: raster files only, fitted to 1024 x 600.
    void LoadImage();
};
