#pragma once
// The panel's AlarmParam file of one build pass: the alarm list.
class HMI;
struct RecordContext;

namespace AlarmParamFile {

// Writes <param dir of the context's version>/AlarmParam; false when it
// cannot be written (a warning box over the main window says why) or an
// alarm watches more registers than the panel takes. From V107 on the
// alarm list keeps the list position of its pop-up window, which the
// project saves.
bool Write(HMI& hmi, const RecordContext& context);

} // namespace AlarmParamFile
