#pragma once
#include "StcAddr.h"

#include <QDialog>

struct StcHisdataItem;

namespace Ui {
class HisdataItemDlg;
}

// One data item of a history-data group: its name per project language,
// data type, address, how many consecutive items the group dialog makes of
// it, digits and scaling. It works on the caller's working copy of the
// item: switching the language stores the name shown into the item, as a
// change of the total digits does; OK writes the rest once the address, the
// range of the consecutive items, the name and (with scaling) gain and
// offset pass. It deletes itself when closed.
class HisdataItemDlg : public QDialog
{
    Q_OBJECT
public:
    HisdataItemDlg(StcHisdataItem* item, bool countEditable, QWidget* parent = nullptr);
    ~HisdataItemDlg() override;

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void cbHisdataLangTypeCurrentIndexChanged(int index);
    // The display formats and the digits the data type allows.
    void cbHisdataTypeTextChanged(const QString& text);
    void btnHisdataAddrClicked();
    void ckbHisdataZoomStateChanged(int state);
    void spinTotalDigitsValueChanged(int value);
    // Connected by name when the form is built.
    void on_btnCalculateZoom_clicked();
    void slotSetData(const QString& gain, const QString& offset);

private:
    // The data type the combo box shows (EnumDataType).
    quint8 ShownDataType() const;

    Ui::HisdataItemDlg* ui;
    StcHisdataItem* m_Item;
    StcAddr m_Addr;
    int m_Lang = 0;
};
