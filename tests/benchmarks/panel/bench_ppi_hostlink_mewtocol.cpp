// The S7-200 PPI, OMRON Host Link and MEWTOCOL drivers against their test
// simulators over a pseudo-terminal pair: polling time per read request
// beside the time its telegrams take on a real line at 9600 and 115200 baud
// (10 bits per character, no gaps). Prints figures; it never fails on time.
#include "CComPro_OMRON.h"
#include "CComPro_Panasonic.h"
#include "CComPro_Siemens.h"
#include "HostLinkSimulator.h"
#include "MewtocolSimulator.h"
#include "ModbusPeer.h"
#include "PpiSimulator.h"
#include "PtyPair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const int BlockSizes[] = { 1, 10, 60, 120 };

struct Protocol
{
    const char* name;
    quint8 regType;
    int station;
    // Characters on the line for a read of count words: request and answer.
    std::function<int(int)> characters;
    std::function<BaseComProtocol*()> driver;
    std::function<PtyDeviceSimulator*(const QString&, int)> simulator;
};

struct BaudRow
{
    quint8 index;
    int baud;
};

void Bench(const PtyPair& line, const Protocol& protocol)
{
    std::unique_ptr<PtyDeviceSimulator> device(protocol.simulator(line.Second(), protocol.station));
    device->start();
    ModbusTestFrames::MapCom1(line.First());
    const int requests = 100;
    std::printf("\n%s, %d reads per row\n", protocol.name, requests);
    std::printf("%8s %8s %14s %14s %8s\n", "baud", "words", "driver ms/req", "line ms/req", "ratio");
    for (const BaudRow row : { BaudRow { 3, 9600 }, BaudRow { 7, 115200 } }) {
        std::unique_ptr<BaseComProtocol> driver(protocol.driver());
        if (!driver->SetComPort(1) || !driver->SetParameter(row.index, 1, 0, 0, 1000, 0, 0)) {
            std::printf("the port did not open\n");
            return;
        }
        for (int count : BlockSizes) {
            QList<unsigned short> values;
            QElapsedTimer clock;
            clock.start();
            int failures = 0;
            for (int i = 0; i < requests; ++i) {
                values.clear();
                failures += driver->Read(quint8(protocol.station), protocol.regType, 0, quint16(2 * i),
                                         quint16(count), values) != 1;
            }
            const double perRequest = double(clock.nsecsElapsed()) / 1e6 / requests;
            const double lineMs = protocol.characters(count) * 10.0 * 1000.0 / row.baud;
            std::printf("%8d %8d %14.2f %14.2f %8.2f%s\n", row.baud, count, perRequest, lineMs, perRequest / lineMs,
                        failures ? "  (failed requests)" : "");
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PtyPair line;
    if (!line.Start()) {
        std::printf("no pseudo-terminal pair\n");
        return 1;
    }
    const Protocol protocols[] = {
        // Job, acknowledgement, poll, then an answer of count + 1 bytes in 27 more.
        { "S7-200 PPI, V memory", 0x84, 2, [](int c) { return 33 + 1 + 6 + 27 + c + 1; },
          [] { return new CComPro_Siemens; },
          [](const QString& d, int s) { return new PpiSimulator(d, s); } },
        { "OMRON Host Link, DM words", 0x82, 0, [](int c) { return 46 + 39 + 4 * c; },
          [] { return new CComPro_OMRON; },
          [](const QString& d, int s) { return new HostLinkSimulator(d, s); } },
        { "MEWTOCOL-COM, DT registers", 9, 1, [](int c) { return 20 + 9 + 4 * c; },
          [] { return new CComPro_Panasonic; },
          [](const QString& d, int s) { return new MewtocolSimulator(d, s); } },
    };
    std::printf("Polling over a pseudo-terminal pair (no line speed: the line column is what a real line adds)\n");
    for (const Protocol& protocol : protocols)
        Bench(line, protocol);
    return 0;
}
