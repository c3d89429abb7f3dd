#pragma once
#include "AddressPlace.h"
#include "StcAddrLink.h"

#include <QDialog>
#include <QVector>

class Frame;
class QButtonGroup;

namespace Ui {
class AddrListDlg;
}

// Every address in use of the open project in one table of range, use and
// address: the project settings and the screen objects and macros of every
// frame and pop-up window, or those of the settings or of one screen. A
// double-click shows the row's screen with its object selected; on the
// address it edits the address in place, on a copy, writing it into every
// record of the row's link group (a monitor address that is the write
// address, states that take state 0's face) only when the address dialog
// is accepted, and marks the project changed. Deletes itself when closed.
class AddrListDlg : public QDialog
{
    Q_OBJECT
public:
    explicit AddrListDlg(QWidget* parent = nullptr);
    ~AddrListDlg() override;

    // The link group of each row, in row order.
    const QVector<QVector<StcAddrLink>>& Links() const { return m_Links; }

public Q_SLOTS:
    // 0 every row, 1 the range chosen in the combo box.
    void btngpShowTypeClicked(int id);
    // 0 the project settings, then the frames, then the pop-up windows.
    void cbAddrShowSpecifyIndexChanged(int index);
    void tableAddrListDoubleClicked(int row, int column);

private:
    // A row waiting for the table: the rows of one fill are added in one
    // batch.
    struct Row
    {
        QString range;
        QString use;
        QString address;
    };

    void Init();
    void ClearTable();
    void ShowPrjAddr();
    void ShowScreenAddr(const QString& prefix, Frame& screen);
    // Queues a row for an address in use with a text; its row, or -1.
    int AddAddrRow(const AddressPlace& place, int changeKind);
    // Links the rows of `object`'s addresses that it keeps equal.
    void LinkObjectRows(QGraphicsItem* object);
    void FlushRows();
    void JumpTo(int row);
    void EditInPlace(int row);

    Ui::AddrListDlg* ui;
    QButtonGroup* btngpShowType;
    QVector<QVector<StcAddrLink>> m_Links;
    QVector<int> m_ChangeKinds;
    QVector<QGraphicsItem*> m_Objects;
    QVector<Row> m_Pending;
    // every address of the object being walked, with its row or -1
    QVector<StcAddrLink> m_ObjectEntries;
};
