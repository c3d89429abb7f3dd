#pragma once
// Stands for a screen object whose kind is not built yet: it keeps the kind,
// takes no room on the screen and draws nothing.
#include <QWidget>

class NotBuiltObject : public QWidget
{
    Q_OBJECT
public:
    NotBuiltObject(int kind, QWidget* parent);

    int Kind() const { return m_Kind; }

private:
    int m_Kind;
};
