// The users page: eight users with name, password and levels, the default
// user and the timed logout; the highest-authority, upload and USB-update
// passwords stay hidden and keep their stored values.
#include "HMIConfigDlg.h"

#include "HMIConfig.h"
#include "LocalCodec.h"
#include "Utility.h"
#include "ui_hmiconfigdlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRegularExpressionValidator>

namespace HMIConfigDlgUsersRules {
// The panel shows a user name in at most 10 bytes of its code page.
const int MaxNameBytes = 10;
} // namespace HMIConfigDlgUsersRules

// Collects the form's widgets into lists, where user n is at index n - 1, and fills them from the
// record. It must run once, before the other users methods, which index these lists; a second run
// would append the widgets again.
void HMIConfigDlg::FillUsersPage()
{
    const HMIUserPsw& record = m_Record->hmiUserPsw;
    // Printable ASCII without space: what the panel's keyboard can type.
    const QRegularExpression printable(QStringLiteral("[!-~]+$"));
    for (int n = 1; n <= HMIUserPsw::UserCount; ++n) {
        const StcUserPsw& user = record.users[n - 1];
        // For n = 3 the prefix User3 leads to ckbEnableUser3, editUser3Name, editUser3Psw and
        // ckbUser3Grade1 to ckbUser3Grade8. The object names in the form must match, because
        // findChild returns null for a name it does not find.
        const QString prefix = QStringLiteral("User%1").arg(n);
        m_UserEnable << findChild<QCheckBox*>(QStringLiteral("ckbEnable") + prefix);
        m_UserName << findChild<QLineEdit*>(QStringLiteral("edit%1Name").arg(prefix));
        m_UserPsw << findChild<QLineEdit*>(QStringLiteral("edit%1Psw").arg(prefix));
        QList<QCheckBox*> grades;
        for (int k = 1; k <= 8; ++k)
            grades << findChild<QCheckBox*>(QStringLiteral("ckb%1Grade%2").arg(prefix).arg(k));
        m_UserGrades << grades;

        m_UserEnable.last()->setChecked(user.enabled != 0);
        m_UserName.last()->setText(user.name);
        m_UserPsw.last()->setText(user.password);
        m_UserPsw.last()->setValidator(new QRegularExpressionValidator(printable, m_UserPsw.last()));
        for (int k = 0; k < 8; ++k)
            grades.at(k)->setChecked(user.grades[k] != 0);
        // Looks up the user's enable box in m_UserEnable, so that box must have been appended
        // first.
        ShowUserFields(n, user.enabled != 0);
    }

    ui->cbDefaultUser->addItem(QStringLiteral("NULL"));
    // Only enabled users are offered, so an index in this list is not a user number: with users 1
    // and 4 enabled, user 4 is at index 2. That is why the default user is looked up and stored by
    // text.
    for (int n = 1; n <= HMIUserPsw::UserCount; ++n) {
        if (record.users[n - 1].enabled)
            ui->cbDefaultUser->addItem(tr("用户") + QString::number(n));
    }
    // A default user who is not in the list, for example one who is disabled, gives -1 and falls
    // back to NULL at index 0.
    const int current = ui->cbDefaultUser->findText(Utility::GetUserLevelName(quint8(record.defaultUser)));
    ui->cbDefaultUser->setCurrentIndex(qMax(0, current));

    ui->ckbPswHighest->setChecked(record.masterPswOn);
    ui->ckbEnHighestUpld->setChecked(record.masterMayUpload);
    ui->ckbHighestGradeOpt->setChecked(record.masterOperatesLevels);
    ui->editPswHighest->setText(record.masterPassword);
    SetShown({ui->ckbEnHighestUpld, ui->ckbHighestGradeOpt, ui->lbPswHighest, ui->editPswHighest},
             record.masterPswOn);
    ui->ckbEnableUpld->setChecked(record.uploadAllowed);
    ui->ckbPswWhenUpld->setChecked(record.uploadNeedsPsw);
    ui->editPswUpld->setText(record.uploadPassword);
    ui->ckbPswWhenUpld->setVisible(record.uploadAllowed);
    // The password needs both conditions: upload allowed and a password asked for.
    SetShown({ui->lbPswUpld, ui->editPswUpld}, record.uploadAllowed && record.uploadNeedsPsw);
    ui->ckbPswWhenUDiskUpdate->setChecked(record.usbUpdateNeedsPsw);
    ui->editPswUDiskUpdate->setText(record.usbUpdatePassword);
    SetShown({ui->lbPswUDiskUpdate, ui->editPswUDiskUpdate}, record.usbUpdateNeedsPsw);

    // The time is set under the form's range 0..6000, so a stored 0 shows as 1.
    ui->spExitTime->setValue(record.logoutTime);
    ui->ckbEnUserTimeExit->setChecked(record.timedLogout);
    SetShown({ui->spExitTime, ui->lbExitTimeUnit}, record.timedLogout);
    ui->spExitTime->setRange(1, 6000);
}

// Needs the lists that FillUsersPage builds. Connecting after the fill also keeps the stored ticks
// from running the slots, which would add enabled users to the default list a second time.
void HMIConfigDlg::ConnectUsersPage()
{
    for (int i = 0; i < HMIUserPsw::UserCount; ++i) {
        connect(m_UserEnable.at(i), &QCheckBox::stateChanged, this, &HMIConfigDlg::slotEnableUserStateChanged);
        connect(m_UserName.at(i), &QLineEdit::textChanged, this, &HMIConfigDlg::slotUserNameTextChanged);
    }
    connect(ui->ckbPswHighest, &QCheckBox::stateChanged, this, &HMIConfigDlg::ckbPswHighestStateChanged);
    connect(ui->ckbEnableUpld, &QCheckBox::stateChanged, this, &HMIConfigDlg::ckbEnableUpldStateChanged);
    connect(ui->ckbPswWhenUpld, &QCheckBox::stateChanged, this, &HMIConfigDlg::ckbPswWhenUpldStateChanged);
    connect(ui->ckbPswWhenUDiskUpdate, &QCheckBox::stateChanged, this,
            &HMIConfigDlg::ckbPswWhenUDiskUpdateStateChanged);
    connect(ui->ckbEnUserTimeExit, &QCheckBox::stateChanged, this, &HMIConfigDlg::slotEnUserTimeExitChanged);
}

// Takes the user number from 1. The enable box itself stays visible, or a disabled user could not
// be switched on again.
void HMIConfigDlg::ShowUserFields(int user, bool visible)
{
    const QGroupBox* group = findChild<QGroupBox*>(QStringLiteral("gbUser%1").arg(user));
    // Direct children are enough, because whatever lies inside them is shown and hidden with its
    // parent.
    for (QWidget* widget : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (widget != m_UserEnable.at(user - 1))
            widget->setVisible(visible);
    }
}

// The user 1..8 whose widget sent the running slot; 0 for none.
int HMIConfigDlg::UserOfSender() const
{
    // sender() is set only while a slot runs because of a signal, so a plain call of the slots
    // below finds no user and does nothing.
    const QObject* from = sender();
    for (int i = 0; i < HMIUserPsw::UserCount; ++i) {
        if (from == m_UserEnable.at(i) || from == m_UserName.at(i))
            return i + 1;
    }
    return 0;
}

void HMIConfigDlg::slotEnableUserStateChanged(int state)
{
    const int user = UserOfSender();
    if (user == 0)
        return;
    ShowUserFields(user, state != 0);
    const QString item = tr("用户") + QString::number(user);
    if (state != 0) {
        // Appended at the end, so ticking user 4 and then user 2 lists them in that order. Nothing
        // depends on the order, as entries are found by text.
        ui->cbDefaultUser->addItem(item);
        return;
    }
    const int index = ui->cbDefaultUser->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        ui->cbDefaultUser->removeItem(index);
}

// The limit counts encoded bytes, not characters. In a code page with two bytes per Chinese
// character, six of them make 12 bytes, so one is cut and five remain. The nested calls end at the
// latest with an empty name.
void HMIConfigDlg::slotUserNameTextChanged(const QString& text)
{
    const int user = UserOfSender();
    if (user == 0 || LocalCodec()->fromUnicode(text).size() <= HMIConfigDlgUsersRules::MaxNameBytes)
        return;
    // Setting the shorter text runs this slot again until the name fits.
    m_UserName.at(user - 1)->setText(text.left(text.size() - 1));
}

void HMIConfigDlg::ckbPswHighestStateChanged(int state)
{
    SetShown(
        {ui->ckbEnHighestUpld, ui->ckbHighestGradeOpt, ui->lbPswHighest, ui->editPswHighest}, state != 0);
}

void HMIConfigDlg::ckbEnableUpldStateChanged(int state)
{
    ui->ckbPswWhenUpld->setVisible(state != 0);
    // The question box keeps its tick while hidden, so allowing upload again brings back the
    // password field if it was asked for before.
    SetShown({ui->lbPswUpld, ui->editPswUpld},
                                     state != 0 && ui->ckbPswWhenUpld->isChecked());
}

// Need not look at the upload box, because the user can reach this one only while upload is
// allowed.
void HMIConfigDlg::ckbPswWhenUpldStateChanged(int state)
{
    SetShown({ui->lbPswUpld, ui->editPswUpld}, state != 0);
}

void HMIConfigDlg::ckbPswWhenUDiskUpdateStateChanged(int state)
{
    SetShown({ui->lbPswUDiskUpdate, ui->editPswUDiskUpdate}, state != 0);
}

void HMIConfigDlg::slotEnUserTimeExitChanged(int state)
{
    SetShown({ui->spExitTime, ui->lbExitTimeUnit}, state != 0);
}

// Writes all eight users, disabled ones included, so that their names, passwords and levels are
// there when they are enabled again.
void HMIConfigDlg::WriteUsersPage()
{
    HMIUserPsw& record = m_Record->hmiUserPsw;
    for (int i = 0; i < HMIUserPsw::UserCount; ++i) {
        StcUserPsw& user = record.users[i];
        user.enabled = m_UserEnable.at(i)->isChecked() ? 1 : 0;
        user.name = m_UserName.at(i)->text();
        user.password = m_UserPsw.at(i)->text();
        for (int k = 0; k < 8; ++k)
            user.grades[k] = m_UserGrades.at(i).at(k)->isChecked() ? 1 : 0;
    }
    // Turns the entry's text back into a number, the reverse of the lookup in FillUsersPage; the
    // list index would be wrong as soon as a user in between is disabled.
    record.defaultUser = qint8(Utility::GetUserLevel(ui->cbDefaultUser->currentText()));
    // The highest-authority, upload and USB-update passwords are hidden for
    // good: their fields keep what the project holds (the form would cut
    // longer passwords to four characters).
    record.logoutTime = qint16(ui->spExitTime->value());
    // The time above is stored even with the logout off, so the setting is not lost; its range of
    // 1 to 6000 fits the 16-bit field.
    record.timedLogout = ui->ckbEnUserTimeExit->checkState() != Qt::Unchecked;
}
