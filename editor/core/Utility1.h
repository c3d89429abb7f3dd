#pragma once
// A second class of static helpers, separate from Utility: the codes the panel
// knows for the catalogue's device texts, the CSV table files, and the helpers
// of the property dialogs and system windows. It is a QObject only for its
// translation context "Utility1" and is never instantiated.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QLineEdit;
struct StcAddr;

class Utility1 : public QObject
{
    Q_OBJECT
public:
    Utility1() = delete;

    // ---- Device, protocol and port codes (Utility1Codes.cpp) ----
    // Maker and model are the texts of the device catalogue; comparisons are
    // case-sensitive. `panelVersion` is the target panel version number (102..109).
    static int GetProtocolNo(const QString& firm, const QString& model, int panelVersion);
    // Device number of the V103 communication file.
    static int GetDeviceNo(const QString& firm, const QString& model);
    // Driver name the panel builds its protocol driver from.
    static QString GetProtocolName(const QString& firm, const QString& model);
    // Panel port number of a connection's port and interface type ("RS232", "RS485", "RS422").
    static int GetComPortNo(const QString& port, const QString& interfaceType);
    // "0°", "90°", "180°" or "270°".
    static QString GetRotateText(int rotation);

    // ---- CSV tables (Utility1Csv.cpp) ----
    // Writes the table as comma-separated text in the local code page, every
    // line ending with a comma; a row without fields writes nothing. False,
    // after a warning box, when the file cannot be written or a character
    // cannot be held by the code page (the file is then left as it was).
    static bool WriteCsv(const QString& path, const QList<QStringList>& rows);
    // Appends the rows of the file to `rows`. False, after a warning box, when
    // the file cannot be opened or holds bytes that are no text of its
    // encoding (the rows are then left as they were).
    static bool ReadCsv(const QString& path, QList<QStringList>& rows);
    // One field as WriteCsv writes it, without the comma after it.
    static QString CsvField(const QString& text);
    // The rows of a whole CSV text as ReadCsv reads them from a file.
    static QList<QStringList> ParseCsv(const QString& text);

    // ---- Hidden addresses and system windows ----
    // Empties an address field that its dialog has hidden (hide() on the
    // edit itself) and resets its record to connection 0, station 2 and no
    // register or address; a shown or empty field is left alone
    // (Utility1SysDialogs.cpp in the scene area).
    static void ClearHiddenAddr(QLineEdit* edit, StcAddr& addr);
    // Replaces the open project's system windows by the installed ones of
    // the interface language and orientation, and sets the panel size of
    // the model (swapped when `vertical`). 0, also for a missing or empty
    // folder; 6 when a window file cannot be read (the windows read before
    // it are kept).
    static int LoadSysDialogs(int vertical, const QString& model);
};
