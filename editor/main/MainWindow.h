#pragma once
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <QStringList>

#include <functional>

class AlarmItemTable;
class LogVarTable;
class Frame;
struct StcHisdataSample;
struct StcRecipe;
class QAction;
class MacroData;
class QTreeWidgetItem;
class QComboBox;
class QGraphicsItem;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QTimer;
class QUndoStack;

namespace Ui {
class MainWindow;
}

class PanelDriveDetector;

// The editor's main window, one per process. Its work is split over several
// source files, one per topic (MainWindow<Topic>.cpp); each topic keeps its
// declarations in its own section below.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // ---- shell (MainWindow.cpp): construction, form, tool bars, status bar ----
    static MainWindow* GetInstance();
    ~MainWindow() override;

    QStackedWidget* CentralStack() const { return centralStack; }
    QUndoStack* UndoStack() const { return undoStack; }

    // True for the objects shaped by a point list: line, polyline, polygon.
    static bool IsPolyShape(const QGraphicsItem* item);
    // The progress bar as a busy animation (range 0..0), shown.
    void ShowBusyBar();
    // Re-applies the form's captions (window title, actions, menus, tool-bar
    // titles) through the installed translators.
    void RetranslateForm();
    // Re-labels the window's own widgets that the form does not cover
    // (status-bar labels, the tool-bar menu, undo and redo, the entries of the
    // state and text-format selectors) in the interface language g_CurLang.
    void RetranslateShell();

    // HMI tool bar: state and project language shown in every frame. Object
    // constructors and property dialogs read curLangCombo's current index as
    // the language being shown.
    QComboBox* stateCombo = nullptr;
    QComboBox* curLangCombo = nullptr;
    // Text-format tool bar: family, size, languages and states the text-format
    // actions apply to (textLangCombo: first entry all languages, then the
    // languages in use; textStateCombo: first entry all states, then state n).
    QComboBox* fontCombo = nullptr;
    QComboBox* fontSizeCombo = nullptr;
    QComboBox* textLangCombo = nullptr;
    QComboBox* textStateCombo = nullptr;
    // Status bar: cursor position in the scene and the selected object's
    // position and size.
    QLabel* posLabel = nullptr;
    QLineEdit* leftEdit = nullptr;
    QLineEdit* topEdit = nullptr;
    QLineEdit* widthEdit = nullptr;
    QLineEdit* heightEdit = nullptr;
    // The four position and size values before an edit.
    QList<double> posSizeBeforeEdit;
    // GUI refresh (200 ms) and backup (1000 ms) timers; created stopped.
    QTimer* timerUpdateGUI = nullptr;
    QTimer* timerBackup = nullptr;
    // Panel USB-drive detection state.
    QStringList usbIds;
    int arrivedModel = 0;
    int removedModel = 0;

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
    // The about box, modal.
    void on_actAbout_triggered();

    // ---- screens (MainWindowScreens.cpp) ----
public Q_SLOTS:
    // The object's name in pick lists: its type's abbreviation and its
    // control number (unsigned, at least four digits); "" for groups, resize
    // handles and types without an abbreviation.
    QString getCustomdItemText(QGraphicsItem* item);

    // The properties of the screen the editing area shows: the frame's or
    // the pop-up window's dialog; nothing for a system window.
    void on_actFrameFormProp_triggered();
    // The property dialog of the current frame; its project-tree row shows
    // its number and name afterwards, also when the dialog was cancelled.
    void actFrameProp_triggered();
    // The property dialog of the current pop-up window; afterwards its scene
    // and project-tree row follow its size, number and name, and objects a
    // smaller window would cut are moved back inside.
    void actPopupFormProp_triggered();
    // A single click on a frame, pop-up window or system window of the
    // project tree shows it in the editing area (with the object docks);
    // the frame's or window's position becomes the current one.
    void treePrjClicked(QTreeWidgetItem* item, int column);
    // The frame dialog in its create mode; a created frame moves the stored
    // frame positions beyond the old last frame up by one (ShiftFrameRefs).
    void actNewFrame_triggered();
    // The pop-up window dialog in its create mode.
    void actNewPopupForm_triggered();
    // A new frame or a new pop-up window, by the kind of screen the editing
    // area shows; nothing for a system window.
    void on_actNewFrameForm_triggered();
    // Switches the drawing grid of the edited screen on or off.
    void on_actGrid_triggered();

public:
    // After a frame was added at the end of the frame list: every stored
    // frame position from the new frame's on (PLC bit switches to a frame,
    // frame buttons that open a frame) is raised by one.
    void ShiftFrameRefs();
    // The grid that the grid command gives a screen: area and step.
    static constexpr int GridWidth = 3200;
    static constexpr int GridHeight = 2400;

    // Puts an object that paste, copy or loading has just made into its type
    // list of the open project's editing area, so that the next copy in the
    // same operation sees its control number taken. (A copied group's
    // members were listed as the group's copy made them.)
    void RegisterItem(QGraphicsItem* item);

    // ---- startup (MainWindowStartUp.cpp): start-up sequence, closing, help, keyboard ----
    // Run once by main: backup recovery (unless skipRecovery), the project
    // named on the command line, the UI state, then the 200 ms GUI and 1 s
    // backup timers. The output window takes no rows meanwhile.
    void StartUp(bool skipRecovery);
public Q_SLOTS:
    // The help's table of contents in the help viewer.
    void on_actHelp_triggered();
protected:
    // Escape returns to the selection tool.
    void keyPressEvent(QKeyEvent* event) override;
    // Records the position and size fields (posSizeBeforeEdit) when the user
    // presses into one of them.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Saves the language and common tools, asks to save the project (Cancel
    // keeps the window open), closes it and removes the work folder.
    // Ignored while a save or build runs. (MainWindowClose.cpp)
    void closeEvent(QCloseEvent* event) override;
public:

    // ---- docks (MainWindowDocks.cpp): project tree dock, common-controls dock ----
    // Docks the project tree on the left and the common-controls dock on the
    // right (hidden until a project is open), appends their toggle actions to
    // the View menu and gives the project commands their hooks to fill and
    // clear the tree and to show or hide the dock. Called by InitDocks before
    // the output window is docked.
    void InitProjectDocks();

    // ---- screen list (MainWindowScreenList.cpp): moving, deleting and
    //      copying frames and pop-up windows ----
    // The panel knows a frame or window by its position in its list: a move
    // or deletion rewrites every stored position it displaces
    // (ScreenReferences) and says in the output window which references it
    // had to reset. Neither can be undone.
public Q_SLOTS:
    // The current frame or window changes places with its neighbour; at the
    // end of its list, or without a current one, nothing happens.
    void actMoveUpFrame_triggered();
    void actMoveDownFrame_triggered();
    void actMoveUpPopupForm_triggered();
    void actMoveDownPopupForm_triggered();
    // Deletes the frames (windows) selected in the project tree after
    // asking; at least one frame stays. The editor then shows the first
    // frame or window left.
    void actDeleteFrame_triggered();
    void actDeletePopupForm_triggered();
    // By the kind of screen shown: the frame or the window deletion.
    void on_actDeleteFrameForm_triggered();
    // A new frame (window) from the copy dialog, filled with duplicates of
    // the shown screen's objects (one undo step) and copies of its macros.
    void actCopyFrame_triggered();
    void actCopyPopupForm_triggered();
    void on_actCopyFrameForm_triggered();
public:
    // Frame positions lo and hi = lo + 1 have changed places in every frame
    // reference.
    void SwapFrameReferences(int lo, int hi);
    // The window copy proper, on the pop-up window shown.
    void CopyPopupForm();
private:
    // The frame (window) at the current position changes places with the
    // one `step` away.
    void MoveScreen(bool window, int step);
    // The frames (windows) selected in the project tree, after asking.
    void DeleteScreens(bool window);
    // Takes the screen at `position` out of its list once its macro check
    // has ended, and its row out of the project tree.
    void TakeScreen(bool window, int position);
    // Runs the copy dialog on `source`; once it has made and shown the new
    // screen (a window when `window`), fills it. False when nothing was made.
    bool CopyScreen(Frame* source, class QDialog* dialog, bool window);
    // Runs the command of the kind of screen shown: frame or pop-up window
    // (nothing for a system window).
    void ForShownKind(void (MainWindow::*onFrame)(), void (MainWindow::*onWindow)());

    // ---- data sets, deleting (MainWindowDataSets.cpp): a history-data group
    //      or a recipe ----
public Q_SLOTS:
    // Delete the group (recipe) at treeChildIndex after asking; refused
    // while its set's database-size estimate runs, which starts again
    // afterwards. The project-tree rows after it are renumbered.
    void actHisdataDel_triggered();
    void actRecipeDel_triggered();

    // ---- toolbox (MainWindowToolbox.cpp): object toolbox dock ----
    // Docks the object toolbox on the right with the common-controls dock as
    // a tab on top of it, appends its toggle action to the View menu, lets
    // its right-click menu add kinds to the common controls and shows and
    // hides it with the project. Called by InitDocks after InitProjectDocks.
    void InitToolboxDock();
    // The periodic refresh's part: once the armed kind is used up (the
    // current shape kind is 0 again) no toolbox entry stays highlighted.
    void RefreshToolboxHighlight();

    // ---- tools (MainWindowTools.cpp): services of the drawing tools ----
    // The state to show for an object with `count` states: the state
    // selector's index, the last state when the index is too large, 0 when
    // the count is 0 (-1 while the selector has no entry chosen).
    int GetCurrentStateIndex(int count) const;
    // Lets the user pick one direct member of a group (members without a
    // display text are not offered); null when cancelled.
    QGraphicsItem* SelectGroupItem(QGraphicsItem* group);

    // ---- dialogs (MainWindowDialogs.cpp): object property dialogs ----
    // Runs the property dialog that the object's type registered on a copy
    // of the object; on confirmation hands [object, copy] to the shown
    // frame's itemEdited and returns true. False when cancelled, when the
    // type has no dialog or no frame is shown.
    bool OpenPropertyDlg(QGraphicsItem* object);
    // Whether the history-data group or recipe a data-bound object shows
    // exists; warns and answers false when not.
    bool DataBindingUsable(const struct ObjectType& type, const QGraphicsItem* object);

    // ---- editing (MainWindowEdit.cpp, MainWindowClipboard.cpp): editing, undo and text-format commands ----
    // Each command acts on the frame or window shown in the editing area
    // (none: the command does nothing) and records its change as one undo
    // step on the undo stack.
public Q_SLOTS:
    // The scene's finished edits, recorded as undo steps (change kind 0).
    void itemAdded(QGraphicsItem* item);
    // One object and its offset, or none, an offset and one offset per
    // selected object; an object's new left and top go to the position fields.
    void itemMoved(QGraphicsItem* item, QPointF offset, QList<QPointF> offsets);
    void itemResize(QGraphicsItem* item, int handle, QPointF scale);
    void itemControl(QGraphicsItem* item, int handle, QPointF newPoint, QPointF oldPoint);
    // [edited object, dialog preview with the new properties]: the command
    // keeps its own copies of the preview and of the object as it was.
    void itemEdited(QList<QGraphicsItem*> items);

    void on_actDelete_triggered();
    void on_actCopy_triggered();
    void on_actCut_triggered();
    void on_actPaste_triggered();
    void on_actGroup_triggered();
    void on_actUngroup_triggered();
    void on_actSelectAll_triggered();
    // Selects the objects of the shown screen that were not selected, and
    // only those.
    void on_actOppositeSel_triggered();
    void on_actImgLib_triggered();
    // Asks for the grid in the multiple-copy dialog and fills it with copies
    // of the first selected object (MultiCopy).
    void on_actMultiCopy_triggered();

public:
    // The frame or window shown in the open project's visible editing area;
    // null when there is none.
    Frame* ShownFrame() const;
    // Fills a grid of `rows` x `columns` with copies of the first selected
    // object (which stays at row 0, column 0), spaced by `horSpace` and
    // `verSpace`, cut down to the screen size; each copy's addresses advance
    // by `increment` times its number, counted down the columns when
    // `vertical`, else along the rows. All copies are one undo step. False,
    // with nothing added, when nothing is selected or an address would leave
    // its register range (the user is told).
    bool MultiCopy(int rows, int columns, int horSpace, int verSpace, bool vertical, int increment);


    // ---- arrange (MainWindowArrange.cpp, MainWindowFields.cpp, MainWindowTextBar.cpp,
    //      MainWindowDisplay.cpp, MainWindowDraw.cpp): arrangement, position and size
    //      fields, edit-action state, text tool bar, displayed language and state,
    //      creation from the Draw menu ----
public Q_SLOTS:
    // Alignment, spacing and sizing act on the shown frame's selection, one
    // undo step per changed object; stacking and mirroring act on the first
    // selected object and record no undo step; zoom acts on the editing view.
    void on_actAlignTop_triggered();
    void on_actAlignBottom_triggered();
    void on_actAlignLeft_triggered();
    void on_actAlignRight_triggered();
    void on_actAlignHorzCenter_triggered();
    void on_actAlignVertCenter_triggered();
    void on_actEqualHorzSpace_triggered();
    void on_actEqualVertSpace_triggered();
    void on_actEqualWidth_triggered();
    void on_actEqualHeight_triggered();
    void on_actEqualWH_triggered();
    void on_actBringForward_triggered();
    void on_actSendBackward_triggered();
    void on_actBringToFront_triggered();
    void on_actSendToBack_triggered();
    void on_actHorzMirror_triggered();
    void on_actVertMirror_triggered();
    void on_actZoomIn_triggered();
    void on_actZoomOut_triggered();
    void on_actZoomReset_triggered();

    // The 200 ms refresh while a project is open: the edit actions and the
    // position and size fields.
    void timerUpdateGUI_Tick();
    // Typed position and size of the single selected object (Enter in the
    // field), recorded as one undo step.
    void itemEditLeftPos();
    void itemEditTopPos();
    void itemEditWidth();
    void itemEditHeight();

    // Text tool bar: shows the single selected object's font and resets the
    // language and state scopes; the controls change the text styles of the
    // selected objects within the scopes (no undo step).
    void showTextAttribute();
    void showFontParam(Frame* scene);
    void actBold_triggered();
    void actItalic_triggered();
    void actUnderline_triggered();
    void actTextColor_triggered();
    void actTextAlignTopLeft_triggered();
    void actTextAlignTopCenter_triggered();
    void actTextAlignTopRight_triggered();
    void actTextAlignCenterLeft_triggered();
    void actTextAlignCenter_triggered();
    void actTextAlignCenterRight_triggered();
    void actTextAlignBottomLeft_triggered();
    void actTextAlignBottomCenter_triggered();
    void actTextAlignBottomRight_triggered();
    void cbFontTextChanged(const QString& text);
    void cbFontsizeTextChanged(const QString& text);

    // Shows every object of every frame and pop-up window in state `index`
    // (each as far as its states reach).
    void cbCurrentStatusTextChanged(int index);

    // Every Draw-menu action: replaces the single selected object by a new
    // object of the action's kind, or arms the drawing tools for the kind.
    void onMnuDrawControlTriggered();

public:
    // Enables the edit actions by the selection and fills the position and
    // size fields from the single selected object.
    void UpdateEditActions();
    // Empties the object name, position and size fields and the pointer position.
    void ClearStatusFields();
    // Text alignment index 0..8 (top left .. bottom right) for the selected objects.
    void SetTextAlign(int index);
    // Lists the project languages in use in the two language selectors (the
    // text tool bar's after its all-languages entry) and chooses the first.
    void ShowProjectLanguages(const QStringList& names);
    // The first entries of the text tool bar's language and state
    // selectors, spelt alike at start-up and after a switch of the
    // interface language (and as ShowProjectLanguages spells its entry).
    static QString AllLanguagesText();
    static QString AllStatesText();
    // Displayed language or state of every object of one screen.
    void SetSceneLanguage(Frame* scene, int index);
    void SetSceneState(Frame* scene, int index);


    // ---- filecmds (MainWindowFile.cpp): project file commands, recent projects,
    //      drag and drop, save commands, status-bar helpers, UI-state refresh,
    //      timed backup ----
public:
    // Saves the open project to its path, or asks for one first; whether it
    // was saved; false without a project. The commands refuse while busy.
    bool SavePrj();
    // 0: wait cursor and the bar shown at 0; 100: bar hidden, arrow cursor;
    // other values: the bar's value. Serves the event loop so the bar repaints.
    void SetProgress(int value);
    // The menu bar and the standard and HMI tool bars (during a build).
    void SetMenusEnabled(bool on);
    // Rebuilds the recent-project menu, newest entry first ("1.<path>").
    void UpdateRecentPrjMenu();
public Q_SLOTS:
    // Enables and disables the project-dependent commands by whether a
    // project is open; repeated by the 200 ms timer, reached by name at
    // start-up.
    void UpdateUiState();
    void on_actOpenPrj_triggered();
    void on_actNewPrj_triggered();
    void on_actClosePrj_triggered();
    void on_actExit_triggered();
    void on_actSavePrj_triggered();
    void on_actPrjSaveAs_triggered();
    // Builds the open project's panel files and package (the build reports
    // in the output window and drives the progress bar); the command is
    // off while it runs.
    void on_actBuild_triggered();
    void on_actOfflineEmulation_triggered();
    // As offline emulation, with the computer's serial ports chosen in the
    // online-emulation dialog standing in for the panel's COM1 and COM2.
    void on_actOnlineEmulation_triggered();
    // Opens the USB-stick package dialog on the open project.
    void on_actMakeUDiskPrj_triggered();
    // The upload dialog (MainWindowTransfer.cpp): the panel's project,
    // versions, base software and calibration.
    void on_actUpload_triggered();
    // Builds the open project, then opens the download dialog
    // (MainWindowTransfer.cpp).
    void on_actDownload_triggered();
    // Opens the project of the triggering recent-project menu entry.
    void ActRecentPrj_triggered();
    // Stops the 1 s backup timer for the tick and starts it again unless
    // backups are off.
    void timerBackup_Tick();
    void ShowCursorPos(qreal x, qreal y);
    void ClipboardDataChanged();
protected:
    // A dragged ".tq" file (the first URL only) is accepted and opened on drop.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
private:
    // Gives the project-file operations their hooks into this window.
    void InitFileCommands();
    // Starts watching for a panel plugged in by USB: its model and drive go
    // to g_PanelDrivePath and ConnectDevice.ini (MainWindowTransfer.cpp).
    void RegisterDeviceNotifications();
    PanelDriveDetector* driveDetector = nullptr;
    // Opens a project file; restores the progress display when it fails.
    void OpenProjectFile(const QString& path);
    // Builds the open project and unpacks it for the emulator; false, after
    // saying why, when the emulator cannot run it.
    bool PrepareEmulation();
    // Reports `message` and starts the emulator with the PC links (COM1,
    // COM2, Ethernet), none when offline.
    void StartEmulator(bool online, const QStringList& links, const QString& message);


    // ---- commands (MainWindowCommands.cpp): which commands can act yet ----
public:
    // Marks every action of the form that cannot act yet (CommandAvailability)
    // as not available and gives a form action that has become able to act
    // its texts back, enabled; the project tree's entries likewise. Run at
    // construction, by every UI-state refresh and on a language switch.
    void RefreshCommandAvailability();
    // Whether the command can act: always for actions that are not the
    // form's (undo, redo, dock and tool-bar toggles, recent projects).
    bool CommandActs(const QAction* action) const;
private:
    // Enables the commands that can act when `on`; disables them all when not.
    void EnableCommands(const QList<QAction*>& actions, bool on);
    // Greys the project tree's entries whose double-click command is not
    // built yet and lets their tooltips say so.
    void RefreshTreeAvailability();


    // ---- project tree (MainWindowTree.cpp): the project tree's commands ----
public Q_SLOTS:
    // Opens the settings dialog of a double-clicked project-tree entry
    // while a project is open.
    void treePrjDoubleClicked(QTreeWidgetItem* item, int column);
    // The HMI configuration dialog on the open project's configuration.
    void on_actSystemParam_triggered();
private:
    // The double-click command of a project-tree entry; null while the
    // entry has none or its command is not built yet.
    using TreeCommand = void (MainWindow::*)();
    TreeCommand TreeCommandOf(const QTreeWidgetItem* item) const;
    // The text library dialog on the project's text libraries, to look after
    // them (no object asks for a library).
    void OpenTextLib();
    void OpenConnectDlg();
    // The panel settings dialogs on the open project's records
    // (MainWindowSettings.cpp).
    void OpenHMIConfigDlg();
    void OpenMultiLangDlg();
    void OpenHMIStatusDlg();
    void OpenPLCControlDlg();
    void OpenClockSyncDlg();
    void OpenPrjEncryptDlg();
    // Lets the project's open ask for the password of a locked project.
    void InitOpenEncryptPrjDlg();
public Q_SLOTS:
    void on_actPrjEncrypt_triggered();
private:


    // ---- addresses (MainWindowAddresses.cpp): the address search and list ----
public Q_SLOTS:
    void on_actAddrFind_triggered();
    void on_actAddrList_triggered();
private:

    // ---- macros (MainWindowMacro.cpp): the macro editor, search and list ----
public Q_SLOTS:
    // The macro editor on the global set, or on the set of the frame or
    // pop-up window in the editing area.
    void on_actGlobalMacro_triggered();
    void on_actFrameFormMacro_triggered();
    void on_actMacroFind_triggered();
    void on_actMacroList_triggered();
    // The macro editor on the current frame's or pop-up window's macros.
    void actFrameMacro_triggered();
    void actPopupFormMacro_triggered();
private:
    // Runs the macro editor on a set (the global one when `screen` is null)
    // and starts the set's check when the editor changed it.
    void OpenMacroEditor(MacroData* set, Frame* screen);


    // ---- data sets (MainWindowDataSets.cpp): history-data groups and recipes ----
public:
    // The limits of the project's lists.
    static constexpr int MaxHisdataGroups = 4;
    static constexpr int MaxRecipes = 3;
    // The dialogs of project records that come from other areas later: each
    // edits its record in place and answers whether the user confirmed.
    // Without one the commands that need it are not available.
    struct RecordDialogs
    {
        std::function<bool(StcHisdataSample& group, QWidget* parent)> hisdataGroup;
        std::function<bool(StcRecipe& recipe, QWidget* parent)> recipe;
        std::function<bool(AlarmItemTable& alarms, QWidget* parent)> alarmList;
        std::function<bool(LogVarTable& variables, QWidget* parent)> logVariables;
    };
    // The dialogs of the data-collection area that are built.
    static RecordDialogs DataCollectionDialogs();
    void SetRecordDialogs(const RecordDialogs& dialogs);
    const RecordDialogs& Dialogs() const { return recordDialogs; }
    // The project-tree text of a group or recipe: its list position as two
    // digits, ":" and its name.
    static QString DataSetTreeText(int position, const QString& name);
    // The position of the last double-clicked or right-clicked project-tree
    // row among its parent's children; the open and delete commands act on it.
    int treeChildIndex = -1;
public Q_SLOTS:
    // A new group (at most 4) or recipe (at most 3) through its dialog: a
    // tree row, the project's list, and for the first one the history-data
    // or recipe tables bound to it; the size estimate is started again.
    // Refused while the size estimate of the list runs.
    void actNewHisdata_triggered();
    void actNewRecipe_triggered();
    // Edits the group or recipe at treeChildIndex; the objects that show it
    // follow the edit.
    void actHisdataOpen_triggered();
    void actRecipeOpen_triggered();
private:
    // Hands every object of the project that shows the group (or the
    // recipe) at `index` to its type's follow operation and reports the
    // charts that lost curves; with `bindAnew` every object of a type that
    // follows one is bound to it anew.
    void FollowDataSource(const StcHisdataSample* group, const StcRecipe* recipe, int index, bool bindAnew);
    // The alarm dialog on the project's alarm list; after OK the size
    // estimate of the list is brought up to date.
    void OpenAlarmTable();
    // The log-variable dialog on the project's log variables.
    void OpenLogVarTable();
    RecordDialogs recordDialogs;


    // ---- tree menu (MainWindowTreeMenu.cpp): the project tree's context menu ----
public Q_SLOTS:
    // The commands of the frame, pop-up window, history-data group or
    // recipe under the mouse (or of several selected frames or windows).
    void OnPrjManagerContextMenuRequested(QPoint pos);
public:
    // Whether the command slot of that signature can act: it is built and,
    // for the history-data and recipe commands, their dialog exists.
    bool CommandSlotActs(const char* signature) const;


    // ---- language (MainWindowLanguage.cpp): interface language switching ----
public Q_SLOTS:
    void on_actLangChinese_triggered();
    void on_actLangEnglish_triggered();
public:
    // Reloads the translators of `language` ("Chinese" or "English") and
    // re-labels the window, its combos and its four docks; renames the
    // user-management system window. Neither saves the choice nor marks the
    // project modified.
    void SwitchLanguage(const QString& language);
private:
    // The font family that new texts get (Utility::GetDefaultFont) shown in
    // the text tool bar's family box, added to the box when not installed.
    void ShowDefaultFontFamily();


    // ---- scene menu (MainWindowSceneMenu.cpp): context menu of the edited
    //      screen, object picking, properties, the screen as a picture ----
public Q_SLOTS:
    // The right-click menu of the edited screen: first a submenu that picks
    // one of the objects under the mouse (when there are any), then the
    // editing commands and "save the screen as a picture".
    void OnSceneContextMenuShow();
    // Selects the object named by the picked entry; a group member selects
    // its group.
    void mnuSelectdItem_triggered(QAction* action);
    // The properties of the one selected object (a group lets the user pick
    // a member first), or of the screen itself when nothing is selected.
    void on_actPropSet_triggered();
    // Saves the edited screen as a picture file of the scene's size.
    void actSeceneImg_triggered();
public:
    // The screen in the open project's editing area, shown or not; null
    // without one.
    Frame* EditedFrame() const;
private:
    // Runs a command slot of this window given by its signature when it is
    // built; false when it is not.
    bool RunCommandSlot(const char* signature);


    // ---- wizard (MainWindowWizard.cpp): new-project wizard ----
private:
    // Gives the new-project command its hook: NewPrjWizard run modally.
    void InitNewPrjWizard();


private:
    // ---- shell (MainWindow.cpp) ----
    explicit MainWindow(QWidget* parent = nullptr);
    void InitCentralStack();
    void InitDocks();
    void InitToolBars();
    void InitStatusBar();
    void InitConnections();
    // The bold, italic, underline, colour and nine alignment actions.
    QList<QAction*> TextFormatActions() const;

    Ui::MainWindow* ui;
    // The actions of the form, the commands whose availability is checked.
    QList<QAction*> formActions;
    QStackedWidget* centralStack = nullptr;
    QUndoStack* undoStack = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QMenu* toolBarMenu = nullptr;
    QProgressBar* progressBar = nullptr;
    // The labels of the position and size fields, re-labelled on a language switch.
    QList<QLabel*> posSizeLabels;
};
