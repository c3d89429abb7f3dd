#pragma once
#include <QDialog>
#include <QList>

class AddrFieldRow;
class HMIStatus;
class QCheckBox;
struct StcAddr;

namespace Ui {
class HMIStatusDlg;
}

// The status words the panel writes to the PLC: current frame number,
// recipe ratio, user level and language, each switched on by its box and
// bound to a word address. OK writes them into the project's record.
class HMIStatusDlg : public QDialog
{
    Q_OBJECT
public:
    HMIStatusDlg(HMIStatus* status, QWidget* parent = nullptr);
    ~HMIStatusDlg() override;

public Q_SLOTS:
    void accept() override;

private:
    struct Row
    {
        QCheckBox* box;
        AddrFieldRow* field;
    };
    void InitDialog();
    // The record's enable flag and address of row i, in row order.
    bool& Enabled(int i) const;
    StcAddr& Address(int i) const;

    Ui::HMIStatusDlg* ui;
    HMIStatus* m_Status;
    QList<Row> m_Rows;
};
