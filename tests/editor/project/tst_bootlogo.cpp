// The boot-logo conversion thread of the panel configuration: the two stage
// converters on small generated pictures, when a stage is done again, the
// logo mutex, the outside tools and the model's default boot files.
#include "AppPaths.h"
#include "EditorGlobals.h"
#include "FolderFiles.h"
#include "HMIParam.h"
#include "HMIStart.h"
#include "ProcessRunner.h"
#include "TestAppDir.h"
#include "TestDefinitions.h"
#include "Utility.h"

#include <QImageReader>
#include <QSemaphore>
#include <QtTest>

namespace {
// Stands in for the logo converter and the cross compiler: records each
// call, keeps the PPM the converter was given and writes the outputs a
// working tool would write.
class FakeLogoTools : public ProcessRunner
{
public:
    // One recorded tool call. The fourth argument of Run() is not kept, so the tests can say
    // nothing about it.
    struct Call
    {
        QString program;
        QStringList arguments;
        int timeoutMs;
    };
    QList<Call> calls;
    // Copied during the converter call, because a stage that succeeds deletes its PPM before the
    // thread ends.
    QByteArray ppmSeen;
    QString watched;                  // a file whose picture format the converter call notes
    // Stays empty unless `watched` is set and the converter is really called.
    QByteArray watchedFormat;
    // The two converter switches are independent: a timed-out converter can still leave a source
    // file behind, and the stage must fail all the same.
    bool converterFinishes = true;
    bool converterWritesSource = true;
    qint64 compiledBytes = 389121;    // < 0: the compiler writes nothing
    // Neither semaphore is owned. Set both or none, since Run() uses `proceed` without a check of
    // its own once `inTool` is set.
    QSemaphore* inTool = nullptr;     // when set, each call waits for `proceed`
    QSemaphore* proceed = nullptr;

    // Runs in the conversion thread. The tests read the recorded fields only after wait() has
    // returned true, so the fields need no lock.
    ProcessResult Run(const QString& program, const QStringList& arguments, int timeoutMs,
                      const QString&) override
    {
        calls << Call{program, arguments, timeoutMs};
        if (inTool) {
            // Signals first and blocks second: the test learns that a tool is running while the
            // thread is held inside the call.
            inTool->release();
            proceed->acquire();
        }
        ProcessResult result;
        result.started = true;
        result.finished = true;
        result.exitCode = 0;
        // The converter is known by its file name; any other program counts as the compiler.
        if (program.endsWith("/PpmToLogoC.exe")) {
            // The converter's arguments are -t, clut224, -n, the name, -o, source, PPM: index 5 is
            // the file to write and index 6 the file to read.
            QFile ppm(arguments.value(6));
            if (ppm.open(QIODevice::ReadOnly))
                ppmSeen = ppm.readAll();
            if (!watched.isEmpty())
                watchedFormat = QImageReader(watched).format();
            // A timeout shows only in this flag; `started` stays true and the exit code stays 0.
            result.finished = converterFinishes;
            if (converterWritesSource)
                WriteBytes(arguments.value(5), "const unsigned char logo_linux_clut224_data[] = {0};\n");
        } else if (compiledBytes >= 0) {
            // The compiler's arguments are source, -o, output, so index 2 is the file to write. A
            // size of 0 would still create an empty file; only a negative size creates none.
            WriteBytes(arguments.value(2), QByteArray(int(compiledBytes), 'x'));
        }
        return result;
    }

    // Replaces the whole content of an existing file. It does not create folders and stays silent
    // when the file can't be opened, so callers make the logo folder first.
    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
};

// Installs a runner for the life of the object.
struct ScopedRunner
{
    // The runner is borrowed. Declare this object after the tools and before the HMIStart, so that
    // the runner is uninstalled before the tools are destroyed. The destructor sets null, not the
    // previous runner, so these objects must not be nested.
    explicit ScopedRunner(ProcessRunner* runner) { ProcessRunner::SetInstance(runner); }
    ~ScopedRunner() { ProcessRunner::SetInstance(nullptr); }
};

// Planted where a stage puts its result. Finding these bytes afterwards means the file was left
// alone; finding others means it was rewritten.
const QByteArray OldResult("an older result");
} // namespace

// Tests HMIStart from outside: each test fills in the stage fields, runs the thread or calls a
// copy method, then checks the fields, the files on disk and the recorded tool calls. Tests that
// would reach the outside tools install a FakeLogoTools, except the one about missing tools.
class TestBootLogo : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object, so files written into it stay for later tests unless a
    // test removes them.
    TestAppDir m_App;
    // Replaced in init(), which deletes the previous folder along with its pictures.
    QScopedPointer<QTemporaryDir> m_Work;
    // Shared by all tests; the HMIStart objects only point to it. init() puts back the four fields
    // that tests change.
    HMIParam m_Panel;

    // Built anew on each call because init() moves g_WorkDir to another folder for every test.
    QString ExtPiclib() const { return g_WorkDir + "/Piclib/ExtPiclib"; }
    QString LogoFile(const QString& name) const { return HMIStart::LogoDir() + "/" + name; }

    // A picture of distinct colours: reddish on the left half, bluish on the
    // right; stored as a palette picture when `palette` is set.
    QString MakePicture(const QString& name, const QSize& size, const QString& folder = QString(),
                        bool palette = false)
    {
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Shades run from 0 to 49, for example (5 * 7 + 3 * 3) % 50 = 44 at x = 5, y = 3.
                // The strong channel therefore stays within 200 to 249 and the other two below 50,
                // which leaves room for JPEG loss and colour reduction in the checks on 150 and
                // 100.
                const int shade = (x * 7 + y * 3) % 50;
                const bool left = x < size.width() / 2;
                picture.setPixel(x, y, left ? qRgb(200 + shade, shade, 20) : qRgb(20, shade, 200 + shade));
            }
        }
        const QString path = (folder.isEmpty() ? ExtPiclib() : folder) + "/" + name;
        // The picture has at most 100 colours, 50 in each half, which fits the 256 entries of a
        // palette.
        if (palette)
            picture = picture.convertToFormat(QImage::Format_Indexed8);
        // QImage::save() picks the format from the suffix in `name` and needs the folder to exist.
        picture.save(path);
        return path;
    }

    // Turns one stage on for a generated picture in the project's picture folder.
    void SetStage(HMIStart& start, int stage, const QString& name, const QSize& size, bool fit,
                  bool palette = false)
    {
        // Writes the picture file at once, so g_WorkDir must already be set. Any stage other than
        // 1 is treated as stage 2. The panel is passed by pointer, so SetPanel() may come before
        // or after, as long as the thread has not started.
        start.panelParam = &m_Panel;
        start.fitScreen = fit;
        (stage == 1 ? start.stage1On : start.stage2On) = true;
        (stage == 1 ? start.stage1Copy : start.stage2Copy) = MakePicture(name, size, QString(), palette);
    }

    // The project's screen size, a vertical panel's given in portrait.
    void SetPanel(const QSize& size, int orientation)
    {
        m_Panel.width = size.width();
        m_Panel.height = size.height();
        m_Panel.orientation = quint8(orientation);
    }

    // Once wait() returns true the thread has ended and its fields can be read without a lock. A
    // failing QVERIFY leaves only this helper; the calling test goes on with its own checks.
    static void RunThread(HMIStart& start)
    {
        start.start();
        QVERIFY(start.wait(60000));
    }

private Q_SLOTS:
    // QtTest calls this before every test function and again before every data row, so a file left
    // by one row can't satisfy or spoil the next.
    void init()
    {
        m_Work.reset(new QTemporaryDir);
        g_WorkDir = m_Work->path();
        // Saving a picture does not create folders, so the picture folder has to exist before
        // MakePicture() is called.
        QDir().mkpath(ExtPiclib());
        m_Panel.model = "QN07000";
        m_Panel.orientation = 0;
        m_Panel.width = 800;
        m_Panel.height = 480;
    }

    void firstStage_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("result");   // invalid: the stage fails
        QTest::addColumn<bool>("palette");   // the picture is stored with a colour palette
        QTest::newRow("fitted to the screen")
            << QSize(40, 30) << true << QSize(800, 480) << 0 << QSize(800, 480) << false;
        // The panel size is 480 x 800 but the expected BMP is 800 x 480: with orientation 1 the
        // sides are swapped before fitting.
        QTest::newRow("vertical panel, landscape logo")
            << QSize(40, 30) << true << QSize(480, 800) << 1 << QSize(800, 480) << false;
        QTest::newRow("QN10100 screen") << QSize(40, 30) << true << QSize(1024, 600) << 0 << QSize(1024, 600) << false;
        // As a 24-bit BMP this is 40 * 30 * 3 + 54 = 3654 bytes, far below the 1048576 that a
        // result has to exceed.
        QTest::newRow("small picture not fitted")
            << QSize(40, 30) << false << QSize(800, 480) << 0 << QSize() << false;
        // 800 * 480 * 3 + 54 = 1152054 bytes, large enough without scaling. With 8-bit pixels the
        // same picture would need only about 385 KB and fail, which is what the palette row below
        // guards against.
        QTest::newRow("screen-sized picture not fitted")
            << QSize(800, 480) << false << QSize(800, 480) << 0 << QSize(800, 480) << false;
        // a palette picture is written as a 24-bit BMP too, not refused as too small
        QTest::newRow("screen-sized palette picture not fitted")
            << QSize(800, 480) << false << QSize(800, 480) << 0 << QSize(800, 480) << true;
        // 24-bit BMPs with 54 header bytes: 1047390 and 1049202 bytes
        QTest::newRow("just under 1 MiB") << QSize(604, 578) << false << QSize(800, 480) << 0 << QSize() << false;
        // A row of 604 pixels takes 1812 bytes, a multiple of four, so BMP adds no padding. One
        // more row lifts the file from 1047390 to 1049202 bytes, across the limit of 1048576.
        QTest::newRow("just over 1 MiB")
            << QSize(604, 579) << false << QSize(800, 480) << 0 << QSize(604, 579) << false;
    }
    void firstStage()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, fit);
        QFETCH(QSize, panel);
        QFETCH(int, orientation);
        QFETCH(QSize, result);
        QFETCH(bool, palette);
        SetPanel(panel, orientation);
        HMIStart start;
        SetStage(start, 1, "ExtPic0.png", picture, fit, palette);
        QDir().mkpath(HMIStart::LogoDir());
        // An older result is present in every row, so the test can tell a replaced file from one
        // that a failed stage left in place.
        FakeLogoTools::WriteBytes(LogoFile("uboot_logo.bmp"), OldResult);

        RunThread(start);

        // The BMP is expected next to the picture first; it reaches the logo folder only when it
        // is large enough.
        const QString beside = ExtPiclib() + "/uboot_logo.bmp";
        // A default QSize is -1 x -1 and so invalid, which marks the rows where the stage has to
        // fail.
        QCOMPARE(start.stage1Ready, result.isValid());
        // The hash is stored even when the conversion fails. It tells which picture was tried,
        // while stage1Ready tells whether that worked.
        QCOMPARE(start.stage1Hash, Utility::GetFileHash(start.stage1Copy));
        if (result.isValid()) {
            QImageReader reader(LogoFile("uboot_logo.bmp"));
            QCOMPARE(reader.format(), QByteArray("bmp"));
            QCOMPARE(reader.size(), result);
            QVERIFY(QFileInfo(LogoFile("uboot_logo.bmp")).size() > 1048576);
            QVERIFY(!QFileInfo::exists(beside));
        } else {
            // a failed conversion leaves the older result and its own BMP
            QCOMPARE(FileBytes(LogoFile("uboot_logo.bmp")), OldResult);
            QVERIFY(QFileInfo::exists(beside));
            QVERIFY(QFileInfo(beside).size() <= 1048576);
        }
    }

    // The file exists and lies in the work folder, so the stage is not skipped: it runs, fails to
    // load the picture and still records the hash.
    void unreadablePictureFailsTheStage()
    {
        HMIStart start;
        start.panelParam = &m_Panel;
        start.stage1On = true;
        start.stage1Copy = ExtPiclib() + "/broken.png";
        FakeLogoTools::WriteBytes(start.stage1Copy, "not a picture");
        RunThread(start);
        QVERIFY(!start.stage1Ready);
        QVERIFY(!QFileInfo::exists(LogoFile("uboot_logo.bmp")));
        QCOMPARE(start.stage1Hash, Utility::GetFileHash(start.stage1Copy));
    }

    void stageIsRedoneUnlessCurrent_data()
    {
        QTest::addColumn<bool>("sameHash");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("resultPresent");
        QTest::addColumn<bool>("converted");
        // The only row where nothing is converted. Each row after it breaks exactly one of the
        // four conditions: same hash, not forced, ready, result present.
        QTest::newRow("current") << true << false << true << true << false;
        QTest::newRow("picture changed") << false << false << true << true << true;
        QTest::newRow("forced") << true << true << true << true << true;
        QTest::newRow("last conversion failed") << true << false << false << true << true;
        QTest::newRow("result missing") << true << false << true << false << true;
    }
    void stageIsRedoneUnlessCurrent()
    {
        QFETCH(bool, sameHash);
        QFETCH(bool, force);
        QFETCH(bool, ready);
        QFETCH(bool, resultPresent);
        QFETCH(bool, converted);
        HMIStart start;
        SetStage(start, 1, "ExtPic0.png", QSize(40, 30), true);
        const QString hash = Utility::GetFileHash(start.stage1Copy);
        // Any text that differs from the real hash stands for a picture changed since the last
        // run.
        start.stage1Hash = sameHash ? hash : QString("0123");
        start.forceConversion = force;
        start.stage1Ready = ready;
        QDir().mkpath(HMIStart::LogoDir());
        if (resultPresent)
            FakeLogoTools::WriteBytes(LogoFile("uboot_logo.bmp"), OldResult);

        RunThread(start);

        // The existence check keeps a missing file from counting as converted merely because its
        // bytes differ from the older result.
        QCOMPARE(FileBytes(LogoFile("uboot_logo.bmp")) != OldResult && QFileInfo::exists(LogoFile("uboot_logo.bmp")),
                 converted);
        QCOMPARE(start.stage1Hash, hash);
        // Holds in every row: a skipped stage keeps its flag, and a repeated one earns it with a
        // picture fitted to the screen.
        QVERIFY(start.stage1Ready);
    }

    void stagesWithoutPictureAreSkipped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("stage off") << 0;
        QTest::newRow("picture missing") << 1;
        QTest::newRow("picture outside the work folder") << 2;
    }
    void stagesWithoutPictureAreSkipped()
    {
        QFETCH(int, kind);
        QTemporaryDir elsewhere;
        FakeLogoTools tools;
        // With the fake installed, a stage 2 that was not skipped would show up as a recorded call
        // instead of starting a real program.
        ScopedRunner runner(&tools);
        HMIStart start;
        start.panelParam = &m_Panel;
        // Only kind 0 switches the stages off, and there the pictures do exist; kinds 1 and 2
        // leave them on and spoil the picture path instead.
        start.stage1On = kind != 0;
        start.stage2On = kind != 0;
        if (kind == 0) {
            start.stage1Copy = MakePicture("a.png", QSize(40, 30));
            start.stage2Copy = MakePicture("b.png", QSize(40, 30));
        } else if (kind == 1) {
            start.stage1Copy = ExtPiclib() + "/gone.png";
            start.stage2Copy = ExtPiclib() + "/gone.jpg";
        } else {
            start.stage1Copy = MakePicture("a.png", QSize(40, 30), elsewhere.path());
            start.stage2Copy = MakePicture("b.png", QSize(40, 30), elsewhere.path());
        }
        start.stage1Ready = false;
        start.stage2Ready = false;
        // A skipped stage must leave its hash alone, unlike a failed conversion, which stores the
        // hash of the picture it tried.
        start.stage1Hash = "old1";
        start.stage2Hash = "old2";

        RunThread(start);

        QVERIFY(QFileInfo(HMIStart::LogoDir()).isDir());   // the run always makes the folder
        QVERIFY(!start.stage1Ready);
        QVERIFY(!start.stage2Ready);
        QCOMPARE(start.stage1Hash, QString("old1"));
        QCOMPARE(start.stage2Hash, QString("old2"));
        QVERIFY(QDir(HMIStart::LogoDir()).isEmpty());
        QVERIFY(tools.calls.isEmpty());
        // Stage 1 puts its BMP beside the picture, so a missing check on the work folder would
        // leave a file here.
        QVERIFY(!QFileInfo::exists(elsewhere.filePath("uboot_logo.bmp")));
        // For kind 2 only a.png and b.png may be in the outside folder, so no temporary file of
        // either stage was written there.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files).size(), kind == 2 ? 2 : 0);
    }

    void secondStageThroughTheTools_data()
    {
        QTest::addColumn<bool>("finishes");
        QTest::addColumn<bool>("writesSource");
        QTest::addColumn<qint64>("compiledBytes");
        QTest::addColumn<int>("callCount");
        QTest::addColumn<bool>("ready");
        QTest::newRow("converted") << true << true << qint64(389121) << 2 << true;
        // The compiled logo must be larger than 389120 bytes: exactly that size fails, and one
        // byte more, as in the first row, passes.
        QTest::newRow("compiled logo too small") << true << true << qint64(389120) << 2 << false;
        QTest::newRow("compiler writes nothing") << true << true << qint64(-1) << 2 << false;
        QTest::newRow("converter writes no source") << true << false << qint64(389121) << 1 << false;
        // The source file is there, yet only one call is expected: the compiler must not start
        // after a converter that did not finish.
        QTest::newRow("converter times out") << false << true << qint64(389121) << 1 << false;
    }
    void secondStageThroughTheTools()
    {
        QFETCH(bool, finishes);
        QFETCH(bool, writesSource);
        QFETCH(qint64, compiledBytes);
        QFETCH(int, callCount);
        QFETCH(bool, ready);
        FakeLogoTools tools;
        tools.converterFinishes = finishes;
        tools.converterWritesSource = writesSource;
        tools.compiledBytes = compiledBytes;
        ScopedRunner runner(&tools);
        HMIStart start;
        SetStage(start, 2, "ExtPic1.png", QSize(16, 10), false);
        QDir().mkpath(HMIStart::LogoDir());
        FakeLogoTools::WriteBytes(LogoFile("kernel_logo.out"), OldResult);

        RunThread(start);

        // The tools are expected to get absolute paths, so the names to compare with are built
        // from the absolute logo folder.
        const QString logo = QFileInfo(HMIStart::LogoDir()).absoluteFilePath();
        const QString ppm = logo + "/kernel_logo.ppm";
        const QString source = logo + "/kernel_logo.c";
        const QString out = logo + "/kernel_logo.out";
        QCOMPARE(start.stage2Ready, ready);
        QCOMPARE(start.stage2Hash, Utility::GetFileHash(start.stage2Copy));
        QCOMPARE(tools.calls.size(), callCount);
        QCOMPARE(tools.calls[0].program, AppPaths::InstallDir() + "/PpmToLogoC.exe");
        QCOMPARE(tools.calls[0].arguments,
                 QStringList({"-t", "clut224", "-n", "logo_linux_clut224", "-o", source, ppm}));
        QCOMPARE(tools.calls[0].timeoutMs, 30000);
        // With a single call the converter step failed and there is no second entry to look at.
        if (callCount == 2) {
            QCOMPARE(tools.calls[1].program,
                     AppPaths::InstallDir() + "/Macro/CortexA8/bin/arm-linux-gnueabihf-gcc.exe");
            QCOMPARE(tools.calls[1].arguments, QStringList({source, "-o", out}));
            QCOMPARE(tools.calls[1].timeoutMs, 30000);
        }
        // the older result never survives; the intermediate files only on failure
        QVERIFY(FileBytes(out) != OldResult);
        QCOMPARE(QFileInfo::exists(ppm), !ready);
        // The source can remain only if the converter wrote it, hence the second condition.
        QCOMPARE(QFileInfo::exists(source), !ready && writesSource);
        QVERIFY(!QFileInfo::exists(ExtPiclib() + "/tmp_kernel_logo.png"));

        // the converter's input: plain PPM, one pixel a line, red first
        const QList<QByteArray> lines = tools.ppmSeen.split('\n');
        // Three header lines, 16 * 10 = 160 pixel lines, and one empty piece that split() yields
        // after the final newline.
        QCOMPARE(lines.size(), 3 + 160 + 1);
        QCOMPARE(lines[0], QByteArray("P3"));
        QCOMPARE(lines[1], QByteArray("16 10"));
        QCOMPARE(lines[2], QByteArray("255"));
        // Every pixel line ends with a space before the newline, and the pattern insists on it.
        const QRegularExpression pixel("^(\\d+) (\\d+) (\\d+) $");
        for (int i = 3; i < 163; ++i)
            QVERIFY2(pixel.match(QString::fromLatin1(lines[i])).hasMatch(), lines[i].constData());
        const auto channels = [&](int x, int y) {
            const QRegularExpressionMatch m = pixel.match(QString::fromLatin1(lines[3 + y * 16 + x]));
            return QList<int>{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
        };
        // The picture was drawn with 200, 0, 20 here and 20, 32, 232 at (15, 9). The wide limits
        // allow for small shifts, but swapped red and blue or a mirrored picture would fail.
        QVERIFY(channels(0, 0)[0] > 150 && channels(0, 0)[2] < 100);     // reddish left edge
        QVERIFY(channels(15, 9)[2] > 150 && channels(15, 9)[0] < 100);   // bluish right edge
    }

    // Every picture format the dialog offers goes through the temporary JPEG
    // named after the picture's suffix; the colour reader must take that file
    // by its contents, whatever the suffix says.
    void secondStageOfEachFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("raster");
        // Rows that use it do not fit the picture to the screen, so the raster keeps the picture's
        // own 16 x 10 pixels.
        const QSize unused(800, 480);
        QTest::newRow("png") << "ExtPic1.png" << QByteArray("png") << false << unused << 0 << QSize(16, 10);
        QTest::newRow("jpg") << "ExtPic1.jpg" << QByteArray("jpeg") << false << unused << 0 << QSize(16, 10);
        QTest::newRow("jpeg") << "ExtPic1.jpeg" << QByteArray("jpeg") << false << unused << 0 << QSize(16, 10);
        QTest::newRow("bmp") << "ExtPic1.bmp" << QByteArray("bmp") << false << unused << 0 << QSize(16, 10);
        QTest::newRow("ppm") << "ExtPic1.ppm" << QByteArray("ppm") << false << unused << 0 << QSize(16, 10);
        // the project keeps a vertical panel's portrait size; the logo is landscape
        QTest::newRow("vertical panel, fitted")
            << "ExtPic1.png" << QByteArray("png") << true << QSize(480, 800) << 1 << QSize(800, 480);
    }
    void secondStageOfEachFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(bool, fit);
        QFETCH(QSize, panel);
        QFETCH(int, orientation);
        QFETCH(QSize, raster);
        SetPanel(panel, orientation);
        FakeLogoTools tools;
        ScopedRunner runner(&tools);
        HMIStart start;
        SetStage(start, 2, name, QSize(16, 10), fit);
        // Makes sure the generated file really has the format of its row, since MakePicture()
        // ignores the result of saving.
        QCOMPARE(QImageReader(start.stage2Copy).format(), format);
        const QString tmp = ExtPiclib() + "/tmp_kernel_logo." + QFileInfo(name).suffix();
        // The format has to be noted during the converter call, because the temporary file is gone
        // when the thread ends.
        tools.watched = tmp;

        RunThread(start);

        QVERIFY(start.stage2Ready);
        QCOMPARE(tools.watchedFormat, QByteArray("jpeg"));
        QVERIFY(!QFileInfo::exists(tmp));
        const QList<QByteArray> lines = tools.ppmSeen.split('\n');
        // That is 164 pieces for 16 x 10 and 384004 for the 800 x 480 raster.
        QCOMPARE(lines.size(), 3 + raster.width() * raster.height() + 1);
        QCOMPARE(lines[1], QByteArray::number(raster.width()) + ' ' + QByteArray::number(raster.height()));
        QCOMPARE(lines.last(), QByteArray());
        // the left half stays reddish and the right half bluish after the reduction
        const QList<QByteArray> first = lines[3].split(' ');
        // The last piece is the empty one after the final newline, so the last pixel is in the
        // piece before it.
        const QList<QByteArray> last = lines[lines.size() - 2].split(' ');
        QVERIFY2(first[0].toInt() > 150 && first[2].toInt() < 100, lines[3].constData());
        QVERIFY2(last[2].toInt() > 150 && last[0].toInt() < 100, lines[lines.size() - 2].constData());
    }

    void secondStageFailsWithoutTools()
    {
        // this machine has neither the converter nor the cross compiler
        HMIStart start;
        SetStage(start, 2, "ExtPic1.png", QSize(16, 10), false);
        RunThread(start);
        QVERIFY(!start.stage2Ready);
        QVERIFY(!QFileInfo::exists(LogoFile("kernel_logo.out")));
        QVERIFY(!QFileInfo::exists(LogoFile("kernel_logo.c")));
        // The PPM is written before the converter is started, and a failed stage leaves it in
        // place.
        QVERIFY(QFileInfo::exists(LogoFile("kernel_logo.ppm")));
    }

    // 100 pixels are refused here, while the 160 pixels of the 16 x 10 pictures pass in the other
    // tests. The refusal comes before any tool is called, and the temporary picture is still
    // removed.
    void secondStageNeedsEnoughPixels()
    {
        FakeLogoTools tools;
        ScopedRunner runner(&tools);
        HMIStart start;
        SetStage(start, 2, "tiny.png", QSize(10, 10), false);   // fewer pixels than colours
        RunThread(start);
        QVERIFY(!start.stage2Ready);
        QVERIFY(tools.calls.isEmpty());
        QVERIFY(!QFileInfo::exists(ExtPiclib() + "/tmp_kernel_logo.png"));
    }

    void runWaitsForTheLogoMutex()
    {
        HMIStart start;
        SetStage(start, 1, "ExtPic0.png", QSize(40, 30), true);
        // Must be locked before the thread starts, or the thread could finish its conversion
        // first.
        g_LogoMutex.lock();
        start.start();
        // wait() returns false on timeout, so a blocked thread gives true here. The outcome is
        // only stored: a failing QVERIFY at this point would leave the test with the mutex locked
        // and the thread still running.
        const bool blocked = !start.wait(300) && !QFileInfo::exists(LogoFile("uboot_logo.bmp"));
        g_LogoMutex.unlock();
        QVERIFY(start.wait(60000));
        QVERIFY(blocked);
        QVERIFY(start.stage1Ready);
    }

    void runHoldsTheLogoMutexWhileConverting()
    {
        QSemaphore inTool, proceed;
        FakeLogoTools tools;
        tools.inTool = &inTool;
        tools.proceed = &proceed;
        ScopedRunner runner(&tools);
        HMIStart start;
        // Only stage 2 calls the outside tools, and so only it can be halted in the middle of a
        // conversion.
        SetStage(start, 2, "ExtPic1.png", QSize(16, 10), false);
        start.start();
        // The time limit keeps the test from hanging if the thread never gets to a tool.
        const bool reached = inTool.tryAcquire(1, 60000);
        const bool held = !g_LogoMutex.tryLock();
        // A successful tryLock() means the thread did not hold the mutex; it is given back so that
        // the test does not keep it.
        if (!held)
            g_LogoMutex.unlock();
        // One permit for the converter and one for the compiler, given in advance so that the
        // second call does not block. The checks come after wait(), so that no failing check
        // leaves the thread stuck.
        proceed.release(2);
        QVERIFY(start.wait(60000));
        QVERIFY(reached);
        QVERIFY(held);
        QVERIFY(g_LogoMutex.tryLock());   // released when the run ends
        g_LogoMutex.unlock();
    }

    void defaultBootFiles_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("source");   // empty: no copy
        QTest::newRow("stage 1, QN07000") << 1 << "QN07000" << true << "logo-070.bmp";
        QTest::newRow("stage 1, QN10100") << 1 << "QN10100" << true << "logo-101.bmp";
        // This model has no default picture, so nothing is copied although the files for the other
        // two are installed.
        QTest::newRow("stage 1, QN10200") << 1 << "QN10200" << true << "";
        QTest::newRow("stage 1, not installed") << 1 << "QN07000" << false << "";
        QTest::newRow("stage 2, QN07000") << 2 << "QN07000" << true << "logo-070.out";
        QTest::newRow("stage 2, QN10100") << 2 << "QN10100" << true << "logo-101.out";
        QTest::newRow("stage 2, QN10200") << 2 << "QN10200" << true << "";
        QTest::newRow("stage 2, not installed") << 2 << "QN10100" << false << "";
    }
    void defaultBootFiles()
    {
        QFETCH(int, stage);
        QFETCH(QString, model);
        QFETCH(bool, installed);
        QFETCH(QString, source);
        // The application folder outlives a single row, so files from an earlier row would
        // otherwise make the "not installed" rows copy something.
        QDir(m_App.FilePath("powerupImg")).removeRecursively();
        if (installed) {
            // Each file holds its own name, as in "default logo-070.bmp", so the copied bytes show
            // which one was chosen.
            for (const char* name : {"logo-070.bmp", "logo-101.bmp", "logo-070.out", "logo-101.out"})
                m_App.WriteFile(QString("powerupImg/") + name, QByteArray("default ") + name);
        }
        m_Panel.model = model;
        HMIStart start;
        start.panelParam = &m_Panel;
        // References pick the fields of the tested stage, so one set of checks serves both copy
        // methods.
        QString& path = stage == 1 ? start.stage1Path : start.stage2Path;
        QString& copy = stage == 1 ? start.stage1Copy : start.stage2Copy;
        QString& hash = stage == 1 ? start.stage1Hash : start.stage2Hash;
        path = "D:/chosen.png";
        copy = ExtPiclib() + "/ExtPic0.png";
        hash = "old";

        // Called directly in the test's own thread; the conversion thread is not started.
        const bool copied = stage == 1 ? start.CopyDefaultUbootLogo() : start.CopyDefaultKernelLogo();

        const QString target = LogoFile(stage == 1 ? "uboot_logo.bmp" : "kernel_logo.out");
        QCOMPARE(copied, !source.isEmpty());
        if (copied) {
            QCOMPARE(FileBytes(target), "default " + source.toLatin1());
            // After a copy the default replaces the chosen picture: both paths are cleared and the
            // hash is that of the copied boot file.
            QVERIFY(path.isEmpty());
            QVERIFY(copy.isEmpty());
            QCOMPARE(hash, Utility::GetFileHash(target));
        } else {
            // With nothing to copy, the chosen picture and its hash have to stay as they were.
            QVERIFY(!QFileInfo::exists(target));
            QCOMPARE(path, QString("D:/chosen.png"));
            QCOMPARE(hash, QString("old"));
        }
    }

    void defaultReplacesAnOlderBootFile()
    {
        m_App.WriteFile("powerupImg/logo-070.bmp", "default picture");
        HMIStart start;
        start.panelParam = &m_Panel;
        QDir().mkpath(HMIStart::LogoDir());
        // QFile::copy() by itself refuses to overwrite, so an existing boot file is a case of its
        // own.
        FakeLogoTools::WriteBytes(LogoFile("uboot_logo.bmp"), OldResult);
        QVERIFY(start.CopyDefaultUbootLogo());
        QCOMPARE(FileBytes(LogoFile("uboot_logo.bmp")), QByteArray("default picture"));
    }

    void installedDefaultPicturesFitTheirModels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("QN07000") << "logo-070" << QSize(800, 480);
        QTest::newRow("QN10100") << "logo-101" << QSize(1024, 600);
    }
    void installedDefaultPicturesFitTheirModels()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QString folder = QStringLiteral(QN_INSTALL_FILES_DIR) + "/powerupImg/";
        QImageReader reader(folder + name + ".bmp");
        QCOMPARE(reader.format(), QByteArray("bmp"));
        QCOMPARE(reader.size(), size);
        // Only the presence of the compiled logo is checked, not its size or content.
        QVERIFY(QFileInfo(folder + name + ".out").isFile());
    }
};

QTEST_MAIN(TestBootLogo)
#include "tst_bootlogo.moc"
