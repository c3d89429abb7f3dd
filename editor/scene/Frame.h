#pragma once
#include "StcFrameProp.h"

#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <climits>
#include <functional>

class GraphicsItemGroup;
struct RecordContext;
class MacroCheck;
class MacroData;
class QDataStream;
struct StcGrid;

// One frame of the project as an editable scene: a full panel screen whose
// items are the screen objects. Pop-up and system windows are PopupForm
// scenes derived from it.
//
// The scene hands every mouse event to the drawing tool of the current shape
// kind, narrows a leftward rubber band to the objects wholly inside it, moves
// the selection by the arrow keys, collects the objects under the cursor for
// the context menu and paints its background (a common screen's picture, a
// colour or a picture, and the grid). The item signals report finished edits;
// the main window records them as undo steps.
class Frame : public QGraphicsScene
{
    Q_OBJECT
public:
    // parent: the screen container, which lists the frame.
    Frame(int number, const QString& name, const StcFrameProp& prop, QObject* parent);
    ~Frame() override;

    int Number() const { return m_Number; }
    void SetNumber(int number) { m_Number = number; }
    QString Name() const { return m_Name; }
    void SetName(const QString& name) { m_Name = name; }
    MacroData* GetMacroData() const { return m_MacroData; }
    // The syntax check of the screen's macros.
    MacroCheck* GetMacroCheck() const { return m_MacroCheck; }

    // The background and common-screen properties.
    const StcFrameProp& Prop() const { return m_Prop; }
    StcFrameProp& Prop() { return m_Prop; }

    // The drawing grid, null while it is off. The frame owns it: setting
    // another one (or null) deletes the old one.
    StcGrid* Grid() const { return m_Grid; }
    void SetGrid(StcGrid* grid);

    // Project file and panel file of the screen; 0 = success, else the code
    // of the editor's error table.
    virtual int SaveToFile(const QString& path);
    // A project file is read as the context's project version wrote it.
    virtual int LoadFromFile(const QString& path, const RecordContext& context);
    // The panel file for the context's panel version.
    virtual int CompileToFile(const QString& path, const RecordContext& context);
    // Screen objects from streams of object records (project files and
    // pasted data): each reads records up to the end of the stream, adds the
    // objects it makes to the scene and registers them with the main window.
    //
    // A screen file opens with every object that can be read: a type number
    // nothing can be constructed for is skipped value by value until a
    // known one comes, and an object whose record cannot be read is dropped
    // and the reading goes on where the record stopped (records carry no
    // length). The output window names each object left out, with the
    // screen and the byte of the file where it began, and the screen counts
    // it (LeftOutObjects), so that saving over the file can ask first. The
    // result is true.
    bool LoadItems(QDataStream& stream, const RecordContext& context);
    // As LoadItems for data in the editor's own version, and appends every
    // top-level object added to `items`; but pasted data is taken whole or
    // not at all: a record that cannot be read, or a type number nothing
    // can be constructed for, ends the reading, is reported in the output
    // window, sets the stream's status to ReadCorruptData and gives false.
    // Recipe display tables are not pasted (the user is told). More than
    // `maxObjects` objects (group members included) end the reading as a
    // damaged record does.
    bool PasteItems(QDataStream& stream, QList<QGraphicsItem*>& items, int maxObjects = INT_MAX);
    // The objects of the screen's file that loading left out, until
    // ForgetLeftOutObjects (the file has been saved without them).
    int LeftOutObjects() const { return m_LeftOut; }
    void ForgetLeftOutObjects() { m_LeftOut = 0; }
    // Reads a group record after its type number: a group not yet in the
    // scene, or null when the record is unusable (stream status not Ok).
    GraphicsItemGroup* LoadGroup(QDataStream& stream, const RecordContext& context);

    // Starts the syntax check of the frame's own macros.
    virtual void StartMacroThread();

    // Qt's own scene handling of a mouse press, move or release (selection
    // and dragging); other events are dropped. For the selection tool.
    void DefaultMouseEvent(QGraphicsSceneMouseEvent* event);
    // The selected items, bottom first.
    QList<QGraphicsItem*> GetSelectedItems() const;
    // Makes a group of the items below their common ancestor and centres it;
    // a group without a common ancestor joins this scene when `addToScene`.
    // Null when the items are too many for one group (the user is told).
    GraphicsItemGroup* CreateItemGroup(const QList<QGraphicsItem*>& items, bool addToScene);

    // The single objects under the cursor at the last context-menu request,
    // bottom first; an object leaves the list when it is destroyed.
    QList<QGraphicsItem*> menuItems;

    // ---- editing: clipboard records (FrameClipboard.cpp) ----
    // At most this many objects (group members included) come from one
    // paste of clipboard bytes; a payload with more is refused as damaged.
    static constexpr int MaxPastedObjects = 10000;
    // The project records of the objects, one after another, as the
    // clipboard format "vx/hmidata" carries them.
    static QByteArray WriteItemRecords(const QList<QGraphicsItem*>& items);
    // Makes the objects of clipboard bytes in this scene and appends the
    // top-level ones to `items`. All or nothing: bytes that cannot be read to
    // their end (or hold too many objects) leave no object behind, are
    // reported in the output window and give false.
    bool ReadPastedRecords(const QByteArray& bytes, QList<QGraphicsItem*>& items);

    // ---- arrange: alignment, equal spacing and equal sizes (FrameArrange.cpp) ----
    // The arrangement kinds; each moved object is reported by itemMoved and
    // each resized one by itemResize, so that every change is one undo step.
    enum ArrangeKind {
        AlignTop = 0,
        AlignBottom = 1,
        AlignLeft = 2,
        AlignRight = 3,
        AlignHorzCenter = 4,
        AlignVertCenter = 5,
        EqualHorzSpace = 7,
        EqualVertSpace = 8,
        EqualWidth = 9,
        EqualHeight = 10,
        EqualWH = 11
    };
    // Arranges the selected objects that are not inside a group against the
    // reference object (the first selected one whose marks carry the
    // reference highlight, else the first selected one). Nothing happens
    // with an empty selection.
    void ArrangeSelection(int kind);

Q_SIGNALS:
    // One object and its offset, or no object, an offset and one offset per
    // moved object.
    void itemMoved(QGraphicsItem* item, QPointF offset, QList<QPointF> offsets);
    void itemAdded(QGraphicsItem* item);
    void itemResize(QGraphicsItem* item, int handle, QPointF scale);
    void itemEdited(QList<QGraphicsItem*> items);
    void itemControl(QGraphicsItem* item, int handle, QPointF newPoint, QPointF oldPoint);
    void sendCursorPos(qreal x, qreal y);
    void ContextMenuRequest();

protected:
    // For derived screens: the default properties; the number is theirs to set.
    explicit Frame(QObject* parent);

    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

    // The project-file frame shared by frames and windows: `writeHead`
    // writes the fields before the macros, `readHead` reads them (false: the
    // head is unusable). A file that cannot be opened is reported in a
    // warning box; that and a damaged file give `errorCode`. The file is
    // replaced only when it was written completely.
    int WriteScreenFile(const QString& path, int errorCode, const std::function<void(QDataStream&)>& writeHead);
    int ReadScreenFile(const QString& path, int errorCode, const std::function<bool(QDataStream&)>& readHead,
                       const RecordContext& context);
    // The stored screen name: UTF-8 up to the first zero byte.
    static QString NameFromStored(const QByteArray& stored);
    // Where the common-screen picture of the editor is rendered.
    static QString SheetPicturePath();
    // For projects of V105 and later: the common-screen fields (picture
    // path, screen kind, common-screen number); the stored picture path gives
    // way to the editor's own.
    void ReadCommonScreenFields(QDataStream& stream, const RecordContext& context);

    int m_Number = 0;
    QString m_Name;
    MacroData* m_MacroData;
    MacroCheck* m_MacroCheck;
    StcFrameProp m_Prop;

private:
    // Selects what lies wholly inside `band` (a band dragged leftwards).
    void SelectWithin(const QRectF& band);
    // Fills the scene rectangle with the picture stretched over it, or with
    // white when there is none.
    void FillWithPicture(QPainter* painter, const QImage& picture);
    // Sets menuItems, watching each object so that it leaves the list when
    // it is destroyed.
    void SetMenuItems(const QList<QGraphicsItem*>& items);

    int m_LeftOut = 0;           // objects of the file that loading left out
    QPointF m_KeyMoveOffset;     // arrow-key steps since the last key release
    QHash<QGraphicsItem*, QPointF> m_KeyMoves; // how far each object went meanwhile
    bool m_KeyMoved = false;     // an arrow key moved the selection
    StcGrid* m_Grid = nullptr;
    QList<QMetaObject::Connection> m_MenuItemWatches;
    QRectF m_RubberBandRect;     // from the press point to the move point
    QPainterPath m_SelectionPath;
    QPointF m_PressPos;
    QPointF m_MovePos;
};
