#pragma once
#include <QList>
#include <QMainWindow>

class QAction;
class QGraphicsItem;
class QComboBox;
class QProgressBar;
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

    // Project language shown in every frame (HMI tool bar); object
    // constructors and property dialogs read its current index.
    QComboBox* curLangCombo = nullptr;
    // Languages the text-format actions apply to (text-format tool bar):
    // first entry all languages, then the languages in use.
    QComboBox* textLangCombo = nullptr;

public Q_SLOTS:
    // While a project is open, the text-format actions are enabled for the
    // all-languages entry and the first language (index 0 or 1) and disabled
    // for the others.
    void cbLangTextChanged(int index);
    // Shows every frame and pop-up window in the chosen project language.
    void cbCurrentLangTextChanged(int index);
    // Shows the status bar's progress bar in busy mode while background
    // workers run; false hides it again.
    void SetBusyIndicator(bool on);
    // The object's name in pick lists: its type's abbreviation and its
    // control number (unsigned, at least four digits); "" for groups, resize
    // handles and types without an abbreviation. (MainWindowScreens.cpp)
    QString getCustomdItemText(QGraphicsItem* item);

public:
    // Puts an object that paste, copy or loading has just made into its type
    // list of the open project's editing area, so that the next copy in the
    // same operation sees its control number taken. (MainWindowScreens.cpp)
    void RegisterItem(QGraphicsItem* item);

private:
    explicit MainWindow(QWidget* parent = nullptr);
    // The bold, italic, underline, colour and nine alignment actions that
    // exist, looked up by object name.
    QList<QAction*> TextFormatActions() const;

    QStackedWidget* m_CentralStack;
    QUndoStack* m_UndoStack;
    QProgressBar* m_ProgressBar;
};
