#include "BaseDialog.h"

#include "MyTitleBar.h"

BaseDialog::BaseDialog(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
}

void BaseDialog::InitTitleBar()
{
    m_TitleBar = new MyTitleBar(this);
    m_TitleBar->move(0, 0);
    connect(m_TitleBar, &MyTitleBar::signalButtonCloseClicked, this, &BaseDialog::onButtonCloseClicked);
}

void BaseDialog::onButtonCloseClicked()
{
    close();
}
