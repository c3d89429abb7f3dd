#include "MainWindow.h"

#include "EditorGlobals.h"
#include "InfoOutForm.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>

MainWindow* MainWindow::GetInstance()
{
    static MainWindow* instance = new MainWindow();
    return instance;
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_CentralStack(new QStackedWidget(this))
    , m_UndoStack(new QUndoStack(this))
    , m_ProgressBar(new QProgressBar(this))
{
    setObjectName("MainWindow");
    setWindowTitle(QCoreApplication::applicationName());
    setCentralWidget(m_CentralStack);
    addDockWidget(Qt::BottomDockWidgetArea, InfoOutForm::GetInstance());
    m_ProgressBar->setObjectName("progressBar");
    m_ProgressBar->setRange(0, 100);
    statusBar()->addPermanentWidget(m_ProgressBar);
    m_ProgressBar->hide();

    QToolBar* hmiBar = addToolBar(tr("HMI操作"));
    hmiBar->setObjectName("toolBarHMIOpt");
    curLangCombo = new QComboBox(hmiBar);
    curLangCombo->setObjectName("curLangCombo");
    hmiBar->addWidget(curLangCombo);

    QToolBar* textBar = addToolBar(tr("文本格式"));
    textBar->setObjectName("toolBarTextFormat");
    textLangCombo = new QComboBox(textBar);
    textLangCombo->setObjectName("textLangCombo");
    textBar->addWidget(textLangCombo);

    connect(textLangCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::cbLangTextChanged);
    connect(curLangCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::cbCurrentLangTextChanged);
}

QList<QAction*> MainWindow::TextFormatActions() const
{
    static const char* const names[] = {
        "actBold",
        "actItalic",
        "actUnderline",
        "actTextColor",
        "actTextAlignTopLeft",
        "actTextAlignTopCenter",
        "actTextAlignTopRight",
        "actTextAlignCenterLeft",
        "actTextAlignCenter",
        "actTextAlignCenterRight",
        "actTextAlignBottomLeft",
        "actTextAlignBottomCenter",
        "actTextAlignBottomRight",
    };
    QList<QAction*> actions;
    for (const char* name : names) {
        if (QAction* action = findChild<QAction*>(QLatin1String(name)))
            actions << action;
    }
    return actions;
}

void MainWindow::cbLangTextChanged(int index)
{
    // Also wants the frame editor visible, once the project root owns one.
    if (!g_PrjOpened)
        return;
    const bool enable = index < 2;
    for (QAction* action : TextFormatActions())
        action->setEnabled(enable);
}

void MainWindow::cbCurrentLangTextChanged(int index)
{
    // Clearing the selector reports index -1, which is no language.
    if (index < 0)
        return;
    // Frames and pop-up windows draw their objects' texts in this language
    // once the frame editor holds them.
}

void MainWindow::SetBusyIndicator(bool on)
{
    if (on) {
        m_ProgressBar->setRange(0, 0);
        m_ProgressBar->show();
    } else {
        m_ProgressBar->setRange(0, 100);
        m_ProgressBar->hide();
    }
}
