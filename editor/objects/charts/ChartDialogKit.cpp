/*
 * Sets up combo boxes, spin boxes, curve tabs and line edits for the chart dialogs through static
 * helpers that work straight on the widgets handed to them. ShowFontSize looks its size up among
 * the items in the box, so the box has to be filled first.
 */
#include "charts/ChartDialogKit.h"

#include "EditorGlobals.h"
#include "MyDoubleValidator.h"
#include "Utility.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>

void ChartDialogKit::FillDataTypes(QComboBox* box, int count)
{
    // Reordering the names would change the code each index stands for. A smaller count only cuts
    // the tail: 3 leaves indexes 0 to 2.
    const QStringList names{tr("16位正整数"), tr("32位正整数"), tr("16位整数"),       tr("32位整数"),
                            tr("16位BCD正整数"), tr("32位BCD正整数"), tr("32位浮点数")};
    box->addItems(names.mid(0, count));
}

void ChartDialogKit::FillFontSizes(QComboBox* box)
{
    box->addItems(g_FontSizeList);
}

void ChartDialogKit::ShowFontSize(QComboBox* box, int size)
{
    const int at = box->findText(QString::number(size));
    if (at >= 0)
        box->setCurrentIndex(at);
}

void ChartDialogKit::FillLineStyles(QComboBox* box)
{
    Utility::InitPenCombo(box);
}

void ChartDialogKit::LimitFraction(QSpinBox* total, QSpinBox* fraction, int value)
{
    // A lower maximum also pulls the current fraction down: with 4 digits set, a value of 3 leaves
    // 2. This is done before the total's change signal goes out.
    fraction->setMaximum(value - 1);
    total->setValue(value);
}

void ChartDialogKit::ShowCurveTabs(QTabWidget* tabs, const QList<QWidget*>& pages, int count, ShownCurve shown)
{
    // removeTab takes a page out of the row without deleting it.
    while (tabs->count() > 0)
        tabs->removeTab(0);
    if (count < 1 || count > pages.size())
        return;
    // Inserting at the front from the last curve down leaves curve 1 leftmost.
    for (int i = count; i >= 1; --i)
        tabs->insertTab(0, pages.at(i - 1), tr("曲线%1").arg(i));
    tabs->setCurrentIndex(shown == ShownCurve::First ? 0 : count - 1);
}

void ChartDialogKit::TakeInteger(QLineEdit* edit, double bottom, double top)
{
    edit->setValidator(new MyDoubleValidator(bottom, top, 0, edit));
}

void ChartDialogKit::TakeRegister(QLineEdit* edit)
{
    // The validator matches the whole text, so the pattern needs no leading anchor.
    static const QRegularExpression registerText(QStringLiteral("[A-Za-z0-9_\\\\:]+$"));
    edit->setValidator(new QRegularExpressionValidator(registerText, edit));
}

qint64 ChartDialogKit::IntegerOf(const QLineEdit* edit, bool* ok)
{
    bool number = false;
    const qint64 value = edit->text().trimmed().toLongLong(&number);
    if (ok)
        *ok = number;
    return number ? value : 0;
}
