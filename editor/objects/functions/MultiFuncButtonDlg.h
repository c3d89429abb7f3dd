#pragma once
#include "common/PropertyDialog.h"
#include "functions/MultiFuncButton.h"

class QListWidgetItem;

namespace Ui {
class MultiFuncButtonDlg;
}

// Property dialog of the multi-function button (PropertyDialog): its own
// page is the step editor, the seven step kinds on offer and the button's
// steps in their order, each row paired with the step at its position.
// Adding, deleting and editing a step (in the step dialog of its kind)
// change the edited value at once; Cancel drops them with the rest.
class MultiFuncButtonDlg : public PropertyDialog<MultiFuncButton>
{
    Q_OBJECT
public:
    MultiFuncButtonDlg(const MultiFuncButton* object, QWidget* parent = nullptr);
    ~MultiFuncButtonDlg() override;

public Q_SLOTS:
    // A step of the offered kind that is current, within the limits (eight
    // steps, one frame jump, one user input).
    void AddMultiFunc();
    // The current step in the step dialog of its kind.
    void EditMultiFunc();
    void btnDeleteFuncClicked();

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override {}

private:
    // When a row's text is made: its words differ a little at each moment.
    enum class Moment { Opened, Added, Edited };
    static QString RowText(const StcMultiFunc& step, Moment moment);

    Ui::MultiFuncButtonDlg* ui;
};
