#include "ShapeMimeData.h"

#include "ShapeOps.h"

const QString ShapeMimeData::Format = QStringLiteral("vx/hmidata");

ShapeMimeData::ShapeMimeData(const QList<QGraphicsItem*>& items, int frameNumber, const QString& projectPath,
                             bool systemWindow)
    : m_FrameNumber(frameNumber)
    , m_ProjectPath(projectPath)
    , m_SystemWindow(systemWindow)
{
    for (QGraphicsItem* item : items) {
        QGraphicsItem* copy = nullptr;
        WithShapeOps(item, [&](auto* shape) { copy = shape->Duplicate(1); });
        if (copy)
            m_Shapes.append(copy);
    }
}

ShapeMimeData::~ShapeMimeData()
{
    qDeleteAll(m_Shapes);
}
