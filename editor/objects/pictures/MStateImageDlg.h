#pragma once
#include "lamps/MultiStateDialog.h"
#include "pictures/MStateImage.h"

class QButtonGroup;

namespace Ui {
class MStateImageDlg;
}

// The property dialog of the multi-state picture (MultiStateDialog): its
// own page holds the state type (bit, word or timed), the data type and the
// monitor address or the interval; the picture page is MultiStatePages with
// the pictures and the flashing of each state; the display page holds the
// display condition.
class MStateImageDlg : public MultiStateDialog<MStateImage>
{
    Q_OBJECT
public:
    MStateImageDlg(const MStateImage* object, QWidget* parent = nullptr);
    ~MStateImageDlg() override;

public Q_SLOTS:
    void btngpStateTypeClicked(int id);
    void btnReadAddrClicked();

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    // The data types of the state type and which rows it shows.
    void ShowStateType(int type);

    Ui::MStateImageDlg* ui;
    QButtonGroup* m_StateType;
};
