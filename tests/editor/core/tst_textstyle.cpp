// Text styles and picture references: their stream forms, the font-name pairs
// that stand in for fonts missing on this machine, and the picture cache.
#include "EditorGlobals.h"
#include "PanelFormat.h"
#include "StartUp.h"
#include "StcImage.h"
#include "StcTextStyle.h"
#include "TestAppDir.h"
#include "Utility.h"

#include "StreamBytes.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The text style's stream form, field by field in table order.
QByteArray StyleBytes(const QString& family, quint8 pixelSize, bool bold, bool italic, bool underline,
                      const QColor& colour, quint8 spacing, qint8 alignIndex)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // Pinned before the first field, because QDataStream encodes values such as strings and
    // colours according to its settings.
    PanelFormat::Pin(s);
    // Size and spacing take one byte each: 200 is cast to -56, which has the same bits (0xC8). The
    // alignment index stays signed so that a test can write -1.
    s << family << qint8(pixelSize) << bold << italic << underline << colour << qint8(spacing) << alignIndex;
    return bytes;
}

// The picture reference's stream form, field by field in table order.
QByteArray ImageBytes(bool external, const QString& path, bool svg, bool stretch, qint8 alignIndex, quint8 margin)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    // The margin is one byte as well, so a margin of 200 is written as 0xC8.
    s << external << path << svg << stretch << alignIndex << qint8(margin);
    return bytes;
}

// Loads every proper prefix of a record's bytes into a default record;
// returns the first length that reads as good or changes the record, else -1.
template <typename Record>
int FirstCutThatMisreads(const QByteArray& full)
{
    // Starts with the empty stream and stops one byte short of the full record, which is the one
    // length that should load.
    for (int n = 0; n < full.size(); ++n) {
        // A new record for each cut keeps a change made by one length from hiding or causing a
        // failure at the next.
        Record record;
        const QByteArray before = SaveBytes(record);
        // Two faults are caught here: a short stream that still reports Ok, and a failed load that
        // has already altered some field. The second is found by comparing the record's saved
        // bytes before and after.
        if (LoadBytes(record, full.left(n)) == QDataStream::Ok || SaveBytes(record) != before)
            return n;
    }
    return -1;
}

// Returns the path so that callers can write and name a picture in one step, or an empty string if
// saving failed. QImage picks the file format from the path's suffix.
QString WritePicture(const QString& path, int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    img.fill(Qt::darkCyan);
    return img.save(path) ? path : QString();
}

} // namespace

// Checks the two records by comparing their streams with bytes built independently by the helpers
// above, so a change of field order or width fails even if saving and loading still agree with
// each other. The language, font lists and picture folders are globals, which tests change freely;
// init() puts back the language and fonts, and tests that need the folders set them themselves.
class TestTextStyle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this before each test function and again before each data row, so a test may
    // leave the language or the font lists changed.
    void init()
    {
        g_CurLang = "Chinese";
        g_InstalledFonts = QStringList{"SimSun", "Times New Roman"};
        // Rebuilds the pairs as well, since one test replaces them with a short list of its own.
        Utility::InitFontNames();
    }

    // ---- Font-name pairs ----

    void startUpBuildsFontNames()
    {
        TestAppDir app;
        // Emptied first, so that the pairs found below must come from InitGlobals() and not from
        // init().
        g_FontNames.clear();
        QVERIFY(StartUp::InitGlobals());
        QCOMPARE(g_FontNames.size(), 23);
        QCOMPARE(g_FontNames.at(1), (QStringList{"宋体", "SimSun"}));
    }

    void fontNameTable()
    {
        Utility::InitFontNames();  // a second call must not append a second copy
        QCOMPARE(g_FontNames.size(), 23);
        QCOMPARE(g_FontNames.first(), (QStringList{"黑体", "SimHei"}));
        // Positions are checked as well as contents, because the order of the pairs decides which
        // one is used when a name could match twice.
        QCOMPARE(g_FontNames.at(5), (QStringList{"微软正黑", "Microsoft JhengHei"}));
        QCOMPARE(g_FontNames.at(11), (QStringList{"华文中宋", "STZhongsong"}));
        QCOMPARE(g_FontNames.last(), (QStringList{"幼圆", "YouYuan"}));
        QSet<QString> names;
        for (const QStringList& pair : qAsConst(g_FontNames)) {
            // The size is checked before at(1) is read, which would assert on a shorter list.
            QCOMPARE(pair.size(), 2);
            QVERIFY(!pair.at(0).isEmpty() && !pair.at(1).isEmpty());
            names << pair.at(0) << pair.at(1);
        }
        // 23 pairs of two names give 46 entries; a repeated name would make the set smaller.
        QCOMPARE(names.size(), 46);  // no name stands in two pairs
    }

    void familyOnLoad_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        // The lookup works in both directions: this row goes from the pair's first name to its
        // second, the next row from second to first.
        QTest::newRow("Chinese name, only family installed") << QStringList{"SimSun"} << "宋体" << "SimSun";
        QTest::newRow("family, only Chinese name installed") << QStringList{"宋体"} << "SimSun" << "宋体";
        // An installed name wins over its partner, even when the partner is installed too.
        QTest::newRow("installed name kept") << QStringList{"宋体", "SimSun"} << "宋体" << "宋体";
        // The partner is taken without asking whether it is installed, so the result may also be a
        // font this machine lacks.
        QTest::newRow("pair used though not installed") << QStringList{} << "微软雅黑" << "Microsoft YaHei";
        // "simsun" in the installed list does not count as "SimSun", so the stored name is treated
        // as lost and its partner is used.
        QTest::newRow("installed list compared exactly") << QStringList{"simsun"} << "SimSun" << "宋体";
        // Here the stored name differs from the pair only in case, so no pair matches and the name
        // is kept as it is.
        QTest::newRow("pair compared exactly") << QStringList{} << "simsun" << "simsun";
        QTest::newRow("in neither list") << QStringList{"SimSun"} << "Arial Narrow" << "Arial Narrow";
    }

    void familyOnLoad()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // Replaces the list from init(); the pairs stay the full table.
        g_InstalledFonts = installed;
        StcTextStyle style;
        // Only the family matters here; the other fields hold the style's default values.
        QCOMPARE(LoadBytes(style, StyleBytes(stored, 25, false, false, false, Qt::black, 0, 4)), QDataStream::Ok);
        QCOMPARE(style.font.family(), expected);
    }

    // The installed families are looked up in a set that follows the list
    // however it changes: assigned anew, grown or emptied in place.
    void installedFamiliesFollowTheList()
    {
        g_InstalledFonts = QStringList{"Arial"};
        QVERIFY(Utility::FontInstalled("Arial"));
        QVERIFY(!Utility::FontInstalled("arial"));
        QVERIFY(!Utility::FontInstalled("SimSun"));
        // Grown in place after a lookup has already been made, so a set built once and kept would
        // miss the new name.
        g_InstalledFonts << "SimSun";
        QVERIFY(Utility::FontInstalled("SimSun"));
        g_InstalledFonts.removeFirst();
        QVERIFY(!Utility::FontInstalled("Arial"));
        // The copy holds the old names while the global list is emptied. Assigning it back must
        // bring "SimSun" back, although the lookup in between saw an empty list.
        const QStringList copy = g_InstalledFonts;
        g_InstalledFonts.clear();
        QVERIFY(!Utility::FontInstalled("SimSun"));
        g_InstalledFonts = copy;
        QVERIFY(Utility::FontInstalled("SimSun"));
    }

    void firstPairHoldingNameWins()
    {
        // With nothing installed, each name below counts as lost and has to go through the pairs.
        g_InstalledFonts.clear();
        // B and C each stand in two pairs. The earlier pair decides, so C gives B and not D, and
        // the result is not looked up again: D gives C, not B.
        g_FontNames = {{"A", "B"}, {"B", "C"}, {"C", "D"}};
        QCOMPARE(Utility::ReplaceLostFontFamily("B"), QString("A"));
        QCOMPARE(Utility::ReplaceLostFontFamily("C"), QString("B"));
        QCOMPARE(Utility::ReplaceLostFontFamily("D"), QString("C"));
    }

    // ---- Text style stream form ----

    void textStyleDefaults()
    {
        // The default family follows the current language, which init() has set to Chinese.
        StcTextStyle style;
        QCOMPARE(style.font.family(), QString("SimSun"));
        QCOMPARE(style.font.pixelSize(), 25);
        QCOMPARE(style.font.letterSpacingType(), QFont::AbsoluteSpacing);
        QCOMPARE(style.font.letterSpacing(), 0.0);
        // The last argument, 4, is the stream index of centred alignment (0x84).
        QCOMPARE(SaveBytes(style), StyleBytes("SimSun", 25, false, false, false, QColor(Qt::black), 0, 4));

        g_CurLang = "English";
        // The language is read when a style is constructed, so a new one is needed to see the
        // change.
        QCOMPARE(StcTextStyle().font.family(), QString("Times New Roman"));
    }

    void textStyleSave_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QByteArray>("expected");

        // The half-transparent alpha makes sure that the colour's opacity reaches the stream too.
        const QColor red(255, 0, 0, 128);
        // Bold is streamed as one flag, not as a weight. QFont calls a weight bold when it is
        // above Medium (57), so 63 gives true and the next row's 57 gives false.
        QTest::newRow("weight 63 is bold")
            << "宋体" << 16 << 63 << int(QFont::StyleNormal) << false << red << 0 << 0x84
            << StyleBytes("宋体", 16, true, false, false, red, 0, 4);
        QTest::newRow("weight 57 is not bold")
            << "SimSun" << 16 << 57 << int(QFont::StyleNormal) << true << red << 3 << 0x84
            << StyleBytes("SimSun", 16, false, false, true, red, 3, 4);
        QTest::newRow("oblique counts as italic")
            << "KaiTi" << 30 << 50 << int(QFont::StyleOblique) << false << red << 0 << 0x84
            << StyleBytes("KaiTi", 30, false, true, false, red, 0, 4);
        // The index numbers a three by three grid row by row: 0 is top left, 2 top right, 4 the
        // centre, 6 bottom left and 8 bottom right. 0x41 is left (0x01) plus bottom (0x40).
        QTest::newRow("left bottom is index 6")
            << "SimSun" << 25 << 50 << int(QFont::StyleItalic) << false << red << 0 << 0x41
            << StyleBytes("SimSun", 25, false, true, false, red, 0, 6);
        // 0x04 centres horizontally but names no vertical position, so it has no place in the grid
        // and falls back to the centre index.
        QTest::newRow("unknown alignment streams 4")
            << "SimSun" << 25 << 50 << int(QFont::StyleNormal) << false << red << 0 << 0x04
            << StyleBytes("SimSun", 25, false, false, false, red, 0, 4);
        // 150 and 200 do not fit a signed byte but do fit an unsigned one, so their bits must
        // survive the cast in the stream.
        QTest::newRow("size and spacing above 127")
            << "SimSun" << 150 << 75 << int(QFont::StyleNormal) << false << red << 200 << 0x22
            << StyleBytes("SimSun", 150, true, false, false, red, 200, 2);
    }

    void textStyleSave()
    {
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QFETCH(int, style);
        QFETCH(bool, underline);
        QFETCH(QColor, colour);
        QFETCH(int, spacing);
        QFETCH(int, alignment);
        QFETCH(QByteArray, expected);
        StcTextStyle record;
        record.font.setFamily(family);
        record.font.setPixelSize(pixelSize);
        record.font.setWeight(weight);
        // Set through the style rather than setItalic(), which could not ask for an oblique font.
        record.font.setStyle(QFont::Style(style));
        record.font.setUnderline(underline);
        record.color = colour;
        record.letterSpacing = quint8(spacing);
        record.alignment = alignment;
        QCOMPARE(SaveBytes(record), expected);
    }

    void textStyleLoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("alignment");
        // False where loading corrects a value, so that saving the record again gives other bytes
        // than were read.
        QTest::addColumn<bool>("sameBytesBack");

        const QColor blue(0, 0, 255);
        QTest::newRow("bold reads weight 75")
            << StyleBytes("SimSun", 16, true, false, false, blue, 0, 4) << 16 << 75 << false << false << 0 << 0x84
            << true;
        QTest::newRow("not bold reads weight 50")
            << StyleBytes("SimSun", 16, false, true, true, blue, 5, 4) << 16 << 50 << true << true << 5 << 0x84
            << true;
        QTest::newRow("index 6 reads left bottom")
            << StyleBytes("SimSun", 25, false, false, false, blue, 0, 6) << 25 << 50 << false << false << 0 << 0x41
            << true;
        // 200 and 250 are stored as negative signed bytes; reading them as signed would give -56
        // and -6.
        QTest::newRow("size byte read unsigned")
            << StyleBytes("SimSun", 200, false, false, false, blue, 250, 8) << 200 << 50 << false << false << 250
            << 0x42 << true;
        // The indexes run from 0 to 8. This row and the next lie just outside on either side; both
        // load as centred and would be saved again as 4.
        QTest::newRow("index 9 reads centred")
            << StyleBytes("SimSun", 25, false, false, false, blue, 0, 9) << 25 << 50 << false << false << 0 << 0x84
            << false;
        QTest::newRow("index -1 reads centred")
            << StyleBytes("SimSun", 25, false, false, false, blue, 0, -1) << 25 << 50 << false << false << 0 << 0x84
            << false;
        // QFont does not accept a pixel size of zero, so the record keeps its default 25, and
        // saving writes 25 instead of 0.
        QTest::newRow("size 0 keeps the size")
            << StyleBytes("SimSun", 0, false, false, false, blue, 0, 4) << 25 << 50 << false << false << 0 << 0x84
            << false;
    }

    void textStyleLoad()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(int, spacing);
        QFETCH(int, alignment);
        QFETCH(bool, sameBytesBack);
        StcTextStyle record;
        // 87 is neither of the two weights a load can give, and italic starts out as the opposite
        // of what is expected, so a load that skipped either field would be noticed.
        record.font.setWeight(87);
        record.font.setItalic(!italic);
        QCOMPARE(LoadBytes(record, bytes), QDataStream::Ok);
        QCOMPARE(record.font.pixelSize(), pixelSize);
        QCOMPARE(record.font.weight(), weight);
        QCOMPARE(record.font.italic(), italic);
        QCOMPARE(record.font.underline(), underline);
        QCOMPARE(record.color, QColor(0, 0, 255));
        // Widened because QCOMPARE needs both sides to have the same type.
        QCOMPARE(int(record.letterSpacing), spacing);
        QCOMPARE(record.alignment, alignment);
        if (sameBytesBack)
            QCOMPARE(SaveBytes(record), bytes);
    }

    // ---- Picture reference stream form ----

    void imageStream_data()
    {
        QTest::addColumn<bool>("external");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("svg");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QByteArray>("bytes");

        // The path here is a null string, not merely an empty one; QDataStream writes the two
        // differently.
        QTest::newRow("defaults") << false << QString() << true << true << 0x84 << 0
                                  << ImageBytes(false, QString(), true, true, 4, 0);
        QTest::newRow("placed raster file")
            << true << "/pictures/机器.png" << false << false << 0x22 << 15
            << ImageBytes(true, "/pictures/机器.png", false, false, 2, 15);
        QTest::newRow("resource top left") << false << ":/pics/lamp.svg" << true << false << 0x21 << 200
                                           << ImageBytes(false, ":/pics/lamp.svg", true, false, 0, 200);
    }

    void imageStream()
    {
        QFETCH(bool, external);
        QFETCH(QString, path);
        QFETCH(bool, svg);
        QFETCH(bool, stretch);
        QFETCH(int, alignment);
        QFETCH(int, margin);
        QFETCH(QByteArray, bytes);

        StcImage written;
        written.external = external;
        written.path = path;
        written.svg = svg;
        written.stretch = stretch;
        written.alignment = alignment;
        written.margin = quint8(margin);
        QCOMPARE(SaveBytes(written), bytes);

        StcImage read;
        // The flags start out inverted and the margin at 99, a value no row uses, so each of these
        // matches afterwards only if it was really read.
        read.external = !external;
        read.svg = !svg;
        read.stretch = !stretch;
        read.margin = 99;
        QCOMPARE(LoadBytes(read, bytes), QDataStream::Ok);
        QCOMPARE(read.external, external);
        QCOMPARE(read.path, path);
        // Needed besides the comparison above, because QString treats a null and an empty string
        // as equal.
        QCOMPARE(read.path.isNull(), path.isNull());
        QCOMPARE(read.svg, svg);
        QCOMPARE(read.stretch, stretch);
        QCOMPARE(read.alignment, alignment);
        QCOMPARE(int(read.margin), margin);
        QCOMPARE(SaveBytes(read), bytes);
    }

    void imageUnknownAlignIndex()
    {
        StcImage read;
        // Starts at top left, so that the centred result must come from the load and not from the
        // default.
        read.alignment = 0x21;
        QCOMPARE(LoadBytes(read, ImageBytes(false, "a.png", true, false, 12, 0)), QDataStream::Ok);
        QCOMPARE(read.alignment, 0x84);
    }

    // Every cut of a valid stream fails the stream and leaves the record as it was.
    void truncatedStreams()
    {
        // Most fields differ from a new style's defaults, so a cut that lets some of them through
        // alters the record's saved bytes.
        QCOMPARE(FirstCutThatMisreads<StcTextStyle>(
                     StyleBytes("宋体", 16, true, true, true, QColor(1, 2, 3), 7, 6)), -1);
        QCOMPARE(FirstCutThatMisreads<StcImage>(ImageBytes(true, "/pictures/a.png", false, false, 2, 15)), -1);
    }

    // ---- Picture cache and external flag ----

    void loadImage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("stored");  // size of the picture written; invalid: write no picture
        QTest::addColumn<bool>("svg");
        QTest::addColumn<QSize>("cached");  // invalid: null cache

        // These three rows show a fit into 1024 by 600 that keeps the proportions. 200 x 100 could
        // grow 5.12 times in width or 6 times in height; the smaller factor wins and gives 1024 x
        // 512.
        QTest::newRow("small raster scaled up") << "a.png" << QSize(200, 100) << false << QSize(1024, 512);
        QTest::newRow("wide raster scaled down") << "b.png" << QSize(2048, 300) << false << QSize(1024, 150);
        // The height limits this one: 1200 must halve to 600, which takes the width from 300 to
        // 150.
        QTest::newRow("tall raster fits the height") << "c.bmp" << QSize(300, 1200) << false << QSize(150, 600);
        // The file is a readable PNG; the flag alone keeps it from being cached.
        QTest::newRow("SVG flag never caches") << "d.png" << QSize(200, 100) << true << QSize();
        QTest::newRow("missing file") << "none.png" << QSize() << false << QSize();
        // QSize(0, 0) is valid but empty, unlike QSize(), which is invalid. The test uses that
        // difference to write a text file here and no file at all in the row above.
        QTest::newRow("not a picture") << "text.png" << QSize(0, 0) << false << QSize();
    }

    void loadImage()
    {
        QFETCH(QString, file);
        QFETCH(QSize, stored);
        QFETCH(bool, svg);
        QFETCH(QSize, cached);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        if (stored.isValid() && !stored.isEmpty())
            QVERIFY(!WritePicture(path, stored.width(), stored.height()).isEmpty());
        else if (stored.isValid()) {
            // The file object ends with this block, which closes the file and flushes the text
            // before the picture is loaded.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("no picture here");
        }
        StcImage record;
        record.image = QImage(10, 10, QImage::Format_RGB32);  // a stale cache must go
        record.path = path;
        record.svg = svg;
        record.LoadImage();
        QCOMPARE(record.image.isNull(), !cached.isValid());
        if (cached.isValid())
            QCOMPARE(record.image.size(), cached);
    }

    void loadImageAppliesOrientation()
    {
        // A 200 x 100 JPEG with an Exif orientation tag 6 (turned 90 degrees
        // clockwise) in an APP1 segment right after the start marker.
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(Qt::red);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        // Encoded into memory, so that the segment can be spliced in before the file is written.
        QVERIFY(buffer.open(QIODevice::WriteOnly) && img.save(&buffer, "JPEG"));
        const QByteArray app1 = QByteArray::fromHex("FFE10022" "457869660000" "4D4D002A00000008" "0001"
                                                    "011200030000000100060000" "00000000");
        // Offset 2 skips the two bytes of the start marker.
        jpeg.insert(2, app1);
        QTemporaryDir dir;
        QFile file(dir.filePath("turned.jpg"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size());
        // Closed so that the bytes are on disk before LoadImage() opens the file by its path.
        file.close();

        StcImage record;
        record.path = file.fileName();
        record.svg = false;
        record.LoadImage();
        // 200 x 100 fits as 1024 x 512 and then turns to 512 x 1024. Turning first would have
        // fitted 100 x 200 by its height, giving 300 x 600.
        QCOMPARE(record.image.size(), QSize(512, 1024));  // fitted as stored, then turned
    }

    void setPath_data()
    {
        QTest::addColumn<QString>("where");  // "custom", "ext", "outside", or a literal path
        QTest::addColumn<bool>("svg");
        QTest::addColumn<bool>("external");
        QTest::addColumn<bool>("cached");

        QTest::newRow("resource") << ":/pics/lamp.png" << false << false << false;
        QTest::newRow("empty path") << "" << false << false << false;
        // The custom library counts as part of the project, so its pictures are cached without
        // being external. Pictures in the import folder are external although they lie beside it.
        QTest::newRow("custom library") << "custom" << false << false << true;
        QTest::newRow("custom library SVG") << "custom" << true << false << false;
        QTest::newRow("imported pictures") << "ext" << false << true << true;
        QTest::newRow("outside the project") << "outside" << false << true << true;
    }

    void setPath()
    {
        QFETCH(QString, where);
        QFETCH(bool, svg);
        QFETCH(bool, external);
        QFETCH(bool, cached);
        QTemporaryDir dir;
        g_CustomlibDir = dir.filePath("Piclib/Customlib");
        g_ExtPiclibDir = dir.filePath("Piclib/ExtPiclib");
        QVERIFY(QDir().mkpath(g_CustomlibDir) && QDir().mkpath(g_ExtPiclibDir) && QDir().mkpath(dir.filePath("own")));
        // Rows that hold a literal path keep it; the three keywords are replaced by the path of a
        // picture written into the matching folder.
        QString path = where;
        if (where == "custom")
            path = WritePicture(g_CustomlibDir + "/p.png", 200, 100);
        else if (where == "ext")
            path = WritePicture(g_ExtPiclibDir + "/ExtPic0.png", 200, 100);
        else if (where == "outside")
            path = WritePicture(dir.filePath("own/p.png"), 200, 100);

        StcImage record;
        // Both flags start out wrong: SetPath() must work out external from the path and take svg
        // from its argument.
        record.external = !external;
        record.svg = !svg;
        record.SetPath(path, svg);
        QCOMPARE(record.path, path);
        QCOMPARE(record.svg, svg);
        QCOMPARE(record.external, external);
        QCOMPARE(record.image.isNull(), !cached);
    }

    // Loading decodes the picture only for paths in the project's own picture
    // folders; other stored paths are re-rooted by the owning object first.
    void loadFromStreamReloads()
    {
        QTemporaryDir dir;
        g_CustomlibDir = dir.filePath("Piclib/Customlib");
        g_ExtPiclibDir = dir.filePath("Piclib/ExtPiclib");
        QVERIFY(QDir().mkpath(g_CustomlibDir) && QDir().mkpath(g_ExtPiclibDir));
        const QString inProject = WritePicture(g_ExtPiclibDir + "/ExtPic0.png", 200, 100);
        // This picture lies beside Piclib, outside both picture folders, but is just as readable
        // as the other one.
        const QString elsewhere = WritePicture(dir.filePath("p.png"), 200, 100);
        QVERIFY(!inProject.isEmpty() && !elsewhere.isEmpty());

        StcImage record;
        QCOMPARE(LoadBytes(record, ImageBytes(true, inProject, false, true, 4, 0)), QDataStream::Ok);
        QCOMPARE(record.image.size(), QSize(1024, 512));

        // The same record is used again, so the picture cached by the first load must be dropped,
        // not kept.
        QCOMPARE(LoadBytes(record, ImageBytes(true, elsewhere, false, true, 4, 0)), QDataStream::Ok);
        QVERIFY(record.image.isNull());

        // The path begins with the import folder's name but climbs two levels to the readable
        // p.png written above. A plain prefix test would decode it; the cache must stay null.
        QCOMPARE(LoadBytes(record, ImageBytes(true, g_ExtPiclibDir + "/../../p.png", false, true, 4, 0)),
                 QDataStream::Ok);
        QVERIFY(record.image.isNull());
    }
};

QTEST_MAIN(TestTextStyle)
#include "tst_textstyle.moc"
