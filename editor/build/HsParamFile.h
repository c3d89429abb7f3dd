#pragma once
// The panel's HsParam file of one build pass: the history-data groups.
class HMI;
struct RecordContext;

namespace HsParamFile {

// Writes <param dir of the context's version>/HsParam; false when it cannot
// be written (a warning box over the main window says why).
bool Write(const HMI& hmi, const RecordContext& context);

} // namespace HsParamFile
