#pragma once
#include "DialogPage.h"

#include <QObject>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QWidget;
struct FlowControls;

// What the two flow blocks' dialogs edit alike, on the widgets of the same
// names in either form: the flow direction, the direction control bit
// (its rows shown only while it is switched on) and the fixed or register
// speed (the fixed speeds shown with the one, the register field with the
// other). The direction and the speed are written at once; the direction
// bit's switch and valid state only by OK. The address fields are the
// dialog's, checked from its address table.
//
// Use, in the dialog's constructor (before Finish):
//   m_Flow = AddPage(new FlowControlsPage(this, picker))->Bind(&d, &d.towardEnd, false);
class FlowControlsPage : public QObject, public DialogPage
{
    Q_OBJECT
public:
    // Runs the address picker for the table's address that `edit` shows.
    using AddressPicker = std::function<bool(QLineEdit*)>;

    FlowControlsPage(QWidget* dialog, const AddressPicker& pickAddress);

    // `direction` is the direction property; `firstChoice` its value for
    // the first direction button ("rdoFlowLeft").
    FlowControlsPage* Bind(FlowControls* controls, bool* direction, bool firstChoice);

    void Load() override;
    void Connect() override;
    void WriteBack() override;
    // The choices that decide which addresses OK checks, as the widgets
    // hold them now.
    void ReadChoices(FlowControls& controls) const;

Q_SIGNALS:
    void changed();

private:
    QButtonGroup* Group(std::initializer_list<const char*> buttons);
    void ShowRows();

    QWidget* m_Dialog;
    AddressPicker m_Pick;
    FlowControls* m_Controls = nullptr;
    bool* m_Direction = nullptr;
    bool m_FirstChoice = false;
    QButtonGroup* m_DirectionGroup;
    QButtonGroup* m_ValidStateGroup;
    QButtonGroup* m_SpeedKindGroup;
    QButtonGroup* m_FixedSpeedGroup;
    QCheckBox* m_DirectionBit;
};
