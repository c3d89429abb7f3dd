#include "pictures/MovieFrames.h"

#include <QHash>
#include <QMovie>

namespace {

int s_Decoded = 0;
// the pixels of all the frames kept
qint64 s_KeptPixels = 0;

// The movies decoded, by path; null for a file not kept.
QHash<QString, std::shared_ptr<const MovieFrames>>& Kept()
{
    static QHash<QString, std::shared_ptr<const MovieFrames>> kept;
    return kept;
}

std::shared_ptr<const MovieFrames> Decode(const QString& path)
{
    ++s_Decoded;
    // The format comes from the file; the movie is never started.
    QMovie movie(path, QByteArray());
    auto decoded = std::make_shared<MovieFrames>();
    decoded->count = qMax(0, movie.frameCount());
    const QSize size = movie.isValid() && movie.jumpToFrame(0) ? movie.currentPixmap().size() : QSize();
    const qint64 pixels = qint64(decoded->count) * size.width() * size.height();
    if (s_KeptPixels + pixels > MovieFrames::MaxPixels)
        return nullptr;
    s_KeptPixels += pixels;
    for (int i = 0; i < decoded->count && movie.jumpToFrame(i); ++i)
        decoded->frames << movie.currentPixmap();
    return decoded;
}

} // namespace

std::shared_ptr<const MovieFrames> MovieFrames::Of(const QString& path)
{
    if (path.isEmpty())
        return std::make_shared<const MovieFrames>();
    auto& kept = Kept();
    const auto at = kept.constFind(path);
    if (at != kept.constEnd())
        return at.value();
    std::shared_ptr<const MovieFrames> decoded = Decode(path);
    kept.insert(path, decoded);
    return decoded;
}

int MovieFrames::Decoded()
{
    return s_Decoded;
}
