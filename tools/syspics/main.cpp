// qn_syslib: makes the system picture library of the editor's resources from
// the plain pictures that syspics.py draws, and draws contact sheets of it.
//
//   qn_syslib build <generated folder> <library folder>
//       Stores every file of <generated folder>/pictures in the library's
//       scrambled form under <library folder>, renders the bitmaps listed in
//       <generated folder>/render.txt to PNG (stored the same way) and writes
//       <library folder>/syspics.qrc naming every file.
//   qn_syslib sheet <library folder> <sub folder> <sheet.png>
//       Draws every picture below <library folder>/<sub folder> in a grid
//       with its name, to look at the drawings.
#include "PictureScramble.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The library is rebuilt whole into an emptied build folder, where a plain
// write serves: a broken run fails the build step and is run again.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush())
        return true;
    Err() << "cannot write " << path << ": " << out.errorString() << "\n";
    return false;
}

// The files below a folder, as paths relative to it, in name order.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

bool StorePicture(const QByteArray& picture, const QString& path)
{
    const QByteArray stored = PictureScramble::Scramble(picture);
    if (stored.isEmpty()) {
        Err() << path << ": the picture is too small to store\n";
        return false;
    }
    return WriteAll(path, stored);
}

// One bitmap of render.txt: "<svg source> <png target> <width> <height>".
bool RenderBitmap(const QString& generated, const QString& library, const QString& line)
{
    const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
    bool widthOk = false;
    bool heightOk = false;
    const int width = fields.value(2).toInt(&widthOk);
    const int height = fields.value(3).toInt(&heightOk);
    if (fields.size() != 4 || !widthOk || !heightOk || width <= 0 || height <= 0) {
        Err() << "render.txt: bad line: " << line << "\n";
        return false;
    }
    QSvgRenderer renderer(generated + "/" + fields.at(0));
    if (!renderer.isValid()) {
        Err() << fields.at(0) << ": not a valid SVG picture\n";
        return false;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return StorePicture(png.data(), library + "/" + fields.at(1));
}

int Build(const QString& generated, const QString& library)
{
    QDir(library).removeRecursively();
    const QString pictures = generated + "/pictures";
    const QStringList plain = FilesBelow(pictures);
    if (plain.isEmpty()) {
        Err() << "no pictures in " << pictures << "\n";
        return 1;
    }
    for (const QString& file : plain) {
        if (!StorePicture(ReadAll(pictures + "/" + file), library + "/" + file))
            return 1;
    }
    const QStringList lines = QString::fromUtf8(ReadAll(generated + "/render.txt")).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (!RenderBitmap(generated, library, line))
            return 1;
    }

    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const QString& file : FilesBelow(library)) {
        if (file != QLatin1String("syspics.qrc"))
            qrc += "    <file>" + file.toUtf8() + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    return WriteAll(library + "/syspics.qrc", qrc) ? 0 : 1;
}

int Sheet(const QString& library, const QString& sub, const QString& sheetPath)
{
    const QString folder = library + "/" + sub;
    const QStringList files = FilesBelow(folder);
    constexpr int Columns = 12;
    constexpr int CellWidth = 96;
    constexpr int CellHeight = 96;
    constexpr int Side = 72;
    const int rows = (files.size() + Columns - 1) / Columns;
    QImage sheet(Columns * CellWidth, qMax(1, rows) * CellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(240, 240, 240));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    for (int i = 0; i < files.size(); ++i) {
        const QRect cell((i % Columns) * CellWidth, (i / Columns) * CellHeight, CellWidth, CellHeight);
        painter.setPen(QColor(210, 210, 210));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        const QByteArray picture = PictureScramble::Unscramble(ReadAll(folder + "/" + files.at(i)));
        const QImage bitmap = QImage::fromData(picture, "PNG");
        QSvgRenderer renderer;
        QSize size;
        if (!bitmap.isNull())
            size = bitmap.size();
        else if (renderer.load(picture))
            size = renderer.defaultSize();
        const QSize fitted = size.scaled(Side, Side, Qt::KeepAspectRatio);
        const QRect target(cell.x() + (CellWidth - fitted.width()) / 2, cell.y() + 4 + (Side - fitted.height()) / 2,
                           fitted.width(), fitted.height());
        if (!bitmap.isNull())
            painter.drawImage(target, bitmap);
        else if (renderer.isValid())
            renderer.render(&painter, target);
        else
            painter.fillRect(target, Qt::magenta);
        painter.setPen(Qt::black);
        painter.drawText(QRect(cell.x(), cell.y() + Side + 6, CellWidth, 14), Qt::AlignCenter,
                         QFileInfo(files.at(i)).fileName());
    }
    painter.end();
    return sheet.save(sheetPath) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool sheet = argc == 5 && qstrcmp(argv[1], "sheet") == 0;
    if (sheet) {
        // the names on a sheet need fonts, hence a GUI application, which
        // never needs a display here
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return Sheet(app.arguments().at(2), app.arguments().at(3), app.arguments().at(4));
    }
    // rendering pictures without text needs no GUI application
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("build"))
        return Build(args.at(2), args.at(3));
    Err() << "usage: qn_syslib build <generated folder> <library folder>\n"
             "       qn_syslib sheet <library folder> <sub folder> <sheet.png>\n";
    return 2;
}
