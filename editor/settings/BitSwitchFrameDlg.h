#pragma once
#include "StcAddr.h"

#include <QDialog>

class QButtonGroup;
struct StcBitSwFrame;

namespace Ui {
class BitSwitchFrame;
}

// One bit-triggered screen switch: the PLC bit, the state that triggers it,
// auto reset and the frame to show or pop-up window to open. Edits the
// caller's working entry; OK writes it, Cancel leaves it for the caller to
// drop.
class BitSwitchFrameDlg : public QDialog
{
    Q_OBJECT
public:
    BitSwitchFrameDlg(StcBitSwFrame* entry, QWidget* parent = nullptr);
    ~BitSwitchFrameDlg() override;

public Q_SLOTS:
    void accept() override;

private:
    void InitDialog();
    void btnSwitchTypeClicked(int id);
    // cbFrame with the targets of the type; the one numbered `frameNo`
    // (the last of several) is current, else the first.
    void FillTargets(int switchType, const QString& frameNo);

    Ui::BitSwitchFrame* ui;
    StcBitSwFrame* m_Entry;
    StcAddr m_Addr;
    QButtonGroup* m_Condition;
    QButtonGroup* m_Type;
};
