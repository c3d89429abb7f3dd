#pragma once
// What the chart dialogs fill and switch alike: their lists of data types,
// font sizes and line styles, the curve tabs of the curves in use, the
// fraction digits that stay below the total, and the validators of fixed
// numbers and of register texts. All static.
#include <QCoreApplication>
#include <QList>
#include <QString>

class QColor;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QWidget;

class ChartDialogKit
{
    Q_DECLARE_TR_FUNCTIONS(ChartDialogKit)

public:
    ChartDialogKit() = delete;

    // The value data types, the index the EnumDataType code: 16-bit and
    // 32-bit unsigned and signed, BCD and float; `count` of them.
    static void FillDataTypes(QComboBox* box, int count = 7);
    // The editor's font sizes "5" to "150".
    static void FillFontSizes(QComboBox* box);
    // The item showing `size`; a size the list lacks leaves the box as it is.
    static void ShowFontSize(QComboBox* box, int size);
    // The line styles 0 to 8 with their pictures.
    static void FillLineStyles(QComboBox* box);
    // The fraction digits stay below the total: their maximum is total - 1.
    static void LimitFraction(QSpinBox* total, QSpinBox* fraction, int value);
    // Which curve's tab a rebuilt tab row shows.
    enum class ShownCurve { First, Last };
    // The tabs of curves 1 to `count` ("曲线1" ...), in this order, showing
    // the first curve's or the last one's; none for a count outside 1..6.
    // The widgets of the other tabs keep their values.
    static void ShowCurveTabs(QTabWidget* tabs, const QList<QWidget*>& pages, int count, ShownCurve shown);
    // A fixed integer between `bottom` and `top`, or a register text (a
    // register on a connection takes its number and a backslash).
    static void TakeInteger(QLineEdit* edit, double bottom, double top);
    static void TakeRegister(QLineEdit* edit);
    // The decimal integer a field holds; 0 for a text that is none.
    static qint64 IntegerOf(const QLineEdit* edit, bool* ok = nullptr);
};
