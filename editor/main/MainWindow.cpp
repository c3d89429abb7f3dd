#include "MainWindow.h"

#include "InfoOutForm.h"

#include <QCoreApplication>
#include <QStackedWidget>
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
{
    setObjectName("MainWindow");
    setWindowTitle(QCoreApplication::applicationName());
    setCentralWidget(m_CentralStack);
    addDockWidget(Qt::BottomDockWidgetArea, InfoOutForm::GetInstance());
}
