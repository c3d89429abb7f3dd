#include "ControllerProtocol.h"

#include "CComPro_OMRON.h"
#include "CComPro_Panasonic.h"
#include "CComPro_Siemens.h"
#include "ComPro_DeltaDVP.h"
#include "ComPro_FX3Ubus.h"
#include "ComPro_Fatekbus.h"
#include "ComPro_Vorlexbus.h"
#include "DeltaDvpSimulator.h"
#include "FatekSimulator.h"
#include "FxSimulator.h"
#include "HostLinkSimulator.h"
#include "MewtocolSimulator.h"
#include "PpiSimulator.h"

#include <QByteArray>

namespace ControllerProtocols {

template <typename Driver, typename Device>
ControllerProtocol Make(int station, quint8 regType, quint16 address, quint16 longestRead, quint16 longestWrite)
{
    ControllerProtocol p;
    p.driver = [] { return std::unique_ptr<BaseComProtocol>(new Driver); };
    p.deviceAt = [](const QString& device, int station) {
        return std::unique_ptr<PtyDeviceSimulator>(new Device(device, station));
    };
    p.device = [station, at = p.deviceAt](const QString& device) { return at(device, station); };
    p.words = { quint8(station), regType, address };
    p.longestRead = longestRead;
    p.longestWrite = longestWrite;
    return p;
}

} // namespace ControllerProtocols

QList<unsigned short> ControllerProtocol::ReadBack(const QList<unsigned short>& written) const
{
    if (!bytePairs)
        return written;
    QByteArray bytes;
    for (unsigned short word : written)
        bytes.append(char(word >> 8)).append(char(word & 0xFF));
    QList<unsigned short> values;
    for (int j = 0; j + 1 < bytes.size(); ++j)
        values << quint16(quint8(bytes.at(j)) | quint8(bytes.at(j + 1)) << 8);
    return values;
}

ControllerProtocol ControllerProtocol::Named(const QString& name)
{
    using ControllerProtocols::Make;
    if (name == QLatin1String("FX"))
        return Make<ComPro_FX3Ubus, FxSimulator>(0, 0, 0x10, 127, 127);
    if (name == QLatin1String("Maker's bus"))
        return Make<ComPro_Vorlexbus, FxSimulator>(0, 0, 0x10, 127, 127);
    if (name == QLatin1String("Delta DVP"))
        return Make<ComPro_DeltaDVP, DeltaDvpSimulator>(1, 0, 0x1000, 127, 127);
    if (name == QLatin1String("Fatek"))
        return Make<ComPro_Fatekbus, FatekSimulator>(3, 8, 0, 253, 252);
    if (name == QLatin1String("OMRON Host Link"))
        return Make<CComPro_OMRON, HostLinkSimulator>(0, 0x82, 9, 246, 244);
    if (name == QLatin1String("Panasonic MEWTOCOL"))
        return Make<CComPro_Panasonic, MewtocolSimulator>(1, 9, 9, 253, 251);
    ControllerProtocol ppi = Make<CComPro_Siemens, PpiSimulator>(2, CComPro_Siemens::AreaVMemory, 8, 233, 112);
    ppi.bytePairs = true;
    ppi.framesPerRequest = 2;
    return ppi;
}

const QList<const char*>& ControllerProtocol::AllNames()
{
    static const QList<const char*> names { "FX", "Maker's bus", "Delta DVP", "Fatek", "OMRON Host Link",
                                            "Panasonic MEWTOCOL", "Siemens PPI" };
    return names;
}
