#pragma once
#include "StcAddr.h"

#include <QDialog>

class QButtonGroup;
struct StcWordSwFrame;

namespace Ui {
class WordSwitchFrameDlg;
}

// One word-triggered screen switch: the PLC word whose value selects a
// frame or a pop-up window, and auto reset. Edits the caller's working
// entry; OK writes it.
class WordSwitchFrameDlg : public QDialog
{
    Q_OBJECT
public:
    WordSwitchFrameDlg(StcWordSwFrame* entry, QWidget* parent = nullptr);
    ~WordSwitchFrameDlg() override;

public Q_SLOTS:
    void accept() override;

private:
    void InitDialog();

    Ui::WordSwitchFrameDlg* ui;
    StcWordSwFrame* m_Entry;
    StcAddr m_Addr;
    QButtonGroup* m_Type;
};
