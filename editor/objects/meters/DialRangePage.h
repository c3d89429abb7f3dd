#pragma once
#include "DialogPage.h"

#include <QList>
#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// The value range of the meter's and the sector diagram's dialogs, on the
// widgets of the same names in either form: the data type (five types),
// the register values at the two ends of the range and, on the sector
// diagram's range tab, the two limits whose parts of the sector have
// colours of their own. Choosing a data type gives the edits its
// validators and its whole span. OK refuses empty or misordered values,
// compared as numbers of the chosen type.
//
// In the dialog's constructor:
//   m_Range = AddPage(new DialRangePage(this, withLimits));
//   m_Range->Bind(&d.dataType, &d.rangeMinValue, &d.rangeMaxValue[, &d.overRangeColor, &d.lowerLimitValue, ...]);
class DialRangePage : public QObject, public DialogPage
{
    Q_OBJECT
public:
    DialRangePage(QWidget* dialog, bool withLimits);

    void Bind(quint8* dataType, QString* rangeMin, QString* rangeMax, bool* limitsUsed = nullptr,
              QString* lowerLimit = nullptr, QString* upperLimit = nullptr);
    void Load() override;
    void Connect() override;
    // The range's refusals; the limits' are CheckLimits.
    bool Check(QString* failure) override;
    bool CheckLimits(QString* failure);
    void WriteBack() override;

    // The data type chosen (EnumDataType).
    quint8 ChosenDataType() const;

Q_SIGNALS:
    void changed();

private:
    void DataTypeChosen(const QString& name);
    // Whether the maximum's text is above the minimum's (`orEqual`: not
    // below it), as numbers of the chosen type.
    bool Ordered(const QLineEdit* low, const QLineEdit* high, bool orEqual) const;

    bool m_WithLimits;
    QComboBox* m_DataType;
    QLineEdit* m_Min;
    QLineEdit* m_Max;
    QCheckBox* m_LimitsUsed = nullptr;
    QLineEdit* m_Lower = nullptr;
    QLineEdit* m_Upper = nullptr;
    QList<QWidget*> m_LimitRows;
    quint8* m_Type = nullptr;
    QString* m_RangeMin = nullptr;
    QString* m_RangeMax = nullptr;
    bool* m_Used = nullptr;
    QString* m_LowerLimit = nullptr;
    QString* m_UpperLimit = nullptr;
};
