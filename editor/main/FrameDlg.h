#pragma once
#include <QDialog>
#include <QList>

class Frame;
class QButtonGroup;

namespace Ui {
class FrameDlg;
}

// A frame's number, name, background (a plain colour or a picture) and
// common-screen setting, in three modes: a new frame (isNew, no frame), a
// copy of `frame` (isNew; the copy keeps the source's background) or the
// properties of `frame`, the frame the editor shows. OK checks the fields
// and changes nothing before all checks have passed; it then creates the
// frame (the editor's current frame, with its row in the project tree) or
// writes the fields into the frame, following a changed number in every
// reference to it. Deletes itself when closed.
class FrameDlg : public QDialog
{
    Q_OBJECT
public:
    FrameDlg(bool isNew, Frame* frame, QWidget* parent = nullptr);
    ~FrameDlg() override;

public Q_SLOTS:
    void rdoBtnGroupToggled(int id, bool checked);
    void BtnBgColorClicked();
    void BtnPictureSelClicked();
    void rdoBtnScreenGroupClicked(int id);
    void accept() override;

private:
    void InitDlg();
    void LoadFrame();
    // The first failed check's message box; false when one failed.
    bool CheckFields();
    void CreateFrame(int number);
    void UpdateFrame(int number);
    // Every reference to the frame's old number takes `number`.
    void RenumberFrameRefs(int number);
    // Background and common-screen fields shown as the kind and the
    // background choice say.
    void ShowBackgroundFields(int screenKind);

    Ui::FrameDlg* ui;
    QButtonGroup* m_Background;
    QButtonGroup* m_ScreenKind;
    bool m_IsNew;
    Frame* m_Frame;
    QList<int> m_CommonPositions;
    QString m_PictureFile;
};
