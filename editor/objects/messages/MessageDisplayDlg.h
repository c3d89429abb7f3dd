#pragma once
#include "lamps/MultiStateDialog.h"
#include "messages/MessageDisplay.h"

namespace Ui {
class MessageDisplayDlg;
}

// The property dialog of the message display (MultiStateDialog): its own
// page holds the data type and the monitor address; the appearance page is
// MultiStatePages without pictures, with each state's display way and
// speed; the display page holds the display condition.
class MessageDisplayDlg : public MultiStateDialog<MessageDisplay>
{
    Q_OBJECT
public:
    MessageDisplayDlg(const MessageDisplay* object, QWidget* parent = nullptr);
    ~MessageDisplayDlg() override;

public Q_SLOTS:
    void cbDataTypeIndexChanged(int index);
    void btnReadAddrClicked();

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override {}

private:
    Ui::MessageDisplayDlg* ui;
};
