// The panel's refresh tick (5 ms) over a page of 50 GIF pictures and 50
// scrolling texts: the time one tick and the paints it causes take, beside
// a page of 100 static lamps whose ticks change nothing, measured in the
// same run. Prints the figures; it never fails on time.
#include "FaceRecords.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "RegisterMemory.h"
#include "Utility.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

namespace {

const int s_Each = 50;
const int s_Ticks = 2000;   // 10 s of the panel's time: 50 frame and text steps

QRect Cell(int n)
{
    return QRect(4 + (n % 10) * 80, 4 + (n / 10) * 46, 76, 42);
}

QByteArray Page(bool moving)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        for (int n = 0; n < 2 * s_Each; ++n) {
            if (moving && n % 2 == 0) {
                s << quint8(PanelFormat::ObjectMarker) << qint8(5) << Cell(n) << qint8(0);
                s << QStringLiteral("./RunTime/ExtPiclib/three.gif") << qint8(0);
                FaceRecords::WriteBit(s, {});
                continue;
            }
            s << quint8(PanelFormat::ObjectMarker) << qint8(0) << Cell(n) << qint8(0);
            FaceRecords::Look look = FaceRecords::WithText({}, QStringLiteral("Scrolling text %1").arg(n));
            if (moving) {
                s << qint8(9) << qint8(1) << qint8(0) << QColor(Qt::magenta) << false;
                FaceRecords::WriteBit(s, {});
                s << false << qint8(10) << false;
                FaceRecords::WriteLook(s, look);
            } else {
                FaceRecords::WriteStatic(s, 1, {}, look);
            }
        }
        s << quint8(PanelFormat::EndMarker);
    });
}

// Seconds for the ticks of every object of the page, each followed by the
// paints it asked for.
double Run(QWidget& page)
{
    const QList<QWidget*> objects = page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QElapsedTimer timer;
    timer.start();
    for (int tick = 0; tick < s_Ticks; ++tick) {
        for (QWidget* object : objects)
            QMetaObject::invokeMethod(object, "slotTimeUpdate", Qt::DirectConnection);
        QCoreApplication::processEvents();
    }
    return timer.nsecsElapsed() / 1e9;
}

double Measure(bool moving, int* built)
{
    QWidget page;
    page.resize(800, 480);
    page.show();
    const QByteArray list = Page(moving);
    QDataStream s(list);
    PanelFormat::Pin(s);
    ObjectContext context;
    context.parent = &page;
    ObjectFactory::ReadList(s, context);
    *built = page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size();
    QCoreApplication::processEvents();
    return Run(page);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Utility::s_HMIPath = dir.filePath("hmi");
    QDir().mkpath(Utility::s_HMIPath + "/RunTime/ExtPiclib");
    QFile::copy(QStringLiteral(QN_TEST_SOURCE_DIR) + "/fixtures/pictures/three_frames.gif",
                Utility::s_HMIPath + "/RunTime/ExtPiclib/three.gif");
    ClearLocalWords();

    int moving = 0, still = 0;
    const double animated = Measure(true, &moving);
    const double idle = Measure(false, &still);
    std::printf("%d ticks of 5 ms (%.0f s of panel time)\n", s_Ticks, s_Ticks * 0.005);
    std::printf("  %d objects (GIF pictures and scrolling texts): %.1f us a tick\n", moving,
                animated * 1e6 / s_Ticks);
    std::printf("  %d static lamps, nothing changing:            %.1f us a tick\n", still, idle * 1e6 / s_Ticks);
    std::printf("  ratio moving/still: %.2f; the tick's share of its 5 ms: %.1f %%\n", idle > 0 ? animated / idle : 0.0,
                animated * 1e6 / s_Ticks / 5000 * 100);
    return 0;
}
