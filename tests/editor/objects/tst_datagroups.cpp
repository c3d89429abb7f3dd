// The data-group display in the editor: its defaults and address roles
// (every value a bar reads is registered, nothing before V105), its value
// labels, its project record built field by field from the record table,
// its drawing (which leaves the panel record as it was) and its panel
// record for V105, V107 and V109 against golden bytes built field by field,
// nothing for the older panels.
#include "ObjectRecordProject.h"
#include "PanelFormat.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "xycurvesbars/DataGroup.h"

#include <QImage>
#include <QtTest>

namespace {

DataGroup* PlaceGroup(QGraphicsScene* scene)
{
    auto* display = new DataGroup(QRectF(-100, -60, 200, 120));
    scene->addItem(display);
    display->setPos(150, 100);
    return display;
}

// The cases of the golden panel records.
enum class GroupGolden { Default, Unit, NoMarks, NoAxis };

void Shape(DataGroup* d, GroupGolden which)
{
    switch (which) {
    case GroupGolden::Default:
        return;
    case GroupGolden::Unit:
        d->yMax = 100;
        d->yFracDigits = 2;
        d->showUnit = true;
        d->unit = "mm";
        d->showGridY = false;
        // as the dialog leaves it: the transparency is the brush's alpha too
        d->transparency = 0;
        d->SetBrushColor(QColor(192, 192, 192, 0));
        d->conditions.showGradeCtrl = {true, 0x81};
        return;
    case GroupGolden::NoMarks:
        d->showScaleYMark = false;
        d->showScaleXMark = false;
        d->readCount = 3;
        d->barCount = 6;
        d->barPen[1].fill = false;
        d->barPen[4].lineStyle = 7;
        d->barBufferNo = 7;
        return;
    case GroupGolden::NoAxis:
        d->yMin = 500;
        d->yMax = 500;
        d->barCount = 1;
        return;
    }
}

QByteArray GroupGoldenRecord(GroupGolden which)
{
    const QColor blue(Qt::blue);
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(15) << QRect(50, 40, 200, 120);
        if (which == GroupGolden::Unit)
            s << qint8(1) << qint8(0x81);
        else
            s << qint8(0);
        s << qint16(which == GroupGolden::NoMarks ? 7 : 0) << QColor(192, 192, 192, which == GroupGolden::Unit ? 0 : 255)
          << QColor(Qt::yellow) << QColor(Qt::black) << QColor(0, 128, 0);
        s << (which != GroupGolden::NoAxis);
        if (which == GroupGolden::Unit) {
            s << QVector<double>{0, 25, 50, 75, 100}
              << QVector<QString>{"0mm", "0.25mm", "0.5mm", "0.75mm", "1mm"} << qint8(4) << qint8(1) << true
              << LabelFont(10) << true << QString("mm") << true << false << 0.0 << 100.0;
        } else if (which != GroupGolden::NoAxis) {
            const bool marks = which == GroupGolden::Default;
            s << QVector<double>{0, 250, 500, 750, 1000}
              << (marks ? QVector<QString>{"0", "250", "500", "750", "1000"} : QVector<QString>()) << qint8(4)
              << qint8(1) << marks;
            if (marks)
                s << LabelFont(10) << false;
            s << true << true << 0.0 << 1000.0;
        }
        const int values = which == GroupGolden::NoMarks ? 3 : 1;
        const int bars = which == GroupGolden::NoMarks ? 6 : which == GroupGolden::NoAxis ? 1 : 3;
        QVector<QString> groups;
        for (int i = 0; i < values; ++i)
            groups << QString("Group%1").arg(i);
        s << qint8(values) << qint8(bars) << groups << (which != GroupGolden::NoMarks);
        if (which != GroupGolden::NoMarks)
            s << LabelFont(10);
        s << true << true;
        const QColor colours[] = {blue, Qt::red, Qt::green, QColor(255, 0, 255), QColor(0, 255, 255), Qt::yellow};
        for (int i = 0; i < bars; ++i) {
            QPen pen(colours[i]);
            if (i == 4)
                pen.setWidth(3);
            const bool filled = !(which == GroupGolden::NoMarks && i == 1);
            s << pen << filled;
            if (filled)
                s << colours[i];
        }
    });
}

// A project record after the type number, field by field: the bars from
// HW100 on in steps of ten, every field off its default.
QByteArray ProjectRecord(qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 30.0 << 40.0 << 200.0 << 120.0 << qint16(9);
        s << QBrush(QColor(1, 2, 3)) << qint8(128) << qint8(4);
        LocalAddr(s, false, "HW_Bit", "5.0");
        s << true;
        for (int i = 0; i < 6; ++i)
            LocalAddr(s, true, "HW", QString::number(100 + 10 * i));
        for (int i = 0; i < 6; ++i)
            s << QString("HW%1").arg(100 + 10 * i);
        LocalAddr(s, false, "HW_Bit", "5.1");
        s << false << qint8(5) << qint8(2) << qint8(3);
        s << QColor(4, 5, 6) << QColor(7, 8, 9) << QColor(10, 11, 12);
        s << false << qint8(4) << qint8(3) << true << false << qint8(12);
        s << true << qint8(5) << qint8(4) << false << true << qint8(14);
        s << qint32(-100) << qint32(100) << true;
        LocalAddr(s, true, "HW", "77");
        s << qint8(6) << qint8(1) << true << QString("mm");
        for (int i = 0; i < 6; ++i)
            s << (i % 2 == 0) << qint8(i) << QColor(i, i, i);
        s << true;
        LocalAddr(s, false, "HW_Bit", "3.4");
        s << false << true << qint8(0x05);
        s << end;
    });
}

} // namespace

class TestDataGroups : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    // The roles in use and what the collection registers for each.
    QMap<QString, QList<AddressUse>> Uses(QGraphicsItem* item, const AddressWalk& walk)
    {
        QMap<QString, QList<AddressUse>> uses;
        ObjectTypeRegistry::Find(item->type())
            ->addressRoles(item, walk, [&](bool inUse, StcAddr*, const QString& role, int, const AddressUses& u) {
                if (inUse)
                    uses.insert(role, u.uses);
            });
        return uses;
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void cleanupTestCase() { m_Project.Finish(); }
    void init() { m_Project.Open(); }
    void cleanup() { m_Project.Close(); }

    void newDisplay()
    {
        DataGroup d(QRectF(0, 0, 10, 10));
        QCOMPARE(d.GetProperties().brush.color(), QColor(192, 192, 192));
        QCOMPARE(d.readTriggerAddr.addrText, QString("0.0"));
        QCOMPARE(d.clearTriggerAddr.addrText, QString("0.1"));
        QCOMPARE(d.readStartAddr[2].addrText, QString("2"));
        QVERIFY(d.readStartAddr[5].wordFlag && d.readStartAddr[5].addrText.isEmpty());
        QCOMPARE(d.readStartText[0], QString("HW1"));
        QCOMPARE(d.barPen[3].colour, QColor(255, 0, 255));
        QVERIFY(d.barPen[5].fill);
        const ObjectType* t = ObjectTypeRegistry::Find(DataGroup::Type);
        QVERIFY(t && t->create && t->writePanelRecord && t->addressRoles && t->barBuffer);
        QCOMPARE(t->barBuffer(&d), static_cast<StcBarBuffer*>(&d));
        QCOMPARE(d.DisplayName(), QString("数据群组显示"));
    }

    // Each bar's start register is registered for the whole run of values
    // the panel reads from it, polled whatever screen is shown; the panel
    // has no data-group display before V105, so nothing is collected then.
    void addressUses()
    {
        DataGroup* d = PlaceGroup(m_Project.frame);
        d->barCount = 2;
        d->readCount = 3;
        d->dataType = DataType_Bcd32;
        d->readTriggerAutoReset = true;
        const QMap<QString, QList<AddressUse>> uses = Uses(d, AddressWalk(AddressWalk::Collection, 105));
        QCOMPARE(uses.keys(), QStringList({"-清除触发位", "-读取地址0", "-读取地址1", "-读取触发位"}));
        const QList<AddressUse> bar = uses.value("-读取地址1");
        QCOMPARE(bar.size(), 1);
        QCOMPARE(int(bar.first().words), 6);
        QVERIFY(bar.first().alwaysList);
        QCOMPARE(uses.value("-读取触发位").size(), 2);
        QCOMPARE(uses.value("-清除触发位").size(), 1);
        QVERIFY(Uses(d, AddressWalk(AddressWalk::Collection, 104)).isEmpty());
        QCOMPARE(Uses(d, AddressWalk::List).size(), 4);
    }

    // ---- Value labels ----

    void scaleLabels_data()
    {
        QTest::addColumn<int>("yMin");
        QTest::addColumn<int>("yMax");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("fraction");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("defaults") << 0 << 1000 << 4 << 0 << "" << QStringList{"0", "250", "500", "750", "1000"};
        QTest::newRow("thirds, one decimal")
            << 0 << 1000 << 3 << 1 << "" << QStringList{"0", "33.3333", "66.6667", "100"};
        QTest::newRow("two decimals and a unit")
            << 0 << 100 << 4 << 2 << "mm" << QStringList{"0mm", "0.25mm", "0.5mm", "0.75mm", "1mm"};
        QTest::newRow("negative") << -100 << 100 << 4 << 1 << "" << QStringList{"-10", "-5", "0", "5", "10"};
        QTest::newRow("a million") << 0 << 1000000 << 4 << 0 << ""
                                   << QStringList{"0", "250000", "500000", "750000", "1e+06"};
        QTest::newRow("a million, one decimal")
            << 0 << 1000000 << 4 << 1 << "" << QStringList{"0", "25000", "50000", "75000", "100000"};
    }
    void scaleLabels()
    {
        QFETCH(int, yMin);
        QFETCH(int, yMax);
        QFETCH(int, major);
        QFETCH(int, fraction);
        QFETCH(QString, unit);
        QFETCH(QStringList, labels);
        DataGroup d(QRectF(0, 0, 10, 10));
        d.yMin = yMin;
        d.yMax = yMax;
        d.majorScaleY = quint8(major);
        d.yFracDigits = quint8(fraction);
        d.showUnit = !unit.isEmpty();
        d.unit = unit;
        QCOMPARE(d.ScaleLabels(), labels);
        d.showScaleYMark = false;
        QVERIFY(d.ScaleLabels().isEmpty());
    }

    void movePoint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("moved");
        QTest::newRow("inside") << "4875" << 2 << "48.75";
        QTest::newRow("over a point") << "333.333" << 1 << "33.3333";
        QTest::newRow("zeros in front") << "5" << 2 << "0.05";
        QTest::newRow("negative") << "-12.5" << 2 << "-0.125";
        QTest::newRow("negative, zeros in front") << "-12.5" << 3 << "-0.0125";
        QTest::newRow("as many digits as places") << "12" << 2 << "0.12";
    }
    void movePoint()
    {
        QFETCH(QString, text);
        QFETCH(int, places);
        QFETCH(QString, moved);
        QCOMPARE(DataGroupData::MovePoint(text, places), moved);
    }

    // ---- Project record ----

    void recordTable()
    {
        const QByteArray record = ProjectRecord();
        DataGroup d(QRectF(1, 1, 1, 1));
        QDataStream in(record);
        PanelFormat::Pin(in);
        QCOMPARE(d.LoadFromStream(in, ReadingContext()), 0);
        QVERIFY(in.atEnd());
        QCOMPARE(d.GetProperties().brush.color(), QColor(1, 2, 3));
        QCOMPARE(d.transparency, quint8(128));
        QCOMPARE(d.dataType, quint8(4));
        QVERIFY(d.readTriggerAutoReset && !d.clearTriggerAutoReset);
        QCOMPARE(d.readStartAddr[5].addrText, QString("150"));
        QCOMPARE(d.readStartText[4], QString("HW140"));
        QCOMPARE(d.clearTriggerAddr.addrText, QString("5.1"));
        QCOMPARE(d.barCount, quint8(5));
        QCOMPARE(d.currentBar, quint8(2));
        QCOMPARE(d.readCount, quint8(3));
        QCOMPARE(d.gridColor, QColor(10, 11, 12));
        QCOMPARE(d.scaleXMarkFontSize, quint8(12));
        QCOMPARE(d.minorScaleY, quint8(4));
        QCOMPARE(d.yMin, -100);
        QVERIFY(d.spareFlag);
        QCOMPARE(d.spareAddr.addrText, QString("77"));
        QCOMPARE(d.yTotalDigits, quint8(6));
        QCOMPARE(d.unit, QString("mm"));
        QCOMPARE(d.barPen[3].lineStyle, quint8(3));
        QVERIFY(!d.barPen[3].fill && d.barPen[4].fill);
        QVERIFY(d.conditions.showBitCtrl.enable);
        QCOMPARE(d.conditions.showGradeCtrl.userLevel, quint8(5));
        // the labels follow what was read
        QCOMPARE(d.ScaleLabels().size(), 6);
        const QByteArray saved = StreamBytes([&](QDataStream& s) { d.SaveToStream(s); });
        QCOMPARE(saved.mid(4, 32), record.left(32));
        QCOMPARE(saved.mid(4 + 34), record.mid(34));
    }

    void damagedRecords_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("wrong end marker") << ProjectRecord(0x55AA);
        QTest::newRow("cut short") << ProjectRecord().left(300);
    }
    void damagedRecords()
    {
        QFETCH(QByteArray, record);
        DataGroup d(QRectF(1, 1, 1, 1));
        QDataStream in(record);
        PanelFormat::Pin(in);
        QCOMPARE(d.LoadFromStream(in, ReadingContext()), 7);
    }

    void roundTrip()
    {
        DataGroup d(QRectF(-20, -10, 40, 20));
        d.setPos(123.25, 45.5);
        Shape(&d, GroupGolden::Unit);
        d.readStartText[5] = "1:2/D/9";
        d.spareAddr.addrText = "12";
        CompareRoundTrip(&d);
    }

    // ---- Drawing ----

    // The drawing takes its labels from the same rule as the record, so a
    // display never painted writes what a painted one writes; it shows
    // three sample bars in the colours of bars 1 to 3, whatever the count.
    void drawingLeavesTheRecord()
    {
        DataGroup* d = PlaceGroup(m_Project.frame);
        Shape(d, GroupGolden::Unit);
        d->barCount = 6;
        d->barPen[3].colour = QColor(1, 2, 3);
        const QByteArray before = Compile(d, "V109");
        QImage image(200, 120, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(100, 60);
        d->paint(&painter, nullptr, nullptr);
        painter.end();
        QCOMPARE(Compile(d, "V109"), before);
        // the plot area spans x 39 to 179 of the 200 wide chart, y 4 to 97;
        // bar k stands in its k-th quarter, the lowest 40 pixels high
        const QRgb first = image.pixel(56, 75);
        const QRgb second = image.pixel(91, 75);
        const QRgb third = image.pixel(126, 75);
        QCOMPARE(first, qRgb(0, 0, 255));
        QCOMPARE(second, qRgb(255, 0, 0));
        QCOMPARE(third, qRgb(0, 255, 0));
        // a clear background leaves the frame around the chart
        QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
        QCOMPARE(image.pixel(150, 30), qRgb(255, 255, 0));
    }

    // ---- Panel record ----

    void panelRecords_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");
        QTest::newRow("defaults") << int(GroupGolden::Default) << "datagroup";
        QTest::newRow("unit, no horizontal grid, clear") << int(GroupGolden::Unit) << "datagroup_unit";
        QTest::newRow("no marks, six bars of three values") << int(GroupGolden::NoMarks) << "datagroup_nomarks";
        QTest::newRow("no value axis") << int(GroupGolden::NoAxis) << "datagroup_noaxis";
    }
    // Golden bytes from the record table, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew); the
    // panels before V105 get nothing.
    void panelRecords()
    {
        QFETCH(int, which);
        QFETCH(QString, name);
        DataGroup* d = PlaceGroup(m_Project.frame);
        Shape(d, GroupGolden(which));
        for (const char* older : {"V102", "V103", "V104"})
            QVERIFY(Compile(d, older).isEmpty());
        for (const char* version : {"V105", "V107", "V109"})
            CompareGolden("datagroups/" + name + "_" + version + ".bin", GroupGoldenRecord(GroupGolden(which)),
                          Compile(d, version));
    }

    // A count out of its range (a hand-made project) is written as the
    // nearest one the record can describe, with as many pens as it says.
    void countsOutOfRange()
    {
        DataGroup* d = PlaceGroup(m_Project.frame);
        Shape(d, GroupGolden::NoMarks);
        const QByteArray six = Compile(d, "V109");
        d->barCount = 9;
        d->readCount = 200;
        QCOMPARE(Compile(d, "V109"), six);
    }
};

QTEST_MAIN(TestDataGroups)
#include "tst_datagroups.moc"
