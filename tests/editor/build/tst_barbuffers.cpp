// The bar-buffer block of the Parameter file: one record per data-group
// display in its type's list order, each display given its buffer number
// and its triples (BCD bars in the panel's BCD radix); more displays than
// the panel's one-byte buffer numbers tell apart fail instead of wrapping.
#include "DataTypes.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "ObjectTypeNumbers.h"
#include "ObjectTypeRegistry.h"
#include "ParameterFile.h"
#include "PlcAddr.h"
#include "RecordContext.h"
#include "StcBarBuffer.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"
#include "Utility.h"

#include <QtTest>

namespace {

// A data-group display: a record rectangle with a bar buffer.
class DisplayShape : public RecordRect
{
public:
    DisplayShape()
        : RecordRect(ObjectTypeNumber::DataGroup)
    {
    }
    StcBarBuffer buffer;
};

struct Messages : RecordMessages
{
    QStringList texts;
    void Message(const QString& text, int) override { texts << text; }
};

// `bars` bars of `dataType` from HW<first> on, ten words apart.
StcBarBuffer Buffer(quint8 dataType, int bars, int first)
{
    StcBarBuffer b;
    b.dataType = dataType;
    b.barCount = quint8(bars);
    b.readCount = 2;
    for (int i = 0; i < StcBarBuffer::MaxBars; ++i)
        b.readStartAddr[size_t(i)] = PlcAddr(true, "HW", QString::number(first + 10 * i), 0);
    b.readTriggerAddr = PlcAddr(false, "HW_Bit", "10.1", 0);
    b.clearTriggerAddr = PlcAddr(false, "HW_Bit", "10.2", 0);
    b.readTriggerAutoReset = true;
    return b;
}

// The record of `b`, field by field from the block's table.
void WriteRecord(QDataStream& s, const StcBarBuffer& b, int radix)
{
    s << b.readTriggerAutoReset << b.clearTriggerAutoReset << qint8(b.readCount) << qint8(b.barCount)
      << qint32(b.barCount);
    for (int i = 0; i < b.barCount; ++i)
        s << RegTriple(b.dataType, radix, b.readStartAddr[size_t(i)]);
    s << RegTriple(DataType_Bool, 10, b.readTriggerAddr) << RegTriple(DataType_Bool, 10, b.clearTriggerAddr);
}

} // namespace

class TestBarBuffers : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    HMI* m_Root = nullptr;

    DisplayShape* AddDisplay(const StcBarBuffer& buffer)
    {
        Frame* frame = m_Root->editForm->frameList.isEmpty() ? m_Root->editForm->NewFrame(1, "F1")
                                                             : m_Root->editForm->frameList.first();
        auto* display = new DisplayShape;
        display->buffer = buffer;
        frame->addItem(display);
        return display;
    }

    QByteArray Block(bool* ok, Messages* messages = nullptr)
    {
        return StreamBytes([&](QDataStream& s) {
            RecordContext context = RecordContext::ForPanel(109);
            context.messages = messages;
            *ok = ParameterFile::WriteBarBuffers(*m_Root, s, context);
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        ObjectTypeRegistry::RegisterFactory(ObjectTypeNumber::DataGroup,
                                            [](const QRectF&) -> QGraphicsItem* { return new DisplayShape; });
        ObjectTypeRegistry::RegisterBarBuffer(ObjectTypeNumber::DataGroup, [](QGraphicsItem* item) {
            return &static_cast<DisplayShape*>(item)->buffer;
        });
    }

    void init() { m_Root = OpenSettledRoot(); }
    void cleanup() { CloseTestRoot(m_Root); }

    void noDisplays()
    {
        bool ok = false;
        QCOMPARE(Block(&ok), StreamBytes([](QDataStream& s) { s << qint32(0); }));
        QVERIFY(ok);
    }

    // The records follow the type list (top object first); each display
    // keeps its number and triples for its own panel record.
    void recordsFollowTheList()
    {
        const StcBarBuffer plain = Buffer(DataType_Int16, 3, 100);
        const StcBarBuffer bcd = Buffer(DataType_Bcd16, 2, 200);
        DisplayShape* a = AddDisplay(plain);
        DisplayShape* b = AddDisplay(bcd);
        a->setZValue(1);
        b->buffer.barBufferNo = 99;
        const QByteArray expected = StreamBytes([&](QDataStream& s) {
            s << qint32(2);
            WriteRecord(s, plain, 10);
            // BCD bars go in the radix the panel decodes as BCD
            WriteRecord(s, bcd, 9);
        });
        bool ok = false;
        QCOMPARE(Block(&ok), expected);
        QVERIFY(ok);
        QCOMPARE(a->buffer.barBufferNo, quint8(0));
        QCOMPARE(b->buffer.barBufferNo, quint8(1));
        QCOMPARE(b->buffer.readStartTriple[1], RegTriple(DataType_Bcd16, 9, bcd.readStartAddr[1]));
        QCOMPARE(a->buffer.clearTriggerTriple, RegTriple(DataType_Bool, 10, plain.clearTriggerAddr));
    }

    void displayCounts_data()
    {
        QTest::addColumn<int>("displays");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("256") << 256 << true;
        QTest::newRow("257") << 257 << false;
    }
    // Buffer number 255 is the last the panel tells apart: one more
    // display fails the build with a warning and writes nothing.
    void displayCounts()
    {
        QFETCH(int, displays);
        QFETCH(bool, accepted);
        DisplayShape* last = nullptr;
        for (int i = 0; i < displays; ++i) {
            last = AddDisplay(Buffer(DataType_UInt16, 1, 100));
            last->setZValue(-i);
        }
        Messages messages;
        bool ok = !accepted;
        const QByteArray block = Block(&ok, &messages);
        QCOMPARE(ok, accepted);
        if (accepted) {
            QVERIFY(messages.texts.isEmpty());
            QCOMPARE(last->buffer.barBufferNo, quint8(255));
        } else {
            QVERIFY(block.isEmpty());
            QCOMPARE(messages.texts, QStringList{"数据群组显示有 257 个，超过 256 个，无法正常编译。"});
            QCOMPARE(last->buffer.barBufferNo, quint8(0));
        }
    }
};

QTEST_MAIN(TestBarBuffers)
#include "tst_barbuffers.moc"
