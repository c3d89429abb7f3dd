/*
 * Carries a trend buffer's sampling settings between the buffer and the widgets of a dialog. The
 * widgets are looked up once, at construction; Bind must supply the buffer before Load, the
 * checks, WriteBack or a picker click uses it. Picked and parsed addresses go to the buffer
 * through their own calls, while WriteBack stores the numbers and the check boxes.
 */
#include "charts/ChartSamplingPage.h"

#include "AddressFields.h"
#include "DialogKit.h"
#include "StcTrendBuffer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

ChartSamplingPage::ChartSamplingPage(QWidget* dialog)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_Period(DialogKit::Need<QSpinBox>(dialog, "spinSamplePeriod"))
    , m_Records(DialogKit::Need<QSpinBox>(dialog, "spinRecordCount"))
    , m_Read(FindTrigger("Read"))
    , m_Clear(FindTrigger("Clear"))
{
}

// Builds the widget names from the kind: "Read" gives ckbReadTrigger and editReadTriggerAddr, so
// the form must keep this naming. The constructor's initialiser list calls it, which needs
// m_Dialog declared ahead of m_Read and m_Clear.
ChartSamplingPage::Trigger ChartSamplingPage::FindTrigger(const char* name)
{
    const QString kind = QLatin1String(name);
    Trigger t;
    t.used = DialogKit::Need<QCheckBox>(m_Dialog, QStringLiteral("ckb%1Trigger").arg(kind));
    t.edit = DialogKit::Need<QLineEdit>(m_Dialog, QStringLiteral("edit%1TriggerAddr").arg(kind));
    t.pick = DialogKit::Need<QPushButton>(m_Dialog, QStringLiteral("btn%1TriggerAddr").arg(kind));
    t.autoReset = DialogKit::Need<QCheckBox>(m_Dialog, QStringLiteral("ckb%1TriggerAutoReset").arg(kind));
    t.rows = {DialogKit::Need<QWidget>(m_Dialog, QStringLiteral("lb%1TriggerAddr").arg(kind)), t.edit, t.pick,
              t.autoReset};
    return t;
}

void ChartSamplingPage::Bind(StcTrendBuffer* buffer)
{
    m_Buffer = buffer;
}

void ChartSamplingPage::Load()
{
    m_Period->setValue(m_Buffer->samplePeriod);
    m_Records->setValue(m_Buffer->recordsPerCurve);
    const auto load = [](const Trigger& t, bool used, const StcAddr& addr, bool autoReset) {
        t.used->setChecked(used);
        AddressFields::Show(t.edit, addr);
        t.autoReset->setChecked(autoReset);
        // Needed besides the signal handler, since stateChanged is not emitted when setChecked
        // leaves the box as it was.
        DialogKit::SetVisible(t.rows, used);
    };
    load(m_Read, m_Buffer->readTrigger, m_Buffer->readAddr, m_Buffer->readAutoReset);
    load(m_Clear, m_Buffer->clearTrigger, m_Buffer->clearAddr, m_Buffer->clearAutoReset);
}

void ChartSamplingPage::ConnectTrigger(const Trigger& trigger, StcAddr StcTrendBuffer::*address)
{
    connect(trigger.used, &QCheckBox::stateChanged, this,
            [rows = trigger.rows](int state) { DialogKit::SetVisible(rows, state != 0); });
    // m_Buffer is read at the click, so a later Bind also redirects the picker.
    connect(trigger.pick, &QPushButton::clicked, this, [this, edit = trigger.edit, address] {
        if (AddressFields::Pick(m_Dialog, &(m_Buffer->*address), edit))
            Q_EMIT changed();
    });
}

void ChartSamplingPage::Connect()
{
    ConnectTrigger(m_Read, &StcTrendBuffer::readAddr);
    ConnectTrigger(m_Clear, &StcTrendBuffer::clearAddr);
}

bool ChartSamplingPage::CheckTriggers(QString* failure)
{
    if (m_Read.used->isChecked()
        && !AddressFields::Parse(false, m_Read.edit, m_Buffer->readAddr, tr("读取触发位地址"), failure))
        return false;
    // An unchecked box passes without parsing, so text left in its hidden field cannot block OK.
    return !m_Clear.used->isChecked()
           || AddressFields::Parse(false, m_Clear.edit, m_Buffer->clearAddr, tr("清除触发位地址"), failure);
}

bool ChartSamplingPage::CheckRecordBudget(int curves, const QString& refusal, QString* failure) const
{
    // The product is taken in 64 bits so that it cannot overflow: 2500 records for 4 curves give
    // 10000 and pass, for 5 curves 12500 and fail.
    if (qint64(m_Records->value()) * curves <= MaxRecords)
        return true;
    *failure = refusal.arg(MaxRecords);
    return false;
}

void ChartSamplingPage::WriteBack()
{
    m_Buffer->samplePeriod = m_Period->value();
    m_Buffer->recordsPerCurve = m_Records->value();
    m_Buffer->readTrigger = m_Read.used->isChecked();
    m_Buffer->readAutoReset = m_Read.autoReset->isChecked();
    m_Buffer->clearTrigger = m_Clear.used->isChecked();
    m_Buffer->clearAutoReset = m_Clear.autoReset->isChecked();
}
