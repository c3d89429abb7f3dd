// The graphics move: its place in the object-type registry and the run of
// words the panel reads, a new object's defaults, project records (round
// trip, the forms before the text library and before flashing, damaged or
// hand-made records refused), and panel records per target version and per
// move style against golden bytes built from the record tables (kept as
// fixtures for the panel's reader tests).
#include "EditorGlobals.h"
#include "Frame.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "dynamics/GraphicsMove.h"

#include <QtTest>

namespace {

const VersionOrdinals GraphicsmoveOrdinals = {{"V102", 10},  {"V103T01", 40}, {"V103T03", 60}, {"V105", 100}, {"V106", 120},
                                  {"V107", 140}, {"V108", 190},   {"V109", 200},   {"V110", 250}};

// ---- Project record fields, written from the stream table ----

struct MoveForm
{
    bool textLib = true;   // from V103T03
    bool v107 = true;
    int count = 2;
    int shown = 1;
    int texts = 12;        // six a state
    qint16 end = -21931;
};

QByteArray MoveRecord(const MoveForm& f)
{
    return StreamBytes([&](QDataStream& s) {
        s << 200.0 << 100.0 << 100.0 << 50.0 << qint16(12);
        s << qint8(f.shown) << qint8(7) << qint8(f.count);
        for (int i = 0; i < f.count; ++i)
            s << QBrush(QColor(i, 1, 1));
        for (int i = 0; i < f.count; ++i)
            s << QBrush(QColor(i, 2, 2));
        for (int i = 0; i < f.count; ++i)
            s << QColor(i, 3, 3);
        for (int i = 0; i < f.count; ++i)
            s << qint8(i);
        s << true << qint8(1);
        LocalAddr(s, true, "HW", "100");
        s << qint8(3) << qint16(700) << qint16(10) << qint16(400) << qint16(20) << qint16(1000) << qint16(5);
        s << qint8(2) << true << true;
        if (f.textLib)
            s << true << qint32(1) << QString("Lib");
        QStringList texts;
        for (int i = 0; i < f.texts; ++i)
            texts << QString("t%1").arg(i);
        s << texts;
        for (int i = 0; i < f.count * 6; ++i)
            s << QString("Arial") << qint8(20) << false << false << false << QColor(10, 20, 30) << qint8(1)
              << qint8(0x84);
        for (int i = 0; i < f.count; ++i)
            s << false << QString() << false << true << qint8(4) << qint8(0);
        s << true;
        LocalAddr(s, false, "HW_Bit", "1.0");
        s << true << false << qint8(0);
        if (f.v107) {
            for (int i = 0; i < f.count; ++i) {
                s << qint8(i + 1) << (i == 1);
                LocalAddr(s, false, i == 1 ? "HW_Bit" : "", i == 1 ? "5.5" : "");
            }
            s << true;
            s << qint32(f.count);
            for (int i = 0; i < f.count; ++i)
                s << QString();
            s << qint32(f.count);
            for (int i = 0; i < f.count; ++i)
                s << false;
            s << QString("Named");
        }
        s << f.end;
    });
}

// ---- Panel record fields, written from the panel record tables ----

// Two states on (150, 75, 100, 50): state 0 solid, state 1 without face
// and blinking by bit HW_Bit 5.5; watched word HW100; display bit 1.0.
GraphicsMove* PanelMove(QGraphicsScene* scene, const QRectF& rect = QRectF(-50, -25, 100, 50))
{
    auto* m = new GraphicsMove(rect);
    scene->addItem(m);
    m->setPos(200, 100);
    m->ResizeStates(2);
    for (int i = 0; i < 2; ++i) {
        StateFace& face = m->faces[size_t(i)];
        SetStyles(face, QString("S%1").arg(i), QString("Z%1").arg(i));
        face.borderBrush = QBrush(QColor(i, 10, 10));
        face.fgColor = QColor(i, 20, 20);
        face.bgStyle = quint8(i == 1 ? 0 : 1);
        m->bgBrushes[size_t(i)] = QBrush(QColor(i, 30, 30));
    }
    m->flashings[1].mode = 3;
    m->flashings[1].bitUsed = true;
    m->flashings[1].bit.regName = "HW_Bit";
    m->flashings[1].bit.addrText = "5.5";
    m->readAddr.addrText = "100";
    m->conditions.showBitCtrl.enable = true;
    m->conditions.showBitCtrl.address.regName = "HW_Bit";
    m->conditions.showBitCtrl.address.addrText = "1.0";
    m->moveStyle = GraphicsMoveData::ProportionalY;
    m->yLower = 10;
    m->yUpper = 400;
    m->ratioLower = 0;
    m->ratioUpper = 1000;
    return m;
}

bool IsBcd(quint8 dataType)
{
    return dataType == 4 || dataType == 5;
}

// The value class and registers of a value of `dataType`.
int ValueClassOf(quint8 dataType)
{
    return dataType == 1 || dataType == 5 ? 2 : 0;
}

int WordsOf(quint8 dataType)
{
    return ValueClassOf(dataType) == 2 ? 2 : 1;
}

// The face block of PanelMove's object with value class `valueClass`, its
// word read in `base` (2 decimal, 4 BCD digits).
void MoveStatesFaceGolden(QDataStream& s, const QString& target, int valueClass, int base = 2)
{
    s << qint8(2) << qint8(valueClass) << qint8(0);
    WordTriple(s, valueClass, base, 100);
    if (AtLeast(target, "V105"))
        s << qint16(2);
    else
        s << qint8(2);
    s << qint8(0);
    if (AtLeast(target, "V107")) {
        s << qint32(2) << qint8(0) << qint8(3) << QColor(0, 20, 20) << QColor(1, 20, 20);
        s << qint32(2) << false << true;
        BitTriple(s, 0, 0);
        BitTriple(s, 5, 5);
    }
    for (int i = 0; i < 2; ++i) {
        const QBrush fill = QBrush(QColor(i, 30, 30), i == 1 ? Qt::NoBrush : Qt::SolidPattern);
        // a state without a picture keeps the picture's SVG flag on
        FaceBlock(s, {true, QString(), QColor(i, 10, 10), fill, Qt::black, 0x84, 16, TwoFonts(),
                      {QString("S%1").arg(i), QString("Z%1").arg(i)}});
    }
    if (AtLeast(target, "V105"))
        s << false;
}

// Of 16-bit unsigned values, or of BCD digits (data type 4 or 5).
QByteArray PanelMoveGolden(const QString& target, quint8 dataType = 0)
{
    const int valueClass = ValueClassOf(dataType);
    const int base = IsBcd(dataType) ? 4 : 2;
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(4) << QRect(150, 75, 100, 50) << false;
        s << qint8(2);                                         // display: bit
        BitTriple(s, 1, 0);
        s << true;
        MoveStatesFaceGolden(s, target, valueClass, base);
        // one-way along Y in proportion, from the value after the watched one
        s << qint8(2);
        WordTriple(s, valueClass, base, 100 + WordsOf(dataType));
        s << qint8(1) << qint32(10) << qint32(400) << qint32(0) << qint32(1000);
        if (target != "V102")
            s << false;
    });
}

// The same object, 32-bit (or of BCD digits), moving along X and Y; the
// limits are places, in the width of one value.
QByteArray PanelXYGolden(const QString& target, quint8 dataType = 1)
{
    const int valueClass = ValueClassOf(dataType);
    const int base = IsBcd(dataType) ? 4 : 2;
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(4) << QRect(150, 75, 100, 50) << false;
        s << qint8(2);
        BitTriple(s, 1, 0);
        s << true;
        MoveStatesFaceGolden(s, target, valueClass, base);
        s << qint8(3) << qint8(valueClass);
        WordTriple(s, valueClass, base, 100 + WordsOf(dataType));
        if (WordsOf(dataType) == 1)
            s << qint16(5) << qint16(700) << qint16(10) << qint16(400);
        else
            s << qint32(5) << qint32(700) << qint32(10) << qint32(400);
        if (target != "V102")
            s << false;
    });
}

// The move block of a V109 record, read back after the face.
struct MoveBlock
{
    qint8 type = -1;
    qint16 address = 0;
    qint8 mode = -1;
    QList<qint32> limits;
};

} // namespace

class TestGraphicsMove : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    // The move block of `item`'s V109 record: the record without it is the
    // golden face part of PanelMoveGolden.
    MoveBlock ReadMove(GraphicsMove* item)
    {
        const QByteArray record = Compile(item, "V109");
        const QByteArray head = PanelMoveGolden("V109");
        const int faceEnd = head.size() - (1 + 6 + 1 + 16 + 1);
        MoveBlock block;
        if (record.left(faceEnd) != head.left(faceEnd))
            return block;
        QDataStream s(record.mid(faceEnd));
        PanelFormat::Pin(s);
        qint16 attribute = 0, sendCode = 0;
        s >> block.type;
        if (block.type == 3) {
            qint8 valueType = 0;
            qint16 x0, x1, y0, y1;
            s >> valueType >> attribute >> block.address >> sendCode >> x0 >> x1 >> y0 >> y1;
            block.limits = {x0, x1, y0, y1};
        } else {
            qint32 a, b, c, d;
            s >> attribute >> block.address >> sendCode >> block.mode >> a >> b >> c >> d;
            block.limits = {a, b, c, d};
        }
        bool start = true;
        s >> start;
        if (start || !s.atEnd() || s.status() != QDataStream::Ok)
            block.type = -2;
        return block;
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }

    void cleanupTestCase() { m_Project.Finish(); }

    void init() { m_Project.Open(); }

    void cleanup() { m_Project.Close(); }

    // ---- Registry, defaults and address walks ----

    void registrationAndDefaults()
    {
        const ObjectType* t = ObjectTypeRegistry::Find(GraphicsMove::Type);
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles);
        QCOMPARE(ObjectTypeRegistry::Abbreviation(GraphicsMove::Type), QString("GMov"));
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(GraphicsMove::Type));
        auto* m = dynamic_cast<GraphicsMove*>(item.data());
        QVERIFY(m);
        QCOMPARE(m->type(), 65587);
        QCOMPARE(m->DisplayName(), QString("图形移动"));
        g_CurLang = "English";
        QCOMPARE(m->DisplayName(), QString("Graphics Move"));
        QCOMPARE(m->StateCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const StateFace& face = m->faces[size_t(i)];
            QCOMPARE(face.texts[0], QString::number(i));
            QCOMPARE(face.texts[1], QString("lang2"));
            QCOMPARE(face.bgStyle, quint8(1));
            QCOMPARE(face.borderBrush.color(), QColor(224, 224, 224));
            QCOMPARE(face.fgColor, QColor(Qt::black));
            QCOMPARE(m->bgBrushes[size_t(i)].color(), QColor(192, 192, 192));
            QVERIFY(face.picture.path.isEmpty());
        }
        QVERIFY(m->readAddr.wordFlag);
        QCOMPARE(m->readAddr.regName, QString("HW"));
        QCOMPARE(m->readAddr.addrText, QString("0"));
        QCOMPARE(m->moveStyle, quint8(0));
        QCOMPARE(m->xLower, qint16(0));
        QCOMPARE(m->xUpper, qint16(800));
        QCOMPARE(m->yUpper, qint16(480));
        QCOMPARE(m->ratioUpper, qint16(100));
        QStringList seen;
        t->addressRoles(item.data(), 1,
                        [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { seen << role; });
        QCOMPARE(seen.mid(0, 2), (QStringList{"-监视地址", "-显示-控制位"}));
        QCOMPARE(seen.size(), 2 + 3);
    }

    // The scan reads the state, the single-axis value or X, and Y in one
    // run of one or two words each.
    void theCollectionTakesTheWholeRun_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("words");
        QTest::newRow("16-bit") << 0 << 3;
        QTest::newRow("32-bit") << 1 << 6;
        QTest::newRow("16-bit BCD") << 4 << 3;
        QTest::newRow("32-bit BCD") << 5 << 6;
    }

    void theCollectionTakesTheWholeRun()
    {
        QFETCH(int, dataType);
        QFETCH(int, words);
        QScopedPointer<GraphicsMove> m(new GraphicsMove(QRectF(0, 0, 10, 10)));
        m->dataType = quint8(dataType);
        QList<AddressUse> uses;
        ObjectTypeRegistry::Find(GraphicsMove::Type)
            ->addressRoles(m.data(), AddressWalk(AddressWalk::Collection, 109),
                           [&](bool used, StcAddr*, const QString& role, int, const AddressUses& u) {
                               if (used && role == "-监视地址")
                                   uses = u.uses;
                           });
        QCOMPARE(uses.size(), 1);
        QCOMPARE(int(uses.first().words), words);
    }

    // ---- Project records ----

    void roundTrip()
    {
        GraphicsMove* source = PanelMove(m_Project.frame, QRectF(-20, -10, 40, 20));
        source->setPos(123.25, 45.5);
        source->curState = 1;
        source->dataType = 1;
        source->moveStyle = GraphicsMoveData::XAndY;
        source->xUpper = -2;   // kept as stored, whatever it means
        source->allTransparent = true;
        source->marking.sameText = true;
        CompareRoundTrip(source);
    }

    // A record of each form, built field by field, is read to its end and
    // takes its fields; the older forms keep the text library off, and
    // before V107 the flashing, the transparency flag and a picture list
    // named after the object's stored number.
    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("textLib");
        QTest::addColumn<bool>("v107");
        QTest::newRow("V103T01") << "V103T01" << false << false;
        QTest::newRow("V106") << "V106" << true << false;
        QTest::newRow("V107") << "V107" << true << true;
        QTest::newRow("V109") << "V109" << true << true;
    }

    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, textLib);
        QFETCH(bool, v107);
        ScopedVersionTable table(GraphicsmoveOrdinals, version);
        MoveForm form;
        form.textLib = textLib;
        form.v107 = v107;
        int result = -1;
        bool atEnd = false;
        QScopedPointer<GraphicsMove> m(Load<GraphicsMove>(MoveRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(m->pos(), QPointF(200, 100));
        QCOMPARE(m->StateCount(), 2);
        QCOMPARE(int(m->curState), 1);
        QCOMPARE(int(m->GetProperties().faceStyle), 7);
        QCOMPARE(m->faces[1].borderBrush.color(), QColor(1, 1, 1));
        QCOMPARE(m->bgBrushes[1].color(), QColor(1, 2, 2));
        QCOMPARE(m->faces[1].fgColor, QColor(1, 3, 3));
        QCOMPARE(m->faces[1].bgStyle, quint8(1));
        QVERIFY(m->stateFaceAllSame);
        QCOMPARE(m->dataType, quint8(1));
        QCOMPARE(m->readAddr.addrText, QString("100"));
        QCOMPARE(m->moveStyle, quint8(3));
        QCOMPARE((QList<qint16>{m->xUpper, m->xLower, m->yUpper, m->yLower, m->ratioUpper, m->ratioLower}),
                 (QList<qint16>{700, 10, 400, 20, 1000, 5}));
        QCOMPARE(m->marking.displayLang, quint8(0));
        QVERIFY(m->marking.sameText && m->stateTextPropAllSame);
        QCOMPARE(m->marking.useTextLib, textLib);
        QCOMPARE(m->faces[1].texts[0], QString("t6"));
        QCOMPARE(m->faces[1].texts[5], QString("t11"));
        QCOMPARE(m->faces[1].styles[5].font.family(), QString("Arial"));
        QVERIFY(m->conditions.showBitCtrl.enable);
        QCOMPARE(m->flashings[1].mode, quint8(v107 ? 2 : 0));
        QCOMPARE(m->flashings[1].bitUsed, v107);
        QCOMPARE(m->flashings[1].bit.addrText, v107 ? QString("5.5") : QString());
        QCOMPARE(m->allTransparent, v107);
        QCOMPARE(m->imgList.paths.size(), 2);
        QCOMPARE(m->imgList.objectName, v107 ? QString("Named") : QString("GMov0012"));
    }

    // A damaged or hand-made record that would leave the painting, the
    // dialog or the build without a state to show is refused.
    void damagedRecordsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("record");
        MoveForm f;
        QTest::newRow("the form as written") << MoveRecord(f);
        f.end = 0x55AA;
        QTest::newRow("end marker") << MoveRecord(f);
        f = MoveForm();
        f.count = 0;
        f.shown = 0;
        f.texts = 0;
        QTest::newRow("no states") << MoveRecord(f);
        f = MoveForm();
        f.shown = 2;
        QTest::newRow("shown state beyond the states") << MoveRecord(f);
        f = MoveForm();
        f.texts = 11;
        QTest::newRow("texts short of six a state") << MoveRecord(f);
        QTest::newRow("cut short") << MoveRecord(MoveForm()).left(200);
    }

    void damagedRecordsAreRefused()
    {
        QFETCH(QByteArray, record);
        ScopedVersionTable table(GraphicsmoveOrdinals, "V109");
        int result = -1;
        bool atEnd = false;
        QScopedPointer<GraphicsMove> m(Load<GraphicsMove>(record, &result, &atEnd));
        QCOMPARE(result, QTest::currentDataTag() == QLatin1String("the form as written") ? 0 : 7);
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("xy");
        QTest::addColumn<int>("dataType");
        for (const char* target : {"V102", "V105", "V106", "V107", "V109"}) {
            QTest::newRow(qPrintable(QString("one-way %1").arg(target))) << QString(target) << false << 0;
            QTest::newRow(qPrintable(QString("x-y %1").arg(target))) << QString(target) << true << 1;
        }
        // the panel reads these of V109 only
        QTest::newRow("one-way bcd16 V109") << QString("V109") << false << 4;
        QTest::newRow("x-y bcd16 V109") << QString("V109") << true << 4;
        QTest::newRow("x-y bcd32 V109") << QString("V109") << true << 5;
    }

    // Golden bytes from the record tables, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew).
    void panelRecords()
    {
        QFETCH(QString, target);
        QFETCH(bool, xy);
        QFETCH(int, dataType);
        GraphicsMove* m = PanelMove(m_Project.frame);
        m->dataType = quint8(dataType);
        if (xy) {
            m->moveStyle = GraphicsMoveData::XAndY;
            m->xLower = 5;
            m->xUpper = 700;
        }
        const QByteArray golden = xy ? PanelXYGolden(target, quint8(dataType)) : PanelMoveGolden(target, quint8(dataType));
        const QByteArray written = Compile(m, target);
        const QString bcd = IsBcd(quint8(dataType)) ? QString("_bcd%1").arg(dataType == 4 ? 16 : 32) : QString();
        const QString name = QString("graphicsmove%1%2_%3.bin").arg(xy ? "_xy" : "", bcd, target);
        if (target == "V106")
            QVERIFY2(written == golden, qPrintable(FirstDifference(written, golden)));
        else
            CompareGolden("dynamics/" + name, golden, written);
    }

    // Every move style's block: type, the word after the watched one, the
    // mode byte and the four limits (coordinates, then values).
    void moveStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<qint32>>("limits");
        using L = QList<qint32>;
        QTest::newRow("along X") << 0 << 2 << 4 << L{10, 700, 10, 700};
        QTest::newRow("along Y") << 1 << 2 << 0 << L{20, 400, 20, 400};
        QTest::newRow("X and Y") << 2 << 3 << -1 << L{10, 700, 20, 400};
        QTest::newRow("X in proportion") << 3 << 2 << 5 << L{10, 700, 0, 1000};
        QTest::newRow("Y in proportion") << 4 << 2 << 1 << L{20, 400, 0, 1000};
        QTest::newRow("X reversed") << 5 << 2 << 6 << L{10, 700, 0, 1000};
        QTest::newRow("Y reversed") << 6 << 2 << 2 << L{20, 400, 0, 1000};
        // negative limits travel as their unsigned 16-bit values
        QTest::newRow("along X, negative lower") << 0 << 2 << 4 << L{65535, 700, 65535, 700};
    }

    void moveStyles()
    {
        QFETCH(int, style);
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(QList<qint32>, limits);
        GraphicsMove* m = PanelMove(m_Project.frame);
        m->moveStyle = quint8(style);
        m->xLower = qint16(limits.first() == 65535 ? -1 : 10);
        m->xUpper = 700;
        m->yLower = 20;
        m->yUpper = 400;
        const MoveBlock block = ReadMove(m);
        QCOMPARE(int(block.type), type);
        QCOMPARE(int(block.address), 101);
        QCOMPARE(int(block.mode), mode);
        QCOMPARE(block.limits, limits);
    }
};

QTEST_MAIN(TestGraphicsMove)
#include "tst_graphicsmove.moc"
