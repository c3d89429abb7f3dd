#pragma once
// The root of the one open project: owns every project record and the frame
// editor, counts the workers that run for the project (the macro checks,
// the boot-logo conversion, the database-size probes) and supplies the
// build folders.
// The frame editor and its screens belong to the scene area above; the root
// reaches them through ProjectScreens.
#include <QAtomicInteger>
#include <QObject>
#include <QPointer>
#include <QString>

class AlarmItemTable;
class QFileInfo;
class ClockSync;
class CommConnect;
class DataBaseEstimate;
class FrameEditForm;
class HisdataSampleSet;
class HMIConfig;
class HMIParam;
class HMIStatus;
class LogVarTable;
class MacroCheck;
class MacroData;
class MultiLang;
class PLCControl;
class PrjEncrypt;
class QThread;
class RecipeDataSet;
class TextLibSet;
struct RecordContext;

class HMI : public QObject
{
    Q_OBJECT
public:
    HMI(const QString& name, QObject* parent);
    ~HMI() override;

    void ShowEditForm();
    void HideEditForm();
    void CloseEditForm();
    void StartMacroCheck();
    void StartAllMacroChecks();
    void WatchThread(QThread* thread);
    // A worker's run begins and ends; the end that leaves none running
    // emits signalAllThreadFinished. Safe from any thread.
    void WorkerStarted();
    void WorkerFinished();
    int RunningWorkers() const { return m_RunningWorkers.loadAcquire(); }
    // Waits until every worker of the root (the database-size probes, the
    // macro check, the boot-logo conversion) has ended.
    void WaitForRecordThreads();

    // <save folder>/<panel name>
    QString ProjectDir() const;
    // A panel name that names one folder inside the save folder.
    static bool IsSafePanelName(const QString& name);
    int SaveHMIParam();
    int LoadHMIParam();
    int SaveHMIConfig();
    // The records are read as the context's project version wrote them.
    int LoadHMIConfig(const RecordContext& context);

    // ---- Project save and load (HMIProjectFiles.cpp, HMIPictures.cpp) ----
    // The project folder below the save folder: the parameter files, the
    // pictures, one file per screen and the boot logos. 0 or an error code,
    // whose text the save and the load write to the output window.
    int SaveProject();
    // The project is read as the context's project version wrote it.
    int LoadProject(const RecordContext& context);
    // The part of the load after the parameter files and pictures: frames,
    // pop-up windows, system windows, then the panel model.
    int LoadScreens(const RecordContext& context);
    // Copies the pictures the project uses into the project folder: 0, or 33
    // (an object's or frame's picture), 34 / 35 (the boot pictures).
    int SavePictures();
    // The converted boot logos and their hash files into <project>/Logo: 0,
    // 34 / 35 (a copy failed), 36 / 37 (a logo could not be made).
    int SaveBootLogos();
    // Brings the saved boot logos back into the work folder with their
    // hashes; always 0.
    int LoadBootLogos();
    // The folders of the project folder that hold the frames and pop-up
    // windows, and the system windows.
    static QString FrameFolder(const QString& projectDir);
    static QString SysDialogFolder(const QString& projectDir);
    // Screen file names: a frame or pop-up window is named by its list
    // position (windows continue after the frames) and its number, a system
    // window by its number and its place (counted from 1) in its list.
    static QString FrameFileName(int position, int number);
    static QString PopupFileName(int frameCount, int position, int number);
    static QString SysWindowFileName(int place, int number);
    // The screen files of a folder that match the pattern, in load order:
    // by name, or by list position when the first name carries one.
    static QList<QFileInfo> ScreenFiles(const QString& folder, const QString& pattern);
    // Number and name of a frame or pop-up window from its file name: the
    // number is the last three leading digits; the name follows the digits
    // and, unless `oldNaming` (before V103T04), the separator after them.
    static void ParseScreenFileName(const QFileInfo& file, bool oldNaming, int& number, QString& name);

    // <build folder>/RunTime/ParamNewV<version>: where a build pass writes
    // the panel's files of that version (the build area writes them).
    QString GetParamDir(int panelVersion) const;

    // 0 when the estimate's probe databases fit the panel's database space,
    // else 38 after listing the sizes in the output window (HMIDataBase.cpp).
    int CheckDataBaseSize();

    // ---- needed by prjfile ----
    // Builds the panel files into the build folder; 0 or an error code
    // (HMIBuildRunTime.cpp).
    int BuildRunTime();
    // The macro library source "macro.cpp" of the project's macro sets into
    // the macro folder's X86Output (the emulator's library) and A8Output
    // (the panel's library), each file replaced whole; Utility::BuildMacroLib
    // compiles them (macro/HMIMacroSource.cpp). False after a warning box
    // when a file cannot be written; `errorText` says which and why.
    bool WriteMacroSource(QString& errorText);

    // The version whose file the project was opened from; empty for a
    // project made in this editor. A few panel records still follow what
    // such a project held (the alarm tables' one row font before V108).
    QString openedVersion;

    // The records, created once with the root and owned by it (except the
    // frame editor, whose parent is the main window).
    HMIParam* hmiParam = nullptr;
    // Guarded: the container deletes itself when closed. Made, shown and
    // closed through ProjectScreens.
    QPointer<FrameEditForm> editForm;
    MacroData* macroData = nullptr;
    MacroCheck* macroCheck = nullptr;   // the syntax check of the global set
    CommConnect* commConnect = nullptr;
    MultiLang* multiLang = nullptr;
    HMIConfig* hmiConfig = nullptr;
    HMIStatus* hmiStatus = nullptr;
    PLCControl* plcControl = nullptr;
    ClockSync* clockSync = nullptr;
    PrjEncrypt* prjEncrypt = nullptr;
    LogVarTable* logVarTable = nullptr;
    HisdataSampleSet* hisdataSampleSet = nullptr;
    AlarmItemTable* alarmItemTable = nullptr;
    RecipeDataSet* recipeDataSet = nullptr;
    TextLibSet* textLibSet = nullptr;
    // The database-size estimate of the data collection above.
    DataBaseEstimate* dataBaseEstimate = nullptr;

    qint64 availableDbSize = 0;   // set by the database-size check
    qint64 computedDbSize = 0;
    qint64 fixedDbSize1 = 4096;
    qint64 fixedDbSize2 = 4096;

Q_SIGNALS:
    void signalAllThreadFinished();

private:
    // The record threads watched from construction, in watch order.
    QList<QThread*> WatchedRecordThreads() const;

    QAtomicInteger<qint16> m_RunningWorkers {0};
};

// The open project's root; null while no project is open.
extern HMI* g_HMI;

// The order of screen files by list position: the leading digits of the base
// name without their last three (the screen number), read as a number.
bool CompareFilePosition(const QFileInfo& a, const QFileInfo& b);
