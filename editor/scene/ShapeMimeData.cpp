/*
 * Duplicates the given objects for the clipboard, owns the copies until it is destroyed, and tells
 * whether they belong to the open project.
 */
#include "ShapeMimeData.h"

#include "ShapeOps.h"

#include <QFileInfo>

const QString ShapeMimeData::Format = QStringLiteral("vx/hmidata");

ShapeMimeData::ShapeMimeData(const QList<QGraphicsItem*>& items, int frameNumber, const QString& projectPath,
                             bool systemWindow, const QObject* project)
    : m_FrameNumber(frameNumber)
    , m_ProjectPath(projectPath)
    , m_SystemWindow(systemWindow)
    , m_Project(project)
{
    for (QGraphicsItem* item : items) {
        QGraphicsItem* copy = nullptr;
        // The copy stays null for an item that is no screen object.
        WithShapeOps(item, [&](auto* shape) { copy = shape->Duplicate(1); });
        if (copy)
            m_Shapes.append(copy);
    }
}

ShapeMimeData::~ShapeMimeData()
{
    qDeleteAll(m_Shapes);
}

bool ShapeMimeData::FromOpenProject(const QObject* project, const QString& path) const
{
    if (m_ProjectPath != path)
        return false;
    // When the copy was not made in this opening of the project, the path must name an existing
    // file.
    return CopiedIn(project) || (!path.isEmpty() && QFileInfo::exists(path));
}
