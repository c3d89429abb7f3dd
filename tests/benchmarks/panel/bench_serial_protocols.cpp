// The character-protocol drivers (FX3U, the maker's bus, Delta DVP, FATEK)
// against their simulated controllers over a pseudo-terminal pair: polling
// time per read of a block of words beside the time the request and its
// answer take on a real line at 9600 and 115200 baud (10 bits per
// character: start, 7 data bits, parity, stop). A pseudo-terminal does not
// pace the bytes, so the figures show what the driver and the line's
// frame-end detection add, not the line itself. Prints figures; it never
// fails on time.
#include "ComPro_DeltaDVP.h"
#include "ComPro_FX3Ubus.h"
#include "ComPro_Fatekbus.h"
#include "ComPro_Vorlexbus.h"
#include "DeltaDvpSimulator.h"
#include "FatekSimulator.h"
#include "FxSimulator.h"
#include "ModbusPeer.h"
#include "PtyPair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const int BlockSizes[] = { 1, 10, 60 };

struct Protocol
{
    const char* name;
    std::function<std::unique_ptr<BaseComProtocol>()> driver;
    std::function<std::unique_ptr<PtyDeviceSimulator>(const QString&)> simulator;
    quint8 regType;
    quint16 address;
    // Characters of a read of count words: request and answer.
    std::function<int(int)> lineBytes;
};

template <typename T>
std::unique_ptr<BaseComProtocol> Driver()
{
    return std::make_unique<T>();
}

double LineMs(int bytes, int baud)
{
    return bytes * 10.0 * 1000.0 / baud;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PtyPair line;
    if (!line.Start()) {
        std::printf("no pseudo-terminal pair (socat missing?)\n");
        return 0;
    }
    ModbusTestFrames::MapCom1(line.First());
    const Protocol protocols[] = {
        { "FX3U", &Driver<ComPro_FX3Ubus>, [](const QString& d) { return std::make_unique<FxSimulator>(d); }, 0,
          0x2000, [](int c) { return 13 + 4 * c + 4; } },
        { "maker's bus", &Driver<ComPro_Vorlexbus>,
          [](const QString& d) { return std::make_unique<FxSimulator>(d); }, 0, 0x2000,
          [](int c) { return 11 + 4 * c + 4; } },
        { "Delta DVP", &Driver<ComPro_DeltaDVP>,
          [](const QString& d) { return std::make_unique<DeltaDvpSimulator>(d, 1); }, 0, 0x1000,
          [](int c) { return 17 + 11 + 4 * c; } },
        { "FATEK", &Driver<ComPro_Fatekbus>,
          [](const QString& d) { return std::make_unique<FatekSimulator>(d, 1); }, 8, 0,
          [](int c) { return 16 + 9 + 4 * c; } },
    };
    const int requests = 100;
    std::printf("Reads of words over a pseudo-terminal pair, %d per row\n", requests);
    std::printf("%-12s %8s %6s %14s %14s %8s\n", "protocol", "baud", "words", "driver ms/req", "line ms/req",
                "ratio");
    for (const Protocol& p : protocols) {
        auto simulator = p.simulator(line.Second());
        simulator->start();
        for (const auto& [index, baud] : { std::pair<quint8, int>{ 3, 9600 }, std::pair<quint8, int>{ 7, 115200 } }) {
            auto driver = p.driver();
            if (!driver->SetComPort(1) || !driver->SetParameter(index, 0, 0, 2, 1000, 0, 0)) {
                std::printf("the port did not open\n");
                return 1;
            }
            for (int count : BlockSizes) {
                QList<unsigned short> values;
                int failures = 0;
                QElapsedTimer clock;
                clock.start();
                for (int i = 0; i < requests; ++i) {
                    values.clear();
                    failures += driver->Read(1, p.regType, 0, quint16(p.address + i), quint16(count), values) != 1;
                }
                const double perRequest = double(clock.nsecsElapsed()) / 1e6 / requests;
                const double lineMs = LineMs(p.lineBytes(count), baud);
                std::printf("%-12s %8d %6d %14.2f %14.2f %8.2f%s\n", p.name, baud, count, perRequest, lineMs,
                            perRequest / lineMs, failures ? "  (failed requests)" : "");
            }
        }
        simulator->Finish();
    }
    return 0;
}
