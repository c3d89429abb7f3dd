#pragma once
// The frameless base of the panel's pop-up and system windows; it owns the
// title bar of a window that has one.
#include <QWidget>

class MyTitleBar;

class BaseDialog : public QWidget
{
    Q_OBJECT
public:
    explicit BaseDialog(QWidget* parent);

    // The title bar: one kept from a window that went (MyTitleBar::Keep)
    // when takeKept, or a new one.
    void InitTitleBar(bool takeKept = false);
    // Offers the title bar to be kept as the window goes.
    void KeepTitleBar();
    MyTitleBar* TitleBar() const { return m_TitleBar; }

public Q_SLOTS:
    void onButtonCloseClicked();

protected:
    MyTitleBar* m_TitleBar = nullptr;
};
