#pragma once
#include "common/LimitPair.h"
#include "common/PropertyDialog.h"
#include "xycurvesbars/BarChart.h"

class QButtonGroup;

namespace Ui {
class BarChartDlg;
}

// The property dialog of the bar graph (PropertyDialog): on the basic tab
// the data type, the register shown, the range (constants or registers)
// and the flashing rows; on the appearance tab the style (BarChartShapeDlg),
// colours, growth direction and the scale; on the range tab the limits
// with their colours; the display condition. The styles of the tank
// pictures allow only the growth directions their windows have, and the
// scale stands beside the bar, never along its growth.
class BarChartDlg : public PropertyDialog<BarChart>
{
    Q_OBJECT
public:
    BarChartDlg(const BarChart* object, QWidget* parent = nullptr);
    ~BarChartDlg() override;

    // The full span the range's constants take for a data type.
    static QStringList FullRange(quint8 dataType);

public Q_SLOTS:
    void btnShapeClicked();
    // Enables the directions and scale places the style allows and moves
    // what it no longer allows (styles 0 to 31).
    void slotShapeItemClicked(int style);
    void slotBtngpGrowDirectionClicked(int direction);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(BarChartData& data) const override;

private:
    void LoadOwn();
    void ConnectOwn();
    quint8 ChosenDataType() const;
    // The constants' validators of the data type; the range's constants
    // take the type's full span.
    void DataTypeChosen(const QString& name);
    // The scale's rows, and its values' rows, as the boxes say.
    void ShowScaleRows();
    // The scale's place: along the side of a vertical bar, above or below a
    // horizontal one.
    void EnableScalePlaces(int direction);
    void CheckPlace(QButtonGroup* group, int id);
    bool CheckScaleValues(QString* failure) const;

    Ui::BarChartDlg* ui;
    LimitPair m_Range;
    LimitPair m_Limits;
    QButtonGroup* m_Growth;
    QButtonGroup* m_ScalePlace;
};
