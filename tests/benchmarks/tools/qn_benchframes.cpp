// Builds, with the editor's own code, the project that the panel's frame
// benchmark (bench_panelframe) runs, and prepares the emulator's folder from
// the build as the Emulate command does. Every object is bound to registers
// of one Modbus TCP device (connection 3, 127.0.0.1:<port>, 5 ms poll delay):
// each address the panel reads gets a register of its own, words from
// holding register 0 up, bits from coil 0 up.
//
//   qn_benchframes <folder> <port> probe
//       One frame per screen-object type the editor can make and write for
//       the panel, each with two objects of the type; prints a line
//       "<type> <frame>" per frame. Types bound to a history-data group or a
//       recipe are left out: the benchmark's project has none.
//   qn_benchframes <folder> <port> frames <objects> <frames> <type>...
//       <frames> frames of <objects> objects each, the types taken in turn,
//       in a grid over the screen; prints "words <n>" and "bits <n>", the
//       holding registers and coils bound.
//   qn_benchframes <folder> <port> kinds <objects> <mixed> <type>...
//       Frame 0 empty; frame k (from 1) <objects> objects of the k-th type
//       alone; then two frames of <mixed> objects, the types taken in turn
//       (the second starting one type later), and pop-up window 0 of
//       <mixed> objects the same way over 600 x 360 pixels; then a second
//       empty frame and an empty pop-up window 1 of the same size (what a
//       screen costs without objects); prints the frame numbers as
//       "kind <type> <frame>", "mixed <frame> <frame>", "empty <frame>".
//       Each frame of one kind binds registers from 0 up again; a kind of
//       which a project holds fewer (bar displays) has fewer objects.
//   qn_benchframes <folder> <port> windows <type>...
//       A project to try the screens by hand: frames 0 and 1 with a button
//       that shows the other and one object of each type, frame 0 also with
//       a button that opens pop-up window 0 (title bar and close button)
//       holding one object of each type.
#include "EditorGlobals.h"
#include "EmulatorLaunch.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "HMIParam.h"
#include "CommConnect.h"
#include "CommData.h"
#include "EthernetParam.h"
#include "ExtendCommParam.h"
#include "ObjectTypeRegistry.h"
#include "ProjectShell.h"
#include "QNProject.h"
#include "RegisterBinding.h"
#include "StcAddr.h"
#include "StcBarBuffer.h"
#include "buttons/FrameButton.h"
#include "TestRoot.h"
#include "PopupForm.h"
#include "Utility.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsItem>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Connection = 3;

using Registers = RegisterCursor;

void SetUpDevice(HMI* root, quint16 port)
{
    HConnect& device = *root->commConnect->connects[Connection];
    device.enabled = true;
    device.port = QStringLiteral("Ethernet");
    device.portKind = 2;
    device.firm = QStringLiteral("Modbus TCP");
    device.model = QStringLiteral("Modbus Master TCP/IP");
    device.ethernetParam->ipAddress = QHostAddress(QStringLiteral("127.0.0.1"));
    device.ethernetParam->port = port;
    CommData::GetRegTypeList(device.firm, device.model, device.regTypes);
    device.extendParam->deviceStation = 1;
    device.extendParam->delay = 5;
}

// A type the editor can make and write a panel record of, and that shows
// nothing the project would have to define first.
bool Buildable(int type)
{
    const ObjectType* row = ObjectTypeRegistry::Find(type);
    return row && row->create && row->writePanelRecord && !row->dataBinding;
}

void Place(Frame* frame, HMI* root, int type, const QRectF& cell, Registers& registers)
{
    QGraphicsItem* item = ObjectTypeRegistry::Create(type, QRectF(0, 0, cell.width() - 2, cell.height() - 2));
    if (!item)
        return;
    BindToRegisters(item, Connection, registers);
    frame->addItem(item);
    item->setPos(cell.topLeft() + QPointF(1, 1));
    root->editForm->AddToControlList(item);
}

// The cells of a grid of `count` cells over the screen, row by row.
QList<QRectF> Cells(int count, const QSize& screen)
{
    const int columns = qMax(1, int(std::ceil(std::sqrt(count * double(screen.width()) / screen.height()))));
    const int rows = (count + columns - 1) / columns;
    const double w = double(screen.width()) / columns, h = double(screen.height()) / rows;
    QList<QRectF> cells;
    for (int i = 0; i < count; ++i)
        cells << QRectF((i % columns) * w, (i / columns) * h, w, h);
    return cells;
}

int Usage()
{
    std::fprintf(stderr, "usage: qn_benchframes <folder> <port> probe\n"
                         "       qn_benchframes <folder> <port> frames <objects> <frames> <type>...\n"
                         "       qn_benchframes <folder> <port> kinds <objects> <mixed> <type>...\n"
                         "       qn_benchframes <folder> <port> windows <type>...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return Usage();
    const QString folder = QDir(args.at(1)).absolutePath();
    const quint16 port = quint16(args.at(2).toUInt());
    const bool probe = args.at(3) == QLatin1String("probe");
    const bool kinds = args.at(3) == QLatin1String("kinds");
    const bool windows = args.at(3) == QLatin1String("windows");
    if (!probe && !windows && ((args.at(3) != QLatin1String("frames") && !kinds) || args.size() < 7))
        return Usage();

    QDir().mkpath(folder);
    qputenv("QNTOUCH_APP_DIR", folder.toUtf8());
    QNProject::InitFolders(folder);
    QNProject::MakeWorkDirs();
    Utility::OpenVersionTable();
    g_ShowMessageOn = false;
    HMI* root = OpenSettledRoot();
    // the project lives only here: nothing to save before the build
    ProjectShell::savePrj = [] { return true; };
    SetUpDevice(root, port);
    const QSize screen(root->hmiParam->width, root->hmiParam->height);

    Registers registers;
    if (probe) {
        int frame = 0;
        for (int type : ObjectTypeRegistry::ScreenObjectTypes()) {
            if (!Buildable(type))
                continue;
            Frame* page = root->editForm->NewFrame(frame, QStringLiteral("Probe%1").arg(frame));
            for (const QRectF& cell : Cells(2, screen))
                Place(page, root, type, cell.adjusted(0, 0, -cell.width() / 2, -cell.height() / 2), registers);
            std::printf("%d %d\n", type, frame++);
        }
    } else if (windows) {
        QList<int> types;
        for (int i = 4; i < args.size(); ++i) {
            if (Buildable(args.at(i).toInt()))
                types << args.at(i).toInt();
        }
        const auto button = [root](Frame* page, const QPointF& at, quint8 function, const QString& target) {
            auto* item = new FrameButton(QRectF(0, 0, 140, 50));
            item->function = function;
            item->targetNo = target;
            page->addItem(item);
            item->setPos(at);
            root->editForm->AddToControlList(item);
        };
        const QRectF below(0, 100, screen.width(), screen.height() - 100);
        for (int f = 0; f < 2; ++f) {
            Frame* page = root->editForm->NewFrame(f, QStringLiteral("Frame%1").arg(f));
            button(page, QPointF(20, 20), FrameButton::OpenFrame, QStringLiteral("00%1").arg(1 - f));
            if (f == 0)
                button(page, QPointF(180, 20), FrameButton::OpenDialog, QStringLiteral("000"));
            const QList<QRectF> cells = Cells(types.size(), below.size().toSize());
            for (int i = 0; i < types.size(); ++i)
                Place(page, root, types.at((f + i) % types.size()), cells.at(i).translated(below.topLeft()), registers);
        }
        auto* window = new PopupForm(0, QStringLiteral("Window"), root->editForm);
        window->width = 480;
        window->height = 280;
        window->FormTitle = QStringLiteral("窗口 Window");
        root->editForm->NewPopupForm(window);
        const QList<QRectF> cells = Cells(types.size(), QSize(window->width, window->height));
        for (int i = 0; i < types.size(); ++i)
            Place(window, root, types.at(i), cells.at(i), registers);
    } else if (kinds) {
        const int objects = args.at(4).toInt(), mixed = args.at(5).toInt();
        QList<int> types;
        for (int i = 6; i < args.size(); ++i) {
            if (Buildable(args.at(i).toInt()))
                types << args.at(i).toInt();
        }
        if (types.isEmpty() || objects < 1 || mixed < 1)
            return Usage();
        root->editForm->NewFrame(0, QStringLiteral("Empty"));
        int frame = 1;
        for (int type : types) {
            // a project holds at most so many bar displays, the mixed
            // screens' among them
            const int count = ObjectTypeRegistry::Find(type)->barBuffer
                                  ? qMin(objects, StcBarBuffer::MaxBuffers - 3 * mixed)
                                  : objects;
            Frame* page = root->editForm->NewFrame(frame, QStringLiteral("Kind%1").arg(type));
            // the frames are polled one at a time: each binds the same registers
            registers = Registers();
            for (const QRectF& cell : Cells(count, screen))
                Place(page, root, type, cell, registers);
            std::printf("kind %d %d\n", type, frame++);
        }
        const QList<QRectF> mixedCells = Cells(mixed, screen);
        for (int f = 0; f < 2; ++f) {
            Frame* page = root->editForm->NewFrame(frame + f, QStringLiteral("Mixed%1").arg(f));
            for (int i = 0; i < mixed; ++i)
                Place(page, root, types.at((f + i) % types.size()), mixedCells.at(i), registers);
        }
        std::printf("mixed %d %d\n", frame, frame + 1);
        auto* window = new PopupForm(0, QStringLiteral("Mixed"), root->editForm);
        window->width = 600;
        window->height = 360;
        window->setSceneRect(0, 0, window->width, window->height);
        root->editForm->NewPopupForm(window);
        const QList<QRectF> windowCells = Cells(mixed, QSize(window->width, window->height));
        for (int i = 0; i < mixed; ++i)
            Place(window, root, types.at(i % types.size()), windowCells.at(i), registers);
        root->editForm->NewFrame(frame + 2, QStringLiteral("Empty2"));
        std::printf("empty %d\n", frame + 2);
        auto* emptyWindow = new PopupForm(1, QStringLiteral("Empty"), root->editForm);
        emptyWindow->width = window->width;
        emptyWindow->height = window->height;
        emptyWindow->setSceneRect(0, 0, emptyWindow->width, emptyWindow->height);
        root->editForm->NewPopupForm(emptyWindow);
    } else {
        const int objects = args.at(4).toInt(), frames = args.at(5).toInt();
        QList<int> types;
        for (int i = 6; i < args.size(); ++i) {
            if (Buildable(args.at(i).toInt()))
                types << args.at(i).toInt();
        }
        if (types.isEmpty() || objects < 1 || frames < 1)
            return Usage();
        const QList<QRectF> cells = Cells(objects, screen);
        for (int f = 0; f < frames; ++f) {
            Frame* page = root->editForm->NewFrame(f, QStringLiteral("Bench%1").arg(f));
            for (int i = 0; i < objects; ++i)
                Place(page, root, types.at((f + i) % types.size()), cells.at(i), registers);
        }
        std::printf("words %d\nbits %d\n", registers.words, registers.bits);
    }

    const int built = QNProject::BuildPrj();
    if (built != 0) {
        std::fprintf(stderr, "the build failed with code %d\n", built);
        return 1;
    }
    if (!EmulatorLaunch::PrepareFolder(g_MakeDir + QStringLiteral("/Q07000PLZ112"), folder,
                                       Utility::HostMacroLibPath())) {
        std::fprintf(stderr, "the build holds no runtime folder\n");
        return 1;
    }
    CloseTestRoot(root);
    return 0;
}
