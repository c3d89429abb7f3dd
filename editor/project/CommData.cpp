#include "CommData.h"

#include "DeviceRegTables.h"

QString CommData::GetFirmShortName(const QString& firm)
{
    const int paren = firm.indexOf(QLatin1Char('('));
    return paren > 0 ? firm.left(paren) : firm;
}

QString CommData::GetDeviceName(const QString& firm, const QString& model)
{
    return GetFirmShortName(firm) + QLatin1Char('_') + model;
}

void CommData::GetRegTypeList(QString firm, const QString& model, QList<StcRegType>& list)
{
    list.clear();
    if (DeviceRegTables::AppendDeviceTable(GetDeviceName(firm, model), list))
        return;
    // The Modbus masters of FX-type controllers accept both the Modbus names
    // and the FX names; the address converter translates the latter.
    if (IsModbusOfFx(firm, model))
        DeviceRegTables::AppendModbusFxTable(list);
}

bool CommData::IsModbusOfFx(const QString& firm, const QString& model)
{
    return GetFirmShortName(firm) == QLatin1String("Modbus")
        && (model.contains(QLatin1String("MITSUBISHI_FX3U")) || model.contains(QLatin1String("Vorlex_KZ00"))
            || model.contains(QLatin1String("Vorlex_KZ10")));
}
