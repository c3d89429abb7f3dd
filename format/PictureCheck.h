#pragma once
// Checks a picture recorded in Qt's QPicture form, as it came in a file,
// before it is played. QPicture::play trusts the bytes: its readers of pens,
// brushes, polygons, paths, regions, fonts and images allocate whatever
// count a record names (and Qt, built without exceptions, aborts when that
// fails), and it reads the records one after the other without keeping to
// the length each one states, so a record that says one thing and holds
// another makes every later one read from the wrong bytes.
//
// A picture passes when it is one that Qt 5's own recorder could have
// written: the header, its checksum and a format version from Qt 5.0 to
// this Qt's own; then the count of records it states, each a command that
// recorder writes, whose fields take exactly the bytes the record says it
// holds, every count within them, every number finite and every
// enumeration one of its values; and last the end record, with nothing
// after it. Pens, brushes (gradients, textures) and images are read through
// StreamRead's checked readers, with their bounds.
//
// Both programs read pictures from files; either may check them.
#include <QByteArray>
#include <QString>

class QDataStream;

class PictureCheck
{
public:
    // A clip region holds at most this many rectangles: Qt joins them one
    // by one, each join going over those before it.
    static constexpr quint32 MaxRegionRects = 4096;
    // The largest font size in points or pixels, as large as the largest
    // picture a record may carry.
    static constexpr double MaxFontSize = 16384;
    // The corners of the rectangle a picture covers lie within this many
    // pixels of the origin, far beyond any screen: Qt moves the drawing by
    // the rectangle's corner, and so by its negation.
    static constexpr qint32 MaxCoordinate = 1 << 24;
    // A transform scales or turns by at most this much along each axis.
    static constexpr double MaxScale = 10000;
    // The dashes of a picture's dashed lines, counted along the lines:
    // Qt's dasher steps over every one of them, also where the line runs
    // far outside the picture.
    static constexpr double MaxDashes = 1 << 22;
    // A dashed pen's pattern starts at most this many rounds along.
    static constexpr double MaxOffsetRounds = 10000;

    // What is wrong with the picture in `data`, in a few words for a log
    // line; empty when it may be played (an empty picture plays nothing).
    static QString Damage(const QByteArray& data);

private:
    explicit PictureCheck(int version);

    // Each reads one value of a record from `s` (the record's bytes
    // alone) and tells whether it was whole and sound.
    bool Record(quint8 command, QDataStream& s);
    bool Font(QDataStream& s) const;
    // Counts the dashes the pen draws along `length`: false past MaxDashes.
    bool Stroke(double length);
    static bool Doubles(QDataStream& s, int count);
    static bool Doubles(const char* at, int count);
    // Also give the length of the lines between their points.
    static bool Polygon(QDataStream& s, bool closed, double& length);
    static bool Path(QDataStream& s, double* length);
    static bool Region(QDataStream& s);
    static bool String(QDataStream& s);
    static bool Image(QDataStream& s);
    static bool ClipOperation(QDataStream& s);
    static bool Skip(QDataStream& s, int bytes);

    // the picture's format version, the stream version of its fields
    int m_Version;
    // the pen's round of dashes (0: none), whether they are counted in the
    // device's pixels, how much the transform may lengthen a line there,
    // and the dashes so far
    double m_DashPeriod = 0;
    bool m_DashedOnDevice = false;
    double m_Scale = 1;
    double m_Dashes = 0;
};
