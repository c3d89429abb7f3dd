// The main window's project file commands (new, open, recent, drop, close,
// exit, save, save as), the recent-project menu, the status-bar helpers
// that long operations drive, the UI-state refresh and the backup timer.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "EditorGlobals.h"
#include "Platform.h"
#include "ProjectBusyGuard.h"
#include "ProjectShell.h"
#include "QNProject.h"
#include "UiService.h"
#include "Utility.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleValidator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace MainWindowFile {

// Error code of a failed save in the editor's error texts.
const int SaveFailedCode = 8;

// The name of a project being opened: its file name without the last three
// characters (the ".tq").
QString NameFromPath(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    return fileName.left(qMax(0, fileName.size() - 3));
}

// Limits a position or size field to [bottom, top].
void SetFieldRange(QLineEdit* field, double bottom, double top)
{
    auto* validator = field->findChild<QDoubleValidator*>(QString(), Qt::FindDirectChildrenOnly);
    if (!validator) {
        validator = new QDoubleValidator(field);
        validator->setNotation(QDoubleValidator::StandardNotation);
        field->setValidator(validator);
    }
    validator->setRange(bottom, top, 6);
}

QString ProjectFilter()
{
    return MainWindow::tr("HMI工程文件(*.tq)");
}

// Where the open dialog starts. Qt's own dialog remembers no folder between
// runs and would start in the program's working folder: it starts where the
// last project lies, else in the folder of the last new project, else in
// the documents folder.
QString OpenStartFolder()
{
    QStringList candidates;
    if (!g_RecentPrjList.isEmpty())
        candidates << QFileInfo(g_RecentPrjList.last()).absolutePath();
    candidates << g_LastPrjPath << Platform::DocumentsDir() + QStringLiteral("/QNTouch");
    for (const QString& folder : candidates) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return Platform::DocumentsDir();
}

} // namespace MainWindowFile

void MainWindow::InitFileCommands()
{
    ProjectShell::savePrj = [this] { return SavePrj(); };
    ProjectShell::setProgress = [this](int value) { SetProgress(value); };
    ProjectShell::setMenusEnabled = [this](bool on) { SetMenusEnabled(on); };
    ProjectShell::updateRecentPrjMenu = [this] { UpdateRecentPrjMenu(); };
    ProjectShell::refreshSelectors = [this] {
        // Reached by name: the selectors' slots live with the display commands.
        QMetaObject::invokeMethod(this, "cbCurrentStatusTextChanged", Qt::DirectConnection, Q_ARG(int, 0));
        cbCurrentLangTextChanged(0);
    };
    ProjectShell::setPosSizeRanges = [this](int width, int height) {
        MainWindowFile::SetFieldRange(leftEdit, 0, width);
        MainWindowFile::SetFieldRange(topEdit, 0, height);
        MainWindowFile::SetFieldRange(widthEdit, 1, width);
        MainWindowFile::SetFieldRange(heightEdit, 1, height);
    };
}

// ---- project file commands ----

void MainWindow::OpenProjectFile(const QString& path)
{
    ProjectBusyGuard guard;
    if (!QNProject::OpenPrj(path))
        SetProgress(100);
}

void MainWindow::on_actOpenPrj_triggered()
{
    if (ProjectBusyGuard::IsBusy())
        return;
    const QString path =
        UiService::Instance()->GetOpenFileName(this, tr("打开工程"), MainWindowFile::OpenStartFolder(),
                                               MainWindowFile::ProjectFilter());
    g_PrjName = MainWindowFile::NameFromPath(path);
    if (!path.isEmpty())
        OpenProjectFile(path);
}

void MainWindow::ActRecentPrj_triggered()
{
    if (ProjectBusyGuard::IsBusy())
        return;
    auto* action = qobject_cast<QAction*>(sender());
    const QString path = action ? action->data().toString() : QString();
    g_PrjName = MainWindowFile::NameFromPath(path);
    if (action)
        OpenProjectFile(path);
}

void MainWindow::on_actNewPrj_triggered()
{
    if (!ProjectBusyGuard::IsBusy())
        QNProject::NewPrj();
}

void MainWindow::on_actClosePrj_triggered()
{
    if (!ProjectBusyGuard::IsBusy())
        QNProject::ClosePrj();
}

void MainWindow::on_actExit_triggered()
{
    if (ProjectBusyGuard::IsBusy() || !QNProject::AskSavePrj())
        return;
    QNProject::ClosePrj();
    if (QDir(g_WorkDir).exists())
        QNProject::RemoveWorkDir();
    QCoreApplication::exit(0);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().fileName().endsWith(QLatin1String(".tq")))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || ProjectBusyGuard::IsBusy())
        return;
    const QString path = urls.first().toLocalFile();
    // The drop is checked again: a drop can arrive without the drag having
    // entered through this window's check.
    if (!path.isEmpty() && path.endsWith(QLatin1String(".tq")))
        OpenProjectFile(path);
}

// ---- save commands ----

bool MainWindow::SavePrj()
{
    if (!g_PrjOpened)
        return false;
    // The commands refuse to start while busy; the build and the save prompts
    // of open and close come here with their own guard held.
    ProjectBusyGuard guard;
    if (!g_CurPrjPath.isEmpty())
        return QNProject::SavePrj(g_CurPrjPath, false);
    if (UiService::Question(this, tr("询问"), tr("工程保存路径为空，是否选择工程保存路径并保存工程？"),
                            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    const QString path = QNProject::AskPrjFilePath(this, tr("保存工程"), QFileInfo(g_CurPrjPath).path(),
                                                   MainWindowFile::ProjectFilter());
    if (path.isEmpty())
        return false;
    return QNProject::SavePrj(path, false);
}

void MainWindow::on_actSavePrj_triggered()
{
    // A save or build in progress reports its own outcome.
    if (ProjectBusyGuard::IsBusy())
        return;
    if (!SavePrj())
        Utility::ShowMessage(Utility::GetErrorText(MainWindowFile::SaveFailedCode), 2);
}

void MainWindow::on_actPrjSaveAs_triggered()
{
    if (!g_PrjOpened || ProjectBusyGuard::IsBusy())
        return;
    ProjectBusyGuard guard;
    const QString path = QNProject::AskPrjFilePath(this, tr("工程另存为"), QFileInfo(g_CurPrjPath).path(),
                                                   MainWindowFile::ProjectFilter());
    if (path.isEmpty())
        return;
    if (!QNProject::SavePrj(path, false))
        Utility::ShowMessage(Utility::GetErrorText(MainWindowFile::SaveFailedCode), 2);
}

// ---- recent projects and status bar ----

void MainWindow::UpdateRecentPrjMenu()
{
    QMenu* menu = ui->MnuRecentOpenPrj;
    menu->clear();  // deletes the entries, which the menu owns
    // The list keeps the newest path last; the menu shows it first.
    int number = 1;
    for (int i = g_RecentPrjList.size() - 1; i >= 0; --i, ++number) {
        const QString& path = g_RecentPrjList.at(i);
        // an ampersand in a folder or file name is shown, not taken for the entry's key
        QString shown = path;
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = menu->addAction(QString::number(number) + QLatin1Char('.') + shown);
        action->setData(path);
        connect(action, &QAction::triggered, this, &MainWindow::ActRecentPrj_triggered);
    }
}

void MainWindow::SetProgress(int value)
{
    if (value == 0) {
        setCursor(Qt::WaitCursor);
        progressBar->show();
        progressBar->setValue(0);
    } else {
        progressBar->setValue(value);
        if (value == 100) {
            progressBar->hide();
            setCursor(Qt::ArrowCursor);
        }
    }
    // Let the bar repaint while the caller keeps the event loop busy; a
    // value the bar cannot show ends the wait after a second.
    const QEventLoop::ProcessEventsFlags flags =
        ProjectBusyGuard::HoldsInput() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::processEvents(flags);
    while (progressBar->value() != value && clock.elapsed() < 1000)
        QCoreApplication::processEvents(flags, 50);
}

void MainWindow::SetMenusEnabled(bool on)
{
    menuBar()->setEnabled(on);
    ui->toolBarCommon->setEnabled(on);
    ui->toolBarHMIOpt->setEnabled(on);
}

void MainWindow::ShowCursorPos(qreal x, qreal y)
{
    posLabel->setText(QString("x=%1,y=%2").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1));
}

void MainWindow::ClipboardDataChanged()
{
    EnableCommands({ui->actPaste}, true);
}

// ---- UI state and backup ----

void MainWindow::UpdateUiState()
{
    RefreshCommandAvailability();
    const QList<QAction*> viewActions = ui->mnuView->actions();
    const QList<QAction*> docks = viewActions.mid(0, 2);
    if (!g_PrjOpened) {
        const QList<QAction*> project = {
            ui->actClosePrj,        ui->actSavePrj,         ui->actPrjSaveAs,       undoAction,
            redoAction,             ui->actCopy,            ui->actMultiCopy,       ui->actCut,
            ui->actPaste,           ui->actDelete,          ui->actSelectAll,       ui->actOppositeSel,
            ui->actGrid,            ui->actAlignTop,        ui->actAlignBottom,     ui->actAlignLeft,
            ui->actAlignRight,      ui->actAlignHorzCenter, ui->actAlignVertCenter, ui->actEqualHorzSpace,
            ui->actEqualVertSpace,  ui->actEqualWidth,      ui->actEqualHeight,     ui->actEqualWH,
            ui->actBringForward,    ui->actSendBackward,    ui->actBringToFront,    ui->actSendToBack,
            ui->actGroup,           ui->actUngroup,         ui->actHorzMirror,      ui->actVertMirror,
            ui->actZoomIn,          ui->actZoomOut,         ui->actZoomReset};
        EnableCommands(project, false);
        ui->toolBarTextFormat->setEnabled(false);
        const QList<QAction*> commands = {
            ui->actPropSet,         ui->actAddrFind,        ui->actAddrList,        ui->actMacroFind,
            ui->actMacroList,       ui->actBasicLine,       ui->actBasicArc,        ui->actPolyline,
            ui->actBasicRect,       ui->actEllipse,         ui->actPolygon,         ui->actBasicScale,
            ui->actBasicTable,      ui->actRegularPolygon,  ui->mnuBtnLgt->menuAction(),
            ui->mnuInputShow->menuAction(),                 ui->mnuTextImg->menuAction(),
            ui->mnuGraphChart->menuAction(),                ui->mnuMeterAnima->menuAction(),
            ui->actNewFrameForm,    ui->actFrameFormProp,   ui->actCopyFrameForm,   ui->actDeleteFrameForm,
            ui->actFrameFormMacro,  ui->actBuild,           ui->actMakeUDiskPrj,    ui->actOfflineEmulation,
            ui->actOnlineEmulation, ui->actDownload,        ui->actSystemParam,     ui->actPrjEncrypt,
            ui->actGlobalMacro};
        EnableCommands(commands, false);
        EnableCommands(docks, false);
        EnableCommands({ui->actImgLib}, false);
        stateCombo->setCurrentIndex(0);
        stateCombo->setEnabled(false);
        curLangCombo->setCurrentIndex(0);
        curLangCombo->setEnabled(false);
        // Nothing is selected or pointed at without a project: the closed
        // project's last object and pointer position leave the status bar.
        ClearStatusFields();
        return;
    }

    UpdateEditActions();
    const QList<QAction*> project = {
        ui->actClosePrj,        ui->actPrjSaveAs,   ui->actSelectAll,   ui->actOppositeSel,
        ui->actBuild,           ui->actMakeUDiskPrj, ui->actOfflineEmulation,
        ui->actOnlineEmulation, ui->actDownload,    ui->actSystemParam, ui->actPrjEncrypt,
        ui->actGlobalMacro};
    EnableCommands(project, true);
    EnableCommands(docks, true);
    // Paste stays available whatever the clipboard holds.
    EnableCommands({ui->actPaste, ui->actImgLib}, true);
    stateCombo->setEnabled(true);
    curLangCombo->setEnabled(true);
}

void MainWindow::timerBackup_Tick()
{
    timerBackup->stop();
    // A backup writes the save folder that a running save or build is
    // writing; it waits for the next tick. It also waits while a mouse
    // button is held: it drops the main window's input while it writes, and
    // a gesture in a frame would lose the release that ends it.
    if (ProjectBusyGuard::IsBusy() || QGuiApplication::mouseButtons() != Qt::NoButton) {
        timerBackup->start();
        return;
    }
    if (QNProject::BackupTick())
        timerBackup->start();
}
