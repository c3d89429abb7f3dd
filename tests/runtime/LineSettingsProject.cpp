#include "LineSettingsProject.h"

#include "AddressTableProject.h"
#include "COMParam.h"
#include "CommConnect.h"
#include "ConnectDlg.h"
#include "ExtendCommParam.h"
#include "HConnect.h"
#include "HMI.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

bool Choose(QDialog& dialog, const char* box, const QString& text, QString& problem)
{
    auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(box));
    const int index = combo ? combo->findText(text) : -1;
    if (index < 0) {
        problem = QStringLiteral("%1 offers no %2").arg(QString::fromLatin1(box), text);
        return false;
    }
    combo->setCurrentIndex(index);
    return true;
}

bool Enter(QDialog& dialog, const char* spin, int value, QString& problem)
{
    auto* box = dialog.findChild<QSpinBox*>(QString::fromLatin1(spin));
    if (!box || value < box->minimum() || value > box->maximum()) {
        problem = QStringLiteral("%1 does not take %2").arg(QString::fromLatin1(spin)).arg(value);
        return false;
    }
    box->setValue(value);
    return true;
}

} // namespace

constexpr quint16 LineSettingsProject::Registers[];

bool LineSettingsProject::Make(HMI* root, QString& problem)
{
    QStringList items;
    for (quint16 reg : Registers)
        items << QStringLiteral("W:MW%1").arg(reg);
    if (!AddressTableProject().Make(root, QStringLiteral("Modbus"), QStringLiteral("Modbus RTU Master"), items,
                                    problem))
        return false;
    // the dialog deletes itself when it closes
    QPointer<ConnectDlg> dialog = new ConnectDlg(root->commConnect);
    dialog->SetCurrentTab(0);
    if (!Choose(*dialog, "cbCOM1Baudrate", QString::number(Baud), problem)
        || !Choose(*dialog, "cbCOM1Parity", QStringLiteral("Odd"), problem)
        || !Choose(*dialog, "cbCOM1Stopbits", QStringLiteral("2"), problem)
        || !Enter(*dialog, "spinCOM1PLCNum", Station, problem)
        || !Enter(*dialog, "spinCOM1Timeout", TimeoutMs, problem)
        || !Enter(*dialog, "spinCOM1Retrytimes", Retries, problem)
        || !Enter(*dialog, "spinCOM1ReadAddrLength", ReadLength, problem)) {
        delete dialog;
        return false;
    }
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("BtnBox"))->button(QDialogButtonBox::Ok)->click();
    if (finished.isEmpty() || finished.first().first().toInt() != QDialog::Accepted) {
        problem = QStringLiteral("the connection settings dialog refused OK");
        delete dialog;
        return false;
    }
    const HConnect& com1 = *root->commConnect->connects.at(1);
    if (com1.comParam->baudRate != Baud || com1.extendParam->deviceStation != Station) {
        problem = QStringLiteral("OK did not store the line settings");
        return false;
    }
    delete dialog;
    return true;
}
