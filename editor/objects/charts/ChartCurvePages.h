#pragma once
#include "DialogPage.h"

#include <QList>
#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;
struct StcAddr;
struct StcTrendBuffer;

// The curves of a trend or XY trend chart, over widgets of the dialog's
// own form: the curve count and one tab per curve in use, each with the
// curve's data type, line style, colour and register (of an XY trend chart
// an X and a Y register; of a trend chart also whether the area under the
// curve is filled). Lowering the count hides tabs; their widgets keep
// their values, which OK stores. The colours and the registers the
// pickers choose are written at once.
class ChartCurvePages : public QObject, public DialogPage
{
    Q_OBJECT
public:
    enum Kind { Trend, XY };

    ChartCurvePages(QWidget* dialog, Kind kind);

    void Bind(StcTrendBuffer* buffer);
    void Load() override;
    void Connect() override;
    void WriteBack() override;

    // OK: the registers of the curves the count says, in curve order, as
    // words of each curve's chosen data type.
    bool CheckAddresses(QString* failure);
    // The curve count and the data types as the widgets hold them now.
    int ChosenCount() const;
    QList<quint8> ChosenDataTypes() const;

Q_SIGNALS:
    void changed();

private:
    struct Curve
    {
        QWidget* page;
        QComboBox* dataType;
        QComboBox* lineType;
        QPushButton* colour;
        QComboBox* fill;
        QLineEdit* value;
        QPushButton* pickValue;
        QLineEdit* x;
        QPushButton* pickX;
    };
    bool CheckAddress(QLineEdit* edit, StcAddr& addr, const QComboBox* dataType, const QString& label,
                      QString* failure);
    void ConnectPicker(QPushButton* button, QLineEdit* edit, StcAddr* addr);
    void ShowTabs(int count);

    QWidget* m_Dialog;
    Kind m_Kind;
    QSpinBox* m_Count;
    QTabWidget* m_Tabs;
    QList<Curve> m_Curves;
    StcTrendBuffer* m_Buffer = nullptr;
};
