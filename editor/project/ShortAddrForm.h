#pragma once
// The short stream form in which the status-word, PLC-control and clock
// records keep their addresses inside HMIConfig.vmt: word flag, connection,
// register name and address text. It carries neither the HW flag nor the
// station, so a loaded address gets the StcAddr defaults for both (HW flag 0,
// station 2) whatever it held before.
class QDataStream;
struct StcAddr;

namespace ShortAddrForm {
void Save(QDataStream& s, const StcAddr& addr);
void Load(QDataStream& s, StcAddr& addr);
// A switch and its address: bool, then the address in the short form.
void SaveSwitch(QDataStream& s, bool enabled, const StcAddr& addr);
void LoadSwitch(QDataStream& s, bool& enabled, StcAddr& addr);
} // namespace ShortAddrForm
