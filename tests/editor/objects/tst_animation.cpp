// The animation: its place in the object-type registry, a new object's
// defaults, its face kept on the panel when a point moves and when it is
// re-centred, the face hidden while a track is drawn, project records (round trip, the forms before the start bit,
// the text library, the transparency flag and the picture list, damaged or
// hand-made records refused), and panel records per target version in
// register and timed mode against golden bytes built from the record
// tables (kept as fixtures for the panel's reader tests).
#include "EditorGlobals.h"
#include "Frame.h"
#include "HMIParam.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "dynamics/AnimationShow.h"
#include "DrawTool.h"

#include <QPainter>
#include <QtTest>

#include <functional>

namespace {

// Tests AnimationShow largely by comparing bytes. AnimationRecord writes a project record by hand,
// field by field, for the loader to read, and PanelAnimationGolden writes the panel record that
// the object built by PanelAnimation must compile to. The expected bytes therefore never come from
// the code under test, and a change to PanelAnimation needs the same change in
// PanelAnimationGolden. The other tests build an object directly, place it in the frame of the
// shared project where a scene is needed, and check its points in scene coordinates. That project
// is opened and closed around each test row.
const VersionOrdinals AnimationOrdinals = {{"V102", 10},  {"V103T01", 40}, {"V103T02", 50}, {"V103T03", 60}, {"V105", 100},
                                  {"V106", 120}, {"V107", 140},   {"V108", 190},   {"V109", 200},   {"V110", 250}};

// ---- Project record fields, written from the stream table ----

struct Form
{
    // Each flag says whether a block is present in the bytes. The bytes carry no mark of this, so
    // the flags must agree with the version table in force when the record is loaded.
    bool trigger = true;   // from V103T02
    bool textLib = true;   // from V103T03
    bool v107 = true;
    bool v108 = true;
    int points = 3;
    // Sizes every per-state list except the texts, which have their own number so that a test can
    // make the two disagree. A sound form has texts = 6 * count, here 12 for 2 states.
    int count = 2;
    int shown = 1;
    int texts = 12;
    // As 16 bits this is 0xAA55; the end marker row of the damaged records swaps the two bytes to
    // 0x55AA.
    qint16 end = -21931;
};

// Builds the record without the leading type number that SaveToStream writes. The order and width
// of each streamed value are the format itself: a qint8 turned into an int, or two lines swapped,
// shifts everything after it.
QByteArray AnimationRecord(const Form& f)
{
    return StreamBytes([&](QDataStream& s) {
        // The last value is the control number. A record without a stored name gets its name from
        // it, so olderForms expects Anime0012.
        s << 200.0 << 100.0 << 100.0 << 50.0 << qint16(12);
        // With the default three points the track is (-50,-25), (0,0), (50,25), relative to the
        // item. With points = 0 an empty polygon is still streamed, so the fields after it stay in
        // place.
        QPolygonF track;
        for (int i = 0; i < f.points; ++i)
            track << QPointF(-50 + 50 * i, -25 + 25 * i);
        s << track;
        // The current state, the number of states and the face style, in that order; the loops
        // that follow depend on the second.
        s << qint8(f.shown) << qint8(f.count) << qint8(7);
        for (int i = 0; i < f.count; ++i)
            s << QBrush(QColor(i, 1, 1));
        // The background brushes. The red part is the state's index, so a brush loaded into the
        // wrong state shows: bgBrushes[1] must come back as (1, 2, 2).
        for (int i = 0; i < f.count; ++i)
            s << QBrush(QColor(i, 2, 2));
        for (int i = 0; i < f.count; ++i)
            s << QColor(i, 3, 3);
        for (int i = 0; i < f.count; ++i)
            s << qint8(i);
        s << true;
        // The start bit: enabled, its address, and whether it is reset. When the block is absent
        // the loaded object must have the start bit off and its address text empty.
        if (f.trigger) {
            s << true;
            LocalAddr(s, false, "HW_Bit", "4.2");
            s << true;
        }
        s << true << qint8(1);
        LocalAddr(s, true, "HW", "100");
        // Move interval 7, state switch mode 1, return to start, switch period 9. The two numbers
        // differ from the defaults of 10 and 5, so a field that was not read cannot pass for a
        // loaded one.
        s << qint8(7) << qint8(1) << true << qint8(9);
        s << qint8(2) << true << true;
        if (f.textLib)
            s << true << qint32(1) << QString("Lib");
        // One flat list for all states, six texts each: text j of state i is at 6 * i + j. So
        // faces[1].texts[5] is entry 11, "t11".
        QStringList texts;
        for (int i = 0; i < f.texts; ++i)
            texts << QString("t%1").arg(i);
        s << texts;
        // One font entry per text slot, counted from the states and not from f.texts. A form with
        // too few texts thus differs from a sound one in the text list alone.
        for (int i = 0; i < f.count * 6; ++i)
            s << QString("Arial") << qint8(20) << false << false << false << QColor(10, 20, 30) << qint8(1)
              << qint8(0x84);
        for (int i = 0; i < f.count; ++i)
            s << false << QString() << false << true << qint8(4) << qint8(0);
        s << qint16(80) << qint16(40);
        s << true;
        LocalAddr(s, false, "HW_Bit", "1.0");
        s << true << false << qint8(0);
        if (f.v107)
            s << true;
        // The picture list: a path and a flag for each state, each list with its length in front,
        // then the object's name. Without this block the loaded object must still have one path
        // entry per state.
        if (f.v108) {
            s << qint32(f.count);
            for (int i = 0; i < f.count; ++i)
                s << QString();
            s << qint32(f.count);
            for (int i = 0; i < f.count; ++i)
                s << false;
            s << QString("Named");
        }
        s << f.end;
    });
}

// ---- Panel record fields, written from the panel record tables ----

// Two states of an 80 x 40 face on a track of three points from the scene
// point (150, 75); state 1 without face; position word HW100, start bit
// HW_Bit 4.2 written back to 0; display bit 1.0.
AnimationShow* PanelAnimation(QGraphicsScene* scene)
{
    // The scene owns the object once it is added, so callers do not delete it.
    auto* a = new AnimationShow;
    scene->addItem(a);
    // The fractions in the last point test rounding. With the item at (200, 100) it lies at
    // (250.4, 124.6) in the scene, and the panel record must hold (250, 125); cutting off the
    // fraction would give 124.
    a->SetPoints(QPolygonF(QVector<QPointF>{QPointF(-50, -25), QPointF(0, 0), QPointF(50.4, 24.6)}));
    a->setPos(200, 100);
    // A new object has three states. They are cut to two before the loop fills faces and bgBrushes
    // by index.
    a->ResizeStates(2);
    for (int i = 0; i < 2; ++i) {
        StateFace& face = a->faces[size_t(i)];
        SetStyles(face, QString("S%1").arg(i), QString("Z%1").arg(i));
        face.borderBrush = QBrush(QColor(i, 10, 10));
        face.fgColor = QColor(i, 20, 20);
        // Style 0 leaves state 1 without a fill. Its colour is still set, because the golden
        // record expects the colour to be written along with the empty brush style.
        face.bgStyle = quint8(i == 1 ? 0 : 1);
        a->bgBrushes[size_t(i)] = QBrush(QColor(i, 30, 30));
    }
    a->pictureWidth = 80;
    a->pictureHeight = 40;
    // Only the number is set; the register name keeps its default HW, which makes the address
    // HW100.
    a->readAddr.addrText = "100";
    a->triggerEnabled = true;
    a->triggerAddr.regName = "HW_Bit";
    a->triggerAddr.addrText = "4.2";
    a->triggerAutoReset = true;
    a->conditions.showBitCtrl.enable = true;
    a->conditions.showBitCtrl.address.regName = "HW_Bit";
    a->conditions.showBitCtrl.address.addrText = "1.0";
    return a;
}

// Only V102 changes the expected bytes; the later targets tested share one layout. The timed form
// also relies on the period of 6, the interval of 3 and the return to start that panelRecords sets
// on the object.
QByteArray PanelAnimationGolden(const QString& target, bool timed)
{
    return StreamBytes([&](QDataStream& s) {
        // The face's corner is the first track point and its size the picture size. QDataStream
        // writes a QRect as its left, top, right and bottom, so this one goes out as 150, 75, 229,
        // 114.
        s << qint8(0xAB) << qint8(4) << QRect(150, 75, 80, 40) << true;
        s << qint8(2);                                         // display: bit
        BitTriple(s, 1, 0);
        s << true;
        if (timed)
            s << qint8(3) << qint8(0) << qint8(2) << qint16(6);   // states by time, every 0.6 s
        else
            s << qint8(4) << qint8(0) << qint16(2);               // states by point
        for (int i = 0; i < 2; ++i) {
            // The colour stays in the brush even with NoBrush, as it is part of the bytes
            // compared.
            const QBrush fill = QBrush(QColor(i, 30, 30), i == 1 ? Qt::NoBrush : Qt::SolidPattern);
            FaceBlock(s, {true, QString(), QColor(i, 10, 10), fill, Qt::black, 0x84, 16, TwoFonts(),
                          {QString("S%1").arg(i), QString("Z%1").arg(i)}});
        }
        // The points are absolute scene positions rounded to whole pixels, unlike the
        // item-relative points of the project record. The streamed list has its length in front.
        const QList<QPoint> track = {QPoint(150, 75), QPoint(200, 100), QPoint(250, 125)};
        // Timed movement writes the interval and the return flag around the track and no address.
        // Movement by register writes the position word HW100 in front of the track and neither of
        // the other two.
        if (timed) {
            s << qint8(1) << qint16(3) << track << true;
        } else {
            s << qint8(0);
            WordTriple(s, 0, 100);
            s << track;
        }
        // The V102 record ends here, before the start bit. The return leaves only the lambda; what
        // has been streamed so far is the result.
        if (target == "V102")
            return;
        s << true;
        BitTriple(s, 4, 2);
        s << true;
    });
}

} // namespace

// Qt Test runs init and cleanup around each data row, so each row gets a freshly opened project.
// Objects added to the frame belong to it, while those that are never added are held in a
// QScopedPointer.
class TestAnimation : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }

    void cleanupTestCase() { m_Project.Finish(); }

    void init() { m_Project.Open(); }

    void cleanup() { m_Project.Close(); }

    void registrationAndDefaults()
    {
        const ObjectType* t = ObjectTypeRegistry::Find(AnimationShow::Type);
        // The first test guards the rest: if Find returns null, the members are not read.
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles);
        QCOMPARE(ObjectTypeRegistry::Abbreviation(AnimationShow::Type), QString("Anime"));
        // Created through the registry and not with new, so that the registered create function is
        // tested too. The pointer comes back as a QGraphicsItem, hence the cast below.
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(AnimationShow::Type));
        auto* a = dynamic_cast<AnimationShow*>(item.data());
        QVERIFY(a);
        // A literal on purpose: this number opens each saved animation, as roundTrip reads it, so
        // a changed value would no longer match stored projects.
        QCOMPARE(a->type(), 65589);
        QCOMPARE(a->DisplayName(), QString("动画"));
        g_CurLang = "English";
        QCOMPARE(a->DisplayName(), QString("Animation"));
        // Three states, so index 2 is the last one; its first text is the state's own number.
        QCOMPARE(a->StateCount(), 3);
        QCOMPARE(a->faces[2].texts[0], QString("2"));
        QCOMPARE(a->faces[2].borderBrush.color(), QColor(224, 224, 224));
        QCOMPARE(a->bgBrushes[2].color(), QColor(192, 192, 192));
        QCOMPARE(a->pictureWidth, quint16(60));
        QCOMPARE(a->pictureHeight, quint16(60));
        QVERIFY(!a->timedMove && !a->triggerEnabled);
        QCOMPARE(a->readAddr.regName, QString("HW"));
        QCOMPARE(a->readAddr.addrText, QString("0"));
        QCOMPARE(a->moveInterval, quint8(10));
        QCOMPARE(a->stateSwitchPeriod, quint8(5));
        // the position word in register mode, the start bit while it is on
        QStringList seen;
        a->triggerEnabled = true;
        t->addressRoles(item.data(), 1, [&](bool used, StcAddr*, const QString& role, int, const AddressUses&) {
            if (used)
                seen << role;
        });
        // The order counts: start bit first, position word second. The role names stay Chinese
        // although the language is English by now, so they act as keys and not as translated text.
        QCOMPARE(seen, (QStringList{"-触发地址", "-控制地址"}));
    }

    // The scan reads the start bit and, when the panel puts it back to 0,
    // gives it a write as well: a PLC bit without one is never written.
    void theStartBitIsWrittenOnlyWhenItResets_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<int>("target");
        QTest::addColumn<QList<int>>("accesses");
        using A = QList<int>;
        QTest::newRow("reset") << true << 109 << A{AddressUse::Read, AddressUse::Write};
        QTest::newRow("kept") << false << 109 << A{AddressUse::Read};
        // The bit is enabled and set to reset, yet nothing may be collected: the V102 panel record
        // has no place for it.
        QTest::newRow("V102 has no start bit") << true << 102 << A{};
    }

    void theStartBitIsWrittenOnlyWhenItResets()
    {
        QFETCH(bool, reset);
        QFETCH(int, target);
        QFETCH(QList<int>, accesses);
        QScopedPointer<AnimationShow> a(new AnimationShow);
        a->triggerEnabled = true;
        a->triggerAutoReset = reset;
        QList<int> seen;
        ObjectTypeRegistry::Find(AnimationShow::Type)
            ->addressRoles(a.data(), AddressWalk(AddressWalk::Collection, target),
                           [&](bool used, StcAddr*, const QString& role, int, const AddressUses& u) {
                               // The walk also reports unused addresses and the position word.
                               // This return skips just the one address and lets the walk go on.
                               if (!used || role != "-触发地址")
                                   return;
                               for (const AddressUse& use : u.uses) {
                                   // A failing QCOMPARE returns from the lambda, not from the
                                   // test. The failure is still recorded, and the walk continues.
                                   QCOMPARE(int(use.words), 1);
                                   QVERIFY(!use.alwaysList);
                                   // Collected in the order reported, so the read must come before
                                   // the write for the lists to match.
                                   seen << use.access;
                               }
                           });
        QCOMPARE(seen, accesses);
    }

    // Dragging the first point keeps the face on the 800 x 480 panel; the
    // other points only stay in the frame.
    void theFaceStaysOnThePanel_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QPointF>("placed");
        // The face hangs from the first point by its top left corner, so an 80 pixel face on an
        // 800 pixel panel may start at x = 720 at most. In the next row the limit is 480 - 80 =
        // 400 for y.
        QTest::newRow("first point, right edge") << 9 << QPointF(790, 100) << QPointF(720, 100);
        QTest::newRow("first point, bottom edge") << 9 << QPointF(100, 470) << QPointF(100, 400);
        QTest::newRow("first point, inside") << 9 << QPointF(100, 100) << QPointF(100, 100);
        // Handle 11 is the third point. No face hangs from it, so (790, 470) stands although an 80
        // pixel face would not fit there.
        QTest::newRow("last point near the edge") << 11 << QPointF(790, 470) << QPointF(790, 470);
    }

    void theFaceStaysOnThePanel()
    {
        QFETCH(int, handle);
        QFETCH(QPointF, to);
        QFETCH(QPointF, placed);
        auto* a = new AnimationShow;
        m_Project.frame->addItem(a);
        a->SetPoints(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(20, 20), QPointF(40, 0)}));
        a->pictureWidth = 80;
        a->pictureHeight = 80;
        a->MoveControlPoint(handle, to);
        // Track handles are numbered from 9, so handle - 9 is the index of the point.
        QCOMPARE(a->mapToScene(a->GetPoints().at(handle - 9)), placed);
    }

    // Re-centring puts the middle of the track and the face together on
    // the item's origin without moving anything on screen, except a face
    // that would cross the right or bottom edge of the 640 x 400 panel
    // (within the larger frame): its corner comes back to the edge, the
    // other points stay.
    void recentringKeepsTheFaceOnThePanel_data()
    {
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("placed");
        // The face covers y from 180 to 260 while the track ends at 200. The centre of both
        // together therefore differs from the centre of the track alone, and the test can tell
        // them apart.
        QTest::newRow("inside, the face below the track") << QPointF(100, 180) << QPointF(100, 180);
        // 640 - 80 = 560 for x; the row below has 400 - 80 = 320 for y.
        QTest::newRow("over the right edge") << QPointF(600, 100) << QPointF(560, 100);
        QTest::newRow("over the bottom edge") << QPointF(100, 350) << QPointF(100, 320);
    }

    void recentringKeepsTheFaceOnThePanel()
    {
        QFETCH(QPointF, first);
        QFETCH(QPointF, placed);
        m_Project.root->hmiParam->width = 640;
        m_Project.root->hmiParam->height = 400;
        auto* a = new AnimationShow;
        m_Project.frame->addItem(a);
        // A position away from zero makes scene and item coordinates differ, so mixing them up
        // shows. It must be set before mapFromScene is used below, or the points would land
        // elsewhere.
        a->setPos(10, 20);
        a->pictureWidth = 80;
        a->pictureHeight = 80;
        const QPolygonF scene(QVector<QPointF>{first, QPointF(300, 200), QPointF(400, 150)});
        a->SetPoints(a->mapFromScene(scene));
        a->RecenterGeometry();
        const QPolygonF now = a->mapToScene(a->GetPoints());
        QCOMPARE(now.at(0), placed);
        QCOMPARE(now.at(1), scene.at(1));
        QCOMPARE(now.at(2), scene.at(2));
        QCOMPARE(a->GetInitialPoints(), a->GetPoints());
        // The centre is compared only where the first point stayed. Pulling the face back changes
        // the outline itself, for instance its right side from 680 to 640.
        if (placed == first) {
            const QRectF whole = a->shape().boundingRect();
            QCOMPARE(whole.center(), a->transformOriginPoint());
        }
        // the handle of the first point stands on it
        QCOMPARE(a->GetLocalRect(), a->GetPoints().boundingRect());
    }

    // A track drawn as the polygon tool draws it (press, drag, Escape),
    // saved and opened again, stands where it was drawn.
    void aDrawnTrackStaysWhereItWasDrawn()
    {
        auto* a = new AnimationShow;
        const QPointF first(180, 250), last(244, 284);
        a->setPos(first);
        m_Project.frame->addItem(a);
        // AddPoint, MoveControlPoint and EndPoint take scene coordinates, though the item already
        // stands at the first point.
        a->AddPoint(first);
        a->AddPoint(first + QPointF(1, 0));
        // Handle 10 is the second point, the one that follows the mouse. It starts one pixel
        // beside the first and is dragged to its place.
        a->MoveControlPoint(10, last);
        a->EndPoint(last, 1);
        a->RecenterGeometry();
        // Exactly two points must remain: ending the track may not leave an extra one behind.
        QCOMPARE(a->mapToScene(a->GetPoints()), QPolygonF(QVector<QPointF>{first, last}));
        const QRectF drawn = a->sceneBoundingRect();
        const QByteArray saved = StreamBytes([&](QDataStream& s) { a->SaveToStream(s); });
        QDataStream in(saved);
        PanelFormat::Pin(in);
        // SaveToStream puts the type number first and LoadFromStream starts after it, so it has to
        // be read off here.
        qint32 type = 0;
        in >> type;
        auto* loaded = new AnimationShow;
        m_Project.frame->addItem(loaded);
        QCOMPARE(loaded->LoadFromStream(in, ReadingContext(nullptr)), 0);
        QCOMPARE(loaded->mapToScene(loaded->GetPoints()), QPolygonF(QVector<QPointF>{first, last}));
        QCOMPARE(loaded->sceneBoundingRect(), drawn);
    }

    // The face and the point numbers are drawn only while the selection
    // tool is active: drawing a track, the user sees its dots and the
    // position word only.
    void theFaceHidesWhileATrackIsDrawn_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("face");
        QTest::newRow("selection tool") << 0 << true;
        QTest::newRow("a drawing tool") << 5 << false;
    }

    void theFaceHidesWhileATrackIsDrawn()
    {
        QFETCH(int, tool);
        QFETCH(bool, face);
        auto* a = new AnimationShow;
        m_Project.frame->addItem(a);
        a->SetPoints(QPolygonF(QVector<QPointF>{QPointF(100, 100), QPointF(200, 150), QPointF(300, 100)}));
        QImage image(400, 250, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // The active tool is a static shared by all tests. It is put back right after painting and
        // before the checks, because a failed check returns at once and would leave the drawing
        // tool set.
        const int kind = DrawTool::s_CurShapeKind;
        DrawTool::s_CurShapeKind = tool;
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&image);
            // Called directly, with no option and no widget, so paint has to work without them. No
            // view transform applies either: the item stands at (0, 0), and its coordinates are
            // the image's pixels.
            a->paint(&painter, nullptr, nullptr);
        }
        DrawTool::s_CurShapeKind = kind;
        const auto count = [&](const QRect& area, const std::function<bool(const QColor&)>& is) {
            int n = 0;
            // QRect::bottom and right are the last row and column inside the area, hence <=. The
            // 60 x 60 face gives 3600 pixels.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    n += is(image.pixelColor(x, y)) ? 1 : 0;
            return n;
        };
        // the grey background of state 0 in the 60 x 60 face at the first point
        const int grey = count(QRect(100, 100, 60, 60), [](const QColor& c) { return c == QColor(192, 192, 192); });
        // the red number 2 below the last point
        const int red = count(QRect(286, 102, 18, 14), [](const QColor& c) {
            // A range instead of one exact red, so that blended pixels at the edges of the digit
            // count too.
            return c.red() > 200 && c.green() < 90 && c.blue() < 90;
        });
        // the black dot of the last point
        const int black = count(QRect(288, 98, 14, 6), [](const QColor& c) { return c.lightness() < 60; });
        // One comparison serves both rows: with the face shown more than 1000 of the 3600 pixels
        // must be grey, with it hidden the same test must be false. The black dot is required in
        // either case.
        QCOMPARE(grey > 1000, face);
        QCOMPARE(red > 3, face);
        QVERIFY(black > 3);
    }

    void roundTrip()
    {
        AnimationShow* source = PanelAnimation(m_Project.frame);
        source->timedMove = true;
        source->stateSwitchMode = AnimationShowData::ByTime;
        source->curState = 1;
        QScopedPointer<AnimationShow> copy(new AnimationShow);
        copy->CopyFrom(*source);
        QCOMPARE(copy->GetPoints(), source->GetPoints());
        const QByteArray saved = StreamBytes([&](QDataStream& s) { source->SaveToStream(s); });
        QDataStream in(saved);
        PanelFormat::Pin(in);
        qint32 type = 0;
        in >> type;
        QCOMPARE(type, 65589);
        QScopedPointer<AnimationShow> loaded(new AnimationShow);
        QCOMPARE(loaded->LoadFromStream(in, ReadingContext(nullptr)), 0);
        // The loader must use up every byte that was saved; a field written but not read would
        // leave some over.
        QVERIFY(in.atEnd());
        // Compared in scene coordinates, which hold whatever origin the loaded item uses.
        // mapToScene works from the item's position, so no scene is needed.
        QCOMPARE(loaded->mapToScene(loaded->GetPoints()), source->mapToScene(source->GetPoints()));
        QVERIFY(loaded->timedMove && loaded->triggerEnabled && loaded->triggerAutoReset);
        QCOMPARE(loaded->pictureWidth, quint16(80));
        QCOMPARE(loaded->StateCount(), 2);
        QCOMPARE(loaded->faces[1].texts[1], QString("Z1"));
        const QByteArray again = StreamBytes([&](QDataStream& s) { loaded->SaveToStream(s); });
        // Saving the loaded object again must give a record of the same length; the values are
        // sampled by the checks above.
        QCOMPARE(again.size(), saved.size());
    }

    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("trigger");
        QTest::addColumn<bool>("textLib");
        QTest::addColumn<bool>("v107");
        QTest::addColumn<bool>("v108");
        // Each row adds blocks to the one before: none, the start bit, the text library, the
        // transparency flag, the picture list.
        QTest::newRow("V103T01") << "V103T01" << false << false << false << false;
        QTest::newRow("V103T02") << "V103T02" << true << false << false << false;
        QTest::newRow("V106") << "V106" << true << true << false << false;
        QTest::newRow("V107") << "V107" << true << true << true << false;
        QTest::newRow("V109") << "V109" << true << true << true << true;
    }

    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, trigger);
        QFETCH(bool, textLib);
        QFETCH(bool, v107);
        QFETCH(bool, v108);
        // Sets the version the record is read as, for as long as this object lives. It must exist
        // before Load, since the version alone tells the loader which blocks to expect.
        ScopedVersionTable table(AnimationOrdinals, version);
        Form form;
        form.trigger = trigger;
        form.textLib = textLib;
        form.v107 = v107;
        form.v108 = v108;
        int result = -1;
        bool atEnd = false;
        QScopedPointer<AnimationShow> a(Load<AnimationShow>(AnimationRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        // Result 0 is not enough: a block taken for absent could leave bytes unread, and this
        // check catches that.
        QVERIFY(atEnd);
        QCOMPARE(a->GetPoints().size(), 3);
        QCOMPARE(a->StateCount(), 2);
        QCOMPARE(int(a->curState), 1);
        QCOMPARE(a->faceStyle, quint8(7));
        QCOMPARE(a->bgBrushes[1].color(), QColor(1, 2, 2));
        QCOMPARE(a->triggerEnabled, trigger);
        QCOMPARE(a->triggerAddr.addrText, trigger ? QString("4.2") : QString());
        QVERIFY(a->timedMove);
        QCOMPARE(a->dataType, quint8(1));
        QCOMPARE(a->readAddr.addrText, QString("100"));
        QCOMPARE(a->moveInterval, quint8(7));
        QCOMPARE(a->stateSwitchMode, quint8(1));
        QVERIFY(a->returnToStart);
        QCOMPARE(a->stateSwitchPeriod, quint8(9));
        QCOMPARE(a->marking.displayLang, quint8(0));
        QCOMPARE(a->marking.useTextLib, textLib);
        QCOMPARE(a->faces[1].texts[5], QString("t11"));
        QCOMPARE(a->pictureWidth, quint16(80));
        QCOMPARE(a->pictureHeight, quint16(40));
        QVERIFY(a->conditions.showBitCtrl.enable);
        // The record stores true, so false for the forms before V107 shows the value was not read
        // from other bytes.
        QCOMPARE(a->allTransparent, v107);
        QCOMPARE(a->imgList.paths.size(), 2);
        QCOMPARE(a->imgList.objectName, v108 ? QString("Named") : QString("Anime0012"));
    }

    void damagedRecordsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("result");
        Form f;
        // The sound form must load, which shows that each refusal below comes from the one thing
        // its row changes. For the same reason f is reset to Form() between rows.
        QTest::newRow("the form as written") << AnimationRecord(f) << 0;
        f.end = 0x55AA;
        QTest::newRow("end marker") << AnimationRecord(f) << 7;
        f = Form();
        f.points = 0;
        QTest::newRow("empty track") << AnimationRecord(f) << 7;
        f = Form();
        f.count = 0;
        f.shown = 0;
        // The texts go to 0 as well, so that six a state still holds (6 * 0) and the missing
        // states are the damage being tested.
        f.texts = 0;
        QTest::newRow("no states") << AnimationRecord(f) << 7;
        f = Form();
        // With two states only 0 and 1 are valid, so 2 is the first index out of range.
        f.shown = 2;
        QTest::newRow("shown state beyond the states") << AnimationRecord(f) << 7;
        f = Form();
        f.texts = 7;
        QTest::newRow("texts short of six a state") << AnimationRecord(f) << 7;
        QTest::newRow("cut short") << AnimationRecord(Form()).left(150) << 7;
    }

    void damagedRecordsAreRefused()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, result);
        ScopedVersionTable table(AnimationOrdinals, "V109");
        int loaded = -1;
        bool atEnd = false;
        QScopedPointer<AnimationShow> a(Load<AnimationShow>(record, &loaded, &atEnd));
        QCOMPARE(loaded, result);
    }

    void panelRecords_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("timed");
        for (const char* target : {"V102", "V105", "V106", "V107", "V109"}) {
            QTest::newRow(qPrintable(QString("by register %1").arg(target))) << QString(target) << false;
            QTest::newRow(qPrintable(QString("timed %1").arg(target))) << QString(target) << true;
        }
    }

    // Golden bytes from the record tables, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew).
    void panelRecords()
    {
        QFETCH(QString, target);
        QFETCH(bool, timed);
        AnimationShow* a = PanelAnimation(m_Project.frame);
        // These values are repeated as literals in PanelAnimationGolden; change them in both
        // places.
        if (timed) {
            a->timedMove = true;
            a->stateSwitchMode = AnimationShowData::ByTime;
            a->stateSwitchPeriod = 6;
            a->moveInterval = 3;
            a->returnToStart = true;
        }
        const QByteArray golden = PanelAnimationGolden(target, timed);
        const QByteArray written = Compile(a, target);
        // Gives animation_V109.bin by register and animation_timed_V109.bin when timed.
        const QString name = QString("animation%1_%2.bin").arg(timed ? "_timed" : "", target);
        // V106 is compared in memory only and has no fixture file; the other targets also go
        // through their file.
        if (target == "V106")
            QVERIFY2(written == golden, qPrintable(FirstDifference(written, golden)));
        else
            CompareGolden("dynamics/" + name, golden, written);
    }

    // States by time only in timed mode: by register the states follow the
    // point whatever the switch mode says.
    void statesByTimeOnlyWhenTimed()
    {
        AnimationShow* a = PanelAnimation(m_Project.frame);
        // timedMove stays false, so the mode set here must have no effect: the record has to equal
        // the plain one by register, byte for byte.
        a->stateSwitchMode = AnimationShowData::ByTime;
        const QByteArray record = Compile(a, "V109");
        QCOMPARE(record, PanelAnimationGolden("V109", false));
    }
};

QTEST_MAIN(TestAnimation)
#include "tst_animation.moc"
