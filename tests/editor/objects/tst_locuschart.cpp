// The locus chart in the editor: its defaults and address roles (none on
// panels before V107, the feed correction from V109), its project record
// in every older form (built field by field from the record table), its
// panel records for V102 to V109 against golden bytes built field by
// field, the ratio the panel gets checked against the project's recipes
// without touching the object, and its painting: the empty frame the
// panel shows, sized as the object is, and nothing else.
#include "ObjectRecordProject.h"
#include "PanelFormat.h"
#include "RecipeDataSet.h"
#include "RecordFields.h"
#include "StcRecipe.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "xycurvesbars/LocusChart.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// Ordinals rise with the version names, and the part releases fall between their neighbours:
// V107T04 at 170 lies after V107 at 150 and before V108 at 180. A form that starts at a part
// release is told from the plain one by this order, so a new entry must keep it.
const VersionOrdinals LocuschartOrdinals = {{"V103T01", 40}, {"V105", 100}, {"V107", 150}, {"V107T04", 170},
                                  {"V108", 180}, {"V108T03", 200}, {"V109T03", 240}, {"V110", 250}};

// The register name follows from the flag, so the two cannot disagree: a word gives HW, a bit
// gives HW_Bit with its text in the form "30.2".
StcAddr Hw(bool word, const QString& text)
{
    StcAddr addr;
    addr.wordFlag = word;
    addr.regName = word ? "HW" : "HW_Bit";
    addr.addrText = text;
    return addr;
}

// The scene owns the chart after addItem, so callers keep a plain pointer. The local rectangle
// from (-100, -60) moved by (150, 100) gives the scene rectangle (50, 40, 200, 120), the one the
// golden records expect; changing either call breaks them.
LocusChart* PlaceLocus(QGraphicsScene* scene)
{
    auto* chart = new LocusChart(QRectF(-100, -60, 200, 120));
    scene->addItem(chart);
    chart->setPos(150, 100);
    return chart;
}

// A recipe of `ratios` ratios.
StcRecipe Recipe(const QString& name, int ratios)
{
    // Only the first name list is filled; the names count from 0, so Recipe("Cut", 3) holds Cut-0,
    // Cut-1 and Cut-2 and its last valid ratio is 2.
    StcRecipe recipe;
    recipe.name = name;
    recipe.ratioCount = qint16(ratios);
    recipe.ratioNames[0].clear();
    for (int i = 0; i < ratios; ++i)
        recipe.ratioNames[0] << QString("%1-%2").arg(name).arg(i);
    return recipe;
}

// The cases of the golden panel records: the defaults on ratio 2 of a
// recipe of three, and every mark, BCD registers, the recipe from
// registers and the level condition.
enum class LocusGolden { Plain, Marked };

// The values here are mirrored by hand in LocusGoldenRecord, and a change on one side needs the
// same on the other. Shape sets no object number, position or bit condition, so tests that need
// those add them.
void Shape(LocusChart* c, LocusGolden which)
{
    // Set for both cases: 2 is the last ratio of the first recipe that init() provides, so the
    // plain record keeps it. With fewer ratios there the record would hold -1 instead. The marked
    // case replaces it further down.
    c->recipeRatio = 2;
    if (which == LocusGolden::Plain)
        return;
    c->bgColor = QColor(10, 20, 30);
    c->slotColor = QColor(200, 100, 0);
    c->dataType = DataType_Bcd32;
    c->heightAddr = Hw(true, "10");
    c->widthAddr = Hw(true, "12");
    c->markFinished = true;
    c->finishColor = QColor(1, 2, 3);
    c->finishAddr = Hw(true, "20");
    c->nextFlicker = true;
    c->nextAddr = Hw(true, "21");
    c->ratioFromRegister = true;
    c->recipeGroup = -1;
    c->recipeRatio = -1;
    c->dataStartPos = 4;
    c->controlMark = true;
    c->controlMarkAddr = Hw(false, "30.2");
    c->slotDataInterval = 1;
    c->enableRevise = true;
    c->reviseAddr = Hw(false, "31.5");
    // The level condition makes the marked record one byte longer near its start: a 1 followed by
    // 0x81, where the plain one has a single 0.
    c->conditions.showGradeCtrl = {true, 0x81};
}

// Builds the expected bytes without calling the chart's own writer, so a mistake in that writer
// cannot hide in both sides of the comparison. Below 107 the result is empty, which panelRecords()
// takes as the sign that nothing may be written.
QByteArray LocusGoldenRecord(LocusGolden which, int target)
{
    const bool marked = which == LocusGolden::Marked;
    return StreamBytes([&](QDataStream& s) {
        if (target < 107)
            return;
        s << qint8(0xAB) << qint8(17) << QRect(50, 40, 200, 120);
        if (marked)
            s << qint8(1) << qint8(0x81);
        else
            s << qint8(0);
        s << (marked ? QColor(10, 20, 30) : QColor(Qt::white)) << (marked ? QColor(200, 100, 0) : QColor(Qt::blue));
        // the profile registers as their data type: 32-bit BCD is class 2 in base 4
        WordTriple(s, marked ? 2 : 0, marked ? 4 : 2, marked ? 10 : 1);
        WordTriple(s, marked ? 2 : 0, marked ? 4 : 2, marked ? 12 : 2);
        s << marked << (marked ? QColor(1, 2, 3) : QColor(Qt::green));
        // The mark registers stay plain words (0, 2) even in the marked case; the BCD type applies
        // to the two profile registers alone. An address that is not set still takes its place,
        // with 0 as its number.
        WordTriple(s, 0, 2, marked ? 20 : 0);
        s << marked;
        WordTriple(s, 0, 2, marked ? 21 : 0);
        // In order: recipe, ratio, ratio from registers, first data element, control mark. The
        // plain case gives 0 and 2, the marked one -1 and -1.
        s << qint16(marked ? -1 : 0) << qint16(marked ? -1 : 2) << marked << qint16(marked ? 4 : 0) << marked;
        // A bit address is split: of "30.2" the bit 2 goes into the attribute and the word 30 into
        // the number after it.
        s << Attr(6, 2, 0, marked ? 2 : 0) << qint16(marked ? 30 : 0) << qint16(0);
        s << qint16(marked ? 1 : 0);
        // The feed correction closes the record, so the V107 and V108 records are the V109 one
        // without this tail.
        if (target >= 109) {
            s << marked;
            s << Attr(6, 2, 0, marked ? 5 : 0) << qint16(marked ? 31 : 0) << qint16(0);
        }
    });
}

// A project record after the type number as `version` stored it, field by
// field: HW7 and HW8 as the profile, ratio 1 of recipe 0 from element 3.
QByteArray ProjectRecord(const QString& version, qint8 dataType = 3, qint16 end = -21931)
{
    const AddrForm form;
    return StreamBytes([&](QDataStream& s) {
        s << 30.0 << 40.0 << 200.0 << 120.0 << qint16(9);
        s << QColor(1, 1, 1) << QColor(2, 2, 2) << dataType;
        Addr(s, form, true, 0, 2, "HW", "7");
        Addr(s, form, true, 0, 2, "HW", "8");
        s << true << QColor(3, 3, 3);
        Addr(s, form, true, 0, 2, "HW", "20");
        s << true;
        Addr(s, form, true, 0, 2, "HW", "21");
        s << qint16(0) << qint16(1) << false << qint16(3);
        if (version >= "V107T04") {
            // Of the versions in the table, V107T04 and V108 have this extra address. A reader
            // that does not step over it takes "99" for the start of the control mark, and
            // olderForms() then fails on the fields behind it.
            if (version < "V108T03")
                Addr(s, form, true, 0, 2, "HW", "99");   // kept by these versions only
            s << true;
            Addr(s, form, false, 0, 2, "HW_Bit", "5.1");
            s << qint16(2);
        }
        if (version >= "V109T03") {
            s << true;
            Addr(s, form, false, 0, 2, "HW_Bit", "6.3");
        }
        // The display conditions stand last before the end marker, behind whatever blocks the
        // version has; in V107 itself they follow the data start directly. This is why the
        // condition comes after the two newer blocks although it is the older addition.
        if (version >= "V107") {
            CtrlBit(s, form, true, "4.4", false);
            Level(s, false, 0);
        }
        s << end;
    });
}

QImage Painted(const QSizeF& size, const LocusChart& chart)
{
    QImage image(size.toSize(), QImage::Format_RGB32);
    // Black is neither the default background nor one of the colours looked for, so a spot the
    // frame leaves unpainted can be told from a painted one.
    image.fill(Qt::black);
    QPainter painter(&image);
    LocusChart::PaintFrame(&painter, QRectF(QPointF(0, 0), size), chart.bgColor, chart.slotColor);
    // Ends the painting before the image is returned, as the painter would otherwise still be
    // active on it.
    painter.end();
    return image;
}

// Counts exact matches, so blended edge pixels do not count. QRect's right() and bottom() are
// inclusive, hence the <=. The area is clipped to the image; one that lies wholly outside gives 0,
// so a row that expects no pixels proves something only if its area is inside the picture.
int Pixels(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = qMax(0, area.top()); y <= qMin(image.height() - 1, area.bottom()); ++y) {
        for (int x = qMax(0, area.left()); x <= qMin(image.width() - 1, area.right()); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace

// QtTest calls init() and cleanup() around each test function and each of its data rows, so every
// row starts with a newly opened project and the same two recipes. Charts placed in the frame
// therefore do not carry over from one row to the next.
class TestLocusChart : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    // Goes through the registered type entry rather than the class, so the registration is tested
    // too. Roles reported as not in use are dropped, and the order of the calls is kept because
    // addressRoles() compares it.
    QStringList Roles(QGraphicsItem* item, const AddressWalk& walk)
    {
        QStringList roles;
        ObjectTypeRegistry::Find(item->type())
            ->addressRoles(item, walk, [&](bool inUse, StcAddr*, const QString& role, int, const AddressUses&) {
                if (inUse)
                    roles << role;
            });
        return roles;
    }

    QByteArray Compile109(LocusChart* chart, CollectedMessages* messages)
    {
        RecordContext context = RecordContext::ForPanel(109);
        context.messages = messages;
        // A failing QCOMPARE returns from the lambda, not from the test: the failure is recorded
        // and the caller goes on with the bytes written so far.
        return StreamBytes([&](QDataStream& s) { QCOMPARE(chart->CompileToPanel(s, context), 0); });
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void cleanupTestCase() { m_Project.Finish(); }
    void init()
    {
        m_Project.Open();
        // Recipe 0 has the ratios 0 to 2, recipe 1 only ratio 0. The rows of ratioCheck_data() and
        // the plain golden records depend on these counts.
        m_Project.root->recipeDataSet->recipes = {Recipe("Cut", 3), Recipe("Mill", 1)};
    }
    void cleanup() { m_Project.Close(); }

    void newChart()
    {
        LocusChart c(QRectF(0, 0, 10, 10));
        QCOMPARE(c.heightAddr.regName + c.heightAddr.addrText, QString("HW1"));
        QCOMPARE(c.widthAddr.regName + c.widthAddr.addrText, QString("HW2"));
        QVERIFY(c.heightAddr.wordFlag && c.finishAddr.wordFlag && !c.controlMarkAddr.wordFlag);
        QVERIFY(!c.finishAddr.IsSet());
        QCOMPARE(c.bgColor, QColor(Qt::white));
        QCOMPARE(c.slotColor, QColor(Qt::blue));
        QCOMPARE(c.finishColor, QColor(Qt::green));
        QVERIFY(c.conditions.showBitCtrl.activeState && !c.conditions.showBitCtrl.enable);
        const ObjectType* t = ObjectTypeRegistry::Find(LocusChart::Type);
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles);
        QCOMPARE(c.DisplayName(), QString("刀槽轨迹图"));
        // The same object answers in the other language, so the name has to be looked up at the
        // call and not kept from construction.
        g_CurLang = "English";
        QCOMPARE(c.DisplayName(), QString("Locus Chart"));
    }

    // The list shows what is switched on; the collection takes nothing for
    // panels without the chart and the feed-correction bit only for V109.
    void addressRoles()
    {
        LocusChart* c = PlaceLocus(m_Project.frame);
        QCOMPARE(Roles(c, AddressWalk::List), (QStringList{"-型材高度地址", "-型材宽度地址"}));
        Shape(c, LocusGolden::Marked);
        // the list names the marks first; the collection keeps the record's order
        const QStringList all = {"-型材高度地址", "-型材宽度地址", "-标识已完成读取地址", "-下一个闪烁读取地址",
                                 "-控制标识已完成和下一个闪烁地址", "-使能修正进刀量地址"};
        // With the six roles numbered 0 to 5, the list order is 2, 3, 0, 1, 4, 5.
        QCOMPARE(Roles(c, AddressWalk::List), (all.mid(2, 2) + all.mid(0, 2) + all.mid(4)));
        QCOMPARE(Roles(c, AddressWalk(AddressWalk::Collection, 109)), all);
        QCOMPARE(Roles(c, AddressWalk(AddressWalk::Collection, 108)), all.mid(0, 5));
        QVERIFY(Roles(c, AddressWalk(AddressWalk::Collection, 106)).isEmpty());
        // the control bit matters only while something is marked
        c->markFinished = false;
        c->nextFlicker = false;
        // controlMark itself is still true here; the role goes away through the two marks alone.
        QVERIFY(!Roles(c, AddressWalk::List).contains("-控制标识已完成和下一个闪烁地址"));
    }

    // ---- Project record ----

    void olderForms_data()
    {
        // The three flags tell which blocks the version's record holds. A block that is missing
        // must leave the chart's defaults: switched off, with an empty address.
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("controlMark");
        QTest::addColumn<bool>("revise");
        QTest::addColumn<bool>("display");
        QTest::newRow("V105: no display conditions") << "V105" << false << false << false;
        QTest::newRow("V107: conditions after the start") << "V107" << false << false << true;
        QTest::newRow("V107T04: an unused address") << "V107T04" << true << false << true;
        QTest::newRow("V108T03: without it") << "V108T03" << true << false << true;
        QTest::newRow("V109T03: the feed correction") << "V109T03" << true << true << true;
    }
    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, controlMark);
        QFETCH(bool, revise);
        QFETCH(bool, display);
        // Has to stand before Load, which reads the record as the version set here. The second
        // table further down takes over for the saved form.
        ScopedVersionTable table(LocuschartOrdinals, version);
        // Starting values that fail the checks, so a Load that does not set them cannot pass.
        int result = -1;
        bool atEnd = false;
        QScopedPointer<LocusChart> c(Load<LocusChart>(ProjectRecord(version), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(c->slotColor, QColor(2, 2, 2));
        QCOMPARE(int(c->dataType), 3);
        QCOMPARE(c->widthAddr.addrText, QString("8"));
        QCOMPARE(c->nextAddr.addrText, QString("21"));
        QCOMPARE(c->recipeRatio, qint16(1));
        QCOMPARE(c->dataStartPos, qint16(3));
        QCOMPARE(c->controlMark, controlMark);
        QCOMPARE(c->controlMarkAddr.addrText, QString(controlMark ? "5.1" : ""));
        QCOMPARE(c->slotDataInterval, qint16(controlMark ? 2 : 0));
        QCOMPARE(c->enableRevise, revise);
        QCOMPARE(c->reviseAddr.addrText, QString(revise ? "6.3" : ""));
        QCOMPARE(c->conditions.showBitCtrl.enable, display);
        QCOMPARE(c->conditions.showBitCtrl.address.addrText, QString(display ? "4.4" : ""));
        // saved again, it is the newest form, which this version reads back
        ScopedVersionTable current(LocuschartOrdinals, "V110");
        // ProjectRecord and Load work without the type number, while SaveToStream writes it first;
        // mid(4) drops its four bytes.
        const QByteArray saved = StreamBytes([&](QDataStream& s) { c->SaveToStream(s); }).mid(4);
        QScopedPointer<LocusChart> again(Load<LocusChart>(saved, &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(again->controlMarkAddr, c->controlMarkAddr);
        QCOMPARE(again->conditions.showBitCtrl.address, c->conditions.showBitCtrl.address);
    }

    void damagedRecords_data()
    {
        QTest::addColumn<QByteArray>("record");
        // 0x55AA is the expected 0xAA55 with its bytes swapped, and the fields before it are
        // sound. Only a reader that checks the marker refuses this record.
        QTest::newRow("wrong end marker") << ProjectRecord("V110", 3, 0x55AA);
        QTest::newRow("data type 7") << ProjectRecord("V110", 7);
        QTest::newRow("cut short") << ProjectRecord("V110").left(150);
    }
    void damagedRecords()
    {
        QFETCH(QByteArray, record);
        ScopedVersionTable table(LocuschartOrdinals, "V110");
        int result = -1;
        bool atEnd = false;
        QScopedPointer<LocusChart> c(Load<LocusChart>(record, &result, &atEnd));
        // The three kinds of damage share one error code.
        QCOMPARE(result, 7);
    }

    void roundTrip()
    {
        ScopedVersionTable table(LocuschartOrdinals, "V110");
        LocusChart c(QRectF(-20, -10, 40, 20));
        // Fractions that a double holds exactly: the round trip can be compared without tolerance,
        // and a position cut to whole pixels would show.
        c.setPos(123.25, 45.5);
        Shape(&c, LocusGolden::Marked);
        // Added because Shape() switches on the level condition only; with this both kinds of
        // condition go through the file.
        c.conditions.showBitCtrl = {true, Hw(false, "9.9"), false, {}};
        CompareRoundTrip(&c);
    }

    // ---- Panel record ----

    void panelRecords_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("target");
        for (const char* target : {"V102", "V105", "V106", "V107", "V108", "V109"}) {
            QTest::newRow(qPrintable(QString("plain %1").arg(target))) << int(LocusGolden::Plain) << QString(target);
            QTest::newRow(qPrintable(QString("marked %1").arg(target))) << int(LocusGolden::Marked) << QString(target);
        }
    }
    // Golden bytes from the record table; the records of the panels that
    // have the chart are kept as fixtures for the panel's reader tests
    // (QN_UPDATE_FIXTURES=1 writes them anew). The older panels get no
    // byte, not even the marker.
    void panelRecords()
    {
        QFETCH(int, which);
        QFETCH(QString, target);
        LocusChart* c = PlaceLocus(m_Project.frame);
        Shape(c, LocusGolden(which));
        // "V109" without its first letter gives the number 109.
        const QByteArray golden = LocusGoldenRecord(LocusGolden(which), target.mid(1).toInt());
        if (golden.isEmpty()) {
            QVERIFY(Compile(c, target).isEmpty());
            return;
        }
        const QString name = which == int(LocusGolden::Plain) ? "locuschart" : "locuschart_marked";
        CompareGolden(QString("locus/%1_%2.bin").arg(name, target), golden, Compile(c, target));
    }

    void ratioCheck_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<bool>("fromRegisters");
        QTest::addColumn<int>("written");
        QTest::addColumn<bool>("warned");
        // Ratios count from 0, so with three of them 2 is kept and 3 becomes -1 with a warning.
        QTest::newRow("last ratio") << 0 << 2 << false << 2 << false;
        QTest::newRow("one past the last") << 0 << 3 << false << -1 << true;
        QTest::newRow("second recipe") << 1 << 1 << false << -1 << true;
        QTest::newRow("no such recipe") << 5 << 0 << false << -1 << true;
        QTest::newRow("negative recipe") << -1 << 0 << false << -1 << true;
        // -1 means that no ratio is chosen. It is written as it is and, unlike a ratio the recipe
        // lacks, brings no warning.
        QTest::newRow("no ratio") << 0 << -1 << false << -1 << false;
        QTest::newRow("from registers") << -1 << -1 << true << -1 << false;
        // When the recipe comes from registers the stored ratio is not checked: 4 is replaced by
        // -1 silently, and the group 7 goes out unchanged.
        QTest::newRow("from registers, stale ratio") << 7 << 4 << true << -1 << false;
    }
    // The panel gets -1 for a ratio the recipe does not have (it then shows
    // no slots) and the build says so; the object keeps what the user set,
    // and no recipe outside the project's list is looked at.
    void ratioCheck()
    {
        QFETCH(int, group);
        QFETCH(int, ratio);
        QFETCH(bool, fromRegisters);
        QFETCH(int, written);
        QFETCH(bool, warned);
        LocusChart* c = PlaceLocus(m_Project.frame);
        // The number shows up in the warning filled to four digits, as Locus0004.
        c->SetControlNo(4);
        c->recipeGroup = qint16(group);
        c->recipeRatio = qint16(ratio);
        c->ratioFromRegister = fromRegisters;
        CollectedMessages messages;
        const QByteArray record = Compile109(c, &messages);
        QDataStream in(record);
        PanelFormat::Pin(in);
        // Steps over the 78 bytes before the recipe: marker and type, rectangle, level byte, two
        // colours of 11, two profile registers of 6, then flag, colour and register of the
        // finished mark, and flag and register of the next one. It holds for a chart without a
        // level condition, which would add a byte.
        in.skipRawData(2 + 16 + 1 + 2 * 11 + 2 * 6 + 1 + 11 + 6 + 1 + 6);
        qint16 storedGroup = 0, storedRatio = 0;
        in >> storedGroup >> storedRatio;
        // The group is written as set even when no such recipe exists; only the ratio is replaced.
        QCOMPARE(storedGroup, qint16(group));
        QCOMPARE(storedRatio, qint16(written));
        QCOMPARE(c->recipeRatio, qint16(ratio));
        QCOMPARE(c->recipeGroup, qint16(group));
        const QString warning = QString("Locus0004：配方组%1中没有配比%2，触摸屏上将不显示刀槽!").arg(group).arg(ratio);
        QCOMPARE(messages.texts, warned ? QStringList{warning} : QStringList());
        // the older panels' passes stay silent
        messages.texts.clear();
        RecordContext v107 = RecordContext::ForPanel(107);
        v107.messages = &messages;
        StreamBytes([&](QDataStream& s) { c->CompileToPanel(s, v107); });
        QVERIFY(messages.texts.isEmpty());
    }

    // ---- Painting ----

    void frame_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("present");
        // At this size the buttons' top is 100 - 35 = 65: "+" covers x 90 to 119 and "-" x 130 to
        // 159, both y 65 to 94. The first two areas are inside corners of these, and the third
        // lies in the gap from 120 to 129.
        const QSizeF full(200, 100);
        // the buttons' tops at h - 35, "+" at 90, "-" at 130, 30 x 30
        QTest::newRow("plus button") << full << QRect(91, 66, 4, 4) << "slot" << true;
        QTest::newRow("minus button") << full << QRect(155, 90, 4, 4) << "slot" << true;
        QTest::newRow("between the buttons") << full << QRect(122, 66, 6, 28) << "slot" << false;
        QTest::newRow("top outline") << full << QRect(100, 20, 1, 1) << "slot" << true;
        QTest::newRow("left outline") << full << QRect(20, 40, 1, 1) << "slot" << true;
        QTest::newRow("bottom outline") << full << QRect(150, 60, 1, 1) << "slot" << true;
        QTest::newRow("right side open") << full << QRect(195, 25, 5, 30) << "slot" << false;
        QTest::newRow("Y+") << full << QRect(30, 76, 20, 20) << "green" << true;
        QTest::newRow("Z+") << full << QRect(0, 76, 20, 20) << "green" << true;
        const QSizeF small(40, 40);
        QTest::newRow("40 x 40: Z+") << small << QRect(0, 15, 20, 22) << "green" << true;
        QTest::newRow("40 x 40: no Y+") << small << QRect(24, 0, 16, 40) << "green" << false;
        const QSizeF narrow(19, 100);
        QTest::newRow("19 wide: outline on the left edge") << narrow << QRect(0, 22, 1, 12) << "slot" << true;
        QTest::newRow("19 wide: arrow on the left edge") << narrow << QRect(0, 45, 2, 20) << "green" << true;
        // the arrow's head spreads 9 sin 0.5 pixels to its right
        QTest::newRow("19 wide: no text") << narrow << QRect(6, 0, 13, 100) << "green" << false;
        const QSizeF low(300, 30);
        QTest::newRow("30 high: top outline on the top edge") << low << QRect(100, 0, 1, 1) << "slot" << true;
        // At this height the buttons' top would be 30 - 35 = -5. The area spans x 90 to 159, where
        // both would stand, and starts at y 3 to stay clear of the outline on the top edge.
        QTest::newRow("30 high: no buttons") << low << QRect(90, 3, 70, 24) << "slot" << false;
    }
    void frame()
    {
        QFETCH(QSizeF, size);
        QFETCH(QRect, area);
        QFETCH(QString, colour);
        QFETCH(bool, present);
        // The chart lends only its colours; its own 10 x 10 rectangle plays no part, as Painted()
        // hands over the size of the row.
        LocusChart c(QRectF(0, 0, 10, 10));
        c.slotColor = QColor(0, 0, 255);
        const QImage image = Painted(size, c);
        const QRgb wanted = colour == "slot" ? qRgb(0, 0, 255) : qRgb(0, 255, 0);
        const int found = Pixels(image, area, wanted);
        QVERIFY2(present ? found > 0 : found == 0, qPrintable(QString("%1 pixels").arg(found)));
        // Without the slot colour the area must still show the white background; if the frame were
        // not painted there at all, it would be black and the check above would pass for the wrong
        // reason.
        if (colour == "slot" && !present && size == QSizeF(200, 100))
            QVERIFY(Pixels(image, area, qRgb(255, 255, 255)) > 0);
    }

    // Only the two colours and the size change the picture.
    void paintingShowsOnlyTheFrame()
    {
        LocusChart c(QRectF(-100, -50, 200, 100));
        QImage before(200, 100, QImage::Format_RGB32);
        const auto paint = [&](QImage& image) {
            image.fill(Qt::black);
            QPainter painter(&image);
            // The chart's rectangle starts at (-100, -50), so this brings its corner to the
            // image's origin and the whole frame into view.
            painter.translate(100, 50);
            c.paint(&painter, nullptr, nullptr);
        };
        paint(before);
        Shape(&c, LocusGolden::Marked);
        // Shape() changed these two colours as well. Put back to their defaults, they leave marks,
        // registers, recipe and conditions as the only differences from the first picture.
        c.bgColor = Qt::white;
        c.slotColor = Qt::blue;
        QImage after(200, 100, QImage::Format_RGB32);
        paint(after);
        QCOMPARE(after, before);
        // The counter-check: a changed slot colour must show, or the equality above would also
        // hold for a paint() that draws nothing.
        c.slotColor = Qt::red;
        paint(after);
        QVERIFY(after != before);
    }
};

QTEST_MAIN(TestLocusChart)
#include "tst_locuschart.moc"
