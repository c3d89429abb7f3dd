#pragma once
// The frames of the GIF pictures, decoded once for the run and shared by
// every object that shows the same file: a screen shown again, or many
// objects of one picture, decode nothing anew. The frames kept take at most
// MaxPixels pixels in all: a movie beyond that is not kept, and its objects
// decode it themselves, frame by frame. GUI thread only.
#include <QPixmap>
#include <QString>
#include <QVector>
#include <memory>

struct MovieFrames
{
    static constexpr qint64 MaxPixels = 4 << 20;

    // The frames the file declares, and those decoded, in order: fewer
    // when the file is damaged after them.
    int count = 0;
    QVector<QPixmap> frames;

    // The frames of the file at path; none for an empty path, a file that
    // cannot be read or one too large to keep.
    static std::shared_ptr<const MovieFrames> Of(const QString& path);
    // How many files were decoded so far.
    static int Decoded();
};
