// Static pictures, multi-state pictures and GIF pictures: their place in
// the object-type registry, project records (round trip and every older
// form, refused records), the pictures a record may name, painting, and
// panel records per target version against golden bytes built from the
// record tables.
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "PictureCache.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "RunTimePictures.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "Utility.h"
#include "pictures/GIFImage.h"
#include "pictures/MStateImage.h"
#include "pictures/StaticImage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPicture>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The panel goldens spell out this picture's file name, lamp003_2_1.svg, under
// ./RunTime/SysPiclib. Choosing another library picture therefore means changing PanelStaticGolden
// and PictureFace as well as the kept golden files.
const char* const LibrarySvg = ":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/lamp003_2_1.svg";

QString ObjectFixturePicture(const QString& name)
{
    return TestSourceDir() + "/fixtures/pictures/" + name;
}

// A fixture picture copied into the project's imported pictures.
QString Imported(const QString& fixture, const QString& name)
{
    const QString path = g_ExtPiclibDir + "/" + name;
    // QFile::copy does not overwrite, so a file left under this name by an earlier test would stay
    // in place and be loaded instead of the requested fixture.
    QFile::remove(path);
    QFile::copy(ObjectFixturePicture(fixture), path);
    return path;
}

// ---- Project records, written from the stream tables ----

struct StaticForm
{
    bool mode = true;   // from V102T06
    bool bit = true;    // from V107
    bool list = true;   // from V108
};

// Writes position, size, the flashing fields, the stored number 5, the picture fields and the end
// marker, in that order. The default marker -21931 is the signed 16-bit reading of 0xAA55; the
// tests of a wrong marker pass 0x55AA, the same two bytes swapped.
QByteArray StaticRecord(const StaticForm& f, const QString& path, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 100.0 << 50.0 << 80.0 << 40.0;
        // A field an older version lacks is left out altogether rather than written as zero. A
        // loader that reads it regardless takes its bytes from the next field, and the tests'
        // result and atEnd checks then fail.
        if (f.mode)
            s << qint8(1);
        if (f.bit) {
            s << true;
            LocalAddr(s, false, "HW_Bit", "5.5");
        }
        s << qint16(5);
        s << true << path << false << true << qint8(4) << qint8(0);
        if (f.list)
            ImgList(s, {path}, {false}, "Named");
        s << end;
    });
}

// The stored number 7 gives the object the name GImg0007 in the warning that
// picturePathsFromAProject expects. The run bit is written as enabled flag, address and active
// state, here on, 3.0 and off.
QByteArray GifRecord(const QString& path, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 100.0 << 40.0 << 80.0 << 40.0 << qint16(7) << path;
        s << true;
        LocalAddr(s, false, "HW_Bit", "3.0");
        s << false;
        s << false;
        LocalAddr(s, false, "", "");
        s << true;
        // The user level has its top bit set on purpose: 0x85 is -123 as a signed byte, and
        // gifRecord expects it back as the unsigned 0x85.
        s << true << qint8(0x85);
        s << end;
    });
}

// A multi-state picture of `count` states of `type` (0 bit, 1 word, 2
// timed): state i shows picture ":/p<i>.svg", stretched but for state 1
// (bottom right, margin 5); states 1 and 2 flash by their bits.
QByteArray MStateRecord(bool v107, bool v108, int count, int type, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 200.0 << 100.0 << 100.0 << 50.0 << qint16(12);
        // The shown state comes first, then the count and the type. With the shown state fixed at
        // 1, every record of two or more states has it in range.
        s << qint8(1) << qint8(count) << qint8(type) << qint8(type == 0 ? 7 : 1);
        LocalAddr(s, type != 0, type == 0 ? "HW_Bit" : "HW", type == 0 ? "4.1" : "100");
        s << qint16(25);
        // For i = 1 the fields after the path are svg true, stretch false, alignment code 8 and
        // margin 5. mstateOlderForms reads code 8 back as right and bottom.
        for (int i = 0; i < count; ++i)
            s << false << QString(":/p%1.svg").arg(i) << true << (i != 1) << qint8(i == 1 ? 8 : 4) << qint8(i == 1 ? 5 : 0);
        s << true;
        LocalAddr(s, false, "HW_Bit", "1.0");
        s << true << false << qint8(0);
        // From V107 one flashing entry per state follows, so the loop has to run over the same
        // count as the faces. For count 4, states 1 and 2 carry bits 6.1 and 6.2, while 0 and 3
        // carry mode 0 and an empty address.
        if (v107) {
            for (int i = 0; i < count; ++i) {
                s << qint8(i >= 1 && i <= 2 ? 1 : 0) << (i >= 1 && i <= 2);
                LocalAddr(s, false, i >= 1 && i <= 2 ? "HW_Bit" : "", i >= 1 && i <= 2 ? QString("6.%1").arg(i) : "");
            }
        }
        // The stored list names ":/a.svg", which no state shows. A loader that rebuilds the list
        // from the faces although the record has one is thereby told apart from one that reads it.
        if (v108)
            ImgList(s, {":/a.svg"}, {true}, "Named");
        s << end;
    });
}

// ---- Panel records, written from the panel record tables ----

StaticImage* PanelStatic(QGraphicsScene* scene)
{
    // The scene takes ownership of the object, so the tests do not delete it. With the local rect
    // centred on the origin, position (200, 100) gives the top left corner (150, 75) that the
    // golden record holds.
    auto* o = new StaticImage(QRectF(-50, -25, 100, 50));
    scene->addItem(o);
    o->setPos(200, 100);
    o->picture.SetPath(LibrarySvg, true);
    o->flashing.mode = StaticImage::Flicker;
    o->flashing.bitUsed = true;
    o->flashing.bit.regName = "HW_Bit";
    o->flashing.bit.addrText = "5.5";
    return o;
}

// The drawing of the panels before V104, as the build paints it: the
// library's picture stretched over the local rect.
QPicture StaticDrawing()
{
    QPicture drawing;
    {
        // The inner block ends the painter before the drawing is used: a QPicture's recording is
        // complete only once its painter has ended.
        QPainter painter(&drawing);
        QSvgRenderer(Utility::ReadEncryptPic(LibrarySvg)).render(&painter, QRectF(-50, -25, 100, 50));
    }
    drawing.setBoundingRect(QRect(-50, -25, 100, 50));
    return drawing;
}

// Builds the expected static picture record. Its bytes change at V104, where a path replaces the
// recorded drawing, and at V107, where the flashing bit is added; V102 and V103 give the same
// bytes, as do V104 and V105.
QByteArray PanelStaticGolden(const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        if (!AtLeast(target, "V104")) {
            s << qint8(0xAB) << qint8(7) << QRect(150, 75, 100, 50) << StaticDrawing() << qint8(0) << qint8(1);
            return;
        }
        // The byte after the rect tells the show condition: 0 for none here, 1 followed by the
        // user level in PanelMStateGolden, and 2 followed by a bit and its active state in
        // PanelGifGolden.
        s << qint8(0xAB) << qint8(0) << QRect(150, 75, 100, 50) << qint8(0);
        s << qint8(16) << qint8(1);
        if (AtLeast(target, "V107")) {
            // The flag and the bit follow the flashing code directly. Address "5.5" on the object
            // becomes the pair 5, 5; an object that does not flash still has these fields, with
            // code 0, false and 0, 0, as staticFlashingFields checks.
            s << qint8(2) << true;
            BitTriple(s, 5, 5);
        }
        // The record names the panel's copy of the library picture, not the resource path set on
        // the object. The byte after the stretch flag is 2 from V107 and 1 before it; with no
        // picture set it is 0.
        s << true << QString("./RunTime/SysPiclib/lamp003_2_1.svg") << true << qint8(AtLeast(target, "V107") ? 2 : 1)
          << qint8(0);
        s << QColor() << QBrush() << QColor() << qint16(0) << qint8(1) << qint32(0) << qint32(0);
    });
}

GIFImage* PanelGif(QGraphicsScene* scene, const QString& path)
{
    auto* o = new GIFImage(QRectF(-40, -20, 80, 40));
    scene->addItem(o);
    // The fractions test rounding to whole pixels: the left edge 50.5 - 40 = 10.5 becomes 11 and
    // the top edge 60.4 - 20 = 40.4 becomes 40, while the size stays 80 by 40.
    o->setPos(50.5, 60.4);
    o->path = path;
    o->runBit.enable = true;
    o->runBit.activeState = true;
    o->runBit.address.regName = "HW_Bit";
    o->runBit.address.addrText = "3.0";
    o->conditions.showBitCtrl.enable = true;
    o->conditions.showBitCtrl.address.regName = "HW_Bit";
    o->conditions.showBitCtrl.address.addrText = "1.2";
    o->conditions.showBitCtrl.activeState = false;
    return o;
}

// Takes no target because the same bytes are expected for every version panelRecords compiles. The
// show bit 1.2 comes before the path with its active state false, and the run bit 3.0 comes last.
QByteArray PanelGifGolden()
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(5) << QRect(11, 40, 80, 40);
        s << qint8(2);
        BitTriple(s, 1, 2);
        s << false;
        s << QString("./RunTime/ExtPiclib/MakeExtPic0.gif");
        // Run mode 2 means the picture runs while the bit is on. gifRunModes covers the other two:
        // 0 without a run bit and 1 for running while the bit is off.
        s << qint8(2);
        BitTriple(s, 3, 0);
    });
}

// Three states: state 0 a library SVG, state 1 a picture placed bottom
// right with margin 5, state 2 none; states 1 and 2 flash, state 1 by its bit.
MStateImage* PanelMState(QGraphicsScene* scene, int type)
{
    auto* o = new MStateImage(QRectF(-50, -25, 100, 50));
    scene->addItem(o);
    o->setPos(200, 100);
    o->stateType = quint8(type);
    if (type == MStateImageData::BitState) {
        // A new object has three states and the bit form takes exactly two, so the last one goes.
        // The loop over StateCount below then reaches state 1 only.
        o->RemoveLastState();
        o->dataType = DataType_Bool;
        o->readAddr = StcAddr();
        o->readAddr.regName = "HW_Bit";
        o->readAddr.addrText = "4.1";
    } else {
        o->dataType = DataType_UInt32;
        o->readAddr.addrText = "100";
    }
    o->faces[0].picture.SetPath(LibrarySvg, true);
    o->faces[1].picture.SetPath(LibrarySvg, true);
    o->faces[1].picture.stretch = false;
    o->faces[1].picture.alignment = Qt::AlignRight | Qt::AlignBottom;
    o->faces[1].picture.margin = 5;
    // All states but the first flash, yet only state 1 is given a bit. The golden record can thus
    // show flashing with and without a bit, next to a state that does not flash.
    for (int i = 1; i < o->StateCount(); ++i)
        o->flashings[size_t(i)].mode = 1;
    o->flashings[1].bitUsed = true;
    o->flashings[1].bit.regName = "HW_Bit";
    o->flashings[1].bit.addrText = "6.1";
    // Set for every type, but only the timed golden record contains the value 15.
    o->timeInterval = 15;
    o->conditions.showGradeCtrl = {true, 0x03};
    return o;
}

// Writes the part of a state that holds its picture and an empty text. State 2 has an empty path
// but keeps the stretch flag and alignment code 4 of state 0; state 1 alone has stretch false,
// code 8 and margin 5.
void PictureFace(QDataStream& s, int state)
{
    const QString path = state < 2 ? QString("./RunTime/SysPiclib/lamp003_2_1.svg") : QString();
    s << true << path << (state != 1) << qint8(state == 1 ? 8 : 4) << qint8(state == 1 ? 5 : 0);
    // The font is read from the application when the golden is built, so it matches the object
    // only while both use the font set in initTestCase.
    s << QColor() << QBrush() << QColor() << qint16(0x84) << qint8(0) << QList<QFont>{QGuiApplication::font()}
      << QStringList{QString()};
}

// Builds the expected multi-state record. After the shared header with user level 3, a leading 1,
// 2 or 3 picks the bit, word or timed layout, and each layout has its own order of fields.
QByteArray PanelMStateGolden(const QString& target, int type)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(150, 75, 100, 50) << qint8(1) << qint8(0x03);
        const bool v107 = AtLeast(target, "V107");
        if (type == MStateImageData::BitState) {
            s << qint8(1) << qint8(1);
            if (v107) {
                // The bit form lists state 1 before state 0, both in the flashing fields and in
                // the faces below. Flashing code 2 with bit 6.1 therefore comes before code 0 with
                // the pair 0, 0.
                s << qint8(2) << qint8(0) << QColor() << QColor() << true;
                BitTriple(s, 6, 1);
                s << false;
                BitTriple(s, 0, 0);
            }
            BitTriple(s, 4, 1);
            PictureFace(s, 1);
            PictureFace(s, 0);
        } else if (type == MStateImageData::WordState) {
            s << qint8(2) << qint8(2) << qint8(1) << Attr(2, 2, 0, 0) << qint16(100) << qint16(0);
            // The state count grows from one byte to two at V105, which moves everything behind
            // it. The same version adds the closing flag after the faces.
            if (AtLeast(target, "V105"))
                s << qint16(3);
            else
                s << qint8(3);
            s << qint8(0);
            if (v107) {
                // The word form groups the flashing fields by kind, in ascending state order: the
                // codes 0, 2, 2, the colours, the flags false, true, false, and the bits. State 2
                // flashes without a bit, so its code is 2, its flag false and its bit 0, 0.
                s << qint32(3) << qint8(0) << qint8(2) << qint8(2) << QColor() << QColor() << QColor();
                s << qint32(3) << false << true << false;
                BitTriple(s, 0, 0);
                BitTriple(s, 6, 1);
                BitTriple(s, 0, 0);
            }
            for (int i = 0; i < 3; ++i)
                PictureFace(s, i);
            if (AtLeast(target, "V105"))
                s << false;
        } else {
            // The timed form holds the count 3 and the interval 15 and has no flashing fields for
            // any target, even though states 1 and 2 of the object flash.
            s << qint8(3) << qint8(1) << qint8(3) << qint16(15);
            for (int i = 0; i < 3; ++i)
                PictureFace(s, i);
        }
    });
}

// The project record tests pick their version by one of these labels. A label used in a new data
// row has to be added here too.
const VersionOrdinals PictureobjectsOrdinals = {{"V102T05", 20}, {"V102T06", 30}, {"V103T01", 40}, {"V105", 100},
                                  {"V107", 140},    {"V108", 190},    {"V110", 250}};

} // namespace

// Runs in four groups: registry entries, project records, painting and panel records. Project
// record tests load hand-written bytes or compare a round trip, while panel tests compile an
// object and compare it with bytes built by the golden functions above.
class TestPictureObjects : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    // Moves properties away from their defaults before a round trip. A property left at its
    // default would compare equal even if the record did not carry it. An object of another type
    // passes through unchanged.
    static void VaryProperties(QGraphicsItem* object)
    {
        if (auto* o = dynamic_cast<StaticImage*>(object)) {
            o->picture.SetPath(LibrarySvg, true);
            o->picture.margin = 3;
            o->imgList.paths = QStringList{LibrarySvg};
            o->imgList.svgFlags = {true};
            o->imgList.objectName = "SI0000";
            o->flashing = {1, true, StcAddr()};
            o->flashing.bit.regName = "HW_Bit";
            o->flashing.bit.addrText = "2.3";
        } else if (auto* g = dynamic_cast<GIFImage*>(object)) {
            // The file has to lie in the project's picture folder. Loading drops a path from
            // elsewhere, as picturePathsFromAProject shows, and the round trip would then lose it.
            g->path = Imported("three_frames.gif", "ExtPic7.gif");
            g->runBit.enable = true;
            g->runBit.activeState = false;
            g->runBit.address.regName = "HW_Bit";
            g->runBit.address.addrText = "7.1";
            g->conditions.showGradeCtrl = {true, 0x21};
        } else if (auto* m = dynamic_cast<MStateImage*>(object)) {
            // Has to come first: a new object has states 0 to 2, and the shown state 3 and
            // flashings[3] below need the fourth.
            m->AppendState();
            m->curState = 3;
            m->stateType = MStateImageData::TimedStates;
            m->dataType = MStateImageData::NoDataType;
            m->timeInterval = 600;
            m->faces[2].picture.SetPath(LibrarySvg, true);
            m->faces[2].picture.margin = 9;
            m->flashings[3] = {1, true, StcAddr()};
            m->flashings[3].bit.regName = "HW_Bit";
            m->flashings[3].bit.addrText = "3.3";
            m->conditions.showBitCtrl.enable = true;
            m->imgList.objectName = "MImg0000";
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_Project.Prepare();
        // The editor's own application font, which the picture faces carry.
        QFont font("Times New Roman");
        font.setPixelSize(13);
        // The application font ends up in the multi-state panel records, so without a fixed one
        // their bytes would depend on the machine's default font.
        QGuiApplication::setFont(font);
    }
    void cleanupTestCase() { m_Project.Finish(); }
    // Qt Test runs init and cleanup around each data row, not just each test function, so every
    // row starts with a freshly opened project.
    void init() { m_Project.Open(); }
    void cleanup()
    {
        // The build's copies are named anew in every test.
        RunTimePictures::Clear();
        QDir(g_MakeDir + "/RunTime").removeRecursively();
        m_Project.Close();
    }

    // ---- Registry ----

    void registration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QStringList>("roles");
        QTest::newRow("static picture") << 65571 << "SI" << "Static Image" << "静态图片"
                                        << QStringList{"-闪烁-位控制闪烁"};
        QTest::newRow("GIF picture") << 65573 << "GImg" << "GIF Image" << "GIF图片"
                                     << QStringList{"-扩展-控制位", "-显示-控制位"};
        QTest::newRow("multi-state picture")
            << 65572 << "MImg" << "Multi-State Image" << "多态图片"
            << QStringList{"-监视地址", "-显示-控制位", "-状态0闪烁-位控制闪烁", "-状态1闪烁-位控制闪烁",
                           "-状态2闪烁-位控制闪烁"};
    }

    void registration()
    {
        QFETCH(int, type);
        QFETCH(QString, abbreviation);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(QStringList, roles);
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles && t->openPropertyDialog);
        QVERIFY(t->picturePaths);
        QCOMPARE(ObjectTypeRegistry::Abbreviation(type), abbreviation);
        // The roles are asked of an object as created, with nothing switched on. The run bit, show
        // bit and flashing bits are expected even while unused, and a new multi-state picture
        // lists three states.
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        QCOMPARE(shape->DisplayName(), chinese);
        // The language changes after the object was made, so the second check shows that
        // DisplayName looks it up at each call rather than keeping the name from construction.
        g_CurLang = "English";
        QCOMPARE(shape->DisplayName(), english);
        QStringList seen;
        t->addressRoles(item.data(), 1,
                        [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { seen << role; });
        QCOMPARE(seen, roles);
    }

    // A GIF picture's file goes through the save's and the build's picture
    // walks; one without a file adds nothing.
    void gifPictureWalks()
    {
        auto* gif = new GIFImage(QRectF(-10, -10, 20, 20));
        m_Project.frame->addItem(gif);
        const ObjectType* t = ObjectTypeRegistry::Find(GIFImage::Type);
        QCOMPARE(t->picturePaths(gif), QStringList());
        gif->path = Imported("three_frames.gif", "ExtPic0.gif");
        QCOMPARE(t->picturePaths(gif), QStringList{gif->path});
    }

    // ---- Project records ----

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("static picture") << 65571;
        QTest::newRow("GIF picture") << 65573;
        QTest::newRow("multi-state picture") << 65572;
    }

    void roundTrip()
    {
        QFETCH(int, type);
        QScopedPointer<QGraphicsItem> source(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        // Both coordinates are exact in binary, so the position can come back from the record
        // without any rounding difference.
        source->setPos(123.25, 45.5);
        VaryProperties(source.data());
        CompareRoundTrip(source.data());
    }

    void staticOlderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("mode");
        QTest::addColumn<bool>("bit");
        QTest::addColumn<bool>("list");
        QTest::newRow("V102T05") << "V102T05" << false << false << false;
        QTest::newRow("V102T06") << "V102T06" << true << false << false;
        QTest::newRow("V107") << "V107" << true << true << false;
        QTest::newRow("V108") << "V108" << true << true << true;
    }

    void staticOlderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, mode);
        QFETCH(bool, bit);
        QFETCH(bool, list);
        ScopedVersionTable table(PictureobjectsOrdinals, version);
        const QString path = Imported("small.png", "ExtPic3.png");
        // Starts at a value that is neither success (0) nor refusal (7), so a load that leaves the
        // result untouched fails the check.
        int result = -1;
        bool atEnd = false;
        QScopedPointer<StaticImage> o(Load<StaticImage>(StaticRecord({mode, bit, list}, path), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        // Where the version lacks a field, the object has to hold the default: for V102T05 no
        // flashing mode, for V102T06 mode 1 but no bit and an empty address.
        QCOMPARE(o->flashing.mode, quint8(mode ? 1 : 0));
        QCOMPARE(o->flashing.bitUsed, bit);
        QCOMPARE(o->flashing.bit.addrText, bit ? QString("5.5") : QString());
        QCOMPARE(o->picture.path, path);
        QVERIFY(!o->picture.image.isNull());
        // An older record's list is the picture, named after the stored number.
        QCOMPARE(o->imgList.paths, QStringList{path});
        QCOMPARE(o->imgList.objectName, list ? QString("Named") : QString("SI0005"));
        // The stored number 5 serves to name the list SI0005 but is not taken over as the object's
        // own number, which stays 0 after loading.
        QCOMPARE(o->GetControlNo(), qint16(0));
        QCOMPARE(o->pos(), QPointF(100, 50));
        // The record holds only a size, 80 by 40, and the loader centres it on the object's
        // origin, hence (-40, -20).
        QCOMPARE(o->GetLocalRect(), QRectF(-40, -20, 80, 40));
    }

    // A wrong end marker refuses either record with 7.
    void wrongEndMarker()
    {
        ScopedVersionTable table(PictureobjectsOrdinals, "V110");
        int result = -1;
        bool atEnd = false;
        // The empty braces give a StaticForm with all fields present, which is the form V110
        // reads. With the path empty as well, the end marker is the only thing wrong in the
        // record.
        QScopedPointer<StaticImage> o(Load<StaticImage>(StaticRecord({}, QString(), 0x55AA), &result, &atEnd));
        QCOMPARE(result, 7);
        QScopedPointer<GIFImage> g(Load<GIFImage>(GifRecord(QString(), 0x55AA), &result, &atEnd));
        QCOMPARE(result, 7);
    }

    void gifRecord()
    {
        ScopedVersionTable table(PictureobjectsOrdinals, "V110");
        const QString path = Imported("three_frames.gif", "ExtPic2.gif");
        int result = -1;
        bool atEnd = false;
        QScopedPointer<GIFImage> g(Load<GIFImage>(GifRecord(path), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(g->path, path);
        QVERIFY(g->runBit.enable && !g->runBit.activeState);
        QCOMPARE(g->runBit.address.addrText, QString("3.0"));
        QVERIFY(!g->conditions.showBitCtrl.enable);
        QCOMPARE(g->conditions.showGradeCtrl.userLevel, quint8(0x85));
        QCOMPARE(g->pos(), QPointF(100, 40));
    }

    // A path read from a project is used only where it names a picture of
    // the library or of the project's own folders: any other is dropped
    // with a warning naming the object, and nothing is copied from it.
    void picturePathsFromAProject_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("static picture") << 65571;
        QTest::newRow("GIF picture") << 65573;
    }

    void picturePathsFromAProject()
    {
        QFETCH(int, type);
        ScopedVersionTable table(PictureobjectsOrdinals, "V110");
        QTemporaryDir outside;
        const QString secret = outside.filePath("secret.png");
        QVERIFY(QFile::copy(ObjectFixturePicture("small.png"), secret));
        int result = -1;
        bool atEnd = false;
        Utility::ClearMessages();
        QScopedPointer<QGraphicsItem> o;
        if (type == StaticImage::Type) {
            auto* s = Load<StaticImage>(StaticRecord({}, secret), &result, &atEnd);
            o.reset(s);
            QCOMPARE(s->picture.path, QString());
            QVERIFY(s->picture.image.isNull());
        } else {
            auto* g = Load<GIFImage>(GifRecord(secret), &result, &atEnd);
            o.reset(g);
            QCOMPARE(g->path, QString());
        }
        // A dropped picture does not refuse the record: the object still loads with result 0, only
        // without its picture.
        QCOMPARE(result, 0);
        const QString name = type == StaticImage::Type ? "SI0005" : "GImg0007";
        // Comparing the whole list also proves that exactly one message was written. The object's
        // name in it comes from the number stored in the record, 5 or 7.
        QCOMPARE(OutputTexts(), QStringList{name + "：图片" + secret + "不在工程的图片文件夹中，已舍弃!"});
        QVERIFY(!QFileInfo::exists(g_ExtPiclibDir + "/secret.png"));
        QVERIFY(!QFileInfo::exists(g_CustomlibDir + "/secret.png"));
    }

    void mstateOlderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("v107");
        QTest::addColumn<bool>("v108");
        QTest::newRow("V105") << "V105" << false << false;
        QTest::newRow("V107") << "V107" << true << false;
        QTest::newRow("V108") << "V108" << true << true;
    }

    void mstateOlderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, v107);
        QFETCH(bool, v108);
        ScopedVersionTable table(PictureobjectsOrdinals, version);
        int result = -1;
        bool atEnd = false;
        // Four states are one more than a new object has, so the loader has to grow its faces and
        // flashings to the stored count.
        QScopedPointer<MStateImage> o(Load<MStateImage>(MStateRecord(v107, v108, 4, 1), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(o->StateCount(), 4);
        QCOMPARE(o->curState, quint16(1));
        QCOMPARE(o->stateType, quint8(MStateImageData::WordState));
        QCOMPARE(o->readAddr.addrText, QString("100"));
        QCOMPARE(o->timeInterval, qint16(25));
        QCOMPARE(o->faces[3].picture.path, QString(":/p3.svg"));
        QVERIFY(!o->faces[1].picture.stretch);
        QCOMPARE(o->faces[1].picture.alignment, int(Qt::AlignRight | Qt::AlignBottom));
        QCOMPARE(o->faces[1].picture.margin, quint8(5));
        QVERIFY(o->conditions.showBitCtrl.enable);
        QCOMPARE(o->flashings[2].mode, quint8(v107 ? 1 : 0));
        QCOMPARE(o->flashings[2].bitUsed, v107);
        QCOMPARE(o->flashings[2].bit.addrText, v107 ? QString("6.2") : QString());
        QCOMPARE(o->imgList.objectName, v108 ? QString("Named") : QString("MImg0012"));
        const QStringList rebuilt{":/p0.svg", ":/p1.svg", ":/p2.svg", ":/p3.svg"};
        // Before V108 the list is rebuilt from the states' pictures in state order. From V108 the
        // stored list is taken as it is, even though it differs from what the states show.
        QCOMPARE(o->imgList.paths, v108 ? QStringList{":/a.svg"} : rebuilt);
        QCOMPARE(o->GetControlNo(), qint16(0));
        QCOMPARE(o->pos(), QPointF(200, 100));
    }

    // A state count outside 2..32, a bit form of other than two states and
    // a wrong end marker are refused with 7, never indexed later.
    void mstateRefusedRecords_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("result");
        QTest::newRow("one state") << 1 << 1 << -21931 << 7;
        QTest::newRow("33 states") << 33 << 1 << -21931 << 7;
        // The highest accepted count, paired with the 33 above to fix the limit from both sides.
        QTest::newRow("32 states") << 32 << 1 << -21931 << 0;
        QTest::newRow("bit form of 3") << 3 << 0 << -21931 << 7;
        // A type outside 0 to 2 is refused although its count of 3 is within the limits, so the
        // count cannot be the cause.
        QTest::newRow("state type 9 of 3") << 3 << 9 << -21931 << 7;
        QTest::newRow("bit form of 2") << 2 << 0 << -21931 << 0;
        QTest::newRow("timed, 3") << 3 << 2 << -21931 << 0;
        QTest::newRow("end marker") << 3 << 1 << 0x55AA << 7;
    }

    void mstateRefusedRecords()
    {
        QFETCH(int, count);
        QFETCH(int, type);
        QFETCH(int, end);
        QFETCH(int, result);
        ScopedVersionTable table(PictureobjectsOrdinals, "V110");
        int got = -1;
        bool atEnd = false;
        QScopedPointer<MStateImage> o(
            Load<MStateImage>(MStateRecord(true, true, count, type, qint16(end)), &got, &atEnd));
        QCOMPARE(got, result);
    }

    // ---- Painting ----

    // The picture stretched over the object: red on the left, blue on the
    // right, whether raster or SVG; no picture paints nothing.
    void staticPainting_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("svg");
        QTest::newRow("PNG") << "small.png" << false;
        QTest::newRow("JPG") << "small.jpg" << false;
        QTest::newRow("SVG") << "small.svg" << true;
    }

    void staticPainting()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, svg);
        QScopedPointer<StaticImage> o(new StaticImage(QRectF(-60, -30, 120, 60)));
        QImage image = PaintedOnBlue(o.data());
        QCOMPARE(image.pixel(10, 30), qRgb(0, 0, 255));
        o->picture.SetPath(Imported(fixture, "ExtPic1." + QFileInfo(fixture).suffix()), svg);
        image = PaintedOnBlue(o.data());
        const QRgb left = image.pixel(10, 30);
        const QRgb right = image.pixel(110, 30);
        // Limits are used instead of exact colours because JPG compression and scaling may shift
        // the values slightly. The left pixel is the telling one: it was blue before the picture
        // was set.
        QVERIFY2(qRed(left) > 200 && qBlue(left) < 60, qPrintable(QString::number(left, 16)));
        QVERIFY2(qBlue(right) > 200 && qRed(right) < 60, qPrintable(QString::number(right, 16)));
    }

    // The GIF picture shows its first frame (red); a truncated picture
    // draws the placeholder's diagonals over what lies below.
    void gifPainting()
    {
        QScopedPointer<GIFImage> g(new GIFImage(QRectF(-60, -30, 120, 60)));
        g->path = Imported("three_frames.gif", "ExtPic4.gif");
        QImage image = PaintedOnBlue(g.data());
        QCOMPARE(image.pixel(60, 30), qRgb(255, 0, 0));
        g->path = Imported("truncated.png", "ExtPic5.png");
        image = PaintedOnBlue(g.data());
        int drawn = 0;
        // Samples 80 points along the diagonal of the 120 by 60 image, such as (60, 30) at its
        // centre. More than half have to differ from the blue background, which leaves room for
        // gaps along the line.
        for (int x = 20; x < 100; ++x)
            drawn += image.pixel(x, x / 2) != qRgb(0, 0, 255) ? 1 : 0;
        QVERIFY(drawn > 40);
    }

    // Objects that show one file share its decoded picture.
    // The editor paints the shown state's picture, placed as its record
    // says; a state without a picture paints nothing.
    void mstatePainting()
    {
        QScopedPointer<MStateImage> o(new MStateImage(QRectF(-60, -30, 120, 60)));
        o->faces[1].picture.SetPath(Imported("small.png", "ExtPic8.png"), false);
        // State 1 already has a picture, but a new object shows state 0, so the background stays
        // blue until ShowState(1).
        QCOMPARE(PaintedOnBlue(o.data()).pixel(10, 30), qRgb(0, 0, 255));
        o->ShowState(1);
        QImage image = PaintedOnBlue(o.data());
        QCOMPARE(qRed(image.pixel(10, 30)) > 200, true);
        QCOMPARE(qBlue(image.pixel(110, 30)) > 200, true);
        // Not stretched: half the size, in the bottom right corner.
        o->faces[1].picture.stretch = false;
        o->faces[1].picture.alignment = Qt::AlignRight | Qt::AlignBottom;
        image = PaintedOnBlue(o.data());
        QCOMPARE(image.pixel(10, 10), qRgb(0, 0, 255));
        // The picture now covers x from 60 to 120 and y from 30 to 60, with its red half up to x =
        // 90. Point (70, 50) lies in that half, and (10, 10) above lies outside the picture.
        QVERIFY(qRed(image.pixel(70, 50)) > 200);
    }

    void picturesSharedByPath()
    {
        const QString path = Imported("small.png", "ExtPic6.png");
        StcImage a, b;
        a.SetPath(path, false);
        b.SetPath(path, false);
        QVERIFY(!a.image.isNull());
        // Equal addresses prove that one pixel buffer is shared, where equal pixels would not.
        // constBits is needed because the non-const bits() would detach the image and give it its
        // own copy.
        QCOMPARE(a.image.constBits(), b.image.constBits());
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        for (const char* target : {"V102", "V103", "V104", "V105", "V107", "V109"}) {
            for (const char* name : {"staticimage", "gifimage", "mstateimage_bit", "mstateimage_word",
                                     "mstateimage_timed"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(name, target))) << QString(name) << QString(target);
        }
    }

    void panelRecords()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QGraphicsItem* item = nullptr;
        QByteArray golden;
        if (name == "staticimage") {
            item = PanelStatic(m_Project.frame);
            golden = PanelStaticGolden(target);
        } else if (name.startsWith("mstateimage")) {
            // The numbers are those of BitState, WordState and TimedStates, which PanelMState and
            // PanelMStateGolden compare against. A name with any other ending counts as timed.
            const int type = name.endsWith("bit") ? 0 : name.endsWith("word") ? 1 : 2;
            item = PanelMState(m_Project.frame, type);
            golden = PanelMStateGolden(target, type);
        } else {
            const QString path = Imported("three_frames.gif", "ExtPic0.gif");
            // The run-time copy is made before compiling, at the object's own size of 80 by 40.
            // The golden expects the name MakeExtPic0.gif in every row, which relies on cleanup
            // clearing the copies between rows.
            Utility::MakeRunTimePic(path, 80, 40);
            item = PanelGif(m_Project.frame, path);
            golden = PanelGifGolden();
        }
        // For these targets a golden file name is passed along with the built bytes. V103 and V104
        // are compared with the built bytes alone.
        const bool kept = QStringList{"V102", "V105", "V107", "V109"}.contains(target);
        if (kept)
            CompareGolden("pictures/" + name + "_" + target + ".bin", golden, Compile(item, target));
        else
            QVERIFY2(Compile(item, target) == golden, qPrintable(FirstDifference(Compile(item, target), golden)));
    }

    // Without bit-controlled flashing the record still carries the bit's
    // form, of the default address; without flashing the codes are 0.
    void staticFlashingFields()
    {
        auto* o = new StaticImage(QRectF(-10, -10, 20, 20));
        m_Project.frame->addItem(o);
        const QByteArray steady = Compile(o, "V109");
        const QByteArray face = StreamBytes([](QDataStream& s) {
            s << qint8(16) << qint8(1) << qint8(0) << false;
            BitTriple(s, 0, 0);
            s << true << QString() << true << qint8(0) << qint8(0);
        });
        // The face starts at offset 19: two single bytes, 16 for the rect's four 32-bit numbers
        // and one for the show condition.
        QVERIFY2(steady.mid(19, face.size()) == face, qPrintable(steady.toHex()));
        // The record ends with two 32-bit zeros, 8 bytes, so the ninth byte from the end is the
        // one just before them. It is 0 here and 1 in PanelStaticGolden, whose object has a
        // picture.
        QCOMPARE(steady.at(steady.size() - 9), char(0));   // language option
    }

    // A GIF picture without a run bit runs always; one with the active
    // state 0 runs while the bit is off.
    void gifRunModes()
    {
        auto* g = new GIFImage(QRectF(-10, -10, 20, 20));
        m_Project.frame->addItem(g);
        // Only the end of the record is compared, as the run fields come last. Without a run bit,
        // the empty path is followed by mode 0 and three 16-bit zeros.
        QVERIFY(Compile(g, "V109").endsWith(StreamBytes([](QDataStream& s) {
            s << QString() << qint8(0) << qint16(0) << qint16(0) << qint16(0);
        })));
        g->runBit.enable = true;
        g->runBit.activeState = false;
        g->runBit.address.regName = "HW_Bit";
        g->runBit.address.addrText = "2.1";
        QVERIFY(Compile(g, "V109").endsWith(StreamBytes([](QDataStream& s) {
            s << qint8(1);
            BitTriple(s, 2, 1);
        })));
    }
};

// The test class is declared in this source file, so its moc output has to be included below;
// otherwise the class's meta-object code would be undefined at link time.
QTEST_MAIN(TestPictureObjects)
#include "tst_pictureobjects.moc"
