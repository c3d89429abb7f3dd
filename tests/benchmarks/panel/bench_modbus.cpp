// Modbus masters against a libmodbus server:
// - TCP on loopback: requests per second of the panel's TCP driver beside a
//   plain libmodbus client reading the same blocks of holding registers;
// - RTU over a pseudo-terminal pair: polling time per request of the panel's
//   RTU driver beside the time the request and its answer take on a real
//   line at the configured speed.
// Prints figures; it never fails on time.
#include "CComPro_Modbus.h"
#include "ComPro_ModbusTcp.h"
#include "ModbusPeer.h"
#include "PtyPair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <modbus.h>

namespace {

const int BlockSizes[] = { 1, 10, 60, 125 };

double DriverTcpRate(quint16 port, int count, int requests)
{
    ComPro_ModbusTcp driver;
    driver.SetIPPort(QStringLiteral("127.0.0.1"), port);
    if (!driver.SetNetParameter(1000, 0, 0) || !driver.NetConnect())
        return -1;
    QList<unsigned short> values;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < requests; ++i) {
        values.clear();
        if (driver.Read(1, 0, 0, quint16(10 * i % 5000), quint16(count), values) != 1)
            return -1;
    }
    return requests * 1000.0 / qMax<qint64>(1, clock.elapsed());
}

double LibmodbusTcpRate(quint16 port, int count, int requests)
{
    modbus_t* ctx = modbus_new_tcp("127.0.0.1", port);
    if (!ctx || modbus_connect(ctx) < 0)
        return -1;
    modbus_set_slave(ctx, 1);
    uint16_t values[MODBUS_MAX_READ_REGISTERS];
    QElapsedTimer clock;
    clock.start();
    double rate = 0;
    bool ok = true;
    for (int i = 0; i < requests && ok; ++i)
        ok = modbus_read_registers(ctx, 10 * i % 5000, count, values) == count;
    if (ok)
        rate = requests * 1000.0 / qMax<qint64>(1, clock.elapsed());
    modbus_close(ctx);
    modbus_free(ctx);
    return ok ? rate : -1;
}

void BenchTcp()
{
    ModbusPeer server;
    if (!server.StartTcpServer()) {
        std::printf("TCP: the libmodbus server did not start\n");
        return;
    }
    const int requests = 3000;
    std::printf("Modbus TCP on loopback, best of 3 runs of %d reads of holding registers per row\n", requests);
    std::printf("%8s %16s %16s %8s\n", "words", "driver req/s", "libmodbus req/s", "ratio");
    for (int count : BlockSizes) {
        // Best of three alternating runs: the machine is shared, and a
        // single run measures its neighbours as much as the client.
        double driver = -1;
        double plain = -1;
        for (int run = 0; run < 3; ++run) {
            driver = qMax(driver, DriverTcpRate(server.Port(), count, requests));
            plain = qMax(plain, LibmodbusTcpRate(server.Port(), count, requests));
        }
        std::printf("%8d %16.0f %16.0f %8.2f\n", count, driver, plain, plain > 0 ? driver / plain : 0.0);
    }
}

struct BaudRow
{
    quint8 index;
    int baud;
};

void BenchRtu()
{
    PtyPair line;
    ModbusPeer server;
    if (!line.Start() || !server.StartRtu(QStringLiteral("rtu-server"), line.Second(), 115200, 1)) {
        std::printf("RTU: no pseudo-terminal pair or libmodbus server\n");
        return;
    }
    ModbusTestFrames::MapCom1(line.First());
    const int requests = 100;
    std::printf("\nModbus RTU over a pseudo-terminal pair, %d reads per row\n", requests);
    std::printf("(line time: request and answer at 10 bits per byte plus the 3.5-character gap after each)\n");
    std::printf("%8s %8s %14s %14s %8s\n", "baud", "words", "driver ms/req", "line ms/req", "ratio");
    for (const BaudRow row : { BaudRow { 3, 9600 }, BaudRow { 4, 19200 }, BaudRow { 7, 115200 } }) {
        CComPro_Modbus driver;
        if (!driver.SetComPort(1) || !driver.SetParameter(row.index, 1, 0, 0, 1000, 0, 0)) {
            std::printf("RTU: the port did not open\n");
            return;
        }
        for (int count : BlockSizes) {
            QList<unsigned short> values;
            QElapsedTimer clock;
            clock.start();
            int failures = 0;
            for (int i = 0; i < requests; ++i) {
                values.clear();
                failures += driver.Read(1, 0, 0, quint16(i), quint16(count), values) != 1;
            }
            const double perRequest = double(clock.nsecsElapsed()) / 1e6 / requests;
            const int bytes = 8 + 5 + 2 * count;
            const double lineMs = (bytes + 2 * 3.5) * 10.0 * 1000.0 / row.baud;
            std::printf("%8d %8d %14.2f %14.2f %8.2f%s\n", row.baud, count, perRequest, lineMs, perRequest / lineMs,
                        failures ? "  (failed requests)" : "");
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchTcp();
    BenchRtu();
    return 0;
}
