// The registers the built files point at. The parameter files of every
// panel version are decoded from their layouts, and each register they name
// is looked up through the same version's communication file: its image
// place must be the place of the register the project names there. A
// project whose PLC image changes between versions (a flashing bit from
// V107 on, an alarm's watch address from V109 on) shows any file that kept
// an older version's places, whatever build-fitting table lies beside the
// editor.
#include "AlarmItemTable.h"
#include "ClockSync.h"
#include "CommConnect.h"
#include "CommData.h"
#include "DataTypes.h"
#include "EditorGlobals.h"
#include "ExtendCommParam.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "FramedMacro.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "HMIStatus.h"
#include "HisdataSampleSet.h"
#include "LogVarTable.h"
#include "MacroData.h"
#include "MacroPlaceVersions.h"
#include "MainWindow.h"
#include "OutputRows.h"
#include "PLCControl.h"
#include "PlcAddr.h"
#include "ProjectShell.h"
#include "QNProject.h"
#include "StcMacro.h"
#include "StcMacroVar.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"

#include "charts/TrendChart.h"
#include "charts/XYTrendChart.h"
#include "lamps/BitLight.h"
#include "xycurvesbars/DataGroup.h"

#include <QColor>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QStringList FileKinds = {"CommData", "HMIConfig", "Hisdata", "AlarmData", "RecipeData", "LogData",
                               "FrameData", "DialogData", "SysDialogData"};

// A build-fitting table with 1 for every kind and version but `copies`
// ("Kind/version"), which hold 0.
QByteArray FittingTable(const QStringList& copies = {})
{
    QByteArray table;
    for (const QString& kind : FileKinds) {
        table += "[" + kind.toLatin1() + "]\n";
        for (int version = 102; version <= 109; ++version)
            table += QByteArray::number(version)
                     + (copies.contains(QString("%1/%2").arg(kind).arg(version)) ? "=0\n" : "=1\n");
    }
    return table;
}

// The table that was installed with the editor: it took these files from
// the previous version's folder.
QByteArray FormerlyInstalledTable()
{
    return FittingTable({"HMIConfig/106", "HMIConfig/108", "Hisdata/103", "Hisdata/104", "Hisdata/107",
                         "Hisdata/108", "Hisdata/109", "AlarmData/103", "AlarmData/104", "AlarmData/105",
                         "AlarmData/106", "AlarmData/108", "RecipeData/104", "RecipeData/109", "LogData/103",
                         "LogData/104", "LogData/105", "LogData/106", "LogData/107", "LogData/108",
                         "LogData/109"});
}

// ---- The panel files, read from their layouts ----

struct Triple
{
    quint16 attribute = 0;
    quint16 address = 0;
    quint16 sendCode = 0;
};

struct MapEntry
{
    quint16 station = 0;
    quint8 regCode = 0;
    quint8 bitMode = 0;
    quint8 words = 0;
    quint8 bitNo = 0;
    quint16 dev = 0;
    quint16 image = 0;
};

struct Channel
{
    QList<MapEntry> readMap;
    QList<MapEntry> writeMap;
};

class Reader
{
public:
    explicit Reader(const QByteArray& bytes)
        : m_Bytes(bytes)
        , m_Stream(&m_Bytes, QIODevice::ReadOnly)
    {
        m_Stream.setVersion(QDataStream::Qt_5_6);
    }

    qint8 I8() { qint8 v = 0; m_Stream >> v; return v; }
    qint16 I16() { qint16 v = 0; m_Stream >> v; return v; }
    qint32 I32() { qint32 v = 0; m_Stream >> v; return v; }
    bool Bool() { bool v = false; m_Stream >> v; return v; }
    double Double() { double v = 0; m_Stream >> v; return v; }
    QString Text() { QString v; m_Stream >> v; return v; }
    template<typename T>
    T Value() { T v; m_Stream >> v; return v; }
    Triple Reg()
    {
        Triple t;
        m_Stream >> t.attribute >> t.address >> t.sendCode;
        return t;
    }
    QList<quint16> Positions()
    {
        QList<quint16> list;
        for (qint32 n = I32(); n > 0 && Ok(); --n)
            list << quint16(I16());
        return list;
    }
    // Whole and read to its end.
    bool Done() const { return Ok() && m_Stream.atEnd(); }
    bool Ok() const { return m_Stream.status() == QDataStream::Ok; }
    bool EndByte() { return quint8(I8()) == 0xCD; }

private:
    QByteArray m_Bytes;
    QDataStream m_Stream;
};

MapEntry ReadEntry(Reader& r, int version)
{
    MapEntry e;
    if (version >= 103) {
        r.I8();  // indirect station
        e.station = quint16(r.I16());
    } else {
        e.station = quint8(r.I8());
    }
    e.regCode = quint8(r.I8());
    e.bitMode = quint8(r.I8());
    e.words = quint8(r.I8());
    e.bitNo = quint8(r.I8());
    e.dev = quint16(r.I16());
    e.image = quint16(r.I16());
    return e;
}

QList<MapEntry> ReadMap(Reader& r, int version)
{
    QList<MapEntry> map;
    for (qint32 n = r.I32(); n > 0 && r.Ok(); --n)
        map << ReadEntry(r, version);
    return map;
}

// The master channels of a communication file, by slot (0 COM1, 1 COM2, 2
// Ethernet); false when the file does not read to its end.
bool ReadComData(const QByteArray& bytes, int version, int frames, int windows, QMap<int, Channel>& channels)
{
    Reader r(bytes);
    r.I16();  // image size
    if (version >= 104) {
        for (qint32 n = r.I32(); n > 0 && r.Ok(); --n)
            r.Positions();
    }
    if (version >= 108) {
        r.I16();
        r.Value<QStringList>();
    }
    const int slotCount = version >= 104 ? 6 : 4;
    for (int slot = 0; slot < slotCount && r.Ok(); ++slot) {
        const quint8 marker = quint8(r.I8());
        if (marker == 18)
            continue;
        if (marker == 0xAC || slot >= 4) {
            r.Text();
            if (!r.EndByte())
                return false;
            continue;
        }
        if (marker != 0xAB)
            return false;
        r.I8();  // protocol
        if (version == 103)
            r.I8();
        if (version >= 104)
            r.Text();
        if (slot == 2) {
            r.Text();
            r.I16();
        }
        r.I16();  // read length
        if (version >= 109)
            r.I16();
        r.I16();  // block gap
        r.Positions();
        for (int i = 0; i < frames + windows; ++i)
            r.Positions();
        if (version >= 109) {
            auto tables = [&r] {
                for (qint32 n = r.I32(); n > 0 && r.Ok(); --n)
                    r.Positions();
            };
            tables();
            for (int outer = 0; outer < 2; ++outer)
                for (qint32 n = r.I32(); n > 0 && r.Ok(); --n)
                    tables();
            tables();
        }
        Channel channel;
        channel.readMap = ReadMap(r, version);
        channel.writeMap = ReadMap(r, version);
        if (!r.EndByte())
            return false;
        channels.insert(slot, channel);
    }
    return r.Done();
}

// The registers a parameter file names, by what it names them for.
using References = QList<std::pair<QString, Triple>>;

bool ReadParameter(const QByteArray& bytes, int version, References& refs)
{
    Reader r(bytes);
    for (int i = 0, words = version >= 105 ? 30 : 28; i < words; ++i)
        r.I16();
    r.I8();
    r.Text();
    for (qint32 n = r.I32(); n > 0 && r.Ok(); --n) {
        r.I8();
        r.Text();
        r.Text();
        if (version >= 104)
            r.Bool();
    }
    if (version >= 107) {
        r.Bool();
        r.I16();
    }
    const qint8 userFlags = r.I8();
    if (userFlags & 1)
        refs.append({"current user level", r.Reg()});
    if (userFlags & 2)
        refs.append({"user selection", r.Reg()});
    r.I8();
    if (version >= 105)
        r.I8();
    r.I16();
    r.I16();
    r.I16();
    r.Bool();
    const qint8 switching = r.I8();
    if (switching & 1)
        refs.append({"current frame", r.Reg()});
    if (switching & 2) {
        if (version >= 104) {
            for (int n = r.I8(); n > 0 && r.Ok(); --n) {
                const Triple word = r.Reg();
                refs.append({r.Bool() ? "word switching reset" : "word switching", word});
                r.I8();
            }
        } else if (version == 103) {
            const Triple word = r.Reg();
            refs.append({r.Bool() ? "word switching reset" : "word switching", word});
        } else {
            refs.append({"word switching", r.Reg()});
        }
    }
    if (switching & 4) {
        for (int n = r.I8(); n > 0 && r.Ok(); --n) {
            const Triple bit = r.Reg();
            r.Bool();
            r.I8();
            refs.append({r.Bool() ? "bit switching reset" : "bit switching", bit});
            if (version >= 104)
                r.I8();
        }
    }
    r.I8();
    r.I8();
    r.I8();
    if (version >= 104)
        r.Text();
    if (r.Bool())
        refs.append({"language", r.Reg()});
    r.I8();
    if (r.Bool()) {
        const bool fromPlc = r.Bool();
        const bool triggered = r.Bool();
        r.I8();
        refs.append({fromPlc ? "clock" : "clock written", r.Reg()});
        if (triggered)
            refs.append({"clock trigger", r.Reg()});
    }
    r.Bool();
    r.Value<QColor>();
    if (version >= 104) {
        r.Bool();
        r.I8();
    }
    if (version >= 105) {
        r.Bool();
        r.Text();
        r.Bool();
        r.Text();
    }
    // the real-time trend charts: every curve from V109 on, the first below
    for (qint32 n = r.I32(); n > 0 && r.Ok(); --n) {
        const bool triggerReset = r.Bool();
        const bool clearReset = r.Bool();
        const int curves = r.I8();
        if (version >= 109) {
            r.I32();
            r.Bool();
            r.Bool();
            r.I32();
            r.I8();
        } else {
            r.I16();
        }
        for (int c = 0; c < (version >= 109 ? curves : 1) && r.Ok(); ++c)
            refs.append({"trend curve", r.Reg()});
        refs.append({triggerReset ? "trend trigger reset" : "trend trigger", r.Reg()});
        refs.append({clearReset ? "trend clear reset" : "trend clear", r.Reg()});
    }
    // the XY trend charts, from V109 on
    for (qint32 n = version >= 109 ? r.I32() : 0; n > 0 && r.Ok(); --n) {
        r.I32();
        const int curves = r.I8();
        r.I32();
        r.Bool();
        r.Bool();
        const bool triggerReset = r.Bool();
        const bool clearReset = r.Bool();
        refs.append({triggerReset ? "xy trigger reset" : "xy trigger", r.Reg()});
        refs.append({clearReset ? "xy clear reset" : "xy clear", r.Reg()});
        for (int c = 0; c < curves && r.Ok(); ++c) {
            refs.append({"xy x", r.Reg()});
            refs.append({"xy y", r.Reg()});
        }
    }
    // the data groups, from V105 on
    for (qint32 n = version >= 105 ? r.I32() : 0; n > 0 && r.Ok(); --n) {
        const bool triggerReset = r.Bool();
        const bool clearReset = r.Bool();
        r.I8();
        r.I8();
        for (qint32 bar = r.I32(); bar > 0 && r.Ok(); --bar)
            refs.append({"bar", r.Reg()});
        refs.append({triggerReset ? "bar trigger reset" : "bar trigger", r.Reg()});
        refs.append({clearReset ? "bar clear reset" : "bar clear", r.Reg()});
    }
    return r.EndByte() && r.Done();
}

bool ReadHsParam(const QByteArray& bytes, int version, References& refs)
{
    Reader r(bytes);
    r.Bool();
    const qint32 groups = r.I32();
    for (qint32 g = 0; g < groups && r.Ok(); ++g) {
        r.Bool();
        r.Bool();
        const bool periodic = r.Bool();
        r.I16();
        const Triple trigger = r.Reg();
        if (!periodic)
            refs.append({"history trigger", trigger});
        r.Bool();
        r.I32();
        r.I32();
        const Triple notification = r.Reg();
        if (notification.attribute || notification.address || notification.sendCode)
            refs.append({"history notification", notification});
        for (qint32 n = r.I32(); n > 0 && r.Ok(); --n)
            refs.append({"history item", r.Reg()});
        r.Text();
    }
    if (version >= 106)
        for (qint32 n = r.I32(); n > 0 && r.Ok(); --n)
            r.I32();
    if (version >= 105) {
        for (qint32 n = r.I32(); n > 0 && r.Ok(); --n) {
            for (qint32 i = r.I32(); i > 0 && r.Ok(); --i)
                r.I8();
            for (qint32 i = r.I32(); i > 0 && r.Ok(); --i)
                r.Bool();
            for (int list = 0; list < 2; ++list)
                for (qint32 i = r.I32(); i > 0 && r.Ok(); --i)
                    r.Double();
        }
    }
    return r.EndByte() && r.Done();
}

bool ReadAlarmParam(const QByteArray& bytes, int version, References& refs)
{
    Reader r(bytes);
    r.Bool();
    if (version >= 107) {
        r.Bool();
        r.I16();
    }
    for (int n = quint16(r.I16()); n > 0 && r.Ok(); --n) {
        r.I8();
        r.I16();
        refs.append({"alarm", r.Reg()});
        r.Value<QVariant>();
        r.Value<QVariant>();
        r.Value<QColor>();
        r.Value<QStringList>();
        if (version >= 107) {
            r.Bool();
            r.I8();
            r.I16();
        }
        if (version >= 109)
            for (qint32 w = r.I32(); w > 0 && r.Ok(); --w)
                refs.append({"alarm watch", r.Reg()});
    }
    return r.EndByte() && r.Done();
}

bool ReadLogParam(const QByteArray& bytes, References& refs)
{
    Reader r(bytes);
    if (r.Bool()) {
        for (int n = quint16(r.I16()); n > 0 && r.Ok(); --n) {
            r.Text();
            r.Bool();
            refs.append({"log variable", r.Reg()});
        }
    }
    return r.EndByte() && r.Done();
}

// A project without recipe groups: the header and the control words.
bool ReadRecipeParam(const QByteArray& bytes, References& refs)
{
    Reader r(bytes);
    if (r.Bool() || r.I16() != 0)
        return false;
    const qint8 flags = r.I8();
    if (flags & 1)
        refs.append({"current ratio", r.Reg()});
    if (flags & 2)
        refs.append({"recipe change", r.Reg()});
    if (flags & 4)
        refs.append({"recipe write", r.Reg()});
    return r.Done();
}

// The device register at a PLC image place, by the maps of the
// communication file: "MW30" (word), "MW12.3" (bit of a word), "MB20"
// (coil). A reference that no map entry covers names nothing; one that
// several entries cover must name one register. The send code of a
// register that the panel `writes` names its write target too (a register
// only read keeps the code 0 of a new triple).
QString DeviceRegister(const QMap<int, Channel>& channels, const Triple& t, bool writes)
{
    if (((t.attribute >> 7) & 7) != 1)
        return "not in the PLC image";
    const int bit = t.attribute & 15;
    const bool bitValue = ((t.attribute >> 13) & 7) == 6;
    QSet<QString> named;
    auto word = [&](const MapEntry& e, int offset) {
        const QString text = QString("MW%1").arg(e.dev + offset);
        return bitValue ? text + QString(".%1").arg(bit) : text;
    };
    for (const Channel& channel : channels) {
        for (const MapEntry& e : channel.readMap) {
            if (e.bitMode == 2) {
                const int first = e.image * 16 + e.bitNo, at = t.address * 16 + bit;
                if (bitValue && at >= first && at < first + e.words)
                    named << QString("MB%1").arg(e.dev + at - first);
            } else if (t.address >= e.image && t.address < e.image + e.words) {
                named << word(e, t.address - e.image);
            }
        }
    }
    if (writes && t.sendCode > 0x7FFF) {
        named << "a register never sent";
    } else if (writes) {
        const QList<MapEntry> writes = channels.value(t.sendCode >> 13).writeMap;
        const int index = t.sendCode & 0x1FFF;
        if (index >= writes.size())
            return "a send code past the write map";
        const MapEntry& e = writes.at(index);
        if (e.image != t.address || (e.bitMode == 2 && e.bitNo != bit))
            named << "a write target elsewhere in the image";
        else
            named << (e.bitMode == 2 ? QString("MB%1").arg(e.dev) : word(e, 0));
    }
    if (named.size() != 1)
        return named.isEmpty() ? QString("nothing") : QStringList(named.values()).join(" and ");
    return *named.begin();
}

} // namespace

class TestBuiltRegisters : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    HMI* m_Root = nullptr;
    bool m_EverySetting = false;

    QString RunTime() const { return g_MakeDir + "/RunTime"; }

    // A Modbus device on COM1; one frame with a bit lamp that flashes by a
    // coil; a history-data group triggered by a coil, with a notification
    // coil and a float item; a log variable; the recipe-change word; the
    // language word; an alarm that watches a word below all the others.
    void MakeProject()
    {
        HConnect& com1 = *m_Root->commConnect->connects[1];
        com1.enabled = true;
        com1.firm = "Modbus";
        com1.model = "Modbus RTU Master";
        // the device's registers, as the connection settings give them
        CommData::GetRegTypeList(com1.firm, com1.model, com1.regTypes);

        Frame* main = m_Root->editForm->NewFrame(1, "Main");
        auto* lamp = new BitLight(QRectF(0, 0, 80, 40));
        lamp->readAddr = PlcAddr(false, "MB", "2");
        lamp->onFlashing.mode = 2;
        lamp->onFlashing.bitUsed = true;
        lamp->onFlashing.bit = PlcAddr(false, "MB", "10");
        main->addItem(lamp);
        m_Root->editForm->AddToControlList(lamp);

        StcHisdataSample group;
        group.name = "G";
        group.sampleMode = 1;
        group.triggerAddr = PlcAddr(false, "MB", "20");
        group.autoReset = true;
        group.inform = true;
        group.informAddr = PlcAddr(false, "MB", "25");
        StcHisdataItem item;
        item.dataType = 6;  // float: two words
        item.addr = PlcAddr(true, "MW", "30");
        group.items << item;
        m_Root->hisdataSampleSet->groups << group;

        StcLogVarItem variable;
        variable.name = "V";
        variable.addrType = 1;
        variable.addr = PlcAddr(true, "MW", "40");
        m_Root->logVarTable->variables << variable;

        m_Root->plcControl->ctrlChangeRecipe = true;
        m_Root->plcControl->addrChangeRecipe = PlcAddr(true, "MW", "50");
        m_Root->hmiStatus->enCurLang = true;
        m_Root->hmiStatus->addrCurLang = PlcAddr(true, "MW", "60");

        StcAlarmItem alarm;
        alarm.dataType = 0;
        alarm.addr = PlcAddr(true, "MW", "70");
        alarm.alarmType = 2;
        alarm.fixedValue = "1";
        alarm.watchAddr = {PlcAddr(true, "MW", "5")};
        alarm.watchDataType = {0};
        m_Root->alarmItemTable->alarms << alarm;
    }

    // Every register a Parameter file can name: the user, frame and language
    // words, the user chosen by the device, word and bit switching (the
    // first of each resetting itself), the panel's time written to the
    // device on a trigger bit, a trend chart of two curves (the second in
    // BCD), an XY trend chart and a data group of two bars of two values,
    // each sampled and cleared by bits.
    void AddEverySetting()
    {
        HMIStatus& status = *m_Root->hmiStatus;
        status.enCurUserGrade = true;
        status.addrCurUserGrade = PlcAddr(true, "MW", "61");
        status.enCurFrameID = true;
        status.addrCurFrameID = PlcAddr(true, "MW", "62");
        PLCControl& control = *m_Root->plcControl;
        control.ctrlCurGrade = true;
        control.addrCtrlCurGrade = PlcAddr(true, "MW", "63");
        control.wordSwFrame = true;
        for (const char* word : {"64", "65"}) {
            StcWordSwFrame entry;
            entry.addr = PlcAddr(true, "MW", word);
            entry.autoReset = control.wordSwFrameList.isEmpty();
            control.wordSwFrameList << entry;
        }
        control.bitSwFrame = true;
        for (const char* bit : {"30", "31"}) {
            StcBitSwFrame entry;
            entry.addr = PlcAddr(false, "MB", bit);
            entry.autoReset = control.bitSwFrameList.isEmpty();
            control.bitSwFrameList << entry;
        }
        ClockSync& clock = *m_Root->clockSync;
        clock.writeTime = true;
        clock.writeAddr = PlcAddr(true, "MW", "80");
        clock.writeMode.triggerMode = true;
        clock.writeMode.triggerAddr = PlcAddr(false, "MB", "40");

        auto* trend = new TrendChart(QRectF(0, 0, 200, 100));
        trend->curveCount = 2;
        trend->curves[0].valueAddr = PlcAddr(true, "MW", "90");
        trend->curves[1].dataType = DataType_Bcd16;
        trend->curves[1].valueAddr = PlcAddr(true, "MW", "91");
        trend->readTrigger = trend->clearTrigger = true;
        trend->readAddr = PlcAddr(false, "MB", "41");
        trend->readAutoReset = true;
        trend->clearAddr = PlcAddr(false, "MB", "42");
        trend->clearAutoReset = true;
        auto* xy = new XYTrendChart(QRectF(0, 0, 200, 100));
        xy->curves[0].xAddr = PlcAddr(true, "MW", "92");
        xy->curves[0].valueAddr = PlcAddr(true, "MW", "93");
        xy->readTrigger = xy->clearTrigger = true;
        xy->readAddr = PlcAddr(false, "MB", "43");
        xy->clearAddr = PlcAddr(false, "MB", "44");
        xy->clearAutoReset = true;
        auto* group = new DataGroup(QRectF(0, 0, 200, 100));
        group->barCount = 2;
        group->readCount = 2;
        group->readStartAddr[0] = PlcAddr(true, "MW", "94");
        group->readStartAddr[1] = PlcAddr(true, "MW", "96");
        group->readTriggerAddr = PlcAddr(false, "MB", "45");
        group->readTriggerAutoReset = true;
        group->clearTriggerAddr = PlcAddr(false, "MB", "46");
        for (QGraphicsItem* chart : std::initializer_list<QGraphicsItem*>{trend, xy, group}) {
            m_Root->editForm->frameList.first()->addItem(chart);
            m_Root->editForm->AddToControlList(chart);
        }
    }

    // The registers of the project that the panel writes (the triggers that
    // reset themselves after a sample or a switch among them).
    inline static const QStringList Written = {
        "history trigger", "history notification", "language", "current user level", "current frame",
        "word switching reset", "bit switching reset", "clock written", "trend trigger reset", "trend clear reset",
        "xy trigger reset", "xy clear reset", "bar trigger reset", "bar clear reset"};

    // What the Parameter file of AddEverySetting names.
    static QStringList EverySetting(int version)
    {
        QStringList named = {"current user level MW61", "user selection MW63", "current frame MW62"};
        // before V104 the panel switches by the first word only, which V102
        // never resets
        if (version >= 104)
            named << "word switching reset MW64" << "word switching MW65";
        else
            named << (version == 103 ? "word switching reset MW64" : "word switching MW64");
        if (version >= 103)
            named << "bit switching reset MB30" << "bit switching MB31";
        named << "language MW60" << "clock written MW80" << "clock trigger MB40" << "trend curve MW90";
        if (version >= 109)
            named << "trend curve MW91";
        named << "trend trigger reset MB41" << "trend clear reset MB42";
        if (version >= 109)
            named << "xy trigger MB43" << "xy clear reset MB44" << "xy x MW92" << "xy y MW93";
        if (version >= 105)
            named << "bar MW94" << "bar MW96" << "bar trigger reset MB45" << "bar clear MB46";
        return named;
    }

    // What each parameter file names, and the register it is in the project.
    QMap<QString, QStringList> Expected(int version) const
    {
        QStringList alarm = {"alarm MW70"};
        if (version >= 109)
            alarm << "alarm watch MW5";
        return {{"Parameter", m_EverySetting ? EverySetting(version) : QStringList{"language MW60"}},
                {"HsParam", {"history trigger MB20", "history notification MB25", "history item MW30"}},
                {"AlarmParam", alarm},
                {"LogParam", {"log variable MW40"}},
                {"RecipeParam", {"recipe change MW50"}}};
    }

    // Every reference of every parameter file of every version, as the
    // register its version's communication file gives its place, where it
    // is not the one the project names: "V109 HsParam: history item MW31".
    QStringList Misplaced() const
    {
        QStringList misplaced;
        for (int version = 102; version <= 109; ++version) {
            const QString dir = QString("%1/ParamNewV%2/").arg(RunTime()).arg(version);
            QMap<int, Channel> channels;
            if (!ReadComData(FileBytes(dir + "ComData"), version, 1, 0, channels))
                qWarning("V%d ComData does not read", version);
            const QMap<QString, QStringList> expected = Expected(version);
            for (const QString& name : expected.keys()) {
                References refs;
                const QByteArray bytes = FileBytes(dir + name);
                bool read = false;
                if (name == "Parameter")
                    read = ReadParameter(bytes, version, refs);
                else if (name == "HsParam")
                    read = ReadHsParam(bytes, version, refs);
                else if (name == "AlarmParam")
                    read = ReadAlarmParam(bytes, version, refs);
                else if (name == "LogParam")
                    read = ReadLogParam(bytes, refs);
                else
                    read = ReadRecipeParam(bytes, refs);
                QStringList named;
                if (!read)
                    named << "does not read";
                for (const auto& [what, triple] : refs)
                    named << what + " " + DeviceRegister(channels, triple, Written.contains(what));
                if (named != expected.value(name))
                    misplaced << QString("V%1 %2: %3").arg(version).arg(name, named.join(", "));
            }
        }
        return misplaced;
    }

private Q_SLOTS:
    void init()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        m_Ui.reset(new FakeUiService);
        MainWindow::GetInstance();
        ProjectShell::savePrj = [] { return true; };
        m_Root = OpenSettledRoot();
        MakeProject();
        m_EverySetting = false;
    }

    void cleanup()
    {
        CloseTestRoot(m_Root);
        ProjectShell::savePrj = nullptr;
        m_Ui.reset();
        m_App.reset();
    }

    // Whatever build-fitting table lies beside the editor, every version's
    // folder is the one that writing every file gives, and its files name
    // the project's registers.
    void everyVersionNamesTheProjectsRegisters_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::newRow("the formerly installed table") << FormerlyInstalledTable();
        QTest::newRow("a table that copies every file after V102")
            << FittingTable([] {
                   QStringList copies;
                   for (const QString& kind : FileKinds)
                       for (int version = 103; version <= 109; ++version)
                           copies << QString("%1/%2").arg(kind).arg(version);
                   return copies;
               }());
        QTest::newRow("no table") << QByteArray();
    }
    void everyVersionNamesTheProjectsRegisters()
    {
        QFETCH(QByteArray, table);
        m_App->WriteFile("MakeFit.ini", FittingTable());
        QCOMPARE(QNProject::BuildPrj(), 0);
        const QMap<QString, QByteArray> written = FolderFiles(RunTime());
        QCOMPARE(Misplaced(), QStringList());

        QFile::remove(m_App->FilePath("MakeFit.ini"));
        if (!table.isEmpty())
            m_App->WriteFile("MakeFit.ini", table);
        QCOMPARE(QNProject::BuildPrj(), 0);
        QCOMPARE(Misplaced(), QStringList());
        const QMap<QString, QByteArray> fitted = FolderFiles(RunTime());
        QCOMPARE(fitted.keys(), written.keys());
        for (const QString& name : written.keys())
            if (!name.startsWith("FontLib/") && !name.startsWith("libMacro"))
                QVERIFY2(fitted.value(name) == written.value(name), qPrintable(name));
    }

    // The macro library names each PLC register of a macro where the newest
    // version's communication file puts it: the registers its variables
    // read and write, and a bit-trigger macro's trigger bit. The library is
    // one for every version, so an older version whose image lays those
    // registers out otherwise (a flashing bit from V107 on, an alarm's
    // watch word from V109 on, below them) is named in the build's warning,
    // and only such a version.
    void theMacroLibraryNamesTheProjectsRegisters_data()
    {
        QTest::addColumn<bool>("versionItems");
        QTest::newRow("registers that only newer versions poll, below the macros'") << true;
        QTest::newRow("every version polls the same registers") << false;
    }
    void theMacroLibraryNamesTheProjectsRegisters()
    {
        QFETCH(bool, versionItems);
        // the build's messages reach the output window
        g_ShowMessageOn = true;
        const auto quiet = qScopeGuard([] { g_ShowMessageOn = false; });
        Utility::ClearMessages();
        if (!versionItems) {
            BitLight* lamp = nullptr;
            for (QGraphicsItem* item : m_Root->editForm->frameList.first()->items())
                lamp = lamp ? lamp : dynamic_cast<BitLight*>(item);
            QVERIFY(lamp);
            lamp->onFlashing.mode = 0;
            lamp->onFlashing.bitUsed = false;
            m_Root->alarmItemTable->alarms.first().watchAddr.clear();
            m_Root->alarmItemTable->alarms.first().watchDataType.clear();
        }
        using Var = std::tuple<const char*, quint8, StcAddr, quint8>;
        m_Root->macroData->timerMacros << FramedMacro(StcMacro::Timer, "Pump",
                                                  {Var{"Level", DataType_UInt16, PlcAddr(true, "MW", "100"), 0},
                                                   Var{"Speed", DataType_UInt16, PlcAddr(true, "MW", "101"), 1},
                                                   Var{"Total", DataType_UInt32, PlcAddr(true, "MW", "106"), 2},
                                                   Var{"Run", DataType_Bool, PlcAddr(false, "MB", "103"), 2}},
                                                  "Speed = Level;\nTotal = Total + 1;\nRun = Level > 3;");
        StcMacro bell = FramedMacro(StcMacro::BitTrigger, "Bell",
                                {Var{"Hits", DataType_UInt16, PlcAddr(true, "MW", "105"), 2}}, "Hits = Hits + 1;");
        bell.triggerCondition = 2;
        bell.triggerAddr = PlcAddr(false, "MB", "104");
        m_Root->editForm->frameList.first()->GetMacroData()->bitTriggerMacros << bell;
        m_App->WriteFile("MakeFit.ini", FittingTable());
        QCOMPARE(QNProject::BuildPrj(), 0);

        const QString source =
            QString::fromLatin1(FileBytes(QFileInfo(Utility::HostMacroLibPath()).absolutePath() + "/macro.cpp"));
        // what the library's accesses name through a version's communication file
        const auto named = [this, &source](int version) {
            QMap<int, Channel> channels;
            if (!ReadComData(FileBytes(QString("%1/ParamNewV%2/ComData").arg(RunTime()).arg(version)), version, 1,
                             0, channels))
                return QStringList{"ComData does not read"};
            const QRegularExpression access(R"(\(\*p([RW])\w+\)\((\d+), (\d+), (\d+))");
            QStringList registers;
            for (auto match = access.globalMatch(source); match.hasNext();) {
                const QRegularExpressionMatch m = match.next();
                Triple t;
                t.address = quint16(m.captured(2).toUInt());
                t.sendCode = quint16(m.captured(3).toUInt());
                t.attribute = quint16(m.captured(4).toUInt());
                const bool writes = m.captured(1) == "W";
                registers << QString(writes ? "write " : "read ") + DeviceRegister(channels, t, writes);
            }
            return registers;
        };
        QCOMPARE(named(109), QStringList({"read MW100", "read MW106", "read MB103", "write MW101", "write MW106",
                                          "write MB103", "read MB104", "read MW105", "write MW105"}));
        QStringList elsewhere;
        for (int version = 102; version < 109; ++version) {
            if (named(version) != named(109))
                elsewhere << QString("V%1").arg(version);
        }
        QCOMPARE(elsewhere.isEmpty(), !versionItems);
        const QString warning = HMI::tr("宏指令库按%1版本触摸屏的PLC映像写入宏指令的PLC地址；在%2版本的触摸屏上宏指令会读写其他的地址!");
        QCOMPARE(OutputTexts().filter(warning.section("%1", 0, 0)),
                 elsewhere.isEmpty() ? QStringList() : QStringList{warning.arg("V109", elsewhere.join(", "))});
        // the download refuses a panel of such a version
        QCOMPARE(MacroPlaceVersions::Stored(g_MakeDir), elsewhere);
    }

    // Every register a Parameter file can name, the charts' included, is
    // where the same version's communication file puts that register.
    void everyRegisterOfTheParameterFile()
    {
        AddEverySetting();
        m_EverySetting = true;
        m_App->WriteFile("MakeFit.ini", FittingTable());
        QCOMPARE(QNProject::BuildPrj(), 0);
        QCOMPARE(Misplaced(), QStringList());
    }
};

QTEST_MAIN(TestBuiltRegisters)
#include "tst_builtregisters.moc"
