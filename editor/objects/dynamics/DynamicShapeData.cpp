#include "dynamics/DynamicShapeData.h"

#include "PanelFormat.h"
#include "RecordContext.h"

#include <QDataStream>

DynamicShapeData::DynamicShapeData()
{
    monitorAddr.wordFlag = true;
    monitorAddr.regName = QStringLiteral("HW");
    monitorAddr.addrText = QStringLiteral("0");
}

void DynamicShapePanel::Write(QDataStream& s, const DynamicShapeData& data, const StcRegTriple& monitor,
                              const StcRegTriple& flashingBit, const RecordContext& context) const
{
    s << qint8(PanelFormat::ObjectMarker) << Kind << geometry;
    data.conditions.CompileDisplay(s, context);
    s << qint8(wideValues ? 1 : 0) << shapeMode;
    if (context.TargetAtLeast(107))
        s << qint8(data.flashing.mode) << data.flashing.bitUsed << flashingBit;
    s << monitor << reference << data.lineWidth << border << fill;
}

QColor DynamicShapePanel::PanelColour(QColor colour, int transparency, bool shown)
{
    colour.setAlpha(shown ? qBound(0, transparency, 255) : 0);
    return colour;
}
