#pragma once
#include <QList>
#include <QMimeData>
#include <QPointer>
#include <QString>

class QGraphicsItem;

// What Copy and Cut put on the clipboard: copies of the objects for a paste
// in this editor process, the number of the frame or window they came from,
// whether that was a system window (numbered apart from the frames and
// pop-up windows, so that its number alone does not name it), the project
// then open (its root while it stays open: two projects never saved have no
// path to tell them apart) and the path of its project file (empty for a
// project never saved). The objects' project records go alongside as the
// bytes of the format "vx/hmidata" (set by the main window), for other
// editor instances.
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
                  bool systemWindow = false, const QObject* project = nullptr);
    ~ShapeMimeData() override;

    // The copies, in the order of the objects they were made from; a copy
    // that could not be made is left out.
    const QList<QGraphicsItem*>& GetShapes() const { return m_Shapes; }
    int GetFrameNumber() const { return m_FrameNumber; }
    QString GetProjectPath() const { return m_ProjectPath; }
    bool FromSystemWindow() const { return m_SystemWindow; }
    // Whether the objects come from the project open now, of root `project`
    // and project file `path`: copied while it was open under that path, or
    // from that file opened again. The path alone does not tell: projects
    // never saved have none, and a new project names the file it will be
    // saved as, which another project never saved may have named too.
    bool FromOpenProject(const QObject* project, const QString& path) const;
    // Whether the objects were copied in the project of root `project`,
    // which has stayed open since (it may have been saved under another
    // path).
    bool CopiedIn(const QObject* project) const { return project && m_Project == project; }

private:
    QList<QGraphicsItem*> m_Shapes;
    int m_FrameNumber;
    QString m_ProjectPath;
    bool m_SystemWindow;
    QPointer<const QObject> m_Project;
};
