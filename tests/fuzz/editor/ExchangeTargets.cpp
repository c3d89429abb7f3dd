#include "ExchangeTargets.h"

#include "EditorFuzzSession.h"
#include "ScriptedPanel.h"

#include "DownloadExchange.h"
#include "DownloadFiles.h"
#include "DriveExchange.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIParam.h"
#include "PanelLink.h"
#include "SerialSettling.h"
#include "UploadExchange.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace {

using Session = EditorFuzzSession;

// Waits for the exchange's answers and time-outs: short, as every answer of
// a scripted panel is there at once.
constexpr int AnswerMs = 300;
// The longest an input may take: the link's silences and the exchange's
// time-outs all end well before.
constexpr int InputMs = 5000;

// Runs the event loop until `done` is emitted or the input's time is up.
template<typename Sender, typename Signal>
void WaitFor(Sender* sender, Signal done)
{
    QEventLoop loop;
    QObject::connect(sender, done, &loop, &QEventLoop::quit);
    QTimer::singleShot(InputMs, &loop, &QEventLoop::quit);
    loop.exec();
}

QString InputFolder(const QString& name)
{
    const QString folder = QFileInfo(Session::WriteInput(QStringLiteral("input"), {})).absolutePath() + '/' + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

// The first byte picks the exchange (0 the versions over Ethernet, 1 over
// the USB serial line, which goes on to the model check and the operation
// log, 2 the stored project); the rest are the panel's replies, one to each
// message of the editor.
enum UploadKind { EthernetVersions, SerialVersions, Project, UploadKinds };

bool ReadUploadAnswers(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    const int kind = quint8(bytes.at(0)) % UploadKinds;
    ScriptedPanel panel(ScriptedPanel::Pieces(bytes.mid(1)));
    PanelLink link;
    link.SetDevice(&panel);
    UploadExchange exchange;
    exchange.SetLink(&link, kind == SerialVersions);
    exchange.SetTimeouts(AnswerMs, AnswerMs);
    bool taken = false;
    QObject::connect(&exchange, &UploadExchange::versionsRead, [&] { taken = true; });
    QObject::connect(&exchange, &UploadExchange::projectReceived, [&] { taken = true; });
    if (kind == Project)
        exchange.UploadProject(InputFolder(QStringLiteral("upload")) + QStringLiteral("/UpldPrj"));
    else
        exchange.ReadVersions();
    if (exchange.IsRunning())
        WaitFor(&exchange, &UploadExchange::finished);
    exchange.Abort();
    link.SetDevice(nullptr);
    // what an input left owing on the line would make the next one wait
    SerialSettling::ForgetAll();
    Session::EndInput();
    return taken;
}

QMap<QString, QByteArray> UploadSeeds()
{
    // as a panel answers (docs/transfer-protocol.md)
    const auto input = [](char kind, const QList<QByteArray>& replies) {
        return QByteArray(1, kind) + ScriptedPanel::Joined(replies);
    };
    const QByteArray log("12:00 speed=5\n");
    return {
        {QStringLiteral("versions"), input(EthernetVersions, {"V109,V100,V110"})},
        {QStringLiteral("versions-model-and-log"),
         input(SerialVersions, {"V109,V100,V110", "QN07000-V110", QByteArray::number(log.size()), log})},
        {QStringLiteral("project"), input(Project, {"10", "PK\x03\x04zipped"})},
    };
}

// The first byte: bit 0 the USB serial line, bit 1 the project bars
// uploads; the rest are the panel's replies. Taken when the answers passed
// the version checks and the files were to be made (there is no build
// output here: the download ends there).
bool ReadDownloadAnswers(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    const quint8 options = quint8(bytes.at(0));
    // a download is of the open project, whose model the panel's must be
    Session::Root();
    ScriptedPanel panel(ScriptedPanel::Pieces(bytes.mid(1)));
    PanelLink link;
    link.SetDevice(&panel);
    QWidget owner;
    DownloadFiles files(InputFolder(QStringLiteral("download")), InputFolder(QStringLiteral("make")));
    DownloadExchange exchange(&files, &owner);
    exchange.SetTimeouts(AnswerMs, AnswerMs);
    bool taken = false;
    const QString making = DownloadExchange::tr("正在制作组态工程...");
    QObject::connect(&exchange, &DownloadExchange::message, [&](const QString& text) {
        if (text == making)
            taken = true;
    });
    exchange.Start(&link, options & 1, options & 2);
    if (exchange.IsRunning())
        WaitFor(&exchange, &DownloadExchange::finished);
    exchange.Abort(QString());
    link.SetDevice(nullptr);
    // what an input left owing on the line would make the next one wait
    SerialSettling::ForgetAll();
    Session::EndInput();
    return taken;
}

QMap<QString, QByteArray> DownloadSeeds()
{
    const auto input = [](char options, const QList<QByteArray>& replies) {
        return QByteArray(1, options) + ScriptedPanel::Joined(replies);
    };
    const QByteArray model = Session::Root()->hmiParam->model.toUtf8();
    return {
        {QStringLiteral("ethernet"), input(0, {model + "-V109", "V109,V100,V109"})},
        {QStringLiteral("serial-barring-uploads"), input(3, {model + "-V109", "V109,V100,V108"})},
    };
}

// The first byte picks the answer (0 the versions, whose answer is a file
// name: the rest; 1 the project copy, whose content is the rest), left on a
// panel drive in the input folder.
bool ReadDriveAnswers(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    const bool versions = quint8(bytes.at(0)) % 2 == 0;
    const QString drive = InputFolder(QStringLiteral("drive"));
    {
        QSettings ini(g_AppDir + QStringLiteral("/ConnectDevice.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Connect/DevicePath"), drive);
    }
    g_PanelDrivePath = drive;
    const QString name = versions ? QString::fromUtf8(bytes.mid(1)) : QStringLiteral("UpldPrj");
    // a name no folder can hold is no answer a panel can leave
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QChar(0)) || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return false;
    QFile answer(drive + '/' + name);
    if (!answer.open(QIODevice::WriteOnly))
        return false;
    if (!versions)
        answer.write(bytes.mid(1));
    answer.close();
    const QString copyFolder = InputFolder(QStringLiteral("copy"));
    DriveExchange exchange;
    exchange.SetTimeouts(AnswerMs, AnswerMs);
    exchange.SetPollInterval(5);
    bool taken = false;
    QObject::connect(&exchange, &DriveExchange::versionsRead, [&] { taken = true; });
    QObject::connect(&exchange, &DriveExchange::projectReceived, [&] { taken = true; });
    if (versions)
        exchange.ReadVersions();
    else
        exchange.UploadProject(copyFolder + QStringLiteral("/UpldPrj"));
    if (exchange.IsRunning())
        WaitFor(&exchange, &DriveExchange::finished);
    exchange.Abort();
    QDir(drive).removeRecursively();
    QDir(copyFolder).removeRecursively();
    Session::EndInput();
    return taken;
}

QMap<QString, QByteArray> DriveSeeds()
{
    return {
        {QStringLiteral("versions"), QByteArray(1, 0) + "VersionText-V109-V100-V110"},
        {QStringLiteral("project-copy"), QByteArray(1, 1) + "PK\x03\x04zipped"},
    };
}

} // namespace

QList<FuzzTarget> ExchangeTargets::All()
{
    return {
        {QStringLiteral("upload_answers"), &ReadUploadAnswers, &UploadSeeds},
        {QStringLiteral("download_answers"), &ReadDownloadAnswers, &DownloadSeeds},
        {QStringLiteral("drive_answers"), &ReadDriveAnswers, &DriveSeeds},
    };
}
