// Collects the PLC addresses of generated projects and writes their
// communication file ComData for all eight panel versions V102..V109: 250
// frames of 200 buttons with two PLC addresses each (about 100,000
// addresses on COM1, COM2 and Ethernet), and a tenth of that. Prints the
// figures and the per-address ratio that shows whether the cost grows
// linearly (best of three rounds each); it never fails on time.
#include "AddressCollection.h"
#include "BenchEditor.h"
#include "CommConnect.h"
#include "CommDataPass.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "MainWindow.h"
#include "PlcAddr.h"
#include "QNProject.h"
#include "Utility.h"
#include "buttons/BitButton.h"
#include "buttons/WordButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

const int s_ObjectsPerFrame = 200;
const int s_FrameCounts[] = {25, 250};
const int s_Rounds = 3;

// Bit buttons writing a relay of COM1 and watching one of COM2; word
// buttons writing a data register of COM2, shown by a coil of the Modbus
// TCP device. The numbers repeat across frames as in a real project, so
// that every channel stays within what its send codes can name.
void FillFrame(Frame* frame)
{
    const int base = frame->Number() * s_ObjectsPerFrame;
    for (int i = 0; i < s_ObjectsPerFrame; ++i) {
        const QRectF rect(-15, -10, 30, 20);
        const int n = base + i;
        HButton* button = nullptr;
        if (i % 2 == 0) {
            auto* b = new BitButton(rect);
            b->writeAddr = PlcAddr(false, "M", QString::number(n % 7680), 1);
            b->monitorSameAsWrite = false;
            b->monitorAddr = PlcAddr(false, "M", QString::number((n * 7) % 7680), 2);
            button = b;
        } else {
            auto* w = new WordButton(rect);
            w->writeAddr = PlcAddr(true, "D", QString::number((n * 3) % 8000), 2);
            w->conditions.showBitCtrl.enable = true;
            w->conditions.showBitCtrl.address = PlcAddr(false, "MB", QString::number(n % 60000), 3);
            button = w;
        }
        frame->addItem(button);
        button->setPos(20 + (i % 20) * 38, 15 + (i / 20) * 45);
        button->SetControlNo(qint16(n));
    }
}

struct Figures
{
    int addresses = 0;   // entries of one pass
    double seconds = 0;  // the eight passes
};

Figures Measure(int frameCount, const QString& folder)
{
    BenchRoot bench;
    HMI* root = bench.hmi;
    for (int n = 1; n <= 3; ++n)
        root->commConnect->connects[n]->enabled = true;
    for (int n = 0; n < frameCount; ++n) {
        FillFrame(bench.AddFrame(n));
    }

    Figures figures {0, 1e9};
    for (int round = 0; round < s_Rounds; ++round) {
        AddressCollection collection;
        QElapsedTimer timer;
        timer.start();
        for (int version = 102; version <= 109; ++version) {
            QString failure;
            if (!CommDataPass::MakeComData(*root, version, folder + QStringLiteral("/V%1").arg(version), collection,
                                           failure))
                std::printf("V%d failed: %s\n", version, qPrintable(failure));
        }
        figures.seconds = qMin(figures.seconds, timer.nsecsElapsed() / 1e9);
        figures.addresses = collection.entries.size();
    }

    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    BenchEditorApp app(argc, argv);

    std::printf("%8s %8s %10s %12s %16s\n", "frames", "objects", "addresses", "8 passes s", "us per address");
    double first = 0;
    for (int frameCount : s_FrameCounts) {
        const Figures f = Measure(frameCount, app.Path(QStringLiteral("p%1").arg(frameCount)));
        const double perAddress = f.seconds * 1e6 / qMax(1, f.addresses);
        if (first == 0)
            first = perAddress;
        std::printf("%8d %8d %10d %12.3f %16.3f   (ratio to the smallest project: %.2f)\n", frameCount,
                    frameCount * s_ObjectsPerFrame, f.addresses, f.seconds, perAddress, perAddress / first);
    }
    std::printf("a pass = collecting every PLC address, building the read blocks and writing ComData\n");
    return 0;
}
