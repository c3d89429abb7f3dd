// Pictures: import into the work folder, re-rooting on load, copies for the
// project file and for the panel, the system library's stored form, drawing,
// the picture-group record and the frame background. Paths read from a
// project file must never reach files outside the project's own folders.
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "HMI.h"
#include "HMIParam.h"
#include "MainWindow.h"
#include "MissingPicture.h"
#include "OutputRows.h"
#include "PanelFormat.h"
#include "PictureScramble.h"
#include "PicturePaths.h"
#include "QNProject.h"
#include "StcFrameProp.h"
#include "StcImage.h"
#include "StcImgList.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "Utility.h"
#include "WaitedFifo.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPainter>
#include <QProcess>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "TestRoot.h"

#include <QtTest>

namespace {

// These texts are compared word for word with the message boxes, so a changed wording in the
// program has to be changed here as well.
const QString s_TitleHint = QStringLiteral("提示");
const QString s_SvgInvalid = QStringLiteral("图片不是有效的svg矢量图格式，载入失败，请重新选择！");
const QString s_PicInvalid = QStringLiteral("图片文件无效，载入失败，请重新选择！");
const QString s_GifTooBig = QStringLiteral("图片大小不能超过400KB，请重新选择！");

// A 1 x 1 GIF, byte for byte.
const QByteArray s_Gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");

// Twice as wide as high and red all over, so the drawing test can work out where the picture must
// end up and sample it anywhere.
const QByteArray s_Svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                         "<rect x=\"0\" y=\"0\" width=\"40\" height=\"20\" fill=\"#ff0000\"/></svg>";
// Well formed and with a size, but without anything to draw; the import has to refuse it all the
// same.
const QByteArray s_EmptySvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\"></svg>";

// Makes the folders on the way and returns the path, so calls can be nested. An empty result means
// the file could not be opened or was written short.
QString WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A file that cannot be read gives the same empty array as an empty file. Two equal results
// therefore prove something only when one of the files is known to hold bytes.
QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A picture with a pattern, so that different sizes and colours give
// different files.
QImage Pattern(int w, int h, const QColor& colour)
{
    // The upper left quarter is white and the rest has the given colour, so a sample for the
    // colour belongs in the lower right.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, Qt::white);
    return img;
}

// The format argument decides the bytes and the path only the name, so a PNG can be written under
// a .bmp or .JPG name. An empty result means that saving failed.
QString WritePicture(const QString& path, int w, int h, const char* format, const QColor& colour = Qt::darkCyan)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return Pattern(w, h, colour).save(path, format) ? path : QString();
}

// Decodes the whole picture; a missing or damaged one gives 0 x 0.
QSize SizeOf(const QString& path)
{
    return QImage(path).size();
}

QByteArray FormatOf(const QString& path)
{
    // Asks for the format of the contents, because by default the reader also goes by the suffix,
    // which the tests choose to be misleading.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

// Folders are left out and the names are sorted, so results can be compared with a literal list. A
// folder that does not exist gives an empty list.
QStringList FileNames(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

// The stored form of a picture built from the four constants alone.
QByteArray StoredForm(const QByteArray& picture)
{
    // Base64 first, then the filler, then the inversion. The order matters because the inverted
    // range is counted in the text that already holds the filler. It does not call Scramble(), so
    // a mistake made both there and in the reader cannot cancel itself out.
    QByteArray stored = picture.toBase64();
    stored.insert(PictureScramble::FillerOffset, QByteArray(PictureScramble::FillerLength, 'x'));
    for (int i = PictureScramble::InvertStart;
         i < PictureScramble::InvertStart + PictureScramble::InvertLength && i < stored.size(); ++i)
        stored[i] = char(~uchar(stored.at(i)));
    return stored;
}

// One colour throughout, unlike Pattern(), whose white quarter would spoil a sample near the upper
// left corner.
QByteArray PlainPng(int w, int h, const QColor& colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

QByteArray PngBytes(int w, int h, const QColor& colour)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Pattern(w, h, colour).save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Every test row runs between init() and cleanup() and gets a fresh folder tree. The _data
// functions run before init(), so they cannot use the folder globals or the helpers built on them;
// they write "ext" or $EXT, and the test replaces that later.
class TestPictures : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_Tmp;
    // Stands in for the user: it answers the file dialog with fileName and records message boxes
    // in messages. It is made anew for each row, so counts start at zero.
    QScopedPointer<FakeUiService> m_Ui;
    QString m_Outside;  // a folder of no project

    // This and the two below only join names. Nothing is created or checked, so they serve for
    // files that are meant to be missing too.
    QString Ext(const QString& name) const { return g_ExtPiclibDir + "/" + name; }
    QString Custom(const QString& name) const { return g_CustomlibDir + "/" + name; }
    QString Outside(const QString& name) const { return m_Outside + "/" + name; }

    // Runs the whole import as if the user had picked the file; an empty name is a cancelled
    // dialog. The result is the path of the copy in the work folder, or empty when nothing was
    // imported.
    QString Import(const QString& file, StcImgList* group = nullptr, bool gif = false)
    {
        m_Ui->fileName = file;
        return Utility::SelectPicFile(group, nullptr, gif);
    }

    // Registers a resource file built with rcc from the given files; they
    // appear below ":/<prefix>/". Empty when rcc cannot be run.
    QString RegisterResources(const QString& prefix, const QMap<QString, QByteArray>& files)
    {
        // Taken from the Qt installation in use, so the resource file fits the library that will
        // read it.
        const QString rcc = QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/rcc";
        if (!QFileInfo(rcc).isExecutable())
            return QString();
        // Each fixture needs a prefix of its own, because registrations are not undone at the end
        // of a test and names below the same prefix would meet.
        const QString dir = m_Tmp->filePath("rcc_" + prefix);
        QByteArray qrc = "<RCC><qresource prefix=\"/" + prefix.toUtf8() + "\">";
        // A key is both the file name below the folder and the resource name. It goes into the XML
        // unescaped, so it must not contain characters such as & or <.
        for (auto it = files.begin(); it != files.end(); ++it) {
            WriteBytes(dir + "/" + it.key(), it.value());
            qrc += "<file>" + it.key().toUtf8() + "</file>";
        }
        qrc += "</qresource></RCC>";
        WriteBytes(dir + "/pictures.qrc", qrc);
        QProcess process;
        process.setWorkingDirectory(dir);
        process.start(rcc, {"-binary", "pictures.qrc", "-o", "pictures.rcc"});
        // False also when rcc could not be started or took longer than 30 seconds. The callers
        // turn the empty result into a skipped test.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QString();
        // the registered data outlives the test's temporary folder
        return QResource::registerResource(dir + "/pictures.rcc") ? ":/" + prefix + "/" : QString();
    }

private Q_SLOTS:
    // Set once for the whole run; init() does not touch it and no test changes it.
    void initTestCase()
    {
        g_ShowMessageOn = true;
    }

    void init()
    {
        // The old folder tree is deleted here, with whatever the last row left in it.
        m_Tmp.reset(new QTemporaryDir);
        // Points the folder globals into the temporary folder before MakeWorkDirs() creates the
        // folders they name. In the other order the work folders would be made wherever the
        // globals pointed before.
        QNProject::InitFolders(m_Tmp->filePath("app"));
        QNProject::MakeWorkDirs();
        m_Outside = m_Tmp->filePath("outside");
        QDir().mkpath(m_Outside);
        m_Ui.reset(new FakeUiService);
        // The maps are keyed by picture path and the error count only grows during a build, so
        // values from an earlier row would falsify the checks on them.
        g_CustomPicMap.clear();
        g_ExtPicMap.clear();
        g_BuildErrorCount = 0;
        Utility::ClearMessages();
        // A report about a library picture is written later than it arises, so one still waiting
        // from an earlier test could otherwise turn up among this test's rows.
        MissingPicture::Forget();
    }

    void cleanup()
    {
        m_Ui.reset();
        // The tests that set this own the root in a local QScopedPointer, which has already
        // deleted it by now. The global would be left pointing at freed memory.
        g_HMI = nullptr;
    }

    // ---- Import ----

    void importSameContentsOnce()
    {
        const QString first = WritePicture(Outside("a/logo.png"), 30, 20, "PNG");
        const QString second = Outside("b/other.png");
        QVERIFY(QFile::copy(first, Outside("copy.png")));
        // rename() does not create folders, so b has to exist before the copy moves there. The two
        // files then differ in name and folder and agree in every byte.
        QDir().mkpath(Outside("b"));
        QVERIFY(QFile::rename(Outside("copy.png"), second));

        StcImgList group;
        // Two entries with their flags, to show that a single import replaces the whole group and
        // keeps both lists equally long.
        group.paths = QStringList{":/old/a.svg", ":/old/b.svg"};
        group.svgFlags = {true, true};
        const QString path = Import(first, &group);
        QCOMPARE(path, Ext("ExtPic0.png"));
        QCOMPARE(group.paths, QStringList{path});
        QCOMPARE(group.svgFlags, QList<bool>{false});
        // The second file gives the path of the first copy instead of an ExtPic1.png, since the
        // comparison is by contents.
        QCOMPARE(Import(second), path);
        QCOMPARE(FileNames(g_ExtPiclibDir), QStringList{"ExtPic0.png"});
        QCOMPARE(ReadBytes(path), ReadBytes(first));
        QVERIFY(m_Ui->messages.isEmpty());
    }

    void importNamesAndFlags_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("pickedName");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<bool>("svgFlag");
        // The existing ExtPic0.PNG occupies number 0 although case and suffix are different from
        // the new file, so the next is ExtPic1. In the svg row 0 and 1 are taken in the same way,
        // which leaves 2.
        QTest::newRow("names compared without case") << QStringList{"ExtPic0.PNG"} << "p.png" << "ExtPic1.png" << false;
        QTest::newRow("suffix kept as it is") << QStringList{} << "p.JPG" << "ExtPic0.JPG" << false;
        QTest::newRow("svg sets the flag") << QStringList{"extpic0.jpg", "ExtPic1.bmp"} << "d.svg" << "ExtPic2.svg"
                                           << true;
        // The suffix is compared with its case here: the file is imported, but the group does not
        // mark it as svg.
        QTest::newRow("capital SVG is no svg") << QStringList{} << "d.SVG" << "ExtPic0.SVG" << false;
    }

    void importNamesAndFlags()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, pickedName);
        QFETCH(QString, expectedName);
        QFETCH(bool, svgFlag);
        // Red and 5 x 5, while the picked file is blue and 12 x 8 or an svg. The contents must
        // differ, or the import would reuse one of these and no new name would be chosen.
        for (const QString& name : present)
            QVERIFY(!WritePicture(Ext(name), 5, 5, "PNG", Qt::red).isEmpty());
        const QString picked = pickedName.endsWith("svg", Qt::CaseInsensitive)
                                   ? WriteBytes(Outside(pickedName), s_Svg)
                                   : WritePicture(Outside(pickedName), 12, 8, "PNG", Qt::blue);
        StcImgList group;
        QCOMPARE(Import(picked, &group), Ext(expectedName));
        QVERIFY(QFileInfo(Ext(expectedName)).isFile());
        QCOMPARE(group.svgFlags, QList<bool>{svgFlag});
    }

    void importRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("gif");
        QTest::addColumn<QString>("message");  // empty: accepted
        QByteArray bigGif = s_Gif;
        // Zero bytes after the end of the GIF bring it to exactly 500000 bytes. The picture itself
        // stays valid, so size is the one reason left to refuse it.
        bigGif.append(QByteArray(500000 - s_Gif.size(), '\0'));
        QTest::newRow("gif over 400000 bytes") << "big.gif" << bigGif << true << s_GifTooBig;
        // The same 500000 bytes as a PNG are accepted, as the size limit applies to the GIF
        // import.
        QByteArray bigPng = PngBytes(20, 20, Qt::green);
        bigPng.append(QByteArray(500000 - bigPng.size(), '\0'));
        QTest::newRow("png of the same size") << "big.png" << bigPng << false << QString();
        QTest::newRow("small gif") << "small.gif" << s_Gif << true << QString();
        QTest::newRow("svg drawing nothing") << "empty.svg" << s_EmptySvg << false << s_SvgInvalid;
        QTest::newRow("svg that is no svg") << "bad.svg" << QByteArray("<svg") << false << s_SvgInvalid;
        QTest::newRow("picture that is no picture") << "bad.png" << QByteArray("not a picture") << false
                                                    << s_PicInvalid;
    }

    void importRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, gif);
        QFETCH(QString, message);
        StcImgList group;
        // An entry that was there before, so the test can see whether a refusal or a GIF import
        // touches the group.
        group.paths = QStringList{":/keep.png"};
        group.svgFlags = {false};
        const QString result = Import(WriteBytes(Outside(name), content), &group, gif);
        if (message.isEmpty()) {
            QVERIFY(QFileInfo(result).isFile());
            QVERIFY(m_Ui->messages.isEmpty());
            // a GIF never replaces the group
            QCOMPARE(group.paths, gif ? QStringList{":/keep.png"} : QStringList{result});
            return;
        }
        QCOMPARE(result, QString());
        QCOMPARE(m_Ui->messages.size(), 1);
        QCOMPARE(m_Ui->messages.first().title, s_TitleHint);
        QCOMPARE(m_Ui->messages.first().text, message);
        // Nothing may be left in the folder after a refusal, or the file would take up a number
        // and could be found by its contents later.
        QCOMPARE(FileNames(g_ExtPiclibDir), QStringList());
        QCOMPARE(group.paths, QStringList{":/keep.png"});
    }

    void importCancelled()
    {
        StcImgList group;
        // Cancelling is no error: the result is empty, no message appears and the group stays as
        // it was.
        QCOMPARE(Import(QString(), &group), QString());
        QVERIFY(group.paths.isEmpty());
        QVERIFY(m_Ui->messages.isEmpty());
    }

    // Reuse by contents, else a copy named <prefix><first free n>[.suffix].
    void copyPicOnce_data()
    {
        QTest::addColumn<QStringList>("present");  // files of the folder; the same base name, the same contents
        QTest::addColumn<QString>("sameAs");       // the base name whose contents the picked file has, or ""
        QTest::addColumn<QString>("pickedName");
        QTest::addColumn<bool>("useTaken");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<int>("outcome");
        const int reused = Utility::PicReused;
        const int copied = Utility::PicCopied;
        // The contents depend on the base name alone. b.png holds "contents of b", as does the
        // picked pic.jpg, so b.png is reused in spite of the other name and suffix.
        QTest::newRow("same contents reused whatever the name") << QStringList{"a.bmp", "b.png"} << "b"
                                                               << "pic.jpg" << false << QStringList{} << "b.png"
                                                               << reused;
        // Both x.png and x.bmp match; x.bmp comes first by name and wins.
        QTest::newRow("first same file in name order") << QStringList{"x.png", "w.png", "x.bmp"} << "x" << "p.png"
                                                       << false << QStringList{} << "x.bmp" << reused;
        QTest::newRow("folder made when missing") << QStringList{} << "" << "p.png" << false << QStringList{}
                                                  << "P0.png" << copied;
        // 0, 1 and 3 are in use, p1.jpg included in spite of its small letter and its suffix, so
        // the first free number is 2.
        QTest::newRow("first free number after gaps")
            << QStringList{"P0.png", "p1.jpg", "P3.png"} << "" << "p.gif" << false << QStringList{} << "P2.gif"
            << copied;
        // With a list the folder's files no longer count for the number. The entries p0 and P0x
        // are not P0, so 0 is free according to the list, but P0.png exists and the copy fails
        // instead of overwriting it.
        QTest::newRow("taken list alone decides the number")
            << QStringList{"P0.png"} << "" << "p.png" << true << QStringList{"P1", "p0", "P0x"} << "P0.png"
            << int(Utility::PicCopyFailed);
        QTest::newRow("taken list with gaps") << QStringList{"other.png"} << "" << "p.png" << true
                                              << QStringList{"P0", "P2"} << "P1.png" << copied;
        QTest::newRow("different suffix kept as it is") << QStringList{"P0.png"} << "" << "photo.JPeG" << false
                                                        << QStringList{} << "P1.JPeG" << copied;
        QTest::newRow("no suffix, no dot") << QStringList{} << "" << "raw" << false << QStringList{} << "P0"
                                           << copied;
    }

    void copyPicOnce()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, sameAs);
        QFETCH(QString, pickedName);
        QFETCH(bool, useTaken);
        QFETCH(QStringList, taken);
        QFETCH(QString, expectedName);
        QFETCH(int, outcome);
        const QString folder = m_Tmp->filePath("pics");
        // Everything before the first dot becomes part of the contents, so files that share a base
        // name are equal byte for byte.
        for (const QString& name : present)
            QVERIFY(!WriteBytes(folder + "/" + name, "contents of " + name.section('.', 0, 0).toUtf8()).isEmpty());
        const QByteArray contents = sameAs.isEmpty() ? QByteArray("new contents") : "contents of " + sameAs.toUtf8();
        const QString picked = WriteBytes(Outside(pickedName), contents);
        QVERIFY(!picked.isEmpty());

        // Starts as failed, so a reported copy or reuse must have been written by the call.
        Utility::PicCopyOutcome result = Utility::PicCopyFailed;
        const QString path = Utility::CopyPicOnce(picked, folder, "P", useTaken ? &taken : nullptr, &result);
        QCOMPARE(path, folder + "/" + expectedName);
        QCOMPARE(int(result), outcome);
        // On failure the function still returns the path it meant to write, so a caller has to
        // look at the outcome and not at the path.
        if (outcome == Utility::PicCopyFailed) {
            // the file of that name is left as it was
            QCOMPARE(ReadBytes(path), "contents of " + expectedName.section('.', 0, 0).toUtf8());
            return;
        }
        QCOMPARE(ReadBytes(path), contents);
        QCOMPARE(FileNames(folder).size(), present.size() + (outcome == Utility::PicCopied ? 1 : 0));
        // the copy is found again by its contents
        QCOMPARE(Utility::CopyPicOnce(picked, folder, "P", useTaken ? &taken : nullptr, &result), path);
        // The search by contents comes before the numbering. With the taken list P0, P2 the number
        // 1 still looks free here, yet the second call adds no file.
        QCOMPARE(result, Utility::PicReused);
    }

    void copyPicOnceRefusals()
    {
        const QString folder = m_Tmp->filePath("pics");
        const QString picked = WriteBytes(Outside("p.png"), "same");
        QVERIFY(!picked.isEmpty());
        // a link in the folder may lead anywhere: it is never taken for the picture
        QVERIFY(!WriteBytes(Outside("linked.png"), "same").isEmpty());
        QVERIFY(QDir().mkpath(folder));
        // The target has the same bytes as the picked file. If links were followed, a.png would
        // come back as reused.
        QVERIFY(QFile::link(Outside("linked.png"), folder + "/a.png"));
        Utility::PicCopyOutcome result = Utility::PicReused;
        QCOMPARE(Utility::CopyPicOnce(picked, folder, "P", nullptr, &result), folder + "/P0.png");
        QCOMPARE(result, Utility::PicCopied);

        // an unreadable file matches nothing, and without a folder nothing is searched or copied
        QCOMPARE(Utility::FindSamePic(folder, Outside("missing.png")), QString());
        // P0.png exists from above, so the next name is P1.png. It is returned although the source
        // is missing, and no empty file of that name may remain.
        QCOMPARE(Utility::CopyPicOnce(Outside("missing.png"), folder, "P", nullptr, &result), folder + "/P1.png");
        QCOMPARE(result, Utility::PicCopyFailed);
        QVERIFY(!QFileInfo::exists(folder + "/P1.png"));
        // An empty folder name must end the call early; joined with "/P0.png" it would point to
        // the root of the file system.
        QCOMPARE(Utility::CopyPicOnce(picked, QString(), "P", nullptr, &result), QString());
        QCOMPARE(result, Utility::PicCopyFailed);
    }

    void checkPicValid_data()
    {
        QTest::addColumn<QString>("name");  // empty: no path at all
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty path") << "" << QByteArray() << false << QString();
        QTest::newRow("svg") << "d.svg" << s_Svg << true << QString();
        QTest::newRow("png") << "p.png" << PngBytes(4, 4, Qt::red) << true << QString();
        // A PNG under a .bmp name is valid, as the contents count. An empty path is invalid too,
        // but silently, for there is no file to complain about.
        QTest::newRow("png named bmp") << "p.bmp" << PngBytes(4, 4, Qt::red) << true << QString();
        QTest::newRow("missing file") << "missing.jpg" << QByteArray() << false << s_PicInvalid;
    }

    void checkPicValid()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        QString path;
        // An empty content column means that the file is not written at all; the missing-file row
        // depends on this.
        if (!name.isEmpty())
            path = content.isEmpty() ? Outside(name) : WriteBytes(Outside(name), content);
        QCOMPARE(Utility::CheckPicValid(path, nullptr), valid);
        QCOMPARE(m_Ui->messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(m_Ui->messages.first().text, message);
    }

    // A FIFO under a picture's name (or a link to one) is refused at once:
    // loading it would wait for a writer that never comes.
    void checkPicValidRefusesAFifo_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("FIFO") << false;
        QTest::newRow("link to a FIFO") << true;
    }
    void checkPicValidRefusesAFifo()
    {
        QFETCH(bool, throughLink);
        const QString picture = Outside(throughLink ? "link.png" : "pipe.png");
        WaitedFifo fifo(Outside("pipe.png"));
        // Without this check a system that cannot make a FIFO would pass too, since a missing file
        // is refused just as quickly.
        QVERIFY(fifo.IsMade());
        if (throughLink)
            QVERIFY(QFile::link(Outside("pipe.png"), picture));
        fifo.Start();
        QVERIFY(!Utility::CheckPicValid(picture, nullptr));
        // The result alone is not enough: a check that waited on the pipe and then gave up would
        // also return false. The measured time tells the two apart.
        QVERIFY2(fifo.Took() < 4000, "the check waited on the FIFO");
        QCOMPARE(m_Ui->messages.size(), 1);
        QCOMPARE(m_Ui->messages.first().text, s_PicInvalid);
        if (throughLink)
            QFile::remove(picture);
        QFile::remove(Outside("pipe.png"));
    }

    void uniqueFileName_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty folder") << QStringList{} << "ExtPic0";
        QTest::newRow("case and suffix ignored") << QStringList{"ExtPic0.png", "extpic1.jpg"} << "ExtPic2";
        QTest::newRow("base name ends at the first dot") << QStringList{"ExtPic0.tar.gz"} << "ExtPic1";
        // Whole base names are compared, so ExtPic10 does not block number 1, and 0 is free
        // because nothing is called ExtPic0.
        QTest::newRow("a gap is filled") << QStringList{"ExtPic1.png", "ExtPic10.png"} << "ExtPic0";
        QTest::newRow("folders count too") << QStringList{"ExtPic0/"} << "ExtPic1";
    }

    void uniqueFileName()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        const QString dir = m_Tmp->filePath("unique");
        QDir().mkpath(dir);
        // A trailing slash in the list asks for a folder instead of a file.
        for (const QString& f : files) {
            if (f.endsWith('/'))
                QDir().mkpath(dir + "/" + f);
            else
                WriteBytes(dir + "/" + f, "x");
        }
        QCOMPARE(Utility::GetUniqueFileName(dir, "ExtPic"), expected);
    }

    // ---- Re-rooting on load ----

    // A stored path names its picture folder by the folder that holds the
    // file; the folders above it (the application folder, which the user
    // names, and the work folder) may contain either name.
    void namedFolderIsTheHoldingFolder_data()
    {
        // The words stand for the folder globals, which get their values for the current row in
        // init(), after this function has run.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");  // "ext", "custom" or ""
        QTest::newRow("imported picture") << "C:/QNTouch/tmp/tmp_0/Piclib/ExtPiclib/ExtPic0.png" << "ext";
        QTest::newRow("custom-library picture") << "/x/Piclib/Customlib/CustomPic0.png" << "custom";
        QTest::newRow("backslashes") << "C:\\t\\Piclib\\Customlib\\c.png" << "custom";
        QTest::newRow("folder and file only") << "ExtPiclib/e.png" << "ext";
        QTest::newRow("file name only") << "ExtPiclib.png" << "";
        // Searching the whole path for a folder name would find ExtPiclib in the application
        // folder first. The folder directly above the file is Customlib, and that one decides.
        QTest::newRow("application folder contains the imported name")
            << "/opt/MyExtPiclibTools/tmp/tmp_0/Piclib/Customlib/CustomPic0.png" << "custom";
        QTest::newRow("application folder is the imported name")
            << "/home/u/ExtPiclib/tmp/tmp_1/Piclib/Customlib/CustomPic0.png" << "custom";
        QTest::newRow("application folder is the imported name, backslashes")
            << "D:\\ExtPiclib\\tmp\\tmp_0\\Piclib\\Customlib\\c.png" << "custom";
        QTest::newRow("application folder is the custom name")
            << "/srv/Customlib/tmp/tmp_0/Piclib/ExtPiclib/ExtPic0.png" << "ext";
        QTest::newRow("holding folder only contains the name") << "/x/Piclib/MyExtPiclib/e.png" << "";
        QTest::newRow("holding folder only starts with the name") << "/x/Customlib2/c.png" << "";
        // The file lies in sub, so ExtPiclib further up does not count and no folder is named.
        QTest::newRow("named folder above another") << "/x/ExtPiclib/sub/e.png" << "";
    }

    void namedFolderIsTheHoldingFolder()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const QString folder = expected == "ext" ? g_ExtPiclibDir : expected == "custom" ? g_CustomlibDir : QString();
        // A pure question about the text of the path: none of these files exists in the test.
        QCOMPARE(PicturePaths::NamedFolder(stored), folder);
    }

    void loadPicPath_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("stored");    // $EXT, $CUSTOM, $OUT, $SAVE stand for the folders
        QTest::addColumn<bool>("external");
        QTest::addColumn<QString>("expected");  // "" when nothing usable
        QTest::newRow("empty") << "V105" << "" << false << "";
        QTest::newRow("resource") << "V104" << ":/lib/a.bmp" << false << ":/lib/a.bmp";
        QTest::newRow("imported picture of another work folder")
            << "V105" << "C:/QNTouch/tmp/tmp_3/Piclib/ExtPiclib/here.png" << false << "$EXT/here.png";
        QTest::newRow("custom-library picture") << "V105" << "/x/Piclib/Customlib/lib.png" << false
                                                << "$CUSTOM/lib.png";
        QTest::newRow("custom-library picture, application folder named ExtPiclib")
            << "V105" << "/home/u/ExtPiclib/tmp/tmp_2/Piclib/Customlib/lib.png" << false << "$CUSTOM/lib.png";
        // The flag outweighs the name in the path: the stored folder is Customlib, but the picture
        // is looked up among the imported ones.
        QTest::newRow("external flag picks the imported folder") << "V105" << "/x/Customlib/here.png" << true
                                                                 << "$EXT/here.png";
        QTest::newRow("stored with backslashes") << "V105" << "C:\\t\\Piclib\\ExtPiclib\\here.png" << false
                                                 << "$EXT/here.png";
        QTest::newRow("V104 bmp becomes jpg") << "V104" << "$EXT/old.bmp" << false << "$EXT/old.jpg";
        QTest::newRow("V104 bmp of another work folder") << "V104" << "/gone/ExtPiclib/old.bmp" << false
                                                         << "$EXT/old.jpg";
        // V999 is not in the version table of the test. It is treated as older than V105, so the
        // bmp is converted as for V104.
        QTest::newRow("missing version counts as older") << "V999" << "$EXT/old.bmp" << false << "$EXT/old.jpg";
        QTest::newRow("V104 keeps png") << "V104" << "$EXT/here.png" << false << "$EXT/here.png";
        QTest::newRow("V105 keeps bmp") << "V105" << "$EXT/old.bmp" << false << "$EXT/old.bmp";
        // The picture is not in the work folder, but the saved project has it. It is copied over
        // and the path in the work folder is returned.
        QTest::newRow("copied from the save folder") << "V105" << "$SAVE/HMI1/Piclib/ExtPiclib/saved.png" << false
                                                     << "$EXT/saved.png";
        QTest::newRow("missing picture") << "V105" << "/x/ExtPiclib/none.png" << false << "";
        // secret.png does exist, both in the outside folder and in an ExtPiclib below it. The
        // empty results of this row and the next therefore come from the place of the file, not
        // from its absence.
        QTest::newRow("neither folder, outside") << "V105" << "$OUT/secret.png" << false << "";
        QTest::newRow("named folder, outside") << "V105" << "$OUT/ExtPiclib/secret.png" << false << "";
        QTest::newRow("climbing out") << "V105" << "$EXT/../../../../../outside/secret.png" << false << "";
        QTest::newRow("folder itself") << "V105" << "$EXT/.." << false << "";
        // Besides the two picture folders, a file already inside the build folder is accepted
        // where it is.
        QTest::newRow("neither folder, inside the build folder") << "V105" << "$MAKE/made.png" << false
                                                                  << "$MAKE/made.png";
    }

    void loadPicPath()
    {
        QFETCH(QString, version);
        QFETCH(QString, stored);
        QFETCH(bool, external);
        QFETCH(QString, expected);
        // Ages are told by the numbers: V104 with 10 is older than V105 with 20, the first version
        // that keeps bmp files.
        ScopedVersionTable table({{"V104", 10}, {"V105", 20}, {"V110", 30}}, version);
        WritePicture(Ext("here.png"), 8, 8, "PNG");
        WritePicture(Custom("lib.png"), 8, 8, "PNG");
        // A real BMP of 30 x 20, so the converted jpg can be checked for both its format and its
        // size.
        WritePicture(Ext("old.bmp"), 30, 20, "BMP");
        WritePicture(Outside("secret.png"), 8, 8, "PNG", Qt::red);
        WritePicture(Outside("ExtPiclib/secret.png"), 8, 8, "PNG", Qt::red);
        WritePicture(g_SaveDir + "/HMI1/Piclib/ExtPiclib/saved.png", 8, 8, "PNG");
        WritePicture(g_MakeDir + "/made.png", 8, 8, "PNG");
        // Takes the text by value, because replace() changes it in place. By now init() has filled
        // the globals that the marks stand for.
        const auto expand = [this](QString s) {
            return s.replace("$EXT", g_ExtPiclibDir)
                .replace("$CUSTOM", g_CustomlibDir)
                .replace("$OUT", m_Outside)
                .replace("$SAVE", g_SaveDir)
                .replace("$MAKE", g_MakeDir);
        };
        // Taken before the call, to show that a refused path does not bring a copy into the
        // picture folders either.
        const QStringList before = FileNames(g_ExtPiclibDir);

        QCOMPARE(Utility::LoadPicPath(expand(stored), external, ReadingContext()), expand(expected));
        if (expected.endsWith(".jpg")) {
            // Renaming the bmp would satisfy the returned path, so the contents are checked to be
            // JPEG as well.
            QCOMPARE(FormatOf(expand(expected)), QByteArray("jpeg"));
            QCOMPARE(SizeOf(expand(expected)), QSize(30, 20));
        }
        if (expected.isEmpty()) {
            QCOMPARE(FileNames(g_ExtPiclibDir), before);
            QCOMPARE(FileNames(g_CustomlibDir), QStringList{"lib.png"});
        }
    }

    void loadPicPathConvertsAtQuality100()
    {
        ScopedVersionTable table({{"V104", 10}, {"V105", 20}}, "V104");
        // fine detail shows the loss of lower qualities
        QImage noise(64, 64, QImage::Format_RGB32);
        // A fixed start value gives the same noise in each run. The multiplication overflows on
        // purpose, which is defined for unsigned numbers as reduction modulo 2 to the 32.
        quint32 seed = 1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                seed = seed * 1103515245u + 12345u;
                // Drops the low 8 bits, the least random ones of such a generator, and leaves 24
                // bits for red, green and blue.
                noise.setPixel(x, y, seed >> 8);
            }
        QVERIFY(noise.save(Ext("noise.bmp"), "BMP"));
        const QString result = Utility::LoadPicPath(Ext("noise.bmp"), false, ReadingContext());
        QCOMPARE(result, Ext("noise.jpg"));
        // BMP loses nothing, so encoding the same pixels with the same library at quality 100 must
        // give the same bytes as the converted file. Another quality would change them.
        QByteArray q100;
        QBuffer buffer(&q100);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(noise.save(&buffer, "JPEG", 100));
        QCOMPARE(ReadBytes(result), q100);
    }

    void loadPicPathDoesNotFollowLinks()
    {
        ScopedVersionTable table({{"V105", 20}}, "V105");
        WritePicture(Outside("secret.png"), 8, 8, "PNG", Qt::red);
        // The link itself lies in the picture folder, so a look at the path's text would accept
        // it. It has to be refused both when re-rooted from a foreign path and when named
        // directly.
        QVERIFY(QFile::link(Outside("secret.png"), Ext("linked.png")));
        QCOMPARE(Utility::LoadPicPath("/x/ExtPiclib/linked.png", false, ReadingContext()), QString());
        QCOMPARE(Utility::LoadPicPath(Ext("linked.png"), false, ReadingContext()), QString());
    }

    // ---- Copies for the project file ----

    void copyPicToProject()
    {
        // g_HMI does not own the root, so this pointer must stay alive for all calls below. The
        // name of the root becomes the folder in the save tree.
        QScopedPointer<HMI> root(NewSettledRoot("Panel A"));
        g_HMI = root.data();
        const QString saveTree = g_SaveDir + "/Panel A/Piclib";

        // A library picture, a missing file and a folder all count as success: there is nothing to
        // copy, and saving the project must not stop for it.
        QVERIFY(Utility::CopyPicToProject(":/miscellaneous/alarmlog"));
        QVERIFY(Utility::CopyPicToProject(Ext("missing.png")));
        QVERIFY(Utility::CopyPicToProject(g_ExtPiclibDir));

        const QString custom = WritePicture(Custom("lib.png"), 6, 6, "PNG");
        QVERIFY(Utility::CopyPicToProject(custom));
        QCOMPARE(ReadBytes(saveTree + "/Customlib/lib.png"), ReadBytes(custom));

        // an older, read-only copy is replaced
        const QString ext = WritePicture(Ext("ExtPic0.png"), 9, 9, "PNG");
        WriteBytes(saveTree + "/ExtPiclib/ExtPic0.png", "old");
        // The old copy may be read but not written, and QFile::copy() does not replace an existing
        // file. Getting the new bytes there takes the removal of the old file first.
        QFile::setPermissions(saveTree + "/ExtPiclib/ExtPic0.png", QFile::ReadOwner);
        QVERIFY(Utility::CopyPicToProject(ext));
        QCOMPARE(ReadBytes(saveTree + "/ExtPiclib/ExtPic0.png"), ReadBytes(ext));

        // a file of no picture folder has no place in the project
        QVERIFY(!Utility::CopyPicToProject(WritePicture(Outside("o.png"), 4, 4, "PNG")));
        // Piclib is the parent of the two picture folders, and a file directly in it belongs to
        // neither.
        QVERIFY(!Utility::CopyPicToProject(WritePicture(g_PiclibDir + "/o.png", 4, 4, "PNG")));
    }

    void copyPicToProjectStaysInside()
    {
        const QString ext = WritePicture(Ext("ExtPic0.png"), 9, 9, "PNG");
        // cleanup() or the program's start left g_HMI null. Without a project there is no target
        // folder, so the call fails.
        QVERIFY(!Utility::CopyPicToProject(ext));  // no open project

        QScopedPointer<HMI> root(NewSettledRoot("HMI1"));
        g_HMI = root.data();
        // a link in a picture folder is not copied into the project file
        WritePicture(Outside("secret.png"), 8, 8, "PNG", Qt::red);
        QVERIFY(QFile::link(Outside("secret.png"), Ext("linked.png")));
        QVERIFY(!Utility::CopyPicToProject(Ext("linked.png")));
        // Failing is not enough; a copy of the linked file must not have been left behind either.
        QVERIFY(!QFileInfo::exists(g_SaveDir + "/HMI1/Piclib/ExtPiclib/linked.png"));

        // a panel name leading out of the save folder must not replace the
        // picture by itself (Save/.. is the work folder)
        for (const QString& name : {QString(".."), QString("."), QString("../..")}) {
            root->hmiParam->name = name;
            QVERIFY2(!Utility::CopyPicToProject(ext), qPrintable(name));
            // With ".." the target would be the source file itself. Removing the old copy before
            // writing the new one would then destroy the picture, so the size of the source is
            // checked after each name.
            QCOMPARE(SizeOf(ext), QSize(9, 9));
        }
    }

    // ---- Copies for the panel ----

    void buildCopyGrowsToTheLargestSize()
    {
        // Larger than all the objects below, so each copy has to be scaled and its size tells
        // which object decided it.
        const QString source = WritePicture(Ext("ExtPic0.jpg"), 1000, 800, "JPEG");
        const QString folder = g_MakeDir + "/RunTime/ExtPiclib";

        Utility::MakeRunTimePic(source, 200, 100);
        QCOMPARE(FileNames(folder), QStringList{"MakeExtPic0.jpg"});
        QCOMPARE(SizeOf(folder + "/MakeExtPic0.jpg"), QSize(200, 100));
        // The panel gets a path relative to its own folder, while the map holds the full path on
        // this computer.
        QCOMPARE(Utility::GetRunTimePicPath(source), QString("./RunTime/ExtPiclib/MakeExtPic0.jpg"));

        Utility::MakeRunTimePic(source, 400, 300);
        // Both directions grew, so the copy was made anew from the source. One file in the folder
        // means the 200 x 100 copy did not stay beside it.
        QCOMPARE(FileNames(folder).size(), 1);
        const QString copy = g_ExtPicMap.value(source);
        QCOMPARE(SizeOf(copy), QSize(400, 300));

        Utility::MakeRunTimePic(source, 100, 100);
        // A smaller object reuses the copy; scaling down again would spoil it for the 400 x 300
        // object.
        QCOMPARE(g_ExtPicMap.value(source), copy);
        QCOMPARE(SizeOf(copy), QSize(400, 300));
        // higher than this object in one direction is enough to keep it
        Utility::MakeRunTimePic(source, 500, 200);
        QCOMPARE(g_ExtPicMap.value(source), copy);
        // The object is 500 x 200 and the copy 400 x 300: too narrow, but higher than needed, and
        // that is enough to keep it.
        QCOMPARE(SizeOf(copy), QSize(400, 300));
        QCOMPARE(FileNames(folder).size(), 1);
        QCOMPARE(g_ExtPicMap.size(), 1);
        QVERIFY(g_CustomPicMap.isEmpty());
        QCOMPARE(g_BuildErrorCount, quint16(0));
    }

    void buildCopyFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("copyName");
        QTest::addColumn<QByteArray>("format");  // empty: copied byte for byte
        QTest::addColumn<QSize>("size");
        // The objects are 100 x 100. A picture that fits, like 50 x 40, is not enlarged.
        QTest::newRow("small png keeps its size") << "a.png" << PngBytes(50, 40, Qt::red) << "MakeCustomPic0.png"
                                                  << QByteArray("png") << QSize(50, 40);
        // Only the suffix in small letters keeps a PNG a PNG; in capitals it is written as JPEG
        // under a .jpg name.
        QTest::newRow("PNG in capitals becomes jpg") << "a.PNG" << PngBytes(50, 40, Qt::red)
                                                     << "MakeCustomPic0.jpg" << QByteArray("jpeg") << QSize(50, 40);
        // Stretched to 100 x 100 exactly, without keeping the proportions of 300 x 50.
        QTest::newRow("large png stretched") << "a.png" << PngBytes(300, 50, Qt::red) << "MakeCustomPic0.png"
                                             << QByteArray("png") << QSize(100, 100);
        QTest::newRow("gif never scaled") << "a.gif" << s_Gif << "MakeCustomPic0.gif" << QByteArray() << QSize();
        QTest::newRow("GIF in capitals stays a GIF") << "a.GIF" << s_Gif << "MakeCustomPic0.GIF" << QByteArray()
                                                     << QSize();
        QTest::newRow("svg as it is") << "a.svg" << s_Svg << "MakeCustomPic0.svg" << QByteArray() << QSize();
        // A picture that cannot be decoded is passed on byte for byte and is not counted as a
        // build error.
        QTest::newRow("unreadable jpg copied unchanged") << "bad.jpg" << QByteArray("damaged") << "MakeCustomPic0.jpg"
                                                         << QByteArray() << QSize();
        // one row over the pixel bound: refused undecoded, like a picture
        // that does not decode (a 1-bit picture keeps the file small)
        QImage over(8192, 8193, QImage::Format_Mono);
        // A 1-bit picture takes 1024 bytes a row, about 8 MB for 8193 rows, and equal pixels
        // compress to very little. The pixel count 8192 * 8193 = 67117056 is what matters to the
        // check.
        over.setColorTable({qRgb(255, 0, 0), qRgb(255, 0, 0)});
        over.fill(0);
        QByteArray overBytes;
        QBuffer overBuffer(&overBytes);
        overBuffer.open(QIODevice::WriteOnly);
        over.save(&overBuffer, "PNG");
        QTest::newRow("png over the pixel bound copied unchanged")
            << "over.png" << overBytes << "MakeCustomPic0.png" << QByteArray() << QSize();
    }

    void buildCopyFormats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, copyName);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        const QString source = WriteBytes(Custom(name), content);
        // a gif is never scaled, even for a smaller object
        Utility::MakeRunTimePic(source, 100, 100);
        // The build folder is called CustomPiclib, while the work folder it comes from is
        // Customlib; imported pictures have ExtPiclib in both places.
        const QString copy = g_MakeDir + "/RunTime/CustomPiclib/" + copyName;
        QCOMPARE(g_CustomPicMap.value(source), copy);
        QCOMPARE(Utility::GetRunTimePicPath(source), "./RunTime/CustomPiclib/" + copyName);
        // An empty format asks for the same bytes; otherwise the copy was encoded again, and its
        // format and size are compared.
        if (format.isEmpty()) {
            QCOMPARE(ReadBytes(copy), content);
        } else {
            QCOMPARE(FormatOf(copy), format);
            QCOMPARE(SizeOf(copy), size);
        }
        QCOMPARE(g_BuildErrorCount, quint16(0));
    }

    void buildCopyOfLibraryPicture()
    {
        const QString resource = ":/miscellaneous/alarmlog";
        // The path of a library picture follows from its name alone, so it is already known before
        // the copy is made.
        QCOMPARE(Utility::GetRunTimePicPath(resource), QString("./RunTime/SysPiclib/alarmlog"));
        // The object size 1 x 1 has no effect here: library pictures are copied as they are.
        Utility::MakeRunTimePic(resource, 1, 1);
        QCOMPARE(ReadBytes(g_MakeDir + "/RunTime/SysPiclib/alarmlog"), ReadBytes(resource));
        QVERIFY(g_CustomPicMap.isEmpty() && g_ExtPicMap.isEmpty());
        // an existing copy is left alone
        WriteBytes(g_MakeDir + "/RunTime/SysPiclib/alarmlog", "kept");
        Utility::MakeRunTimePic(resource, 1, 1);
        // Library pictures do not change during a build, so an existing copy is not written again,
        // whatever it holds.
        QCOMPARE(ReadBytes(g_MakeDir + "/RunTime/SysPiclib/alarmlog"), QByteArray("kept"));
    }

    void buildCopyFailuresAreErrors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing picture") << "missing";
        QTest::newRow("picture outside the project") << "outside";
        QTest::newRow("link to outside") << "link";
        QTest::newRow("copy cannot be written") << "unwritable";
        QTest::newRow("missing library picture") << "resource";
    }

    void buildCopyFailuresAreErrors()
    {
        QFETCH(QString, kind);
        // The "missing" kind uses this path as it stands, without a file behind it.
        QString path = Ext("ExtPic0.png");
        if (kind == "outside") {
            path = WritePicture(Outside("o.png"), 4, 4, "PNG");
        } else if (kind == "link") {
            WritePicture(Outside("o.png"), 4, 4, "PNG");
            QVERIFY(QFile::link(Outside("o.png"), path));
        } else if (kind == "unwritable") {
            WritePicture(path, 4, 4, "PNG");
            // A plain file named RunTime keeps the folder from being created. That works for every
            // user, whereas taking away write permission would not stop an administrator.
            WriteBytes(g_MakeDir + "/RunTime", "a file where the folder belongs");
        } else if (kind == "resource") {
            path = ":/miscellaneous/no such picture";
        }
        Utility::MakeRunTimePic(path, 100, 100);
        QCOMPARE(g_BuildErrorCount, quint16(1));
        QVERIFY(g_ExtPicMap.isEmpty());
        // For a library picture the path is worked out without looking for the copy. The others
        // are answered from the maps, which hold no entry after a failure.
        QCOMPARE(Utility::GetRunTimePicPath(path), kind == "resource" ? QString("./RunTime/SysPiclib/no such picture")
                                                                      : QString());
        const QList<OutputRow> rows = OutputRows();
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().text.contains(path));
        // Level 2 marks an error of the build; damaged library pictures met while drawing are
        // reported with level 1, a warning.
        QCOMPARE(rows.first().icon, LevelIcon(2));
        if (kind != "resource")
            QVERIFY(!QFileInfo::exists(g_MakeDir + "/RunTime/SysPiclib"));

        // an empty path is no picture at all
        Utility::MakeRunTimePic(QString(), 100, 100);
        // Still 1, the error from before: an object without a picture is normal.
        QCOMPARE(g_BuildErrorCount, quint16(1));
    }

    void runTimePathOnlyForBuiltPictures()
    {
        QCOMPARE(Utility::GetRunTimePicPath(QString()), QString());
        // Entered by hand, which a build would not do for such a file. The picture's folder is
        // checked first, so the entry is of no use.
        g_ExtPicMap.insert(Outside("x.png"), g_MakeDir + "/RunTime/ExtPiclib/MakeExtPic0.png");
        QCOMPARE(Utility::GetRunTimePicPath(Outside("x.png")), QString());
        QCOMPARE(Utility::GetRunTimePicPath(Ext("notbuilt.png")), QString());
        // the map of the picture's own folder is asked
        g_CustomPicMap.insert(Ext("a.png"), g_MakeDir + "/RunTime/CustomPiclib/MakeCustomPic0.png");
        // An imported picture is looked up in its own map, so an entry in the other one is not
        // found.
        QCOMPARE(Utility::GetRunTimePicPath(Ext("a.png")), QString());
    }

    // ---- The system library's stored form ----

    void storedFormRestores_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::newRow("png") << PngBytes(20, 10, Qt::magenta);
        QTest::newRow("gif") << s_Gif;
        QTest::newRow("svg") << s_Svg;
    }

    void storedFormRestores()
    {
        QFETCH(QByteArray, picture);
        // built from the four constants
        const QString fixture = WriteBytes(m_Tmp->filePath("fixture.bin"), StoredForm(picture));
        // Tests the reader against a form built without the tool's function, so the two sides are
        // checked separately.
        QCOMPARE(Utility::ReadEncryptPic(fixture), picture);

        // the tool's function: restore by hand from the constants
        QByteArray stored = PictureScramble::Scramble(picture);
        // Inverting keeps the length, so the stored form is longer than the base64 text by exactly
        // the filler.
        QCOMPARE(stored.size(), picture.toBase64().size() + PictureScramble::FillerLength);
        QCOMPARE(Utility::ReadEncryptPic(WriteBytes(m_Tmp->filePath("tool.bin"), stored)), picture);
        // There is no check against the end of the data, so the picture in a new row must be long
        // enough for its stored form to cover the whole inverted range.
        for (int i = PictureScramble::InvertStart; i < PictureScramble::InvertStart + PictureScramble::InvertLength;
             ++i)
            stored[i] = char(~uchar(stored.at(i)));
        // The steps are undone in reverse: first the inversion, whose positions count the filler,
        // then the filler itself. Removing the filler first would shift the range.
        stored.remove(PictureScramble::FillerOffset, PictureScramble::FillerLength);
        QCOMPARE(stored, picture.toBase64());
        QVERIFY(m_Ui->messages.isEmpty());
    }

    void storedFormDamaged_data()
    {
        QTest::addColumn<QByteArray>("stored");
        const QByteArray good = StoredForm(PngBytes(20, 10, Qt::magenta));
        QTest::newRow("plain picture") << PngBytes(20, 10, Qt::magenta);
        QTest::newRow("not inverted") << PngBytes(20, 10, Qt::magenta).toBase64();
        // Ends two bytes behind the start of the filler, so the filler is not complete when its
        // length is more than two.
        QTest::newRow("cut short") << good.left(PictureScramble::FillerOffset + 2);
        // The base64 text is then no longer a multiple of four characters long, although
        // everything before the end is intact.
        QTest::newRow("one byte missing") << good.left(good.size() - 1);
        QTest::newRow("empty") << QByteArray();
    }

    // Library pictures are read while painting: a damaged or missing file is
    // never a box, it is one warning row in the output window, written after
    // the paint has finished.
    void storedFormDamaged()
    {
        QFETCH(QByteArray, stored);
        const QString path = WriteBytes(m_Tmp->filePath("damaged.bin"), stored);
        QCOMPARE(Utility::ReadEncryptPic(path), QByteArray());
        QVERIFY(m_Ui->messages.isEmpty());
        // Nothing may be written yet, since the read can happen inside a paint. Flush() then does
        // at once what the event loop would do later.
        QVERIFY(OutputRows().isEmpty());
        MissingPicture::Flush();
        const QList<OutputRow> rows = OutputRows();
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().text.contains(path));
        QCOMPARE(rows.first().icon, LevelIcon(1));
    }

    void storedFormUnreadable()
    {
        const QString path = m_Tmp->filePath("none.bin");
        QCOMPARE(Utility::ReadEncryptPic(path), QByteArray());
        // The same file is read again each time an object is painted. The second failure must not
        // add a row of its own.
        QCOMPARE(Utility::ReadEncryptPic(path), QByteArray());
        QVERIFY(m_Ui->messages.isEmpty());
        QTRY_COMPARE(OutputRows().size(), 1);  // the event loop writes the row by itself
        QVERIFY(OutputTexts().first().contains(path));
    }

    void scrambleTool()
    {
        // The tool is expected beside the test program. A build without it skips this test instead
        // of failing it.
        const QString tool = QCoreApplication::applicationDirPath() + "/qn_picscramble";
        if (!QFileInfo(tool).isExecutable())
            QSKIP("qn_picscramble is not built");
        const QByteArray picture = PngBytes(16, 16, Qt::darkGreen);
        const QString in = WriteBytes(m_Tmp->filePath("in.png"), picture);
        const QString out = m_Tmp->filePath("out/lib.png");
        // The target folder is made here, so a failure of the tool cannot come from a missing
        // folder.
        QDir().mkpath(m_Tmp->filePath("out"));
        QCOMPARE(QProcess::execute(tool, {in, out}), 0);
        QCOMPARE(Utility::ReadEncryptPic(out), picture);
        // execute() also returns a value other than 0 when a program cannot be started. The
        // successful run above rules that out, so this is the tool's own exit code.
        QVERIFY(QProcess::execute(tool, {in}) != 0);
        QVERIFY(QProcess::execute(tool, {m_Tmp->filePath("none.png"), out}) != 0);
        QCOMPARE(Utility::ReadEncryptPic(out), picture);  // a failed run leaves the file alone
    }

    // ---- Drawing ----

    void drawPicCentredKeepingProportions_data()
    {
        QTest::addColumn<bool>("resource");
        QTest::addColumn<bool>("svg");
        QTest::newRow("file") << false << false;
        QTest::newRow("svg file") << false << true;
        QTest::newRow("library picture") << true << false;
        QTest::newRow("library svg") << true << true;
    }

    void drawPicCentredKeepingProportions()
    {
        QFETCH(bool, resource);
        QFETCH(bool, svg);
        // a 40 x 20 red picture drawn into 200 x 200 fills 200 x 100 in the middle
        const QByteArray picture = svg ? s_Svg : PlainPng(40, 20, Qt::red);
        const QString name = svg ? "red.svg" : "red.png";
        QString path;
        if (resource) {
            // File name and content differ between the two library rows, and each gets its own
            // prefix because the resources stay registered.
            const QString root = RegisterResources(QTest::currentDataTag() == QByteArray("library svg") ? "drawsvg"
                                                                                                          : "drawpng",
                                                   {{name, StoredForm(picture)}});
            if (root.isEmpty())
                QSKIP("rcc is not available to build a library fixture");
            path = root + name;
        } else {
            path = WriteBytes(Ext(name), picture);
        }

        QImage canvas(240, 240, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        // The scale is the smaller of 200 / 40 = 5 and 200 / 20 = 10, which gives 200 x 100.
        // Centred in the 200 high area, the picture runs from about y = 19.6 + 50 = 69.6 to 169.6.
        // The fractions in the rectangle show that positions off the pixel grid work too.
        Utility::DrawPic(&painter, QRectF(20.4, 19.6, 200, 200), path, svg);
        painter.end();
        QCOMPARE(QColor(canvas.pixel(120, 120)), QColor(Qt::red));
        // This point and the next lie just inside two opposite corners of the picture. The two
        // after them lie just above and just below it and must stay white.
        QCOMPARE(QColor(canvas.pixel(22, 72)), QColor(Qt::red));
        QCOMPARE(QColor(canvas.pixel(218, 167)), QColor(Qt::red));
        QCOMPARE(QColor(canvas.pixel(120, 66)), QColor(Qt::white));
        QCOMPARE(QColor(canvas.pixel(120, 173)), QColor(Qt::white));
        QVERIFY(m_Ui->messages.isEmpty());

        // no path, nothing drawn
        QImage untouched = canvas;
        // Painting on the copy detaches it from canvas, so canvas still holds the state to compare
        // with.
        QPainter again(&untouched);
        Utility::DrawPic(&again, QRectF(0, 0, 240, 240), QString(), svg);
        again.end();
        QCOMPARE(untouched, canvas);
    }

    void getImage()
    {
        StcImage ref;
        // A reference without a path and without a held picture gives a null image.
        QCOMPARE(Utility::GetImage(ref), QImage());

        // a file is given at its own size; the cache is refreshed fitted
        ref.path = WritePicture(Ext("p.png"), 300, 200, "PNG");
        ref.svg = false;
        // The caller gets the picture at 300 x 200, while the reference keeps a scaled one of 900
        // x 600 for later, three times the size with the same proportions.
        QCOMPARE(Utility::GetImage(ref).size(), QSize(300, 200));
        QCOMPARE(ref.image.size(), QSize(900, 600));

        // a held picture is given as it is
        ref.image = QImage(7, 3, QImage::Format_RGB32);
        // The held picture comes before the path: p.png is still named in the reference but is not
        // read.
        QCOMPARE(Utility::GetImage(ref).size(), QSize(7, 3));

        const QString root = RegisterResources("image", {{"lib.png", StoredForm(PngBytes(12, 6, Qt::blue))}});
        if (root.isEmpty())
            QSKIP("rcc is not available to build a library fixture");
        StcImage lib;
        lib.path = root + "lib.png";
        lib.svg = false;
        const QImage restored = Utility::GetImage(lib);
        QCOMPARE(restored.size(), QSize(12, 6));
        // The last pixel of the 12 x 6 picture. It is outside the white quarter, so its colour
        // shows that the data was restored and decoded up to the end.
        QCOMPARE(QColor(restored.pixel(11, 5)), QColor(Qt::blue));
        // the build copies library pictures still in their stored form
        Utility::MakeRunTimePic(lib.path, 1, 1);
        QCOMPARE(ReadBytes(g_MakeDir + "/RunTime/SysPiclib/lib.png"), StoredForm(PngBytes(12, 6, Qt::blue)));
    }

    // ---- Size and folder checks ----

    void checkImageSize_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("expected");
        QTest::newRow("exact") << PngBytes(800, 480, Qt::red) << true;
        // The pixel count is the same, but width and height are compared separately and must both
        // match.
        QTest::newRow("swapped") << PngBytes(480, 800, Qt::red) << false;
        QTest::newRow("one pixel short") << PngBytes(799, 480, Qt::red) << false;
        QTest::newRow("no picture") << QByteArray("nothing") << false;
    }

    void checkImageSize()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, expected);
        // The file is called logo.bmp but holds PNG data, so the size must come from the contents
        // and not from what the suffix suggests.
        QCOMPARE(Utility::CheckImageSize(WriteBytes(Outside("logo.bmp"), content), 800, 480), expected);
    }

    void checkPathIsAvailable()
    {
        const QString dir = m_Tmp->filePath("target");
        QDir().mkpath(dir);
        // The name the check would try first. As a user's file already has it, the check must move
        // on to another name instead of overwriting or deleting this one.
        const QString probe0 = dir + "/" + QCryptographicHash::hash("TestPath", QCryptographicHash::Md5).toHex()
                               + "_0";
        WriteBytes(probe0, "someone's file");
        QVERIFY(Utility::CheckPathIsAvailable(dir));
        // The check has to remove its own trial file, which leaves the user's file alone in the
        // folder.
        QCOMPARE(FileNames(dir), QStringList{QFileInfo(probe0).fileName()});
        QCOMPARE(ReadBytes(probe0), QByteArray("someone's file"));
        QVERIFY(!Utility::CheckPathIsAvailable(m_Tmp->filePath("no such folder")));
    }

    // ---- Picture group ----

    void imgListStreamForm()
    {
        StcImgList group;
        group.paths = QStringList{Ext("ExtPic0.png"), ":/lib/a.svg"};
        group.svgFlags = {false, true};
        group.objectName = "BBtn0001";
        // The layout in a project file: the number of paths, the paths, the number of flags, the
        // flags, then the object name. A change in this order makes existing projects unreadable.
        const QByteArray expected = StreamBytes([&](QDataStream& s) {
            s << qint32(2) << Ext("ExtPic0.png") << QString(":/lib/a.svg") << qint32(2) << false << true
              << QString("BBtn0001");
        });
        QCOMPARE(SaveBytes(group), expected);
        // A stream writes a null string differently from an empty one, so the name of a new group
        // has to be null for these bytes to match.
        QCOMPARE(SaveBytes(StcImgList()),
                 StreamBytes([](QDataStream& s) { s << qint32(0) << qint32(0) << QString(); }));
    }

    void imgListLoadReroots()
    {
        // Eight paths, of which the pictures need not exist: loading a group only maps the text to
        // the folders of the present project.
        const QByteArray bytes = StreamBytes([](QDataStream& s) {
            s << qint32(8) << QString("C:/a/tmp_0/Piclib/ExtPiclib/ExtPic3.png")
              << QString("/b/Piclib/Customlib/c.svg") << QString(":/lib/x.png") << QString("/etc/passwd")
              << QString("/x/ExtPiclib/..") << QString() << QString("C:\\a\\Customlib\\d.png")
              << QString("/opt/ExtPiclib/tmp/tmp_1/Piclib/Customlib/e.png");
            // As many flags as paths. They belong together by position, and the true at index 6 is
            // for d.png.
            s << qint32(8) << true << false << false << false << false << false << true << false << QString("SPic0002");
        });
        StcImgList group;
        bool atEnd = false;
        QCOMPARE(LoadBytes(group, bytes, &atEnd), QDataStream::Ok);
        // All bytes must be used up, or the next record in the project file would be read from the
        // wrong place.
        QVERIFY(atEnd);
        // A refused path such as /etc/passwd becomes an empty string and is not removed. Removing
        // it would move the later pictures to other states and away from their flags.
        QCOMPARE(group.paths, (QStringList{Ext("ExtPic3.png"), Custom("c.svg"), ":/lib/x.png", QString(),
                                           QString(), QString(), Custom("d.png"), Custom("e.png")}));
        QCOMPARE(group.svgFlags, (QList<bool>{true, false, false, false, false, false, true, false}));
        QCOMPARE(group.objectName, QString("SPic0002"));
    }

    void imgListDamaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The count promises far more than the few bytes that follow. The load has to fail on that
        // and must not set memory aside for the number first.
        QTest::newRow("absurd path count") << StreamBytes([](QDataStream& s) {
            s << qint32(0x7fffffff) << QString("a") << qint32(0) << QString();
        });
        QTest::newRow("negative path count") << StreamBytes([](QDataStream& s) {
            s << qint32(-1) << qint32(0) << QString();
        });
        // The path is whole and only two of the 1000 announced flags are there, so the failure
        // comes after part of the record was read.
        QTest::newRow("flags end early") << StreamBytes([](QDataStream& s) {
            s << qint32(1) << QString("/x/ExtPiclib/a.png") << qint32(1000) << true << true;
        });
        // 20 bytes are the count (4), the length of the text (4) and 12 bytes of UTF-16, so the
        // path breaks off after six characters.
        QTest::newRow("cut in a path") << StreamBytes([](QDataStream& s) {
            s << qint32(1) << QString("/x/ExtPiclib/a.png");
        }).left(20);
    }

    void imgListDamaged()
    {
        QFETCH(QByteArray, bytes);
        StcImgList group;
        // Filled beforehand, because a failed load must leave the group as it was. That means the
        // lists may be replaced only after the whole record has been read.
        group.paths = QStringList{":/keep.png"};
        group.svgFlags = {false};
        group.objectName = "keep";
        QVERIFY(LoadBytes(group, bytes) != QDataStream::Ok);
        QCOMPARE(group.paths, QStringList{":/keep.png"});
        QCOMPARE(group.svgFlags, QList<bool>{false});
        QCOMPARE(group.objectName, QString("keep"));
    }

    // ---- Frame background ----

    void frameBackground()
    {
        StcFrameProp prop;
        // Without a path there is nothing to load, and asking for the picture gives a null image.
        QVERIFY(prop.GetBgImage().isNull());
        const QString path = WritePicture(Ext("bg.png"), 200, 100, "PNG");
        prop.SetBgImage(path);
        QCOMPARE(prop.picPath, path);
        // The picture is brought to a width of 1024 and keeps its proportions: 1024 / 200 = 5.12,
        // and 100 * 5.12 = 512.
        QCOMPARE(prop.image.size(), QSize(1024, 512));
        QCOMPARE(prop.BgImage, QString());  // the shown path is the dialog's

        StcFrameProp copy;
        // The path is set directly, as after loading a project, so GetBgImage() has to read the
        // file on its own when first asked. The width 2048 is halved, which also halves the height
        // from 600 to 300.
        copy.picPath = WritePicture(Ext("big.png"), 2048, 600, "PNG");
        QCOMPARE(copy.GetBgImage().size(), QSize(1024, 300));
        // The picture that was read is kept in the object.
        QCOMPARE(copy.image.size(), QSize(1024, 300));

        prop.SetBgImage(Ext("missing.png"));
        // The earlier picture must not stay on show for a path that cannot be read, while the path
        // itself is kept as it was given.
        QVERIFY(prop.image.isNull());
        QCOMPARE(prop.picPath, Ext("missing.png"));
    }
};

// Drawing and picture files need a GUI application, which the generated main() creates.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
