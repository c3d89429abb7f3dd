#include "MacroVarDlg.h"
#include "DialogKit.h"
#include "ui_macrovardlg.h"

#include "AddressInputDlg.h"
#include "UiService.h"
#include "Utility.h"

#include <QPushButton>
#include <QRegExpValidator>

MacroVarDlg::MacroVarDlg(StcMacroVar* var, const QList<StcMacroVar>& vars, int index, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MacroVarDlg)
    , m_Var(var)
    , m_Addr(var->addr)
    , m_Vars(vars)
    , m_Index(index)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    Init();
}

MacroVarDlg::~MacroVarDlg()
{
    delete ui;
}

void MacroVarDlg::Init()
{
    ui->editVarName->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^[a-zA-Z_]{1}[0-9a-zA-Z_]*$")), this));
    // the types a variable can have, the bit type first; no strings
    for (quint8 code : {7, 0, 1, 2, 3, 4, 5, 6})
        ui->cbDataType->addItem(Utility::GetDataTypeName(code));
    for (quint8 access = 0; access < 3; ++access)
        ui->cbWRProp->addItem(Utility::GetAccessText(access));
    ui->editByteLen->setEnabled(false);
    if (!m_Var->name.isEmpty())
        ui->editVarName->setText(m_Var->name);
    ui->cbDataType->setCurrentIndex(ui->cbDataType->findText(Utility::GetDataTypeName(m_Var->dataType)));
    if (!m_Addr.addrText.isEmpty())
        ui->editVarAddr->setText(Utility::GetAddrText(m_Addr));
    ui->cbWRProp->setCurrentIndex(m_Var->access);
    ui->editByteLen->setText(QString::number(Utility::GetByteCount(m_Var->dataType)));
    ui->spinVarNum->setValue(1);
    ui->spinAddrInterval->setValue(1);
    if (m_Index != -1) {
        ui->spinVarNum->setEnabled(false);
        ui->spinAddrInterval->setEnabled(false);
    }
    connect(ui->cbDataType, &QComboBox::currentTextChanged, this, &MacroVarDlg::cbDataTypeTextChanged);
    connect(ui->btnVarAddr, &QPushButton::clicked, this, &MacroVarDlg::btnVarAddrClicked);
    ui->BtnBox->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    ui->BtnBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    Utility::AdjustChildrenSize(this);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &MacroVarDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void MacroVarDlg::cbDataTypeTextChanged(const QString& text)
{
    ui->editByteLen->setText(QString::number(Utility::GetByteCount(quint8(Utility::GetDataType(text)))));
    m_Addr.wordFlag = text != Utility::GetDataTypeName(7);
}

void MacroVarDlg::btnVarAddrClicked()
{
    if (UiService::Instance()->Exec(new AddressInputDlg(&m_Addr, this)) == QDialog::Accepted)
        ui->editVarAddr->setText(Utility::GetAddrText(m_Addr));
    setFocus(Qt::OtherFocusReason);
}

QString MacroVarDlg::TakenName(const QString& name, int count) const
{
    QStringList names;
    for (const StcMacroVar& var : m_Vars)
        names << var.name;
    // an edited variable does not clash with itself
    if (m_Index >= 0 && m_Index < names.size())
        names.removeAt(m_Index);
    for (int i = 0; i < count; ++i) {
        const QString candidate = i == 0 ? name : name + QString::number(i);
        if (names.contains(candidate))
            return candidate;
    }
    return QString();
}

bool MacroVarDlg::FitsWhole(const QString& addrText, const QList<ushort>& dataTypes) const
{
    StcAddr addr = m_Addr;
    addr.addrText = addrText;
    StcAddr parsed;
    QString reason;
    return Utility::ParseAddrText(addr.wordFlag, Utility::GetAddrText(addr), parsed, reason, &dataTypes);
}

void MacroVarDlg::accept()
{
    QString error = tr("地址");
    const QString name = ui->editVarName->text();
    if (name.isEmpty()) {
        UiService::Warning(this, tr("警告"), tr("变量名称不能为空!"));
        return;
    }
    const quint8 dataType = quint8(Utility::GetDataType(ui->cbDataType->currentText()));
    const QList<ushort> dataTypes = {dataType};
    if (!Utility::ParseAddrText(m_Addr.wordFlag, ui->editVarAddr->text(), m_Addr, error, &dataTypes)) {
        UiService::Warning(this, tr("警告"), error);
        return;
    }
    const int count = ui->spinVarNum->value();
    const QString taken = TakenName(name, count);
    if (!taken.isEmpty()) {
        UiService::Warning(this, tr("警告"), taken + tr("该宏变量名称已被使用!"));
        return;
    }
    QString lastText;
    if (!Utility::CheckAddrRange(m_Addr, uint((count - 1) * ui->spinAddrInterval->value()), lastText, 1))
        return;
    // The range check counts the first register of the run's last variable;
    // a 32-bit one there must fit whole, or the panel never reads or writes it.
    if (count > 1 && !FitsWhole(lastText, dataTypes)) {
        UiService::Warning(UiService::MainWindow(), tr("警告"),
                           Utility::tr("连续地址会超范围！\n建议修改地址或变量个数!"));
        return;
    }
    m_Var->name = name;
    m_Var->dataType = dataType;
    m_Var->addr = m_Addr;
    m_Var->access = quint8(ui->cbWRProp->currentIndex());
    m_Var->count = quint8(count);
    m_Var->addrInterval = quint8(ui->spinAddrInterval->value());
    m_Var->byteLength = quint8(ui->editByteLen->text().toUInt());
    QDialog::accept();
}
