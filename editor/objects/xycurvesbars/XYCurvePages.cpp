/*
 * Runs the curve tabs of the XY curve chart dialog on widgets looked up by name in the dialog's
 * form. Entry i of m_Curves belongs to curve i of the bound chart, and this pairing holds in Load,
 * Connect, LayOut and WriteBack. Bind must come first, since those methods use m_Chart without a
 * test. On OK, Check computes the point addresses of the curves in use, and WriteBack then stores
 * the count and the remaining choices of every tab.
 */
#include "xycurvesbars/XYCurvePages.h"

#include "AddressFields.h"
#include "charts/ChartDialogKit.h"
#include "DialogKit.h"
#include "StcXYCurves.h"
#include "Utility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

XYCurvePages::XYCurvePages(QWidget* dialog)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_Count(DialogKit::Need<QSpinBox>(dialog, "spinNumCurves"))
    , m_Tabs(DialogKit::Need<QTabWidget>(dialog, "tabCurveSet"))
{
    // The form numbers its widgets from 1 while the list starts at 0: "editCurve3XAddr" ends up in
    // m_Curves[2], which edits curves[2].
    for (int n = 1; n <= StcXYCurves::MaxCurves; ++n) {
        const auto named = [n](const char* pattern) { return QString::fromLatin1(pattern).arg(n); };
        Curve c{};
        c.page = DialogKit::Need<QWidget>(dialog, named("tabCurve%1"));
        c.dataType = DialogKit::Need<QComboBox>(dialog, named("cbCurve%1DataType"));
        c.lineType = DialogKit::Need<QComboBox>(dialog, named("cbCurve%1LineType"));
        c.colour = DialogKit::Need<QPushButton>(dialog, named("btnCurve%1Color"));
        c.xLabel = DialogKit::Need<QLabel>(dialog, named("lbCurve%1XAddr"));
        c.x = DialogKit::Need<QLineEdit>(dialog, named("editCurve%1XAddr"));
        c.pickX = DialogKit::Need<QPushButton>(dialog, named("btnCurve%1XAddr"));
        c.y = DialogKit::Need<QLineEdit>(dialog, named("editCurve%1YAddr"));
        c.pickY = DialogKit::Need<QPushButton>(dialog, named("btnCurve%1YAddr"));
        c.yRows = {DialogKit::Need<QWidget>(dialog, named("lbCurve%1YAddr")), c.y, c.pickY};
        c.diffAddr = DialogKit::Need<QCheckBox>(dialog, named("ckbCurve%1DiffAddr"));
        c.points = DialogKit::Need<QSpinBox>(dialog, named("spinCurve%1Points"));
        AddressFields::TakeAddressCharacters(c.x);
        AddressFields::TakeAddressCharacters(c.y);
        // the chart draws its curves as lines and markers only
        DialogKit::SetVisible({DialogKit::Need<QWidget>(dialog, named("lbCurve%1Style")),
                               DialogKit::Need<QWidget>(dialog, named("cbCurve%1Style"))},
                              false);
        ChartDialogKit::FillDataTypes(c.dataType);
        ChartDialogKit::FillLineStyles(c.lineType);
        m_Curves << c;
    }
}

void XYCurvePages::Bind(StcXYCurves* curves)
{
    // The pointer is borrowed: the chart data must outlive this page, because the handlers made in
    // Connect refer into it too.
    m_Chart = curves;
}

void XYCurvePages::ShowAddressRows(const Curve& c)
{
    // In one block the X field gives the start for both values, so its label changes to the
    // neutral text and the Y row is hidden.
    const bool two = c.diffAddr->isChecked();
    c.xLabel->setText(two ? tr("X轴地址：") : tr("读取地址："));
    // the dialog sized its labels to the texts they had when it was built
    c.xLabel->adjustSize();
    DialogKit::SetVisible(c.yRows, two);
}

void XYCurvePages::ShowTabs(int count)
{
    QList<QWidget*> pages;
    for (const Curve& c : qAsConst(m_Curves))
        pages << c.page;
    // a raised count shows the page of the curve it added last
    ChartDialogKit::ShowCurveTabs(m_Tabs, pages, count, ChartDialogKit::ShownCurve::Last);
}

void XYCurvePages::Load()
{
    m_Count->setValue(m_Chart->numCurves);
    // All tabs are loaded, also those above the count, so raising the count shows each curve's
    // stored values.
    for (int i = 0; i < m_Curves.size(); ++i) {
        const Curve& c = m_Curves.at(i);
        const StcXYCurve& curve = m_Chart->curves[size_t(i)];
        c.dataType->setCurrentIndex(curve.dataType);
        // The stored line style is used directly as the position in the list, as is the data type.
        // The order in which the lists are filled must therefore match the stored numbers.
        c.lineType->setCurrentIndex(curve.pen.lineStyle);
        Utility::SetBtnColor(c.colour, curve.pen.colour);
        c.diffAddr->setChecked(curve.diffAddr);
        c.points->setValue(curve.points);
        // A damaged curve may have an empty list, and front() must not be called on one; the field
        // then keeps its text.
        if (!curve.xAddrs.empty())
            AddressFields::Show(c.x, curve.xAddrs.front());
        if (!curve.yAddrs.empty())
            AddressFields::Show(c.y, curve.yAddrs.front());
        ShowAddressRows(c);
    }
    ShowTabs(m_Chart->numCurves);
}

void XYCurvePages::Connect()
{
    connect(m_Count, QOverload<int>::of(&QSpinBox::valueChanged), this, &XYCurvePages::ShowTabs);
    for (int i = 0; i < m_Curves.size(); ++i) {
        const Curve& c = m_Curves.at(i);
        // A reference to the chart's own curve, so the handlers that capture it reach the stored
        // data and not a local that ends with the loop.
        StcXYCurve& curve = m_Chart->curves[size_t(i)];
        connect(c.diffAddr, &QCheckBox::stateChanged, this, [this, i] { ShowAddressRows(m_Curves.at(i)); });
        // the pickers edit the first point's registers
        connect(c.pickX, &QPushButton::clicked, this, [this, edit = c.x, &curve] {
            // The first address is looked up at each click and not captured once, because
            // SetPointCount may resize the list and move its elements in between.
            if (!curve.xAddrs.empty() && AddressFields::Pick(m_Dialog, &curve.xAddrs.front(), edit))
                Q_EMIT changed();
        });
        connect(c.pickY, &QPushButton::clicked, this, [this, edit = c.y, &curve] {
            if (!curve.yAddrs.empty() && AddressFields::Pick(m_Dialog, &curve.yAddrs.front(), edit))
                Q_EMIT changed();
        });
        // The colour is a member of the curve itself and not a list element, so its pointer can be
        // captured once.
        connect(c.colour, &QPushButton::clicked, this, [this, button = c.colour, colour = &curve.pen.colour] {
            if (DialogKit::PickColour(m_Dialog, button, colour))
                Q_EMIT changed();
        });
    }
}

int XYCurvePages::ChosenCount() const
{
    return qMin(m_Count->value(), int(StcXYCurves::MaxCurves));
}

// Works out every point of one curve from the texts in the form. For a type of two words starting
// at decimal register 10, one block gives X 10, Y 12, then X 14, Y 16. Two blocks step each list
// by 2 from its own start. A failure leaves the points up to there already changed.
bool XYCurvePages::LayOut(int index, QString* failure)
{
    const Curve& c = m_Curves.at(index);
    // Both lists get the chosen length first, since the code below indexes them and takes the
    // front of X.
    if (!m_Chart->SetPointCount(index, c.points->value())) {
        *failure = tr("检测曲线地址失败");
        return false;
    }
    StcXYCurve& curve = m_Chart->curves[size_t(index)];
    // A list with nothing selected reports -1, which becomes type 0.
    const quint8 dataType = quint8(qMax(c.dataType->currentIndex(), 0));
    const int words = Utility::GetRegCount(dataType);
    const QList<ushort> types{ushort(dataType)};
    const QString xLabel = tr("曲线%1 （X轴）读取地址").arg(index + 1);
    const QString yLabel = tr("曲线%1 Y轴读取地址").arg(index + 1);
    const bool two = c.diffAddr->isChecked();
    QString xText = c.x->text();
    QString yText = c.y->text();
    if (!two) {
        // X and Y side by side: Y is the next value after X
        QString unused;
        // The result is ignored on purpose: the same text is parsed again for point 0 below, where
        // a failure is reported before the Y text derived here is used.
        Utility::ParseAddrText(true, xText, curve.xAddrs.front(), unused, &types);
        yText = Utility::GetAddrText(Utility::OffsetWordAddr(curve.xAddrs.front(), words));
    }
    // each point in the register's own radix after the one before, parsed
    // again so that a block past the register's end fails where it leaves
    const int step = two ? words : 2 * words;
    for (int j = 0; j < curve.points; ++j) {
        // words, also where a chart stored its points as bits
        curve.xAddrs[size_t(j)].wordFlag = true;
        curve.yAddrs[size_t(j)].wordFlag = true;
        // The string goes in as the field's label and comes back as the message, so each parse
        // gets a fresh copy.
        QString xError = xLabel;
        if (!Utility::ParseAddrText(true, xText, curve.xAddrs[size_t(j)], xError, &types)) {
            *failure = xError;
            return false;
        }
        QString yError = yLabel;
        if (!Utility::ParseAddrText(true, yText, curve.yAddrs[size_t(j)], yError, &types)) {
            *failure = yError;
            return false;
        }
        // The texts made after the last point are never parsed, so a block that ends exactly on
        // the register's last value is still accepted.
        xText = Utility::GetAddrText(Utility::OffsetWordAddr(curve.xAddrs[size_t(j)], step));
        yText = Utility::GetAddrText(Utility::OffsetWordAddr(curve.yAddrs[size_t(j)], step));
    }
    return true;
}

bool XYCurvePages::Check(QString* failure)
{
    // Curves above the count are not tested, so a bad address on a hidden tab does not block OK.
    for (int i = 0; i < ChosenCount(); ++i) {
        if (!LayOut(i, failure))
            return false;
    }
    return true;
}

void XYCurvePages::WriteBack()
{
    // The clamped count is stored, the same one Check used, so the curves in use are those whose
    // points were laid out.
    m_Chart->numCurves = qint16(ChosenCount());
    for (int i = 0; i < m_Curves.size(); ++i) {
        const Curve& c = m_Curves.at(i);
        StcXYCurve& curve = m_Chart->curves[size_t(i)];
        curve.diffAddr = c.diffAddr->isChecked();
        // the curves above the count keep lists of their own count
        m_Chart->SetPointCount(i, c.points->value());
        // As with the data type, no selection is stored as 0 and not as -1, which would wrap to
        // 255 in a quint8.
        curve.pen.lineStyle = quint8(qMax(c.lineType->currentIndex(), 0));
        curve.dataType = quint8(qMax(c.dataType->currentIndex(), 0));
    }
}
