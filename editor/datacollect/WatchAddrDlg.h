#pragma once
#include "StcAddr.h"

#include <QDialog>
#include <QVector>

class AddrInputGroup;
class QComboBox;

namespace Ui {
class WatchAddrDlg;
}

// The watch registers of an alarm: up to eight addresses, each with its data
// type, whose values the panel records when the alarm comes. It edits
// working copies of eight entries; OK replaces both of the alarm's lists
// with the first entries up to the count, once every shown address parses.
// A local dialog: the caller creates and frees it.
class WatchAddrDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxWatch = 8;

    WatchAddrDlg(QVector<StcAddr>* watchAddrs, QVector<qint8>* watchTypes, QWidget* parent = nullptr);
    ~WatchAddrDlg() override;

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void slotAddrNumChanged(int count);
    void soltDataTypeIndexChanged(int index);

private:
    QComboBox* TypeBox(int k) const;

    Ui::WatchAddrDlg* ui;
    AddrInputGroup* m_Inputs;
    QVector<StcAddr> m_Addrs;
    QVector<qint8> m_Types;
    QVector<StcAddr>* m_CallerAddrs;
    QVector<qint8>* m_CallerTypes;
};
