#pragma once
#include "DialogPage.h"

#include <QList>
#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;
struct ChartValueAxis;

// A numeric axis of a chart dialog, over widgets of the dialog's own form:
// tick counts, ticks and labels shown, the labels' font size, unit and
// digits, and the range, fixed or read from two registers of one data type.
// The dialogs place its widgets under their own names (Widgets). Its
// checks are steps the dialog runs in its own order: the range registers,
// the fixed range and the unit. The registers the pickers choose are
// written at once, the rest at OK.
class ChartAxisPage : public QObject, public DialogPage
{
    Q_OBJECT
public:
    struct Widgets
    {
        QSpinBox* major = nullptr;
        QSpinBox* minor = nullptr;         // null: the axis's minor count is not edited
        QCheckBox* showScale = nullptr;
        QCheckBox* showLabels = nullptr;
        QComboBox* fontSize = nullptr;
        QLineEdit* unit = nullptr;         // null for an axis without unit and digits
        QSpinBox* totalDigits = nullptr;
        QSpinBox* fracDigits = nullptr;
        QCheckBox* adjust = nullptr;
        QComboBox* dataType = nullptr;
        QLineEdit* minValue = nullptr;
        QLineEdit* maxValue = nullptr;
        QLineEdit* minAddr = nullptr;      // the same edits as the values on the trend chart's form
        QLineEdit* maxAddr = nullptr;
        QPushButton* pickMin = nullptr;
        QPushButton* pickMax = nullptr;
        QList<QWidget*> labelRows;         // shown while labels are
        QList<QWidget*> scaleRows;         // enabled while ticks are
        QList<QWidget*> rangeRows;         // shown while the range comes from registers
    };

    // The value axis's scale, label and range widgets, which every chart
    // form names alike; the range's registers are the dialog's own.
    template<typename Form>
    static Widgets ValueAxis(Form* ui)
    {
        Widgets y;
        y.major = ui->spinNumMajorScaleY;
        y.minor = ui->spinNumMinorScaleY;
        y.showScale = ui->ckbEnShowScaleY;
        y.showLabels = ui->ckbEnShowScaleLabY;
        y.fontSize = ui->cbScaleYMarkFontSize;
        y.unit = ui->editUnit;
        y.totalDigits = ui->spinYValueTotalDigits;
        y.fracDigits = ui->spinYValueFracDigits;
        y.minValue = ui->editYAxisMinValue;
        y.maxValue = ui->editYAxisMaxValue;
        y.pickMin = ui->btnYAxisMinValueAddr;
        y.pickMax = ui->btnYAxisMaxValueAddr;
        y.labelRows = {ui->lbScaleYMarkFontSize, ui->cbScaleYMarkFontSize, ui->lbUnit, ui->editUnit,
                       ui->lbYValueTotalDigits, ui->spinYValueTotalDigits, ui->lbYValueFracDigits,
                       ui->spinYValueFracDigits};
        y.scaleRows = {ui->ckbEnShowScaleLabY, ui->cbScaleYMarkFontSize, ui->editUnit, ui->spinYValueTotalDigits,
                       ui->spinYValueFracDigits};
        return y;
    }

    // The X axis of the XY charts' forms, its range fixed or from two
    // registers of one data type.
    template<typename Form>
    static Widgets XYAxisX(Form* ui)
    {
        Widgets x;
        x.major = ui->spinNumMajorScaleX;
        x.showScale = ui->ckbEnShowScaleX;
        x.showLabels = ui->ckbEnShowScaleLabX;
        x.fontSize = ui->cbScaleXMarkFontSize;
        x.adjust = ui->ckbAdjustXAxisRange;
        x.dataType = ui->cbXAxisDataType;
        x.minValue = ui->editXAxisMinValue;
        x.maxValue = ui->editXAxisMaxValue;
        x.minAddr = ui->editXAxisMinValueAddr;
        x.maxAddr = ui->editXAxisMaxValueAddr;
        x.pickMin = ui->btnXAxisMinValueAddr;
        x.pickMax = ui->btnXAxisMaxValueAddr;
        x.labelRows = {ui->lbScaleXMarkFontSize, ui->cbScaleXMarkFontSize};
        x.scaleRows = {ui->cbScaleXMarkFontSize, ui->ckbEnShowScaleLabX};
        x.rangeRows = {ui->lbXAxisDataType,       ui->cbXAxisDataType,       ui->lbXAxisMinValueAddr,
                       ui->editXAxisMinValueAddr, ui->btnXAxisMinValueAddr, ui->lbXAxisMaxValueAddr,
                       ui->editXAxisMaxValueAddr, ui->btnXAxisMaxValueAddr};
        return x;
    }
    // The Y axis of the XY charts' forms: the value axis with its range
    // registers of their own.
    template<typename Form>
    static Widgets XYAxisY(Form* ui)
    {
        Widgets y = ValueAxis(ui);
        y.adjust = ui->ckbAdjustYAxisRange;
        y.dataType = ui->cbYAxisDataType;
        y.minAddr = ui->editYAxisMinValueAddr;
        y.maxAddr = ui->editYAxisMaxValueAddr;
        y.rangeRows = {ui->lbYAxisDataType,       ui->cbYAxisDataType,       ui->lbYAxisMinValueAddr,
                       ui->editYAxisMinValueAddr, ui->btnYAxisMinValueAddr, ui->lbYAxisMaxValueAddr,
                       ui->editYAxisMaxValueAddr, ui->btnYAxisMaxValueAddr};
        return y;
    }

    ChartAxisPage(QWidget* dialog, const Widgets& widgets);

    void Bind(ChartValueAxis* axis);
    void Load() override;
    void Connect() override;
    void WriteBack() override;

    // OK: the two range registers while the range comes from them, the
    // minimum first (or the maximum, `maxFirst`), as words of the chosen
    // data type.
    bool CheckRegisters(const QString& minLabel, const QString& maxLabel, bool maxFirst, QString* failure);
    // OK: the fixed range as decimal integers into the axis; a text that is
    // no integer is refused with `minNotNumber` or `maxNotNumber`, or reads
    // as 0 where that is empty; `notBelow` refuses a minimum not below the
    // maximum. On the trend chart's form, whose edits show the registers
    // while the range comes from them, only a fixed range is read.
    bool CheckRange(const QString& minNotNumber, const QString& maxNotNumber, const QString& notBelow,
                    QString* failure);
    // The fixed range as it stands into the axis, unchecked (a text that is
    // no integer reads as 0): a chart whose scale is hidden still draws its
    // curves over that range.
    void StoreRange();
    // OK: the unit while ticks and labels are shown may not exceed 100
    // characters; otherwise it is emptied.
    bool CheckUnit(QString* failure);

    static constexpr int MaxUnit = 100;

Q_SIGNALS:
    void changed();

private:
    bool SharedEdits() const { return m_W.minAddr == m_W.minValue; }
    void ShowRangeMode(bool registers);
    void ConnectPicker(QPushButton* button, QLineEdit* edit, bool minimum);

    QWidget* m_Dialog;
    Widgets m_W;
    ChartValueAxis* m_Axis = nullptr;
};
