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

    void InitTitleBar();
    MyTitleBar* TitleBar() const { return m_TitleBar; }

public Q_SLOTS:
    void onButtonCloseClicked();

protected:
    MyTitleBar* m_TitleBar = nullptr;
};
