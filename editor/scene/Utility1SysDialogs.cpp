#include "AppPaths.h"
#include "EditorGlobals.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIParam.h"
#include "PopupForm.h"
#include "RecordContext.h"
#include "StcAddr.h"
#include "Utility.h"
#include "Utility1.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

void Utility1::ClearHiddenAddr(QLineEdit* edit, StcAddr& addr)
{
    // Only the edit's own, explicit hide counts: an edit that is merely not
    // shown yet, on another tab page or inside a hidden container still
    // holds an address the user can reach.
    if (!edit || !edit->isHidden() || !edit->testAttribute(Qt::WA_WState_ExplicitShowHide)
        || edit->text().isEmpty())
        return;
    edit->clear();
    addr.connection = 0;
    addr.station = 2;
    addr.regName = QStringLiteral("");
    addr.addrText = QStringLiteral("");
}

int Utility1::LoadSysDialogs(int vertical, const QString& model)
{
    if (!g_HMI || !g_HMI->editForm)
        return 0;
    HMIParam* param = g_HMI->hmiParam;
    FrameEditForm* form = g_HMI->editForm;

    // A vertical project keeps its model in the panel settings.
    const QString modelName = vertical ? param->model : model;
    Utility::GetModelScreenSize(modelName, vertical != 0, param->width, param->height);

    form->sysWindowList.clear();

    QString folder = AppPaths::InstallDir()
        + (g_CurLang == QLatin1String("English") ? QStringLiteral("/SysDialog/English")
                                                  : QStringLiteral("/SysDialog/Chinese"));
    if (param->orientation == 1)
        folder += QStringLiteral("-ver");

    const QFileInfoList files = QDir(folder).entryInfoList(QStringList(QStringLiteral("*.pfm")),
                                                           QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        // "<number, 4 digits><separator><name>"
        const QString base = file.baseName();
        bool ok = false;
        int number = base.left(4).toInt(&ok);
        if (!ok)
            number = 0;
        auto* window = new PopupForm(number, base.mid(5), form);
        // The installed windows are in the editor's own version.
        if (window->LoadFromFile(file.filePath(), RecordContext::ForEditor()) != 0) {
            delete window;
            return 6;
        }
        window->setSceneRect(0, 0, param->width, param->height);
        form->sysWindowList.append(window);
    }
    return 0;
}
