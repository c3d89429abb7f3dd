#pragma once
// The U-disk message: the stick cannot be used (kind 1) or was recognised
// (kind 2). Non-modal; Ok records it as closed in the panel settings.
#include <QMessageBox>

class UdiskWaringMsg : public QMessageBox
{
    Q_OBJECT
public:
    enum Kind : quint16 { Unsupported = 1, Recognised = 2 };

    explicit UdiskWaringMsg(quint16 kind, QWidget* parent = nullptr);

public Q_SLOTS:
    void slotClickedOk();
};
