// The system picture library compiled into the editor: the pictures that new
// objects name, the layout of the library's resource tree, the tank faces of
// the bar graph and the library window loading the real set.
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "ImgGroup.h"
#include "ImgItem.h"
#include "ImgLibDlg.h"
#include "PictureScramble.h"
#include "StcCusImgLib.h"
#include "Utility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Root of the picture tree inside the Qt resources. The tests build their paths from it and walk
// it with QDir, so the resources have to be linked into the test program.
const QString SysRoot = QStringLiteral(":/newsyslib/images/pictures");

// The order matters: libraryWindowLoadsTheSet() expects the window's libraries at index c * 2
// (svg) and c * 2 + 1 (bit) for the category at index c. For libraryLayout() only membership
// counts.
const char* const Categories[] = {"button", "lamp",  "switch", "knob",  "pipe",  "valve", "tank",
                                  "fan",    "motor", "pump",   "sign",  "arrow", "electrical", "background"};

// The folders of the objects' default pictures outside the library tree.
const char* const DefaultFolders[] = {"libbtn1", "libbtn2", "libbtn3", "libdirection1", "libtank1"};

// The bar graph's window of each tank style 2 to 31, in fractions of the
// picture: the rectangle of its style picker (left, top, width, height), the
// placement row it draws with (a, b, c, d: left (1 - c)a, top b, width c,
// height d), or the polygon of a shaped window.
struct TankWindow
{
    // One ahead of the number in the picture's name: style 2 is drawn over sysTank_01, style 31
    // over sysTank_30.
    int style;
    QRectF preview;
    QRectF placement;
    // Empty for a rectangular window. When it is filled, tankWindows() uses it alone and ignores
    // both rectangles. Consecutive points are taken as edges, so the corners must be listed in
    // order around the outline.
    QPolygonF shape;
};

// Turns a placement row into a rectangle. The factor a is the share of the free width that goes to
// the left of the window, not the left edge itself: for style 29, a = 0.52 and c = 0.3 give a left
// edge of 0.7 * 0.52 = 0.364.
QRectF Placement(qreal a, qreal b, qreal c, qreal d)
{
    return QRectF((1 - c) * a, b, c, d);
}

// Gives one entry for each style from 2 to 31. The rectangles come first and the polygons are
// appended after them, so the list is not in style order and an entry has to be found by its style
// number, not by its index.
QList<TankWindow> TankWindows()
{
    QList<TankWindow> windows = {
        {2, {0.15, 0.35, 0.7, 0.3}, Placement(0.5, 0.35, 0.7, 0.3), {}},
        {3, {0.2, 0.37, 0.7, 0.3}, Placement(0.7, 0.37, 0.7, 0.3), {}},
        {4, {0.1, 0.4, 0.8, 0.3}, Placement(0.5, 0.4, 0.8, 0.3), {}},
        {5, {0.15, 0.42, 0.7, 0.3}, Placement(0.5, 0.42, 0.8, 0.3), {}},
        {6, {0.15, 0.42, 0.7, 0.2}, Placement(0.5, 0.42, 0.7, 0.2), {}},
        {7, {0.15, 0.1, 0.7, 0.8}, Placement(0.5, 0.1, 0.7, 0.8), {}},
        {9, {0.15, 0.2, 0.7, 0.7}, Placement(0.5, 0.2, 0.7, 0.7), {}},
        {11, {0.25, 0.2, 0.5, 0.7}, Placement(0.47, 0.2, 0.5, 0.7), {}},
        {12, {0.3, 0.2, 0.35, 0.7}, Placement(0.45, 0.2, 0.35, 0.7), {}},
        {13, {0.25, 0.1, 0.5, 0.6}, Placement(0.5, 0.1, 0.5, 0.6), {}},
        {14, {0.312, 0.15, 0.35, 0.55}, Placement(0.48, 0.15, 0.35, 0.55), {}},
        {15, {0.4, 0.15, 0.2, 0.85}, Placement(0.55, 0.15, 0.2, 0.8), {}},
        {16, {0.1, 0.3, 0.8, 0.3}, Placement(0.5, 0.3, 0.8, 0.3), {}},
        {17, {0.1, 0.4, 0.8, 0.3}, Placement(0.5, 0.4, 0.8, 0.3), {}},
        {18, {0.325, 0.15, 0.35, 0.6}, Placement(0.5, 0.15, 0.35, 0.65), {}},
        {19, {0.4446, 0.4, 0.22, 0.5}, Placement(0.55, 0.39, 0.25, 0.5), {}},
        {22, {0.1, 0.4, 0.8, 0.5}, Placement(0.5, 0.4, 0.8, 0.5), {}},
        {23, {0.325, 0.15, 0.35, 0.7}, Placement(0.5, 0.15, 0.35, 0.7), {}},
        {24, {0.1, 0.34, 0.8, 0.38}, Placement(0.5, 0.34, 0.8, 0.38), {}},
        {25, {0.33, 0.15, 0.4, 0.5}, Placement(0.55, 0.15, 0.4, 0.5), {}},
        {28, {0.1344, 0.2, 0.52, 0.45}, Placement(0.28, 0.2, 0.52, 0.45), {}},
        {29, {0.364, 0.2, 0.3, 0.55}, Placement(0.52, 0.2, 0.3, 0.55), {}},
        {31, {0.275, 0.15, 0.45, 0.8}, Placement(0.5, 0.15, 0.45, 0.8), {}},
    };
    const QList<QPair<int, QPolygonF>> shapes = {
        {8, QPolygonF({{0.15, 0.15}, {0.15, 0.7}, {0.4, 0.85}, {0.6, 0.85}, {0.85, 0.7}, {0.85, 0.15}})},
        {10, QPolygonF({{0.22, 0.1}, {0.22, 0.65}, {0.5, 0.9}, {0.78, 0.65}, {0.78, 0.1}})},
        {20, QPolygonF({{0.2, 0.2}, {0.2, 0.67}, {0.49, 0.75}, {0.75, 0.67}, {0.75, 0.2}})},
        {21, QPolygonF({{0.27, 0.2}, {0.2, 0.3}, {0.2, 0.6}, {0.27, 0.7}, {0.7, 0.7}, {0.77, 0.6}, {0.77, 0.3},
                        {0.7, 0.2}})},
        {26, QPolygonF({{0.27, 0.1}, {0.27, 0.3}, {0.5, 0.5}, {0.7, 0.3}, {0.7, 0.1}})},
        {27, QPolygonF({{0.48, 0.1}, {0.27, 0.18}, {0.27, 0.58}, {0.53, 0.8}, {0.78, 0.58}, {0.78, 0.18},
                        {0.58, 0.1}})},
        {30, QPolygonF({{0.33, 0.14}, {0.22, 0.22}, {0.22, 0.58}, {0.4, 0.75}, {0.6, 0.75}, {0.78, 0.58},
                        {0.78, 0.22}, {0.66, 0.14}})},
    };
    // The rectangles stay null here; the filled shape is what marks the entry as a polygon window.
    for (const auto& shape : shapes)
        windows.append({shape.first, {}, {}, shape.second});
    return windows;
}

// The glass of a tank face: light and clearly blue, unlike its body.
bool IsGlass(QRgb pixel)
{
    // Blue has to lead red by more than 15, so a neutral grey such as 200, 200, 200 is no glass
    // however light it is, while 180, 210, 230 is. A pixel that is not fully opaque never counts
    // as glass.
    return qAlpha(pixel) == 255 && qRed(pixel) > 140 && qBlue(pixel) > qRed(pixel) + 15 && qGreen(pixel) > qRed(pixel);
}

// Returns the bytes as they lie in the resources, still scrambled. A file that cannot be opened
// gives an empty array.
QByteArray Stored(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the restored bytes of a library file decode as what its name says.
bool Decodes(const QByteArray& picture, bool svg)
{
    if (svg)
        return QSvgRenderer(picture).isValid();
    // No format is named, so Qt finds it from the data itself and one check serves the png and bmp
    // files alike.
    return !QImage::fromData(picture).isNull();
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and, for the data driven ones,
// around each data row. Every row therefore starts with a fresh temporary folder and a message
// list of its own.
class TestSysPics : public QObject
{
    Q_OBJECT

    QTemporaryDir* temp = nullptr;
    FakeUiService* fake = nullptr;

    // Renders the picture stretched to a square of 100 by 100 pixels, whatever its own proportions
    // are, so that a fraction of the picture times 100 is a pixel position.
    QImage RenderAt100(const QString& path)
    {
        QImage image(100, 100, QImage::Format_ARGB32);
        // A new QImage has undefined pixels. The transparent fill also lets tankWindows() tell
        // places where the picture draws nothing, as their alpha stays 0.
        image.fill(Qt::transparent);
        QSvgRenderer renderer(Utility::ReadEncryptPic(path));
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, 100, 100));
        return image;
    }

private Q_SLOTS:
    void init()
    {
        temp = new QTemporaryDir;
        fake = new FakeUiService;
    }
    // Runs after a failed test as well. Deleting the QTemporaryDir removes the folder with all
    // that the test put into it.
    void cleanup()
    {
        delete fake;
        delete temp;
    }

    void defaultPictures_data();
    void defaultPictures();
    void libraryLayout();
    void tankWindows_data();
    void tankWindows();
    void libraryWindowLoadsTheSet();
};

void TestSysPics::defaultPictures_data()
{
    QTest::addColumn<QString>("path");
    const QString sys = SysRoot + "/";
    const QStringList paths = {
        sys + "button_svg/button001/button001_1/button001_1_1.svg",
        sys + "button_svg/button001/button001_2/button001_2_2.svg",
        sys + "switch_svg/switch001/switch001_1/switch001_1_4.svg",
        sys + "switch_svg/switch001/switch001_1/switch001_1_2.svg",
        sys + "lamp_svg/lamp003/lamp003_2/lamp003_2_1.svg",
        sys + "lamp_svg/lamp003/lamp003_2/lamp003_2_3.svg",
        sys + "lamp_svg/lamp003/lamp003_2/lamp003_2_5.svg",
        sys + "knob_svg/knob001/knob001_2/knob001_2_1.svg",
        sys + "knob_svg/knob001/knob001_2/knob001_2_2.svg",
        sys + "knob_svg/knob001/knob001_2/knob001_2_3.svg",
        ":/libbtn1/sysBtn_27",
        ":/libbtn2/sysBtn_57",
        ":/libbtn3/sysBtn_73",
        ":/libdirection1/sysDir_30",
    };
    // The file name serves as the row's tag, so a failure names the picture it is about.
    for (const QString& path : paths)
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    for (int i = 1; i <= 30; ++i) {
        // Padded to two digits: 1 gives sysTank_01, 30 gives sysTank_30. These resource names have
        // no suffix.
        const QString name = QString("sysTank_%1").arg(i, 2, 10, QChar('0'));
        QTest::newRow(qPrintable(name)) << ":/libtank1/" + name;
    }
}

void TestSysPics::defaultPictures()
{
    // every picture a new object names is in the resources, restores through
    // the library reader and is a drawable SVG picture
    QFETCH(QString, path);
    // Checked before reading, so that a missing picture fails with its path and not just as an
    // empty result.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QByteArray picture = Utility::ReadEncryptPic(path);
    QVERIFY(!picture.isEmpty());
    QSvgRenderer renderer(picture);
    QVERIFY(renderer.isValid());
    QVERIFY(!renderer.defaultSize().isEmpty());
    QVERIFY(fake->messages.isEmpty());
}

void TestSysPics::libraryLayout()
{
    // The library is read by name order only, but the colour picker, the
    // picture properties and the panel build rely on the names: category
    // folders, group folders, state folders numbered 1..n (two digits from
    // ten states on), colour files numbered 1..n, the suffix of the kind, and
    // a file name that no other file of the library has.
    QSet<QString> libraries;
    // These are the allowed names, not the required ones: a folder outside the set fails, but a
    // missing one passes here. Which libraries must have content is checked in
    // libraryWindowLoadsTheSet().
    for (const char* category : Categories) {
        libraries << QString(category) + "_svg";
        libraries << QString(category) + "_bit";
    }
    QHash<QString, QString> fileNames;  // file name -> path
    int files = 0;
    // The check inside returns from the lambda only. A duplicate name is recorded as a failure
    // with both paths, the first path stays in the hash, and the walk goes on to the next file.
    const auto noteName = [&fileNames](const QString& path) {
        const QString name = QFileInfo(path).fileName();
        QVERIFY2(!fileNames.contains(name), qPrintable(path + " and " + fileNames.value(name)));
        fileNames.insert(name, path);
    };

    const QDir root(SysRoot);
    QVERIFY(root.exists());
    QVERIFY(root.entryList(QDir::Files).isEmpty());
    for (const QString& library : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QVERIFY2(libraries.contains(library), qPrintable(library));
        // Both suffixes, _svg and _bit, are four characters long, so button_svg gives button.
        const QString category = library.left(library.size() - 4);
        const bool svg = library.endsWith("_svg");
        const QDir libDir(root.filePath(library));
        QVERIFY(libDir.entryList(QDir::Files).isEmpty());
        const QStringList groups = libDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QVERIFY2(!groups.isEmpty(), qPrintable(library));
        // Anchored at both ends: button001 matches, while button01, button0011 and lamp001 do not
        // match in a button library.
        const QRegularExpression groupName("^" + category + "[0-9]{3}$");
        for (const QString& group : groups) {
            const QString where = library + "/" + group;
            QVERIFY2(groupName.match(group).hasMatch(), qPrintable(where));
            const QDir groupDir(libDir.filePath(group));
            QVERIFY2(groupDir.entryList(QDir::Files).isEmpty(), qPrintable(where));
            const QStringList states = groupDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            QVERIFY2(states.size() >= 1 && states.size() <= 12, qPrintable(where));
            // With ten or more states the numbers need a leading zero to keep name order equal to
            // number order; otherwise _10 would sort before _2. A group of 12 runs from _01 to
            // _12, a group of 9 from _1 to _9.
            const int digits = states.size() >= 10 ? 2 : 1;
            for (int s = 0; s < states.size(); ++s) {
                const QString stateName = QString("%1_%2").arg(group).arg(s + 1, digits, 10, QChar('0'));
                // Comparing by position in the sorted list finds gaps too: folders _1 and _3 fail
                // at the second position, where _2 is expected.
                QCOMPARE(states.at(s), stateName);
                const QDir stateDir(groupDir.filePath(stateName));
                QVERIFY(stateDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
                const QStringList colours = stateDir.entryList(QDir::Files, QDir::Name);
                QVERIFY2(colours.size() >= 1 && colours.size() <= 48, qPrintable(where + "/" + stateName));
                // Colour numbers have no leading zeros, so in name order 10 comes before 2 and the
                // position says nothing about the number. They are collected here and checked
                // after the loop.
                QSet<int> numbers;
                for (const QString& file : colours) {
                    const QString path = stateDir.filePath(file);
                    const QFileInfo info(file);
                    const QString suffix = info.suffix();
                    QVERIFY2(svg ? suffix == "svg" : (suffix == "png" || suffix == "bmp" || suffix == "BMP"),
                             qPrintable(path));
                    const QString stem = stateName + "_";
                    QVERIFY2(info.completeBaseName().startsWith(stem), qPrintable(path));
                    bool number = false;
                    const int colour = info.completeBaseName().mid(stem.size()).toInt(&number);
                    // For button001_1_12.svg the stem is button001_1_ and the rest, 12, is the
                    // colour. The test for a leading zero turns down 0 itself as well as forms
                    // like 07.
                    QVERIFY2(number && !info.completeBaseName().mid(stem.size()).startsWith('0'), qPrintable(path));
                    numbers.insert(colour);
                    QVERIFY2(Decodes(PictureScramble::Unscramble(Stored(path)), svg), qPrintable(path));
                    noteName(path);
                    ++files;
                }
                // With n files, finding each number from 1 to n leaves no room for another one. It
                // also finds two files that share a number but differ in suffix: the set then
                // holds fewer than n numbers and one of 1..n is missing.
                for (int c = 1; c <= colours.size(); ++c)
                    QVERIFY2(numbers.contains(c), qPrintable(QString("%1: no colour %2").arg(stateDir.path()).arg(c)));
            }
        }
    }
    // These folders are flat and must not be empty. Their file names go into the same hash as the
    // library's, so a default picture may not share its name with a library picture either.
    for (const char* folder : DefaultFolders) {
        const QDir dir(QString(":/") + folder);
        const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY2(!entries.isEmpty(), folder);
        for (const QString& entry : entries) {
            QVERIFY2(QFileInfo(dir.filePath(entry)).isFile(), qPrintable(dir.filePath(entry)));
            noteName(dir.filePath(entry));
        }
    }
    // A lower bound on the library files walked, so that the loops above cannot pass merely
    // because they found little to check. The default folders are not counted.
    QVERIFY2(files > 1000, qPrintable(QString::number(files)));
}

void TestSysPics::tankWindows_data()
{
    QTest::addColumn<int>("style");
    // Only the style number goes into the table; the test looks the window up again by it. That
    // way TankWindow needs no registration as a meta type.
    for (const TankWindow& window : TankWindows())
        QTest::newRow(qPrintable(QString("style %1").arg(window.style))) << window.style;
}

void TestSysPics::tankWindows()
{
    // The bar graph draws its level into the window of its tank picture:
    // inside that window the picture shows glass, just outside it the tank.
    QFETCH(int, style);
    TankWindow window;
    for (const TankWindow& w : TankWindows()) {
        if (w.style == style)
            window = w;
    }
    const QString path = QString(":/libtank1/sysTank_%1").arg(style - 1, 2, 10, QChar('0'));
    const QImage face = RenderAt100(path);

    // The points that must show glass go into inside; outline holds the corners, in order, of the
    // border that the second half of the test steps across.
    QPolygonF inside;
    QPolygonF outline;
    if (!window.shape.isEmpty()) {
        const QPolygonF shape = QTransform::fromScale(100, 100).map(window.shape);
        QPointF centre;
        for (const QPointF& point : shape)
            centre += point / shape.size();
        inside << centre;
        // Each corner is moved a quarter of the way to the centre, clear of the window's edge. In
        // style 26 the corner 27, 10 becomes 32.45, 14.
        for (const QPointF& point : shape)
            inside << point + (centre - point) * 0.25;
        outline = shape;
    } else {
        // The style picker and the graph itself may use slightly different rectangles, so both
        // have to lie on the glass.
        for (const QRectF& fraction : {window.preview, window.placement}) {
            const QRectF r(fraction.x() * 100, fraction.y() * 100, fraction.width() * 100, fraction.height() * 100);
            // Keeps the samples 3 units off the edge, where glass and body may blend. For style 2
            // the rectangle runs from 15, 35 to 85, 65 and the samples lie at 18 and 82 across, 38
            // and 62 down.
            const QRectF in = r.adjusted(3, 3, -3, -3);
            inside << r.center() << in.topLeft() << in.topRight() << in.bottomLeft() << in.bottomRight();
        }
        // The outside points must lie beyond both rectangles, hence the union. In style 5 the
        // picker's runs from 15 to 85 across and the placement from 10 to 90, so the outline takes
        // 10 to 90.
        const QRectF both = QRectF(window.preview.x() * 100, window.preview.y() * 100, window.preview.width() * 100,
                                   window.preview.height() * 100)
                                .united(QRectF(window.placement.x() * 100, window.placement.y() * 100,
                                               window.placement.width() * 100, window.placement.height() * 100));
        outline << both.topLeft() << both.topRight() << both.bottomRight() << both.bottomLeft();
    }
    for (const QPointF& point : qAsConst(inside)) {
        QVERIFY2(IsGlass(face.pixel(point.toPoint())),
                 qPrintable(QString("no glass at %1,%2").arg(point.x()).arg(point.y())));
    }
    // the middle of each window edge, 4 units outwards
    QPointF centre;
    for (const QPointF& point : qAsConst(outline))
        centre += point / outline.size();
    // The modulo joins the last corner to the first, so the closing edge is tested as well.
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF middle = (outline.at(i) + outline.at((i + 1) % outline.size())) / 2;
        const QPointF along = outline.at((i + 1) % outline.size()) - outline.at(i);
        QPointF normal(along.y(), -along.x());
        // The perpendicular may point either way, depending on the direction in which the corners
        // run. It is turned so that it leads away from the centre. For the top edge of style 2 the
        // middle is 50, 35 and the tested point 50, 31.
        if (QPointF::dotProduct(normal, middle - centre) < 0)
            normal = -normal;
        const QPointF outside = middle + normal * (4 / std::hypot(normal.x(), normal.y()));
        // A window may reach the border of the picture, and then there is no pixel to test beyond
        // it. The picker rectangle of style 15 ends at 100, so its lower point would lie at 104.
        if (outside.x() < 0 || outside.y() < 0 || outside.x() >= 100 || outside.y() >= 100)
            continue;
        const QRgb pixel = face.pixel(outside.toPoint());
        // Being no glass is not enough: the alpha test also turns down an empty place, so the
        // window has to be framed by the drawn tank.
        QVERIFY2(qAlpha(pixel) == 255 && !IsGlass(pixel),
                 qPrintable(QString("no tank body at %1,%2").arg(outside.x()).arg(outside.y())));
    }
}

void TestSysPics::libraryWindowLoadsTheSet()
{
    // the picture library window with the real resources: every category
    // that the set has in a kind shows groups, the two it lacks none
    g_CustomImgLibDir = temp->filePath("docs/QNTouch/CustomImglib");
    g_CustomlibDir = temp->filePath("work/Piclib/Customlib");
    g_ExtPiclibDir = temp->filePath("work/Piclib/ExtPiclib");
    QDir().mkpath(g_CustomlibDir);
    QDir().mkpath(g_ExtPiclibDir);
    ImgLibDlg* dlg = new ImgLibDlg(nullptr, 0, nullptr);
    // 14 categories, each in the two kinds svg and bit.
    QCOMPARE(dlg->sysLibs.size(), 28);
    for (int c = 0; c < 14; ++c) {
        for (int kind = 0; kind < 2; ++kind) {
            const StcCusImgLib* lib = dlg->sysLibs.at(c * 2 + kind);
            const QString category = Categories[c];
            QCOMPARE(lib->name, category + (kind == 0 ? "_svg" : "_bit"));
            // Electrical has no bitmaps and background no svg pictures. The comparison below works
            // both ways: these two libraries must be empty and the other 26 must not be.
            const bool missing = (category == "electrical" && kind == 1) || (category == "background" && kind == 0);
            QVERIFY2(lib->groups.isEmpty() == missing, qPrintable(lib->name));
            for (const ImgGroup* group : lib->groups) {
                // The cast gives both sides the type int, which QCOMPARE needs.
                QCOMPARE(group->states.size(), int(group->stateCount));
                for (const ImgItem* state : group->states) {
                    QCOMPARE(state->isSvg, kind == 0);
                    QVERIFY(state->colorCount >= 1);
                    QVERIFY2(QFile::exists(state->imgPath), qPrintable(state->imgPath));
                }
            }
        }
    }
    // Pins the start of the order: the first library, group and state have to be the lowest
    // numbered ones of the button pictures.
    const ImgGroup* first = dlg->sysLibs.at(0)->groups.first();
    QCOMPARE(first->name, QString("button001"));
    QCOMPARE(first->states.first()->imgPath, SysRoot + "/button_svg/button001/button001_1/button001_1_1.svg");
    // Deleted before the last check, so that a message raised while the window closes would be
    // noticed too, and while the fake service still exists.
    delete dlg;
    QVERIFY(fake->messages.isEmpty());
}

QTEST_MAIN(TestSysPics)
#include "tst_syspics.moc"
