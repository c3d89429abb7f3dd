#pragma once
#include "StcRegType.h"

#include <QList>
#include <QObject>
#include <QString>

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
};
