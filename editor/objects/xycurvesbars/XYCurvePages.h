#pragma once
#include "DialogPage.h"

#include <QList>
#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;
struct StcAddr;
struct StcXYCurves;

// The curves of an XY curve chart dialog, over widgets of its own form:
// the curve count and one tab per curve in use, each with the curve's data
// type, line style, colour, point count and its first X register (and the
// first Y register where X and Y come from two blocks). OK lays the points
// out from the first registers, in the register's own radix: with two
// blocks X and Y each advance by one value, in one block they stand side
// by side. Lowering the count hides tabs; their widgets keep their values,
// which OK stores. The colours and the first registers the pickers choose
// are written at once.
class XYCurvePages : public QObject, public DialogPage
{
    Q_OBJECT
public:
    explicit XYCurvePages(QWidget* dialog);

    void Bind(StcXYCurves* curves);
    void Load() override;
    void Connect() override;
    // OK: the points of the curves the count says, in curve order, each
    // parsed as a word of the curve's chosen data type; a block that runs
    // past its register's range fails at its first point outside.
    bool Check(QString* failure) override;
    void WriteBack() override;

    int ChosenCount() const;

Q_SIGNALS:
    void changed();

private:
    struct Curve
    {
        QWidget* page;
        QComboBox* dataType;
        QComboBox* lineType;
        QPushButton* colour;
        QLabel* xLabel;
        QLineEdit* x;
        QPushButton* pickX;
        QList<QWidget*> yRows;
        QLineEdit* y;
        QPushButton* pickY;
        QCheckBox* diffAddr;
        QSpinBox* points;
    };
    // "X轴地址：" and the Y row with two blocks, "读取地址：" alone with one.
    void ShowAddressRows(const Curve& c);
    void ShowTabs(int count);
    bool LayOut(int index, QString* failure);

    QWidget* m_Dialog;
    QSpinBox* m_Count;
    QTabWidget* m_Tabs;
    QList<Curve> m_Curves;
    StcXYCurves* m_Chart = nullptr;
};
