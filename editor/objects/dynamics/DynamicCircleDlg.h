#pragma once
#include "common/PropertyDialog.h"
#include "dynamics/DynamicCircle.h"

namespace Ui {
class DynamicCircleDlg;
}

// The property dialog of the dynamic circle (PropertyDialog): what the
// registers control, fill and outline with their colours, transparency,
// data type and monitor address, the flashing rows; the display
// condition. OK refuses a circle that the registers control in no way.
class DynamicCircleDlg : public PropertyDialog<DynamicCircle>
{
    Q_OBJECT
public:
    DynamicCircleDlg(const DynamicCircle* object, QWidget* parent = nullptr);
    ~DynamicCircleDlg() override;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(DynamicCircleData& data) const override;

private:
    Ui::DynamicCircleDlg* ui;
};
