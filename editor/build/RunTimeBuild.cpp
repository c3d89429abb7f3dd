#include "RunTimeBuild.h"

#include "AddressCheck.h"
#include "AddressCollection.h"
#include "DataBaseEstimate.h"
#include "EditorGlobals.h"
#include "FontLibrary.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "HisdataSampleSet.h"
#include "MacroCheck.h"
#include "MacroData.h"
#include "MacroPlaceVersions.h"
#include "PopupForm.h"
#include "ProjectShell.h"
#include "RecipeDataSet.h"
#include "RecipeParamFile.h"
#include "RecordContext.h"
#include "RunTimePictures.h"
#include "RunTimeVersionPass.h"
#include "SafeCommit.h"
#include "StcMacro.h"
#include "StcMacroVar.h"
#include "TransferProtocol.h"
#include "UiService.h"
#include "Utility.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

namespace RunTimeBuildSteps {

void Show(const QString& text)
{
    Utility::ShowMessage(text, 0);
}

// One stage of the boot logo: unless an own picture is chosen for it, the
// panel model's default is put in place; then the converted file goes into
// the runtime folder. `code` when it cannot be made or copied.
int PutBootLogo(HMIStart& start, bool ownPicture, bool (HMIStart::*copyDefault)(), bool& ready, QString& hash,
                const QString& fileName, int code)
{
    if (!ownPicture)
        ready = (start.*copyDefault)();
    Utility::WaitThread(&start);
    if (!ready) {
        // the next build converts the picture again
        hash.clear();
        return code;
    }
    const QString made = HMIStart::LogoDir() + QLatin1Char('/') + fileName;
    const QString target = RunTimeBuild::RunTimeDir() + QStringLiteral("/Logo/") + fileName;
    QFile::remove(target);
    return QFileInfo(made).isFile() && SafeCommit::Copy(made, target) ? 0 : code;
}

} // namespace RunTimeBuildSteps

QString RunTimeBuild::RunTimeDir()
{
    return g_MakeDir + QStringLiteral("/RunTime");
}

int RunTimeBuild::BuildRunTime(HMI& hmi)
{
    using namespace RunTimeBuildSteps;
    int code = MakeFolders();
    if (code == 0)
        code = CheckAddresses(hmi);
    // a table or chart whose group or recipe was deleted would be left out
    // of the panel without a word
    if (code == 0)
        code = AddressCheck::CheckDataBindings(hmi);
    if (code == 0)
        code = CheckGlobalMacros(hmi);
    if (code == 0)
        code = PutBootLogos(hmi);
    if (code != 0)
        return code;

    ProjectShell::SetProgress(15);
    Show(HMI::tr("转换图片..."));
    RunTimePictures::Clear();
    RunTimePictures::Convert(hmi);

    code = WriteFontLibrary();
    if (code == 0)
        code = WaitForProbes(hmi);
    if (code == 0)
        code = WriteVersionPasses(hmi);
    if (code != 0)
        return code;

    RunTimePictures::Clear();
    code = hmi.CheckDataBaseSize();
    if (code == 0)
        code = BuildMacroLibrary(hmi);
    if (code == 0)
        code = WriteVersionFile();
    if (code != 0)
        return code;
    CopyKeyboardResources();
    return 0;
}

int RunTimeBuild::MakeFolders()
{
    QDir(g_MakeDir).removeRecursively();
    for (const QString& folder : {QString(), QStringLiteral("/CustomPiclib"), QStringLiteral("/ExtPiclib"),
                                  QStringLiteral("/SysPiclib"), QStringLiteral("/FontLib"),
                                  QStringLiteral("/UnderlyRes")}) {
        if (!QDir().mkpath(RunTimeDir() + folder))
            return 1;
    }
    return 0;
}

int RunTimeBuild::CheckAddresses(HMI& hmi)
{
    ProjectShell::SetProgress(1);
    RunTimeBuildSteps::Show(AddressCheck::Title());
    return AddressCheck::CheckAllAddr(hmi) ? 0 : 30;
}

int RunTimeBuild::CheckGlobalMacros(HMI& hmi)
{
    ProjectShell::SetProgress(5);
    RunTimeBuildSteps::Show(HMI::tr("检查全局宏语法..."));
    Utility::WaitThread(hmi.macroCheck);
    if (hmi.macroCheck->checkResult.isEmpty())
        return 0;
    Utility::ShowMessage(hmi.macroCheck->checkResult, 2);
    return 22;
}

int RunTimeBuild::PutBootLogos(HMI& hmi)
{
    using RunTimeBuildSteps::PutBootLogo;
    ProjectShell::SetProgress(10);
    RunTimeBuildSteps::Show(HMI::tr("转换开机图片..."));
    QDir().mkpath(RunTimeDir() + QStringLiteral("/Logo"));
    // this model shows no boot pictures of the project's
    if (hmi.hmiParam->model == QLatin1String("QN10200"))
        return 0;
    HMIStart& start = hmi.hmiConfig->hmiStart;
    const int code = PutBootLogo(start, start.externalPictures && start.stage1On, &HMIStart::CopyDefaultUbootLogo,
                                 start.stage1Ready, start.stage1Hash, QStringLiteral("uboot_logo.bmp"), 36);
    if (code != 0)
        return code;
    return PutBootLogo(start, start.externalPictures && start.stage2On, &HMIStart::CopyDefaultKernelLogo,
                       start.stage2Ready, start.stage2Hash, QStringLiteral("kernel_logo.out"), 37);
}

int RunTimeBuild::WriteFontLibrary()
{
    ProjectShell::SetProgress(15);
    RunTimeBuildSteps::Show(HMI::tr("生成字库..."));
    QString errorText;
    if (FontLibrary::Generate(RunTimeDir() + QStringLiteral("/FontLib"), errorText))
        return 0;
    Utility::ShowMessage(errorText, 2);
    return 25;
}

int RunTimeBuild::WaitForProbes(HMI& hmi)
{
    using RunTimeBuildSteps::Show;
    DataBaseEstimate& estimate = *hmi.dataBaseEstimate;
    ProjectShell::SetProgress(40);
    Show(HMI::tr("生成历史数据..."));
    if (!hmi.hisdataSampleSet->groups.isEmpty() && !estimate.Succeeded(DataBaseEstimate::History))
        return 27;
    ProjectShell::SetProgress(50);
    Show(HMI::tr("生成报警数据..."));
    if (!estimate.Succeeded(DataBaseEstimate::Alarm))
        return 28;
    ProjectShell::SetProgress(60);
    Show(HMI::tr("生成配方数据..."));
    if (!hmi.recipeDataSet->recipes.isEmpty() && !estimate.Succeeded(DataBaseEstimate::Recipe))
        return 29;
    Show(HMI::tr("生成日志变量数据..."));
    if (!estimate.Succeeded(DataBaseEstimate::Log))
        return 31;
    return 0;
}

bool RunTimeBuild::ProbeRecipeParam(const HMI& hmi, const QList<StcRecipe>& recipes, QByteArray& bytes)
{
    // the newest panel reads the file of its own version
    return RecipeParamFile::WriteProbe(hmi, recipes, g_LastPanelVersion.mid(1, 3).toInt(), bytes);
}

namespace RunTimeBuildSteps {

// Every macro list of the project: the global set's, then each frame's and
// each pop-up window's.
QList<QList<StcMacro>*> MacroLists(HMI& hmi)
{
    QList<MacroData*> sets{hmi.macroData};
    if (hmi.editForm) {
        for (Frame* frame : hmi.editForm->frameList)
            sets << frame->GetMacroData();
        for (PopupForm* popup : hmi.editForm->popupList)
            sets << popup->GetMacroData();
    }
    QList<QList<StcMacro>*> lists;
    for (MacroData* set : sets) {
        if (set)
            lists << &set->initMacros << &set->closeMacros << &set->timerMacros << &set->bitTriggerMacros
                  << &set->protocolMacros;
    }
    return lists;
}

// The places of a macro list's registers, macro by macro: its trigger bit,
// then its variables. The places are known by the records the collection
// saw, so they are looked up before anything is stored, as storing may copy
// a list that is shared.
QVector<QVector<StcRegTriple>> MacroPlaces(const QList<StcMacro>& macros, const AddressPlaces& places)
{
    QVector<QVector<StcRegTriple>> placed;
    for (const StcMacro& macro : macros) {
        QVector<StcRegTriple> triples{places.PlaceOf(macro.triggerAddr)};
        for (const StcMacroVar& var : macro.vars)
            triples << places.PlaceOf(var.addr);
        placed << triples;
    }
    return placed;
}

// The places of every macro register of the project, list by list.
QVector<QVector<QVector<StcRegTriple>>> AllMacroPlaces(HMI& hmi, const AddressPlaces& places)
{
    QVector<QVector<QVector<StcRegTriple>>> all;
    for (const QList<StcMacro>* list : MacroLists(hmi))
        all << MacroPlaces(*list, places);
    return all;
}

// The macro library is one for every panel version and is written after
// the passes: its PLC variables and trigger bits take their image places
// and send codes from the newest pass, as the newest communication file
// holds them. Without them every one would name image word 0.
void PlaceMacroRegisters(HMI& hmi, const AddressPlaces& places)
{
    for (QList<StcMacro>* list : MacroLists(hmi)) {
        const QVector<QVector<StcRegTriple>> placed = MacroPlaces(*list, places);
        for (int i = 0; i < placed.size(); ++i) {
            StcMacro& macro = (*list)[i];
            macro.regTriple = placed[i][0];
            for (int j = 0; j < macro.vars.size(); ++j)
                macro.vars[j].regTriple = placed[i][j + 1];
        }
    }
}

} // namespace RunTimeBuildSteps

int RunTimeBuild::WriteVersionPasses(HMI& hmi)
{
    const int first = g_FirstPanelVersion.mid(1, 3).toInt();
    const int last = g_LastPanelVersion.mid(1, 3).toInt();
    // one collection for the whole build: see RunTimeVersionPass
    AddressCollection addresses;
    // where each version's image puts the macros' registers
    QMap<int, QVector<QVector<QVector<StcRegTriple>>>> macroPlaces;
    for (int version = first; version <= last; ++version) {
        const int code = RunTimeVersionPass(hmi, version, addresses).Run();
        if (code != 0)
            return code;
        macroPlaces[version] = RunTimeBuildSteps::AllMacroPlaces(hmi, addresses);
        ProjectShell::SetProgress(60 + (version - 101) * (30 / (last - 101)));
    }
    RunTimeBuildSteps::PlaceMacroRegisters(hmi, addresses);
    // The one macro library names the newest image's places; an older
    // panel whose image lays its registers out otherwise would have the
    // macros read and write other registers of the device.
    QStringList elsewhere;
    for (int version = first; version < last; ++version) {
        if (macroPlaces.value(version) != macroPlaces.value(last))
            elsewhere << QStringLiteral("V%1").arg(version);
    }
    if (!elsewhere.isEmpty())
        OutputWindowMessages::Building()->Message(
            HMI::tr("宏指令库按%1版本触摸屏的PLC映像写入宏指令的PLC地址；在%2版本的触摸屏上宏指令会读写其他的地址!")
                .arg(QStringLiteral("V%1").arg(last), elsewhere.join(QStringLiteral(", "))),
            1);
    // the download refuses a panel of such a version
    const QString unkept = MacroPlaceVersions::Store(g_MakeDir, elsewhere);
    if (!unkept.isEmpty()) {
        Utility::ShowMessage(
            HMI::tr("不能打开文件 %1: \n%2").arg(MacroPlaceVersions::FilePath(g_MakeDir), unkept), 2);
        return 24;
    }
    return 0;
}

int RunTimeBuild::BuildMacroLibrary(HMI& hmi)
{
    ProjectShell::SetProgress(95);
    RunTimeBuildSteps::Show(HMI::tr("生成宏指令..."));
    QString messages;
    if (!hmi.WriteMacroSource(messages) || !Utility::BuildMacroLib(messages)) {
        Utility::ShowMessage(messages, 2);
        return 23;
    }
    // The panel finds its macro library beside its runtime folder's files; a
    // runtime on this computer (behind the panel's receiver) needs the one
    // built for the PC, which the receiver puts in its place.
    const QString panelLibrary = RunTimeDir() + QLatin1Char('/') + QLatin1String(TransferProtocol::MacroLibrary);
    const QString pcLibrary = RunTimeDir() + QLatin1Char('/') + QLatin1String(TransferProtocol::PcMacroLibrary);
    if (!SafeCommit::Copy(Utility::PanelMacroLibPath(), panelLibrary)
        || !SafeCommit::Copy(Utility::HostMacroLibPath(), pcLibrary)) {
        Utility::ShowMessage(HMI::tr("不能复制宏指令库到 %1").arg(RunTimeDir()), 2);
        return 23;
    }
    return 0;
}

int RunTimeBuild::WriteVersionFile()
{
    const QString path = RunTimeDir() + QStringLiteral("/version");
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(g_AppVersion.toLatin1()) >= 0
        && SafeCommit::Commit(file))
        return 0;
    UiService::Warning(UiService::MainWindow(), HMI::tr("警告"),
                       HMI::tr("不能打开文件 %1: \n%2").arg(path, file.errorString()));
    return 1;
}

void RunTimeBuild::CopyKeyboardResources()
{
    // the panel's keyboards draw their keys from these pictures; its pinyin
    // keyboard reads its dictionary from pinyin.txt
    struct Resource
    {
        const char* name;
        const char* file;
    };
    static const Resource pictures[] = {
        {"arrowleft", "arrowleft.svg"}, {"arrowright", "arrowright.svg"}, {"backspace", "backspace.png"},
        {"caplock", "caplock.png"},     {"enter", "enter.png"},           {"pack_up", "pack_up.png"},
        {"space", "space.png"},         {"closeButton", "closeButton.png"},
    };
    const QString folder = RunTimeDir() + QStringLiteral("/UnderlyRes/");
    for (const Resource& picture : pictures)
        SafeCommit::Copy(QStringLiteral(":/underlykeyimg/") + QLatin1String(picture.name),
                        folder + QLatin1String(picture.file));
    SafeCommit::Copy(QStringLiteral(":/underlylib/chineselib"), folder + QStringLiteral("pinyin.txt"));
}
