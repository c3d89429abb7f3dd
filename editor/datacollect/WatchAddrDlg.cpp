/*
 * Works on padded copies of two parallel lists, so index k means the same group in the addresses,
 * the types and the numbered widgets. The constructor fills the widgets and then fires each type
 * box once, which sets the word flag that accept() later parses with. Only accept() writes to the
 * caller's lists, which must therefore outlive the dialog.
 */
#include "WatchAddrDlg.h"
#include "ui_watchaddrdlg.h"

#include "AddrInputGroup.h"
#include "AddressFields.h"
#include "DataTypes.h"
#include "DialogKit.h"
#include "QNProject.h"
#include "Utility.h"

#include <QGroupBox>
#include <QPushButton>

namespace WatchAddrForm {

constexpr int TypeCount = 8;   // codes 0 to 7, 7 the bit

} // namespace WatchAddrForm

WatchAddrDlg::WatchAddrDlg(QVector<StcAddr>* watchAddrs, QVector<qint8>* watchTypes, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::WatchAddrDlg)
    , m_Inputs(new AddrInputGroup(this, this))
    , m_Addrs(*watchAddrs)
    , m_Types(*watchTypes)
    , m_CallerAddrs(watchAddrs)
    , m_CallerTypes(watchTypes)
{
    ui->setupUi(this);
    DialogKit::SetWindowFlags(this);
    // Padding comes before AddAddrInput() takes the address of each element: a later growth could
    // move the storage and leave those pointers dangling.
    m_Addrs.resize(MaxWatch);
    m_Types.resize(MaxWatch);
    setWindowTitle(tr("监视地址设置"));
    for (int k = 0; k < MaxWatch; ++k) {
        QComboBox* box = TypeBox(k);
        for (int code = 0; code < WatchAddrForm::TypeCount; ++code)
            box->addItem(Utility::GetDataTypeName(quint8(code)), code);
        // A stored code outside 0 to 7 is not found and falls back to entry 0; code 9 gives -1,
        // then 0, and the emission below writes that 0 into m_Types.
        const int index = box->findData(int(m_Types.at(k)));
        box->setCurrentIndex(qMax(index, 0));
    }
    ui->spinAddrNumber->setRange(0, MaxWatch);
    ui->spinAddrNumber->setValue(qMin(watchAddrs->size(), MaxWatch));
    // Called by hand because valueChanged is connected further down and would not fire anyway if
    // the number stayed the same.
    slotAddrNumChanged(ui->spinAddrNumber->value());
    for (int k = 0; k < MaxWatch; ++k) {
        const QString n = QString::number(k + 1);
        m_Inputs->AddAddrInput(&m_Addrs[k], DialogKit::Need<QPushButton>(this, QStringLiteral("btnAddr") + n),
                               DialogKit::Need<QLineEdit>(this, QStringLiteral("editAddr") + n));
    }
    for (int k = 0; k < MaxWatch; ++k) {
        QComboBox* box = TypeBox(k);
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &WatchAddrDlg::soltDataTypeIndexChanged);
        // the type rule runs for every group before the dialog shows
        Q_EMIT box->currentIndexChanged(box->currentIndex());
    }
    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
    connect(ui->spinAddrNumber, QOverload<int>::of(&QSpinBox::valueChanged), this, &WatchAddrDlg::slotAddrNumChanged);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &WatchAddrDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &WatchAddrDlg::reject);
}

WatchAddrDlg::~WatchAddrDlg()
{
    delete ui;
}

QComboBox* WatchAddrDlg::TypeBox(int k) const
{
    return DialogKit::Need<QComboBox>(const_cast<WatchAddrDlg*>(this), QStringLiteral("cbDataType%1").arg(k + 1));
}

void WatchAddrDlg::slotAddrNumChanged(int count)
{
    // hidden groups keep what was typed into them
    for (int k = 0; k < MaxWatch; ++k)
        DialogKit::Need<QGroupBox>(this, QStringLiteral("gbAddr%1").arg(k + 1))->setVisible(k < count);
}

// Finds its group by comparing each box with sender(), so it works only when run by a box's
// signal; a direct call would change nothing.
void WatchAddrDlg::soltDataTypeIndexChanged(int /*index*/)
{
    for (int k = 0; k < MaxWatch; ++k) {
        QComboBox* box = TypeBox(k);
        if (box != sender())
            continue;
        m_Types[k] = qint8(box->currentData().toInt());
        m_Addrs[k].wordFlag = m_Types.at(k) != DataType_Bool;
        return;
    }
}

void WatchAddrDlg::accept()
{
    // Hidden groups are not parsed. The first failure returns before the caller's lists are
    // touched.
    const int count = qMin(ui->spinAddrNumber->value(), MaxWatch);
    for (int k = 0; k < count; ++k) {
        const QList<ushort> types{ushort(quint8(m_Types.at(k)))};
        QString failure;
        QLineEdit* edit = DialogKit::Need<QLineEdit>(this, QStringLiteral("editAddr%1").arg(k + 1));
        if (!AddressFields::Parse(m_Addrs.at(k).wordFlag, edit, m_Addrs[k], tr("监视地址") + QString::number(k + 1),
                                  &failure, &types)) {
            DialogKit::Warn(this, failure);
            return;
        }
    }
    m_Addrs.resize(count);
    m_Types.resize(count);
    *m_CallerAddrs = m_Addrs;
    *m_CallerTypes = m_Types;
    QNProject::SetModified(4, true);
    QDialog::accept();
}
