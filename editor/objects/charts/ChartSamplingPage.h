#pragma once
#include "DialogPage.h"

#include <QList>
#include <QObject>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;
struct StcAddr;
struct StcTrendBuffer;

// How a trend or XY trend chart's buffer samples, over widgets of the
// dialog's own form: the period, the records kept per curve, and the read
// and clear trigger bits with their auto-reset. The trigger bits are
// written at once by their pickers and parsed at OK while their boxes are
// checked; a trigger bit whose box is off keeps its register.
class ChartSamplingPage : public QObject, public DialogPage
{
    Q_OBJECT
public:
    explicit ChartSamplingPage(QWidget* dialog);

    void Bind(StcTrendBuffer* buffer);
    void Load() override;
    void Connect() override;
    void WriteBack() override;

    // OK: the read trigger bit, then the clear trigger bit, each while its
    // box is checked.
    bool CheckTriggers(QString* failure);
    // OK: the records per curve times `curves` may not exceed 10000; else
    // `refusal` with %1 the limit.
    bool CheckRecordBudget(int curves, const QString& refusal, QString* failure) const;

    static constexpr int MaxRecords = 10000;

Q_SIGNALS:
    void changed();

private:
    struct Trigger
    {
        QCheckBox* used;
        QLineEdit* edit;
        QPushButton* pick;
        QCheckBox* autoReset;
        QList<QWidget*> rows;
    };
    Trigger FindTrigger(const char* name);
    void ConnectTrigger(const Trigger& trigger, StcAddr StcTrendBuffer::*address);

    QWidget* m_Dialog;
    QSpinBox* m_Period;
    QSpinBox* m_Records;
    Trigger m_Read;
    Trigger m_Clear;
    StcTrendBuffer* m_Buffer = nullptr;
};
