#pragma once
#include "DialogPage.h"

#include <QObject>

class QBrush;
class QCheckBox;
class QColor;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;
struct ChartCursor;
struct ChartLook;

// The appearance page of the chart dialogs, over widgets of the dialog's
// own form: the axis area's colour (the object's brush) and transparency,
// the grid area's colour, the grid and scale colours, the grid lines and
// how curves are drawn; on the trend and history charts' forms also the
// scroll bar and the cursor line (its colour and its first register). The
// colours and the cursor register are written at once, the rest at OK.
class ChartLookPage : public QObject, public DialogPage
{
    Q_OBJECT
public:
    explicit ChartLookPage(QWidget* dialog);

    // The grid area's colour is `gridColour`, or the colour of `gridBrush`;
    // `scrollBar` and `cursor` only for a form with those rows.
    void Bind(QBrush* axisBrush, ChartLook* look, QColor* gridColour, QBrush* gridBrush, bool* scrollBar = nullptr,
              ChartCursor* cursor = nullptr);
    void Load() override;
    void Connect() override;
    void WriteBack() override;

    // The cursor line's register field, which the dialog checks.
    QLineEdit* CursorAddress() const { return m_CursorAddr; }
    bool CursorOn() const;

Q_SIGNALS:
    void changed();

private:
    void ShowCursorRows(bool on);
    void PickColour(QPushButton* button, QColor* colour);

    QWidget* m_Dialog;
    QPushButton* m_AxisColour;
    QSpinBox* m_Transparency;
    QPushButton* m_GridAreaColour;
    QPushButton* m_GridColour;
    QPushButton* m_ScaleColour;
    QCheckBox* m_GridX;
    QCheckBox* m_GridY;
    QCheckBox* m_Points;
    QCheckBox* m_Lines;
    QCheckBox* m_ScrollBar;
    QCheckBox* m_Cursor;
    QPushButton* m_CursorColour;
    QLineEdit* m_CursorAddr;
    QPushButton* m_CursorPick;
    QList<QWidget*> m_CursorRows;

    QBrush* m_AxisBrush = nullptr;
    ChartLook* m_Look = nullptr;
    QColor* m_GridAreaValue = nullptr;
    QBrush* m_GridAreaBrush = nullptr;
    bool* m_ScrollBarValue = nullptr;
    ChartCursor* m_CursorValue = nullptr;
};
