/*
 * Loads the user table, logs users in and out and carries the table to and from the user
 * registers. Init reads the project's table, writes its enabled users to the registers and lets a
 * retained blob replace it. GetNameList and CheckPassword work on the list of enabled users, which
 * runs in parallel with a list of their table indexes. The logged-in user is held as table index
 * plus one, with 0 for nobody, and ParRefresh brings that number and the user's name to the
 * registers.
 */
#include "UserRight.h"

#include "DataAccess.h"
#include "DataSave.h"
#include "UserLog.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "StreamRead.h"

#include <QTextCodec>

UserRight g_UserRight;

namespace UserRegisters {

QTextCodec* Gbk()
{
    return QTextCodec::codecForName("GBK");
}

// Clears the field's words, then writes the text's bytes, cut to the field,
// two to a word with the first in the low half.
void WriteText(quint16 address, int bytes, const QByteArray& text)
{
    // A short text is padded with zero bytes, which also wipes the rest of a longer old one. The
    // text AB in an 8-byte field gives the words 0x4241, 0, 0, 0.
    QList<quint16> words;
    for (int i = 0; i < bytes; i += 2) {
        const quint8 low = i < text.size() ? quint8(text.at(i)) : 0;
        const quint8 high = i + 1 < text.size() ? quint8(text.at(i + 1)) : 0;
        words.append(quint16(low | (high << 8)));
    }
    SpcData::DataListWriter(address, words);
}

QByteArray ReadBytes(quint16 address, int bytes)
{
    // The read lock is held over the whole loop, so that no writer taking the lock can change the
    // field between two words.
    QByteArray out;
    QReadLocker locker(&g_InDateLock);
    for (int i = 0; i < bytes / 2; ++i) {
        const quint16 word = LocalWord[address + i];
        out.append(char(word & 0xFF));
        out.append(char(word >> 8));
    }
    return out;
}

QByteArray NonZero(const QByteArray& bytes)
{
    // Drops zero bytes wherever they stand, while UpToZero stops at the first: the bytes A, 0, B
    // give AB here and A there.
    QByteArray out;
    for (char c : bytes) {
        if (c != 0)
            out.append(c);
    }
    return out;
}

QByteArray UpToZero(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

quint16 NameAddress(int i) { return quint16(SysReg::UserNames + 10 * i); }
// Each user has five words here, four of password (8 bytes) and one of rights: for index 2 the
// password starts at offset 10 and the rights stand at offset 14.
quint16 PasswordAddress(int i) { return quint16(SysReg::UserPasswords + 5 * i); }
quint16 RightsAddress(int i) { return quint16(SysReg::UserPasswords + 5 * i + 4); }
quint16 EnabledAddress(int i) { return quint16(SysReg::UserEnabled + i); }

} // namespace UserRegisters

using namespace UserRegisters;

UserRight::UserRight() = default;
UserRight::~UserRight() = default;

bool UserRight::Init(QDataStream& stream)
{
    m_Users.clear();
    stream >> m_CurrentUser >> m_MasterPassword;
    quint32 count = 0;
    stream >> count;
    // a user takes at least its mask, two empty texts and its flag
    if (stream.status() != QDataStream::Ok || !StreamRead::CountFits(stream, count, 10, UserCount))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        StcUser user;
        qint8 rights = 0;
        stream >> rights >> user.name >> user.password >> user.enabled;
        if (stream.status() != QDataStream::Ok)
            return false;
        // The mask is read as a signed byte: -1 becomes 0xFF, all eight grades.
        user.rights = quint8(rights);
        m_Users.append(user);
    }
    qint8 flags = 0;
    stream >> m_AutoLogout >> m_LogoutTime >> flags;
    // A register stands in the stream only when its flag bit is set, so the two must be read in
    // this order.
    m_CurrentUserRegister.reset(flags & 1 ? new HMIPar(stream) : nullptr);
    m_UserSelectRegister.reset(flags & 2 ? new HMIPar(stream) : nullptr);
    if (stream.status() != QDataStream::Ok)
        return false;

    // A remote master may not pick the logged-in user through the select
    // register: any master on a slave port could log anyone in.
    const StcRegTriple* select = m_UserSelectRegister ? &m_UserSelectRegister->Triple() : nullptr;
    if (select && RegAttr::Area(select->attribute) == RegAttr::AreaLocal)
        SpcData::SetUserSelectRegister(select->address);
    else
        SpcData::SetUserSelectRegister(SpcData::NoUserSelectRegister);

    m_CurrentName.clear();
    m_CurrentPassword.clear();
    m_IdleTicks = 0;
    // Disabled rows are left out of the registers here. A current user of 3 means index 2, and
    // only an enabled row gives it a name.
    for (int i = 0; i < m_Users.size() && i < UserCount; ++i) {
        if (!m_Users.at(i).enabled)
            continue;
        WriteUser(i, m_Users.at(i));
        if (m_CurrentUser == i + 1) {
            m_CurrentName = m_Users.at(i).name;
            m_CurrentPassword = m_Users.at(i).password;
        }
    }
    RebuildEnabled();

    // With new parameters the project's table is saved and the function ends before the stored
    // blob could replace it.
    if (g_DataSave.IsNewParam()) {
        g_DataSave.SaveParam();
        return true;
    }
    const QByteArray blob = DataSave::StoredParam();
    if (!blob.isEmpty())
        RestoreRetained(blob);
    return true;
}

void UserRight::WriteUser(int i, const StcUser& user)
{
    // Expects i below UserCount, which the callers check: a larger index would address words
    // outside the table.
    WriteText(NameAddress(i), NameBytes, Gbk()->fromUnicode(user.name));
    WriteText(PasswordAddress(i), PasswordBytes, Gbk()->fromUnicode(user.password));
    SpcData::Writer(RightsAddress(i), user.rights);
    SpcData::Writer(EnabledAddress(i), user.enabled ? 1 : 0);
}

void UserRight::RestoreRetained(const QByteArray& blob)
{
    if (blob.size() < ParamBlob::Size)
        return; // a short blob is no user table: the project's stays
    // The project may list fewer than eight users, but the blob has a row for each of the eight,
    // so the list is filled up before it is indexed.
    while (m_Users.size() < UserCount)
        m_Users.append(StcUser());
    for (int i = 0; i < UserCount; ++i) {
        const QByteArray name = UpToZero(blob.mid(ParamBlob::NameOffset(i), ParamBlob::NameBytes));
        const QByteArray password = UpToZero(blob.mid(ParamBlob::PasswordOffset(i), ParamBlob::PasswordBytes));
        StcUser& user = m_Users[i];
        user.name = Gbk()->toUnicode(name);
        user.password = Gbk()->toUnicode(password);
        user.rights = quint8(blob.at(ParamBlob::RightsOffset(i)));
        user.enabled = blob.at(ParamBlob::EnabledOffset(i)) != 0;
        // The blob's own bytes go to the registers, not the decoded text encoded again, so bytes
        // that GBK cannot decode are kept.
        WriteText(NameAddress(i), NameBytes, name);
        WriteText(PasswordAddress(i), PasswordBytes, password);
        SpcData::Writer(RightsAddress(i), user.rights);
        SpcData::Writer(EnabledAddress(i), quint8(blob.at(ParamBlob::EnabledOffset(i))));
    }
    RebuildEnabled();
}

void UserRight::RebuildEnabled()
{
    // The two lists must be filled together, because a position found in one is used in the other.
    m_EnabledUsers.clear();
    m_EnabledIndexes.clear();
    for (int i = 0; i < m_Users.size() && i < UserCount; ++i) {
        if (m_Users.at(i).enabled) {
            m_EnabledUsers.append(m_Users.at(i));
            m_EnabledIndexes.append(quint8(i));
        }
    }
}

quint8 UserRight::GetNameList(QStringList& out)
{
    out.clear();
    for (const StcUser& user : m_EnabledUsers)
        out.append(user.name);
    m_PendingPassword.clear();
    return quint8(out.size());
}

bool UserRight::CheckPassword(quint8 position)
{
    if (position >= m_EnabledUsers.size())
        return false;
    const StcUser& user = m_EnabledUsers.at(position);
    const bool master = !m_MasterPassword.isEmpty() && m_PendingPassword == m_MasterPassword;
    if (m_PendingPassword != user.password && !master)
        return false;
    // The position counts enabled users only. With indexes 0 and 2 enabled, position 1 is index 2,
    // and the current user becomes 3.
    m_CurrentUser = qint8(m_EnabledIndexes.at(position) + 1);
    m_CurrentName = user.name;
    m_CurrentPassword = user.password;
    return true;
}

void UserRight::UnLoad()
{
    // Only the number is dropped here; ParRefresh then blanks the name register and writes the 0.
    m_CurrentUser = 0;
}

const StcUser* UserRight::LoggedIn() const
{
    // The pointer leads into m_EnabledUsers and holds only until that list is rebuilt. A number
    // whose row is disabled gives null, just as 0 does.
    if (m_CurrentUser <= 0 || m_CurrentUser > UserCount)
        return nullptr;
    const int index = m_EnabledIndexes.indexOf(quint8(m_CurrentUser - 1));
    return index < 0 ? nullptr : &m_EnabledUsers.at(index);
}

quint8 UserRight::GetLev() const
{
    const StcUser* user = LoggedIn();
    return user ? user->rights : 0;
}

QString UserRight::GetCurUserName() const
{
    const StcUser* user = LoggedIn();
    return user ? user->name : QString();
}

void UserRight::ParRefresh()
{
    if (m_AutoLogout && m_CurrentUser != 0) {
        // Ten calls of 100 ms make a second, so a time of 60 logs out at the 600th idle call. A
        // negative time counts as 0 and logs out at the first. The count runs only while somebody
        // is logged in.
        if (++m_IdleTicks >= quint32(qMax<qint16>(m_LogoutTime, 0)) * 10) {
            UnLoad();
            m_IdleTicks = 0;
        }
    }
    unsigned short selected = 0;
    // A value of 0 leaves nobody logged in, 1 to 8 picks that user without a password, and a
    // larger one is ignored.
    if (m_UserSelectRegister && m_UserSelectRegister->Read(selected) && selected <= UserCount) {
        m_CurrentUser = qint8(selected);
        if (const StcUser* user = LoggedIn())
            m_CurrentName = user->name;
    }
    // A number whose row is not enabled ends here too: if user 5 is disabled, a selected 5 goes
    // back to 0. The request is cleared so that it does not end the next login as well.
    if (m_CurrentUser != 0 && (SpcData::Read(SysReg::LogoutRequest) == 1 || !LoggedIn())) {
        m_CurrentUser = 0;
        SpcData::Writer(SysReg::LogoutRequest, 0);
        UserLog::Current()->LogUser(UserLog::LogoutId, QString(), QStringLiteral("user logout"));
    }
    // one write of the whole field: cleared and written again, the name
    // would be missing for a moment to the other threads and count as a
    // change at every duty
    WriteText(SysReg::CurrentUserName, NameBytes,
              m_CurrentUser != 0 ? Gbk()->fromUnicode(m_CurrentName) : QByteArray());
    SpcData::Writer(SysReg::CurrentUser, quint16(m_CurrentUser));
    if (m_CurrentUserRegister)
        m_CurrentUserRegister->Writer(quint8(m_CurrentUser));
}

void UserRight::SaveToReg()
{
    // Disabled rows are written too, unlike in Init.
    for (int i = 0; i < m_Users.size() && i < UserCount; ++i)
        WriteUser(i, m_Users.at(i));
}

bool UserRight::SaveToGlobal()
{
    m_EnabledUsers.clear();
    m_EnabledIndexes.clear();
    // The assignment by index below needs all eight rows to exist.
    while (m_Users.size() < UserCount)
        m_Users.append(StcUser());
    for (int i = 0; i < UserCount; ++i) {
        StcUser user;
        user.name = Gbk()->toUnicode(NonZero(ReadBytes(NameAddress(i), NameBytes)));
        user.password = QString::fromLatin1(NonZero(ReadBytes(PasswordAddress(i), PasswordBytes)));
        user.rights = quint8(SpcData::Read(RightsAddress(i)));
        user.enabled = SpcData::Read(EnabledAddress(i)) != 0;
        // A disabled row may be empty. The check stands before the assignment, so a refused row
        // keeps its old entry in m_Users.
        if (user.enabled && (user.name.isEmpty() || user.password.isEmpty()))
            return false;
        m_Users[i] = user;
        if (user.enabled) {
            m_EnabledUsers.append(user);
            m_EnabledIndexes.append(quint8(i));
        }
    }
    return true;
}
