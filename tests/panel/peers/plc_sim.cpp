// A simulated S7-200 (PPI), OMRON (Host Link), Panasonic (MEWTOCOL),
// Mitsubishi FX (programming port) or Delta DVP (Modbus ASCII) controller
// on a serial device, for trying the panel by hand: it answers from its own
// memory and prints every read and write it serves until it is stopped
// (Ctrl+C or SIGTERM). The FX and DVP controllers start with every data
// register D holding its own number, so that a screen shows which register
// it reads; they keep their memory apart from the cells below and print
// nothing of what they serve.
//
// usage: qnp_plc_sim <ppi|hostlink|mewtocol|fx|dvp> <device> <station>
//
// Lines on its standard input set its memory, for values the panel is to
// show: "set <area> <address> <value>...", the area as its letter (MEWTOCOL's
// 'D' data registers) or its number (Host Link's 0x82 for DM), the values
// into the cells from the address on.
#include "DeltaDvpSimulator.h"
#include "FxSimulator.h"
#include "HostLinkSimulator.h"
#include "MewtocolSimulator.h"
#include "PpiSimulator.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

void Quit(int)
{
    QCoreApplication::quit();
}

// D0 to D7999 at word 0x2000 on, as the FX3U's E commands address them.
std::unique_ptr<PtyDeviceSimulator> NumberedFx(const QString& device)
{
    auto plc = std::make_unique<FxSimulator>(device);
    for (int d = 0; d < 8000; ++d)
        plc->SetWord(0x2000 + d, quint16(d));
    return plc;
}

// D0 to D4095 at Modbus register 0x1000 on.
std::unique_ptr<PtyDeviceSimulator> NumberedDvp(const QString& device, quint8 station)
{
    auto plc = std::make_unique<DeltaDvpSimulator>(device, station);
    for (int d = 0; d < 4096; ++d)
        plc->SetRegister(0x1000 + d, quint16(d));
    return plc;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.size() != 4) {
        out << "usage: qnp_plc_sim <ppi|hostlink|mewtocol|fx|dvp> <device> <station>\n";
        return 2;
    }
    const QString& device = args.at(2);
    const int station = args.at(3).toInt();
    std::unique_ptr<PtyDeviceSimulator> plc;
    if (args.at(1) == QLatin1String("ppi"))
        plc = std::make_unique<PpiSimulator>(device, station);
    else if (args.at(1) == QLatin1String("hostlink"))
        plc = std::make_unique<HostLinkSimulator>(device, station);
    else if (args.at(1) == QLatin1String("mewtocol"))
        plc = std::make_unique<MewtocolSimulator>(device, station);
    else if (args.at(1) == QLatin1String("fx"))
        plc = NumberedFx(device);
    else if (args.at(1) == QLatin1String("dvp"))
        plc = NumberedDvp(device, quint8(station));
    if (!plc) {
        out << "unknown protocol " << args.at(1) << "\n";
        return 2;
    }
    plc->start();
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[1024];
        const ssize_t got = ::read(0, line, sizeof line - 1);
        if (got <= 0) {
            input.setEnabled(false);
            return;
        }
        for (const QByteArray& command : QByteArray(line, int(got)).split('\n')) {
            const QList<QByteArray> words = command.simplified().split(' ');
            if (words.size() < 4 || words.at(0) != "set")
                continue;
            bool ok = false;
            int area = words.at(1).toInt(&ok, 0);
            if (!ok)
                area = words.at(1).size() == 1 ? words.at(1).at(0) : -1;
            const quint32 address = words.at(2).toUInt(&ok, 0);
            for (int i = 3; ok && area >= 0 && i < words.size(); ++i)
                plc->SetCell(area, address + quint32(i - 3), quint16(words.at(i).toUInt(nullptr, 0)));
            out << (ok && area >= 0 ? "set\n" : "bad set\n");
            out.flush();
        }
    });
    std::signal(SIGINT, Quit);
    std::signal(SIGTERM, Quit);

    int shown = 0;
    QTimer report;
    QObject::connect(&report, &QTimer::timeout, [&] {
        const QList<PtyDeviceSimulator::Access> accesses = plc->Accesses();
        for (; shown < accesses.size(); ++shown) {
            const PtyDeviceSimulator::Access& a = accesses.at(shown);
            out << (a.write ? "write" : "read") << " area " << a.area << " address " << a.address << " count "
                << a.count;
            if (a.write)
                out << " value " << plc->Cell(a.area, a.address);
            out << "\n";
        }
        out.flush();
    });
    report.start(200);
    return app.exec();
}
