/*
 * Points a driver at a port on the loopback address and connects once its parameters are accepted.
 */
#include "SimulatedDevice.h"

#include "BaseComProtocol.h"

namespace SimulatedDevice {

bool Connect(BaseComProtocol& driver, quint16 port, const Tcp& link)
{
    driver.SetIPPort(QStringLiteral("127.0.0.1"), port);
    return driver.SetNetParameter(link.timeoutMs, link.delayMs, link.retries) && driver.NetConnect();
}

} // namespace SimulatedDevice
