/*
 * Ties the Ok button to the caller's flag, which may be null.
 */
#include "MyMsgBox.h"

#include "BoxButtons.h"

#include <QPushButton>

MyMsgBox::MyMsgBox(bool* busy)
    : QMessageBox(nullptr)
    , m_Busy(busy)
{
    // close() deletes the box, so create it with new.
    setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* ok = addButton(QMessageBox::Ok);
    BoxButtons::Name(this);
    connect(ok, &QPushButton::clicked, this, &MyMsgBox::slotClickedOk);
}

void MyMsgBox::slotClickedOk()
{
    if (m_Busy)
        *m_Busy = false;
    close();
}
