#pragma once
#include "StcComMapEntry.h"
#include "StcRegType.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class AddressCollection;
class CommConnect;
class Frame;
class HConnect;
class HMI;
struct StcAddr;

// The communication data of the panel: how a connection's device is named,
// which registers it offers, and (in the build) how the project's PLC
// addresses become the panel's communication file. A QObject only for its
// translation context; it holds no data and is never instantiated.
class CommData : public QObject
{
    Q_OBJECT
public:
    CommData() = delete;

    // The firm text up to its first "(" ("MITSUBISHI" for "MITSUBISHI(三菱)"),
    // so that firm texts of both interface languages compare equal. A text
    // with no "(" or beginning with "(" is returned whole.
    static QString GetFirmShortName(const QString& firm);
    // Short firm name, "_" and model ("MITSUBISHI_FX3U"): the name that the
    // register tables, address converters and read-block builders dispatch on.
    static QString GetDeviceName(const QString& firm, const QString& model);

    // Replaces the rows of `list` by the register table of the device named
    // by firm and model; the list stays empty for a device without a table.
    static void GetRegTypeList(QString firm, const QString& model, QList<StcRegType>& list);

    // ---- The communication data of a build pass (CommDataCollect.cpp) ----

    // The poll list an address belongs to.
    enum ListKind : quint8 {
        AlwaysList = 0,          // project settings: polled whatever is shown
        FrameList = 1,           // while the frame at the list position is shown
        WindowList = 2,          // while the pop-up window at the list position is open
        XyTrendTable = 3,        // the tables of XY charts, panel version 109 on
        FrameXyCurveTable = 4,
        WindowXyCurveTable = 5,
        SingleReadTable = 6,
    };

    // The build step of the pass for panel version `target` (102..109):
    // collects every PLC address of `hmi` into `collection` and writes the
    // communication file "ComData" into the pass's parameter folder, which
    // places every collected address for the panel records of the pass.
    // False, with the reason in `failure`, when an address that the panel
    // cannot do without cannot be converted for its device, the read blocks
    // do not fit the file's fields or the file cannot be written; a file
    // that was there stays as it was.
    static bool MakeComData(HMI& hmi, int target, AddressCollection& collection, QString& failure);
    // Every scan of the collection in its fixed order: the project settings
    // and global macros, every frame, every pop-up window.
    static bool CollectAddr(HMI& hmi, AddressCollection& collection, QString& failure);
    // The project settings and the global macros (always list); false only
    // for an alarm whose watch addresses break their limit.
    static bool CollectSettingsAddr(HMI& hmi, AddressCollection& collection, QString& failure);
    // The macros and objects of one screen; false when a strict address of
    // an object cannot be converted.
    static bool CollectScreenAddr(Frame& screen, quint8 listKind, quint16 listPos, AddressCollection& collection,
                                  QString& failure);
    // An address on a PLC connection: set and not in the panel's own memory.
    static bool IsPlcAddr(const StcAddr& addr);
    // Bit 0, 1, 2: some recipe component lies on connection 1, 2, 3.
    static quint8 RecipeConnections(const HMI& hmi);

    // ---- Address conversion (CommDataConvert.cpp, CommDataFx.cpp) ----

    // Fills `entry` afresh with `addr` in the addressing of its connection's
    // device: a read (access 1) or write (0) of `words` words for the poll
    // list `listKind` at `listPos`, its results going to `triple`. False
    // when the connection or its device has no converter, or the device has
    // no such register or number.
    static bool ConvertAddr(const CommConnect& connects, StcAddr addr, quint8 access, quint8 words, quint8 listKind,
                            quint16 listPos, StcRegTriple* triple, StcComMapEntry& entry);
    // The converters: each sets the station, register code, bit mode, bit
    // number and device address of an entry whose other fields are set.
    // The Modbus devices send to the connection's device station, or in
    // multi-station mode to the address's station.
    static bool ConvertModbusAddr(const StcAddr& addr, const HConnect& connection, StcComMapEntry& entry);
    // The FX family sends to the address's station.
    static bool ConvertFx3uAddr(const StcAddr& addr, StcComMapEntry& entry);
    // variant 1 the FX2N map, 0 the smaller map of the maker's drive
    static bool ConvertFx2nAddr(const StcAddr& addr, quint8 variant, StcComMapEntry& entry);
    // The FX-compatible controllers, whose drivers take their own area codes.
    static bool ConvertFx2nCompatAddr(const StcAddr& addr, StcComMapEntry& entry);
    static bool ConvertFx1sCompatAddr(const StcAddr& addr, StcComMapEntry& entry);
    // The Modbus function code of an entry whose bit mode, access and word
    // count are set.
    static void SetModbusFunction(StcComMapEntry& entry);
    // `fx` with its FX register (X, M, D, CD ...) named as the Modbus
    // register the FX-type controllers answer it under; Modbus registers
    // stay as they are. False for a number outside 16 bits.
    static bool FxToModbusAddr(const StcAddr& fx, StcAddr& modbus);

    // ---- The communication file (CommDataFile.cpp) ----

    // Builds every connection's read blocks from `collection`, places its
    // addresses and writes ComData for panel version `target` into
    // `folder`; `frameCount` and `windowCount` are the project's frames and
    // pop-up windows, as many as the panel reads poll lists for.
    static bool WriteComData(const HMI& hmi, int target, AddressCollection& collection, quint16 frameCount,
                             quint16 windowCount, const QString& folder, QString& failure);
    // The control bits: one per channel and station of the "Ctrl" entries,
    // numbered in channel and station order; each entry gets its bit as its
    // image place. Returns the names "channel_station.bit".
    static QStringList NumberCtrlBits(QList<StcComMapEntry>& ctrlEntries);
};
