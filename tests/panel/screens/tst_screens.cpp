// The panel's pages and what sits on them: pop-up windows (place, drag,
// close), the error page, the frame's system-menu corner and what the
// system menu shares with the panel, the host window
// seen through a page that does not cover it, the communication-error
// banner, and the object list of a screen file with built, not built and
// unknown kinds and the refresh of its objects. Outside programs go to a
// recording runner.
#include "ChangedRegisters.h"
#include "CommandRecorder.h"
#include "CtrlAddr.h"
#include "DataSave.h"
#include "DataAccess.h"
#include "Dialog.h"
#include "DirectFill.h"
#include "ErrorMemu.h"
#include "FullStick.h"
#include "KeptControls.h"
#include "Frame.h"
#include "MyTitleBar.h"
#include "NamedConnection.h"
#include "NotBuiltObject.h"
#include "ObjectAccessible.h"
#include "ObjectFactory.h"
#include "OneColourWindow.h"
#include "PanelClock.h"
#include "PanelFiles.h"
#include "PageRim.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PictureBytes.h"
#include "PublicFnc.h"
#include "RefreshDemand.h"
#include "RegisterMemory.h"
#include "ScreenFile.h"
#include "ScreenReads.h"
#include "ScreenRefresh.h"
#include "SpcData.h"
#include "SysWarning.h"
#include "ThreadCpu.h"
#include "WriteFaults.h"
#include "Utility.h"
#include "WinControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <algorithm>
#include <cstring>
#include <typeinfo>
#include "EventCounter.h"

namespace {

using PanelFiles::Bytes;

// Stands for the host window: the signals the factory connects.
class Host : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("SignalsOfItsThread", "signalOpenDialog()")
public:
    int RefreshConnections() const { return receivers(SIGNAL(signalUpControl())); }
    int Connections(const char* signal) const { return receivers(signal); }
Q_SIGNALS:
    void signalUpControl();
    void signalUpInputs(quint8 inputs);
    void signalOpenDialog();
    void signalUpRealGraph();
    void signalUpRealBar();
};

// An object of a built kind: its record is its rectangle.
class RectObject : public QWidget
{
    Q_OBJECT
public:
    RectObject(QDataStream& stream, const ObjectContext& context)
        : QWidget(context.parent)
        , locusIndex(context.locusIndex)
        , isFrame(context.isFrame)
        , selector(context.selector)
    {
        QRect rect;
        stream >> rect;
        setGeometry(rect);
    }
    int refreshes = 0;
    quint16 locusIndex;
    bool isFrame;
    bool selector;

    // the place of its last refresh among all objects' refreshes
    int refreshedAs = 0;
    static int s_Refreshes;
    std::function<void()> onRefresh;

public Q_SLOTS:
    void slotTimeUpdate()
    {
        ++refreshes;
        refreshedAs = ++s_Refreshes;
        if (onRefresh)
            onRefresh();
    }
    // what the host's other signals reach
    void slotFollowed()
    {
        if (onRefresh)
            onRefresh();
    }
};
int RectObject::s_Refreshes = 0;

// Widgets of classes of the panel's own, for their accessible interface.
class PlainProbe : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};
class DerivedProbe : public PlainProbe
{
    Q_OBJECT
public:
    using PlainProbe::PlainProbe;
};
// A control of a class that keeps its controls for screens shown again.
class KeptProbe : public QWidget
{
public:
    using QWidget::QWidget;
};
class LabelProbe : public QLabel
{
    Q_OBJECT
public:
    explicit LabelProbe(QWidget* parent)
        : QLabel(QStringLiteral("text"), parent)
    {
    }
};

// The two ends of connections made by names: each call is written in the
// log shared by all, with the class of the slot that ran.
class Talker : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void ping();
    void count(int n);
};
class Listener : public QObject
{
    Q_OBJECT
public:
    explicit Listener(QStringList* log)
        : log(log)
    {
    }
    QStringList* log;
public Q_SLOTS:
    void onPing() { *log << QStringLiteral("Listener::onPing"); }
    void onCount(int n) { *log << QStringLiteral("Listener::onCount %1").arg(n); }
    void onOther() { *log << QStringLiteral("Listener::onOther"); }
Q_SIGNALS:
    void relayed();
};
// A class that hides a slot of its base by one of its own (not virtual):
// the slot a name finds depends on the receiver's class.
class LoudListener : public Listener
{
    Q_OBJECT
public:
    using Listener::Listener;
public Q_SLOTS:
    void onPing() { *log << QStringLiteral("LoudListener::onPing"); }
};

// A connection of the rows below: receiver 0 the listener, 1 the loud one.
struct NamedLink
{
    int receiver;
    const char* signal;
    const char* slot;
    Qt::ConnectionType type;
};

QWidget* NewRectObject(QDataStream& stream, const ObjectContext& context)
{
    return new RectObject(stream, context);
}

// An object that counts the move and resize events it hears.
class PlaceCounting : public RectObject
{
public:
    using RectObject::RectObject;
    int moves = 0;
    int resizes = 0;

protected:
    void moveEvent(QMoveEvent*) override { ++moves; }
    void resizeEvent(QResizeEvent*) override { ++resizes; }
};

// Builds count objects of kind 7 on page, refreshed through host, in the
// order they were built.
QList<RectObject*> BuildRectObjects(QObject* host, QWidget& page, int count)
{
    const QByteArray list = Bytes([&](QDataStream& s) {
        for (int i = 0; i < count; ++i)
            s << qint8(0xAB) << qint8(7) << QRect(i, 0, 1, 1);
        s << qint8(0xCD);
    });
    QDataStream stream(list);
    PanelFormat::Pin(stream);
    ObjectContext context;
    context.host = host;
    context.parent = &page;
    if (!ObjectFactory::ReadList(stream, context))
        return {};
    return page.findChildren<RectObject*>();
}
QList<RectObject*> BuildRectObjects(QObject& host, QWidget& page, int count)
{
    return BuildRectObjects(&host, page, count);
}

// How many refreshes each object had.
QList<int> Refreshes(const QList<RectObject*>& objects)
{
    QList<int> counts;
    for (RectObject* object : objects)
        counts << object->refreshes;
    return counts;
}

// Screens of objects that log their refreshes, built and deleted by a
// script, on a host whose factory joins them to its refresh, or (the
// reference) with every object connected to the host's signal on its own,
// as Qt calls the receivers of one signal.
struct RefreshWorld
{
    // signal: the host's signal the objects follow, the refresh or another
    // one (SIGNAL() name; the factory's kind 7 is to follow it too)
    explicit RefreshWorld(bool reference, const char* signal = SIGNAL(signalUpControl()))
        : reference(reference)
        , signal(signal)
    {
    }
    ~RefreshWorld() { qDeleteAll(screens); }

    void Build(const QString& name, int objects)
    {
        auto* screen = new QWidget;
        screens.insert(name, screen);
        const QList<RectObject*> built = BuildRectObjects(reference ? nullptr : &host, *screen, objects);
        for (int i = 0; i < built.size(); ++i) {
            RectObject* object = built.at(i);
            if (reference)
                QObject::connect(&host, signal, object,
                                 Refreshed() ? SLOT(slotTimeUpdate()) : SLOT(slotFollowed()));
            const QString label = name + QLatin1Char('#') + QString::number(i);
            byLabel.insert(label, object);
            object->onRefresh = [this, label] {
                log << label;
                const auto action = actions.take(label);
                if (action)
                    action();
            };
        }
    }
    void Drop(const QString& name) { delete screens.take(name); }
    void Tick()
    {
        const QMetaObject* meta = host.metaObject();
        meta->method(meta->indexOfSignal(signal + 1)).invoke(&host, Qt::DirectConnection);
        log << QStringLiteral("|");
    }
    bool Refreshed() const { return qstrcmp(signal, SIGNAL(signalUpControl())) == 0; }

    // the reference's objects are built without a host, and connected here
    bool reference;
    const char* signal;
    Host host;
    QMap<QString, QWidget*> screens;
    QMap<QString, QPointer<RectObject>> byLabel;
    // what an object's next refresh does besides logging
    QMap<QString, std::function<void()>> actions;
    QStringList log;
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The header of a window file.
QByteArray WindowHeader(const QRect& rect, bool titleBar, bool closeButton, bool centred, const QPoint& at = {},
                        const QBrush& background = QBrush(Qt::yellow))
{
    return Bytes([&](QDataStream& s) {
        s << rect << background << titleBar;
        if (titleBar)
            s << QStringLiteral("Title");
        s << closeButton << centred;
        if (!centred)
            s << qint32(at.x()) << qint32(at.y());
    });
}

void Press(QWidget* widget, const QPoint& at, QEvent::Type type = QEvent::MouseButtonPress)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void Move(QWidget* widget, const QPoint& screenAt)
{
    QMouseEvent event(QEvent::MouseMove, widget->mapFromGlobal(screenAt), screenAt, Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

QTimer* PressTimer(QWidget* page)
{
    return page->findChild<QTimer*>();
}

QStringList s_Warnings;
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        s_Warnings << text;
}

// What a refresh reads in the input rows below: 0 the blink phase, 1 the
// clock, 2 a clock register, 3 the local word shown, 4 the PLC image word
// shown.
void ReadInput(int read, quint16 shown)
{
    if (read == 0)
        g_PublicFnc.GetFlick();
    else if (read == 1)
        PanelClock::Second();
    else if (read == 2)
        DataRead<quint16>(SysReg::Year + 5, 0, 0);
    else
        DataRead<quint16>(shown, 0, read == 3 ? 0 : RegAttr::AreaPlc << 7);
}

// The columns of the input rows (the input that moves, another one, what
// is read) and the rows of the inputs that move with the time.
void AddTimedInputRows()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("other");
    QTest::addColumn<int>("read");
    QTest::newRow("the blink phase") << int(ScreenReads::Blink) << int(ScreenReads::Clock) << 0;
    QTest::newRow("the clock's second") << int(ScreenReads::Clock) << int(ScreenReads::Blink) << 1;
    QTest::newRow("the clock registers") << int(ScreenReads::Clock) << int(ScreenReads::Blink) << 2;
}

// Stands in for the panel's system-menu program where the page starts it:
// it notes the run-time counters it finds in SaveRunTime.db, then sets
// them to a total of 500 h and a run of 2 h and the screen-saver time (the
// parameter blob's first byte, LW64010) to 0, as an operator in the menu
// would. Every other command is only recorded.
class SystemMenuStandIn : public CommandRecorder
{
public:
    ProcessResult Run(const QString& program, const QStringList& arguments, int timeoutMs = -1,
                      const QString& workingDir = QString()) override
    {
        if (program == Utility::s_SystemMenuFilePath)
            ChangeSettings();
        return CommandRecorder::Run(program, arguments, timeoutMs, workingDir);
    }

    float foundTotal = -1;
    float foundThisRun = -1;

    // The parameter blob's first byte as SaveParam.db holds it; -1 when
    // there is none.
    static int StoredScreenSaver()
    {
        int stored = -1;
        {
            QSqlDatabase db = Open(Utility::s_DataBasePath + "/SaveParam.db");
            QSqlQuery query(db);
            if (query.exec("select data from Param") && query.next() && !query.value(0).toByteArray().isEmpty())
                stored = quint8(query.value(0).toByteArray().at(0));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("standin"));
        return stored;
    }

private:
    static QSqlDatabase Open(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("standin"));
        db.setDatabaseName(path);
        db.open();
        return db;
    }

    void ChangeSettings()
    {
        {
            QSqlDatabase counters = Open(Utility::s_SaveRunTimePath);
            QSqlQuery query(counters);
            if (query.exec("select TotalRunTime, ThisRunTime from RunTimeTable") && query.next()) {
                foundTotal = query.value(0).toFloat();
                foundThisRun = query.value(1).toFloat();
            }
            query.exec("update RunTimeTable set TotalRunTime=500, ThisRunTime=2");
            counters.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("standin"));
        {
            QSqlDatabase param = Open(Utility::s_DataBasePath + "/SaveParam.db");
            QSqlQuery query(param);
            if (query.exec("select data from Param") && query.next()) {
                QByteArray blob = query.value(0).toByteArray();
                query.finish();
                if (!blob.isEmpty()) {
                    blob[0] = 0;
                    query.prepare("update Param set data=?");
                    query.addBindValue(blob);
                    query.exec();
                }
            }
            param.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("standin"));
    }
};

// A title bar of plain widgets laid out as the panel's: an icon label, the
// title label and a 30-pixel button in a row with a left margin of 5, filled
// with `colour`, 40 pixels down `window`.
struct PlainTitleBar
{
    QWidget* bar;
    QLabel* icon;
    QLabel* title;
    QPushButton* close;
};

PlainTitleBar MakePlainTitleBar(QWidget* window, const QColor& colour)
{
    auto* plain = new QWidget(window);
    plain->setGeometry(0, 40, 200, MyTitleBar::Height);
    QPalette palette = plain->palette();
    palette.setColor(QPalette::Window, colour);
    plain->setPalette(palette);
    plain->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(plain);
    const PlainTitleBar made{plain, new QLabel(plain), new QLabel(plain), new QPushButton(plain)};
    made.close->setFixedSize(30, 30);
    layout->addWidget(made.icon);
    layout->addWidget(made.title);
    layout->addWidget(made.close);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->setSpacing(0);
    made.title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return made;
}

} // namespace

Q_DECLARE_METATYPE(QVector<NamedLink>)

class TestScreens : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;
    CommandRecorder m_Commands;
    QWidget m_Screen;

    QString Path(const QString& name) const { return m_Dir.filePath(name); }

    int m_BoundRow = 0;

    // Control bit 0 switches COM1's station 5 off; every port's last
    // failure is at the station; COM2 and Ethernet have settings.
    static void SetUpBannerRegisters(int station)
    {
        const QByteArray ctrl = Bytes([](QDataStream& s) { s << quint16(1) << QStringList({"0_5.0"}); });
        QDataStream ctrlStream(ctrl);
        g_CtrlAddr.Init(ctrlStream);
        g_CtrlAddr.SetAddrValue(0, true);
        g_PublicFnc.SetProcotolStr(1, QStringLiteral("Modbus RTU"));
        g_PublicFnc.SetProcotolStr(2, QStringLiteral("Modbus TCP"));
        for (quint16 address : {64309, 64359, 64410})
            SpcData::Writer(address, quint16(station));
        const QList<QPair<quint16, quint16>> settings = {
            {64361, 2}, {64351, 7}, {64354, 1}, {64352, 2}, {64353, 0}, {64406, 0xC0A8}, {64407, 0x0114}, {64408, 502}};
        for (const auto& setting : settings)
            SpcData::Writer(setting.first, setting.second);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("QNPANEL_ROOT"), m_Dir.path());
        env.insert(QStringLiteral("HMI_DIR"), Path("hmi"));
        env.insert(QStringLiteral("HMI_PARAM_DIR"), Path("param"));
        env.insert(QStringLiteral("HMI_DATABASE_DIR"), Path("db"));
        env.insert(QStringLiteral("HMI_CALIBRATE_DIR"), Path("cal"));
        env.insert(QStringLiteral("TSLIB_RELOADFILE"), Path("reload"));
        Utility::InitPaths(env);
        for (const char* folder : {"hmi/ScreenType", "param", "db", "cal/backup"})
            QVERIFY(QDir().mkpath(Path(QLatin1String(folder))));
        ProcessRunner::SetInstance(&m_Commands);
        m_Screen.resize(800, 480);
        ObjectFactory::Register(7, &NewRectObject);
        ObjectFactory::Register(12, &NewRectObject);
        ObjectFactory::Register(17, &NewRectObject);
        // the lists' kind 1 stands for a kind not built yet
        ObjectFactory::Register(1, nullptr);
    }

    void cleanupTestCase()
    {
        ProcessRunner::SetInstance(nullptr);
    }

    void init()
    {
        m_Commands.Clear();
        ClearLocalWords();
        g_PublicFnc.Reset();
    }

    // A page's background picture is refused from its header when it names
    // too many pixels, as one that does not decode is: the page shows no
    // picture, and nothing of its size is allocated or decoded.
    void pageBackgroundPictureIsBoundedBeforeItIsDecoded_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("shown");
        QImage stripes(800, 480, QImage::Format_RGB32);
        for (int y = 0; y < stripes.height(); ++y) {
            for (int x = 0; x < stripes.width(); ++x)
                stripes.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        }
        QTest::newRow("picture of the page's size") << PictureBytes::Png(stripes) << true;
        QTest::newRow("no picture") << QByteArray("not a picture") << false;
        QTest::newRow("header naming 16000 x 16000 pixels") << PictureBytes::PngNaming(16000, 16000) << false;
        QTest::newRow("one row over the pixel bound") << PictureBytes::MonoPng(8192, 8193, Qt::red) << false;
        QTest::newRow("thin, within the pixel bound") << PictureBytes::MonoPng(8192, 4, Qt::red) << true;
    }

    void pageBackgroundPictureIsBoundedBeforeItIsDecoded()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, shown);
        // a name of its own: pictures are cached by their path
        const QString name = QStringLiteral("bound%1.png").arg(m_BoundRow++);
        QVERIFY(QDir().mkpath(Path("hmi/RunTime")));
        QFile out(Path("hmi/RunTime/") + name);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(file), qint64(file.size()));
        out.close();
        const QByteArray header = Bytes([&](QDataStream& s) { s << false << QStringLiteral("./RunTime/") + name; });
        QDataStream stream(header);
        // the reading's own processor time: a wait for a core on a busy
        // machine or under the emulator is no decoding
        const qint64 startUs = ThreadCpuUs();
        Frame page(stream, nullptr);
        const qint64 spentMs = (ThreadCpuUs() - startUs) / 1000;
        QVERIFY2(spentMs < 1000, qPrintable(QString::number(spentMs) + " ms"));
        QCOMPARE(page.HasPicture(), shown);
    }

    // ---- pop-up windows ----

    void windowsArePlacedByTheirHeader_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("centred with a title bar")
            << WindowHeader(QRect(0, 0, 400, 200), true, false, true) << QRect(200, 125, 400, 200);
        QTest::newRow("centred with a close button only")
            << WindowHeader(QRect(0, 0, 400, 200), false, true, true) << QRect(200, 125, 400, 200);
        QTest::newRow("centred, bare") << WindowHeader(QRect(0, 0, 400, 200), false, false, true)
                                       << QRect(200, 140, 400, 200);
        QTest::newRow("placed") << WindowHeader(QRect(0, 0, 100, 50), true, true, false, QPoint(30, 40))
                                << QRect(30, 40, 100, 50);
    }

    void windowsArePlacedByTheirHeader()
    {
        QFETCH(QByteArray, header);
        QFETCH(QRect, geometry);
        QDataStream stream(header);
        PanelFormat::Pin(stream);
        Dialog window(3, stream, &m_Screen);
        QCOMPARE(stream.status(), QDataStream::Ok);
        QVERIFY(stream.atEnd());
        QCOMPARE(window.geometry(), geometry);
    }

    void aWindowIsDraggedOnlyWithinItsFrame_data()
    {
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("inside") << QPoint(10, 20) << QPoint(110, 120);
        QTest::newRow("beyond the right edge") << QPoint(1000, 0) << QPoint(700, 100);
        QTest::newRow("beyond the top") << QPoint(0, -500) << QPoint(100, 0);
    }

    void aWindowIsDraggedOnlyWithinItsFrame()
    {
        QFETCH(QPoint, by);
        QFETCH(QPoint, to);
        const QByteArray header = WindowHeader(QRect(0, 0, 100, 50), false, false, false, QPoint(100, 100));
        QDataStream stream(header);
        Dialog window(1, stream, &m_Screen);
        const QPoint grip(10, 10);
        const QPoint start = window.mapToGlobal(grip);
        Press(&window, grip);
        Move(&window, start + by);
        Press(&window, window.mapFromGlobal(start + by), QEvent::MouseButtonRelease);
        QCOMPARE(window.pos(), to);
    }

    void closingAWindowOnlyAsksTheScreenState()
    {
        QByteArray section = Bytes([](QDataStream& s) {
            s << qint8(8) << qint8(0) << qint16(1) << qint16(0) << qint16(0) << false << qint8(0);
        });
        QDataStream screens(section);
        QVERIFY(g_WinControl.Init(screens));
        g_WinControl.SetDialog(3, true);
        QCOMPARE(g_WinControl.DialogRefresh(), quint64(8));
        const QByteArray header = WindowHeader(QRect(0, 0, 100, 50), true, true, true);
        QDataStream stream(header);
        QPointer<Dialog> window = new Dialog(3, stream, &m_Screen);
        window->InitTitle();
        QVERIFY(window->TitleBar());
        QCOMPARE(window->TitleBar()->Title(), QStringLiteral("Title"));
        window->TitleBar()->slotButtonCloseClicked();
        QCoreApplication::processEvents();
        QVERIFY(window);
        QCOMPARE(g_WinControl.DialogRefresh(), quint64(8));
        QCOMPARE(g_WinControl.GetDialog(), quint64(0));
        delete window;
    }

    // A window whose background leaves no pixel see-through is painted over
    // the frame without the frame (and what is on it) painting under it
    // again; through any other the frame shows.
    void aWindowShowsTheFrameOnlyThroughABackgroundThatLetsItThrough_data()
    {
        QTest::addColumn<QBrush>("background");
        QTest::addColumn<bool>("covers");
        QLinearGradient opaque(0, 0, 200, 0);
        opaque.setColorAt(0, Qt::yellow);
        opaque.setColorAt(1, Qt::blue);
        QTest::newRow("solid") << QBrush(Qt::yellow) << true;
        QTest::newRow("opaque gradient") << QBrush(opaque) << true;
        QTest::newRow("half transparent") << QBrush(QColor(0, 0, 255, 128)) << false;
        QTest::newRow("no brush") << QBrush() << false;
    }

    void aWindowShowsTheFrameOnlyThroughABackgroundThatLetsItThrough()
    {
        QFETCH(QBrush, background);
        QFETCH(bool, covers);
        QWidget host;
        host.resize(800, 480);
        const QByteArray page = Bytes([](QDataStream& s) { s << true << QBrush(Qt::green); });
        QDataStream pageStream(page);
        auto* frame = new Frame(pageStream, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QApplication::processEvents();
        const QByteArray header =
            WindowHeader(QRect(0, 0, 200, 100), true, true, false, QPoint(100, 100), background);
        QDataStream stream(header);
        auto* window = new Dialog(0, stream, frame);
        window->setFixedHeight(window->height() + MyTitleBar::Height);
        window->InitTitle();
        EventCounter framePaints(QEvent::Paint);
        frame->installEventFilter(&framePaints);
        window->show();
        QApplication::processEvents();
        QApplication::processEvents();
        QCOMPARE(framePaints.count == 0, covers);
        // inside the window, below its title bar and off its outline: the
        // background over the frame's green
        const QPoint inside(50, 80);
        const QColor shown = host.screen()->grabWindow(host.winId()).toImage().pixelColor(window->pos() + inside);
        QImage over(window->size(), QImage::Format_RGB32);
        over.fill(Qt::green);
        QPainter(&over).fillRect(over.rect(), background);
        const QColor expected = over.pixelColor(inside);
        QVERIFY2(qAbs(shown.red() - expected.red()) <= 1 && qAbs(shown.green() - expected.green()) <= 1
                     && qAbs(shown.blue() - expected.blue()) <= 1,
                 qPrintable(shown.name() + QLatin1Char(' ') + expected.name()));
    }

    // A window shown over its frame's objects is on the screen as it and
    // its objects draw themselves, whatever parts of them ask to be painted
    // as they show and refresh, and it keeps its place among the frame's
    // children: above them all, or under a child made after it.
    void aWindowShownIsOnTheScreenAsItDraws_data()
    {
        QTest::addColumn<bool>("topmost");
        QTest::addColumn<QBrush>("background");
        QTest::newRow("topmost, solid") << true << QBrush(Qt::yellow);
        QTest::newRow("topmost, see-through") << true << QBrush(QColor(0, 0, 255, 100));
        QTest::newRow("under a later child") << false << QBrush(Qt::yellow);
    }

    void aWindowShownIsOnTheScreenAsItDraws()
    {
        QFETCH(bool, topmost);
        QFETCH(QBrush, background);
        struct Ink : QWidget
        {
            Ink(QWidget* parent, const QRect& at, QColor colour, bool opaque)
                : QWidget(parent)
                , colour(colour)
            {
                setGeometry(at);
                setAttribute(Qt::WA_OpaquePaintEvent, opaque);
            }
            QColor colour;
            void paintEvent(QPaintEvent*) override
            {
                QPainter painter(this);
                painter.fillRect(rect().adjusted(0, 0, opaque() ? 0 : -4, opaque() ? 0 : -4), colour);
            }
            bool opaque() const { return testAttribute(Qt::WA_OpaquePaintEvent); }
        };
        QWidget host;
        host.resize(800, 480);
        const QByteArray page = Bytes([](QDataStream& s) { s << true << QBrush(Qt::green); });
        QDataStream pageStream(page);
        auto* frame = new Frame(pageStream, &host);
        new Ink(frame, QRect(90, 90, 60, 60), Qt::black, true);
        new Ink(frame, QRect(250, 150, 80, 40), Qt::magenta, false);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QApplication::processEvents();

        const QByteArray header = WindowHeader(QRect(0, 0, 300, 200), true, true, false, QPoint(100, 100), background);
        QDataStream stream(header);
        auto* window = new Dialog(0, stream, frame);
        window->setFixedHeight(window->height() + MyTitleBar::Height);
        window->InitTitle();
        new Ink(window, QRect(10, 40, 50, 50), Qt::red, true);
        auto* seeThrough = new Ink(window, QRect(100, 60, 120, 90), Qt::cyan, false);
        auto* inner = new Ink(seeThrough, QRect(20, 20, 40, 40), Qt::darkBlue, true);
        // an object whose first refresh changes what it shows and marks
        // only a corner of itself
        Host objectsHost;
        QList<RectObject*> objects = BuildRectObjects(objectsHost, *window, 1);
        QCOMPARE(objects.size(), 1);
        objects.first()->onRefresh = [inner] {
            inner->colour = Qt::darkGreen;
            inner->update(0, 0, 5, 5);
        };
        if (!topmost) {
            auto* later = new Ink(frame, QRect(80, 200, 200, 60), Qt::darkGray, true);
            later->show();
        }
        const QObjectList order = frame->children();

        QVERIFY(ScreenRefresh::ShowRefreshed(window));
        QApplication::processEvents();
        QApplication::processEvents();
        QCOMPARE(objects.first()->refreshes, 1);
        QCOMPARE(frame->children(), order);
        const QImage shown = host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), drawn.size());
        QVERIFY(shown == drawn);
        QCOMPARE(shown.pixelColor(window->mapTo(&host, inner->geometry().center() + seeThrough->pos())),
                 QColor(Qt::darkGreen));
    }

    // A window paints its rectangle filled with its brush and outlined with
    // a black pen two pixels wide, at any size and with any brush.
    void aWindowPaintsItsBackgroundAndOutline_data()
    {
        QTest::addColumn<QBrush>("background");
        QLinearGradient gradient(0, 0, 50, 30);
        gradient.setColorAt(0, Qt::yellow);
        gradient.setColorAt(1, QColor(0, 0, 255, 90));
        QImage tile(7, 5, QImage::Format_ARGB32);
        tile.fill(QColor(10, 200, 30, 160));
        tile.setPixelColor(2, 3, Qt::red);
        QTest::newRow("solid") << QBrush(Qt::yellow);
        QTest::newRow("half transparent") << QBrush(QColor(0, 0, 255, 128));
        QTest::newRow("gradient") << QBrush(gradient);
        QTest::newRow("pattern") << QBrush(Qt::blue, Qt::Dense4Pattern);
        QTest::newRow("picture") << QBrush(tile);
        QTest::newRow("no brush") << QBrush();
    }

    void aWindowPaintsItsBackgroundAndOutline()
    {
        QFETCH(QBrush, background);
        for (const QSize& size : {QSize(1, 1), QSize(2, 2), QSize(3, 3), QSize(2, 7), QSize(5, 4), QSize(64, 33),
                                  QSize(601, 391)}) {
            const QByteArray header = WindowHeader(QRect(QPoint(0, 0), size), false, false, false, QPoint(0, 0), background);
            QDataStream stream(header);
            Dialog window(0, stream, nullptr);
            QCOMPARE(window.size(), size);
            QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            window.render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
            QImage expected(size, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            {
                QPainter painter(&expected);
                painter.setBrush(background);
                painter.setPen(QPen(Qt::black, 2));
                painter.drawRect(QRect(QPoint(0, 0), size));
            }
            QVERIFY2(drawn == expected, qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        }
    }

    // A window painted around opaque objects, some across its outline,
    // shows its fill and outline between them as it does drawn whole, in a
    // few parts and in many.
    void aWindowPaintsAroundItsObjectsAsDrawnWhole_data()
    {
        QTest::addColumn<QBrush>("background");
        QTest::addColumn<int>("count");
        QImage tile(7, 5, QImage::Format_ARGB32);
        tile.fill(QColor(10, 200, 30, 160));
        tile.setPixelColor(2, 3, Qt::red);
        for (const int count : {2, 6}) {
            const char* parts = count == 2 ? "few parts" : "many parts";
            QTest::addRow("solid, %s", parts) << QBrush(Qt::yellow) << count;
            QTest::addRow("half transparent, %s", parts) << QBrush(QColor(0, 0, 255, 128)) << count;
            QTest::addRow("pattern, %s", parts) << QBrush(Qt::blue, Qt::Dense4Pattern) << count;
            QTest::addRow("picture, %s", parts) << QBrush(tile) << count;
            QTest::addRow("no brush, %s", parts) << QBrush() << count;
        }
    }

    void aWindowPaintsAroundItsObjectsAsDrawnWhole()
    {
        QFETCH(QBrush, background);
        QFETCH(int, count);
        struct Opaque : QWidget
        {
            Opaque(QWidget* parent, const QRect& at, QColor colour)
                : QWidget(parent)
                , colour(colour)
            {
                setGeometry(at);
                setAttribute(Qt::WA_OpaquePaintEvent);
            }
            QColor colour;
            void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
        };
        QWidget host;
        host.resize(400, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QApplication::processEvents();
        const QImage under = host.screen()->grabWindow(host.winId()).toImage();
        const QRect place(40, 30, 301, 203);
        const QByteArray header =
            WindowHeader(QRect(QPoint(0, 0), place.size()), false, false, false, place.topLeft(), background);
        QDataStream stream(header);
        auto* window = new Dialog(0, stream, &host);
        QCOMPARE(window->geometry(), place);
        // over the left edge, the top right corner, the bottom edge, inside,
        // two touching each other and one by the top left corner: shown,
        // the window paints only what they leave of it, in many rectangles
        const QList<QPair<QRect, QColor>> objects = QList<QPair<QRect, QColor>>{
            {QRect(-10, 40, 50, 30), Qt::red},  {QRect(260, -5, 80, 40), Qt::darkGreen},
            {QRect(120, 190, 60, 30), Qt::magenta}, {QRect(100, 80, 60, 60), Qt::black},
            {QRect(160, 80, 20, 20), Qt::white}, {QRect(1, 1, 5, 5), Qt::gray},
        }.mid(0, count);
        QRegion left(QRect(QPoint(0, 0), place.size()));
        for (const auto& object : objects) {
            new Opaque(window, object.first, object.second);
            left -= object.first;
        }
        QCOMPARE(left.rectCount() > Frame::ClippedPartsAtMost, count > 2);
        window->show();
        QApplication::processEvents();
        QApplication::processEvents();
        const QImage shown = host.screen()->grabWindow(host.winId()).toImage().copy(place);
        // the same window drawn whole by itself over what lay there, and
        // its objects over it
        QImage expected = under.copy(place);
        {
            QDataStream again(header);
            Dialog alone(0, again, nullptr);
            alone.render(&expected, QPoint(), QRegion(), QWidget::RenderFlags());
            QPainter painter(&expected);
            for (const auto& object : objects)
                painter.fillRect(object.first, object.second);
        }
        QCOMPARE(shown.format(), expected.format());
        for (int y = 0; y < place.height(); ++y) {
            for (int x = 0; x < place.width(); ++x) {
                if (shown.pixel(x, y) != expected.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("first difference at %1, %2").arg(x).arg(y)));
            }
        }
    }

    // The close button looks as its style sheet draws it, as it is, pressed
    // and with the keyboard's focus, and a press anywhere on it closes.
    void theCloseButtonLooksAsItsStyleSheetDrawsIt_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("as it is") << QStringLiteral("up");
        QTest::newRow("pressed") << QStringLiteral("down");
        QTest::newRow("keyboard focus") << QStringLiteral("focus");
    }

    void theCloseButtonLooksAsItsStyleSheetDrawsIt()
    {
        QFETCH(QString, state);
        const QString saved = Utility::s_HMIPath;
        const auto restore = qScopeGuard([&] { Utility::s_HMIPath = saved; });
        QTemporaryDir folder;
        QVERIFY(QDir().mkpath(folder.filePath("RunTime/UnderlyRes")));
        // a picture with an edge and see-through corners
        QImage picture(24, 24, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter(&picture).fillRect(4, 6, 14, 10, QColor(200, 30, 30));
        QVERIFY(picture.save(folder.filePath("RunTime/UnderlyRes/closeButton.png")));
        Utility::s_HMIPath = folder.path();

        QWidget window;
        window.resize(400, 80);
        auto* bar = new MyTitleBar(&window);
        bar->SetTitleWidth(300);
        QPushButton* close = bar->CloseButton();
        auto* sheet = new QPushButton(&window);
        sheet->move(0, 40);
        sheet->setFixedSize(30, 30);
        sheet->setIcon(close->icon());
        sheet->setStyleSheet(QStringLiteral("QPushButton{background:rgba(0,0,0,0);border:1px solid rgba(0,0,0,0);}"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        for (QPushButton* button : {close, sheet}) {
            if (state == QLatin1String("down"))
                button->setDown(true);
        }
        const auto look = [&](QPushButton* button) {
            if (state == QLatin1String("focus"))
                button->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            return button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const QImage drawn = look(close);
        QCOMPARE(drawn.size(), QSize(30, 30));
        QCOMPARE(drawn, look(sheet));
        QVERIFY(drawn.pixelColor(15, 15) != QColor(Qt::transparent));

        for (QPushButton* button : {close, sheet})
            button->setDown(false);
        QSignalSpy closes(bar, &MyTitleBar::signalButtonCloseClicked);
        for (const QPoint& at : {QPoint(0, 0), QPoint(29, 29), QPoint(15, 0)})
            QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(closes.count(), 3);
    }

    // A window whose title bar stood as a new one when the window before it
    // went takes that bar: it shows and answers as a new bar made for it
    // does (the same pictures, parts, title and font, its close button
    // closing this window). A bar pressed, in focus, under the pointer or
    // given a colour of its own is not kept; one made in another font, or
    // for a window without a close button (whose hidden button a new bar
    // never laid out), is not taken.
    void aKeptTitleBarIsAsANewOne_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("closeButton");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("taken");
        QTest::newRow("as it stood") << "" << "Second" << true << true << true;
        QTest::newRow("the same title") << "" << "First" << true << true << true;
        QTest::newRow("an empty title") << "" << "" << true << true << true;
        QTest::newRow("no close button on the next") << "" << "Second" << false << true << false;
        QTest::newRow("its button pressed") << "pressed" << "Second" << true << false << false;
        QTest::newRow("its button in focus") << "focus" << "Second" << true << false << false;
        QTest::newRow("under the pointer") << "pointer" << "Second" << true << false << false;
        QTest::newRow("a colour of its own") << "colour" << "Second" << true << false << false;
        QTest::newRow("another font on the next frame") << "font" << "Second" << true << true << false;
    }
    void aKeptTitleBarIsAsANewOne()
    {
        QFETCH(QString, before);
        QFETCH(QString, title);
        QFETCH(bool, closeButton);
        QFETCH(bool, kept);
        QFETCH(bool, taken);
        QByteArray section = Bytes([](QDataStream& s) {
            s << qint8(8) << qint8(0) << qint16(1) << qint16(0) << qint16(0) << false << qint8(0);
        });
        QDataStream screens(section);
        QVERIFY(g_WinControl.Init(screens));
        const auto header = [](const QString& text, bool close) {
            return Bytes([&](QDataStream& s) {
                s << QRect(0, 0, 300, 160) << QBrush(Qt::yellow) << true << text << close << false << qint32(120)
                  << qint32(90);
            });
        };
        const QByteArray page = Bytes([](QDataStream& s) { s << true << QBrush(Qt::green); });
        const auto open = [&](QWidget& host, quint8 number, const QString& text, bool close) {
            QDataStream pageStream(page);
            Frame* frame = host.findChild<Frame*>();
            if (!frame)
                frame = new Frame(pageStream, &host);
            const QByteArray bytes = header(text, close);
            QDataStream stream(bytes);
            auto* window = new Dialog(number, stream, frame);
            window->setFixedHeight(window->height() + MyTitleBar::Height);
            window->InitTitle();
            return window;
        };
        // the panel's host window is active long before a window opens
        QWidget host;
        host.resize(800, 480);
        QDataStream pageStream(page);
        new Frame(pageStream, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QApplication::setActiveWindow(&host);
        Dialog* first = open(host, 1, QStringLiteral("First"), true);
        QVERIFY(ScreenRefresh::ShowRefreshed(first));
        QApplication::processEvents();
        const QPointer<MyTitleBar> bar = first->TitleBar();
        QPushButton* button = bar->CloseButton();
        if (before == QLatin1String("pressed"))
            button->setDown(true);
        else if (before == QLatin1String("focus"))
            button->setFocus(Qt::TabFocusReason);
        else if (before == QLatin1String("pointer"))
            button->setAttribute(Qt::WA_UnderMouse);
        else if (before == QLatin1String("colour"))
            bar->SetBackgroundColor(243, 229, 255);
        QApplication::processEvents();
        // as the host deletes a window
        first->setUpdatesEnabled(false);
        first->KeepTitleBar();
        delete first;
        QCOMPARE(!bar.isNull(), kept);
        QFont font = host.font();
        if (before == QLatin1String("font")) {
            font.setPointSize(font.pointSize() + 3);
            host.findChild<Frame*>()->setFont(font);
        }

        Dialog* next = open(host, 2, title, closeButton);
        QCOMPARE(!bar.isNull() && next->TitleBar() == bar.data(), taken);
        QVERIFY(ScreenRefresh::ShowRefreshed(next));
        QApplication::processEvents();
        // the same window with a bar made for it, on a host of its own
        QWidget other;
        other.resize(800, 480);
        Dialog* made = open(other, 3, title, closeButton);
        if (before == QLatin1String("font"))
            other.findChild<Frame*>()->setFont(font);
        delete made;
        made = open(other, 3, title, closeButton);
        QVERIFY(made->TitleBar() != bar.data());
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QVERIFY(ScreenRefresh::ShowRefreshed(made));
        QApplication::processEvents();

        MyTitleBar* shown = next->TitleBar();
        MyTitleBar* fresh = made->TitleBar();
        QCOMPARE(shown->parentWidget(), next);
        QCOMPARE(next->children().constLast(), shown);
        QCOMPARE(shown->geometry(), fresh->geometry());
        QCOMPARE(shown->Title(), title);
        QCOMPARE(shown->updatesEnabled(), true);
        for (const QString& part : {QStringLiteral("TitleContent"), QStringLiteral("ButtonClose")}) {
            auto* mine = shown->findChild<QWidget*>(part);
            auto* theirs = fresh->findChild<QWidget*>(part);
            QVERIFY(mine && theirs);
            QCOMPARE(mine->geometry(), theirs->geometry());
            QCOMPARE(mine->isVisible(), theirs->isVisible());
            QCOMPARE(mine->font(), theirs->font());
            QCOMPARE(mine->font().resolve(), theirs->font().resolve());
            QCOMPARE(mine->testAttribute(Qt::WA_UnderMouse), false);
            QCOMPARE(mine->hasFocus(), false);
        }
        QCOMPARE(shown->findChild<QLabel*>(QStringLiteral("TitleContent"))->text(), title);
        QCOMPARE(shown->CloseButton()->isDown(), false);
        QCOMPARE(shown->CloseButton()->toolTip(), fresh->CloseButton()->toolTip());
        QCOMPARE(shown->CloseButton()->style(), fresh->CloseButton()->style());
        QCOMPARE(shown->CloseButton()->icon().cacheKey(), fresh->CloseButton()->icon().cacheKey());
        const auto image = [](QWidget& window, QWidget* part) {
            return window.grab(QRect(part->mapTo(&window, QPoint(0, 0)), part->size()))
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(image(host, next), image(other, made));
        QCOMPARE(next->grab().toImage(), made->grab().toImage());

        // its close button asks for this window to close
        g_WinControl.SetDialog(1, true);
        g_WinControl.SetDialog(2, true);
        g_WinControl.DialogRefresh();
        if (closeButton) {
            QTest::mouseClick(shown->CloseButton(), Qt::LeftButton);
            QCOMPARE(g_WinControl.DialogRefresh(), quint64(1) << 2);
            QCOMPARE(g_WinControl.GetDialog(), quint64(1) << 1);
        }
        g_WinControl.SetDialog(1, false);
        g_WinControl.SetDialog(2, false);
        g_WinControl.DialogRefresh();
    }

    // ---- error page ----

    void theErrorPageNamesWhatFailed_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << 0 << "System parameter error";
        QTest::newRow("1") << 1 << 0 << "Recipe parameter error";
        QTest::newRow("2") << 2 << 0 << "Alarm parameter error";
        QTest::newRow("3") << 3 << 0 << "Historical data parameter error";
        QTest::newRow("4") << 4 << 0 << "Communication parameter error";
        QTest::newRow("5, frame 12") << 5 << 12 << "Frame 12 parameter error";
        QTest::newRow("6, window 3") << 6 << 3 << "Dialog 3 parameter error";
        QTest::newRow("7") << 7 << 0 << "Operation log parameter error";
        QTest::newRow("8") << 8 << 0 << "QNTouch version is lower than HMI please upgrade";
        QTest::newRow("9") << 9 << 0 << "Macro library error";
        QTest::newRow("other") << 10 << 0 << "";
    }

    void theErrorPageNamesWhatFailed()
    {
        QFETCH(int, code);
        QFETCH(int, screen);
        QFETCH(QString, text);
        QFile::remove(Path("param/ParamError"));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("error page %1: %2").arg(code).arg(text)));
        ErrorMemu page(quint16(code), quint16(screen), &m_Screen);
        QCOMPARE(ErrorMemu::Text(quint16(code), quint16(screen)), text);
        // the red line is shown whole: its ink keeps off the page's edges
        const QImage shown = page.grab().toImage();
        int left = shown.width(), right = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 100 && c.blue() < 100) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        QCOMPARE(right >= 0, !text.isEmpty());
        if (right >= 0)
            QVERIFY2(left > 2 && right < shown.width() - 3,
                     qPrintable(QString("ink from x %1 to %2 of %3").arg(left).arg(right).arg(shown.width())));
        QFile flag(Path("param/ParamError"));
        QVERIFY(flag.open(QIODevice::ReadOnly));
        QCOMPARE(flag.readAll().trimmed(), QByteArray("1"));
    }

    void theErrorPageKeepsItsLandscapeSize()
    {
        g_PublicFnc.SetScreenType(QStringLiteral("QN10100"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^error page 0")));
        ErrorMemu page(0, 0, &m_Screen);
        QCOMPARE(page.size(), QSize(1024, 600));
    }

    void aLongPressInTheErrorPagesCornerOpensTheSystemMenu_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("starts");
        QTest::newRow("corner") << QPoint(750, 50) << true;
        QTest::newRow("corner's inner edge") << QPoint(700, 100) << true;
        QTest::newRow("left of it") << QPoint(699, 50) << false;
        QTest::newRow("below it") << QPoint(750, 101) << false;
    }

    void aLongPressInTheErrorPagesCornerOpensTheSystemMenu()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, starts);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^error page 4")));
        ErrorMemu page(4, 0, &m_Screen);
        Press(&page, at);
        QCOMPARE(PressTimer(&page) && PressTimer(&page)->isActive(), starts);
        if (!starts)
            return;
        QCOMPARE(PressTimer(&page)->interval(), 5000);
        Press(&page, at, QEvent::MouseButtonRelease);
        QVERIFY(!PressTimer(&page)->isActive());
        Press(&page, at);
        page.slotTimeOut();
        QCOMPARE(m_Commands.Lines(),
                 QStringList({Utility::s_SystemMenuFilePath + " -platform linuxfb:fb=/dev/fb0:rotation=0"}));
    }

    // The system menu finds the counters as they stand, and what it leaves
    // in the two databases reaches the registers once it has ended, so a
    // later save (the power-fail save) keeps it: from a frame's corner and
    // from the error page's.
    void theSystemMenuSharesTheCountersAndSettings_data()
    {
        QTest::addColumn<bool>("errorPage");
        QTest::newRow("frame") << false;
        QTest::newRow("error page") << true;
    }

    void theSystemMenuSharesTheCountersAndSettings()
    {
        QFETCH(bool, errorPage);
        QFile::remove(Utility::s_SaveRunTimePath);
        QFile::remove(Utility::s_DataBasePath + "/SaveParam.db");
        // the parameter file's system words: the screen-saver time 7
        const QByteArray words = Bytes([](QDataStream& s) {
            s << qint16(7);
            for (int i = 1; i < 30; ++i)
                s << qint16(0);
        });
        QDataStream wordStream(words);
        PanelFormat::Pin(wordStream);
        g_DataSave.Init(wordStream);
        QCOMPARE(SpcData::Read(64010), quint16(7));
        QCOMPARE(SystemMenuStandIn::StoredScreenSaver(), 7);
        // a new counter row, then 0.03 h of running not stored yet
        g_PublicFnc.GetSysRunTime(true, false);
        for (int i = 0; i < 3; ++i)
            g_PublicFnc.GetSysRunTime(false, false);

        SystemMenuStandIn menu;
        ProcessRunner::SetInstance(&menu);
        if (errorPage) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^error page 4")));
            ErrorMemu page(4, 0, &m_Screen);
            page.slotTimeOut();
        } else {
            const QByteArray header = Bytes([](QDataStream& s) { s << true << QBrush(Qt::green); });
            QDataStream stream(header);
            Frame frame(stream, nullptr);
            frame.slotTimeOut();
        }
        ProcessRunner::SetInstance(&m_Commands);
        QCOMPARE(menu.Lines().filter(Utility::s_SystemMenuFilePath).size(), 1);
        QCOMPARE(menu.foundTotal, 0.03f);
        QCOMPARE(menu.foundThisRun, 0.03f);

        QCOMPARE(g_PublicFnc.TotalRunTime(), 500.0f);
        QCOMPARE(g_PublicFnc.ThisRunTime(), 2.0f);
        const auto hours = [](quint16 low) {
            const quint32 bits = SpcData::Read(low) | (quint32(SpcData::Read(low + 1)) << 16);
            float value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        };
        QCOMPARE(hours(64694), 500.0f);
        QCOMPARE(hours(64698), 2.0f);
        QCOMPARE(SpcData::Read(64010), quint16(0));
        g_DataSave.SaveParam();
        QCOMPARE(SystemMenuStandIn::StoredScreenSaver(), 0);
    }

    // ---- frame ----

    void theFramesCornerOpensTheSystemMenuWhenAllowed_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("starts");
        QTest::newRow("corner") << true << QPoint(700, 100) << true;
        QTest::newRow("left of the corner") << true << QPoint(699, 50) << false;
        QTest::newRow("below the corner") << true << QPoint(750, 101) << false;
        QTest::newRow("system menu switched off") << false << QPoint(750, 50) << false;
    }

    void theFramesCornerOpensTheSystemMenuWhenAllowed()
    {
        QFETCH(bool, allowed);
        QFETCH(QPoint, at);
        QFETCH(bool, starts);
        const QByteArray settings = Bytes([&](QDataStream& s) {
            s << qint8(0) << qint8(0) << qint8(1) << QStringLiteral("English") << false << qint8(5) << false << false
              << QColor(Qt::red) << allowed << qint8(3) << false << QString() << false << QString();
        });
        QDataStream settingsStream(settings);
        g_PublicFnc.Init(settingsStream);
        QVERIFY(settingsStream.atEnd());
        const QByteArray header = Bytes([](QDataStream& s) { s << true << QBrush(Qt::green); });
        QDataStream stream(header);
        Frame frame(stream, nullptr);
        QCOMPARE(frame.size(), QSize(800, 480));
        Press(&frame, at);
        QCOMPARE(PressTimer(&frame) && PressTimer(&frame)->isActive(), starts);
        if (starts) {
            QCOMPARE(PressTimer(&frame)->interval(), 3000);
            // a window that opens cancels the press
            frame.slotMouseRelease();
            QVERIFY(!PressTimer(&frame)->isActive());
        }
    }

    // Where an object was, the page shows again what it showed before the
    // object came, however often the object repainted, also where two left
    // at once: a page that lets the host window through (in either flash
    // phase) has the host painted under it, and only a page that paints
    // every pixel opaquely hides it. Where many left at once (a region of
    // many parts, as a busy refresh repaints: rows of objects, the first of
    // every other row on the page's left edge, whose part draws the page
    // whole through a clip of its own between parts within the edges, and
    // among them), each part shows the page again, pictures as brushes, and
    // a see-through brush is laid once on each pixel.
    void aPageShowsItselfAgainWhereAnObjectWas_data()
    {
        QTest::addColumn<QBrush>("background");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("flashing");
        QTest::addColumn<QColor>("flashColour");
        QTest::addColumn<bool>("covers");
        QTest::addColumn<int>("rows");
        QLinearGradient opaque(0, 0, 800, 0);
        opaque.setColorAt(0, Qt::green);
        opaque.setColorAt(1, Qt::blue);
        QLinearGradient fading = opaque;
        fading.setColorAt(1, QColor(0, 0, 255, 100));
        const QColor red(Qt::red);
        const QString none;
        QTest::newRow("solid") << QBrush(Qt::green) << none << false << red << true << 0;
        QTest::newRow("half transparent") << QBrush(QColor(0, 0, 255, 128)) << none << false << red << false << 0;
        QTest::newRow("no brush") << QBrush() << none << false << red << false << 0;
        QTest::newRow("opaque gradient") << QBrush(opaque) << none << false << red << true << 0;
        QTest::newRow("gradient to transparent") << QBrush(fading) << none << false << red << false << 0;
        QTest::newRow("pattern") << QBrush(Qt::blue, Qt::Dense4Pattern) << none << false << red << false << 0;
        QTest::newRow("opaque flash colour") << QBrush(Qt::green) << none << true << red << true << 0;
        QTest::newRow("half transparent flash colour")
            << QBrush(Qt::green) << none << true << QColor(255, 0, 0, 128) << false << 0;
        QTest::newRow("half transparent flash colour, no flashing")
            << QBrush(Qt::green) << none << false << QColor(255, 0, 0, 128) << true << 0;
        QTest::newRow("solid, many") << QBrush(Qt::green) << none << false << red << true << 4;
        QTest::newRow("half transparent, many") << QBrush(QColor(0, 0, 255, 128)) << none << false << red << false << 4;
        QTest::newRow("gradient to transparent, many") << QBrush(fading) << none << false << red << false << 4;
        QTest::newRow("pattern, many") << QBrush(Qt::blue, Qt::Dense4Pattern) << none << false << red << false << 4;
        QTest::newRow("opaque flash colour, many") << QBrush(Qt::green) << none << true << red << true << 4;
        // colours whose channels carry more than eight bits round as the
        // painter rounds them
        const QColor fine = QColor::fromRgba64(0x12F0, 0x40C0, 0x20E0, 0xFFFF);
        QTest::newRow("a colour of sixteen-bit channels, many") << QBrush(fine) << none << false << red << true << 4;
        QTest::newRow("a flash colour of sixteen-bit channels, many")
            << QBrush(Qt::green) << none << true << fine << true << 4;
        QTest::newRow("picture of the page's size, many") << QBrush() << "page.png" << false << red << true << 4;
        QTest::newRow("picture of another size, many") << QBrush() << "small.png" << false << red << true << 4;
    }

    void aPageShowsItselfAgainWhereAnObjectWas()
    {
        QFETCH(QBrush, background);
        QFETCH(QString, picture);
        QFETCH(bool, flashing);
        QFETCH(QColor, flashColour);
        QFETCH(bool, covers);
        QFETCH(int, rows);
        const QByteArray settings = Bytes([&](QDataStream& s) {
            s << qint8(0) << qint8(0) << qint8(1) << QStringLiteral("English") << false << qint8(5) << false << flashing
              << flashColour << false << qint8(3) << false << QString() << false << QString();
        });
        QDataStream settingsStream(settings);
        g_PublicFnc.Init(settingsStream);
        QVERIFY(settingsStream.atEnd());
        if (!picture.isEmpty()) {
            QImage stripes(800, 480, QImage::Format_RGB32);
            for (int y = 0; y < stripes.height(); ++y) {
                for (int x = 0; x < stripes.width(); ++x)
                    stripes.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
            }
            QVERIFY(QDir().mkpath(Path("hmi/RunTime")));
            QVERIFY(stripes.save(Path("hmi/RunTime/page.png")));
            QVERIFY(stripes.scaled(300, 200).save(Path("hmi/RunTime/small.png")));
        }
        QWidget host;
        OneColourWindow::Set(host, QColor(200, 0, 100), QSize(800, 480));
        const QByteArray header = Bytes([&](QDataStream& s) {
            if (picture.isEmpty())
                s << true << background;
            else
                s << false << QStringLiteral("./RunTime/") + picture;
        });
        QDataStream stream(header);
        auto* page = new Frame(stream, &host);
        QCOMPARE(page->CoversPage(), covers);
        // objects that paint black over the page
        struct Ink : QWidget
        {
            using QWidget::QWidget;
            void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
        };
        QVector<QRect> places;
        if (rows == 0) {
            // a second one far from the first: both go in one paint of the page
            places = {QRect(100, 100, 50, 50), QRect(600, 350, 50, 50)};
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < 6; ++column)
                places << QRect(column == 0 ? 10 * (row % 2) : column * 130, 40 + row * 110, 40, 18);
        }
        QVector<Ink*> objects;
        for (const QRect& place : qAsConst(places)) {
            objects << new Ink(page);
            objects.last()->setGeometry(place);
            objects.last()->hide();
        }
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const auto shown = [&] {
            QApplication::processEvents();
            QApplication::processEvents();
            const QImage window = host.screen()->grabWindow(host.winId()).toImage();
            QImage around(70 * places.size(), 70, window.format());
            around.fill(Qt::white);
            QPainter painter(&around);
            for (int i = 0; i < places.size(); ++i)
                painter.drawImage(70 * i, 0, window.copy(places.at(i).adjusted(-10, -10, 10, 10)));
            return around;
        };
        const QImage before = shown();
        for (Ink* object : qAsConst(objects))
            object->show();
        QVERIFY(shown() != before);
        for (int i = 0; i < 4; ++i)
            objects.first()->repaint();
        for (Ink* object : qAsConst(objects))
            object->hide();
        // a gradient painted again in part may differ in its last bit; any
        // other page shows every pixel as it was
        const QImage after = shown();
        const int tolerance = background.gradient() ? 2 : 0;
        // The largest difference of a colour channel between two pictures of
        // one size, read a row at a time: a colour made for every pixel of
        // the whole window took most of the test's time under qemu. A row
        // whose bytes are the same differs nowhere and is not looked into
        // pixel by pixel (most rows: the unoptimised test code took a third
        // of the test's time on them under qemu).
        const auto worst = [](const QImage& one, const QImage& other) {
            const QImage a = one.convertToFormat(QImage::Format_ARGB32);
            const QImage b = other.convertToFormat(QImage::Format_ARGB32);
            const size_t rowBytes = size_t(a.width()) * sizeof(QRgb);
            int most = 0;
            for (int y = 0; y < a.height(); ++y) {
                const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
                const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
                if (std::memcmp(p, q, rowBytes) == 0)
                    continue;
                for (int x = 0; x < a.width(); ++x)
                    most = std::max({most, qAbs(qRed(p[x]) - qRed(q[x])), qAbs(qGreen(p[x]) - qGreen(q[x])),
                                     qAbs(qBlue(p[x]) - qBlue(q[x]))});
            }
            return most;
        };
        // (a message of QVERIFY2 is made whether it passes or not)
        const int shownAgain = worst(after, before);
        QVERIFY2(shownAgain <= tolerance, qPrintable(QString::number(shownAgain)));
        // and the window, painted in those parts, shows the page as drawn
        // anew whole (a fault the parts painted before and after share)
        const QImage window = host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(window.size(), drawn.size());
        const int asDrawn = worst(window, drawn);
        QVERIFY2(asDrawn <= tolerance, qPrintable(QString::number(asDrawn)));
    }

    // A page of one colour repainted in parts along its edges (objects
    // standing on them) shows its outline there as a painter begun on the
    // page draws it: in its palette's text colour, however that is held,
    // and blended over what lies under it where that colour lets it through.
    void aPageOutlineIsDrawnInItsPalettesTextColour_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::newRow("the palette as it is") << QColor();
        QTest::newRow("red") << QColor(Qt::red);
        QTest::newRow("see-through") << QColor(255, 0, 0, 128);
        QTest::newRow("sixteen-bit channels") << QColor::fromRgba64(0x9AF0, 0x10C0, 0x20E0, 0xFFFF);
    }

    void aPageOutlineIsDrawnInItsPalettesTextColour()
    {
        QFETCH(QColor, text);
        struct Ink : QWidget
        {
            Ink(QWidget* parent, const QRect& at)
                : QWidget(parent)
            {
                setGeometry(at);
                setAttribute(Qt::WA_OpaquePaintEvent);
            }
            void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
        };
        QWidget host;
        OneColourWindow::Set(host, QColor(200, 0, 100), QSize(800, 480));
        const QByteArray header = Bytes([](QDataStream& s) { s << true << QBrush(QColor(20, 150, 60)); });
        QDataStream stream(header);
        auto* page = new Frame(stream, &host);
        if (text.isValid()) {
            QPalette palette = page->palette();
            palette.setColor(QPalette::WindowText, text);
            page->setPalette(palette);
        }
        // opaque objects on each edge and in a corner cut the page's region
        // into parts along its edges
        for (const QRect& at : {QRect(100, 0, 50, 30), QRect(0, 200, 40, 40), QRect(780, 300, 20, 60),
                                QRect(300, 460, 60, 20), QRect(760, 0, 40, 40)})
            new Ink(page, at);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        page->update();
        QApplication::processEvents();
        const QImage window = host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(window, drawn);
    }

    // A colour written straight into an image leaves the pixels a painter's
    // fill of it leaves, clipped to the image, in every image it is written
    // into; an image of other pixels, of more than one device pixel a pixel
    // or with a painter active on it, and a colour that is not opaque, are
    // left to the painter.
    void aDirectFillLeavesWhatAPainterLeaves_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QRect>("rect");
        const QColor fine = QColor::fromRgba64(0x12F0, 0x40C0, 0x20E0, 0xFFFF);
        const QRect inside(7, 5, 23, 11);
        for (const auto& [format, name] : {std::pair{QImage::Format_RGB32, "RGB32"},
                                           std::pair{QImage::Format_ARGB32, "ARGB32"},
                                           std::pair{QImage::Format_ARGB32_Premultiplied, "premultiplied"}}) {
            QTest::newRow(qPrintable(QString(name) + ", green")) << int(format) << QColor(Qt::green) << inside;
            QTest::newRow(qPrintable(QString(name) + ", sixteen-bit channels")) << int(format) << fine << inside;
            QTest::newRow(qPrintable(QString(name) + ", over the edges"))
                << int(format) << QColor(200, 30, 90) << QRect(-4, 30, 80, 20);
            // wide enough for the fill of a part laid over the image
            QTest::newRow(qPrintable(QString(name) + ", wide")) << int(format) << fine << QRect(3, 2, 58, 33);
            QTest::newRow(qPrintable(QString(name) + ", the whole image"))
                << int(format) << QColor(Qt::darkCyan) << QRect(0, 0, 64, 40);
        }
    }

    void aDirectFillLeavesWhatAPainterLeaves()
    {
        QFETCH(int, format);
        QFETCH(QColor, colour);
        QFETCH(QRect, rect);
        QImage direct(64, 40, QImage::Format(format));
        direct.fill(QColor(10, 20, 30, 40));
        QImage painted = direct.copy();
        QImage* target = DirectFill::Target(&direct, colour);
        QCOMPARE(target, &direct);
        DirectFill::Fill(*target, rect, colour);
        QPainter(&painted).fillRect(rect, colour);
        QCOMPARE(direct, painted);
    }

    void aDirectFillIsLeftToThePainterElsewhere_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("painting");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("direct");
        // whether a picture without an alpha channel is copied there
        QTest::addColumn<bool>("copies");
        const QColor green(Qt::green);
        QTest::newRow("32-bit") << int(QImage::Format_RGB32) << 1.0 << false << green << true << true;
        QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied) << 1.0 << false << green << true
                                       << true;
        // a painter converts the picture's colours onto it
        QTest::newRow("unpremultiplied") << int(QImage::Format_ARGB32) << 1.0 << false << green << true << false;
        QTest::newRow("16-bit") << int(QImage::Format_RGB16) << 1.0 << false << green << false << false;
        QTest::newRow("24-bit") << int(QImage::Format_RGB888) << 1.0 << false << green << false << false;
        QTest::newRow("two device pixels a pixel") << int(QImage::Format_RGB32) << 2.0 << false << green << false
                                                   << false;
        QTest::newRow("a painter active") << int(QImage::Format_RGB32) << 1.0 << true << green << false << false;
        QTest::newRow("see-through") << int(QImage::Format_RGB32) << 1.0 << false << QColor(0, 255, 0, 254) << false
                                     << true;
        QTest::newRow("extended") << int(QImage::Format_RGB32) << 1.0 << false
                                  << QColor::fromRgbF(0.5, 1.2, 0.1).toExtendedRgb() << false << true;
    }

    void aDirectFillIsLeftToThePainterElsewhere()
    {
        QFETCH(int, format);
        QFETCH(double, ratio);
        QFETCH(bool, painting);
        QFETCH(QColor, colour);
        QImage image(16, 16, QImage::Format(format));
        image.setDevicePixelRatio(ratio);
        QPainter painter;
        if (painting)
            QVERIFY(painter.begin(&image));
        QTEST(DirectFill::Target(&image, colour) == &image, "direct");
        QTEST(DirectFill::CopyTarget(&image) == &image, "copies");
    }

    // A picture without an alpha channel copied straight into an image
    // leaves there what a painter drawing that part of it leaves, its rows
    // that repeat the row above taken from the row just written: a part
    // that begins among such rows, or at another column, or reaches beyond
    // the image, included.
    void aDirectCopyLeavesWhatAPainterLeaves_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRect>("part");
        for (const auto& [format, name] : {std::pair{QImage::Format_RGB32, "RGB32"},
                                           std::pair{QImage::Format_ARGB32_Premultiplied, "premultiplied"}}) {
            const auto row = [format = format, name = name](const char* what, QPoint at, QRect part) {
                QTest::newRow(qPrintable(QString(name) + ", " + what)) << int(format) << at << part;
            };
            row("the whole picture", QPoint(9, 4), QRect(0, 0, 30, 24));
            row("from within repeated rows", QPoint(9, 4), QRect(0, 11, 30, 13));
            row("some columns of repeated rows", QPoint(9, 4), QRect(6, 9, 11, 8));
            row("beyond the image", QPoint(-5, 22), QRect(0, 0, 30, 24));
        }
    }

    void aDirectCopyLeavesWhatAPainterLeaves()
    {
        QFETCH(int, format);
        QFETCH(QPoint, at);
        QFETCH(QRect, part);
        // rows 0 to 7 each its own, 8 to 17 one row again, then each its own
        QImage source(30, 24, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const int shade = y >= 8 && y < 18 ? 8 : y;
                source.setPixel(x, y, qRgb(x * 8, shade * 10, (x * shade) % 256));
            }
        }
        const QBitArray repeated = DirectFill::RepeatedRows(source);
        for (int y = 0; y < source.height(); ++y)
            QCOMPARE(repeated.testBit(y), y > 8 && y < 18);
        QVERIFY(DirectFill::Copyable(source));
        QImage direct(48, 32, QImage::Format(format));
        direct.fill(QColor(10, 20, 30));
        QImage painted = direct.copy();
        QImage* target = DirectFill::CopyTarget(&direct);
        QCOMPARE(target, &direct);
        DirectFill::Copy(*target, at, source, part, repeated);
        QPainter(&painted).drawImage(at + part.topLeft(), source, part);
        QCOMPARE(direct, painted);
    }

    // Where a page says it paints one colour, every pixel it paints there is
    // that colour: within the edges of a page of a solid opaque brush; not
    // on its edges, nor on a page of a pattern, a see-through colour or a
    // picture.
    void aPageSaysWhereItIsOneColour_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("plain");
        const auto plain = [](const QBrush& brush) { return Bytes([&](QDataStream& s) { s << true << brush; }); };
        // a colour of this test alone: the page's edges of another test's
        // colour are kept for that test
        const QByteArray solid = plain(QBrush(QColor(17, 171, 93)));
        QTest::newRow("solid, within the edges") << solid << QRect(1, 1, 798, 478) << true;
        QTest::newRow("solid, a place") << solid << QRect(300, 200, 90, 40) << true;
        QTest::newRow("solid, on the left edge") << solid << QRect(0, 100, 50, 50) << false;
        QTest::newRow("solid, on the bottom edge") << solid << QRect(100, 430, 50, 50) << false;
        QTest::newRow("pattern") << plain(QBrush(Qt::blue, Qt::Dense4Pattern)) << QRect(100, 100, 50, 50) << false;
        QTest::newRow("see-through") << plain(QBrush(QColor(0, 0, 255, 128))) << QRect(100, 100, 50, 50) << false;
        QTest::newRow("picture") << Bytes([](QDataStream& s) { s << false << QStringLiteral("./RunTime/page.png"); })
                                 << QRect(100, 100, 50, 50) << false;
    }

    void aPageSaysWhereItIsOneColour()
    {
        QFETCH(QByteArray, header);
        QFETCH(QRect, rect);
        QFETCH(bool, plain);
        QDataStream stream(header);
        Frame page(stream, nullptr);
        QBrush brush;
        QCOMPARE(page.PlainWithin(rect, brush), plain);
        if (!plain)
            return;
        QImage image(page.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        page.render(&image);
        int others = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                others += image.pixel(x, y) != brush.color().rgb();
        }
        QCOMPARE(others, 0);
        QCOMPARE(brush.color(), QColor(17, 171, 93));
    }

    void aPortraitPanelGetsItsLandscapeCalibrationForTheSystemMenu_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("room for the copy") << false;
        // the portrait calibration stays rather than none at all
        QTest::newRow("full disk") << true;
    }

    void aPortraitPanelGetsItsLandscapeCalibrationForTheSystemMenu()
    {
        QFETCH(bool, diskFull);
        WriteFile(Path("hmi/ScreenType/NowAngle"), "90\n");
        WriteFile(Path("cal/backup/pointercal_0"), "landscape");
        WriteFile(Path("cal/pointercal"), "portrait");
        QFile::remove(Path("reload"));
        m_Commands.Clear();
        const QByteArray header = Bytes([](QDataStream& s) { s << true << QBrush(Qt::green); });
        QDataStream stream(header);
        Frame frame(stream, nullptr);
        if (diskFull) {
            QTest::ignoreMessage(QtWarningMsg,
                                 "the landscape touch calibration could not be put in place for the system menu");
            FullStick disk{4};
            QVERIFY(disk.IsSet());
            frame.slotTimeOut();
        } else {
            frame.slotTimeOut();
        }
        QFile calibration(Path("cal/pointercal"));
        QVERIFY(calibration.open(QIODevice::ReadOnly));
        QCOMPARE(calibration.readAll(), QByteArray(diskFull ? "portrait" : "landscape"));
        QCOMPARE(QDir(Path("cal")).entryList(QDir::Files | QDir::Hidden), QStringList{"pointercal"});
        const QString menu = Utility::s_SystemMenuFilePath + " -platform linuxfb:fb=/dev/fb0:rotation=0";
        if (diskFull) {
            QVERIFY(!QFile::exists(Path("reload")));
            QCOMPARE(m_Commands.Lines(), QStringList{menu});
        } else {
            QFile reload(Path("reload"));
            QVERIFY(reload.open(QIODevice::ReadOnly));
            QCOMPARE(reload.readAll().trimmed(), QByteArray("1"));
            QCOMPARE(m_Commands.Lines(), QStringList({"sync", menu}));
        }
        QFile::remove(Path("hmi/ScreenType/NowAngle"));
    }

    void framePicturesComeOnlyFromTheRuntimeFolder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("path");
        QTest::newRow("runtime picture") << "./RunTime/ExtPiclib/a.png" << "/RunTime/ExtPiclib/a.png";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("climbing out") << "./RunTime/../../etc/passwd" << "";
        QTest::newRow("absolute") << "/etc/passwd" << "";
        QTest::newRow("elsewhere") << "./Other/a.png" << "";
    }

    // The page painted again in parts, wherever they lie (within its edges
    // or on them), shows the pixels of the page painted whole, for every
    // background: brushes and pictures of the page's size or not.
    void aPagePaintedInPartsIsThePagePaintedWhole_data()
    {
        QTest::addColumn<QByteArray>("header");
        QLinearGradient gradient(0, 0, 800, 0);
        gradient.setColorAt(0, Qt::green);
        gradient.setColorAt(1, QColor(0, 0, 255, 100));
        const auto plain = [](const QBrush& brush) { return Bytes([&](QDataStream& s) { s << true << brush; }); };
        const auto picture = [](const char* name) {
            return Bytes([&](QDataStream& s) { s << false << QStringLiteral("./RunTime/%1").arg(QLatin1String(name)); });
        };
        QTest::newRow("solid") << plain(QBrush(Qt::green));
        QTest::newRow("pattern") << plain(QBrush(Qt::blue, Qt::Dense4Pattern));
        QTest::newRow("gradient") << plain(QBrush(gradient));
        QTest::newRow("picture of the page's size") << picture("page.png");
        QTest::newRow("picture of another size") << picture("small.png");
    }

    void aPagePaintedInPartsIsThePagePaintedWhole()
    {
        QFETCH(QByteArray, header);
        QImage stripes(800, 480, QImage::Format_ARGB32);
        for (int y = 0; y < stripes.height(); ++y) {
            for (int x = 0; x < stripes.width(); ++x)
                stripes.setPixel(x, y, qRgba(x % 256, y % 256, (x * y) % 256, 200));
        }
        QVERIFY(QDir().mkpath(Path("hmi/RunTime")));
        QVERIFY(stripes.save(Path("hmi/RunTime/page.png")));
        QVERIFY(stripes.scaled(300, 200).save(Path("hmi/RunTime/small.png")));
        QDataStream stream(header);
        Frame page(stream, nullptr);
        QCOMPARE(page.size(), QSize(800, 480));
        const auto painted = [&](const QRegion& region) {
            QImage image(page.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(200, 0, 100));
            page.render(&image, QPoint(), region, QWidget::RenderFlags());
            return image;
        };
        const QImage whole = painted(QRegion(page.rect()));
        const QRegion parts = QRegion(100, 100, 50, 50) + QRegion(600, 350, 60, 40) + QRegion(0, 0, 30, 20)
                              + QRegion(770, 460, 30, 20);
        const QImage inParts = painted(parts);
        // a gradient painted in part may differ in its last bit
        int worst = 0;
        for (const QRect& part : parts) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    const QColor a = inParts.pixelColor(x, y), b = whole.pixelColor(x, y);
                    worst = std::max({worst, qAbs(a.red() - b.red()), qAbs(a.green() - b.green()),
                                      qAbs(a.blue() - b.blue()), qAbs(a.alpha() - b.alpha())});
                }
            }
        }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
        QVERIFY(inParts.pixel(400, 50) == QColor(200, 0, 100).rgb());
    }

    // A page of one opaque colour painted in parts on its edges and corners
    // shows exactly the pixels of its rectangle filled and outlined with its
    // painter's pen, whatever the pen's colour; a second page of the same
    // look draws its edges no more but copies those of the first.
    void aPageOfOneColourPaintedOnItsEdgesIsItsOutlinedFill_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("pen");
        // colours of this test alone: no other page has kept their edges
        QTest::newRow("green, black pen") << QColor(10, 200, 30) << QColor(Qt::black);
        QTest::newRow("grey, red pen") << QColor(120, 130, 140) << QColor(Qt::red);
        QTest::newRow("white, white pen") << QColor(Qt::white) << QColor(Qt::white);
    }

    void aPageOfOneColourPaintedOnItsEdgesIsItsOutlinedFill()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, pen);
        const QByteArray header = Bytes([&](QDataStream& s) { s << true << QBrush(colour); });
        const auto withPen = [&](QWidget& widget) {
            QPalette palette = widget.palette();
            palette.setColor(QPalette::WindowText, pen);
            widget.setPalette(palette);
        };
        // the page as drawn whole in one go, the painter's pen and all
        struct Outlined : QWidget
        {
            QBrush brush;
            void paintEvent(QPaintEvent*) override
            {
                QPainter painter(this);
                painter.setBrush(brush);
                painter.drawRect(rect());
            }
        } outlined;
        outlined.brush = QBrush(colour);
        const auto painted = [](QWidget& widget, const QRegion& region) {
            QImage image(widget.size(), QImage::Format_RGB32);
            image.fill(QColor(200, 0, 100));
            widget.render(&image, QPoint(), region, QWidget::RenderFlags());
            return image;
        };
        const int w = 800, h = 480;
        const QRegion parts = QRegion(0, 0, 30, 20) + QRegion(w - 30, h - 20, 30, 20) + QRegion(0, 200, 1, 40)
                              + QRegion(w - 1, 100, 1, 60) + QRegion(300, 0, 80, 1) + QRegion(400, h - 2, 90, 2)
                              + QRegion(w - 41, 0, 40, 3) + QRegion(0, h - 1, 5, 1) + QRegion(100, 100, 50, 50);
        const int drawn = PageRim::Draws();
        for (int page = 0; page < 2; ++page) {
            QDataStream stream(header);
            Frame frame(stream, nullptr);
            QCOMPARE(frame.size(), QSize(w, h));
            withPen(frame);
            withPen(outlined);
            outlined.resize(frame.size());
            const QImage expected = painted(outlined, parts);
            const QImage shown = painted(frame, parts);
            for (const QRect& part : parts) {
                QVERIFY2(shown.copy(part) == expected.copy(part),
                         qPrintable(QStringLiteral("page %1, part %2 %3 %4 x %5")
                                        .arg(page)
                                        .arg(part.x())
                                        .arg(part.y())
                                        .arg(part.width())
                                        .arg(part.height())));
            }
            QCOMPARE(PageRim::Draws(), drawn + 1);
        }
    }

    void framePicturesComeOnlyFromTheRuntimeFolder()
    {
        QFETCH(QString, stored);
        QFETCH(QString, path);
        QCOMPARE(Frame::PicturePath(stored), path.isEmpty() ? QString() : Utility::s_HMIPath + path);
    }

    void aDamagedFrameHeaderIsNoticed()
    {
        // a gradient brush whose stop count cannot fit in the file
        const QByteArray header = Bytes([](QDataStream& s) {
            s << true << quint8(Qt::LinearGradientPattern) << QColor(Qt::red) << qint32(0) << qint32(0) << qint32(0)
              << qint32(0) << quint32(0x7FFFFFFF);
        });
        QDataStream stream(header);
        Frame frame(stream, nullptr);
        QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
    }

    // ---- communication-error banner ----

    void theBannerShowsOnlyErrors_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("station");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("height");
        const QStringList com2 = {"Com2 Err: 0x20", "Port Type: RS485", "Driver: Modbus RTU", "Device Site: 3",
                                  "Baud: 115200", "Data: 8", "Parity: EVEN", "Stop: 1"};
        QTest::newRow("success on COM1") << 1 << 1 << 0 << false << QStringList() << 30;
        QTest::newRow("no code") << 3 << 0 << 0 << false << QStringList() << 30;
        QTest::newRow("COM2 station 3") << 2 << 0x20 << 3 << false << QStringList(com2.mid(0, 1)) << 30;
        QTest::newRow("COM2 station 3 expanded") << 2 << 0x20 << 3 << true << com2 << 170;
        QTest::newRow("Ethernet link down expanded")
            << 3 << 7 << 9 << true
            << QStringList({"Net Err: 0x7", "Port Type: LAN", "Driver: Modbus TCP", "IP: 192.168.1.20", "Port: 502"})
            << 110;
        QTest::newRow("Ethernet station 9 expanded")
            << 3 << 0x84 << 9 << true
            << QStringList({"Net Err: 0x84", "Port Type: LAN", "Driver: Modbus TCP", "Device Site: 9",
                            "IP: 192.168.1.20", "Port: 502"})
            << 130;
        QTest::newRow("station disabled by its control bit") << 1 << 0x20 << 5 << false << QStringList() << 30;
        QTest::newRow("a disabled station's port failing by itself") << 1 << 5 << 5 << false
                                                                      << QStringList({"Com1 Err: 0x5"}) << 30;
    }

    void theBannerShowsOnlyErrors()
    {
        QFETCH(int, port);
        QFETCH(int, code);
        QFETCH(int, station);
        QFETCH(bool, expanded);
        QFETCH(QStringList, lines);
        QFETCH(int, height);
        SetUpBannerRegisters(station);

        SysWarning banner(&m_Screen);
        if (expanded)
            Press(&banner, QPoint(5, 5));
        banner.SetWarning(quint8(port), quint16(code));
        QCOMPARE(banner.Lines(), lines);
        QCOMPARE(banner.height(), height);
        // touches reach what lies below while nothing shows
        QCOMPARE(banner.testAttribute(Qt::WA_TransparentForMouseEvents), lines.isEmpty());
    }

    // A write the device refused, or that could not be delivered, is named
    // on a line of its own while it is held, under the code it belongs to.
    void theBannerNamesTheFailedWrite_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("faultChannel");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<int>("faultCode");
        QTest::addColumn<bool>("bit");
        QTest::addColumn<int>("bitNo");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("height");
        QTest::newRow("refused register, collapsed")
            << 3 << 0x202 << 2 << false << 0x202 << false << -1 << false
            << QStringList({"Net Err: 0x202", "Write refused: word 100"}) << 50;
        QTest::newRow("refused bit of a register, expanded")
            << 3 << 0x203 << 2 << false << 0x203 << true << 5 << true
            << QStringList({"Net Err: 0x203", "Write refused: bit 100.5", "Port Type: LAN", "Driver: Modbus TCP",
                            "Device Site: 3", "IP: 192.168.1.20", "Port: 502"})
            << 150;
        QTest::newRow("dropped coil on COM2, expanded")
            << 2 << 2 << 1 << true << 2 << true << -1 << true
            << QStringList({"Com2 Err: 0x2", "Write dropped: bit 100", "Port Type: RS485", "Driver: Modbus RTU",
                            "Device Site: 3", "Baud: 115200", "Data: 8", "Parity: EVEN", "Stop: 1"})
            << 190;
        QTest::newRow("dropped while the link is down") << 3 << 7 << 2 << true << 7 << true << -1 << false
                                                        << QStringList({"Net Err: 0x7", "Write dropped: bit 100"})
                                                        << 50;
        QTest::newRow("a later error of another code") << 3 << 0x20 << 2 << false << 0x202 << false << -1 << false
                                                       << QStringList({"Net Err: 0x20", "Write refused: word 100"})
                                                       << 50;
        // The link answers again: the write is still named, alone.
        QTest::newRow("dropped, the link back") << 3 << 1 << 2 << true << 7 << true << -1 << false
                                                << QStringList({"Write dropped: bit 100"}) << 30;
        QTest::newRow("refused, the station answering") << 2 << 1 << 1 << false << 0x202 << false << -1 << false
                                                        << QStringList({"Write refused: word 100"}) << 30;
        QTest::newRow("a fault of another channel") << 1 << 0x202 << 2 << false << 0x202 << false << -1 << false
                                                    << QStringList({"Com1 Err: 0x202"}) << 30;
    }

    void theBannerNamesTheFailedWrite()
    {
        QFETCH(int, port);
        QFETCH(int, code);
        QFETCH(int, faultChannel);
        QFETCH(bool, dropped);
        QFETCH(int, faultCode);
        QFETCH(bool, bit);
        QFETCH(int, bitNo);
        QFETCH(bool, expanded);
        QFETCH(QStringList, lines);
        QFETCH(int, height);
        SetUpBannerRegisters(3);
        WriteFaults::Fault fault;
        fault.dropped = dropped;
        fault.code = quint16(faultCode);
        fault.station = 3;
        fault.bit = bit;
        fault.bitNo = qint8(bitNo);
        fault.address = 100;
        g_WriteFaults.Report(quint8(faultChannel), fault);

        SysWarning banner(&m_Screen);
        if (expanded)
            Press(&banner, QPoint(5, 5));
        banner.SetWarning(quint8(port), quint16(code));
        QCOMPARE(banner.Lines(), lines);
        QCOMPARE(banner.height(), height);
        // no longer held: the code and the settings alone
        g_WriteFaults.Clear();
        banner.SetWarning(quint8(port), quint16(code));
        QStringList plain;
        for (const QString& line : lines) {
            if (!line.startsWith(QLatin1String("Write ")))
                plain << line;
        }
        QCOMPARE(banner.Lines(), plain);
        QCOMPARE(banner.height(), plain.isEmpty() ? SysWarning::CollapsedHeight
                                                  : height - 20 * (lines.size() - plain.size()));
        QCOMPARE(banner.testAttribute(Qt::WA_TransparentForMouseEvents), plain.isEmpty());
    }

    // A touch tells that the operator has seen the failed write: its line
    // goes; on a banner that shows nothing else it opens no settings, and
    // touches then pass through again; a failing link's banner opens.
    void aTouchTakesTheFailedWriteAway_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("the write alone") << 1 << QStringList({"Write dropped: bit 100"}) << QStringList();
        QTest::newRow("beside a link error")
            << 7 << QStringList({"Net Err: 0x7", "Write dropped: bit 100"})
            << QStringList({"Net Err: 0x7", "Port Type: LAN", "Driver: Modbus TCP", "IP: 192.168.1.20", "Port: 502"});
    }
    void aTouchTakesTheFailedWriteAway()
    {
        QFETCH(int, code);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        SetUpBannerRegisters(3);
        WriteFaults::Fault fault;
        fault.dropped = true;
        fault.code = 7;
        fault.station = 3;
        fault.bit = true;
        fault.address = 100;
        g_WriteFaults.Report(2, fault);
        SysWarning banner(&m_Screen);
        banner.SetWarning(SysWarning::Ethernet, quint16(code));
        QCOMPARE(banner.Lines(), before);
        Press(&banner, QPoint(5, 5));
        QCOMPARE(banner.Lines(), after);
        QCOMPARE(banner.IsExpand(), !after.isEmpty());
        QVERIFY(!g_WriteFaults.Current(2, fault));
        banner.SetWarning(SysWarning::Ethernet, quint16(code));
        QCOMPARE(banner.testAttribute(Qt::WA_TransparentForMouseEvents), after.isEmpty());
        g_WriteFaults.Clear();
    }

    // The main loop hands the banner a channel every second: it paints
    // again (and with it the objects under it) only when what it shows
    // changed, and always when it has something to take away.
    void theBannerPaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("nextPort");
        QTest::addColumn<int>("nextCode");
        QTest::addColumn<bool>("painted");
        QTest::newRow("the same error again") << 3 << 0x20 << 3 << 0x20 << false;
        QTest::newRow("success, then no code") << 1 << 1 << 3 << 0 << false;
        QTest::newRow("a disabled station, then success") << 1 << 0x20 << 3 << 1 << false;
        QTest::newRow("another code") << 3 << 0x20 << 3 << 0x84 << true;
        QTest::newRow("the same code on another port") << 3 << 0x20 << 2 << 0x20 << true;
        QTest::newRow("the error cleared") << 3 << 0x20 << 3 << 1 << true;
        QTest::newRow("a new error") << 3 << 1 << 3 << 7 << true;
    }

    void theBannerPaintsOnlyWhatChanged()
    {
        QFETCH(int, port);
        QFETCH(int, code);
        QFETCH(int, nextPort);
        QFETCH(int, nextCode);
        QFETCH(bool, painted);
        SetUpBannerRegisters(5);
        m_Screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_Screen));
        SysWarning banner(&m_Screen);
        banner.show();
        banner.SetWarning(quint8(port), quint16(code));
        EventCounter paints(QEvent::Paint);
        banner.installEventFilter(&paints);
        QTRY_VERIFY(paints.count > 0);
        paints.count = 0;
        QTest::qWait(50);
        QCOMPARE(paints.count, 0);

        banner.SetWarning(quint8(nextPort), quint16(nextCode));
        if (painted) {
            QTRY_VERIFY(paints.count > 0);
        } else {
            QTest::qWait(100);
            QCOMPARE(paints.count, 0);
        }
        banner.removeEventFilter(&paints);
        m_Screen.hide();
    }

    void settingTextsOutsideTheirTablesAreEmpty()
    {
        SysWarning banner(&m_Screen);
        QCOMPARE(banner.MatchComParamStr(9, 9, 2, 3, 2), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(banner.MatchComParamStr(0, 0, 0, 1, 1), QStringList({"RS232", "", "1200", "7", "ODD", "2"}));
    }

    // ---- object lists ----

    void objectListsBuildTheirObjects_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("objects");
        QTest::addColumn<int>("notBuilt");

        const auto object = [](QDataStream& s, qint8 kind, const QRect& rect) {
            s << qint8(0xAB) << kind;
            if (kind == 12)
                s << true;
            s << rect;
        };
        QTest::newRow("empty list") << Bytes([](QDataStream& s) { s << qint8(0xCD); }) << true << 0 << 0;
        QTest::newRow("two objects") << Bytes([&](QDataStream& s) {
            object(s, 7, QRect(1, 2, 3, 4));
            object(s, 12, QRect(5, 6, 7, 8));
            s << qint8(0xCD);
        }) << true << 2 << 0;
        QTest::newRow("unknown kind 20") << Bytes([&](QDataStream& s) {
            object(s, 7, QRect(1, 2, 3, 4));
            object(s, 20, QRect(5, 6, 7, 8));
            s << qint8(0xCD);
        }) << false << 1 << 0;
        QTest::newRow("a kind not built yet") << Bytes([&](QDataStream& s) {
            object(s, 7, QRect(1, 2, 3, 4));
            object(s, 1, QRect(5, 6, 7, 8));
            object(s, 7, QRect(9, 9, 9, 9));
            s << qint8(0xCD);
        }) << true << 1 << 1;
        QTest::newRow("a kind not built yet in a list cut short") << Bytes([&](QDataStream& s) {
            object(s, 1, QRect(5, 6, 7, 8));
        }) << false << 0 << 1;
        QTest::newRow("no end marker") << Bytes([&](QDataStream& s) {
            object(s, 7, QRect(1, 2, 3, 4));
            s << qint8(0x12);
        }) << false << 1 << 0;
        QTest::newRow("cut in a record") << Bytes([&](QDataStream& s) { s << qint8(0xAB) << qint8(7) << qint32(1); })
                                         << false << 1 << 0;
    }

    // A screen file opened again takes the bytes kept from its last reading
    // only while the file standing at its path is the one read then: a
    // file written again, replaced, grown, removed or turned into a
    // directory or a link is opened and read (or fails) as it stands now.
    void aScreenFileOpenedAgainReadsTheFileAsItStands_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("opens");
        QTest::newRow("left as it is") << "none" << true;
        QTest::newRow("written again in place") << "rewrite" << true;
        QTest::newRow("replaced by another file") << "replace" << true;
        QTest::newRow("grown") << "grow" << true;
        QTest::newRow("removed") << "remove" << false;
        QTest::newRow("a directory now") << "directory" << false;
        QTest::newRow("a link to another file now") << "link" << true;
    }
    void aScreenFileOpenedAgainReadsTheFileAsItStands()
    {
        QFETCH(QString, change);
        QFETCH(bool, opens);
        const qint64 settled = ScreenFile::SetSettledAfterMs(20);
        const auto restore = qScopeGuard([settled] { ScreenFile::SetSettledAfterMs(settled); });
        const QString path = Path("kept_" + change);
        const QByteArray first(3000, 'a');
        const QByteArray second(3000, 'b');
        WriteFile(path, first);
        QTest::qSleep(40);
        {
            ScreenFile read(path);
            QVERIFY(read.OpenToRead());
            QCOMPARE(read.readAll(), first);
            // opened again while the first is open, it takes the bytes the
            // first one read
            ScreenFile again(path);
            QVERIFY(again.OpenToRead());
            QCOMPARE(static_cast<const void*>(again.Bytes().constData()),
                     static_cast<const void*>(read.Bytes().constData()));
            QCOMPARE(again.readAll(), first);
        }
        QByteArray now = first;
        if (change == "rewrite") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(second), qint64(second.size()));
            now = second;
        } else if (change == "replace") {
            WriteFile(path + ".new", second);
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(path + ".new", path));
            now = second;
        } else if (change == "grow") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("c");
            now = first + "c";
        } else if (change == "remove") {
            QVERIFY(QFile::remove(path));
        } else if (change == "directory") {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
        } else if (change == "link") {
            WriteFile(path + ".other", second);
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(path + ".other", path));
            now = second;
        }
        ScreenFile file(path);
        QCOMPARE(file.OpenToRead(), opens);
        if (opens) {
            QCOMPARE(file.size(), qint64(now.size()));
            QCOMPARE(file.readAll(), now);
        }
    }

    // A file written again just after it was read may keep the times it
    // had (they move in steps): it is read again.
    void aScreenFileWrittenJustAfterItWasReadIsReadAgain()
    {
        const QString path = Path("kept_fresh");
        WriteFile(path, QByteArray(3000, 'a'));
        {
            ScreenFile file(path);
            QVERIFY(file.OpenToRead());
        }
        QFile rewritten(path);
        QVERIFY(rewritten.open(QIODevice::ReadWrite));
        rewritten.write(QByteArray(3000, 'b'));
        rewritten.close();
        ScreenFile file(path);
        QVERIFY(file.OpenToRead());
        QCOMPARE(file.readAll(), QByteArray(3000, 'b'));
    }

    // A screen file serving its reads from the bytes it holds reads, peeks,
    // skips, seeks and tells its place and its end as the file itself does,
    // over more bytes than one fill of the file's buffer. A script is a
    // list of steps: r<n> read, p<n> peek, k<n> skip, s<n> seek, e at end,
    // a the rest.
    void heldScreenFilesReadAsTheFile_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("fields, then the rest") << "r1 r2 r4 r8 e a e";
        QTest::newRow("back for a record and on again") << "r700 s100 r600 s700 r9 s18000 r4 a";
        QTest::newRow("across the buffer's fill") << "r16380 r9 p30 r30 k100 r5";
        QTest::newRow("skips and peeks") << "k5 p4 r4 k20000 p8 r8 k99999 e r4";
        QTest::newRow("a seek past the end") << "s50000 e r4 s0 r3 a";
        QTest::newRow("back to the start after the end") << "a e s0 e r16 s12345 r17000 e";
    }
    void heldScreenFilesReadAsTheFile()
    {
        QFETCH(QString, script);
        QByteArray bytes(40000, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + i / 251) & 0xFF);
        WriteFile(Path("held"), bytes);
        QFile plain(Path("held"));
        QVERIFY(plain.open(QIODevice::ReadOnly));
        ScreenFile held(Path("held"));
        QVERIFY(held.OpenToRead());
        QVERIFY(ScreenFile::HeldBytes(&held));
        for (const QString& step : script.split(QLatin1Char(' '))) {
            const qint64 n = step.mid(1).toLongLong();
            switch (step.at(0).toLatin1()) {
            case 'r': QCOMPARE(held.read(n), plain.read(n)); break;
            case 'p': QCOMPARE(held.peek(n), plain.peek(n)); break;
            case 'k': QCOMPARE(held.skip(n), plain.skip(n)); break;
            case 's': QCOMPARE(held.seek(n), plain.seek(n)); break;
            case 'e': QCOMPARE(held.atEnd(), plain.atEnd()); break;
            case 'a': QCOMPARE(held.readAll(), plain.readAll()); break;
            default: QFAIL("unknown step");
            }
            QCOMPARE(held.pos(), plain.pos());
            QCOMPARE(held.bytesAvailable(), plain.bytesAvailable());
        }
        // opened as a plain file again, it holds nothing and reads the file
        held.close();
        QVERIFY(held.open(QIODevice::ReadOnly));
        QVERIFY(!ScreenFile::HeldBytes(&held));
        QCOMPARE(held.readAll(), bytes);
    }

    // Read from a file as it stands and from a screen file holding its
    // bytes, a list builds the same objects and ends the same way.
    void objectListsBuildTheirObjects()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, read);
        QFETCH(int, objects);
        QFETCH(int, notBuilt);
        WriteFile(Path("list"), list);
        for (const bool held : {false, true}) {
            ScreenFile file(Path("list"));
            QVERIFY(held ? file.OpenToRead() : file.open(QIODevice::ReadOnly));
            QCOMPARE(ScreenFile::HeldBytes(&file) != nullptr, held);
            if (held) {
                QCOMPARE(file.Bytes(), list);
                QCOMPARE(file.size(), qint64(list.size()));
                QCOMPARE(file.pos(), qint64(0));
            }
            QDataStream stream(&file);
            PanelFormat::Pin(stream);
            Host host;
            QWidget page;
            ObjectContext context;
            context.host = &host;
            context.parent = &page;
            s_Warnings.clear();
            const QtMessageHandler previous = qInstallMessageHandler(&CollectWarnings);
            const bool result = ObjectFactory::ReadList(stream, context);
            qInstallMessageHandler(previous);
            QCOMPARE(result, read);
            QCOMPARE(page.findChildren<RectObject*>().size(), objects);
            QCOMPARE(page.findChildren<NotBuiltObject*>().size(), notBuilt);
            Q_EMIT host.signalUpControl();
            for (RectObject* built : page.findChildren<RectObject*>())
                QCOMPARE(built->refreshes, 1);
        }
    }

    // An object made in place is shown at its record's place without the
    // move and resize events of a first showing; one made as it is hears
    // them. A place taken while hidden, later, reaches either as it shows
    // again.
    void anObjectMadeInPlaceIsShownWithoutThePlaceItHolds_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<int>("firstEvents");
        QTest::newRow("made as it is") << false << 1;
        QTest::newRow("made in place") << true << 0;
    }
    void anObjectMadeInPlaceIsShownWithoutThePlaceItHolds()
    {
        QFETCH(bool, inPlace);
        QFETCH(int, firstEvents);
        const QRect place(30, 40, 50, 60);
        QByteArray record = Bytes([&](QDataStream& s) { s << place; });
        QDataStream stream(record);
        PanelFormat::Pin(stream);
        QWidget page;
        page.resize(200, 200);
        const ObjectContext context(&page);
        QWidget* made = inPlace ? ObjectFactory::MakeInPlace<PlaceCounting>(stream, context)
                                : ObjectFactory::Make<PlaceCounting>(stream, context);
        auto* object = static_cast<PlaceCounting*>(made);
        QVERIFY(ScreenRefresh::ShowRefreshed(&page));
        QVERIFY(object->isVisible());
        QCOMPARE(object->geometry(), place);
        QCOMPARE(object->moves, firstEvents);
        QCOMPARE(object->resizes, firstEvents);

        object->hide();
        object->setGeometry(QRect(5, 6, 70, 80));
        object->show();
        QCOMPARE(object->geometry(), QRect(5, 6, 70, 80));
        QCOMPARE(object->moves, firstEvents + 1);
        QCOMPARE(object->resizes, firstEvents + 1);
    }

    // Connections made through the names found once per class are the ones
    // Qt makes by the names: the same slots run, of the receiver's own
    // class, in the order connected (also mixed with Qt's own), queued when
    // asked, and a name the class lacks fails with Qt's report.
    void namedConnectionsAreQtsConnectionsByName_data()
    {
        QTest::addColumn<QVector<NamedLink>>("links");
        const auto auto_ = Qt::AutoConnection;
        QTest::newRow("a slot") << QVector<NamedLink>{{0, SIGNAL(ping()), SLOT(onPing()), auto_}};
        QTest::newRow("the slot of the receiver's class, either way round")
            << QVector<NamedLink>{{0, SIGNAL(ping()), SLOT(onPing()), auto_},
                                  {1, SIGNAL(ping()), SLOT(onPing()), auto_},
                                  {0, SIGNAL(ping()), SLOT(onPing()), auto_}};
        QTest::newRow("the derived class first")
            << QVector<NamedLink>{{1, SIGNAL(ping()), SLOT(onPing()), auto_},
                                  {0, SIGNAL(ping()), SLOT(onPing()), auto_}};
        QTest::newRow("in the order connected, with an argument and fewer")
            << QVector<NamedLink>{{0, SIGNAL(count(int)), SLOT(onCount(int)), auto_},
                                  {1, SIGNAL(count(int)), SLOT(onOther()), auto_},
                                  {1, SIGNAL(ping()), SLOT(onCount(int)), auto_},
                                  {0, SIGNAL(count(int)), SLOT(onPing()), auto_}};
        QTest::newRow("names not normalised")
            << QVector<NamedLink>{{0, "2count( int )", "1onCount(int )", auto_}};
        QTest::newRow("to a signal") << QVector<NamedLink>{{0, SIGNAL(ping()), SIGNAL(relayed()), auto_},
                                                           {0, SIGNAL(relayed()), SLOT(onOther()), auto_}};
        QTest::newRow("queued") << QVector<NamedLink>{{0, SIGNAL(ping()), SLOT(onPing()), Qt::QueuedConnection},
                                                      {1, SIGNAL(ping()), SLOT(onOther()), auto_}};
        QTest::newRow("once only") << QVector<NamedLink>{{0, SIGNAL(ping()), SLOT(onPing()), Qt::UniqueConnection},
                                                         {0, SIGNAL(ping()), SLOT(onPing()), Qt::UniqueConnection}};
        QTest::newRow("a slot the class lacks")
            << QVector<NamedLink>{{0, SIGNAL(ping()), SLOT(missing()), auto_},
                                  {1, SIGNAL(ping()), SLOT(onPing()), auto_}};
        QTest::newRow("a slot a signal does not fit")
            << QVector<NamedLink>{{0, SIGNAL(ping()), SLOT(onCount(int)), auto_}};
    }

    void namedConnectionsAreQtsConnectionsByName()
    {
        QFETCH(QVector<NamedLink>, links);
        // what each way gives: the calls at once, those after the queued
        // ones ran, which connections were made, and Qt's reports
        const auto run = [&links](bool throughNames) {
            QStringList log;
            Talker talker;
            Listener listener(&log);
            LoudListener loud(&log);
            QObject* receivers[] = {&listener, &loud};
            s_Warnings.clear();
            const QtMessageHandler previous = qInstallMessageHandler(&CollectWarnings);
            QList<bool> made;
            for (const NamedLink& link : links) {
                QObject* receiver = receivers[link.receiver];
                made << bool(throughNames ? NamedConnection::Connect(&talker, link.signal, receiver, link.slot, link.type)
                                          : QObject::connect(&talker, link.signal, receiver, link.slot, link.type));
            }
            qInstallMessageHandler(previous);
            Q_EMIT talker.ping();
            Q_EMIT talker.count(3);
            log << QStringLiteral("|");
            QCoreApplication::processEvents();
            return QStringList{log.join(QLatin1Char(',')), QString::number(made.count(true)), s_Warnings.join(QLatin1Char('\n'))};
        };
        const QStringList byQt = run(false);
        // twice: the second time through the names found the first time
        QCOMPARE(run(true), byQt);
        QCOMPARE(run(true), byQt);
    }

    // The objects of a screen follow the host's refresh through one
    // connection for all its screens, in the order they were built; an
    // object deleted since is left out, and one whose refresh deletes its
    // screen ends that screen's round but not the other screens'.
    // Objects built on screens in turn join each its own screen's refresh,
    // also on a screen made after another went (perhaps where it was).
    void screensBuiltInTurnKeepTheirOwnRefresh()
    {
        const auto Each = [](int objects, int refreshes) { return QVector<int>(objects, refreshes).toList(); };
        Host host;
        auto* first = new QWidget;
        QWidget second;
        QList<RectObject*> onFirst = BuildRectObjects(host, *first, 3);
        QList<RectObject*> onSecond = BuildRectObjects(host, second, 2);
        onFirst = BuildRectObjects(host, *first, 4);
        onSecond = BuildRectObjects(host, second, 1);
        QCOMPARE(onFirst.size(), 7);
        QCOMPARE(onSecond.size(), 3);
        QCOMPARE(host.RefreshConnections(), 1);
        Q_EMIT host.signalUpControl();
        QCOMPARE(Refreshes(onFirst), Each(7, 1));
        QCOMPARE(Refreshes(onSecond), Each(3, 1));
        delete first;
        for (int i = 0; i < 3; ++i) {
            QWidget third;
            const QList<RectObject*> onThird = BuildRectObjects(host, third, 2);
            QCOMPARE(host.RefreshConnections(), 1);
            Q_EMIT host.signalUpControl();
            QCOMPARE(Refreshes(onThird), Each(2, 1));
        }
        QCOMPARE(Refreshes(onSecond), Each(3, 4));
        QCOMPARE(host.RefreshConnections(), 1);
    }

    void aScreensObjectsAreRefreshedInTheirOrderThroughOneConnection()
    {
        Host host;
        auto* frame = new QWidget;
        QWidget window;
        QList<RectObject*> onFrame = BuildRectObjects(host, *frame, 300);
        const QList<RectObject*> onWindow = BuildRectObjects(host, window, 5);
        QCOMPARE(host.RefreshConnections(), 1);
        QCOMPARE(onFrame.size(), 300);
        Q_EMIT host.signalUpControl();
        int last = 0;
        for (RectObject* object : onFrame + onWindow) {
            QCOMPARE(object->refreshes, 1);
            QVERIFY(object->refreshedAs > last);
            last = object->refreshedAs;
        }
        delete onFrame.takeAt(10);
        Q_EMIT host.signalUpControl();
        for (RectObject* object : onFrame + onWindow)
            QCOMPARE(object->refreshes, 2);
        // a read after the screen went marks the record its refresh kept
        AllocComWord(64);
        onFrame.at(3)->onRefresh = [&] {
            delete frame;
            DataRead<quint16>(40, 0, 0);
        };
        Q_EMIT host.signalUpControl();
        for (RectObject* object : onWindow)
            QCOMPARE(object->refreshes, 3);
        QCOMPARE(host.RefreshConnections(), 1);
    }

    // The host's one connection calls its screens' objects as one
    // connection for each object would: in the order they were built,
    // screen after screen; a screen that went, also during a round, is
    // left out; one built during a round is first called at the next; a
    // round sent again from inside a refresh runs whole within it.
    void theHostRefreshesItsScreensAsAConnectionForEachObjectWould_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<int>("connections");
        const char* const scripts[] = {
            "a frame and two windows",
            "a window opened again comes after the other",
            "a frame made anew after all went",
            "a window deleted by an object of the frame",
            "a window deleted by an object of its own",
            "a window built by an object of the frame",
            "a round sent again by an object",
            "an object deleted by an earlier one of its screen",
        };
        // the refresh, a signal the host relays, and one it does not name
        // as sent from its own thread (each object connected on its own);
        // the connections to the signal once the first screens stand
        const struct
        {
            const char* name;
            const char* signal;
            int connections;
        } signals_[] = {{"refresh", SIGNAL(signalUpControl()), 1},
                        {"window opened", SIGNAL(signalOpenDialog()), 1},
                        {"not relayed", SIGNAL(signalUpRealGraph()), 7}};
        for (const auto& followed : signals_) {
            for (int i = 0; i < int(sizeof scripts / sizeof *scripts); ++i)
                QTest::addRow("%s: %s", followed.name, scripts[i])
                    << i << QByteArray(followed.signal) << followed.connections;
        }
    }
    void theHostRefreshesItsScreensAsAConnectionForEachObjectWould()
    {
        QFETCH(int, script);
        QFETCH(QByteArray, signal);
        QFETCH(int, connections);
        const bool refresh = signal == SIGNAL(signalUpControl());
        if (!refresh)
            ObjectFactory::Register(7, &NewRectObject, signal.constData(), SLOT(slotFollowed()));
        const auto plain = qScopeGuard([] { ObjectFactory::Register(7, &NewRectObject); });
        int connected = -1;
        const auto run = [script, &signal, &connected](bool reference) {
            RefreshWorld world(reference, signal.constData());
            world.Build(QStringLiteral("F"), 3);
            world.Build(QStringLiteral("A"), 2);
            world.Build(QStringLiteral("B"), 2);
            if (!reference)
                connected = world.host.Connections(signal.constData());
            switch (script) {
            case 1:
                world.Drop(QStringLiteral("A"));
                world.Build(QStringLiteral("A"), 1);
                break;
            case 2:
                for (const QString& name : {QStringLiteral("F"), QStringLiteral("A"), QStringLiteral("B")})
                    world.Drop(name);
                world.Build(QStringLiteral("G"), 2);
                world.Build(QStringLiteral("C"), 1);
                break;
            case 3:
                world.actions[QStringLiteral("F#1")] = [&world] { world.Drop(QStringLiteral("A")); };
                break;
            case 4:
                world.actions[QStringLiteral("A#0")] = [&world] { world.Drop(QStringLiteral("A")); };
                break;
            case 5:
                world.actions[QStringLiteral("F#0")] = [&world] { world.Build(QStringLiteral("C"), 2); };
                break;
            case 6:
                world.actions[QStringLiteral("A#1")] = [&world] { world.Tick(); };
                break;
            case 7:
                world.actions[QStringLiteral("F#0")] = [&world] { delete world.byLabel.value(QStringLiteral("F#2")); };
                break;
            }
            world.Tick();
            world.Tick();
            return world.log.join(QLatin1Char(' '));
        };
        const QString expected = run(true);
        QVERIFY(expected.contains(QLatin1Char('#')));
        QCOMPARE(run(false), expected);
        QCOMPARE(connected, connections);
    }

    // An object leaves its screen's refresh as it goes, or as it is taken
    // off the screen, at a tick of every object and at one of changed words
    // alike: deleted between ticks or by an earlier object's refresh, taken
    // to another widget (where it goes later), or built under another
    // object of the screen rather than on it.
    void anObjectLeavesItsScreensRefreshAsItGoes_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("words");
        const char* const hows[] = {"deleted between ticks", "deleted by an earlier object's refresh",
                                    "taken to another widget", "built under another object"};
        for (int how = 0; how < 4; ++how) {
            for (const bool words : {false, true})
                QTest::addRow("%s, %s", hows[how], words ? "a word changed" : "every object") << how << words;
        }
    }
    void anObjectLeavesItsScreensRefreshAsItGoes()
    {
        QFETCH(int, how);
        QFETCH(bool, words);
        constexpr quint16 Shown = 40;
        AllocComWord(64);
        Host host;
        QWidget page;
        QWidget elsewhere;
        QList<RectObject*> objects = BuildRectObjects(host, page, 4);
        QCOMPARE(objects.size(), 4);
        const QByteArray place = Bytes([](QDataStream& s) { s << QRect(0, 0, 1, 1); });
        QDataStream placeStream(place);
        PanelFormat::Pin(placeStream);
        ObjectContext under;
        under.parent = objects.at(1);
        auto* nested = new RectObject(placeStream, under);
        QVERIFY(ScreenRefresh::Of(&page, &host)->Add(nested));
        objects << nested;
        QPointer<RectObject> gone = objects.at(how == 3 ? 4 : 2);
        for (RectObject* object : qAsConst(objects))
            object->onRefresh = [] { DataRead<quint16>(Shown, 0, 0); };
        const auto tick = [&] {
            if (!words) {
                Q_EMIT host.signalUpControl();
                return;
            }
            ChangedRegisters::Take();
            ChangedRegisters::NoteWord(ChangedRegisters::Local, Shown);
            ChangedRegisters::Take();
            Q_EMIT host.signalUpInputs(quint8(ScreenReads::Registers));
        };
        Q_EMIT host.signalUpControl();
        QCOMPARE(Refreshes(objects), (QList<int>{1, 1, 1, 1, 1}));

        QList<RectObject*> staying = objects;
        staying.removeOne(gone.data());
        if (how == 1) {
            objects.at(0)->onRefresh = [&] {
                DataRead<quint16>(Shown, 0, 0);
                delete gone.data();
            };
        } else if (how == 2) {
            gone->setParent(&elsewhere);
        } else {
            delete gone.data();
        }
        tick();
        QCOMPARE(Refreshes(staying), (QList<int>{2, 2, 2, 2}));
        if (how == 2) {
            QCOMPARE(gone->refreshes, 1);
            delete gone.data();
        }
        QVERIFY(!gone);
        tick();
        QCOMPARE(Refreshes(staying), (QList<int>{3, 3, 3, 3}));
        ChangedRegisters::Take();
    }

    // When only the blink phase turned, the clock moved or some words of
    // the register memory changed, the objects that read one of them at a
    // refresh are refreshed and the others are not (one that reads the
    // other input, or another word, neither); one that holds a demand is
    // refreshed once, with the holders, and learns the ticks since its last
    // refresh; a holder whose own ticks brought it to read the input follows
    // it from then on.
    void onlyTheObjectsThatReadAnInputFollowItsMoves_data()
    {
        AddTimedInputRows();
        QTest::newRow("a local word") << int(ScreenReads::Registers) << int(ScreenReads::Blink) << 3;
        QTest::newRow("a PLC image word") << int(ScreenReads::Registers) << int(ScreenReads::Clock) << 4;
    }
    void onlyTheObjectsThatReadAnInputFollowItsMoves()
    {
        QFETCH(int, input);
        QFETCH(int, other);
        QFETCH(int, read);
        QCOMPARE(RefreshDemand::Holders(), 0);
        constexpr quint16 Shown = 40;
        AllocComWord(64);
        const std::function<void()> reads = [read] { ReadInput(read, Shown); };
        Host host;
        QWidget page;
        const QList<RectObject*> objects = BuildRectObjects(host, page, 4);
        QCOMPARE(objects.size(), 4);
        // the second reads registers only, next to the clock's and to the
        // words the others read, in both memories
        RectObject* reader = objects.at(0);
        RectObject* still = objects.at(1);
        RectObject* timed = objects.at(2);
        RectObject* later = objects.at(3);
        reader->onRefresh = reads;
        still->onRefresh = [] {
            DataRead<quint16>(SysReg::WeekDay + 1, 0, 0);
            DataRead<quint16>(Shown + 1, 0, 0);
            DataRead<quint16>(Shown - 1, 0, RegAttr::AreaPlc << 7);
        };
        // refreshed through a demand too, as the objects that time something
        RefreshDemand timedDemand(timed, [&] { timed->slotTimeUpdate(); });
        QList<int> timedTicks;
        timed->onRefresh = [&] {
            reads();
            timedTicks << timedDemand.Ticks();
            timedDemand.DueIn(10);
        };
        RefreshDemand laterDemand(later, [&] { later->slotTimeUpdate(); });
        later->onRefresh = [&] {
            // it reads the input from its second step on
            if (later->refreshes >= 2)
                reads();
            laterDemand.DueIn(2);
        };
        const auto moves = [&](int inputs) {
            RefreshDemand::Advance(1);
            // what the host's tick takes: the word shown changed
            ChangedRegisters::Take();
            if (inputs & ScreenReads::Registers)
                ChangedRegisters::NoteWord(read == 3 ? ChangedRegisters::Local : ChangedRegisters::Image, Shown);
            ChangedRegisters::Take();
            RefreshDemand::InputsMoved(quint8(inputs));
            Q_EMIT host.signalUpInputs(quint8(inputs));
            RefreshDemand::TickHolders();
        };
        const auto refreshes = [&] { return Refreshes(objects); };

        Q_EMIT host.signalUpControl();
        QCOMPARE(refreshes(), (QList<int>{1, 1, 1, 1}));
        moves(input);
        QCOMPARE(refreshes(), (QList<int>{2, 1, 2, 1}));
        QCOMPARE(timedTicks, (QList<int>{1, 1}));
        RefreshDemand::Advance(1);
        RefreshDemand::TickHolders();
        QCOMPARE(refreshes(), (QList<int>{2, 1, 2, 2}));
        moves(input);
        QCOMPARE(refreshes(), (QList<int>{3, 1, 3, 3}));
        QCOMPARE(timedTicks, (QList<int>{1, 1, 2}));
        // what they hold afterwards is what their refreshes said
        QCOMPARE(RefreshDemand::TicksToFirstDue(), qint64(2));
        moves(other);
        QCOMPARE(refreshes(), (QList<int>{3, 1, 3, 3}));
        ChangedRegisters::Take();
    }

    // An object that read a word only while it held a demand (a pressed
    // button, a running flow block) follows that word after it let go:
    // what its refreshes read is one record, whoever refreshes it.
    void anObjectFollowsWhatItReadWhileItHeldADemand()
    {
        QCOMPARE(RefreshDemand::Holders(), 0);
        constexpr quint16 Shown = 41;
        Host host;
        QWidget page;
        const QList<RectObject*> objects = BuildRectObjects(host, page, 1);
        QCOMPARE(objects.size(), 1);
        RectObject* pressed = objects.first();
        RefreshDemand demand(pressed, [&] { pressed->slotTimeUpdate(); });
        bool held = false;
        pressed->onRefresh = [&] {
            if (held)
                DataRead<quint16>(Shown, 0, 0);
        };
        const auto changes = [&](quint16 word) {
            ChangedRegisters::Take();
            ChangedRegisters::NoteWord(ChangedRegisters::Local, word);
            ChangedRegisters::Take();
            RefreshDemand::Advance(1);
            RefreshDemand::InputsMoved(ScreenReads::Registers);
            Q_EMIT host.signalUpInputs(ScreenReads::Registers);
            RefreshDemand::TickHolders();
        };
        Q_EMIT host.signalUpControl();
        QCOMPARE(pressed->refreshes, 1);
        held = true;
        demand.Set(true);
        RefreshDemand::Advance(1);
        RefreshDemand::TickHolders();
        QCOMPARE(pressed->refreshes, 2);
        held = false;
        demand.Set(false);
        changes(Shown + 1);
        QCOMPARE(pressed->refreshes, 2);
        changes(Shown);
        QCOMPARE(pressed->refreshes, 3);
        ChangedRegisters::Take();
    }

    // An object that reads the blink phase or the clock only in some states
    // (a lamp that blinks only while its bit is on) follows its moves from
    // the refresh that first read it, after moves it was not refreshed at.
    void anObjectThatStartsReadingATimedInputFollowsItFromThen_data()
    {
        AddTimedInputRows();
    }
    void anObjectThatStartsReadingATimedInputFollowsItFromThen()
    {
        QFETCH(int, input);
        QFETCH(int, other);
        QFETCH(int, read);
        constexpr quint16 State = 42;
        SpcData::Writer(State, 0);
        Host host;
        QWidget page;
        const QList<RectObject*> objects = BuildRectObjects(host, page, 3);
        QCOMPARE(objects.size(), 3);
        RectObject* stateful = objects.at(1);
        stateful->onRefresh = [read] {
            if (DataRead<quint16>(State, 0, 0) != 0)
                ReadInput(read, State);
        };
        const auto moves = [&](int inputs) {
            ChangedRegisters::Take();
            if (inputs & ScreenReads::Registers)
                ChangedRegisters::NoteWord(ChangedRegisters::Local, State);
            ChangedRegisters::Take();
            Q_EMIT host.signalUpInputs(quint8(inputs));
        };
        const auto refreshes = [&] { return Refreshes(objects); };

        Q_EMIT host.signalUpControl();
        moves(input);
        moves(other);
        QCOMPARE(refreshes(), (QList<int>{1, 1, 1}));
        SpcData::Writer(State, 1);
        moves(ScreenReads::Registers);
        QCOMPARE(refreshes(), (QList<int>{1, 2, 1}));
        moves(input);
        moves(input);
        QCOMPARE(refreshes(), (QList<int>{1, 4, 1}));
        moves(other);
        QCOMPARE(refreshes(), (QList<int>{1, 4, 1}));
        // objects built later are refreshed at the first move, as those not
        // refreshed yet
        const QList<RectObject*> more = BuildRectObjects(host, page, 1);
        QCOMPARE(more.size(), 4);
        moves(other);
        QCOMPARE(more.last()->refreshes, 1);
        QCOMPARE(refreshes(), (QList<int>{1, 4, 1}));
        SpcData::Writer(State, 0);
        ChangedRegisters::Take();
    }

    // What a refresh read is followed on every word it read, however many
    // and however scattered, and on no word of another memory; a word next
    // to none read is not followed while few runs are kept.
    void aRecordFollowsEveryWordRead_data()
    {
        QTest::addColumn<QList<int>>("words");
        QTest::addColumn<QList<int>>("notRead");
        QTest::newRow("one word") << QList<int>{300} << QList<int>{299, 301};
        QTest::newRow("a run read word by word") << QList<int>{300, 301, 302, 299} << QList<int>{298, 303};
        QTest::newRow("words read twice") << QList<int>{300, 300, 500, 500} << QList<int>{301, 499, 501};
        QTest::newRow("two runs bridged") << QList<int>{300, 302, 301} << QList<int>{299, 303};
        QTest::newRow("a run across the end of a region")
            << QList<int>{1023, 1024, 1022, 1025, 2047} << QList<int>{1021, 1026, 2046, 2048};
        QList<int> scattered;
        for (int i = 0; i < 80; ++i)
            scattered << (i * 797) % 65536;
        QTest::newRow("eighty words all over") << scattered << QList<int>{};
        QTest::newRow("the last word") << QList<int>{65535} << QList<int>{65534};
    }
    void aRecordFollowsEveryWordRead()
    {
        QFETCH(QList<int>, words);
        QFETCH(QList<int>, notRead);
        ScreenReads::Record record;
        for (int word : words)
            record.NoteWords(ChangedRegisters::Image, word, word);
        const auto follows = [&](ChangedRegisters::Memory memory, int word) {
            ChangedRegisters::Take();
            ChangedRegisters::NoteWord(memory, quint16(word));
            ChangedRegisters::Take();
            return record.Touches(ScreenReads::Registers);
        };
        for (int word : words) {
            QVERIFY2(follows(ChangedRegisters::Image, word), qPrintable(QString::number(word)));
            QVERIFY2(!follows(ChangedRegisters::Local, word), qPrintable(QString::number(word)));
        }
        for (int word : notRead)
            QVERIFY2(!follows(ChangedRegisters::Image, word), qPrintable(QString::number(word)));
        ChangedRegisters::Take();
    }

    // A screen refreshes, when words changed, the objects that read one of
    // them, whichever memory and however many words an object reads and
    // wherever they lie; never one that read only other words, or the same
    // words of the other memory. Several words changed at once reach the
    // readers of each, and an object deleted since is passed over.
    void aScreenRefreshesTheReadersOfEveryChangedWord_data() { aRecordFollowsEveryWordRead_data(); }
    void aScreenRefreshesTheReadersOfEveryChangedWord()
    {
        QFETCH(QList<int>, words);
        QFETCH(QList<int>, notRead);
        using Changed = ChangedRegisters;
        Host host;
        QWidget page;
        QList<RectObject*> objects = BuildRectObjects(host, page, 3);
        QCOMPARE(objects.size(), 3);
        // the words in the PLC image, the same in the local words, none
        objects.at(0)->onRefresh = [&] {
            for (int word : words)
                ScreenReads::NoteImageWords(word, 1);
        };
        objects.at(1)->onRefresh = [&] {
            for (int word : words)
                ScreenReads::NoteLocalWords(word, 1);
        };
        // the objects refreshed by a change of the words
        const auto refreshedBy = [&](const QList<QPair<Changed::Memory, int>>& changed) {
            Changed::Take();
            for (const auto& word : changed)
                Changed::NoteWord(word.first, quint16(word.second));
            Changed::Take();
            const QList<int> before = Refreshes(objects);
            Q_EMIT host.signalUpInputs(ScreenReads::Registers);
            QList<int> refreshed = Refreshes(objects);
            for (int i = 0; i < refreshed.size(); ++i)
                refreshed[i] -= before.at(i);
            return refreshed;
        };
        Q_EMIT host.signalUpControl();
        for (int word : words) {
            QCOMPARE(refreshedBy({{Changed::Image, word}}), (QList<int>{1, 0, 0}));
            QCOMPARE(refreshedBy({{Changed::Local, word}}), (QList<int>{0, 1, 0}));
        }
        for (int word : notRead)
            QCOMPARE(refreshedBy({{Changed::Image, word}, {Changed::Local, word}}), (QList<int>{0, 0, 0}));
        QCOMPARE(refreshedBy({{Changed::Image, words.first()}, {Changed::Local, words.last()}}),
                 (QList<int>{1, 1, 0}));
        delete objects.takeAt(1);
        QCOMPARE(refreshedBy({{Changed::Image, words.last()}, {Changed::Local, words.last()}}), (QList<int>{1, 0}));
        Changed::Take();
    }

    // The objects a change of words reaches are refreshed in the order they
    // were built, as a connection for each would call them, whatever blocks
    // of words they read and whatever else makes them due with it (the
    // blink phase, a first refresh): an object's refresh may write what a
    // later one shows, or delete it. The first objects read the words of
    // the last blocks, the last ones those of the first; every third reads
    // the blink phase as well, and the last is built after the first round.
    void theObjectsAWordReachesAreRefreshedInTheOrderTheyWereBuilt()
    {
        Host host;
        QWidget page;
        QList<RectObject*> objects = BuildRectObjects(host, page, 9);
        QCOMPARE(objects.size(), 9);
        const auto wordOf = [](int i) { return quint16((9 - i) * 200 + 3); };
        const auto readTheirWords = [&] {
            for (int i = 0; i < objects.size(); ++i) {
                objects.at(i)->onRefresh = [i, wordOf] {
                    ScreenReads::NoteImageWords(wordOf(i), 1);
                    if (i % 3 == 0)
                        ScreenReads::Note(ScreenReads::Blink);
                };
            }
        };
        readTheirWords();
        Q_EMIT host.signalUpControl();
        objects = BuildRectObjects(host, page, 1);
        QCOMPARE(objects.size(), 10);
        readTheirWords();
        for (const quint8 inputs : {quint8(ScreenReads::Registers), quint8(ScreenReads::Registers | ScreenReads::Blink)}) {
            ChangedRegisters::Take();
            for (int i = objects.size() - 1; i >= 0; --i)
                ChangedRegisters::NoteWord(ChangedRegisters::Image, wordOf(i));
            ChangedRegisters::Take();
            const QList<int> before = Refreshes(objects);
            Q_EMIT host.signalUpInputs(inputs);
            for (int i = 0; i < objects.size(); ++i) {
                QVERIFY2(objects.at(i)->refreshes == before.at(i) + 1, qPrintable(QString::number(i)));
                if (i > 0)
                    QVERIFY2(objects.at(i)->refreshedAs > objects.at(i - 1)->refreshedAs, qPrintable(QString::number(i)));
            }
        }
        ChangedRegisters::Take();
    }

    // The panel's own accessible answer is the one Qt gives: for a class of
    // its own built on QWidget alone the plain widget interface, at the
    // first step; for one built on another Qt class (a label, a button)
    // and for plain Qt widgets, Qt's own interface as before.
    void aWidgetIsAccessibleAsQtWouldHaveIt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("answeredAtOnce");
        QTest::newRow("an object on QWidget") << 0 << true;
        QTest::newRow("an object on another of its own") << 1 << true;
        QTest::newRow("a label of its own") << 2 << false;
        QTest::newRow("a push button") << 3 << false;
        QTest::newRow("a plain widget") << 4 << false;
    }

    void aWidgetIsAccessibleAsQtWouldHaveIt()
    {
        QFETCH(int, kind);
        QFETCH(bool, answeredAtOnce);
        const auto make = [kind](QWidget* parent) -> QWidget* {
            switch (kind) {
            case 0:
                return new PlainProbe(parent);
            case 1:
                return new DerivedProbe(parent);
            case 2:
                return new LabelProbe(parent);
            case 3:
                return new QPushButton(QStringLiteral("OK"), parent);
            default:
                return new QWidget(parent);
            }
        };
        struct Seen
        {
            QByteArray type;
            QAccessible::Role role;
            quint64 state;
            QString name;
            int children;
            QAccessibleInterface* parent;
        };
        QWidget top;
        top.resize(100, 100);
        const auto seen = [&](QWidget* widget) {
            widget->show();
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            if (!face)
                return Seen{};
            const QAccessible::State state = face->state();
            quint64 bits = 0;
            std::memcpy(&bits, &state, qMin(sizeof(bits), sizeof(state)));
            return Seen{QByteArray(typeid(*face).name()), face->role(), bits, face->text(QAccessible::Name),
                        face->childCount(), face->parent()};
        };
        top.show();
        // Qt's answer with the panel's factory out of the way, then the
        // panel's, installed as the screens install it
        ObjectAccessible::Install();
        QAccessible::removeFactory(&ObjectAccessible::Factory);
        const Seen qt = seen(make(&top));
        QAccessible::installFactory(&ObjectAccessible::Factory);
        QWidget* mine = make(&top);
        QAccessibleInterface* made =
            ObjectAccessible::Factory(QString::fromLatin1(mine->metaObject()->className()), mine);
        const bool answered = made != nullptr;
        // an interface Qt did not ask for is Qt's to delete once registered
        if (made)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(made));
        QCOMPARE(answered, answeredAtOnce);
        const Seen panel = seen(mine);
        QVERIFY(!qt.type.isEmpty());
        QCOMPARE(panel.type, qt.type);
        QCOMPARE(panel.role, qt.role);
        QCOMPARE(panel.state, qt.state);
        QCOMPARE(panel.name, qt.name);
        QCOMPARE(panel.children, qt.children);
        QCOMPARE(panel.parent, qt.parent);
        QObject object;
        QVERIFY(!ObjectAccessible::Factory(QStringLiteral("QObject"), &object));
    }

    // A control kept from a screen that goes outlives the screen, hidden,
    // in the window the screen was in; it goes when that window goes, and
    // is never handed out again then. A screen that is a window of its own
    // leaves its kept controls alive after it. The rows run in either order:
    // the holder follows the controls into their window.
    void keptControlsLiveInTheirWindowAndGoWithIt_data()
    {
        QTest::addColumn<QList<bool>>("inWindow");
        QTest::newRow("a screen in a window") << QList<bool>{true};
        QTest::newRow("a window of its own, then a screen in a window") << QList<bool>{false, true};
        QTest::newRow("a screen in a window, then a window of its own") << QList<bool>{true, false};
    }

    void keptControlsLiveInTheirWindowAndGoWithIt()
    {
        QFETCH(QList<bool>, inWindow);
        using Kept = KeptControls<KeptProbe, 4>;
        const auto forget = qScopeGuard([] {
            qDeleteAll(Kept::List());
            Kept::List().clear();
        });
        for (const bool within : inWindow) {
            qDeleteAll(Kept::List());
            Kept::List().clear();
            auto window = std::make_unique<QWidget>();
            window->resize(200, 100);
            QWidget* screen = within ? new QWidget(window.get()) : new QWidget;
            screen->resize(200, 100);
            QPointer<KeptProbe> control = new KeptProbe(screen);
            control->setGeometry(10, 10, 50, 20);
            window->show();
            screen->show();
            QVERIFY(control->isVisible());
            Kept::Keep(control);
            delete screen;
            QVERIFY(control);
            QVERIFY(!control->isVisible());
            QCOMPARE(Kept::List(), QList<KeptProbe*>{control});
            if (within) {
                QCOMPARE(control->window(), window.get());
                // shown again, the window does not show what it keeps
                window->hide();
                window->show();
                QVERIFY(!control->isVisible());
            }
            window.reset();
            QCOMPARE(bool(control), !within);
            QCOMPARE(Kept::List().size(), within ? 0 : 1);
            KeptProbe* taken = Kept::Take([](const KeptProbe*) { return true; });
            QCOMPARE(taken, within ? nullptr : control.data());
            delete taken;
        }
    }

    // A window's close button shows the close picture of the runtime folder
    // it was built from, also after title bars of another folder were built.
    void theCloseButtonShowsItsFoldersPicture()
    {
        const QString saved = Utility::s_HMIPath;
        const auto restore = qScopeGuard([&] { Utility::s_HMIPath = saved; });
        QTemporaryDir red, blue;
        for (const auto& folder : {qMakePair(&red, QColor(Qt::red)), qMakePair(&blue, QColor(Qt::blue))}) {
            QVERIFY(QDir().mkpath(folder.first->filePath("RunTime/UnderlyRes")));
            QImage picture(30, 30, QImage::Format_ARGB32);
            picture.fill(folder.second);
            QVERIFY(picture.save(folder.first->filePath("RunTime/UnderlyRes/closeButton.png")));
        }
        const auto shown = [&](const QTemporaryDir& folder) {
            Utility::s_HMIPath = folder.path();
            MyTitleBar bar(nullptr);
            return bar.CloseButton()->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
        };
        QCOMPARE(shown(red), QColor(Qt::red));
        QCOMPARE(shown(blue), QColor(Qt::blue));
        QCOMPARE(shown(red), QColor(Qt::red));
    }

    // A title bar places and draws its title and icon as a bar of plain
    // widgets does (a label for the icon, a label for the title, a 30 x 30
    // button, margins 5, 0, 0, 0 and no spacing), at every paint of the run.
    void aTitleBarShowsItsTitleAsPlainWidgetsDo_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("icon");
        QTest::newRow("English") << QStringLiteral("Alarms") << 9 << false;
        QTest::newRow("Chinese") << QStringLiteral("窗口 Window") << 9 << false;
        QTest::newRow("higher than the bar") << QStringLiteral("Recipe") << 30 << false;
        QTest::newRow("wider than the bar") << QStringLiteral("A title far too long for its bar") << 16 << false;
        QTest::newRow("an ampersand") << QStringLiteral("Line 1 & 2") << 9 << false;
        QTest::newRow("a tab") << QStringLiteral("A\tB") << 9 << false;
        QTest::newRow("rich text") << QStringLiteral("<b>Bold</b>") << 9 << false;
        QTest::newRow("none") << QString() << 9 << false;
        QTest::newRow("with an icon") << QStringLiteral("Alarms") << 9 << true;
    }

    void aTitleBarShowsItsTitleAsPlainWidgetsDo()
    {
        QFETCH(QString, title);
        QFETCH(int, pointSize);
        QFETCH(bool, icon);
        QTemporaryDir folder;
        const QString iconPath = folder.filePath(QStringLiteral("icon.png"));
        QImage iconPicture(20, 20, QImage::Format_ARGB32);
        iconPicture.fill(Qt::transparent);
        QPainter(&iconPicture).fillRect(3, 5, 12, 9, QColor(30, 120, 200));
        QVERIFY(iconPicture.save(iconPath));

        QWidget window;
        window.resize(200, 80);
        auto* bar = new MyTitleBar(&window);
        bar->SetTitleContent(title, pointSize);
        bar->SetTitleWidth(200);
        auto* shown = bar->findChild<QLabel*>(QStringLiteral("TitleContent"));
        QVERIFY(shown);

        const PlainTitleBar made = MakePlainTitleBar(&window, QColor(243, 229, 255));
        QWidget* plain = made.bar;
        QLabel* plainIcon = made.icon;
        QLabel* plainTitle = made.title;
        QPushButton* plainClose = made.close;
        plainTitle->setFont(shown->font());
        plainTitle->setText(title);
        if (icon) {
            bar->SetTitleIcon(iconPath, QSize(16, 16));
            plainIcon->setPixmap(QPixmap(iconPath).scaled(QSize(16, 16)));
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        QCOMPARE(shown->geometry(), plainTitle->geometry());
        // what lies left of the close button, painted again and again
        const QRect left(0, 0, plainClose->x(), MyTitleBar::Height);
        const QImage expected = plain->grab(left).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int paint = 0; paint < 3; ++paint)
            QCOMPARE(bar->grab(left).toImage().convertToFormat(QImage::Format_ARGB32), expected);
        if (icon) {
            // set on a bar already shown, the icon shows at once
            bar->SetTitleIcon(iconPath, QSize(12, 12));
            plainIcon->setPixmap(QPixmap(iconPath).scaled(QSize(12, 12)));
            QApplication::processEvents();
            QCOMPARE(shown->geometry(), plainTitle->geometry());
            QCOMPARE(bar->grab(left).toImage().convertToFormat(QImage::Format_ARGB32),
                     plain->grab(left).toImage().convertToFormat(QImage::Format_ARGB32));
        }
    }

    // A title shows over its bar's colour as a plain label over a plain
    // widget of that colour, painted into devices of every kind of pixel,
    // whatever title, size and colour the bar showed before.
    void aTitleShowsOverItsBarAsAPlainLabelWould_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QList<QRgb>>("colours");
        QTest::addColumn<int>("format");
        const QRgb lilac = qRgb(243, 229, 255);
        const QRgb dark = qRgb(20, 40, 90);
        const QStringList alarms{"Alarms", "Alarms", "Alarms"};
        QTest::newRow("colours in turn") << alarms << QList<int>{9, 9, 9} << QList<QRgb>{lilac, dark, lilac}
                                         << int(QImage::Format_RGB32);
        QTest::newRow("titles in turn") << QStringList{"Alarms", "Recipe", QStringLiteral("报警窗口")}
                                        << QList<int>{9, 9, 9} << QList<QRgb>{lilac, lilac, lilac}
                                        << int(QImage::Format_RGB32);
        QTest::newRow("sizes in turn") << alarms << QList<int>{9, 10, 9} << QList<QRgb>{dark, dark, dark}
                                       << int(QImage::Format_RGB32);
        QTest::newRow("premultiplied pixels") << alarms << QList<int>{9, 9, 9} << QList<QRgb>{lilac, dark, lilac}
                                              << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("16-bit pixels") << alarms << QList<int>{9, 9, 9} << QList<QRgb>{lilac, dark, lilac}
                                       << int(QImage::Format_RGB16);
    }

    void aTitleShowsOverItsBarAsAPlainLabelWould()
    {
        QFETCH(QStringList, titles);
        QFETCH(QList<int>, sizes);
        QFETCH(QList<QRgb>, colours);
        QFETCH(int, format);
        QWidget window;
        window.resize(200, 80);
        auto* bar = new MyTitleBar(&window);
        bar->SetTitleWidth(200);
        const PlainTitleBar made = MakePlainTitleBar(&window, QColor(colours.constFirst()));
        QWidget* plain = made.bar;
        QLabel* plainTitle = made.title;
        QPushButton* plainClose = made.close;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto drawn = [format](QWidget* widget, const QRect& part) {
            QImage image(part.size(), QImage::Format(format));
            image.fill(Qt::white);
            widget->render(&image, QPoint(), QRegion(part));
            return image.convertToFormat(QImage::Format_ARGB32);
        };
        for (int i = 0; i < titles.size(); ++i) {
            bar->SetTitleContent(titles.at(i), sizes.at(i));
            const QColor colour(colours.at(i));
            bar->SetBackgroundColor(colour.red(), colour.green(), colour.blue());
            QPalette palette = plain->palette();
            palette.setColor(QPalette::Window, colour);
            plain->setPalette(palette);
            plainTitle->setFont(bar->findChild<QLabel*>(QStringLiteral("TitleContent"))->font());
            plainTitle->setText(titles.at(i));
            QApplication::processEvents();
            const QRect left(0, 0, plainClose->x(), MyTitleBar::Height);
            const QImage expected = drawn(plain, left);
            // drawn once and again, as a run's windows show it
            for (int paint = 0; paint < 2; ++paint)
                QCOMPARE(drawn(bar, left), expected);
        }
    }

    // A title bar shows on the screen as a bar of plain widgets does (its
    // title, and its close button with its picture and style sheet), as it
    // is and pressed, painted again and again, whatever colour the bar
    // showed before: after its first paint it writes what it kept straight
    // into the window's image.
    void aTitleBarShowsOnTheScreenAsPlainWidgetsDo_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("down");
        QTest::newRow("as it is") << QStringLiteral("Alarms") << false;
        QTest::newRow("pressed") << QStringLiteral("Alarms") << true;
        QTest::newRow("Chinese, pressed") << QStringLiteral("报警窗口") << true;
    }

    void aTitleBarShowsOnTheScreenAsPlainWidgetsDo()
    {
        QFETCH(QString, title);
        QFETCH(bool, down);
        const QString saved = Utility::s_HMIPath;
        const auto restore = qScopeGuard([&] { Utility::s_HMIPath = saved; });
        QTemporaryDir folder;
        QVERIFY(QDir().mkpath(folder.filePath("RunTime/UnderlyRes")));
        // see-through corners and a half see-through edge over the bar
        QImage picture(24, 24, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter(&picture).fillRect(4, 6, 14, 10, QColor(200, 30, 30));
        QPainter(&picture).fillRect(2, 16, 20, 3, QColor(30, 30, 200, 120));
        QVERIFY(picture.save(folder.filePath("RunTime/UnderlyRes/closeButton.png")));
        Utility::s_HMIPath = folder.path();

        QWidget window;
        window.resize(200, 80);
        auto* bar = new MyTitleBar(&window);
        bar->SetTitleContent(title, 9);
        bar->SetTitleWidth(200);
        QPushButton* close = bar->CloseButton();
        const PlainTitleBar made = MakePlainTitleBar(&window, QColor(243, 229, 255));
        made.title->setFont(bar->findChild<QLabel*>(QStringLiteral("TitleContent"))->font());
        made.title->setText(title);
        made.close->setIcon(close->icon());
        made.close->setStyleSheet(
            QStringLiteral("QPushButton{background:rgba(0,0,0,0);border:1px solid rgba(0,0,0,0);}"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        close->setDown(down);
        made.close->setDown(down);
        const QRgb lilac = qRgb(243, 229, 255);
        for (const QRgb rgb : {lilac, qRgb(20, 40, 90), lilac}) {
            const QColor colour(rgb);
            bar->SetBackgroundColor(colour.red(), colour.green(), colour.blue());
            QPalette palette = made.bar->palette();
            palette.setColor(QPalette::Window, colour);
            made.bar->setPalette(palette);
            for (int paint = 0; paint < 3; ++paint) {
                bar->update();
                made.bar->update();
                QApplication::processEvents();
                const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
                const QImage expected = shown.copy(made.bar->geometry());
                QVERIFY(expected.pixelColor(made.close->geometry().center()) != colour);
                QCOMPARE(shown.copy(bar->geometry()), expected);
            }
        }
    }

    // A window's title asks for the room its text takes in its font, as a
    // plain label of that text and font would, whichever titles and sizes
    // title bars of the run showed before.
    void aTitleTakesTheRoomOfItsTextInItsFont_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<int>>("sizes");
        // a family that the program has for the first title only
        QTest::addColumn<QString>("family");
        QTest::newRow("one title in two sizes") << QStringList{"Alarms", "Alarms", "Alarms"} << QList<int>{9, 16, 9}
                                                << QString();
        QTest::newRow("titles in one size") << QStringList{"Alarms", "Recipe of line 2", "Alarms"}
                                            << QList<int>{9, 9, 9} << QString();
        QTest::newRow("Chinese and none") << QStringList{QStringLiteral("报警窗口"), QString(), QStringLiteral("配方")}
                                          << QList<int>{9, 9, 12} << QString();
        QTest::newRow("a font taken away on the way") << QStringList{"Alarms", "Alarms"} << QList<int>{9, 9}
                                                 << QStringLiteral("QN Fixture");
    }

    void aTitleTakesTheRoomOfItsTextInItsFont()
    {
        QFETCH(QStringList, titles);
        QFETCH(QList<int>, sizes);
        QFETCH(QString, family);
        int added = -1;
        const auto removed = qScopeGuard([&] {
            if (added >= 0)
                QFontDatabase::removeApplicationFont(added);
        });
        for (int i = 0; i < titles.size(); ++i) {
            // the family is in the program for the first title bar only
            if (i == 0 && !family.isEmpty()) {
                added = QFontDatabase::addApplicationFont(PanelFixtures::Path("../fonts/QNFixture.ttf"));
                QVERIFY(added >= 0);
            } else if (i == 1 && added >= 0) {
                QVERIFY(QFontDatabase::removeApplicationFont(added));
                added = -1;
            }
            QWidget window;
            window.resize(300, 100);
            auto* bar = new MyTitleBar(&window);
            auto* shown = bar->findChild<QLabel*>(QStringLiteral("TitleContent"));
            QVERIFY(shown);
            if (!family.isEmpty()) {
                QFont font = shown->font();
                font.setFamily(family);
                shown->setFont(font);
            }
            bar->SetTitleContent(titles.at(i), sizes.at(i));
            bar->SetTitleWidth(300);
            QLabel plain;
            plain.setFont(shown->font());
            plain.setText(titles.at(i));
            const QString row = QStringLiteral("%1 in %2").arg(titles.at(i)).arg(sizes.at(i));
            QVERIFY2(shown->sizeHint() == plain.sizeHint(), qPrintable(row));
            QVERIFY2(shown->minimumSizeHint() == plain.minimumSizeHint(), qPrintable(row));
        }
    }

    void aKindNotBuiltYetIsReportedOnce()
    {
        // a kind no other case reads, taken out of the factory: kind 1 was
        // reported already, and a report comes once per process
        ObjectFactory::Register(15, nullptr);
        const QByteArray list = Bytes([](QDataStream& s) { s << qint8(0xAB) << qint8(15) << qint32(0) << qint8(0xCD); });
        s_Warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(&CollectWarnings);
        for (int i = 0; i < 3; ++i) {
            QBuffer buffer;
            buffer.setData(list);
            buffer.open(QIODevice::ReadOnly);
            QDataStream stream(&buffer);
            QWidget page;
            ObjectContext context;
            context.parent = &page;
            ObjectFactory::ReadList(stream, context);
        }
        qInstallMessageHandler(previous);
        QCOMPARE(s_Warnings.filter(QStringLiteral("object kind 15 (RealTimeBar) is not built yet")).size(), 1);
    }

    void locusChartsAreCountedPerScreen()
    {
        const QByteArray list = Bytes([](QDataStream& s) {
            for (int i = 0; i < 2; ++i)
                s << qint8(0xAB) << qint8(17) << QRect(i, 0, 1, 1);
            s << qint8(0xCD);
        });
        QDataStream stream(list);
        QWidget window;
        ObjectContext context;
        context.parent = &window;
        context.isFrame = false;
        QVERIFY(ObjectFactory::ReadList(stream, context));
        const QList<RectObject*> charts = window.findChildren<RectObject*>();
        QCOMPARE(charts.size(), 2);
        QCOMPARE(charts.at(0)->locusIndex, quint16(0));
        QCOMPARE(charts.at(1)->locusIndex, quint16(1));
        QVERIFY(!charts.at(0)->isFrame);
    }

    // Objects paint through pictures of their own size, so an object or a
    // window larger than any panel screen could be is damage, whatever its
    // kind: the list (or window) is refused before anything is painted.
    void objectsAndWindowsBeyondAnyScreenAreDamage_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("taken");
        QTest::newRow("twice the largest screen side") << QRect(-100, 0, 2048, 1200) << true;
        QTest::newRow("one pixel wider") << QRect(0, 0, 2049, 10) << false;
        QTest::newRow("60000 high") << QRect(0, 0, 10, 60000) << false;
    }
    void objectsAndWindowsBeyondAnyScreenAreDamage()
    {
        QFETCH(QRect, rect);
        QFETCH(bool, taken);
        const QByteArray list = Bytes([&](QDataStream& s) { s << qint8(0xAB) << qint8(17) << rect << qint8(0xCD); });
        QDataStream stream(list);
        QWidget page;
        QCOMPARE(ObjectFactory::ReadList(stream, ObjectContext(&page)), taken);

        const QByteArray window = WindowHeader(rect, false, false, false, QPoint(0, 0));
        QDataStream windowStream(window);
        PanelFormat::Pin(windowStream);
        Dialog dialog(1, windowStream, &m_Screen);
        QCOMPARE(windowStream.status() == QDataStream::Ok, taken);
    }

    // The objects that time something are refreshed on the ticks that skip
    // the others, in the order they took their demand; one that lets go,
    // or is deleted, during a round is not refreshed after that.
    void theHoldersOfADemandAreRefreshedAlone()
    {
        QCOMPARE(RefreshDemand::Holders(), 0);
        QStringList calls;
        auto first = std::make_unique<RefreshDemand>([&] { calls << "first"; });
        std::unique_ptr<RefreshDemand> second;
        RefreshDemand third([&] {
            calls << "third";
            // the first lets go again, the second is deleted
            first->Set(false);
            second.reset();
        });
        second = std::make_unique<RefreshDemand>([&] { calls << "second"; });
        RefreshDemand quiet([&] { calls << "quiet"; });
        third.Set(true);
        first->Set(true);
        second->Set(true);
        first->Set(true);
        QCOMPARE(RefreshDemand::Holders(), 3);

        RefreshDemand::TickHolders();
        QCOMPARE(calls, (QStringList{"third"}));
        QCOMPARE(RefreshDemand::Holders(), 1);

        calls.clear();
        first->Set(true);
        RefreshDemand::TickHolders();
        QCOMPARE(calls, (QStringList{"third"}));
        third.Set(false);
        first->Set(true);
        first.reset();
        QCOMPARE(RefreshDemand::Holders(), 0);
        calls.clear();
        RefreshDemand::TickHolders();
        QVERIFY(calls.isEmpty());

        // one that moved up when a holder before it let go keeps its own
        // due tick
        RefreshDemand before([] {});
        RefreshDemand after([] {});
        before.Set(true);
        after.Set(true);
        before.Set(false);
        after.DueIn(4);
        QCOMPARE(RefreshDemand::TicksToFirstDue(), qint64(4));
        after.Set(false);
        QCOMPARE(RefreshDemand::Holders(), 0);
        QCOMPARE(RefreshDemand::TicksToFirstDue(), qint64(0));
    }

    // A holder due at a later tick is refreshed at that tick and not
    // before, its refresh learns the ticks it stands for, and the first due
    // holder says how long the window may sleep; taking a demand, or
    // wanting it sooner, wakes a sleeping window, wanting it later does not.
    void aHolderIsRefreshedAtTheTickItIsDueAt()
    {
        QCOMPARE(RefreshDemand::Holders(), 0);
        int wakes = 0;
        RefreshDemand::SetWaker([&] { ++wakes; });
        QList<int> refreshed;   // the ticks each refresh stood for
        RefreshDemand late([] {});
        RefreshDemand* self = nullptr;
        RefreshDemand early([&] { refreshed << self->Ticks(); });
        self = &early;
        QCOMPARE(RefreshDemand::TicksToFirstDue(), qint64(0));

        late.DueIn(30);
        early.DueIn(10);
        QCOMPARE(wakes, 2);
        QCOMPARE(RefreshDemand::TicksToFirstDue(), qint64(10));
        late.DueIn(40);
        QCOMPARE(wakes, 2);
        for (int tick = 1; tick <= 9; ++tick) {
            RefreshDemand::Advance(1);
            RefreshDemand::TickHolders();
        }
        QVERIFY(refreshed.isEmpty());
        QCOMPARE(RefreshDemand::TicksToFirstDue(), qint64(1));
        RefreshDemand::Advance(1);
        RefreshDemand::TickHolders();
        QCOMPARE(refreshed, QList<int>{10});
        // due in the past, it is refreshed at every tick until it says again
        RefreshDemand::Advance(1);
        RefreshDemand::TickHolders();
        QCOMPARE(refreshed, (QList<int>{10, 1}));
        early.DueIn(5);
        QCOMPARE(RefreshDemand::TicksToFirstDue(), qint64(5));
        early.Set(true);
        QCOMPARE(wakes, 3);
        QCOMPARE(RefreshDemand::TicksToFirstDue(), qint64(1));
        early.Set(false);
        QCOMPARE(RefreshDemand::TicksToFirstDue(), qint64(29));
        // let go, its next refresh stands for one tick again
        RefreshDemand::Advance(7);
        QCOMPARE(early.Ticks(), 1);
        late.Set(false);
        QCOMPARE(RefreshDemand::Holders(), 0);
        RefreshDemand::SetWaker(nullptr);
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
