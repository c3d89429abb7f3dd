#pragma once
#include <QDialog>

namespace Ui {
class BitButtonDlg;
}

class BitButton;
class ConditionsPage;
class FaceRows;
class PictureRows;
class QButtonGroup;
class QGraphicsItem;
class QGraphicsScene;
class TextLibRows;
class TextStyleRows;

// The property dialog of the bit button. It edits a preview copy of the
// button, never the button itself: every widget writes into the copy, OK
// checks the address fields in a fixed order (the first refusal is shown and
// the dialog stays open) and writes the rest back. The caller reads the copy
// after OK.
class BitButtonDlg : public QDialog
{
    Q_OBJECT
public:
    BitButtonDlg(BitButton* item, QWidget* parent);
    ~BitButtonDlg() override;

    BitButton* Preview() const { return m_Copy; }


public Q_SLOTS:
    void tabControlSettingIndexChanged(int index);
    void btnCurState0Clicked();
    void btnCurState1Clicked();
    void btngpFuncClicked(int id);
    void btnWriteAddrClicked();
    void editWriteAddrTextChnaged(const QString& text);
    void ckbWOffsetAddrStateChanged(int state);
    void btnWOffsetAddrClicked();
    void ckbEnableReadStateChanged(int state);
    void ckbIsWRSameAddrStateChanged(int state);
    void btnReadAddrClicked();
    void ckbROffsetAddrStateChanged(int state);
    void btnROffsetAddrClicked();
    void tabTextImgIndexChanged(int index);
    void btnCopyTextToState1Clicked();
    void btnCopyTextToState0Clicked();
    void btnState0SelectImgClicked();
    void btnCopyImgToState1Clicked();
    void btnCopyImgToState0Clicked();
    void ckbNeedConfirmStateChanged(int state);
    void btnHelpClicked();
    void slotCkbAllStateSetTspChanged(int state);
    void accept() override;

private:
    void InitForm();
    void LoadProperties();
    void HideOffsetAddress();
    void ConnectSlots();

    // Shows state `target` (0 or 1) once the flashing bit of the state being
    // left parses; otherwise stays in that state.
    void SwitchState(bool target);
    void ShowStateButtons(bool on);
    void CopyText(bool toOn);
    void CopyPicture(bool toOn);
    // The monitor address follows the write address.
    void CopyWriteToMonitor();
    void EnableConfirmTime(bool on);
    QString ControlIdText() const;

    Ui::BitButtonDlg* ui;
    BitButton* m_Copy = nullptr;
    QGraphicsScene* m_Scene = nullptr;
    QButtonGroup* m_FuncGroup = nullptr;
    QButtonGroup* m_TriggerGroup = nullptr;
    FaceRows* m_Face = nullptr;
    TextLibRows* m_TextLib = nullptr;
    TextStyleRows* m_Text[2] = {nullptr, nullptr};       // OFF, ON
    PictureRows* m_Picture[2] = {nullptr, nullptr};      // OFF, ON
    ConditionsPage* m_Conditions = nullptr;
};
