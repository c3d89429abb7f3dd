#pragma once
#include "common/PropertyDialog.h"
#include "xycurvesbars/LocusChart.h"

namespace Ui {
class LocusChartDlg;
}

// The property dialog of the locus chart (PropertyDialog): the colours,
// the data type and the profile registers, the finished marks and the
// flashing of the next slot with the bit that suppresses both, the feed
// correction, the recipe ratio whose values give the slots (or the
// panel's current one), and the display condition. OK checks the
// addresses in the order the form shows them, then that a ratio and a
// recipe are chosen, then the display bit, typed or picked.
class LocusChartDlg : public PropertyDialog<LocusChart>
{
    Q_OBJECT
public:
    LocusChartDlg(const LocusChart* object, QWidget* parent = nullptr);
    ~LocusChartDlg() override;

public Q_SLOTS:
    void CkbMarkFinishStateChanged(int state);
    void CkbNextFlickerStateChanged(int state);
    // Lists the ratios of the recipe at `index`; the first becomes current.
    void CbRecipeGroupIndexChanged(int index);
    void CkbRegisterRatioStateChanged(int state);
    void CkbControlMarkStateChanged(int state);
    void CkbEnReviseStateChanged(int state);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(LocusChartData& data) const override;

private:
    void LoadOwn();
    void ConnectOwn();
    // The control-mark box is offered while either mark is on.
    void OfferControlMark();

    Ui::LocusChartDlg* ui;
};
