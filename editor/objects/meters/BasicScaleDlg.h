#pragma once
#include "common/PropertyDialog.h"
#include "meters/BasicScale.h"

class QButtonGroup;

namespace Ui {
class BasicScaleDlg;
}

// The property dialog of the scale (PropertyDialog): one tab with the
// ticks and labels (ScaleMarksPage), the side and direction of the labels,
// the preview and the flashing rows. The scale has no display condition.
class BasicScaleDlg : public PropertyDialog<BasicScale>
{
    Q_OBJECT
public:
    BasicScaleDlg(const BasicScale* object, QWidget* parent = nullptr);
    ~BasicScaleDlg() override;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override {}

private:
    Ui::BasicScaleDlg* ui;
    class ScaleMarksPage* m_Scale;
    QButtonGroup* m_Position;
    QButtonGroup* m_Direction;
};
