#include "AlarmItemTable.h"
#include "ClockSync.h"
#include "CommConnect.h"
#include "DataBaseEstimate.h"
#include "EditorGlobals.h"
#include "HisdataSampleSet.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "HMIStatus.h"
#include "LogVarTable.h"
#include "MacroData.h"
#include "MultiLang.h"
#include "PanelFormat.h"
#include "PLCControl.h"
#include "PrjEncrypt.h"
#include "RecipeDataSet.h"
#include "RecordLayout.h"
#include "SafeCommit.h"
#include "TextLibSet.h"
#include "UiService.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSaveFile>

#include <functional>

QString HMI::ProjectDir() const
{
    return g_SaveDir + "/" + hmiParam->name;
}

namespace {
// One record of HMIConfig.vmt: how it writes itself and how it reads itself.
struct HMIConfigRecord
{
    std::function<int(QDataStream&)> save;
    std::function<int(QDataStream&, const RecordContext&)> load;
};

// Reads one record; a record whose reader knows versions gets the context.
template<typename Record>
int LoadRecord(Record* record, QDataStream& s, const RecordContext& context)
{
    if constexpr (RecordValue::LoadsInContext<Record>::value)
        return record->LoadFromStream(s, context);
    else
        return record->LoadFromStream(s);
}
} // namespace

// The records of HMIConfig.vmt in file order; the file has no header, count
// or end marker, so the order is the format.
static QList<HMIConfigRecord> HMIConfigRecords(HMI* hmi)
{
    auto rec = [](auto* record) {
        return HMIConfigRecord{[record](QDataStream& s) { return record->SaveToStream(s); },
                               [record](QDataStream& s, const RecordContext& context) {
                                   return LoadRecord(record, s, context);
                               }};
    };
    // A data-collection list read whole has its database size estimated
    // anew in the background.
    auto estimated = [hmi](auto* record, DataBaseEstimate::Kind kind) {
        return HMIConfigRecord{[record](QDataStream& s) { return record->SaveToStream(s); },
                               [record, hmi, kind](QDataStream& s, const RecordContext& context) {
                                   const int result = LoadRecord(record, s, context);
                                   if (result == 0 && s.status() == QDataStream::Ok)
                                       hmi->dataBaseEstimate->Refresh(kind);
                                   return result;
                               }};
    };
    // The PLC control looks up frame files of old projects by the panel name.
    HMIConfigRecord plcControl{[hmi](QDataStream& s) { return hmi->plcControl->SaveToStream(s); },
                               [hmi](QDataStream& s, const RecordContext& context) {
                                   return hmi->plcControl->LoadFromStream(s, hmi->hmiParam->name, context);
                               }};
    return {rec(hmi->macroData),
            rec(hmi->multiLang),
            rec(hmi->commConnect),
            rec(hmi->hmiConfig),
            rec(hmi->hmiStatus),
            plcControl,
            rec(hmi->clockSync),
            rec(hmi->prjEncrypt),
            rec(hmi->logVarTable),
            estimated(hmi->hisdataSampleSet, DataBaseEstimate::History),
            estimated(hmi->alarmItemTable, DataBaseEstimate::Alarm),
            estimated(hmi->recipeDataSet, DataBaseEstimate::Recipe),
            rec(hmi->textLibSet)};
}

bool HMI::IsSafePanelName(const QString& name)
{
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:]"));
    return !name.isEmpty() && name != "." && name != ".." && !name.contains(unsafe);
}

namespace {
// Writes a project file atomically; false when it cannot be written.
bool HMIWriteFile(const QString& path, const std::function<bool(QDataStream&)>& write, QString& problem)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        QDataStream s(&file);
        PanelFormat::Pin(s);
        ok = write(s) && s.status() == QDataStream::Ok && SafeCommit::Commit(file);
    }
    if (!ok)
        problem = file.errorString();
    return ok;
}

// Reads a project file; false when it cannot be opened or `read` fails.
bool HMIReadFile(const QString& path, const std::function<bool(QDataStream&)>& read, QString& problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
        return false;
    }
    QDataStream s(&file);
    PanelFormat::Pin(s);
    if (!read(s) || s.status() != QDataStream::Ok) {
        if (problem.isEmpty())
            problem = file.fileName();
        return false;
    }
    return true;
}
} // namespace

int HMI::SaveHMIParam()
{
    QDir().mkpath(ProjectDir());
    QString problem;
    const bool ok = HMIWriteFile(ProjectDir() + "/HMIParam.vmt", [this](QDataStream& s) {
        s << hmiParam->name << hmiParam->model << qint8(hmiParam->orientation) << qint16(hmiParam->width)
          << qint16(hmiParam->height);
        return true;
    }, problem);
    if (!ok) {
        UiService::Warning(UiService::MainWindow(), tr("警告"), tr("不能保存触摸屏信息文件 : \n%1").arg(problem));
        return 16;
    }
    return 0;
}

int HMI::LoadHMIParam()
{
    QString problem;
    const bool ok = HMIReadFile(ProjectDir() + "/HMIParam.vmt", [this, &problem](QDataStream& s) {
        QString name, model;
        qint8 orientation = 0;
        quint16 width = 0, height = 0;
        s >> name >> model >> orientation >> width >> height;
        // The name becomes the project folder below the save folder: a name
        // from a file must not lead out of it.
        if (s.status() != QDataStream::Ok)
            return false;
        if (!IsSafePanelName(name)) {
            problem = tr("触摸屏名称“%1”不能用作工程文件夹名称！").arg(name);
            return false;
        }
        hmiParam->name = name;
        hmiParam->model = model;
        hmiParam->orientation = quint8(orientation);
        hmiParam->width = width;
        hmiParam->height = height;
        return true;
    }, problem);
    if (!ok) {
        UiService::Warning(UiService::MainWindow(), tr("警告"), tr("不能打开触摸屏信息文件 : \n%1").arg(problem));
        return 17;
    }
    return 0;
}

int HMI::SaveHMIConfig()
{
    QDir().mkpath(ProjectDir());
    QString problem;
    const bool ok = HMIWriteFile(ProjectDir() + "/HMIConfig.vmt", [this](QDataStream& s) {
        for (const HMIConfigRecord& record : HMIConfigRecords(this))
            if (record.save(s) != 0 || s.status() != QDataStream::Ok)
                return false;
        return true;
    }, problem);
    if (!ok) {
        UiService::Warning(UiService::MainWindow(), tr("警告"), tr("不能保存触摸屏参数文件 : \n%1").arg(problem));
        return 18;
    }
    return 0;
}

int HMI::LoadHMIConfig(const RecordContext& context)
{
    QString problem;
    // Stop at the first record that fails: everything after it would be
    // read at a wrong offset.
    const bool ok = HMIReadFile(ProjectDir() + "/HMIConfig.vmt", [this, &context](QDataStream& s) {
        for (const HMIConfigRecord& record : HMIConfigRecords(this))
            if (record.load(s, context) != 0 || s.status() != QDataStream::Ok)
                return false;
        return true;
    }, problem);
    if (!ok) {
        UiService::Warning(UiService::MainWindow(), tr("警告"), tr("不能打开触摸屏参数文件 : \n%1").arg(problem));
        return 19;
    }
    return 0;
}
