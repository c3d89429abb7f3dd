// Modbus masters against a libmodbus server:
// - TCP on loopback: requests per second of the panel's TCP driver beside a
//   plain libmodbus client reading the same blocks of holding registers;
// - RTU on a line that carries its bytes at the pace of its speed (two
//   pseudo-terminals and a pacing relay): time per read of the panel's RTU
//   driver beside a libmodbus RTU client on the same line and beside the
//   time the request and its answer take on the line;
// - the channel thread polling groups of registers over both (RTU on the
//   paced line), with what its passes add to the driver's requests.
// Prints figures; it never fails on time.
#include "CComPro_Modbus.h"
#include "ComPro_ModbusTcp.h"
#include "ComThread.h"
#include "ModbusPeer.h"
#include "ProtocolFactory.h"
#include "PacedLine.h"
#include "RegisterMemory.h"
#include "SpcData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <modbus.h>

namespace {

const int BlockSizes[] = { 1, 10, 60, 125 };

// Line time of one read of count registers at the speed: request and
// answer at 10 bits per byte plus the 3.5-character gap after each.
double LineMs(int count, int baud)
{
    const int bytes = 8 + 5 + 2 * count;
    return (bytes + 2 * 3.5) * 10.0 * 1000.0 / baud;
}

// Milliseconds per read of count holding registers by the driver, the
// reads stepping through the registers by `step`; -1 when a read failed.
double DriverReadMs(BaseComProtocol& driver, int count, int requests, int step)
{
    QList<unsigned short> values;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < requests; ++i) {
        values.clear();
        if (driver.Read(1, 0, 0, quint16(step * i % 5000), quint16(count), values) != 1 || values.size() != count)
            return -1;
    }
    return double(clock.nsecsElapsed()) / 1e6 / requests;
}

double DriverTcpRate(quint16 port, int count, int requests)
{
    ComPro_ModbusTcp driver;
    driver.SetIPPort(QStringLiteral("127.0.0.1"), port);
    if (!driver.SetNetParameter(1000, 0, 0) || !driver.NetConnect())
        return -1;
    const double ms = DriverReadMs(driver, count, requests, 10);
    return ms > 0 ? 1000.0 / ms : -1;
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

// Milliseconds per read of count holding registers by the panel's driver
// on the line; -1 when a read failed. The editor's receive time-out of
// 200 ms, no delay, no retries: a read that does not succeed at once fails.
double DriverRtuMs(const PacedLine& line, quint8 baudIndex, int count, int requests)
{
    CComPro_Modbus driver;
    ModbusTestFrames::MapCom1(line.NearEnd());
    if (!driver.SetComPort(1) || !driver.SetParameter(baudIndex, 1, 0, 0, 200, 0, 0))
        return -1;
    return DriverReadMs(driver, count, requests, 1);
}

// The same for a libmodbus RTU client (its own time-outs, 500 ms).
double LibmodbusRtuMs(const PacedLine& line, int count, int requests)
{
    modbus_t* ctx = modbus_new_rtu(line.NearEnd().toLocal8Bit().constData(), line.Baud(), 'N', 8, 1);
    if (!ctx || modbus_set_slave(ctx, 1) < 0 || modbus_connect(ctx) < 0) {
        if (ctx)
            modbus_free(ctx);
        return -1;
    }
    uint16_t values[MODBUS_MAX_READ_REGISTERS];
    QElapsedTimer clock;
    clock.start();
    bool ok = true;
    for (int i = 0; i < requests && ok; ++i)
        ok = modbus_read_registers(ctx, i, count, values) == count;
    const double ms = double(clock.nsecsElapsed()) / 1e6 / requests;
    modbus_close(ctx);
    modbus_free(ctx);
    return ok ? ms : -1;
}

void BenchRtu()
{
    std::printf("\nModbus RTU on a line paced at its speed, best of 4 alternating runs per row\n");
    std::printf("(line time: request and answer at 10 bits per byte plus the 3.5-character gap after each;\n"
                " driver: receive time-out 200 ms, no retries; -1: a read failed)\n");
    std::printf("%8s %6s %6s %12s %14s %10s %10s %12s\n", "baud", "words", "reads", "line ms", "libmodbus ms",
                "driver ms", "x line", "x libmodbus");
    for (const BaudRow row : { BaudRow { 3, 9600 }, BaudRow { 7, 115200 } }) {
        for (int count : { 1, 60, 100, 125 }) {
            PacedLine line(row.baud);
            ModbusPeer server;
            if (!line.Start() || !server.StartRtu(QStringLiteral("rtu-server"), line.FarEnd(), row.baud, 1)) {
                std::printf("RTU: no paced line or libmodbus server\n");
                return;
            }
            const int requests = row.baud < 19200 ? 10 : 300;
            double driver = 1e9;
            double plain = 1e9;
            for (int run = 0; run < 4; ++run) {
                // Each client goes first in every other run (the first
                // run on a new line warms it up); a failed read marks the
                // row for good (-1).
                double d = 0;
                double p = 0;
                if (run % 2) {
                    p = LibmodbusRtuMs(line, count, requests);
                    d = DriverRtuMs(line, row.index, count, requests);
                } else {
                    d = DriverRtuMs(line, row.index, count, requests);
                    p = LibmodbusRtuMs(line, count, requests);
                }
                driver = d < 0 || driver < 0 ? -1 : qMin(driver, d);
                plain = p < 0 || plain < 0 ? -1 : qMin(plain, p);
            }
            const double lineMs = LineMs(count, row.baud);
            // Above 1 in the last column the driver is faster than libmodbus.
            std::printf("%8d %6d %6d %12.2f %14.2f %10.2f %10.3f %12.3f\n", row.baud, count, requests, lineMs, plain,
                        driver, driver > 0 ? driver / lineMs : -1.0, driver > 0 && plain > 0 ? plain / driver : -1.0);
        }
    }
}

// Requests per second that a channel thread makes while it polls groups of
// count registers that do not merge, measured at the server over 2 s.
double ChannelRate(ModbusPeer& server, quint8 channel, qint8 protocol, int count)
{
    const int groups = 20;
    AllocComWord(quint16(groups * 125));
    StcComChannel block;
    block.protocol = protocol;
    block.address = QStringLiteral("127.0.0.1");
    block.port = qint16(server.Port());
    block.readLimit = 125;
    block.mergeGap = 0;
    block.complete = true;
    for (int i = 0; i < groups; ++i) {
        StcComDataMap entry;
        entry.Station = 1;
        entry.WordCount = quint8(count);
        entry.DevAddr = quint16(i * 200);
        entry.ImageAddr = quint16(i * 125);
        block.readMap.append(entry);
        block.alwaysList.append(quint16(i));
    }
    ComThread thread(channel, block);
    QElapsedTimer clock;
    clock.start();
    while (!thread.IsPassDone() && clock.elapsed() < 5000)
        QThread::msleep(10);
    const long before = server.Requests();
    clock.restart();
    QThread::msleep(2000);
    const long after = server.Requests();
    const double rate = (after - before) * 1000.0 / clock.elapsed();
    const bool failing = thread.GetStatus().code > BaseComProtocol::ResultOk;
    return before < 0 || after < 0 || failing ? -1 : rate;
}

void BenchChannelThread()
{
    std::printf("\nChannel thread polling 20 groups that do not merge, requests per second at the server over 2 s\n");
    ModbusPeer tcpServer;
    if (tcpServer.StartTcpServer()) {
        SpcData::Writer(SysReg::EthBlockGap + 1, 1000);
        std::printf("%8s %16s %16s %8s\n", "words", "thread req/s", "libmodbus req/s", "ratio");
        for (int count : { 10, 125 }) {
            const double thread = ChannelRate(tcpServer, 2, ProtocolFactory::ModbusTcp, count);
            double plain = -1;
            for (int run = 0; run < 3; ++run)
                plain = qMax(plain, LibmodbusTcpRate(tcpServer.Port(), count, 3000));
            std::printf("%8d %16.0f %16.0f %8.2f\n", count, thread, plain, plain > 0 ? thread / plain : 0.0);
        }
    }
    SpcData::Writer(SysReg::Com1Base + SysReg::PortCodeOffset, 1);
    SpcData::Writer(SysReg::Com1Base + 4, 1);
    SpcData::Writer(SysReg::Com1Base + 6, 1000);
    std::printf("on a line paced at its speed\n");
    std::printf("%8s %8s %14s %14s %8s\n", "baud", "words", "thread ms/req", "line ms/req", "ratio");
    for (const BaudRow row : { BaudRow { 4, 19200 }, BaudRow { 7, 115200 } }) {
        PacedLine line(row.baud);
        ModbusPeer rtuServer;
        if (!line.Start() || !rtuServer.StartRtu(QStringLiteral("rtu-server"), line.FarEnd(), row.baud, 1)) {
            std::printf("RTU: no paced line or libmodbus server\n");
            return;
        }
        ModbusTestFrames::MapCom1(line.NearEnd());
        SpcData::Writer(SysReg::Com1Base + 1, row.index);
        for (int count : { 10, 125 }) {
            const double rate = ChannelRate(rtuServer, 0, ProtocolFactory::ModbusRtu, count);
            const double perRequest = rate > 0 ? 1000.0 / rate : 0.0;
            const double lineMs = LineMs(count, row.baud);
            std::printf("%8d %8d %14.2f %14.2f %8.2f\n", row.baud, count, perRequest, lineMs, perRequest / lineMs);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchTcp();
    BenchRtu();
    BenchChannelThread();
    return 0;
}
