/*
 * Sets up a frameless window whose title bar, at its top-left corner, closes it by signal.
 */
#include "BaseDialog.h"

#include "MyTitleBar.h"

BaseDialog::BaseDialog(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Deletes only on an accepted close; Dialog ignores its close event, so it outlives close().
    setAttribute(Qt::WA_DeleteOnClose);
}

void BaseDialog::InitTitleBar(bool takeKept)
{
    m_TitleBar = takeKept ? MyTitleBar::TakeKept(this) : nullptr;
    if (!m_TitleBar)
        m_TitleBar = new MyTitleBar(this);
    m_TitleBar->move(0, 0);
    connect(m_TitleBar, &MyTitleBar::signalButtonCloseClicked, this, &BaseDialog::onButtonCloseClicked);
}

void BaseDialog::KeepTitleBar()
{
    // Cleared once kept, so a second call does nothing.
    if (m_TitleBar && m_TitleBar->Keep())
        m_TitleBar = nullptr;
}

void BaseDialog::onButtonCloseClicked()
{
    close();
}
