// Project files of frames and pop-up windows, and the object-record readers
// behind them and behind paste: field order and version gates, round trips
// with nested groups, and unreadable records that a screen file leaves
// out (named in the output window) while pasted data is refused whole.
#include "AppPaths.h"
#include "EditingHelpers.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "HMIParam.h"
#include "MainWindow.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "PopupForm.h"
#include "QNProject.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"
#include "Utility.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int ScreenObjectType = 65545;          // stands for a screen-object class
// Files keep objects of this type, while paste drops them with a message, so it needs a factory of
// its own next to the plain screen object.
constexpr int RecipeTableType = 65580;

// A test object with a record of its own: type, position, width, height.
// A negative width marks a record its reader refuses.
class RecordShape : public BareShape
{
public:
    // The registry's factories pass a type and a rectangle; a following LoadFromStream replaces
    // both position and size.
    explicit RecordShape(int type, const QRectF& rect = QRectF(1, 1, 1, 1))
        : BareShape(rect)
        , m_Type(type)
    {
    }
    int type() const override { return m_Type; }
    // Writes only the size of the rectangle, not its offset from the item's origin. A shape comes
    // back unchanged only if its rectangle is centred on (0, 0), as in QRectF(-5, -5, 10, 10).
    int SaveToStream(QDataStream& s) override
    {
        s << qint32(m_Type) << pos().x() << pos().y() << m_LocalRect.width() << m_LocalRect.height();
        return 0;
    }
    // Reads no type number: the caller has already consumed it to choose the factory, so four
    // doubles remain.
    int LoadFromStream(QDataStream& s, const RecordContext&) override
    {
        double x = 0, y = 0, w = 0, h = 0;
        // All four values are taken before the width is judged, so a refused record leaves the
        // stream at the start of the next one. If the data ends early, QDataStream sets the
        // missing values to 0 and the width test passes; a cut record therefore shows in the
        // stream's status, not in this return value.
        s >> x >> y >> w >> h;
        if (w < 0)
            return 1;
        setPos(x, y);
        m_LocalRect = QRectF(-w / 2, -h / 2, w, h);
        return 0;
    }

private:
    int m_Type;
};

// Has to match RecordShape::SaveToStream field by field, since the golden files are compared byte
// for byte. The qint32 cast fixes the type number at 4 bytes; with four doubles of 8 bytes that
// makes 36.
void WriteRecord(QDataStream& s, int type, double x, double y, double w, double h)
{
    s << qint32(type) << x << y << w << h;
}

// The empty macro set: five lists of no macro.
void WriteNoMacros(QDataStream& s)
{
    // Each empty list is a single zero byte, so the set takes 5 bytes.
    for (int i = 0; i < 5; ++i)
        s << quint8(0);
}

// The ordinals put the version names in order, which is what field gates need: V104T01 (2) lies
// before V105 (3), and V106 (4) before V107 (5).
const VersionOrdinals kOrdinals = {{"V104", 1}, {"V104T01", 2}, {"V105", 3}, {"V106", 4}, {"V107", 5}, {"V109", 6}};

} // namespace

// QtTest runs init and cleanup around every test function and every data row, so each row gets a
// new root and an empty message list. The application folder, the temporary folder and the
// registered factories last for the whole run.
class TestFrameFiles : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // Files stay here from one test to the next and some names are used again, such as w.pfm, so
    // each test writes a file before it reads it.
    QScopedPointer<QTemporaryDir> m_Dir;
    HMI* m_Root = nullptr;

    // Valid only between init and cleanup, as the root is replaced for each test.
    FrameEditForm* Editor() const { return m_Root->editForm; }
    QString Path(const QString& name) const { return m_Dir->filePath(name); }
    // Every frame gets number 1 and the name F1. A frame still called F1 after loading has taken
    // no name from its file.
    Frame* NewFrame() { return Editor()->NewFrame(1, QStringLiteral("F1")); }

    // The head of a V107 frame file of the given fields.
    static void WriteFrameHead(QDataStream& s, const QString& picPath, const QByteArray& name)
    {
        // The casts are part of the format: qint8 takes one byte and qint16 two, where a plain int
        // would take four. The name is a QByteArray of UTF-8, not a QString, and its encoding in
        // the stream differs. Macros and then object records follow this head.
        s << 800.0 << 480.0 << false << QColor(10, 20, 30) << QStringLiteral("C:/pics/bg.png")
          << (AppPaths::AppDir() + "/sheet.png") << qint8(2) << qint16(7) << picPath << name;
    }

private Q_SLOTS:
    void initTestCase()
    {
        g_ShowMessageOn = true;
        m_App.reset(new TestAppDir);
        m_Dir.reset(new QTemporaryDir);
        // Takes the path of the test application folder, so m_App has to be set before this call.
        QNProject::InitFolders(m_App->Path());
        QNProject::MakeWorkDirs();
        // A record carries just a type number, and these factories turn it into an object. Type
        // 65555, used below as an unknown record, is given none here.
        ObjectTypeRegistry::RegisterFactory(ScreenObjectType, [](const QRectF& r) -> QGraphicsItem* {
            return new RecordShape(ScreenObjectType, r);
        });
        ObjectTypeRegistry::RegisterFactory(RecipeTableType, [](const QRectF& r) -> QGraphicsItem* {
            return new RecordShape(RecipeTableType, r);
        });
    }

    void init()
    {
        m_Root = OpenSettledRoot();
        // Comes after the root is opened, so that messages from opening it do not count in the
        // tests that compare the output window's full text.
        Utility::ClearMessages();
    }

    void cleanup()
    {
        CloseTestRoot(m_Root);
    }

    // ---- Frame files ----

    void frameFileIsWrittenInFieldOrder()
    {
        // The version in force decides which fields are written and read, so the table has to be
        // set before any save or load and stay in scope until the last one.
        ScopedVersionTable table(kOrdinals, "V107");
        Frame* frame = NewFrame();
        // A name outside ASCII makes the golden comparison cover the UTF-8 encoding as well.
        frame->SetName(QStringLiteral("主画面"));
        frame->Prop().ColorOrImage = 0;
        frame->Prop().BgColor = QColor(10, 20, 30);
        frame->Prop().BgImage = QStringLiteral("C:/pics/bg.png");
        frame->Prop().sheetPath = AppPaths::AppDir() + "/sheet.png";
        frame->Prop().screenKind = 2;
        frame->Prop().commonNo = 7;
        frame->Prop().picPath = g_ExtPiclibDir + "/bg.png";
        auto* lower = new RecordShape(ScreenObjectType, QRectF(-5, -5, 10, 10));
        lower->setPos(20, 30);
        auto* upper = new RecordShape(ScreenObjectType, QRectF(-2, -3, 4, 6));
        upper->setPos(100, 200);
        upper->setZValue(1);
        // The upper object is added first on purpose: the golden file has the lower one first, so
        // records must follow the stacking order (z 0 before z 1) and not the order of adding.
        frame->addItem(upper);
        frame->addItem(lower);

        // Built from the helpers and not from the frame's own writer, so a mistake made alike in
        // saving and loading still shows up here.
        const QByteArray golden = StreamBytes([](QDataStream& s) {
            WriteFrameHead(s, g_ExtPiclibDir + "/bg.png", QStringLiteral("主画面").toUtf8());
            WriteNoMacros(s);
            WriteRecord(s, ScreenObjectType, 20, 30, 10, 10);   // bottom first
            WriteRecord(s, ScreenObjectType, 100, 200, 4, 6);
        });
        QCOMPARE(frame->SaveToFile(Path("a.frm")), 0);
        QCOMPARE(FileBytes(Path("a.frm")), golden);

        Frame* back = NewFrame();
        QCOMPARE(back->LoadFromFile(Path("a.frm"), ReadingContext()), 0);
        QCOMPARE(back->sceneRect(), QRectF(0, 0, 800, 480));
        QCOMPARE(int(back->Prop().ColorOrImage), 0);
        QCOMPARE(back->Prop().BgColor, QColor(10, 20, 30));
        QCOMPARE(back->Prop().screenKind, quint8(2));
        QCOMPARE(back->Prop().commonNo, qint16(7));
        QCOMPARE(back->Name(), QStringLiteral("主画面"));
        const QList<QGraphicsItem*> items = TopLevel(back);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->pos(), QPointF(20, 30));
        QCOMPARE(items.at(1)->pos(), QPointF(100, 200));
        // Brings the editor's control list up to date before it is counted.
        Editor()->UpdateControlList_Tick();
        QCOMPARE(Editor()->ControlList(ScreenObjectType).size(), 4);   // both frames' objects
        QVERIFY(OutputTexts().isEmpty());
    }

    void emptyFrameEndsAfterItsMacros()
    {
        ScopedVersionTable table(kOrdinals, "V107");
        Frame* frame = NewFrame();
        frame->Prop().sheetPath = QString();
        QCOMPARE(frame->SaveToFile(Path("e.frm")), 0);
        const QByteArray golden = StreamBytes([&](QDataStream& s) {
            // The values of a new frame: colour in use, white, kind 0, common number -1. A null
            // QString is streamed as length 0xFFFFFFFF, while an empty but non-null one has length
            // 0, so the two differ in the file. No object count or end mark follows the macros;
            // records simply run to the end of the file.
            s << 800.0 << 480.0 << true << QColor(Qt::white) << QString() << QString() << qint8(0) << qint16(-1)
              << QString() << QByteArray("F1");
            WriteNoMacros(s);
        });
        QCOMPARE(FileBytes(Path("e.frm")), golden);
    }

    // Older projects: the fields their frame files lack keep the frame's own.
    void olderFrameForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("hasV105");
        // One version before the V105 fields and one that has them; both come before V107, so
        // neither file holds a picPath or a name.
        QTest::newRow("V104T01") << "V104T01" << false;
        QTest::newRow("V106") << "V106" << true;
    }
    void olderFrameForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, hasV105);
        ScopedVersionTable table(kOrdinals, version);
        const QByteArray bytes = StreamBytes([&](QDataStream& s) {
            s << 640.0 << 400.0 << false << QColor(1, 2, 3) << QStringLiteral("D:/old/pic.bmp");
            // From V105 on, sheet path, kind and common number stand between the background image
            // and the macros. Written for V104T01, they would be taken for macro data.
            if (hasV105)
                s << QStringLiteral("X:/sheet.png") << qint8(1) << qint16(4);
            WriteNoMacros(s);
            WriteRecord(s, ScreenObjectType, 5, 6, 2, 2);
        });
        WriteFileBytes(Path("old.frm"), bytes);
        Frame* frame = NewFrame();
        QCOMPARE(frame->LoadFromFile(Path("old.frm"), ReadingContext()), 0);
        QCOMPARE(frame->sceneRect(), QRectF(0, 0, 640, 400));
        QCOMPARE(frame->Name(), QStringLiteral("F1"));
        // This version stores no picPath, so it is derived from the background image: the file
        // name is kept and the folder replaced, D:/old/pic.bmp becoming pic.bmp in the picture
        // library.
        QCOMPARE(frame->Prop().picPath, g_ExtPiclibDir + "/pic.bmp");
        QCOMPARE(frame->Prop().screenKind, quint8(hasV105 ? 1 : 0));
        QCOMPARE(frame->Prop().commonNo, qint16(hasV105 ? 4 : -1));
        // The folder of the stored sheet path is replaced too: X:/sheet.png is looked for in the
        // application folder.
        QCOMPARE(frame->Prop().sheetPath, hasV105 ? AppPaths::AppDir() + "/sheet.png" : QString());
        QCOMPARE(TopLevel(frame).size(), 1);
    }

    // ---- Window files ----

    void windowFileIsWrittenInFieldOrder()
    {
        ScopedVersionTable table(kOrdinals, "V107");
        auto* window = new PopupForm(3, QStringLiteral("W3"), Editor());
        // 40000 does not fit a qint16 and would come back as 40000 - 65536 = -25536 if read as
        // signed.
        window->xpos = 40000;   // read back unsigned
        window->ypos = 12;
        window->width = 300;
        window->height = 200;
        window->IsDisplayCenter = false;
        window->EnableCloseButton = false;
        window->Prop().BgColor = QColor(200, 150, 250);
        window->Prop().sheetPath = AppPaths::AppDir() + "/sheet.png";
        QCOMPARE(window->SaveToFile(Path("w.pfm")), 0);
        const QByteArray golden = StreamBytes([](QDataStream& s) {
            // Position and size come first, then the colour as three bytes without alpha, then the
            // flags for centring, title bar and close button. The title, sheet path, kind, common
            // number and name follow; unlike a frame head, there is no picPath.
            s << quint16(40000) << qint16(12) << qint16(300) << qint16(200) << quint8(200) << quint8(150)
              << quint8(250) << qint8(0) << qint8(1) << qint8(0) << QStringLiteral("窗口")
              << (AppPaths::AppDir() + "/sheet.png") << qint8(0) << qint16(-1) << QByteArray("W3");
            WriteNoMacros(s);
        });
        QCOMPARE(FileBytes(Path("w.pfm")), golden);

        // Created with another number and name, so W3 can only come from the file.
        auto* back = new PopupForm(9, QStringLiteral("x"), Editor());
        QCOMPARE(back->LoadFromFile(Path("w.pfm"), ReadingContext()), 0);
        QCOMPARE(back->xpos, 40000);
        // The file holds no alpha, so the colour has to come back opaque.
        QCOMPARE(back->Prop().BgColor, QColor(200, 150, 250, 255));
        QVERIFY(!back->IsDisplayCenter);
        QVERIFY(back->EnableTitleBar);
        QVERIFY(!back->EnableCloseButton);
        QCOMPARE(back->Name(), QStringLiteral("W3"));
        QCOMPARE(back->sceneRect(), QRectF(0, 0, 300, 200));
    }

    // A window as high as the panel loses its title bar's height.
    void windowHeightOnPanel_data()
    {
        QTest::addColumn<int>("titleBar");
        QTest::addColumn<int>("closeButton");
        QTest::addColumn<int>("expected");
        // Either the title bar or the close button alone costs 30: 480 - 30 = 450. With neither,
        // the height stays 480.
        QTest::newRow("title bar") << 1 << 0 << 450;
        QTest::newRow("close button") << 0 << 1 << 450;
        QTest::newRow("neither") << 0 << 0 << 480;
    }
    void windowHeightOnPanel()
    {
        QFETCH(int, titleBar);
        QFETCH(int, closeButton);
        QFETCH(int, expected);
        ScopedVersionTable table(kOrdinals, "V104T01");   // no V105 fields
        // Has to be set before loading, because the reader compares the stored height of 480 with
        // the panel's.
        m_Root->hmiParam->height = 480;
        WriteFileBytes(Path("h.pfm"), StreamBytes([&](QDataStream& s) {
                      s << qint16(0) << qint16(0) << qint16(800) << qint16(480) << qint8(1) << qint8(2) << qint8(3)
                        << qint8(1) << qint8(titleBar) << qint8(closeButton) << QStringLiteral("T");
                      WriteNoMacros(s);
                  }));
        auto* window = new PopupForm(1, QStringLiteral("W1"), Editor());
        QCOMPARE(window->LoadFromFile(Path("h.pfm"), ReadingContext()), 0);
        QCOMPARE(window->height, expected);
        QCOMPARE(window->sceneRect().height(), qreal(expected));
        // This version stores no name, so the one given to the constructor stays.
        QCOMPARE(window->Name(), QStringLiteral("W1"));
    }

    // ---- Round trips ----

    void roundTrip_data()
    {
        QTest::addColumn<bool>("isWindow");
        QTest::newRow("frame") << false;
        QTest::newRow("window") << true;
    }
    void roundTrip()
    {
        QFETCH(bool, isWindow);
        ScopedVersionTable table(kOrdinals, "V107");
        auto makeScene = [&]() -> Frame* {
            if (!isWindow)
                return NewFrame();
            // The window is also handed to the editor, whose control list is counted at the end of
            // the test.
            auto* window = new PopupForm(1, QStringLiteral("W1"), Editor());
            Editor()->NewPopupForm(window);
            return window;
        };
        Frame* scene = makeScene();
        // Set on the first scene only, so the second one has to get it from the file for the two
        // saves to match.
        scene->Prop().sheetPath = AppPaths::AppDir() + "/sheet.png";
        // Squares centred on the origin, the only form a record brings back unchanged.
        auto shape = [](double x, double y, double w) {
            auto* s = new RecordShape(ScreenObjectType, QRectF(-w / 2, -w / 2, w, w));
            s->setPos(x, y);
            return s;
        };
        scene->addItem(shape(10, 10, 4));
        // A group holding a single object and a group of two.
        auto* inner = GroupItems({shape(50, 60, 10), shape(80, 90, 6)});
        // The inner group is in the scene before it is grouped again, so it has to leave the top
        // level when it becomes a member of the outer one.
        scene->addItem(inner);
        auto* outer = GroupItems({inner, shape(150, 20, 8)});
        scene->addItem(outer);
        scene->addItem(shape(300, 100, 12));

        QCOMPARE(scene->SaveToFile(Path("r1")), 0);
        Frame* back = makeScene();
        QCOMPARE(back->LoadFromFile(Path("r1"), ReadingContext()), 0);
        QCOMPARE(back->SaveToFile(Path("r2")), 0);
        // Saving what was loaded must give the same bytes, which covers nesting and order along
        // with the fields.
        QCOMPARE(FileBytes(Path("r2")), FileBytes(Path("r1")));

        const QList<QGraphicsItem*> top = TopLevel(back);
        QCOMPARE(top.size(), 3);
        // The outer group lies between the two single objects, hence index 1. Its member count is
        // 2 because the inner group counts as one member.
        auto* group = dynamic_cast<GraphicsItemGroup*>(top.at(1));
        QVERIFY(group);
        QCOMPARE(group->Members().size(), 2);
        Editor()->UpdateControlList_Tick();
        // 5 objects in each scene, group members included.
        QCOMPARE(Editor()->ControlList(ScreenObjectType).size(), 10);
    }

    // ---- Damaged and unknown records ----

    // The file opens with every object that can be read; each one left out
    // is named with the byte of the file where it began (offsets here from
    // the first record; a record is 36 bytes).
    void unreadableObjectsAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<int>("read");             // top-level objects
        QTest::addColumn<QStringList>("reports");  // "record@offset:type" or "skip@offset:bytes"
        // A record does not hold its own length, so a reader that does not know the type cannot
        // tell where it ends. Here the bytes from 36 to 72 are reported as one skipped stretch,
        // and the object at 72 is still loaded.
        QTest::newRow("unknown type between two objects") << StreamBytes([](QDataStream& s) {
            WriteRecord(s, ScreenObjectType, 1, 1, 2, 2);
            WriteRecord(s, 65555, 3, 3, 2, 2);   // a resize handle: never a record
            WriteRecord(s, ScreenObjectType, 1, 1, 2, 2);
        }) << 2 << QStringList{"skip@36:36"};
        // The refused record is read to its end, so the next one is found at 36.
        QTest::newRow("refused record") << StreamBytes([](QDataStream& s) {
            WriteRecord(s, ScreenObjectType, 1, 1, -2, 2);
            WriteRecord(s, ScreenObjectType, 1, 1, 2, 2);
        }) << 1 << QStringList{"record@0:65545"};
        // The second record has 4 + 16 = 20 of its 36 bytes. Its type is known, so it is reported
        // as an unreadable record and not as skipped bytes.
        QTest::newRow("record cut short") << StreamBytes([](QDataStream& s) {
            WriteRecord(s, ScreenObjectType, 1, 1, 2, 2);
            s << qint32(ScreenObjectType) << 1.0 << 2.0;
        }) << 1 << QStringList{"record@36:65545"};
        // Three bytes are too few even for a type number, so they can only be reported as skipped.
        QTest::newRow("bytes left after the last record") << StreamBytes([](QDataStream& s) {
            WriteRecord(s, ScreenObjectType, 1, 1, 2, 2);
            s << quint8(1) << quint8(2) << quint8(3);
        }) << 1 << QStringList{"skip@36:3"};
        // A group record is a type number, a one-byte member count and then the members. With
        // count 0 it ends after 5 bytes; it is left out, and the object at 5 is still read.
        QTest::newRow("empty group") << StreamBytes([](QDataStream& s) {
            s << qint32(GraphicsItemGroup::Type) << quint8(0);
            WriteRecord(s, ScreenObjectType, 1, 1, 2, 2);
        }) << 1 << QStringList{"record@0:65540"};
        // The group's head takes 5 bytes, so its members begin at 5, 41 and 77, and the refused
        // one is named at 41. The group stays with two members; with the object at 113 that makes
        // two at top level.
        QTest::newRow("group keeps the members that can be read") << StreamBytes([](QDataStream& s) {
            s << qint32(GraphicsItemGroup::Type) << quint8(3);
            WriteRecord(s, ScreenObjectType, 1, 1, 2, 2);
            WriteRecord(s, ScreenObjectType, 1, 1, -2, 2);
            WriteRecord(s, ScreenObjectType, 5, 5, 2, 2);
            WriteRecord(s, ScreenObjectType, 1, 1, 2, 2);
        }) << 2 << QStringList{"record@41:65545"};
        // When the data ends inside a group, the whole group is left out and named at its own
        // start, 36, not at the cut member at 77. Its readable first member is not moved to the
        // top level either.
        QTest::newRow("group member cut short") << StreamBytes([](QDataStream& s) {
            WriteRecord(s, ScreenObjectType, 1, 1, 2, 2);
            s << qint32(GraphicsItemGroup::Type) << quint8(2);
            WriteRecord(s, ScreenObjectType, 1, 1, 2, 2);
            s << qint32(ScreenObjectType) << 1.0;
        }) << 1 << QStringList{"record@36:65540"};
    }
    void unreadableObjectsAreLeftOut()
    {
        QFETCH(QByteArray, tail);
        QFETCH(int, read);
        QFETCH(QStringList, reports);
        ScopedVersionTable table(kOrdinals, "V107");
        const QByteArray head = StreamBytes([](QDataStream& s) {
            WriteFrameHead(s, QString(), QByteArray("D"));
            WriteNoMacros(s);
        });
        WriteFileBytes(Path("d.frm"), head + tail);
        Frame* frame = NewFrame();
        // Objects left out do not make loading fail: the result is still 0, and the reports and
        // LeftOutObjects tell of the loss.
        QCOMPARE(frame->LoadFromFile(Path("d.frm"), ReadingContext()), 0);
        QCOMPARE(TopLevel(frame).size(), read);
        QStringList expected;
        for (const QString& report : reports) {
            const QStringList parts = report.split(QRegularExpression("[@:]"));
            // Reports count from the start of the file, the test rows from the first record, so
            // the size of the head is added.
            const qint64 at = head.size() + parts.at(1).toLongLong();
            // The prefix has the frame's number in three digits and the name D from the file, not
            // F1, so the name must be read before the objects. The second argument is a type
            // number for a record and a byte count for a skip.
            expected << (parts.at(0) == "record"
                             ? QString("画面-001:D：文件第%1字节起的图元(类型号%2)无法读取，未能载入！").arg(at).arg(parts.at(2))
                             : QString("画面-001:D：文件第%1字节起的%2字节不是可读的图元记录，已跳过！").arg(at).arg(parts.at(2)));
        }
        QCOMPARE(OutputTexts(), expected);
        // A skipped stretch counts as one object, whatever its length.
        QCOMPARE(frame->LeftOutObjects(), reports.size());
        // Saved, the file holds the objects that were read and nothing else.
        QCOMPARE(frame->SaveToFile(Path("again.frm")), 0);
        Frame* again = NewFrame();
        // The reports of the first load have to go, or the empty check at the end would see them.
        Utility::ClearMessages();
        QCOMPARE(again->LoadFromFile(Path("again.frm"), ReadingContext()), 0);
        QCOMPARE(TopLevel(again).size(), read);
        QCOMPARE(again->LeftOutObjects(), 0);
        QVERIFY(OutputTexts().isEmpty());
    }

    // A window file names its window.
    void windowFileNamesTheWindow()
    {
        ScopedVersionTable table(kOrdinals, "V107");
        auto* window = new PopupForm(4, QStringLiteral("Pop"), Editor());
        window->setSceneRect(0, 0, 200, 100);
        QCOMPARE(window->SaveToFile(Path("w.pfm")), 0);
        // The size before the bad record is appended is also the offset at which that record will
        // begin.
        const qint64 end = QFileInfo(Path("w.pfm")).size();
        {
            // The inner block closes the file, so the appended bytes are on disk before the window
            // is loaded.
            QFile file(Path("w.pfm"));
            QVERIFY(file.open(QIODevice::Append));
            file.write(StreamBytes([](QDataStream& s) { WriteRecord(s, ScreenObjectType, 1, 1, -2, 2); }));
        }
        auto* loaded = new PopupForm(4, QStringLiteral("Pop"), Editor());
        QCOMPARE(loaded->LoadFromFile(Path("w.pfm"), ReadingContext()), 0);
        QCOMPARE(OutputTexts(), QStringList{QString("窗口-004:Pop：文件第%1字节起的图元(类型号65545)无法读取，未能载入！")
                                                .arg(end)});
        QCOMPARE(loaded->LeftOutObjects(), 1);
    }

    void unopenableFilesGiveTheirCodes()
    {
        ScopedVersionTable table(kOrdinals, "V107");
        FakeUiService ui;
        Frame* frame = NewFrame();
        auto* window = new PopupForm(1, QStringLiteral("W1"), Editor());
        // The folder itself does not exist, so saving cannot create the file either.
        const QString missing = Path("no/such/folder/x");
        // Frames give 2 for a failed save and 3 for a failed load, windows 4 and 5. Each of the
        // four failures also shows one message.
        QCOMPARE(frame->SaveToFile(missing), 2);
        QCOMPARE(frame->LoadFromFile(missing, ReadingContext()), 3);
        QCOMPARE(window->SaveToFile(missing), 4);
        QCOMPARE(window->LoadFromFile(missing, ReadingContext()), 5);
        QCOMPARE(ui.messages.size(), 4);
        QCOMPARE(ui.messages.first().title, QStringLiteral("警告"));
        QVERIFY(ui.messages.first().text.startsWith(QStringLiteral("不能打开文件 ") + missing + ": \n"));
    }

    // A write that fails leaves the previous file as it was.
    void failedWriteKeepsTheOldFile()
    {
        ScopedVersionTable table(kOrdinals, "V107");
        WriteFileBytes(Path("keep.frm"), QByteArray("old"));
        Frame* frame = NewFrame();
        QList<QGraphicsItem*> members;
        // One member more than a group may have, which makes the save fail while the objects are
        // being written and not when the file is opened. The old bytes survive only if the target
        // is not overwritten before the write has succeeded.
        for (int i = 0; i < GraphicsItemGroup::MaxMembers + 1; ++i)
            members << new RecordShape(ScreenObjectType, QRectF(-1, -1, 2, 2));
        auto* group = new GraphicsItemGroup;
        for (QGraphicsItem* m : members)
            group->addToGroup(m);
        frame->addItem(group);
        QCOMPARE(frame->SaveToFile(Path("keep.frm")), 2);
        QCOMPARE(FileBytes(Path("keep.frm")), QByteArray("old"));
    }

    // ---- Paste ----

    void pasteDropsRecipeTables()
    {
        FakeUiService ui;
        Frame* frame = NewFrame();
        QByteArray data = StreamBytes([](QDataStream& s) {
            WriteRecord(s, RecipeTableType, 1, 1, 2, 2);
            WriteRecord(s, ScreenObjectType, 5, 5, 2, 2);
            WriteRecord(s, RecipeTableType, 1, 1, 2, 2);
        });
        QDataStream s(data);
        // The stream's settings decide how its bytes are taken, so it is pinned before the first
        // read.
        PanelFormat::Pin(s);
        QList<QGraphicsItem*> pasted;
        // Dropped recipe tables do not make the paste fail: the object between them is still
        // pasted, and each dropped table gives one message.
        QVERIFY(frame->PasteItems(s, pasted));
        QCOMPARE(pasted.size(), 1);
        QCOMPARE(pasted.first()->pos(), QPointF(5, 5));
        QCOMPARE(ui.messages.size(), 2);
        QCOMPARE(ui.messages.first().text, QStringLiteral("<配方显示表>控件拷贝失败,请新建控件"));

        // Files keep their recipe tables; an empty stream gives nothing.
        QDataStream again(data);
        PanelFormat::Pin(again);
        QVERIFY(frame->LoadItems(again, ReadingContext()));
        // The pasted object and the three records just loaded.
        QCOMPARE(TopLevel(frame).size(), 4);
        QByteArray empty;
        QDataStream none(empty);
        QVERIFY(frame->LoadItems(none, ReadingContext()));
        QCOMPARE(ui.messages.size(), 2);
        QVERIFY(OutputTexts().isEmpty());
    }
};

// Supplies main() and runs the class's private slots as tests. The moc output is included below
// because a Q_OBJECT class declared in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestFrameFiles)
#include "tst_framefiles.moc"
