#pragma once
#include <QColor>
#include <QWizardPage>

class QButtonGroup;

namespace Ui {
class NewFramePage;
}

// Last page of the new-project wizard: name and background of frame 0.
// Finish is enabled exactly while the frame name is valid; a picture
// background without a chosen picture is refused when Finish is pressed.
class NewFramePage : public QWizardPage
{
    Q_OBJECT
public:
    explicit NewFramePage(QWidget* parent = nullptr);
    ~NewFramePage() override;

    bool isComplete() const override;
    // Refuses a picture background while no picture is chosen (the user is
    // told); accepts everything else.
    bool validatePage() override;

    // What the wizard's Finish reads: 0 plain colour, 1 picture; the colour
    // shown; the chosen picture's own path; its copy in the work folder's
    // imported pictures ("" when none was chosen).
    int BackgroundKind() const;
    QColor BackgroundColor() const;
    QString PicturePath() const;
    QString PictureCopyPath() const { return m_PictureCopyPath; }

public Q_SLOTS:
    void rdoBtnGroupToggled(int id, bool on);
    void BtnBgColorPressed();
    void BtnPictureSel_Pressed();
    void PrjFrameNameChanged(const QString& text);

private:
    // Sets the complete flag and tells the wizard.
    void SetComplete(bool complete);

    Ui::NewFramePage* ui;
    QButtonGroup* m_BgGroup;
    bool m_Complete = true;
    QString m_PictureCopyPath;
};
