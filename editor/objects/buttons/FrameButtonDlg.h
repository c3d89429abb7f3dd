#pragma once
#include <QDialog>

class ConditionsPage;
class FaceRows;
class FrameButton;
class PictureRows;
class QButtonGroup;
class QGraphicsItem;
class QGraphicsScene;
class TextLibRows;
class TextStyleRows;

namespace Ui {
class FrameButtonDlg;
}

// Property dialog of the frame button. It edits a private 100 x 100 preview
// copy of the button, which the widgets write as the user works; OK checks
// the function against the screen the button is on, the target and the
// addresses, in that order, writes the rest into the copy and marks the
// object properties changed. The edited button itself is read only once,
// in the constructor.
class FrameButtonDlg : public QDialog
{
    Q_OBJECT
public:
    FrameButtonDlg(FrameButton* item, QWidget* parent = nullptr);
    ~FrameButtonDlg() override;

    // The preview copy; it lives as long as the dialog.
    FrameButton* Preview() const { return m_Copy; }


public Q_SLOTS:
    // Function code := id; the target list follows the function.
    void btngpFuncClicked(int code);
    void btnHelpClicked();
    void accept() override;

private:
    // Target list of a function: frames, pop-up windows or system windows
    // as "number:name" (3 digits, 4 for system windows); none for the
    // functions whose target is the button's own screen.
    void FillTargetList(int code);
    // The stored target number, when a screen of the list still carries it.
    void SelectStoredTarget();
    // Accept steps of the function page; each fills `failure` on refusal.
    bool CheckFunctionPlace(QString* failure) const;
    bool CheckTarget(QString* failure) const;
    void WriteBackFunction();

    Ui::FrameButtonDlg* ui;
    FrameButton* m_Copy;
    QGraphicsScene* m_PreviewScene;
    QButtonGroup* m_FuncGroup;
    QButtonGroup* m_TriggerGroup;
    ConditionsPage* m_Conditions;
    FaceRows* m_Face;
    TextLibRows* m_TextLib;
    TextStyleRows* m_TextStyle;
    PictureRows* m_Picture;
};
