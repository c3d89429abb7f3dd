#pragma once
#include <QMainWindow>

class QStackedWidget;
class QUndoStack;

// The editor's main window, one per process.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static MainWindow* GetInstance();

    QStackedWidget* CentralStack() const { return m_CentralStack; }
    QUndoStack* UndoStack() const { return m_UndoStack; }

private:
    explicit MainWindow(QWidget* parent = nullptr);

    QStackedWidget* m_CentralStack;
    QUndoStack* m_UndoStack;
};
