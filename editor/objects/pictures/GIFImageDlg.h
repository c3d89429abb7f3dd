#pragma once
#include "common/PropertyDialog.h"
#include "pictures/GIFImage.h"

class QButtonGroup;
class QMovie;

namespace Ui {
class GIFImageDlg;
}

// The property dialog of the GIF picture (PropertyDialog): the GIF file,
// which the preview label plays on request with the file's own timing; the
// run bit; the display condition. OK refuses a GIF picture without a file.
class GIFImageDlg : public PropertyDialog<GIFImage>
{
    Q_OBJECT
public:
    GIFImageDlg(const GIFImage* object, QWidget* parent = nullptr);
    ~GIFImageDlg() override;

public Q_SLOTS:
    void btnImagePathClicked();
    void btnGIFRunClicked();
    void ckbRunBitCtrlStateChanged(int state);
    void btnRunBitCtrlClicked();

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(GIFImageData& data) const override;

private:
    // The preview label shows the file's first frame.
    void ShowFirstFrame();
    void ShowRunRows(bool on);

    Ui::GIFImageDlg* ui;
    QMovie* m_Movie;
    QButtonGroup* m_RunState;
};
