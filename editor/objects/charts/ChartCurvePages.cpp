/*
 * Edits the curves of a StcTrendBuffer through widgets looked up by name in the dialog's form. The
 * constructor collects one widget set for each curve the buffer can hold, and both chart kinds
 * then share the same code, an XY chart keeping its Y register in the `value` members. Bind must
 * come before Load, Connect, CheckAddresses and WriteBack, which use m_Buffer without a null test.
 * The count box drives which tabs are visible and how many curves are checked, while Load and
 * WriteBack handle every curve.
 */
#include "charts/ChartCurvePages.h"

#include "AddressFields.h"
#include "charts/ChartDialogKit.h"
#include "DialogKit.h"
#include "StcTrendBuffer.h"
#include "Utility.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

ChartCurvePages::ChartCurvePages(QWidget* dialog, Kind kind)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_Kind(kind)
    , m_Count(DialogKit::Need<QSpinBox>(dialog, "spinNumCurves"))
    , m_Tabs(DialogKit::Need<QTabWidget>(dialog, "tabCurveSet"))
{
    // Widget names count from 1 but the lists from 0: tabCurve1 belongs to m_Curves[0] and to the
    // buffer's curves[0].
    for (int n = 1; n <= StcTrendBuffer::MaxCurves; ++n) {
        const auto named = [n](const char* pattern) { return QString::fromLatin1(pattern).arg(n); };
        // The braces set every pointer to null. `x` and `pickX` stay null on a trend chart, and
        // Load and Connect test them to skip the X register.
        Curve c{};
        c.page = DialogKit::Need<QWidget>(dialog, named("tabCurve%1"));
        c.dataType = DialogKit::Need<QComboBox>(dialog, named("cbCurve%1DataType"));
        c.lineType = DialogKit::Need<QComboBox>(dialog, named("cbCurve%1LineType"));
        c.colour = DialogKit::Need<QPushButton>(dialog, named("btnCurve%1Color"));
        c.fill = DialogKit::Need<QComboBox>(dialog, named("cbCurve%1Style"));
        if (kind == Trend) {
            c.value = DialogKit::Need<QLineEdit>(dialog, named("editCurve%1Addr"));
            c.pickValue = DialogKit::Need<QPushButton>(dialog, named("btnCurve%1Addr"));
        } else {
            c.value = DialogKit::Need<QLineEdit>(dialog, named("editCurve%1YAddr"));
            c.pickValue = DialogKit::Need<QPushButton>(dialog, named("btnCurve%1YAddr"));
            c.x = DialogKit::Need<QLineEdit>(dialog, named("editCurve%1XAddr"));
            c.pickX = DialogKit::Need<QPushButton>(dialog, named("btnCurve%1XAddr"));
            // the XY trend chart does not fill under its curves
            DialogKit::SetVisible({c.fill, DialogKit::Need<QWidget>(dialog, named("lbCurve%1Style"))}, false);
        }
        ChartDialogKit::FillDataTypes(c.dataType);
        ChartDialogKit::FillLineStyles(c.lineType);
        // The order matters: Load and WriteBack treat index 1 as filled.
        c.fill->addItems({tr("不填充"), tr("填充")});
        m_Curves << c;
    }
}

void ChartCurvePages::Bind(StcTrendBuffer* buffer)
{
    m_Buffer = buffer;
}

void ChartCurvePages::Load()
{
    m_Count->setValue(m_Buffer->curveCount);
    // Curves beyond the count are loaded too, so raising the count reveals their stored settings
    // and WriteBack does not overwrite them with blank widgets.
    for (int i = 0; i < m_Curves.size(); ++i) {
        const Curve& c = m_Curves.at(i);
        const StcTrendCurve& curve = m_Buffer->curves[i];
        c.dataType->setCurrentIndex(curve.dataType);
        c.lineType->setCurrentIndex(curve.pen.lineStyle);
        Utility::SetBtnColor(c.colour, curve.pen.colour);
        c.fill->setCurrentIndex(curve.pen.fill ? 1 : 0);
        // the trend chart shows a curve's register even when it is empty
        AddressFields::Show(c.value, curve.valueAddr, m_Kind == Trend);
        if (c.x)
            AddressFields::Show(c.x, curve.xAddr);
    }
    // Needed even though the count was set above, because setValue emits nothing for an unchanged
    // value and Connect may not have run yet.
    ShowTabs(m_Buffer->curveCount);
}

// The trend chart's dialog shows the page of the last curve, the one a
// raised count just added; the XY trend chart's the first curve's.
void ChartCurvePages::ShowTabs(int count)
{
    QList<QWidget*> pages;
    for (const Curve& c : qAsConst(m_Curves))
        pages << c.page;
    ChartDialogKit::ShowCurveTabs(m_Tabs, pages, count,
                                  m_Kind == Trend ? ChartDialogKit::ShownCurve::Last
                                                  : ChartDialogKit::ShownCurve::First);
}

void ChartCurvePages::ConnectPicker(QPushButton* button, QLineEdit* edit, StcAddr* addr)
{
    // `addr` is captured as a pointer, so the bound buffer has to outlive this page's connections.
    connect(button, &QPushButton::clicked, this, [this, edit, addr] {
        if (AddressFields::Pick(m_Dialog, addr, edit))
            Q_EMIT changed();
    });
}

void ChartCurvePages::Connect()
{
    connect(m_Count, QOverload<int>::of(&QSpinBox::valueChanged), this, &ChartCurvePages::ShowTabs);
    for (int i = 0; i < m_Curves.size(); ++i) {
        const Curve& c = m_Curves.at(i);
        // The pickers stay tied to the buffer bound at this moment; a later Bind does not redirect
        // them.
        StcTrendCurve& curve = m_Buffer->curves[i];
        ConnectPicker(c.pickValue, c.value, &curve.valueAddr);
        if (c.pickX)
            ConnectPicker(c.pickX, c.x, &curve.xAddr);
        // The button and the colour's address are captured by value, as the references `c` and
        // `curve` end with each pass of the loop.
        connect(c.colour, &QPushButton::clicked, this, [this, button = c.colour, colour = &curve.pen.colour] {
            if (DialogKit::PickColour(m_Dialog, button, colour))
                Q_EMIT changed();
        });
    }
}

int ChartCurvePages::ChosenCount() const
{
    // The cap keeps callers within m_Curves even if the form's count box allows a larger number.
    return qMin(m_Count->value(), int(StcTrendBuffer::MaxCurves));
}

QList<quint8> ChartCurvePages::ChosenDataTypes() const
{
    QList<quint8> types;
    for (int i = 0; i < ChosenCount(); ++i)
        types << quint8(m_Curves.at(i).dataType->currentIndex());
    return types;
}

bool ChartCurvePages::CheckAddress(QLineEdit* edit, StcAddr& addr, const QComboBox* dataType, const QString& label,
                                   QString* failure)
{
    const QList<ushort> types{ushort(dataType->currentIndex())};
    return AddressFields::Parse(true, edit, addr, label, failure, &types);
}

bool ChartCurvePages::CheckAddresses(QString* failure)
{
    // Curves past the count are skipped, so an empty register on a hidden tab cannot block OK. The
    // first refusal ends the loop and leaves its text in `failure`.
    for (int i = 0; i < ChosenCount(); ++i) {
        const Curve& c = m_Curves.at(i);
        StcTrendCurve& curve = m_Buffer->curves[i];
        if (m_Kind == Trend) {
            if (!CheckAddress(c.value, curve.valueAddr, c.dataType, tr("曲线%1读取地址").arg(i + 1), failure))
                return false;
            continue;
        }
        // X is checked before Y, and both must suit the curve's single data type.
        if (!CheckAddress(c.x, curve.xAddr, c.dataType, tr("曲线%1 X轴读取地址").arg(i + 1), failure)
            || !CheckAddress(c.value, curve.valueAddr, c.dataType, tr("曲线%1 Y轴读取地址").arg(i + 1), failure))
            return false;
    }
    return true;
}

void ChartCurvePages::WriteBack()
{
    // Registers and colours are absent here because the pickers and CheckAddresses already work on
    // the buffer itself.
    m_Buffer->curveCount = quint8(m_Count->value());
    for (int i = 0; i < m_Curves.size(); ++i) {
        const Curve& c = m_Curves.at(i);
        StcTrendCurve& curve = m_Buffer->curves[i];
        curve.dataType = quint8(c.dataType->currentIndex());
        curve.pen.lineStyle = quint8(c.lineType->currentIndex());
        // An XY chart hides the fill list, so its stored fill flag is left as it was.
        if (m_Kind == Trend)
            curve.pen.fill = c.fill->currentIndex() == 1;
    }
}
