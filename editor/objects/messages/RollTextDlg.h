#pragma once
#include "common/PropertyDialog.h"
#include "messages/RollText.h"

class QButtonGroup;

namespace Ui {
class RollTextDlg;
}

// The property dialog of the scrolling text (PropertyDialog): the face,
// the scroll speed and direction and the flashing on the appearance page;
// the texts per language with the text library on the text page, which
// opens on the language the object shows; the display condition.
class RollTextDlg : public PropertyDialog<RollText>
{
    Q_OBJECT
public:
    RollTextDlg(const RollText* object, QWidget* parent = nullptr);
    ~RollTextDlg() override;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    Ui::RollTextDlg* ui;
    QButtonGroup* m_Direction;
};
