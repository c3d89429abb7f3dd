#include "SettingsDialogKit.h"

#include "HelpLauncher.h"
#include "common/PropertyDialogKit.h"
#include "QNProject.h"
#include "UiService.h"

#include <QDialog>

void SettingsDialogKit::Prepare(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    PropertyDialogKit::SetWindowFlags(dialog);
}

void SettingsDialogKit::CaptionButtons(QDialogButtonBox* box)
{
    PropertyDialogKit::SetButtonTexts(box);
}

void SettingsDialogKit::ShowHelp(const QString& page, QDialog* dialog)
{
    HelpLauncher::ShowTopic(QStringLiteral("SystemSetting/") + page + QStringLiteral(".htm"), dialog);
}

void SettingsDialogKit::MarkChanged()
{
    QNProject::SetModified(4, true);
}

void SettingsDialogKit::Warn(QDialog* dialog, const QString& text)
{
    UiService::Warning(dialog, tr("警告"), text);
}
