#pragma once
// The panel's retention layer: what must survive a power failure or a
// restart. LW60000 to LW63999 are kept in SaveData.db (table Normal, one
// 8000-byte row), the panel's settings in system registers and the user
// table in SaveParam.db (table Param, one parameter blob of 335 bytes). The
// control bits live in the same SaveParam.db (CtrlAddr) and the run-time
// counters in SaveRunTime.db (PublicFnc).
//
// The stores run in the GUI thread (button functions, the user service) and
// in the power-fail thread. Registers are copied under g_InDateLock, the
// database work is done without it and under RetainDatabase::Lock(), and
// every thread uses its own connection (RetainDatabase::Connection). A
// store replaces its one row in one statement, so SQLite's journal leaves
// either the old or the new row after a power cut, never a mixture.
#include <QByteArray>
#include <QDataStream>
#include <QtGlobal>

// The parameter blob's layout, shared by its writer (DataSave) and the
// reader of its user sections (UserRight).
namespace ParamBlob {
constexpr int Size = 335;
constexpr int UserCount = 8;
// A user name keeps its first ten bytes (the editor limits names to ten
// bytes): the first five of its ten name registers.
constexpr int NameBytes = 10;
constexpr int PasswordBytes = 8;
constexpr int NameOffset(int user) { return 160 + NameBytes * user; }
constexpr int PasswordOffset(int user) { return 250 + PasswordBytes * user; }
constexpr int RightsOffset(int user) { return 314 + user; }
constexpr int EnabledOffset(int user) { return 322 + user; }
} // namespace ParamBlob

class DataSave
{
public:
    static constexpr quint16 RetainedFirst = 60000;
    static constexpr int RetainedWords = 4000;

    // Start-up: reads the 30 system words of the parameter file into their
    // registers, switches the operation log on (LW64690 = 1), sets the key
    // time (LW64691 = 100), then restores the stored parameter blob's
    // system part and LW60000 to LW63999, creating the tables that are
    // missing. A missing parameter blob sets the new-parameters flag.
    void Init(QDataStream& stream);

    // The parameter blob of the current registers.
    static void ParamtoArry(QByteArray& blob);

    // Store the parameter blob, the retained words. Both end with a sync,
    // also when the database could not be opened. False, with a warning,
    // when the row could not be written: the stored one stays as it was.
    bool SaveParam();
    bool SaveData();

    // Takes the system part of the stored blob into the registers again
    // (after the system-menu program, which may have changed it).
    void UpdateSysRegister();

    // The stored parameter blob (empty when there is none); the user
    // service reads its user sections.
    static QByteArray StoredParam();

    // True when this start-up found no stored parameter blob.
    bool IsNewParam() const { return m_NewParam; }

    // The save-parameters button's message box is open.
    bool* SaveParamBusy() { return &m_SaveParamBusy; }

private:
    static void ApplySystemPart(const QByteArray& blob);
    // Restores the single row of table from file, or creates the table
    // with initial as its row; true when a stored row was restored.
    static bool RestoreOrCreate(const QString& connection, const QString& file, const QString& table,
                                const QByteArray& initial, QByteArray& stored);

    bool m_NewParam = false;
    bool m_SaveParamBusy = false;
};

extern DataSave g_DataSave;
