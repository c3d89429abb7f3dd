#pragma once
// The root of the one open project: owns every project record and the frame
// editor, counts the record worker threads and supplies the build folders.
#include <QAtomicInteger>
#include <QObject>
#include <QPointer>
#include <QString>

#include "FrameEditForm.h"

class AlarmItemTable;
class ClockSync;
class CommConnect;
class HisdataSampleSet;
class HMIConfig;
class HMIParam;
class HMIStatus;
class LogVarTable;
class MacroData;
class MultiLang;
class PLCControl;
class PrjEncrypt;
class QThread;
class RecipeDataSet;
class TextLibSet;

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
    int RunningWorkers() const { return m_RunningWorkers.loadAcquire(); }

    // <save folder>/<panel name>
    QString ProjectDir() const;
    // A panel name that names one folder inside the save folder.
    static bool IsSafePanelName(const QString& name);
    int SaveHMIParam();
    int LoadHMIParam();
    int SaveHMIConfig();
    int LoadHMIConfig();

    QString GetParamDir(int panelVersion) const;
    QString GetPreCompiledParamDir(int panelVersion) const;

    // The panel's RecipeParam file for g_TargetVersion: from the recipes into
    // the build folder, or (precompiled) from the recipe probe's worst-case
    // copy into the precompiled folder (HMIRecipeParam.cpp).
    bool WriteRecipeParam(bool precompiled);
    // 0 when the probe databases fit the panel's database space, else 38
    // after listing the sizes in the output window (HMIDataBase.cpp).
    int CheckDataBaseSize();

    // The records, created once with the root and owned by it (except the
    // frame editor, whose parent is the main window).
    HMIParam* hmiParam = nullptr;
    // Guarded: the container deletes itself when closed.
    QPointer<FrameEditForm> editForm;
    MacroData* macroData = nullptr;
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
