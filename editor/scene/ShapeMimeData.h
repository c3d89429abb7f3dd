#pragma once
#include <QList>
#include <QMimeData>
#include <QString>

class QGraphicsItem;

// What Copy and Cut put on the clipboard: copies of the objects for a paste
// in this editor process, the number of the frame or window they came from,
// whether that was a system window (numbered apart from the frames and
// pop-up windows, so that its number alone does not name it) and the path
// of the project file then open (empty for a project never saved). The objects' project records go alongside as the bytes of the
// format "vx/hmidata" (set by the main window), for other editor instances.
//
// The copies are made at construction (each takes the smallest control
// number its class leaves free), never enter a scene and are deleted with
// the mime data; every paste copies them again.
class ShapeMimeData : public QMimeData
{
    Q_OBJECT
public:
    // The clipboard format of the objects' records.
    static const QString Format;

    ShapeMimeData(const QList<QGraphicsItem*>& items, int frameNumber, const QString& projectPath,
                  bool systemWindow = false);
    ~ShapeMimeData() override;

    // The copies, in the order of the objects they were made from; a copy
    // that could not be made is left out.
    const QList<QGraphicsItem*>& GetShapes() const { return m_Shapes; }
    int GetFrameNumber() const { return m_FrameNumber; }
    QString GetProjectPath() const { return m_ProjectPath; }
    bool FromSystemWindow() const { return m_SystemWindow; }

private:
    QList<QGraphicsItem*> m_Shapes;
    int m_FrameNumber;
    QString m_ProjectPath;
    bool m_SystemWindow;
};
