#pragma once
#include "common/PropertyDialog.h"
#include "datatables/AlarmRangeWidgets.h"
#include "messages/RollAlarmBar.h"

class QButtonGroup;

namespace Ui {
class RollAlarmBarDlg;
}

// The property dialog of the alarm roll bar (PropertyDialog): the face,
// the font of each language and one text colour for all, the alarms shown
// (all or a range of the project's alarm list), the scroll speed and
// direction and the flashing; the display condition. The alarm order stays
// as stored. OK leaves the object drawn in the editor's language.
class RollAlarmBarDlg : public PropertyDialog<RollAlarmBar>
{
    Q_OBJECT
public:
    RollAlarmBarDlg(const RollAlarmBar* object, QWidget* parent = nullptr);
    ~RollAlarmBarDlg() override;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    AlarmRangeWidgets::Widgets Range() const;
    void ShowRange();
    void ConnectOwn();

    Ui::RollAlarmBarDlg* ui;
    QButtonGroup* m_Direction;
    QButtonGroup* m_Order;
};
