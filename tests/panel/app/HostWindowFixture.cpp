#include "HostWindowFixture.h"

#include "AlarmEvent.h"
#include "ConditionRights.h"
#include "Dialog.h"
#include "Frame.h"
#include "MacroThread.h"
#include "PanelClock.h"
#include "PanelFiles.h"
#include "ProcessRunner.h"
#include "Utility.h"
#include "WinControl.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

QByteArray WindowFile()
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_6);
    s << QRect(0, 0, 300, 200) << QBrush(Qt::yellow) << true << QStringLiteral("W") << true << true << qint8(-51);
    return bytes;
}

} // namespace

QByteArray Get(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

ProcessResult ListingRecorder::Run(const QString& program, const QStringList& arguments, int timeoutMs,
                                   const QString& workingDir)
{
    ProcessResult result = CommandRecorder::Run(program, arguments, timeoutMs, workingDir);
    if (program == QLatin1String("fdisk"))
        result.standardOutput = fdiskListing;
    return result;
}

QProcessEnvironment HostWindowFixture::Environment() const
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("QNPANEL_ROOT"), m_Dir.path());
    env.insert(QStringLiteral("HMI_DIR"), Path("hmi"));
    env.insert(QStringLiteral("HMI_PARAM_DIR"), Path("param"));
    env.insert(QStringLiteral("HMI_DATABASE_DIR"), Path("db"));
    env.insert(QStringLiteral("HMI_SHELL_DIR"), Path("shell"));
    env.insert(QStringLiteral("HMI_CALIBRATE_DIR"), Path("cal"));
    env.insert(QStringLiteral("QNPANEL_DEV_BUZZER"), Path("buzzer"));
    return env;
}

void HostWindowFixture::WriteProject(const QString& macroLibrary, qint8 flickerPeriod)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("V109"));
    Utility::InitPaths(Environment());
    for (const char* folder : {"db", "param", "shell", "cal/backup"})
        QVERIFY(QDir().mkpath(Path(QLatin1String(folder))));
    PanelFiles::Project project;
    project.languages = 2;
    project.flickerPeriod = flickerPeriod;
    QVERIFY(Put(Path("hmi/version/version_QNTouch"), "V109"));
    QVERIFY(Put(ProjectFile("Parameter"), PanelFiles::Parameter(project)));
    QVERIFY(Put(ProjectFile("RecipeParam"), PanelFiles::RecipeParam()));
    QVERIFY(Put(ProjectFile("LogParam"), PanelFiles::LogParam()));
    QVERIFY(Put(ProjectFile("AlarmParam"), PanelFiles::AlarmParam()));
    QVERIFY(Put(ProjectFile("HsParam"), PanelFiles::HsParam()));
    QVERIFY(Put(ProjectFile("ComData"), PanelFiles::ComData(project)));
    QVERIFY(Put(ProjectFile("frame_0"), PanelFiles::EmptyFrame()));
    QVERIFY(Put(ProjectFile("frame_1"), PanelFiles::EmptyFrame()));
    // window 1 has no file
    QVERIFY(Put(ProjectFile("dialog_0"), WindowFile()));
    QVERIFY(QFile::copy(macroLibrary, Path("hmi/RunTime/libMacro.so")));
    ProcessRunner::SetInstance(&m_Commands);
    // A nearly full data partition trims the alarm history at each raise:
    // the disk of the machine running the tests must not decide what the
    // alarm history holds.
    g_AlarmEvent.SetUsedSpaceSource([] { return 10; });
}

void HostWindowFixture::ForgetProject()
{
    g_AlarmEvent.SetUsedSpaceSource({});
    ProcessRunner::SetInstance(nullptr);
}

void HostWindowFixture::StartEach()
{
    QVERIFY(Put(ProjectFile("AlarmParam"), PanelFiles::AlarmParam()));
    QVERIFY(Put(ProjectFile("RecipeParam"), PanelFiles::RecipeParam()));
    StartHost();
}

void HostWindowFixture::StartHost()
{
    m_Commands.Clear();
    m_Host.reset(new BakWidget);
    QVERIFY(m_Host->GetInitStatus());
    QVERIFY(m_Host->CurrentFrame());
    QVERIFY(m_Host->Banner());
    QVERIFY(m_Host->TimersRunning());
    QVERIFY(m_Host->Macros()->isRunning());
    // local word 500 holds 0 at start, which opens window 0; it is
    // closed again so that each test starts without a window
    QTRY_VERIFY(m_Host->CurrentFrame()->findChild<Dialog*>(QStringLiteral("/dialog_0")));
    g_WinControl.SetDialog(0, false);
    QTRY_VERIFY(!m_Host->CurrentFrame()->findChild<Dialog*>(QStringLiteral("/dialog_0")));
}

void HostWindowFixture::EndEach()
{
    m_Host.reset();
    PanelClock::SetSource(nullptr);
    ConditionRights::Install(nullptr);
}
