// Panel screen files of frames and pop-up windows: header forms per target
// panel version, common screens, object order and the title-bar shift.
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "MainWindow.h"
#include "PopupForm.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"

#include <QBrush>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An object whose panel record is the marker, its kind and its rectangle in
// the scene, so that order and place of every record can be checked.
class PanelRecordShape : public BareShape
{
public:
    // The kind tells the shapes of a test apart in the written bytes. The local rectangle goes to
    // the base, which keeps it in m_LocalRect.
    PanelRecordShape(qint8 kind, const QRectF& localRect)
        : BareShape(localRect)
        , m_Kind(kind)
    {
    }
    // The rectangle is mapped to the scene at the moment of writing, so a shift applied to the
    // objects during the compile shows up in the record. The 0 returned is the same value the
    // tests expect from a successful CompileToFile.
    int CompileToPanel(QDataStream& stream, const RecordContext&) const override
    {
        stream << qint8(PanelFormat::ObjectMarker) << m_Kind << mapRectToScene(m_LocalRect);
        return 0;
    }

private:
    qint8 m_Kind;
};

// The record PanelRecordShape writes, from its field list.
void WriteRecord(QDataStream& s, qint8 kind, const QRectF& sceneRect)
{
    // The marker stands here as a plain number, so a changed PanelFormat::ObjectMarker makes the
    // comparison fail. The rectangle has to stay a QRectF, because a QRect would be streamed as
    // integers and give other bytes.
    s << qint8(0xAB) << kind << sceneRect;
}

// The local rectangle is centred on the origin, so a shape at (50, 50) is recorded as (40, 45, 20,
// 10). The scene owns the shape once it is added. It joins the scene before setPos, so the
// position clamp can already act on the new position.
PanelRecordShape* AddPanelShape(QGraphicsScene* scene, qint8 kind, const QPointF& pos, qreal z = 0)
{
    auto* shape = new PanelRecordShape(kind, QRectF(-10, -5, 20, 10));
    scene->addItem(shape);
    shape->setPos(pos);
    shape->setZValue(z);
    return shape;
}

} // namespace

// Each test function and each data row gets a fresh root from init(), while the temporary folder
// is shared by the whole run. The _data functions run before init(), so they may use Out() but not
// m_Root.
class TestScreenFiles : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // The folder and all files in it go when this object is destroyed. Files written by one test
    // are still there for the next one.
    QScopedPointer<QTemporaryDir> m_Dir;
    HMI* m_Root = nullptr;
    // This keeps its value from one test to the next, so a test has to set it before it compiles
    // anything.
    RecordContext m_Context;
    QString m_SavedExtDir;

    QString Out(const QString& name) const { return m_Dir->filePath(name); }

    // The scene rectangle is set explicitly because QGraphicsScene otherwise derives it from its
    // items, and the clamp and the sceneRect() checks need fixed limits. Registering the window
    // with the edit form lets another window name it by number, as commonNo = 3 does below.
    PopupForm* NewWindow(int number)
    {
        auto* window = new PopupForm(number, QStringLiteral("W%1").arg(number), m_Root->editForm);
        window->setSceneRect(0, 0, window->width, window->height);
        m_Root->editForm->NewPopupForm(window);
        return window;
    }

private Q_SLOTS:
    // The picture has to exist before the first data function runs, since the expected bytes of
    // the V106 row are built from it. If saving it fails, Qt Test runs none of the test functions.
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_Dir.reset(new QTemporaryDir);
        m_SavedExtDir = g_ExtPiclibDir;
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(Out("ExtPic7.png")));
    }

    // The frame header test points g_ExtPiclibDir at the temporary folder and leaves it so. The
    // saved value comes back here, once for the whole run.
    void cleanupTestCase()
    {
        g_ExtPiclibDir = m_SavedExtDir;
    }

    void init()
    {
        m_Root = OpenSettledRoot();
    }

    // Qt Test calls this after a failed check as well, so neither the root nor a picture
    // registered by one row reaches the next.
    void cleanup()
    {
        CloseTestRoot(m_Root);
        g_ExtPicMap.clear();
    }

    // ---- Frame files ----

    void frameHeaderFollowsTheTargetVersion_data()
    {
        // The version is kept as text such as "V104"; the test cuts off the first letter and takes
        // the number 104. For colorOrImage, 1 stands for the colour rows and 0 for the picture
        // rows.
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("colorOrImage");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QByteArray>("expected");

        const QColor colour(10, 20, 30);
        const QString picture = Out("ExtPic7.png");
        const QBrush solid(colour, Qt::SolidPattern);
        // These frames hold no objects, so the end byte follows directly after the header. The
        // byte -51 is 0xCD, which existingFileIsReplaced() looks for.
        const auto withEnd = [](const std::function<void(QDataStream&)>& head) {
            return StreamBytes([&](QDataStream& s) {
                head(s);
                s << qint8(-51);
            });
        };
        QTest::newRow("V104 colour") << "V104" << 1 << QString()
                                     << withEnd([&](QDataStream& s) { s << solid; });
        // The picture is stretched without regard to its proportions: 40 x 20 becomes 800 x 480,
        // where keeping the ratio would give 800 x 400.
        QTest::newRow("V106 picture embedded, scaled to the frame")
            << "V106" << 0 << picture << withEnd([&](QDataStream& s) {
                   s << QBrush(QPixmap(picture).scaled(800, 480, Qt::IgnoreAspectRatio));
               });
        // The test sets a background colour of (10, 20, 30) for this row too, so the expected
        // white shows that the fallback is not the frame's own colour.
        QTest::newRow("V106 unreadable picture: white")
            << "V106" << 0 << Out("missing.png")
            << withEnd([&](QDataStream& s) { s << QBrush(Qt::white, Qt::SolidPattern); });
        // From the picture's full local path just the file name survives, placed under the panel's
        // own folder. The leading false marks a picture, where the colour rows of V109 have true.
        QTest::newRow("V107 picture path on the panel")
            << "V107" << 0 << picture
            << withEnd([&](QDataStream& s) { s << false << QStringLiteral("./RunTime/ExtPiclib/ExtPic7.png"); });
        // The brush is spelled out field by field here instead of being streamed as a QBrush,
        // which pins the byte layout itself.
        QTest::newRow("V109 empty white frame")
            << "V109" << 1 << QString()
            << StreamBytes([](QDataStream& s) {
                   // bool, then Qt's brush form: style, colour, transform.
                   s << true << quint8(Qt::SolidPattern) << QColor(Qt::white) << QTransform() << qint8(-51);
               });
        QTest::newRow("V109 colour") << "V109" << 1 << QString()
                                     << withEnd([&](QDataStream& s) { s << true << solid; });
    }

    void frameHeaderFollowsTheTargetVersion()
    {
        QFETCH(QString, version);
        QFETCH(int, colorOrImage);
        QFETCH(QString, picture);
        QFETCH(QByteArray, expected);
        m_Context = RecordContext::ForPanel(QString(version).mid(1).toInt());
        g_ExtPiclibDir = m_Dir->path();
        // The picture is registered under its full path. cleanup() empties the map, so this has to
        // be done again for every row.
        g_ExtPicMap.insert(Out("ExtPic7.png"), Out("ExtPic7.png"));

        StcFrameProp prop;
        prop.ColorOrImage = quint8(colorOrImage);
        // The row's name decides the colour, so renaming that row also means changing this string.
        // Otherwise the frame would get (10, 20, 30) and no longer match the white expected bytes.
        const bool white = QTest::currentDataTag() == QByteArray("V109 empty white frame");
        prop.BgColor = white ? QColor(Qt::white) : QColor(10, 20, 30);
        prop.picPath = picture;
        Frame* frame = m_Root->editForm->NewFrame(1, "F1", prop);

        QCOMPARE(frame->CompileToFile(Out("frame_0"), m_Context), 0);
        // Both sides are compared as hex text, so a mismatch prints readable bytes.
        QCOMPARE(FileBytesOrMissing(Out("frame_0")).toHex(), expected.toHex());
    }

    // The common screen gives the background and the first objects, bottom
    // first; a group writes only its members.
    void frameWithCommonScreen_data()
    {
        QTest::addColumn<int>("commonKind");
        QTest::addColumn<int>("commonNo");
        QTest::addColumn<bool>("used");
        // Frame 5 counts as a common screen when its kind is 1. The next row keeps the number but
        // makes frame 5 a standard frame; the last keeps the common frame but asks for number 99.
        QTest::newRow("common screen used") << 1 << 5 << true;
        QTest::newRow("number names a standard frame") << 0 << 5 << false;
        QTest::newRow("number names no frame") << 1 << 99 << false;
    }

    void frameWithCommonScreen()
    {
        QFETCH(int, commonKind);
        QFETCH(int, commonNo);
        QFETCH(bool, used);
        m_Context = RecordContext::ForPanel(109);

        StcFrameProp commonProp;
        commonProp.screenKind = quint8(commonKind);
        commonProp.BgColor = QColor(0, 0, 255);
        Frame* common = m_Root->editForm->NewFrame(5, "Common", commonProp);
        AddPanelShape(common, 2, QPointF(100, 100), 1);  // added first, but on top
        AddPanelShape(common, 1, QPointF(50, 50), 0);

        StcFrameProp prop;
        // Kind 2 makes this frame look for a common screen, and commonNo says which one. Its green
        // background differs from the common screen's blue, so the bytes show whose background was
        // taken.
        prop.screenKind = 2;
        prop.commonNo = qint16(commonNo);
        prop.BgColor = QColor(0, 255, 0);
        Frame* frame = m_Root->editForm->NewFrame(7, "Own", prop);
        PanelRecordShape* a = AddPanelShape(frame, 3, QPointF(200, 100));
        PanelRecordShape* b = AddPanelShape(frame, 4, QPointF(300, 100));
        // The members keep their scene positions inside the group, so their records still read
        // (190, 95) and (290, 95). No record stands for the group itself.
        QVERIFY(frame->CreateItemGroup({a, b}, true));
        AddPanelShape(frame, 5, QPointF(400, 200), 2);

        // Each rectangle is the object's position less half its size: (200, 100) gives (190, 95,
        // 20, 10). When the common screen is not used, neither its colour nor its two objects may
        // leave a trace.
        const QByteArray expected = StreamBytes([&](QDataStream& s) {
            s << true << QBrush(used ? QColor(0, 0, 255) : QColor(0, 255, 0), Qt::SolidPattern);
            if (used) {
                WriteRecord(s, 1, QRectF(40, 45, 20, 10));
                WriteRecord(s, 2, QRectF(90, 95, 20, 10));
            }
            WriteRecord(s, 3, QRectF(190, 95, 20, 10));
            WriteRecord(s, 4, QRectF(290, 95, 20, 10));
            WriteRecord(s, 5, QRectF(390, 195, 20, 10));
            s << qint8(-51);
        });
        QCOMPARE(frame->CompileToFile(Out("frame_1"), m_Context), 0);
        QCOMPARE(FileBytesOrMissing(Out("frame_1")).toHex(), expected.toHex());
    }

    // ---- Window files ----

    void windowFileFollowsTheTargetVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<bool>("closeButton");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QByteArray>("expected");

        // Window 240 x 180 at (10, 20) on an 800 x 480 panel; centred it
        // stands at (280, 150). Its common window has one object at
        // (50, 50); the window's own objects stand at (60, 40) and at
        // (100, 175), touching its bottom edge.
        const QBrush commonBrush(QColor(1, 2, 3), Qt::SolidPattern);
        // The common window's object comes first, then the window's own. With dy = 30 the bottom
        // object covers 200 to 210, past the window's height of 180, so the shift has to get round
        // the position clamp.
        const auto objects = [](QDataStream& s, qreal dy) {
            WriteRecord(s, 1, QRectF(40, 45 + dy, 20, 10));
            WriteRecord(s, 2, QRectF(50, 35 + dy, 20, 10));
            WriteRecord(s, 3, QRectF(90, 170 + dy, 20, 10));
            s << qint8(-51);
        };
        // Title bar and close button are both switched on here, yet this version writes neither
        // and leaves the objects where they are. Centring still counts, through the rectangle:
        // (800 - 240) / 2 = 280 and (480 - 180) / 2 = 150.
        QTest::newRow("V104 centred: geometry and brush only, unshifted")
            << "V104" << true << true << true << StreamBytes([&](QDataStream& s) {
                   s << QRect(280, 150, 240, 180) << commonBrush;
                   objects(s, 0);
               });
        // After the brush come the title-bar flag, the title, the close-button flag, the centring
        // flag and the position as two 32-bit numbers.
        QTest::newRow("V106 title bar, placed: shifted by 30")
            << "V106" << true << false << false << StreamBytes([&](QDataStream& s) {
                   s << QRect(10, 20, 240, 180) << commonBrush << true << QStringLiteral("Title") << false
                     << false << qint32(10) << qint32(20);
                   objects(s, 30);
               });
        // Without a title bar the title text is left out, and with centring the two position
        // numbers are left out. The close button alone is enough to shift the objects.
        QTest::newRow("V107 close button only, centred: shifted by 30")
            << "V107" << false << true << true << StreamBytes([&](QDataStream& s) {
                   s << QRect(280, 150, 240, 180) << commonBrush << false << true << true;
                   objects(s, 30);
               });
        QTest::newRow("V109 no title bar, no close button: unshifted")
            << "V109" << false << false << false << StreamBytes([&](QDataStream& s) {
                   s << QRect(10, 20, 240, 180) << commonBrush << false << false << false << qint32(10)
                     << qint32(20);
                   objects(s, 0);
               });
    }

    void windowFileFollowsTheTargetVersion()
    {
        QFETCH(QString, version);
        QFETCH(bool, titleBar);
        QFETCH(bool, closeButton);
        QFETCH(bool, centred);
        QFETCH(QByteArray, expected);
        m_Context = RecordContext::ForPanel(QString(version).mid(1).toInt());

        // The common window must be registered before window 4 is compiled, because it is looked
        // up by its number. Its colour is the one the expected brush carries.
        PopupForm* common = NewWindow(3);
        common->Prop().screenKind = 1;
        common->Prop().BgColor = QColor(1, 2, 3);
        PanelRecordShape* c = AddPanelShape(common, 1, QPointF(50, 50));

        PopupForm* window = NewWindow(4);
        window->Prop().screenKind = 2;
        window->Prop().commonNo = 3;
        window->xpos = 10;
        window->ypos = 20;
        window->EnableTitleBar = titleBar;
        window->EnableCloseButton = closeButton;
        window->IsDisplayCenter = centred;
        window->FormTitle = "Title";
        PanelRecordShape* a = AddPanelShape(window, 2, QPointF(60, 40));
        // With half a height of 5 the object ends exactly at 180, the lowest place the clamp
        // allows. Any shift downwards with clamping on would be undone at once.
        PanelRecordShape* bottom = AddPanelShape(window, 3, QPointF(100, 175));

        QCOMPARE(window->CompileToFile(Out("dialog_1"), m_Context), 0);
        QCOMPARE(FileBytesOrMissing(Out("dialog_1")).toHex(), expected.toHex());

        // Everything stands where it stood before.
        QCOMPARE(c->pos(), QPointF(50, 50));
        QCOMPARE(a->pos(), QPointF(60, 40));
        QCOMPARE(bottom->pos(), QPointF(100, 175));
        QVERIFY(!bottom->IsNoClamp());
        // The clamp takes its limits from the scene rectangle, so a compile that left it changed
        // would also change where objects can be moved later.
        QCOMPARE(window->sceneRect(), QRectF(0, 0, 240, 180));
        QCOMPARE(common->sceneRect(), QRectF(0, 0, 240, 180));
    }

    // A position the scene's clamping would not allow (set while clamping
    // was off) is kept exactly as well.
    void titleBarShiftRestoresUnclampedPositions()
    {
        m_Context = RecordContext::ForPanel(109);
        PopupForm* window = NewWindow(1);
        PanelRecordShape* shape = AddPanelShape(window, 1, QPointF(0, 0));
        // Clamping has to be off while the position is set. In a 240 x 180 window this 20 x 10
        // shape would otherwise be pushed to (10, 175).
        shape->SetNoClamp(true);
        shape->setPos(-3.5, 200.25);
        shape->SetNoClamp(false);
        QCOMPARE(window->CompileToFile(Out("dialog_2"), m_Context), 0);
        QCOMPARE(shape->pos(), QPointF(-3.5, 200.25));
        // The compile must also leave the clamp flag as it found it, or the object could
        // afterwards be dragged out of the window.
        QVERIFY(!shape->IsNoClamp());
    }

    // ---- Failures ----

    void unopenableFileIsReported_data()
    {
        QTest::addColumn<bool>("window");
        QTest::newRow("frame") << false;
        QTest::newRow("window") << true;
    }

    void unopenableFileIsReported()
    {
        QFETCH(bool, window);
        // The fake service has to exist before the compile, so that the warning lands in
        // ui.messages and can be checked.
        FakeUiService ui;
        m_Context = RecordContext::ForPanel(109);
        // Windows are frames too, so both rows go through the same call on a Frame pointer. The
        // cast gives the two branches one type.
        Frame* screen = window ? static_cast<Frame*>(NewWindow(1)) : m_Root->editForm->NewFrame(1, "F", StcFrameProp());
        const QString path = Out("no/such/folder/frame_0");
        QCOMPARE(screen->CompileToFile(path, m_Context), 1);
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().icon, QMessageBox::Warning);
        QCOMPARE(ui.messages.first().title, QStringLiteral("警告"));
        // The text after the line break is left unchecked; the start must name the full path.
        QVERIFY(ui.messages.first().text.startsWith(QStringLiteral("不能打开文件 %1: \n").arg(path)));
        QVERIFY(!QFile::exists(path));
    }

    // The file is replaced only as a whole: an existing file stays until the
    // new one is complete.
    void existingFileIsReplaced()
    {
        m_Context = RecordContext::ForPanel(109);
        QFile old(Out("frame_9"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old content is longer than the new file will be. Writing over it without replacing
        // it would leave an x at the end and keep the size at 100.
        old.write(QByteArray(100, 'x'));
        old.close();
        Frame* frame = m_Root->editForm->NewFrame(1, "F", StcFrameProp());
        QCOMPARE(frame->CompileToFile(Out("frame_9"), m_Context), 0);
        QCOMPARE(FileBytesOrMissing(Out("frame_9")).right(1), QByteArray::fromHex("cd"));
        QVERIFY(FileBytesOrMissing(Out("frame_9")).size() < 100);
    }
};

// The widget application that QTEST_MAIN creates is needed for the pixmaps and the editor's
// windows. The class has Q_OBJECT in a source file, so its moc output is included below.
QTEST_MAIN(TestScreenFiles)
#include "tst_screenfiles.moc"
