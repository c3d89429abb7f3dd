#pragma once
#include "StcComMapEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

class AddressCollection;
class Frame;
class HMI;
struct StcAddr;

// The communication data of one build pass: every PLC address of the
// project collected in its device's addressing, laid out in the panel's
// image of its devices, and written as the panel's communication file
// "ComData". Writing the file places every collected address (its image
// place, bit and send code); the panel records of the same pass take the
// places from the collection. Messages are of the translation context
// "CommData".
//
// The build driver calls MakeComData first in every pass that generates
// the file, with the one AddressCollection of the whole build, which it
// also hands to every panel record of its passes as their address places:
// a pass that copies the previous pass's file instead keeps the previous
// places, which match the copied file.
class CommDataPass
{
public:
    CommDataPass() = delete;

    // The build step of the pass for panel version `target` (102..109):
    // collects every PLC address of `hmi` into `collection` and writes
    // `folder` + "/ComData" (the pass's parameter folder, made when
    // missing). False, with the reason in `failure`, when an address the
    // panel cannot do without cannot be converted for its device, COM1
    // carries no device the panel knows, the read blocks do not fit the
    // file's fields or the file cannot be written; the folder's file then
    // stays as it was.
    static bool MakeComData(HMI& hmi, int target, const QString& folder, AddressCollection& collection,
                            QString& failure);

    // ---- The collection (CommDataPass.cpp) ----

    // Every scan in its fixed order into `collection`, which Begin has
    // started: the project settings and global macros, every frame, every
    // pop-up window; from panel version 109 on then the XY charts' tables:
    // the XY trend charts' curves, the periodically refreshed XY curve
    // charts of every frame and pop-up window, the XY curve charts
    // refreshed on request.
    static bool CollectAddr(HMI& hmi, AddressCollection& collection, QString& failure);
    // The project settings and the global macros (always list); false only
    // for an alarm whose watch addresses break their limit.
    static bool CollectSettingsAddr(HMI& hmi, AddressCollection& collection, QString& failure);
    // The macros and objects of one screen, each object by its type's
    // address table; false when a strict address of an object cannot be
    // converted.
    static bool CollectScreenAddr(Frame& screen, quint8 listKind, quint16 listPos, AddressCollection& collection,
                                  QString& failure);
    // ---- The XY charts' tables, V109 on (CommDataPassCharts.cpp) ----

    // Each curve of every XY trend chart, in the project's list order, is a
    // table of list kind 3 (its X and Y register).
    static bool CollectXyTrendAddr(HMI& hmi, AddressCollection& collection, QString& failure);
    // Each periodically refreshed XY curve chart of the screen, topmost
    // first, is a table of the screen's list (kind 4 frame, 5 pop-up
    // window) with every point of its curves.
    static bool CollectScreenXyCurveAddr(Frame& screen, quint8 listKind, quint16 listPos,
                                         AddressCollection& collection, QString& failure);
    // Each XY curve chart refreshed on request, in the project's list
    // order, is a one-shot table (kind 6), whose number the chart takes as
    // its single-read index. A curve whose points do not match its count,
    // or a point that cannot be converted, fails the scan naming the chart.
    static bool CollectXyCurveAddr(HMI& hmi, AddressCollection& collection, QString& failure);

    // An address on a PLC connection: set and not in the panel's own memory.
    static bool IsPlcAddr(const StcAddr& addr);
    // Bit 0, 1, 2: some recipe component lies on connection 1, 2, 3, which
    // keeps that port's channel for the recipe transfers.
    static quint8 RecipeConnections(const HMI& hmi);

    // ---- The file (CommDataPassFile.cpp) ----

    // Builds every connection's read blocks from the collection, places its
    // addresses and writes ComData for panel version `target` into
    // `folder`, atomically; `frameCount` and `windowCount` are the
    // project's frames and pop-up windows, as many as the panel reads poll
    // lists for.
    static bool WriteComData(const HMI& hmi, int target, AddressCollection& collection, quint16 frameCount,
                             quint16 windowCount, const QString& folder, QString& failure);
    // The control bits: one per channel and station of the "Ctrl" entries,
    // numbered in channel and station order; each entry gets its bit as its
    // image place. Returns the names "channel_station.bit".
    static QStringList NumberCtrlBits(QList<StcComMapEntry>& ctrlEntries);
};
