#include "RuntimeFolder.h"

#include "buttons/BitButton.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "PanelFormat.h"
#include "PopupForm.h"
#include "RecordContext.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

QByteArray Bytes(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    write(s);
    return bytes;
}

bool Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void Triple(QDataStream& s, quint16 address, quint16 attribute = 0)
{
    s << qint16(attribute) << qint16(address) << qint16(0);
}

const qint8 End = -51;

} // namespace

RuntimeFolder::RuntimeFolder(HMI* root)
    : m_Root(root)
{
}

QString RuntimeFolder::ProjectFile(const QString& name) const
{
    return m_Dir.filePath(QStringLiteral("hmi/RunTime/ParamNewV109/") + name);
}

QString RuntimeFolder::VersionFile() const
{
    return m_Dir.filePath(QStringLiteral("hmi/version/version_QNTouch"));
}

QString RuntimeFolder::LibraryFile() const
{
    return m_Dir.filePath(QStringLiteral("hmi/RunTime/libMacro.so"));
}

QString RuntimeFolder::ParamErrorFile() const
{
    return m_Dir.filePath(QStringLiteral("param/ParamError"));
}

QString RuntimeFolder::CommandLog() const
{
    return m_Dir.filePath(QStringLiteral("commands.log"));
}

QProcessEnvironment RuntimeFolder::Environment(const QString& com1Device) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QNPANEL_ROOT"), m_Dir.path());
    env.insert(QStringLiteral("HMI_DIR"), m_Dir.filePath(QStringLiteral("hmi")));
    env.insert(QStringLiteral("HMI_DATABASE_DIR"), m_Dir.filePath(QStringLiteral("db")));
    env.insert(QStringLiteral("HMI_PARAM_DIR"), m_Dir.filePath(QStringLiteral("param")));
    env.insert(QStringLiteral("HMI_SHELL_DIR"), m_Dir.filePath(QStringLiteral("shell")));
    env.insert(QStringLiteral("TSLIB_RELOADFILE"), m_Dir.filePath(QStringLiteral("hmi/Reload")));
    env.insert(QStringLiteral("TSLIB_PRESSUREFILE"), m_Dir.filePath(QStringLiteral("hmi/pressure")));
    env.insert(QStringLiteral("HMI_CALIBRATE_DIR"), m_Dir.filePath(QStringLiteral("hmi/Calibrate")));
    env.insert(QStringLiteral("QNPANEL_COMMAND_LOG"), CommandLog());
    if (!com1Device.isEmpty())
        env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), com1Device);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qnpanel.*.debug=true;qt.qpa.*=false"));
    return env;
}

bool RuntimeFolder::Write(const Project& project)
{
    for (const char* folder : {"db", "param", "shell", "hmi/RunTime/ParamNewV109", "hmi/version"})
        QDir().mkpath(m_Dir.filePath(QLatin1String(folder)));
    if (!Put(VersionFile(), project.version.toUtf8()) || !Put(ProjectFile("Parameter"), Parameter(project))
        || !Put(ProjectFile("ComData"), ComData(project)) || !Put(ProjectFile("AlarmParam"), AlarmParam())
        || !Put(ProjectFile("LogParam"), LogParam()) || !Put(ProjectFile("HsParam"), HsParam()))
        return false;
    QFile::remove(LibraryFile());
    if (!QFile::copy(QStringLiteral(QNP_ECHO_MACRO), LibraryFile()))
        return false;
    // the editor's build folder holds the runtime folder the panel reads
    g_MakeDir = m_Dir.filePath(QStringLiteral("hmi"));
    return m_Root->WriteRecipeParam(false, 109) && WriteScreens(project);
}

bool RuntimeFolder::WriteScreens(const Project& project)
{
    const RecordContext context = RecordContext::ForPanel(109);
    for (int i = 0; i < project.frames; ++i) {
        StcFrameProp prop;
        prop.BgColor = QColor(200, 220, 240);
        ::Frame* frame = m_Root->editForm->NewFrame(i + 1, QStringLiteral("F%1").arg(i + 1), prop);
        if (i == 0 && project.bitButtonOnStartFrame) {
            auto* button = new BitButton(QRectF(0, 0, 80, 40));
            frame->addItem(button);
            button->setPos(100, 100);
        }
        if (frame->CompileToFile(ProjectFile(QStringLiteral("frame_%1").arg(i)), context) != 0)
            return false;
    }
    for (int i = 0; i < project.dialogs; ++i) {
        auto* window = new PopupForm(i + 1, QStringLiteral("W%1").arg(i + 1), m_Root->editForm);
        window->setSceneRect(0, 0, window->width, window->height);
        m_Root->editForm->NewPopupForm(window);
        if (window->CompileToFile(ProjectFile(QStringLiteral("dialog_%1").arg(i)), context) != 0)
            return false;
    }
    return true;
}

QByteArray RuntimeFolder::Parameter(const Project& project)
{
    return Bytes([&](QDataStream& s) {
        // system words: screen saver, sounds, reserved, COM1 (RS-485,
        // 115200 baud, no parity, 1 stop bit, 8 data bits, gap, timeout,
        // delay, retries, own station), COM2, Ethernet
        const QList<qint16> words = {0, 0, 0, 0, 0, 0, 1, 7, 0, 0, 1, 10, 500, 0, 3, 1,
                                     2, 3, 0, 0, 1, 10, 500, 0, 3, 1, 10, 1000, 0, 3};
        for (qint16 word : words)
            s << word;
        // users: nobody at start, no master password, eight disabled users
        s << qint8(0) << QString() << qint32(8);
        for (int i = 0; i < 8; ++i)
            s << qint8(0) << QString() << QString() << false;
        s << false << qint16(60) << qint8(0);
        // screens
        s << qint8(project.dialogs) << qint8(0) << qint16(project.frames) << qint16(0) << qint16(0) << false
          << qint8(project.windowWord ? 2 : 0);
        if (project.windowWord) {
            // LW500 names the pop-up window, LW501 the frame
            s << qint8(2);
            Triple(s, 500);
            s << false << qint8(1);
            Triple(s, 501);
            s << false << qint8(0);
        }
        // panel settings: landscape, language 0 of 1, English system texts,
        // flicker 500 ms, no clock synchronisation, no alarm flashing,
        // system menu after 5 s, no U-disk export
        s << qint8(0) << qint8(0) << qint8(1) << QStringLiteral("English") << false << qint8(5) << false << false
          << QColor(Qt::red) << true << qint8(5) << false << QString() << false << QString();
        // no curve, XY trend or bar buffers
        s << qint32(0) << qint32(0) << qint32(0) << End;
    });
}

QByteArray RuntimeFolder::ComData(const Project& project)
{
    QMap<int, ComDataBytes::MasterBlock> masters;
    if (project.tcpPort != 0) {
        ComDataBytes::MasterBlock block;
        block.protocol = 2;
        block.driverName = QStringLiteral("Modbus TCP");
        block.address = QStringLiteral("127.0.0.1");
        block.port = qint16(project.tcpPort);
        ComDataBytes::MapEntry read;
        read.devAddr = 0;
        read.image = 0;
        ComDataBytes::MapEntry write;
        write.devAddr = 10;
        write.image = 10;
        block.readMap = {read};
        block.writeMap = {write};
        block.alwaysList = {0};
        for (int i = 0; i < project.frames; ++i)
            block.frameLists.append(QList<quint16>());
        for (int i = 0; i < project.dialogs; ++i)
            block.dialogLists.append(QList<quint16>());
        masters.insert(2, block);
    }
    QByteArray file = ComDataBytes::File(ComDataBytes::Head(20), masters);
    if (project.com1Slave) {
        // slot 0 (the head's end, then the first slot marker) holds the slave
        const int slot0 = ComDataBytes::Head(20).size();
        file.replace(slot0, 1, Bytes([](QDataStream& s) {
                         s << qint8(PanelFormat::SlaveSlotMarker) << QStringLiteral("Modbus RTU Slave") << End;
                     }));
    }
    return file;
}

QByteArray RuntimeFolder::AlarmParam()
{
    // no alarm: not configured, no pop-up window, count 0
    return Bytes([](QDataStream& s) { s << false << false << qint16(-1) << qint16(0) << End; });
}

QByteArray RuntimeFolder::LogParam()
{
    // one word variable, LW300
    return Bytes([](QDataStream& s) {
        s << true << qint16(1) << QStringLiteral("Speed") << true;
        Triple(s, 300);
        s << End;
    });
}

QByteArray RuntimeFolder::HsParam()
{
    // one periodic group of two items
    return Bytes([](QDataStream& s) {
        s << true << qint32(1);
        s << false << true << true << qint16(5);
        Triple(s, 0);
        s << false << qint32(1000) << qint32(899);
        Triple(s, 400, 7);
        s << qint32(2);
        Triple(s, 310);
        Triple(s, 311);
        s << QStringLiteral(",?,?");
        s << qint32(1) << qint32(0);
        s << qint32(1) << qint32(2) << qint8(0) << qint8(1) << qint32(2) << false << true << qint32(2) << 1.0f
          << 2.5f << qint32(2) << 0.0f << 1.0f;
        s << End;
    });
}
