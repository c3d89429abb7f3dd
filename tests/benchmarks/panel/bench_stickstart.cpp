// The panel program's start with a USB stick left in and large stores to
// copy to it: 9,800 alarm history rows and 100,000 history data rows. For
// each program named on the command line (the panel by default; two builds
// side by side compare them), taken in turn, the time from the program's
// start to the first frame on the screen (the "minimal" platform told to
// report its flushes puts a line on the error output at each: the first is
// the first frame) and to the end of the copy. Prints the medians and the
// best of the rounds ("bench_stickstart [rounds [program...]]", 7 rounds by
// default). It never fails on time.
#include "HsDataSchema.h"
#include "PanelFiles.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int AlarmRows = 9800;
constexpr int HistoryRows = 100000;

bool Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QProcessEnvironment Environment(const QTemporaryDir& root, const QString& logs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QNPANEL_ROOT", root.path());
    env.insert("HMI_DIR", root.filePath("hmi"));
    env.insert("HMI_PARAM_DIR", root.filePath("param"));
    env.insert("HMI_DATABASE_DIR", root.filePath("db"));
    env.insert("HMI_SHELL_DIR", root.filePath("shell"));
    env.insert("HMI_CALIBRATE_DIR", root.filePath("cal"));
    env.insert("QNPANEL_DEV_BUZZER", root.filePath("buzzer"));
    env.insert("QNPANEL_COMMAND_LOG", logs + "/commands.log");
    return env;
}

// The project: frame 0 empty, one alarm, one history group of two items,
// both stores copied to the stick.
bool WriteProject(const QString& root)
{
    const QString project = root + "/hmi/RunTime/ParamNewV109/";
    PanelFiles::Project settings;
    settings.languages = 2;
    settings.dataStick = "hd";
    settings.alarmStick = "alarms";
    const QByteArray alarm = PanelFiles::Bytes([](QDataStream& s) {
        s << true << false << qint16(-1) << qint16(1) << qint8(0) << qint16(0);
        PanelFiles::Triple(s, 10, 6 << 13);
        s << QVariant(true) << QVariant(true) << QColor(Qt::red) << QStringList({"alarm", "Alarm"}) << false
          << qint8(0) << qint16(-1) << qint32(0) << quint8(0xCD);
    });
    for (const char* folder : {"db", "param", "shell", "cal/backup"})
        QDir().mkpath(root + "/" + folder);
    return Put(root + "/hmi/version/version_QNTouch", "V109")
        && Put(project + "Parameter", PanelFiles::Parameter(settings))
        && Put(project + "RecipeParam", PanelFiles::RecipeParam()) && Put(project + "LogParam", PanelFiles::LogParam())
        && Put(project + "AlarmParam", alarm) && Put(project + "HsParam", PanelFiles::HsParam())
        && Put(project + "ComData", PanelFiles::ComData(settings)) && Put(project + "frame_0", PanelFiles::EmptyFrame())
        && QFile::copy(QStringLiteral(QNP_RECORDING_MACRO), root + "/hmi/RunTime/libMacro.so");
}

// The stores' rows, in the tables the program made.
bool FillStores(const QString& root)
{
    bool filled = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        const qint64 first = QDateTime::currentDateTime().addDays(-30).toSecsSinceEpoch();
        db.setDatabaseName(root + "/db/HsAlarm.db");
        filled = db.open() && db.transaction();
        QSqlQuery insert(db);
        filled = filled && insert.prepare("insert into HsAlarm(stime,etime,alarm,ackType) values(?,?,0,0)");
        for (int i = 0; filled && i < AlarmRows; ++i) {
            insert.addBindValue(first + i * 60);
            insert.addBindValue(first + i * 60 + 30);
            filled = insert.exec();
        }
        filled = filled && db.commit();
        db.close();
        db.setDatabaseName(root + "/db/HsData.db");
        filled = filled && db.open() && db.transaction() && insert.prepare(HsDataSchema::InsertStatement(0, 2));
        for (int i = 0; filled && i < HistoryRows; ++i) {
            const qint64 ms = (first + i) * 1000;
            for (const QVariant& value : {QVariant(ms), QVariant(ms), QVariant("7"), QVariant("8")})
                insert.addBindValue(value);
            filled = insert.exec();
        }
        filled = filled && db.commit();
    }
    QSqlDatabase::removeDatabase("fill");
    return filled;
}

// Milliseconds from the start of program to its first frame, and to the
// end of the copy (the stick synced after the history and after the alarm
// copy: the commands log's second "sync"); -1 for what did not come
// within 30 s.
QPair<double, double> StartTimes(const QString& program, const QProcessEnvironment& env, const QString& logs)
{
    QProcess panel;
    QProcessEnvironment own = env;
    own.insert("QT_QPA_PLATFORM", "minimal");
    own.insert("QT_DEBUG_BACKINGSTORE", "1");
    panel.setProcessEnvironment(own);
    panel.setWorkingDirectory(logs);
    const QString commands = env.value("QNPANEL_COMMAND_LOG");
    QElapsedTimer clock;
    clock.start();
    panel.start(program, {"QN07000"});
    double frame = -1;
    double copied = -1;
    QByteArray seen;
    while ((frame < 0 || copied < 0) && clock.elapsed() < 30000 && panel.state() != QProcess::NotRunning) {
        panel.waitForReadyRead(2);
        seen += panel.readAllStandardError();
        if (frame < 0 && seen.contains("QMinimalBackingStore::flush()"))
            frame = clock.nsecsElapsed() / 1e6;
        QFile log(commands);
        if (copied < 0 && log.open(QIODevice::ReadOnly) && log.readAll().count("sync\n") >= 2)
            copied = clock.nsecsElapsed() / 1e6;
    }
    if (frame < 0)
        std::printf("%s showed no frame (%s, exit %d):\n%s\n", qPrintable(program),
                    panel.state() == QProcess::NotRunning ? "ended" : "running", panel.exitCode(),
                    seen.right(2000).constData());
    panel.kill();
    panel.waitForFinished(10000);
    return {frame, copied};
}

double Median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;
    QStringList programs;
    for (int i = 2; i < argc; ++i)
        programs << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    if (programs.isEmpty())
        programs << QStringLiteral(QNPANEL_PROGRAM);
    QTemporaryDir root;
    QTemporaryDir logs;
    if (!WriteProject(root.path())) {
        std::printf("the project could not be written\n");
        return 1;
    }
    const QProcessEnvironment env = Environment(root, logs.path());
    // a first start without a stick makes the stores' tables
    if (StartTimes(programs.first(), env, logs.path()).first < 0 || !FillStores(root.path())) {
        std::printf("the stores could not be made\n");
        return 1;
    }
    Utility::InitPaths(env);
    const QString stick = Utility::SystemPath("/mnt/usb");
    QVector<QVector<double>> frames(programs.size());
    QVector<QVector<double>> copies(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (int p = 0; p < programs.size(); ++p) {
            // each start finds the same stick: the stores copied anew
            QDir(stick).removeRecursively();
            QDir().mkpath(stick);
            Put(Utility::s_UdiskFilePath, "");
            const QPair<double, double> times = StartTimes(programs.at(p), env, logs.path());
            frames[p] << times.first;
            copies[p] << times.second;
            QDir(logs.path()).removeRecursively();
            QDir().mkpath(logs.path());
        }
    }
    QFile::remove(Utility::s_UdiskFilePath);
    std::printf("a start with a stick in and %d alarm and %d history rows to copy, medians of %d rounds in turn:\n",
                AlarmRows, HistoryRows, rounds);
    for (int p = 0; p < programs.size(); ++p) {
        std::printf("  %s\n    first frame %7.1f ms (best %.1f), copy done %7.1f ms (best %.1f)\n",
                    qPrintable(programs.at(p)), Median(frames.at(p)),
                    *std::min_element(frames.at(p).begin(), frames.at(p).end()), Median(copies.at(p)),
                    *std::min_element(copies.at(p).begin(), copies.at(p).end()));
    }
    return 0;
}
