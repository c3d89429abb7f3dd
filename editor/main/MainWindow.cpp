// The main window's construction: the form, the central page stack, the
// output dock, the tool-bar combos and text-format tools, the undo stack,
// the status bar, the timers and the connections to the window's slots.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "AboutDlg.h"
#include "EditorGlobals.h"
#include "EditorResources.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "InfoOutForm.h"
#include "ObjectTypeRegistry.h"
#include "QNProject.h"
#include "UiService.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGraphicsItem>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTimer>
#include <QUndoStack>

namespace MainWindowShell {

// Number of object states the state selectors list at construction.
const int StateCount = 512;

// Height the output window opens with; the user may drag it taller.
const int OutputDockHeight = 100;

bool IsEnglish()
{
    return g_CurLang == QLatin1String("English");
}

// Connects `signal` of `sender` to the window's slot `slot` (signatures
// without SIGNAL/SLOT codes) when the window has that slot. Commands that
// are added later declare their slots and are connected from then on;
// until then the signal stays unconnected.
void ConnectToSlot(QObject* sender, const char* signal, MainWindow* window, const char* slot)
{
    const QByteArray slotSig = QMetaObject::normalizedSignature(slot);
    if (window->metaObject()->indexOfSlot(slotSig.constData()) < 0)
        return;
    const QByteArray signalSig = QMetaObject::normalizedSignature(signal);
    // The codes that SIGNAL() and SLOT() put before a signature.
    QObject::connect(sender, ("2" + signalSig).constData(), window, ("1" + slotSig).constData());
}

void FillStates(QComboBox* combo, const QString& prefix, int count)
{
    for (int n = 0; n < count; ++n)
        combo->addItem(prefix + QString::number(n));
}

} // namespace MainWindowShell

MainWindow* MainWindow::GetInstance()
{
    static MainWindow* instance = new MainWindow();
    return instance;
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    InitEditorResources();
    Q_INIT_RESOURCE(mainwindow);
    setAcceptDrops(true);
    RegisterDeviceNotifications();
    ui->setupUi(this);
    formActions = findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    InitCentralStack();
    InitDocks();
    InitToolBars();
    InitStatusBar();

    timerUpdateGUI = new QTimer(this);
    timerBackup = new QTimer(this);
    MainWindowShell::ConnectToSlot(timerUpdateGUI, "timeout()", this, "timerUpdateGUI_Tick()");
    MainWindowShell::ConnectToSlot(timerBackup, "timeout()", this, "timerBackup_Tick()");
    MainWindowShell::ConnectToSlot(QApplication::clipboard(), "dataChanged()", this, "ClipboardDataChanged()");
    InitFileCommands();
    InitNewPrjWizard();
    InitOpenEncryptPrjDlg();

    InitConnections();
    recordDialogs = DataCollectionDialogs();
    RefreshCommandAvailability();
    showMaximized();

    // One interface language is ticked: the one in use (Chinese unless it
    // is English).
    auto* languages = new QActionGroup(this);
    languages->addAction(ui->actLangChinese);
    languages->addAction(ui->actLangEnglish);
    (MainWindowShell::IsEnglish() ? ui->actLangEnglish : ui->actLangChinese)->setChecked(true);
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::InitCentralStack()
{
    auto* layout = new QHBoxLayout(ui->centralWidget);
    centralStack = new QStackedWidget(ui->centralWidget);
    centralStack->setObjectName("centralStack");
    layout->addWidget(centralStack);
}

void MainWindow::InitDocks()
{
    // The project tree, toolbox and common-controls docks come first in the
    // View menu, in this order; the output window is the last dock.
    InitProjectDocks();
    InitToolboxDock();
    InfoOutForm* output = InfoOutForm::GetInstance();
    addDockWidget(Qt::BottomDockWidgetArea, output);
    resizeDocks({output}, {MainWindowShell::OutputDockHeight}, Qt::Vertical);
    ui->mnuView->addAction(output->toggleViewAction());
}

void MainWindow::InitToolBars()
{
    toolBarMenu = new QMenu(tr("工具栏"), this);
    toolBarMenu->setObjectName("mnuToolBar");
    ui->toolBarCommon->setWindowTitle(tr("标准"));
    ui->toolBarHMIOpt->setWindowTitle(tr("HMI操作"));
    ui->toolBarFrameEdit->setWindowTitle(tr("画面编辑"));
    ui->toolBarTextFormat->setWindowTitle(tr("文本格式"));
    toolBarMenu->addAction(ui->toolBarCommon->toggleViewAction());
    toolBarMenu->addAction(ui->toolBarHMIOpt->toggleViewAction());
    toolBarMenu->addAction(ui->toolBarFrameEdit->toggleViewAction());
    toolBarMenu->addAction(ui->toolBarTextFormat->toggleViewAction());
    ui->mnuView->addMenu(toolBarMenu);

    undoStack = new QUndoStack(this);
    undoAction = undoStack->createUndoAction(this, tr("撤销"));
    undoAction->setObjectName("actUndo");
    undoAction->setIcon(QIcon(":/img/undo"));
    undoAction->setShortcuts(QKeySequence::Undo);
    redoAction = undoStack->createRedoAction(this, tr("恢复"));
    redoAction->setObjectName("actRedo");
    redoAction->setIcon(QIcon(":/img/redo"));
    redoAction->setShortcuts(QKeySequence::Redo);
    // An undone or redone step changes the screens as the step did: the
    // project is to be saved again, or closing it would keep the file as it
    // was before.
    for (QAction* step : {undoAction, redoAction})
        connect(step, &QAction::triggered, this, [] { QNProject::SetModified(0, true); });
    ui->mnuEdit->insertAction(ui->actCopy, undoAction);
    ui->mnuEdit->insertAction(ui->actCopy, redoAction);
    ui->mnuEdit->insertSeparator(ui->actCopy);
    ui->toolBarCommon->insertAction(ui->actAddrFind, undoAction);
    ui->toolBarCommon->insertAction(ui->actAddrFind, redoAction);
    ui->toolBarCommon->insertSeparator(ui->actAddrFind);

    stateCombo = new QComboBox(ui->toolBarHMIOpt);
    stateCombo->setObjectName("stateCombo");
    MainWindowShell::FillStates(stateCombo, tr("状态"), MainWindowShell::StateCount);
    stateCombo->setCurrentIndex(0);
    curLangCombo = new QComboBox(ui->toolBarHMIOpt);
    curLangCombo->setObjectName("curLangCombo");
    ui->toolBarHMIOpt->addWidget(stateCombo);
    ui->toolBarHMIOpt->addWidget(curLangCombo);

    QToolBar* textBar = ui->toolBarTextFormat;
    fontCombo = new QComboBox(textBar);
    fontCombo->setObjectName("fontCombo");
    fontCombo->addItems(QFontDatabase().families(QFontDatabase::Any));
    fontCombo->setMaximumWidth(150);
    ShowDefaultFontFamily();
    fontSizeCombo = new QComboBox(textBar);
    fontSizeCombo->setObjectName("fontSizeCombo");
    for (int size = 5; size <= 150; ++size)
        fontSizeCombo->addItem(QString::number(size));
    fontSizeCombo->setCurrentText("12");
    textLangCombo = new QComboBox(textBar);
    textLangCombo->setObjectName("textLangCombo");
    textLangCombo->addItem(AllLanguagesText());
    textLangCombo->setCurrentIndex(0);
    textStateCombo = new QComboBox(textBar);
    textStateCombo->setObjectName("textStateCombo");
    textStateCombo->addItem(AllStatesText());
    MainWindowShell::FillStates(textStateCombo, tr("状态"), MainWindowShell::StateCount);
    textStateCombo->setCurrentIndex(0);
    textBar->addWidget(fontCombo);
    textBar->addWidget(fontSizeCombo);
    textBar->addWidget(textLangCombo);
    textBar->addWidget(textStateCombo);
    // Their entries change with the interface and the project languages;
    // they stay as wide as their longest entry.
    for (QComboBox* combo : {stateCombo, curLangCombo, textLangCombo, textStateCombo})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    textBar->addActions(TextFormatActions());

    MainWindowShell::ConnectToSlot(fontCombo, "currentTextChanged(QString)", this, "cbFontTextChanged(QString)");
    MainWindowShell::ConnectToSlot(fontSizeCombo, "currentTextChanged(QString)", this,
                                   "cbFontsizeTextChanged(QString)");
    connect(textLangCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::cbLangTextChanged);
    connect(curLangCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::cbCurrentLangTextChanged);
    MainWindowShell::ConnectToSlot(stateCombo, "currentIndexChanged(int)", this, "cbCurrentStatusTextChanged(int)");
    for (QAction* action : TextFormatActions()) {
        const QByteArray slot = action->objectName().toLatin1() + "_triggered()";
        MainWindowShell::ConnectToSlot(action, "triggered()", this, slot.constData());
    }
}

void MainWindow::InitStatusBar()
{
    QStatusBar* bar = ui->statusBar;
    posLabel = new QLabel(QString("x=%1, y=%2").arg(0).arg(0), bar);
    posLabel->setObjectName("posLabel");
    bar->addWidget(posLabel);
    auto* spacer = new QLabel(bar);
    spacer->setFixedWidth(100);
    progressBar = new QProgressBar(bar);
    progressBar->setObjectName("progressBar");
    progressBar->setRange(0, 100);
    progressBar->setFixedWidth(150);
    progressBar->hide();
    bar->addWidget(spacer);
    bar->addWidget(progressBar);

    auto* product = new QLabel(QCoreApplication::applicationName() + QLatin1Char(' ')
                                   + QCoreApplication::applicationVersion(),
                               bar);
    product->setObjectName("productLabel");
    bar->addPermanentWidget(product);

    auto* nameLabel = new QLabel(bar);
    nameLabel->setObjectName("objectNameLabel");
    bar->addWidget(nameLabel);
    const char* const names[] = {"leftLabel", "topLabel", "widthLabel", "heightLabel"};
    QLineEdit** edits[] = {&leftEdit, &topEdit, &widthEdit, &heightEdit};
    const char* const editNames[] = {"leftEdit", "topEdit", "widthEdit", "heightEdit"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(names[i]);
        posSizeLabels << label;
        auto* edit = new QLineEdit(bar);
        edit->setObjectName(editNames[i]);
        edit->setEnabled(false);
        *edits[i] = edit;
        bar->addWidget(label);
        bar->addWidget(edit);
    }
    // the labels' texts follow the interface language
    posSizeLabels[0]->setText(tr("左坐标:"));
    posSizeLabels[1]->setText(tr("上坐标:"));
    posSizeLabels[2]->setText(tr("宽度:"));
    posSizeLabels[3]->setText(tr("高度:"));
}

void MainWindow::InitConnections()
{
    const QList<QLineEdit*> edits = {leftEdit, topEdit, widthEdit, heightEdit};
    const char* const slotNames[] = {"itemEditLeftPos()", "itemEditTopPos()", "itemEditWidth()", "itemEditHeight()"};
    for (int i = 0; i < edits.size(); ++i) {
        edits[i]->installEventFilter(this);
        MainWindowShell::ConnectToSlot(edits[i], "returnPressed()", this, slotNames[i]);
    }
    // A command that cannot act yet says so in its tooltip, in the menus too.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->setToolTipsVisible(true);
    // Every object-creation action of the Draw menu and of the Control
    // menu's sub-menus arms its shape kind.
    QList<QMenu*> menus = {ui->mnuDraw, ui->mnuBtnLgt, ui->mnuInputShow, ui->mnuTextImg, ui->mnuGraphChart,
                           ui->mnuMeterAnima};
    for (QMenu* menu : menus) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && !action->menu())
                MainWindowShell::ConnectToSlot(action, "triggered()", this, "onMnuDrawControlTriggered()");
        }
    }
}

QList<QAction*> MainWindow::TextFormatActions() const
{
    return {ui->actBold,
            ui->actItalic,
            ui->actUnderline,
            ui->actTextColor,
            ui->actTextAlignTopLeft,
            ui->actTextAlignTopCenter,
            ui->actTextAlignTopRight,
            ui->actTextAlignCenterLeft,
            ui->actTextAlignCenter,
            ui->actTextAlignCenterRight,
            ui->actTextAlignBottomLeft,
            ui->actTextAlignBottomCenter,
            ui->actTextAlignBottomRight};
}

bool MainWindow::IsPolyShape(const QGraphicsItem* item)
{
    if (!item)
        return false;
    const ObjectType* type = ObjectTypeRegistry::Find(item->type());
    return type && type->Has(PointOutline);
}

void MainWindow::ShowBusyBar()
{
    progressBar->setRange(0, 0);
    progressBar->show();
}

void MainWindow::RetranslateForm()
{
    // The title names the open project, which the form does not know.
    const QString title = windowTitle();
    ui->retranslateUi(this);
    setWindowTitle(title);
}

void MainWindow::RetranslateShell()
{
    const bool english = MainWindowShell::IsEnglish();
    const QStringList labels = english ? QStringList{"Left:", "Top:", "Width:", "Height:"}
                                       : QStringList{tr("左坐标:"), tr("上坐标:"), tr("宽度:"), tr("高度:")};
    for (int i = 0; i < posSizeLabels.size(); ++i)
        posSizeLabels[i]->setText(labels.at(i));
    toolBarMenu->setTitle(english ? QStringLiteral("Toolbar") : tr("工具栏"));
    undoAction->setText(tr("撤销"));
    redoAction->setText(tr("恢复"));

    const QString state = english ? QStringLiteral("Status") : tr("状态");
    textStateCombo->clear();
    textStateCombo->addItem(AllStatesText());
    MainWindowShell::FillStates(textStateCombo, state, MainWindowShell::StateCount);

    if (textLangCombo->count() > 0)
        textLangCombo->removeItem(0);
    textLangCombo->insertItem(0, AllLanguagesText());
    textLangCombo->setCurrentIndex(0);

    const int states = stateCombo->count();
    if (states > 0) {
        stateCombo->clear();
        MainWindowShell::FillStates(stateCombo, state, states);
    }
}

QString MainWindow::AllLanguagesText()
{
    return MainWindowShell::IsEnglish() ? QStringLiteral("All Language") : tr("所有语言");
}

QString MainWindow::AllStatesText()
{
    return MainWindowShell::IsEnglish() ? QStringLiteral("All Status") : tr("所有状态");
}

void MainWindow::cbLangTextChanged(int index)
{
    if (!g_PrjOpened || !g_HMI || !g_HMI->editForm || !g_HMI->editForm->isVisible())
        return;
    // The formats apply to all languages together or to the first one; no
    // entry chosen (the selector being refilled) offers none.
    EnableCommands(TextFormatActions(), index == 0 || index == 1);
}

void MainWindow::SetBusyIndicator(bool on)
{
    if (on) {
        ShowBusyBar();
    } else {
        progressBar->setRange(0, 100);
        progressBar->hide();
    }
}

void MainWindow::on_actAbout_triggered()
{
    // The box deletes itself when closed.
    UiService::Instance()->Exec(new AboutDlg(this));
}
