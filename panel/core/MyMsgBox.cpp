#include "MyMsgBox.h"

#include <QPushButton>

MyMsgBox::MyMsgBox(bool* busy)
    : QMessageBox(nullptr)
    , m_Busy(busy)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* ok = addButton(QMessageBox::Ok);
    connect(ok, &QPushButton::clicked, this, &MyMsgBox::slotClickedOk);
}

void MyMsgBox::slotClickedOk()
{
    if (m_Busy)
        *m_Busy = false;
    close();
}
