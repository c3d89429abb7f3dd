// Switching the interface language at run time: the translators are
// replaced in place and every caption of the window and its docks is set
// again; no window is rebuilt. The choice is written to Config.ini when the
// editor closes.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "CommandAvailability.h"
#include "CommonToolForm.h"
#include "EditorGlobals.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "InfoOutForm.h"
#include "PopupForm.h"
#include "PrjManagerForm.h"
#include "StartUp.h"
#include "ToolBoxForm.h"
#include "Utility.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace MainWindowLanguage {

// The user-management system window is named in the interface language.
const int UserManagementWindow = 1001;

void RenameUserManagement(bool english)
{
    QTreeWidgetItem* branch = PrjManagerForm::GetInstance()->itemSysDialogs;
    const QString prefix = QString::number(UserManagementWindow) + QLatin1Char(':');
    bool listed = false;
    for (int i = 0; i < branch->childCount(); ++i) {
        QTreeWidgetItem* row = branch->child(i);
        if (row->text(0).startsWith(prefix)) {
            row->setText(0, prefix + (english ? QStringLiteral("UserManagement") : QStringLiteral("用户管理")));
            listed = true;
        }
    }
    // Without a project the branch is empty and no window is renamed.
    if (!listed || !g_HMI || !g_HMI->editForm)
        return;
    for (PopupForm* window : qAsConst(g_HMI->editForm->sysWindowList)) {
        if (window->Number() == UserManagementWindow)
            window->SetName(english ? QStringLiteral("User Management") : QStringLiteral("用户管理"));
    }
}

} // namespace MainWindowLanguage

void MainWindow::on_actLangChinese_triggered()
{
    SwitchLanguage(QStringLiteral("Chinese"));
}

void MainWindow::on_actLangEnglish_triggered()
{
    SwitchLanguage(QStringLiteral("English"));
}

void MainWindow::SwitchLanguage(const QString& language)
{
    const bool english = language == QLatin1String("English");
    const QString oldDefaultFamily = Utility::GetDefaultFont().family();
    // The form's retranslation sets the actions' own texts again: the marks
    // of the commands that cannot act are set again afterwards.
    RefreshCommandAvailability();
    for (QAction* action : qAsConst(formActions))
        CommandAvailability::ClearMark(action);

    ::StartUp::InstallTranslators(language);
    RetranslateForm();
    g_CurLang = english ? QStringLiteral("English") : QStringLiteral("Chinese");
    RetranslateShell();
    PrjManagerForm::GetInstance()->Retranslate();
    ToolBoxForm::GetInstance()->Retranslate();
    CommonToolForm::GetInstance()->ChangeLanguage();
    InfoOutForm::GetInstance()->Retranslate();
    (english ? ui->actLangEnglish : ui->actLangChinese)->setChecked(true);
    MainWindowLanguage::RenameUserManagement(english);
    RefreshCommandAvailability();
    // The family box follows the default while it shows the default.
    if (fontCombo->currentText() == oldDefaultFamily)
        ShowDefaultFontFamily();
}

void MainWindow::ShowDefaultFontFamily()
{
    const QString family = Utility::GetDefaultFont().family();
    // Showing a family is no change of any text.
    const QSignalBlocker blocker(fontCombo);
    if (fontCombo->findText(family) < 0)
        fontCombo->insertItem(0, family);
    fontCombo->setCurrentText(family);
}
