#pragma once
#include <QDialog>
#include <QList>

class PopupForm;
class QButtonGroup;

namespace Ui {
class PopupFormDlg;
}

// A pop-up window's number, name, size, place on the panel (centred or at
// X, Y), background colour, title bar with its title, close button and
// common-screen setting, in three modes: a new window (isNew, no window), a
// copy of `window` (isNew; the copy keeps the source's size, place, colour
// and title bar) or the properties of `window`, the window the editor
// shows. OK checks the fields and changes nothing before all checks have
// passed; it then creates the window (the editor's current window, with
// its row in the project tree) or writes the fields into the window,
// following a changed number in every reference to it. Deletes itself when
// closed.
class PopupFormDlg : public QDialog
{
    Q_OBJECT
public:
    PopupFormDlg(bool isNew, PopupForm* window, QWidget* parent = nullptr);
    ~PopupFormDlg() override;

public Q_SLOTS:
    void btngpDisplayPosToggled(int id, bool checked);
    void BtnBgColorPressed();
    void btngpSetingScreenClicked(int id);
    void TitleBarstateChanged(int state);
    void accept() override;

private:
    void InitDlg();
    void LoadWindow();
    // The first failed check's message box; false when one failed.
    bool CheckFields();
    // The fields of the size, place, title and colour written into `window`.
    void WriteFields(PopupForm* window) const;
    void CreateWindow(int number);
    void UpdateWindow(int number);
    // Every reference to the window's old number takes `number`.
    void RenumberWindowRefs(int number);
    // The height's range: without a title bar and close button the whole
    // panel height, else 30 pixels less.
    void LimitHeight();

    Ui::PopupFormDlg* ui;
    QButtonGroup* m_Position;
    QButtonGroup* m_ScreenKind;
    bool m_IsNew;
    PopupForm* m_Window;
    QList<int> m_CommonPositions;
    int m_PanelHeight = 480;
};
