#pragma once
#include <QDialog>

class QButtonGroup;

namespace Ui {
class MultiCopyDlg;
}

// The grid of a multiple copy: rows and columns, the spacing between
// neighbouring copies, whether the copies' addresses are counted down the
// columns (vertical) or along the rows, and the address interval between
// neighbours. OK writes the six values into the caller's variables; Cancel
// leaves them alone. Deletes itself when closed.
class MultiCopyDlg : public QDialog
{
    Q_OBJECT
public:
    MultiCopyDlg(int* rows, int* columns, int* horSpace, int* verSpace, bool* vertical, int* interval,
                 QWidget* parent = nullptr);
    ~MultiCopyDlg() override;

public Q_SLOTS:
    void accept() override;

private:
    Ui::MultiCopyDlg* ui;
    QButtonGroup* m_Direction;
    int* m_Rows;
    int* m_Columns;
    int* m_HorSpace;
    int* m_VerSpace;
    bool* m_Vertical;
    int* m_Interval;
};
