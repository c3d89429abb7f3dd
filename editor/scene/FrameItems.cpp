#include "Frame.h"

#include "EditorGlobals.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "SizeHandleRect.h"
#include "UiService.h"
#include "Utility.h"

#include <QDataStream>

namespace FrameItems {

// The recipe display table: its records cannot be pasted.
constexpr qint32 RecipeShowTableType = QGraphicsItem::UserType + 44;

// A new object of `type` that has read its record, or null (and the stream
// marked corrupt) when the type has no constructor or the record is unusable.
// Groups are not handed to it.
QGraphicsItem* ReadSingle(qint32 type, QDataStream& stream, const RecordContext& context)
{
    QGraphicsItem* item = ObjectTypeRegistry::Create(type);
    auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item);
    if (!shape) {
        delete item;
        stream.setStatus(QDataStream::ReadCorruptData);
        return nullptr;
    }
    if (shape->LoadFromStream(stream, context) != 0 || stream.status() != QDataStream::Ok) {
        delete item;
        if (stream.status() == QDataStream::Ok)
            stream.setStatus(QDataStream::ReadCorruptData);
        return nullptr;
    }
    return item;
}

// Puts the object and, for a group, every member below it into the type
// lists of the open project's frame editor.
void Register(QGraphicsItem* item)
{
    if (!g_HMI || !g_HMI->editForm)
        return;
    if (dynamic_cast<QGraphicsItemGroup*>(item)) {
        for (QGraphicsItem* child : item->childItems()) {
            if (child->type() != SizeHandleRect::Type)
                Register(child);
        }
    }
    g_HMI->editForm->AddToControlList(item);
}

void ReportDamaged(qint32 type)
{
    Utility::ShowMessage(Frame::tr("图元记录(类型号%1)无法读取，画面中其后的图元未能载入！").arg(type), 2);
}

// Whether a record of `type` can be read: a group, or a type the registry
// can construct.
bool KnownType(qint32 type)
{
    if (type == GraphicsItemGroup::Type)
        return true;
    const ObjectType* objectType = ObjectTypeRegistry::Find(type);
    return objectType && objectType->create;
}

// Reads the records of a screen file into a frame, leaving out what cannot
// be read (Frame::LoadItems): each object left out is reported with the
// screen and the byte where its record began, and counted.
class ScreenObjectReader
{
public:
    ScreenObjectReader(Frame* frame, QDataStream& stream, const RecordContext& context)
        : m_Frame(frame)
        , m_Stream(stream)
        , m_Context(context)
    {
    }

    // Every record to the end of the stream; the number of objects left out.
    int ReadAll()
    {
        while (!m_Stream.atEnd()) {
            const qint64 at = Position();
            qint32 type = 0;
            m_Stream >> type;
            if (m_Stream.status() != QDataStream::Ok) {
                // Fewer than four bytes were left.
                Skipping(at);
                break;
            }
            if (!KnownType(type)) {
                Skipping(at);
                continue;
            }
            EndSkip(at);
            QGraphicsItem* item = type == GraphicsItemGroup::Type ? ReadGroup(at) : ReadObject(type, at);
            if (!item) {
                if (m_Stream.status() == QDataStream::ReadPastEnd)
                    break;
                continue;
            }
            m_Frame->addItem(item);
            Register(item);
        }
        EndSkip(Position());
        return m_LeftOut;
    }

private:
    qint64 Position() const { return m_Stream.device() ? m_Stream.device()->pos() : -1; }

    // "画面-001:Main" or "窗口-002:Pop", as the output window names a screen.
    QString ScreenPlace() const
    {
        const QString kind = dynamic_cast<const PopupForm*>(m_Frame) ? Frame::tr("窗口-") : Frame::tr("画面-");
        return kind + QStringLiteral("%1:").arg(m_Frame->Number(), 3, 10, QLatin1Char('0')) + m_Frame->Name();
    }

    // A value at `at` that is no known type number: it and those after it
    // up to the next known one are skipped as one object.
    void Skipping(qint64 at)
    {
        if (m_SkippedFrom < 0)
            m_SkippedFrom = at;
    }
    void EndSkip(qint64 at)
    {
        if (m_SkippedFrom < 0)
            return;
        Utility::ShowMessage(Frame::tr("%1：文件第%2字节起的%3字节不是可读的图元记录，已跳过！")
                                 .arg(ScreenPlace())
                                 .arg(m_SkippedFrom)
                                 .arg(at - m_SkippedFrom),
                             2);
        ++m_LeftOut;
        m_SkippedFrom = -1;
    }

    // The stream stands where the record of `type` at `at` failed: it is
    // reported, and the reading goes on from there unless the file ended.
    void LeaveOut(qint32 type, qint64 at)
    {
        Utility::ShowMessage(Frame::tr("%1：文件第%2字节起的图元(类型号%3)无法读取，未能载入！")
                                 .arg(ScreenPlace())
                                 .arg(at)
                                 .arg(type),
                             2);
        ++m_LeftOut;
        if (m_Stream.status() != QDataStream::ReadPastEnd)
            m_Stream.resetStatus();
    }

    QGraphicsItem* ReadObject(qint32 type, qint64 at)
    {
        QGraphicsItem* item = ReadSingle(type, m_Stream, m_Context);
        if (!item)
            LeaveOut(type, at);
        return item;
    }

    // A group keeps the members that can be read; a member of an unknown
    // type is left out with nothing more read for it.
    QGraphicsItem* ReadGroup(qint64 at)
    {
        GraphicsItemGroup* group =
            GraphicsItemGroup::ReadGroupRecord(m_Stream, [this](qint32 type, QDataStream&) -> QGraphicsItem* {
                const qint64 memberAt = Position() - qint64(sizeof(qint32));
                if (!KnownType(type)) {
                    Skipping(memberAt);
                    EndSkip(Position());
                    return nullptr;
                }
                QGraphicsItem* member = ReadSingle(type, m_Stream, m_Context);
                if (!member && m_Stream.status() != QDataStream::ReadPastEnd)
                    LeaveOut(type, memberAt);
                return member;
            }, true);
        if (!group && m_Stream.status() != QDataStream::Ok)
            LeaveOut(GraphicsItemGroup::Type, at);
        return group;
    }

    Frame* m_Frame;
    QDataStream& m_Stream;
    const RecordContext& m_Context;
    int m_LeftOut = 0;
    qint64 m_SkippedFrom = -1;   // where a run of unknown values began; -1 none
};

// The object and every object inside it.
int CountObjects(const QGraphicsItem* item)
{
    int count = 1;
    if (const auto* group = dynamic_cast<const GraphicsItemGroup*>(item)) {
        for (const QGraphicsItem* member : group->Members())
            count += CountObjects(member);
    }
    return count;
}

// Reads pasted records to the end of the stream into `frame`, as long as
// every record can be read; recipe display tables are dropped and the user
// is told. More than `maxObjects` objects (group members included) end the
// reading as a damaged record does.
bool ReadPasted(Frame* frame, QDataStream& stream, QList<QGraphicsItem*>& items, int maxObjects,
                const RecordContext& context)
{
    int objects = 0;
    while (!stream.atEnd()) {
        qint32 type = 0;
        stream >> type;
        QGraphicsItem* item = nullptr;
        if (stream.status() == QDataStream::Ok)
            item = type == GraphicsItemGroup::Type ? frame->LoadGroup(stream, context) : ReadSingle(type, stream, context);
        if (item)
            objects += CountObjects(item);
        if (objects > maxObjects) {
            delete item;
            stream.setStatus(QDataStream::ReadCorruptData);
            Utility::ShowMessage(Frame::tr("图元超过%1个，其后的图元未能载入！").arg(maxObjects), 2);
            return false;
        }
        if (!item || stream.status() != QDataStream::Ok) {
            delete item;
            stream.setStatus(QDataStream::ReadCorruptData);
            ReportDamaged(type);
            return false;
        }
        if (type == RecipeShowTableType) {
            delete item;
            UiService::Information(UiService::MainWindow(), Frame::tr("提示"),
                                   Frame::tr("<配方显示表>控件拷贝失败,请新建控件"));
            continue;
        }
        frame->addItem(item);
        Register(item);
        items.append(item);
    }
    return true;
}

} // namespace FrameItems

GraphicsItemGroup* Frame::LoadGroup(QDataStream& stream, const RecordContext& context)
{
    return GraphicsItemGroup::ReadGroupRecord(
        stream, [&context](qint32 type, QDataStream& s) { return FrameItems::ReadSingle(type, s, context); });
}

bool Frame::LoadItems(QDataStream& stream, const RecordContext& context)
{
    m_LeftOut += FrameItems::ScreenObjectReader(this, stream, context).ReadAll();
    return true;
}

bool Frame::PasteItems(QDataStream& stream, QList<QGraphicsItem*>& items, int maxObjects)
{
    // Copied objects are in the editor's own version.
    return FrameItems::ReadPasted(this, stream, items, maxObjects, RecordContext::ForEditor());
}

