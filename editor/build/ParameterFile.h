#pragma once
// The panel's Parameter file of one build pass: system words, users,
// screens, panel settings and the sample buffers of the charts.
class HMI;
class QDataStream;
struct RecordContext;

namespace ParameterFile {

// Writes <param dir of the context's version>/Parameter, the PLC addresses
// at the places the context gives, and replaces an old file only by a
// complete new one. False when it cannot be written (a warning box over the
// main window says why), the project has more pop-up or system windows
// than the panel's one-byte counts hold (a warning row says so, and no file
// is written) or a real-time trend chart has more than six curves. Sets the
// charts' buffer indexes.
bool Write(HMI& hmi, const RecordContext& context);

// The file's chart blocks (ParameterFileCharts.cpp): the real-time trend
// charts and (V109 on) the XY trend charts; each sets the charts' buffer
// index. WriteTrendCharts is false for a chart of more than six curves.
bool WriteTrendCharts(HMI& hmi, QDataStream& stream, const RecordContext& context);
bool WriteXYTrendCharts(HMI& hmi, QDataStream& stream, const RecordContext& context);
// The bar buffers of the data-group displays (V105 on), each display given
// its buffer number; false, with a warning, for more displays than the
// panel's one-byte buffer numbers can tell apart.
bool WriteBarBuffers(HMI& hmi, QDataStream& stream, const RecordContext& context);

} // namespace ParameterFile
