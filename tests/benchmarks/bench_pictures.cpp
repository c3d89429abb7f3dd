// The editor's picture objects and their pictures:
// - painting a frame of 200 picture objects (static pictures of raster and
//   SVG files, multi-state pictures, GIF pictures; 20 distinct files) into
//   an image, with one pixmap or renderer per path kept between paints,
//   beside the same frames decoding every picture at each paint;
// - the memory that loading 50 multi-state pictures of 32 full-screen
//   states takes when their records name the same 32 files, the decoded
//   pictures shared by path, beside a few objects that decode their own.
// Prints the figures; it never fails on time.
#include "BenchEditor.h"
#include "PictureCache.h"
#include "PicturePaths.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "SvgRendererCache.h"
#include "pictures/GIFImage.h"
#include "pictures/MStateImage.h"
#include "pictures/StaticImage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int s_Objects = 200;
const int s_Files = 20;
const int s_Rounds = 10;
const int s_States = 32;
const int s_SharedObjects = 50;
const int s_OwnObjects = 3;

// A picture of the size of a panel's screen, noisy enough that its file is
// not trivially small.
QImage ScreenPicture(int n, const QSize& size = QSize(800, 480))
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor::fromHsv((n * 37) % 360, 160, 220));
    for (int i = 0; i < 60; ++i)
        painter.fillRect(QRect((i * 53 + n * 7) % size.width(), (i * 31 + n * 13) % size.height(), 60, 40),
                         QColor::fromHsv((i * 23 + n * 11) % 360, 200, 180));
    return image;
}

QString WriteRaster(const QString& folder, int n)
{
    const QString path = folder + QStringLiteral("/ExtPic%1.%2").arg(n).arg(n % 2 ? "jpg" : "png");
    ScreenPicture(n).save(path);
    return path;
}

QString WriteSvg(const QString& folder, int n)
{
    const QString path = folder + QStringLiteral("/ExtPic%1.svg").arg(n);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>";
        for (int i = 0; i < 20; ++i)
            svg += "<circle cx='" + QByteArray::number(4 + (i * 7 + n) % 56) + "' cy='"
                   + QByteArray::number(4 + (i * 11 + n) % 56) + "' r='" + QByteArray::number(2 + i % 6)
                   + "' fill='#" + QByteArray::number(0x203040 + i * 0x0a0b0c, 16) + "'/>";
        file.write(svg + "</svg>");
    }
    return path;
}

// How the pictures of a frame are painted.
enum class Paint {
    Kept,            // the objects' own painting: one pixmap or renderer per path
    PixmapPerPaint,  // a pixmap made from the decoded picture at every paint
    DecodePerPaint   // every picture decoded again for its own paint
};

// The raster picture of an object the benchmark places, or "".
QString RasterOf(QGraphicsItem* item)
{
    if (auto* picture = dynamic_cast<StaticImage*>(item))
        return picture->picture.svg ? QString() : picture->picture.path;
    if (auto* states = dynamic_cast<MStateImage*>(item))
        return states->faces[0].picture.path;
    if (auto* gif = dynamic_cast<GIFImage*>(item))
        return gif->path;
    return QString();
}

double PaintRounds(QGraphicsScene& scene, QImage& image, Paint paint)
{
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < s_Rounds; ++round) {
        image.fill(Qt::white);
        QPainter painter(&image);
        if (paint == Paint::Kept) {
            scene.render(&painter, image.rect(), scene.sceneRect());
            continue;
        }
        for (QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
            if (paint == Paint::DecodePerPaint) {
                PictureCache::Clear();
                SvgRendererCache::Clear();
            }
            painter.save();
            painter.translate(item->pos());
            const QString raster = RasterOf(item);
            if (paint == Paint::PixmapPerPaint && !raster.isEmpty())
                painter.drawPixmap(item->boundingRect().toRect(), QPixmap::fromImage(PictureCache::Image(raster)));
            else
                item->paint(&painter, nullptr, nullptr);
            painter.restore();
        }
    }
    return timer.nsecsElapsed() / 1e9;
}

// The process's resident memory in MiB.
double ResidentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * 4096 / (1024 * 1024);
}

QByteArray MStateRecord(const QStringList& paths)
{
    MStateImage source(QRectF(-400, -240, 800, 480));
    while (source.StateCount() < paths.size())
        source.AppendState();
    for (int i = 0; i < paths.size(); ++i) {
        source.faces[size_t(i)].picture.SetPath(paths.at(i), false);
        source.imgList.paths[i] = paths.at(i);
        source.imgList.svgFlags[i] = false;
    }
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    source.SaveToStream(s);
    return bytes;
}

// Loads `count` objects of the record, as a frame file's reader does.
std::vector<std::unique_ptr<MStateImage>> LoadObjects(const QByteArray& record, int count)
{
    std::vector<std::unique_ptr<MStateImage>> objects;
    const RecordContext context = RecordContext::ForEditor();
    for (int i = 0; i < count; ++i) {
        QDataStream s(record);
        PanelFormat::Pin(s);
        qint32 type = 0;
        s >> type;
        objects.emplace_back(new MStateImage(QRectF(1, 1, 1, 1)));
        objects.back()->LoadFromStream(s, context);
    }
    return objects;
}

} // namespace

int main(int argc, char** argv)
{
    BenchEditorApp app(argc, argv);
    BenchRoot root;

    // ---- Painting a frame ----
    QStringList raster, svg;
    for (int n = 0; n < s_Files; ++n)
        (n % 4 == 3 ? svg : raster) << (n % 4 == 3 ? WriteSvg(g_ExtPiclibDir, n) : WriteRaster(g_ExtPiclibDir, n));
    const QString gifPath = g_ExtPiclibDir + "/ExtPicGif.gif";
    QFile::copy(QStringLiteral(QN_TEST_SOURCE_DIR) + "/fixtures/pictures/three_frames.gif", gifPath);

    QGraphicsScene scene(0, 0, 1600, 960);
    for (int n = 0; n < s_Objects; ++n) {
        QGraphicsItem* item = nullptr;
        const QRectF rect(-36, -20, 72, 40);
        switch (n % 4) {
        case 0:
        case 1: {
            auto* picture = new StaticImage(rect);
            const bool vector = n % 8 == 1;
            picture->picture.SetPath(vector ? svg.at(n % svg.size()) : raster.at(n % raster.size()), vector);
            item = picture;
            break;
        }
        case 2: {
            auto* states = new MStateImage(rect);
            states->faces[0].picture.SetPath(raster.at((n / 4) % raster.size()), false);
            item = states;
            break;
        }
        default: {
            auto* gif = new GIFImage(rect);
            gif->path = gifPath;
            item = gif;
        }
        }
        item->setPos(40 + (n % 20) * 78, 24 + (n / 20) * 46);
        scene.addItem(item);
    }
    QImage image(1600, 960, QImage::Format_ARGB32_Premultiplied);
    PaintRounds(scene, image, Paint::Kept);   // the first paint decodes the pictures
    const double kept = PaintRounds(scene, image, Paint::Kept);
    const double converted = PaintRounds(scene, image, Paint::PixmapPerPaint);
    const double decoded = PaintRounds(scene, image, Paint::DecodePerPaint);
    std::printf("painting: %d objects, %d distinct files, %d frames\n", s_Objects, s_Files + 1, s_Rounds);
    std::printf("  one pixmap or renderer per path: %.3f s, %.2f ms per frame\n", kept, kept * 1000 / s_Rounds);
    std::printf("  a pixmap made at every paint:    %.3f s, %.2f ms per frame (ratio %.1f)\n", converted,
                converted * 1000 / s_Rounds, kept > 0 ? converted / kept : 0.0);
    std::printf("  decoded at every paint:          %.3f s, %.2f ms per frame (ratio %.1f)\n", decoded,
                decoded * 1000 / s_Rounds, kept > 0 ? decoded / kept : 0.0);
    scene.clear();
    PictureCache::Clear();
    SvgRendererCache::Clear();

    // ---- Memory of many multi-state pictures ----
    QStringList states;
    for (int n = 0; n < s_States; ++n) {
        const QString path = g_ExtPiclibDir + QStringLiteral("/ExtPicScreen%1.png").arg(n);
        ScreenPicture(n, QSize(1024, 600)).save(path);
        states << path;
    }
    const QByteArray record = MStateRecord(states);
    PictureCache::Clear();
    const double before = ResidentMiB();
    QElapsedTimer loading;
    loading.start();
    std::vector<std::unique_ptr<MStateImage>> shared = LoadObjects(record, s_SharedObjects);
    const double loadSeconds = loading.nsecsElapsed() / 1e9;
    const double sharedMiB = ResidentMiB() - before;

    // The reference: objects whose states each decode their own picture.
    const double beforeOwn = ResidentMiB();
    std::vector<std::unique_ptr<MStateImage>> own = LoadObjects(record, s_OwnObjects);
    for (const std::unique_ptr<MStateImage>& object : own) {
        for (StateFace& face : object->faces)
            face.picture.image = PicturePaths::ReadFitted(face.picture.path, QSize(1024, 600));
    }
    const double ownMiB = ResidentMiB() - beforeOwn;
    const double perShared = sharedMiB / s_SharedObjects;
    const double perOwn = ownMiB / s_OwnObjects;
    std::printf("memory: multi-state pictures of %d states of 1024 x 600, %d files\n", s_States, s_States);
    std::printf("  %d objects, pictures shared by path: %.1f MiB (%.2f MiB an object), loaded in %.2f s\n",
                s_SharedObjects, sharedMiB, perShared, loadSeconds);
    std::printf("  %d objects decoding their own:        %.1f MiB (%.2f MiB an object)\n", s_OwnObjects, ownMiB,
                perOwn);
    std::printf("  ratio per object own/shared: %.1f\n", perShared > 0 ? perOwn / perShared : 0.0);
    return 0;
}
