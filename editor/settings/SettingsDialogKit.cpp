#include "SettingsDialogKit.h"

#include "HelpLauncher.h"
#include "QNProject.h"

void SettingsDialogKit::ShowHelp(const QString& page, QDialog* dialog)
{
    HelpLauncher::ShowTopic(QStringLiteral("SystemSetting/") + page + QStringLiteral(".htm"), dialog);
}

void SettingsDialogKit::MarkChanged()
{
    QNProject::SetModified(4, true);
}
