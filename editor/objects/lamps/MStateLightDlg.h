#pragma once
#include "lamps/MStateLight.h"
#include "lamps/MultiStateDialog.h"

namespace Ui {
class MStateLightDlg;
}

// The property dialog of the multi-state lamp (MultiStateDialog): its own
// page holds the data type, the watched word and how its value selects a
// state (StateValueRows); the appearance page is MultiStatePages; the
// display page holds the display condition. The lamp has no touch page.
class MStateLightDlg : public MultiStateDialog<MStateLight>
{
    Q_OBJECT
public:
    MStateLightDlg(const MStateLight* object, QWidget* parent = nullptr);
    ~MStateLightDlg() override;

public Q_SLOTS:
    void btnReadAddrClicked();

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(MStateLightData& data) const override;
    QString FieldName(const AddressRow<MStateLightData>& row) const override;

private:
    Ui::MStateLightDlg* ui;
};
