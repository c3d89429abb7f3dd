// History-data groups and the alarm list: their stream forms with every
// version gate, the watch-address rules and the readers' handling of
// truncated and damaged streams.
#include "AlarmItemTable.h"
#include "HisdataSampleSet.h"
#include "StreamBytes.h"
#include "TestAppDir.h"

#include <QtTest>

namespace {
// Byte-level tests that check the stream form of history groups and alarms against a second
// description of the layout written by hand. Plain field structs feed two paths: writer functions
// turn them into the expected bytes, and the To... converters turn them into the program's
// records, whose saved bytes must match. For the version gates, the writers leave fields out
// according to a form struct, the reader runs under a chosen project version, and the saved result
// is compared with the full form. The damage and truncation tests cut or falsify the same bytes
// and check the stream status and how many records were kept. A layout change therefore has to be
// made in the field struct, the writer and the converter together.
const VersionOrdinals HisdataAlarmsOrdinals = {
    {"V103T01", 40}, {"V103T02", 50},  {"V105T01", 110}, {"V106", 120},   {"V106T2", 130},
    {"V107", 140},   {"V109T02", 230}, {"V109T03", 240}, {"V110", 250},
};

// An address as the data-collection records store it inline.
struct AddrFields
{
    bool word = false;
    qint8 connection = 0;
    QString reg;
    QString text;
    // Both are absent from inline addresses of older forms. A record loaded from such a form keeps
    // 0 and 2, and the gate tests reset their expectations to these same numbers.
    qint8 hw = 0;
    qint16 station = 2;
};

// Order matters here: the two gated fields come last, after the strings. Watch addresses do not go
// through this function; WriteAlarm uses WriteAddrFields for them.
void WriteInline(QDataStream& s, const AddrFields& a, bool withStation)
{
    s << a.word << a.connection << a.reg << a.text;
    if (withStation)
        s << a.hw << a.station;
}

// The signed bytes written by WriteInline become unsigned members here. The cast keeps the bit
// pattern, so both sides still stream the same byte.
StcAddr ToAddr(const AddrFields& a)
{
    StcAddr addr;
    addr.wordFlag = a.word;
    addr.connection = quint8(a.connection);
    addr.regName = a.reg;
    addr.addrText = a.text;
    addr.hwFlag = quint8(a.hw);
    addr.station = a.station;
    return addr;
}

// ---- History-data groups ----

struct ItemFields
{
    QString names[6] = {QString(""), "lang2", "lang3", "lang4", "lang5", "lang6"};
    qint8 dataType = 0;
    qint8 showType = 0;
    AddrFields addr = {true, 0, QString(), QString(), 0, 2};
    qint8 addrCount = 1;   // stored from V103T02 on
    qint8 totalDigits = 5;
    qint8 fracDigits = 0;
    bool scaling = false;
    float gain = 1.0f;     // stored as double
    float offset = 0.0f;
};

// Counts, intervals and the percentage are held signed, as they are written; ToGroup reinterprets
// them as unsigned. Values above the signed range therefore need a cast when set, as TwoGroups
// does.
struct GroupFields
{
    QString name;
    qint16 sampleCnt = 1;
    qint8 sampleMode = 0;
    qint16 interval = 1;
    AddrFields trigger;
    bool autoReset = false;
    qint32 triggerCondition = 0;   // stored from V106 on
    bool stopSample = false;
    bool inform = false;
    AddrFields informAddr;
    qint8 percentInform = 90;
    QList<ItemFields> items;
};

// Which gated fields a project's stream carries.
struct HisForm
{
    // The version beside each flag is the first one whose streams carry the field. The default
    // form has all three and equals what saving produces.
    bool station = true;    // V107
    bool cond = true;       // V106
    bool addrCount = true;  // V103T02
};

// Builds the expected bytes without calling any save method of the records, so a change of layout
// there shows up as a difference. The group count and each item count take one byte, which limits
// test data to 255 of either.
QByteArray HisBytes(const QList<GroupFields>& groups, HisForm form = HisForm())
{
    return StreamBytes([&](QDataStream& s) {
        s << quint8(groups.size());
        for (const GroupFields& g : groups) {
            s << g.name << g.sampleCnt << g.sampleMode << g.interval;
            // The station flag applies to all three inline addresses of a group: trigger, inform
            // and item. One form can't mix addresses with and without a station.
            WriteInline(s, g.trigger, form.station);
            s << g.autoReset;
            if (form.cond)
                s << g.triggerCondition;
            s << g.stopSample << g.inform;
            WriteInline(s, g.informAddr, form.station);
            s << g.percentInform << quint8(g.items.size());
            for (const ItemFields& it : g.items) {
                for (const QString& name : it.names)
                    s << name;
                s << it.dataType << it.showType;
                WriteInline(s, it.addr, form.station);
                if (form.addrCount)
                    s << it.addrCount;
                // The explicit widening fixes eight bytes per value whatever the member type is;
                // gainIsTheWidenedFloat pins the exact bits.
                s << it.totalDigits << it.fracDigits << it.scaling << double(it.gain) << double(it.offset);
            }
        }
    });
}

// Counterpart of HisBytes: the same field values as a record instead of as bytes. A field added to
// one must be added to the other, or the comparison fails or misses it.
StcHisdataSample ToGroup(const GroupFields& g)
{
    StcHisdataSample group;
    group.name = g.name;
    // Restores the intended number: 60000 set through qint16 is held as -5536, and the cast to
    // quint16 gives 60000 again. Interval and percentInform work the same way, with 200 held as
    // -56 in a qint8.
    group.sampleCnt = quint16(g.sampleCnt);
    group.sampleMode = g.sampleMode;
    group.interval = quint16(g.interval);
    group.triggerAddr = ToAddr(g.trigger);
    group.autoReset = g.autoReset;
    group.triggerCondition = g.triggerCondition;
    group.stopSample = g.stopSample;
    group.inform = g.inform;
    group.informAddr = ToAddr(g.informAddr);
    group.percentInform = quint8(g.percentInform);
    for (const ItemFields& f : g.items) {
        StcHisdataItem item;
        for (int i = 0; i < 6; ++i)
            item.names[i] = f.names[i];
        item.dataType = f.dataType;
        item.showType = f.showType;
        item.addr = ToAddr(f.addr);
        item.addrCount = f.addrCount;
        item.totalDigits = f.totalDigits;
        item.fracDigits = f.fracDigits;
        item.scaling = f.scaling;
        item.gain = f.gain;
        item.offset = f.offset;
        group.items << item;
    }
    return group;
}

// A triggered group with two scaled items on a device, and a timed group
// without items; every field off its default.
QList<GroupFields> TwoGroups()
{
    GroupFields a;
    a.name = QString::fromUtf8("温度");
    a.sampleCnt = qint16(60000);   // above 32767: read back as unsigned
    a.sampleMode = 1;
    a.interval = qint16(40000);
    // Flag 1 and station 12 differ from the defaults 0 and 2, so a gate that wrongly reads or
    // skips them changes the result. The same holds for the station 300 of the first item, which
    // also needs more than one byte.
    a.trigger = {false, 1, "M", "100", 1, 12};
    a.autoReset = true;
    a.triggerCondition = 2;
    a.stopSample = true;
    a.inform = true;
    a.informAddr = {false, 0, "HW_Bit", "20.3", 0, 3};
    a.percentInform = qint8(200);
    ItemFields t1;
    t1.names[0] = QString::fromUtf8("炉温");
    // A null string streams as the length marker 0xFFFFFFFF with no characters. Having one in the
    // middle of the names checks that null is still null after loading and saving.
    t1.names[3] = QString();
    t1.dataType = 6;
    t1.showType = 10;
    t1.addr = {true, 2, "D", "300", 1, 300};
    t1.addrCount = 4;
    t1.totalDigits = 7;
    t1.fracDigits = 3;
    t1.scaling = true;
    t1.gain = 0.1f;
    t1.offset = -273.15f;
    ItemFields t2;
    t2.addr = {true, 0, "HW", "5", 0, 2};
    a.items = {t1, t2};
    GroupFields b;
    b.name = "Empty";
    // Zero differs from the default of 1, so this group too would expose a reader that leaves the
    // count untouched.
    b.sampleCnt = 0;
    return {a, b};
}

// ---- Alarm list ----

struct WatchFields
{
    AddrFields addr;   // StcAddr stream form
    qint8 dataType = 0;
};

// Defaults are those of a new alarm: newAlarmDefaultsStream compares them with a default
// StcAlarmItem, and AsLoaded uses them for fields an older stream lacks.
struct AlarmFields
{
    QString messages[6];
    qint8 dataType = 7;
    AddrFields addr;
    qint8 consecutive = 1;
    qint8 alarmType = 0;
    QString fixed, lower, upper;
    qint16 scanTime = 1;
    QColor colour = Qt::black;
    qint8 priority = 0;
    bool jump = false;             // stored from V107 on
    qint16 jumpIndex = -1;
    QString jumpNumber = "000";
    qint8 jumpKind = 0;
    QList<WatchFields> watch;      // stored from V109T03 on
    // The marker can't be -1, because damagedWatchCountStopsReading writes -1 as a real stored
    // count.
    qint32 storedWatchCount = -2;  // what is written as the count; -2: the list's length
};

struct AlarmListFields
{
    bool popup = false;            // these three from V107 on
    qint16 popupPos = 0;
    QString popupNumber = "000";
    QList<AlarmFields> alarms;
};

// The flags are separate because the gates don't open together: V106T2 has the station without the
// header or the jump, and V107 has all but the watch list.
struct AlarmForm
{
    bool header = true;   // V107: pop-up settings and a two-byte count
    bool station = true;  // V106T2 exactly, or V107
    bool jump = true;     // V107
    bool watch = true;    // V109T03, missing keys counting as equal
};

// Writes one alarm without the list header, so the damage test can also use it to measure how far
// the reader should get.
void WriteAlarm(QDataStream& s, const AlarmFields& a, AlarmForm form)
{
    for (const QString& m : a.messages)
        s << m;
    s << a.dataType;
    WriteInline(s, a.addr, form.station);
    s << a.consecutive << a.alarmType << a.fixed << a.lower << a.upper << a.scanTime << a.colour << a.priority;
    if (form.jump)
        s << a.jump << a.jumpIndex << a.jumpNumber << a.jumpKind;
    if (form.watch) {
        // The stored count may disagree with the entries that follow, which are written in full
        // either way. That is how a damaged count is made while the bytes behind it stay well
        // formed.
        s << (a.storedWatchCount == -2 ? qint32(a.watch.size()) : a.storedWatchCount);
        for (const WatchFields& w : a.watch) {
            WriteAddrFields(s, w.addr.word, w.addr.connection, w.addr.hw, w.addr.station, w.addr.reg, w.addr.text);
            s << w.dataType;
        }
    }
}

// Both forms end with the count, but its width differs: two bytes after the pop-up settings, or a
// single byte standing alone. Reading with the wrong form shifts everything behind it.
void WriteAlarmHeader(QDataStream& s, const AlarmListFields& list, AlarmForm form)
{
    if (form.header)
        s << list.popup << list.popupPos << list.popupNumber << quint16(list.alarms.size());
    else
        s << quint8(list.alarms.size());
}

QByteArray AlarmBytes(const AlarmListFields& list, AlarmForm form = AlarmForm())
{
    return StreamBytes([&](QDataStream& s) {
        WriteAlarmHeader(s, list, form);
        for (const AlarmFields& a : list.alarms)
            WriteAlarm(s, a, form);
    });
}

// Counterpart of WriteAlarm. A watch entry is split over two parallel lists, which must stay
// equally long; watchListWriting covers what happens when they don't.
StcAlarmItem ToAlarm(const AlarmFields& f)
{
    StcAlarmItem a;
    for (int i = 0; i < 6; ++i)
        a.messages[i] = f.messages[i];
    a.dataType = f.dataType;
    a.addr = ToAddr(f.addr);
    a.consecutiveCount = f.consecutive;
    a.alarmType = f.alarmType;
    a.fixedValue = f.fixed;
    a.lowerLimit = f.lower;
    a.upperLimit = f.upper;
    a.scanTime = f.scanTime;
    a.textColor = f.colour;
    a.priority = f.priority;
    a.jump = f.jump;
    a.jumpIndex = f.jumpIndex;
    a.jumpNumber = f.jumpNumber;
    a.jumpKind = f.jumpKind;
    for (const WatchFields& w : f.watch) {
        a.watchAddr << ToAddr(w.addr);
        a.watchDataType << w.dataType;
    }
    return a;
}

// A value alarm on a device with a jump and two watch addresses, and a bit
// alarm of the panel's memory.
AlarmListFields TwoAlarms()
{
    AlarmListFields list;
    list.popup = true;
    list.popupPos = 3;
    list.popupNumber = "012";
    AlarmFields a;
    a.messages[0] = QString::fromUtf8("温度过高");
    a.messages[1] = "Too hot";
    a.dataType = 2;
    a.addr = {true, 1, "D", "200", 1, 9};
    a.consecutive = 3;
    a.alarmType = 4;
    a.fixed = "0";
    a.lower = "-10";
    a.upper = "80";
    a.scanTime = 5;
    a.colour = QColor(255, 0, 0);
    a.priority = 2;
    a.jump = true;
    a.jumpIndex = 4;
    a.jumpNumber = "007";
    a.jumpKind = 1;
    // The second watch entry has flag 1 and station 4 while the first has flag 0 and station 9, so
    // mixed-up entries or swapped fields change the bytes.
    a.watch = {{{true, 1, "D", "210", 0, 9}, 6}, {{false, 0, "HW_Bit", "3.1", 1, 4}, 7}};
    AlarmFields b;
    b.messages[0] = "Door open";
    b.addr = {false, 0, "HW_Bit", "1.0", 0, 2};
    list.alarms = {a, b};
    return list;
}

// The record a stream of an older form loads into: the fields it does not
// carry keep the defaults of a new record.
AlarmListFields AsLoaded(AlarmListFields list, AlarmForm form)
{
    const AlarmListFields fresh;
    const AlarmFields freshAlarm;
    if (!form.header) {
        list.popup = fresh.popup;
        list.popupPos = fresh.popupPos;
        list.popupNumber = fresh.popupNumber;
    }
    for (AlarmFields& a : list.alarms) {
        // Resetting the alarm's own address is enough: the forms used without a station carry no
        // watch list either, so no watch address needs the same treatment.
        if (!form.station) {
            a.addr.hw = 0;
            a.addr.station = 2;
        }
        if (!form.jump) {
            a.jump = freshAlarm.jump;
            a.jumpIndex = freshAlarm.jumpIndex;
            a.jumpNumber = freshAlarm.jumpNumber;
            a.jumpKind = freshAlarm.jumpKind;
        }
        // With the list cleared and the stored count left at its marker, the expected record is
        // written with a watch count of 0.
        if (!form.watch)
            a.watch.clear();
    }
    return list;
}

} // namespace

// Test columns hold their values in QVariant, so QFETCH needs both form types known to the
// meta-type system. The macro has to stand outside the unnamed namespace, at global scope.
Q_DECLARE_METATYPE(HisForm)
Q_DECLARE_METATYPE(AlarmForm)

class TestHisdataAlarms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void groupsStreamAsFieldTable_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("no groups: one byte") << 0;
        QTest::newRow("group with two items") << 1;
        QTest::newRow("two groups") << 2;
    }
    void groupsStreamAsFieldTable()
    {
        QFETCH(int, count);
        // The version table and the current project apply while this object lives, so it is
        // created before any load. V110 has the highest ordinal, which opens every gate.
        ScopedVersionTable versions(HisdataAlarmsOrdinals, "V110");
        const QList<GroupFields> groups = TwoGroups().mid(0, count);
        const QByteArray golden = HisBytes(groups);
        HisdataSampleSet set;
        for (const GroupFields& g : groups)
            set.groups << ToGroup(g);
        // Saving is checked against the hand-written bytes first. Only then is the load judged by
        // saving again, since a save that drops a field would hide a load that drops it too.
        QCOMPARE(SaveBytes(set), golden);
        if (count == 0)
            QCOMPARE(golden, QByteArray(1, '\0'));

        HisdataSampleSet back;
        back.groups << ToGroup(TwoGroups()[1]);   // loading replaces what the set held
        bool atEnd = false;
        QCOMPARE(LoadBytes(back, golden, &atEnd), QDataStream::Ok);
        // An Ok status alone would also result from a reader that leaves bytes unread, so reaching
        // the end is checked separately.
        QVERIFY(atEnd);
        QCOMPARE(back.groups.size(), count);
        QCOMPARE(SaveBytes(back), golden);
        if (count > 0) {
            QCOMPARE(back.groups[0].sampleCnt, 60000);
            QCOMPARE(back.groups[0].interval, 40000);
            QCOMPARE(back.groups[0].percentInform, 200);
            QCOMPARE(back.groups[0].items[0].gain, 0.1f);
        }
    }

    void newDefaultsStream()
    {
        // a new group and a new item, as the field tables give them
        GroupFields g;
        // One default item is included so that the defaults of the group and of the item are both
        // compared through the bytes.
        g.items = {ItemFields()};
        StcHisdataSample group;
        // what a new group opens with in its dialog, by the record's names
        QCOMPARE(group.name, QString());
        QCOMPARE(group.sampleCnt, 1);
        QCOMPARE(group.sampleMode, quint8(0));
        QCOMPARE(group.interval, 1);
        QCOMPARE(group.triggerCondition, 0);
        QVERIFY(!group.autoReset && !group.stopSample && !group.inform);
        QCOMPARE(group.percentInform, 90);
        QVERIFY(!group.triggerAddr.wordFlag && !group.informAddr.wordFlag);
        group.items << StcHisdataItem();
        HisdataSampleSet set;
        set.groups << group;
        QCOMPARE(SaveBytes(set), HisBytes({g}));
    }

    void gainIsTheWidenedFloat()
    {
        StcHisdataItem item;
        item.gain = 0.1f;
        // The expected value is the float rounded first and then widened. The double literal 0.1
        // would give 3fb999999999999a instead, so a record that kept the gain as a double would
        // fail here.
        const QByteArray bytes = StreamBytes([&](QDataStream& s) { item.SaveToStream(s); });
        // gain and offset close the record: the double of the float 0.1, then 0.0
        QCOMPARE(bytes.right(16).toHex(), QByteArray("3fb99999a0000000" "0000000000000000"));
    }

    void groupVersionGates_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<HisForm>("form");
        QTest::newRow("V103T01: no address count") << "V103T01" << HisForm{false, false, false};
        QTest::newRow("V103T02") << "V103T02" << HisForm{false, false, true};
        QTest::newRow("V105T01: no trigger condition") << "V105T01" << HisForm{false, false, true};
        QTest::newRow("V106: condition, no station") << "V106" << HisForm{false, true, true};
        // Groups still have no station at V106T2, unlike alarms, which read it at exactly this
        // version. The two station gates must not be merged into one.
        QTest::newRow("V106T2") << "V106T2" << HisForm{false, true, true};
        QTest::newRow("V107") << "V107" << HisForm{true, true, true};
        // V099 has no entry in the ordinal table, and the row expects all three gates closed, the
        // same form as V103T01.
        QTest::newRow("unlisted project counts as oldest") << "V099" << HisForm{false, false, false};
    }
    void groupVersionGates()
    {
        QFETCH(QString, project);
        QFETCH(HisForm, form);
        ScopedVersionTable versions(HisdataAlarmsOrdinals, project);
        QList<GroupFields> groups = TwoGroups();
        HisdataSampleSet set;
        bool atEnd = false;
        QCOMPARE(LoadBytes(set, HisBytes(groups, form), &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        // Turns the written values into what a load should leave: each field the form lacks falls
        // back to its default. For V103T01 the first item's address count goes from 4 to 1 and its
        // station from 300 to 2.
        for (GroupFields& g : groups) {
            if (!form.cond)
                g.triggerCondition = 0;
            for (AddrFields* a : {&g.trigger, &g.informAddr}) {
                if (!form.station) {
                    a->hw = 0;
                    a->station = 2;
                }
            }
            for (ItemFields& it : g.items) {
                if (!form.station) {
                    it.addr.hw = 0;
                    it.addr.station = 2;
                }
                if (!form.addrCount)
                    it.addrCount = 1;
            }
        }
        // The expected bytes use the full form although an old project is active: saving writes
        // all fields, and the version only steers reading.
        QCOMPARE(SaveBytes(set), HisBytes(groups));
    }

    void truncatedGroupsFail()
    {
        ScopedVersionTable versions(HisdataAlarmsOrdinals, "V110");
        const QByteArray golden = HisBytes(TwoGroups());
        // End of the first group in the full stream. The count byte differs between the two
        // streams but its length doesn't, so the size can serve as an offset.
        const int firstEnd = HisBytes(TwoGroups().mid(0, 1)).size();
        // Tries each proper prefix of at least one byte; the full length is left out because it
        // loads without error.
        for (int cut = 1; cut < golden.size(); ++cut) {
            HisdataSampleSet set;
            QVERIFY2(LoadBytes(set, golden.left(cut)) != QDataStream::Ok, qPrintable(QString::number(cut)));
            // A group cut in the middle is not kept, while one read completely before the cut is.
            // At cut == firstEnd the first group is whole, so one remains, yet the status is an
            // error because a second was announced.
            QCOMPARE(set.groups.size(), cut < firstEnd ? 0 : 1);
        }
    }

    void alarmsStreamAsFieldTable_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("no alarms") << 0;
        QTest::newRow("value alarm with watch list") << 1;
        QTest::newRow("two alarms") << 2;
    }
    void alarmsStreamAsFieldTable()
    {
        QFETCH(int, count);
        ScopedVersionTable versions(HisdataAlarmsOrdinals, "V110");
        AlarmListFields list = TwoAlarms();
        list.alarms = list.alarms.mid(0, count);
        // Also puts the pop-up settings back to their defaults, so that the empty case can be
        // compared with a fixed byte string.
        if (count == 0)
            list = AlarmListFields();
        const QByteArray golden = AlarmBytes(list);
        AlarmItemTable table;
        table.popupOnAlarm = list.popup;
        table.popupPos = list.popupPos;
        table.popupNumber = list.popupNumber;
        for (const AlarmFields& a : list.alarms)
            table.alarms << ToAlarm(a);
        QCOMPARE(SaveBytes(table), golden);
        if (count == 0) {
            // false, int16 0, "000", int16 0
            QCOMPARE(golden.toHex(), QByteArray("00" "0000" "00000006" "003000300030" "0000"));
        }

        AlarmItemTable back;
        // The table starts with one alarm so that a load which appends would be noticed: the row
        // without alarms would end with 1 instead of 0.
        back.alarms << ToAlarm(TwoAlarms().alarms[1]);
        bool atEnd = false;
        QCOMPARE(LoadBytes(back, golden, &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(back.alarms.size(), count);
        QCOMPARE(SaveBytes(back), golden);
    }

    void newAlarmDefaultsStream()
    {
        AlarmListFields list;
        list.alarms = {AlarmFields()};
        AlarmItemTable table;
        table.alarms << StcAlarmItem();
        QCOMPARE(SaveBytes(table), AlarmBytes(list));
    }

    // Watch lists the reader could not take back are written with count 0.
    void watchListWriting_data()
    {
        QTest::addColumn<int>("addrs");
        QTest::addColumn<int>("types");
        QTest::addColumn<int>("written");
        QTest::newRow("eight") << 8 << 8 << 8;
        // Eight is the largest count the reader accepts. A ninth entry makes the save drop the
        // whole list, not just the surplus.
        QTest::newRow("nine addresses") << 9 << 9 << 0;
        QTest::newRow("lengths differ") << 2 << 1 << 0;
        QTest::newRow("none") << 0 << 0 << 0;
    }
    void watchListWriting()
    {
        QFETCH(int, addrs);
        QFETCH(int, types);
        QFETCH(int, written);
        ScopedVersionTable versions(HisdataAlarmsOrdinals, "V110");
        StcAlarmItem alarm;
        AlarmFields expected;
        for (int i = 0; i < addrs; ++i) {
            StcAddr a;
            a.regName = "HW";
            a.addrText = QString::number(i);
            alarm.watchAddr << a;
            // Expected entries exist only up to the written number: with 2 addresses and 1 type,
            // written is 0 and the list stays empty. Flag 0 and station 2 are the StcAddr
            // defaults, which the loop above leaves unset.
            if (i < written)
                expected.watch << WatchFields{{false, 0, "HW", QString::number(i), 0, 2}, qint8(i)};
        }
        for (int i = 0; i < types; ++i)
            alarm.watchDataType << qint8(i);
        AlarmItemTable table;
        table.alarms << alarm;
        AlarmListFields list;
        list.alarms = {expected};
        QCOMPARE(SaveBytes(table), AlarmBytes(list));
    }

    void alarmVersionGates_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<VersionOrdinals>("ordinals");
        QTest::addColumn<AlarmForm>("form");
        QTest::newRow("V106: one-byte count, no station")
            << "V106" << HisdataAlarmsOrdinals << AlarmForm{false, false, false, false};
        QTest::newRow("V106T2 reads the station") << "V106T2" << HisdataAlarmsOrdinals << AlarmForm{false, true, false, false};
        QTest::newRow("V107") << "V107" << HisdataAlarmsOrdinals << AlarmForm{true, true, true, false};
        QTest::newRow("V109T02: no watch list") << "V109T02" << HisdataAlarmsOrdinals << AlarmForm{true, true, true, false};
        QTest::newRow("V109T03") << "V109T03" << HisdataAlarmsOrdinals << AlarmForm{true, true, true, true};
        // the watch gate counts a missing key as equal, the others as 0
        VersionOrdinals noWatchKey = HisdataAlarmsOrdinals;
        // Key and ordinal must both match the entry in the table. If the ordinal changes there but
        // not here, nothing is removed and the row no longer tests a missing key.
        noWatchKey.removeAll({"V109T03", 240});
        QTest::newRow("V107, watch key missing") << "V107" << noWatchKey << AlarmForm{true, true, true, true};
        VersionOrdinals noV107Key = HisdataAlarmsOrdinals;
        noV107Key.removeAll({"V107", 140});
        // With its key missing, V107 counts as 0, so V106 with ordinal 120 passes the header,
        // station and jump gates. The watch key is still listed with 240, which keeps that gate
        // closed.
        QTest::newRow("V106, V107 key missing") << "V106" << noV107Key << AlarmForm{true, true, true, false};
    }
    void alarmVersionGates()
    {
        QFETCH(QString, project);
        QFETCH(VersionOrdinals, ordinals);
        QFETCH(AlarmForm, form);
        ScopedVersionTable versions(ordinals, project);
        const AlarmListFields list = TwoAlarms();
        AlarmItemTable table;
        bool atEnd = false;
        QCOMPARE(LoadBytes(table, AlarmBytes(list, form), &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        // As with the groups, saving gives the full form for each project version, so the expected
        // bytes use the default form and AsLoaded supplies the values of the fields that were not
        // read.
        QCOMPARE(SaveBytes(table), AlarmBytes(AsLoaded(list, form)));
    }

    // A watch count outside 0..8 only comes from damage: reading stops right
    // after it with the stream marked corrupt, and that alarm and the ones
    // after it are not taken over.
    void damagedWatchCountStopsReading_data()
    {
        QTest::addColumn<int>("watchCount");
        QTest::newRow("9") << 9;
        QTest::newRow("-1") << -1;
        QTest::newRow("2^31-1") << 0x7FFFFFFF;
    }
    void damagedWatchCountStopsReading()
    {
        QFETCH(int, watchCount);
        ScopedVersionTable versions(HisdataAlarmsOrdinals, "V110");
        AlarmListFields list = TwoAlarms();
        AlarmFields damaged = list.alarms[1];
        // Nine real entries follow the count, so for the value 9 the data would suffice. The
        // reader has to reject the number itself and can't rely on running out of bytes.
        for (int i = 0; i < 9; ++i)
            damaged.watch << list.alarms[0].watch[0];
        damaged.storedWatchCount = watchCount;
        // An intact alarm on each side of the damaged one shows both halves of the rule: the
        // earlier one is kept, the later one is not reached.
        list.alarms = {list.alarms[0], damaged, list.alarms[1]};
        const AlarmForm form;
        const QByteArray bytes = AlarmBytes(list, form);
        // Measures the offset just behind the damaged count by writing the same stream up to
        // there. Clearing the list removes the entries but leaves storedWatchCount set, so the
        // four bytes of the count are still included.
        const qint64 stopAt = StreamBytes([&](QDataStream& s) {
                                  WriteAlarmHeader(s, list, form);
                                  WriteAlarm(s, list.alarms[0], form);
                                  AlarmFields upToCount = damaged;
                                  upToCount.watch.clear();
                                  WriteAlarm(s, upToCount, form);
                              }).size();

        AlarmItemTable table;
        // The stream is opened here instead of through LoadBytes because its position is needed
        // after the load. Pin must come before the first read so that the stream's format settings
        // are in place.
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QCOMPARE(table.LoadFromStream(s, ReadingContext()), 0);
        QCOMPARE(s.status(), QDataStream::ReadCorruptData);
        QCOMPARE(s.device()->pos(), stopAt);
        QCOMPARE(table.alarms.size(), 1);
        // The jump number tells which alarm survived: the first has 007, the other two the default
        // 000.
        QCOMPARE(table.alarms[0].jumpNumber, QString("007"));
    }

    void truncatedAlarmsFail()
    {
        ScopedVersionTable versions(HisdataAlarmsOrdinals, "V110");
        const AlarmListFields list = TwoAlarms();
        const QByteArray golden = AlarmBytes(list);
        AlarmListFields first = list;
        first.alarms = first.alarms.mid(0, 1);
        // the header's count differs, not its length
        const int firstEnd = AlarmBytes(first).size();
        // The same scheme as for the groups: a cut inside the header or the first alarm leaves no
        // alarm, and any later cut leaves exactly one.
        for (int cut = 1; cut < golden.size(); ++cut) {
            AlarmItemTable table;
            QVERIFY2(LoadBytes(table, golden.left(cut)) != QDataStream::Ok, qPrintable(QString::number(cut)));
            QCOMPARE(table.alarms.size(), cut < firstEnd ? 0 : 1);
        }
    }
};

// The test class is defined in a .cpp file, so its moc file has to be included here, after the
// class, for the Q_OBJECT parts to be compiled.
QTEST_MAIN(TestHisdataAlarms)
#include "tst_hisdata_alarms.moc"
