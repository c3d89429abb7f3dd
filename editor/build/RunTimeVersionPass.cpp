#include "RunTimeVersionPass.h"

#include "AddressCollection.h"
#include "AlarmParamFile.h"
#include "BuildFitTable.h"
#include "CommDataPass.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HsParamFile.h"
#include "LogParamFile.h"
#include "MacroData.h"
#include "PanelFile.h"
#include "ParameterFile.h"
#include "PopupForm.h"
#include "ProjectShell.h"
#include "RecipeParamFile.h"
#include "Utility.h"

#include <QDir>
#include <QFileInfo>

namespace RunTimeVersionPassText {

// "012:Main": a screen's number in three digits and its name.
QString ScreenText(const Frame& screen)
{
    return QStringLiteral("%1:%2").arg(screen.Number(), 3, 10, QLatin1Char('0')).arg(screen.Name());
}

template<typename Screen>
QList<Frame*> Screens(const QList<Screen*>& list)
{
    QList<Frame*> screens;
    for (Screen* screen : list)
        screens.append(screen);
    return screens;
}

} // namespace RunTimeVersionPassText

RunTimeVersionPass::RunTimeVersionPass(HMI& hmi, const BuildFitTable& fitting, int version,
                                       AddressCollection& addresses)
    : m_HMI(hmi)
    , m_Addresses(addresses)
    , m_Fitting(fitting)
    , m_Version(version)
    , m_Context(RecordContext::ForPanel(version, &addresses))
    , m_Dir(hmi.GetParamDir(version))
    , m_PreviousDir(hmi.GetParamDir(version - 1))
{
}

int RunTimeVersionPass::Run()
{
    using namespace RunTimeVersionPassText;
    g_TargetVersion = QStringLiteral("V%1").arg(m_Version);

    Utility::ShowMessage(HMI::tr("生成通信数据..."), 0);
    QDir().mkpath(m_Dir);
    int code = Make(QStringLiteral("CommData"), QStringLiteral("ComData"), 24, [this] { return MakeComData(); });
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成触摸屏配置数据..."), 0);
        code = Make(QStringLiteral("HMIConfig"), QStringLiteral("Parameter"), 26,
                    [this] { return ParameterFile::Write(m_HMI, m_Context); });
    }
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成历史数据..."), 0);
        code = Make(QStringLiteral("Hisdata"), QStringLiteral("HsParam"), 27,
                    [this] { return HsParamFile::Write(m_HMI, m_Context); });
    }
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成报警数据..."), 0);
        code = Make(QStringLiteral("AlarmData"), QStringLiteral("AlarmParam"), 28,
                    [this] { return AlarmParamFile::Write(m_HMI, m_Context); });
    }
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成配方数据..."), 0);
        code = Make(QStringLiteral("RecipeData"), QStringLiteral("RecipeParam"), 29,
                    [this] { return RecipeParamFile::Write(m_HMI, m_Context); });
    }
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成日志变量数据..."), 0);
        code = Make(QStringLiteral("LogData"), QStringLiteral("LogParam"), 31,
                    [this] { return LogParamFile::Write(m_HMI, m_Context); });
    }
    const FrameEditForm* form = m_HMI.editForm;
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成画面数据..."), 0);
        code = MakeScreens(QStringLiteral("FrameData"), form ? form->frameList : QList<Frame*>(),
                           QStringLiteral("/frame_"), HMI::tr("画面"), 20);
    }
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成窗口数据..."), 0);
        code = MakeScreens(QStringLiteral("DialogData"), form ? Screens(form->popupList) : QList<Frame*>(),
                           QStringLiteral("/dialog_"), HMI::tr("工程窗口"), 21);
    }
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成系统窗口数据..."), 0);
        code = MakeScreens(QStringLiteral("SysDialogData"), form ? Screens(form->sysWindowList) : QList<Frame*>(),
                           QStringLiteral("/sysdialog_"), QString(), 0);
    }
    return code;
}

bool RunTimeVersionPass::MakeComData()
{
    QString failure;
    if (CommDataPass::MakeComData(m_HMI, m_Version, m_Dir, m_Addresses, failure))
        return true;
    Utility::ShowMessage(failure, 2);
    return false;
}

int RunTimeVersionPass::Make(const QString& kind, const QString& name, int code, const std::function<bool()>& write)
{
    const bool made = m_Fitting.Generates(kind, m_Version) ? write() : CopyPrevious(name);
    return made ? 0 : code;
}

int RunTimeVersionPass::MakeScreens(const QString& kind, const QList<Frame*>& screens, const QString& filePrefix,
                                    const QString& macroKind, int code)
{
    using RunTimeVersionPassText::ScreenText;
    const bool generate = m_Fitting.Generates(kind, m_Version);
    for (int i = 0; i < screens.size(); ++i) {
        const QString name = filePrefix.mid(1) + QString::number(i);
        if (!generate) {
            if (!CopyPrevious(name))
                return 1;
            continue;
        }
        Frame* screen = screens.at(i);
        if (!macroKind.isEmpty()) {
            MacroData* macros = screen->GetMacroData();
            Utility::WaitThread(macros);
            if (!macros->checkResult.isEmpty()) {
                Utility::ShowMessage(macroKind + ScreenText(*screen) + macros->checkResult, 2);
                return code;
            }
        }
        const int result = screen->CompileToFile(m_Dir + filePrefix + QString::number(i), m_Context);
        if (result != 0) {
            Utility::ShowMessage(Utility::GetErrorText(result) + QStringLiteral(": ") + ScreenText(*screen), 2);
            return result;
        }
    }
    return 0;
}

bool RunTimeVersionPass::CopyPrevious(const QString& name) const
{
    const QString source = m_PreviousDir + QLatin1Char('/') + name;
    if (!QFileInfo(source).isFile())
        return true;
    if (PanelFile::Copy(source, m_Dir + QLatin1Char('/') + name))
        return true;
    Utility::ShowMessage(HMI::tr("不能复制文件 %1 到 %2").arg(QDir::toNativeSeparators(source),
                                                          QDir::toNativeSeparators(m_Dir)),
                         2);
    return false;
}
