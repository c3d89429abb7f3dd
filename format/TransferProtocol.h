#pragma once
// Constants of the transfer protocol between QNTouch and a panel
// (docs/transfer-protocol.md). Each program reads and writes the messages
// with its own code.
#include <QtGlobal>

namespace TransferProtocol {

// Texts (commands and replies) are written as their characters alone, with
// no end mark; data blocks are counted. A text is whole when it is one the
// step takes and no longer one can follow, or when the link has been silent
// for TextSilenceMs after its last byte.
constexpr int TextSilenceMs = 200;
// Never sent; one that arrives ends a text (a peer may end its texts so).
constexpr char TextEnd = '\0';
// A longer text is not a message of this protocol.
constexpr int MaxTextBytes = 255;
// A size text has at most this many decimal digits.
constexpr int MaxSizeDigits = 18;

constexpr quint16 DefaultPort = 1103;
constexpr quint16 GadgetVendorId = 0x0525;
constexpr quint16 GadgetProductId = 0xA4A7;
constexpr qint32 GadgetBaudRate = 230400;

// Time-outs of the side that waits for an answer.
constexpr int QueryTimeoutMs = 10000;
constexpr int TransferTimeoutMs = 30000;
// The panel drops a partial download or reception after this pause. It is
// shorter than the editor's own time-outs, so that the panel has let go of
// an exchange the editor gave up before the editor can start the next one.
constexpr int PanelIdleTimeoutMs = 8000;

// The package files of a download, in the order they are sent.
constexpr int PackageFileCount = 7;
constexpr const char* PackageFiles[PackageFileCount] = {
    "RotateAngle", "time", "version", "Q07000PLZ112_hash", "Q07000PLZ112", "UpldPrj", "ScreenType",
};
constexpr int PackageIndex = 4;
constexpr int HashIndex = 3;
constexpr const char* PackageName = "Q07000PLZ112";
// The checksum line: 64 hexadecimal digits, this separator, this path.
constexpr const char* HashSeparator = "  ";
constexpr const char* HashPath = "/usr/HMI/update/Q07000PLZ112";
constexpr int HashHexDigits = 64;

// The macro libraries at the top of a package's runtime folder: the panel's
// under the name the runtime loads, and the one built for this computer's
// processor for a runtime on the PC (the emulator, QNPanel behind
// QNPanelReceiver). The receiver keeps the one built for the processor of
// the runtime it serves, under the first name.
constexpr const char* MacroLibrary = "libMacro.so";
constexpr const char* PcMacroLibrary = "libMacroPC.so";

// Files of the panel drive.
constexpr const char* DriveDownloadMarker = "download";
constexpr const char* DriveUploadRequest = "upload";
constexpr const char* DriveProhibitAnswer = "prohibit";
constexpr const char* DriveVersionRequest = "GetVersion";
constexpr const char* DriveVersionAnswer = "VersionText";
constexpr const char* DriveUpdateRequest = "update_HMI";
constexpr const char* DriveCalibrateRequest = "ts_calibrate";

} // namespace TransferProtocol
