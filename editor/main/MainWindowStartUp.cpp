/*
 * Brings the main window into its starting state and handles input at window level. Start-up
 * clears the project, recovers a backup unless told to skip it, opens the project named at launch
 * and only then starts the timers. Escape resets the drawing tool, and the event filter records
 * the position and size fields before a click begins an edit.
 */
#include "MainWindow.h"

#include "DrawTool.h"
#include "EditorGlobals.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HelpLauncher.h"
#include "QNProject.h"
#include "SeriableBackupInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

void MainWindow::StartUp(bool skipRecovery)
{
    // Recovery and the first open write no rows to the output window.
    g_ShowMessageOn = false;
    QNProject::ClearProject();
    UpdateRecentPrjMenu();

    if (!skipRecovery) {
        SeriableBackupInfo::Instance()->CreateIndexIfMissing();
        QNProject::RecoverBackup();
    }

    if (!g_StartUpPrjPath.isEmpty()) {
        // The file may have gone since the command line was read.
        if (QFileInfo::exists(g_StartUpPrjPath))
            OpenProjectFile(g_StartUpPrjPath);
    } else {
        setWindowTitle(QCoreApplication::applicationName());
        g_CurPrjPath.clear();
    }

    g_ShowMessageOn = true;
    UpdateUiState();
    // Started last, so neither timer is set going before recovery and opening are done; they fire
    // five times and once a second.
    timerUpdateGUI->start(200);
    timerBackup->start(1000);
}

void MainWindow::on_actHelp_triggered()
{
    HelpLauncher::ShowTopic(HelpLauncher::CatalogTopic, this);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        DrawTool::s_CurShapeKind = 0;
        if (g_HMI && g_HMI->editForm && g_HMI->editForm->view)
            g_HMI->editForm->view->setCursor(Qt::ArrowCursor);
    }
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QList<QLineEdit*> fields = {leftEdit, topEdit, widthEdit, heightEdit};
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && fields.contains(field) && field->isEnabled() && event->type() == QEvent::MouseButtonPress) {
        // Refilled on each press in the order left, top, width, height, so an index always names
        // the same field.
        posSizeBeforeEdit.clear();
        // A text that is not a number counts as 0.
        for (QLineEdit* edit : fields)
            posSizeBeforeEdit.append(edit->text().toDouble());
    }
    // The press is passed on, so the field still reacts to the click.
    return QMainWindow::eventFilter(watched, event);
}
