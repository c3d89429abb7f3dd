#pragma once
#include <QWidget>

namespace Ui {
class PressTimeRow;
}

// The minimum press time of an object dialog's touch page, in units of
// 100 ms (0 to 70).
class PressTimeRow : public QWidget
{
    Q_OBJECT
public:
    explicit PressTimeRow(QWidget* parent = nullptr);
    ~PressTimeRow() override;

    void Load(int units);
    quint8 Value() const;

private:
    Ui::PressTimeRow* ui;
};
