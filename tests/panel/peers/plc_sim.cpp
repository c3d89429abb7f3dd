// A simulated S7-200 (PPI), OMRON (Host Link) or Panasonic (MEWTOCOL)
// controller on a serial device, for trying the panel by hand: it answers
// from its own memory and prints every read and write it serves until it is
// stopped (Ctrl+C or SIGTERM).
//
// usage: qnp_plc_sim <ppi|hostlink|mewtocol> <device> <station>
#include "HostLinkSimulator.h"
#include "MewtocolSimulator.h"
#include "PpiSimulator.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <memory>

namespace {

void Quit(int)
{
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.size() != 4) {
        out << "usage: qnp_plc_sim <ppi|hostlink|mewtocol> <device> <station>\n";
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
    if (!plc) {
        out << "unknown protocol " << args.at(1) << "\n";
        return 2;
    }
    plc->start();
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
