#pragma once
#include "StcRegType.h"

#include <QList>
#include <QObject>
#include <QString>

// The communication data of the panel as the project holds it: how a
// connection's device is named and which registers it offers. The build's
// communication file is made above the objects (CommDataPass), whose
// messages share this translation context. A QObject only for its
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
    // A Modbus master of an FX-type controller: the firm "Modbus" with a
    // model naming "MITSUBISHI_FX3U", "Vorlex_KZ00" or "Vorlex_KZ10" (the
    // models "RTU Master(MITSUBISHI_FX3U)" ...), which takes the Modbus
    // registers and the controller's FX registers.
    static bool IsModbusOfFx(const QString& firm, const QString& model);

    // Replaces the rows of `list` by the register table of the device named
    // by firm and model; the list stays empty for a device without a table.
    static void GetRegTypeList(QString firm, const QString& model, QList<StcRegType>& list);
};
