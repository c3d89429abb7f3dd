/*
 * Runs the writers of one panel version in a fixed order and stops at the first one that fails.
 * The communication data comes first, because writing it fills the shared address collection that
 * the record context was built with, and the later writers take that context. Each step turns its
 * outcome into an error code, and 0 lets the next step run. Screens come last, one file per list
 * position.
 */
#include "RunTimeVersionPass.h"

#include "AddressCollection.h"
#include "AlarmParamFile.h"
#include "CommDataPass.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HsParamFile.h"
#include "LogParamFile.h"
#include "MacroCheck.h"
#include "ParameterFile.h"
#include "PopupForm.h"
#include "ProjectShell.h"
#include "RecipeParamFile.h"
#include "Utility.h"

#include <QDir>

namespace RunTimeVersionPassText {

// "012:Main": a screen's number in three digits and its name.
QString ScreenText(const Frame& screen)
{
    // The name is filled in last, so a name that itself contains "%1" stays as it is. Numbers
    // above 999 are not cut: 1234 gives "1234:Main".
    return QStringLiteral("%1:%2").arg(screen.Number(), 3, 10, QLatin1Char('0')).arg(screen.Name());
}

// Copies pointer by pointer, since a QList of a derived screen type does not convert to a
// QList<Frame*> although its elements do. The screens stay owned by the form.
template<typename Screen>
QList<Frame*> Screens(const QList<Screen*>& list)
{
    QList<Frame*> screens;
    for (Screen* screen : list)
        screens.append(screen);
    return screens;
}

} // namespace RunTimeVersionPassText

// Holds references to the project and the collection, so both must outlive the pass.
RunTimeVersionPass::RunTimeVersionPass(HMI& hmi, int version, AddressCollection& addresses)
    : m_HMI(hmi)
    , m_Addresses(addresses)
    , m_Version(version)
    , m_Context(RecordContext::ForPanel(version, &addresses))
    , m_Dir(hmi.GetParamDir(version))
{
}

int RunTimeVersionPass::Run()
{
    using namespace RunTimeVersionPassText;

    Utility::ShowMessage(HMI::tr("生成通信数据..."), 0);
    QDir().mkpath(m_Dir);
    int code = Make(24, [this] { return MakeComData(); });
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成触摸屏配置数据..."), 0);
        code = Make(26, [this] { return ParameterFile::Write(m_HMI, m_Context); });
    }
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成历史数据..."), 0);
        code = Make(27, [this] { return HsParamFile::Write(m_HMI, m_Context); });
    }
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成报警数据..."), 0);
        code = Make(28, [this] { return AlarmParamFile::Write(m_HMI, m_Context); });
    }
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成配方数据..."), 0);
        code = Make(29, [this] { return RecipeParamFile::Write(m_HMI, m_Context); });
    }
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成日志变量数据..."), 0);
        code = Make(31, [this] { return LogParamFile::Write(m_HMI, m_Context); });
    }
    // Without an edit form the three screen steps get empty lists and succeed without writing a
    // file.
    const FrameEditForm* form = m_HMI.editForm;
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成画面数据..."), 0);
        code = MakeScreens(form ? form->frameList : QList<Frame*>(), QStringLiteral("/frame_"), HMI::tr("画面"), 20);
    }
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成窗口数据..."), 0);
        code = MakeScreens(form ? Screens(form->popupList) : QList<Frame*>(), QStringLiteral("/dialog_"),
                           HMI::tr("工程窗口"), 21);
    }
    if (code == 0) {
        Utility::ShowMessage(HMI::tr("生成系统窗口数据..."), 0);
        // The empty macro kind skips the macro check, the one place that returns the code
        // argument, so the 0 passed here can never hide a failure.
        code = MakeScreens(form ? Screens(form->sysWindowList) : QList<Frame*>(), QStringLiteral("/sysdialog_"),
                           QString(), 0);
    }
    return code;
}

bool RunTimeVersionPass::MakeComData()
{
    QString failure;
    if (CommDataPass::MakeComData(m_HMI, m_Version, m_Dir, m_Addresses, failure))
        return true;
    // Shown here because Make passes on only success or failure and the text would be lost.
    Utility::ShowMessage(failure, 2);
    return false;
}

int RunTimeVersionPass::Make(int code, const std::function<bool()>& write)
{
    return write() ? 0 : code;
}

int RunTimeVersionPass::MakeScreens(const QList<Frame*>& screens, const QString& filePrefix, const QString& macroKind,
                                    int code)
{
    using RunTimeVersionPassText::ScreenText;
    for (int i = 0; i < screens.size(); ++i) {
        Frame* screen = screens.at(i);
        if (!macroKind.isEmpty()) {
            MacroCheck* check = screen->GetMacroCheck();
            // The result is read only after this wait has returned.
            Utility::WaitThread(check);
            if (!check->checkResult.isEmpty()) {
                Utility::ShowMessage(macroKind + ScreenText(*screen) + check->checkResult, 2);
                return code;
            }
        }
        // The file is numbered by list position, not by the screen's own number: the third frame
        // goes to "/frame_2" whatever its Number() is. The communication data uses the same
        // positions for its poll lists.
        const int result = screen->CompileToFile(m_Dir + filePrefix + QString::number(i), m_Context);
        if (result != 0) {
            Utility::ShowMessage(Utility::GetErrorText(result) + QStringLiteral(": ") + ScreenText(*screen), 2);
            return result;
        }
    }
    return 0;
}
