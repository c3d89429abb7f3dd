#pragma once
// The panel's LogParam file of one build pass: the log variables.
class HMI;
struct RecordContext;

namespace LogParamFile {

// Writes <param dir of the context's version>/LogParam; false when it cannot
// be written (a warning box over the main window says why).
bool Write(const HMI& hmi, const RecordContext& context);

} // namespace LogParamFile
