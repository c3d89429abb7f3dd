#pragma once
#include "common/PropertyDialog.h"
#include "dynamics/DynamicRectangle.h"

class QButtonGroup;

namespace Ui {
class DynamicRectangleDlg;
}

// The property dialog of the dynamic rectangle (PropertyDialog): monitor
// address and data type, what the registers control and the corner kept
// in place, fill and outline, corner style and radii (at most half the
// panel), the flashing rows; the display condition. OK refuses a
// rectangle that the registers control in no way.
class DynamicRectangleDlg : public PropertyDialog<DynamicRectangle>
{
    Q_OBJECT
public:
    DynamicRectangleDlg(const DynamicRectangle* object, QWidget* parent = nullptr);
    ~DynamicRectangleDlg() override;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(DynamicRectangleData& data) const override;

private:
    // The fixed corner matters only while the size alone is controlled.
    void ShowFixedCorner();
    // The radii matter only for chamfered and rounded corners.
    void ShowRadii();

    Ui::DynamicRectangleDlg* ui;
    QButtonGroup* m_Corner;
};
