// The record engine: a record description written and read back, every
// kind of version gate against the project versions that do and do not
// carry a field, nested blocks, lists bounded by a count, counted lists,
// and the records it refuses (a damaged count, a wrong marker, a damaged
// value), checked against bytes built field by field.
#include "PanelFormat.h"
#include "RecordContext.h"
#include "RecordLayout.h"
#include "StreamBytes.h"
#include "TestAppDir.h"

#include <QBrush>
#include <QColor>
#include <QtTest>

#include <vector>

namespace {

// A pen of a chart: its width, colour, marks (a list in the list) and,
// from V107 on, its name.
struct Pen
{
    qint16 width = 1;
    QColor colour = Qt::black;
    QList<QPointF> marks;   // at most 4
    QString name = QStringLiteral("unnamed");

    static const RecordLayout<Pen>& Record()
    {
        using Layout = RecordLayout<Pen>;
        static const Layout layout = {
            Layout::Value(&Pen::width),
            Layout::Value(&Pen::colour),
            Layout::Counted<qint16>(&Pen::marks, RecordLayout<QPointF>{RecordLayout<QPointF>::Value()}, 4, 16),
            Layout::Value(&Pen::name).Since("V107"),
        };
        return layout;
    }
};

// A record with one field of every kind.
struct Chart
{
    quint8 kind = 0;
    quint16 shown = 0;       // 16 bits from V105 on, one byte before
    QString title;
    Pen frame;               // a block
    std::vector<QBrush> fills;   // as many as the count says, 1..8
    QList<Pen> pens;         // counted, at most 16
    bool legend = false;     // from V103T03 on; older charts show one
    qint32 later = 5;        // V109T03 on, an unknown version reads it
    bool numbered = false;   // from the versions numbered 105 on
    quint8 spare[2] = {0, 0};

    static const RecordLayout<Chart>& Record()
    {
        using Layout = RecordLayout<Chart>;
        static const Layout layout = {
            Layout::Value(&Chart::kind),
            Layout::As<qint16>(&Chart::shown).Since("V105"),
            Layout::As<quint8>(&Chart::shown).Before("V105"),
            Layout::Value(&Chart::title),
            Layout::Block(Pen::Record(), &Chart::frame),
            Layout::Count<qint16>([](const Chart& c) { return int(c.fills.size()); },
                                  [](Chart& c, int n) { c.fills.assign(size_t(n), QBrush()); }, 1, 8),
            Layout::Each(&Chart::fills),
            Layout::Counted<qint32>(&Chart::pens, Pen::Record(), 16, 14),
            Layout::Value(&Chart::legend).Since("V103T03").Otherwise([](Chart& c, const RecordContext&) {
                c.legend = true;
            }),
            Layout::Value(&Chart::later).Since(ProjectVersion::UnknownMatches("V109T03")),
            Layout::Value(&Chart::numbered).Since(ProjectVersion::Numbered(105)),
            Layout::Each(&Chart::spare),
            Layout::Marker(qint16(0x55AA)),
        };
        return layout;
    }
};

// A value five members deep, more member pointers than a field keeps in
// place, and lists of blocks whose descriptions are made where the
// record's is and gone once it is made.
struct Leaf
{
    qint32 value = 0;
};
struct Twig
{
    Leaf leaf;
};
struct Bough
{
    Twig twig;
};
struct Trunk
{
    Bough bough;
};
struct Tree
{
    Trunk trunk;
    qint16 rings = 0;
    QList<Leaf> leaves;   // counted, at most 4
    std::vector<Leaf> buds;   // as many as the count says, 0..3

    static RecordLayout<Tree> Record()
    {
        using Layout = RecordLayout<Tree>;
        using LeafLayout = RecordLayout<Leaf>;
        return {
            Layout::Value(&Tree::trunk, &Trunk::bough, &Bough::twig, &Twig::leaf, &Leaf::value),
            Layout::Block(LeafLayout{LeafLayout::As<qint8>(&Leaf::value)}, &Tree::trunk, &Trunk::bough,
                          &Bough::twig, &Twig::leaf),
            Layout::Custom([](QDataStream& s, const Tree& t) { s << qint16(t.rings + 1); },
                           [](QDataStream& s, Tree& t, const RecordContext&) {
                               s >> t.rings;
                               --t.rings;
                               return true;
                           }),
            Layout::Counted<qint8>(&Tree::leaves, LeafLayout{LeafLayout::As<qint16>(&Leaf::value)}, 4, 2),
            Layout::Count<qint8>([](const Tree& t) { return int(t.buds.size()); },
                                 [](Tree& t, int n) { t.buds.resize(size_t(n)); }, 0, 3),
            Layout::EachBlock(&Tree::buds, LeafLayout{LeafLayout::Value(&Leaf::value)}),
        };
    }
};

// An object as the editor's object classes are made: a drawn base with
// virtual functions first, then the plain data of its stored properties, so
// that the data's members lie behind the base and their member pointers are
// the data's. Each base holds a value of the same type at its own start:
// one taken for the other shows in the bytes.
struct Drawn
{
    virtual ~Drawn() = default;
    virtual int Kind() const { return 1; }
    qint16 zValue = -7;
};
struct Props
{
    qint16 level = 0;
    QString label;
    Leaf leaf;
    QString names[2];
    QList<Leaf> steps;
};
struct Knob : Drawn, Props
{
    qint8 own = 0;

    static RecordLayout<Knob> Record()
    {
        using Layout = RecordLayout<Knob>;
        using LeafLayout = RecordLayout<Leaf>;
        return {
            Layout::Value(&Knob::level),
            Layout::As<qint8>(&Knob::zValue),
            Layout::Value(&Knob::label),
            Layout::Block(LeafLayout{LeafLayout::As<qint16>(&Leaf::value)}, &Knob::leaf),
            Layout::Value(&Knob::leaf, &Leaf::value),
            Layout::Each(&Knob::names),
            Layout::Count<qint8>([](const Knob& k) { return int(k.steps.size()); },
                                 [](Knob& k, int n) { k.steps = QVector<Leaf>(n).toList(); }, 0, 3),
            Layout::Each(&Knob::steps, &Leaf::value),
            Layout::Value(&Knob::own),
            Layout::Marker(quint16(0xA55A)),
        };
    }
};

const VersionOrdinals RecordlayoutOrdinals = {{"V103T01", 5},  {"V103T03", 10}, {"V105", 20},
                                  {"V107", 30},    {"V109T03", 40}, {"V110", 50}};

// Which fields a version's record carries.
struct Form
{
    bool wideShown = true;
    bool penName = true;
    bool legend = true;
    bool later = true;
    bool numbered = true;
};

void WritePen(QDataStream& s, const Form& f, qint16 width, const QColor& colour, const QString& name,
              qint16 marks = 0)
{
    s << width << colour << marks;
    for (int i = 0; i < marks; ++i)
        s << QPointF(i, 2 * i);
    if (f.penName)
        s << name;
}

// The chart every case reads, field by field.
QByteArray ChartBytes(const Form& f, qint16 fillCount = 2, qint32 penCount = 2, qint16 marker = 0x55AA,
                      qint16 markCount = 2)
{
    return StreamBytes([&](QDataStream& s) {
        s << quint8(3);
        if (f.wideShown)
            s << qint16(300);
        else
            s << quint8(44);
        s << QString("Flow");
        WritePen(s, f, 2, Qt::red, "frame");
        s << fillCount;
        for (int i = 0; i < qMax(0, int(fillCount)); ++i)
            s << QBrush(QColor(10 * i, 0, 0), Qt::SolidPattern);
        s << penCount;
        WritePen(s, f, 3, Qt::blue, "in", markCount);
        WritePen(s, f, 4, Qt::green, "out");
        if (f.legend)
            s << false;
        if (f.later)
            s << qint32(77);
        if (f.numbered)
            s << true;
        s << quint8(8) << quint8(9);
        s << marker;
    });
}

bool Read(const QByteArray& bytes, const QString& version, Chart& chart, QDataStream::Status* status = nullptr,
          bool* atEnd = nullptr)
{
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    const bool read = Chart::Record().Read(s, chart, RecordContext::ForProject(version, nullptr));
    if (status)
        *status = s.status();
    if (atEnd)
        *atEnd = s.atEnd();
    return read;
}

Chart Filled()
{
    Chart chart;
    chart.kind = 3;
    chart.shown = 300;
    chart.title = "Flow";
    chart.frame = Pen{2, Qt::red, {}, "frame"};
    chart.fills = {QBrush(QColor(0, 0, 0), Qt::SolidPattern), QBrush(QColor(10, 0, 0), Qt::SolidPattern)};
    chart.pens = {Pen{3, Qt::blue, {QPointF(0, 0), QPointF(1, 2)}, "in"}, Pen{4, Qt::green, {}, "out"}};
    chart.legend = false;
    chart.later = 77;
    chart.numbered = true;
    chart.spare[0] = 8;
    chart.spare[1] = 9;
    return chart;
}

} // namespace

Q_DECLARE_METATYPE(Form)

class TestRecordLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The writer writes every field of the newest form in its order, and
    // leaves the older form's field out.
    void writesNewestForm()
    {
        ScopedVersionTable table(RecordlayoutOrdinals, "V110");
        const Chart chart = Filled();
        const QByteArray written =
            StreamBytes([&](QDataStream& s) { Chart::Record().Write(s, chart); });
        QCOMPARE(written, ChartBytes(Form()));
    }

    // A description made anew (its parts' descriptions are gone) writes
    // and reads a value many members deep, a block there, a piece of its
    // own and lists of blocks as the bytes have them.
    void keepsWhatItsFieldsNeed()
    {
        ScopedVersionTable table(RecordlayoutOrdinals, "V110");
        const RecordLayout<Tree> layout = Tree::Record();
        Tree tree;
        tree.trunk.bough.twig.leaf.value = 70000;
        tree.rings = 12;
        tree.leaves = {Leaf{-3}, Leaf{300}};
        tree.buds = {Leaf{5}};
        const QByteArray bytes = StreamBytes([](QDataStream& s) {
            s << qint32(70000) << qint8(qint8(70000 & 0xFF)) << qint16(13) << qint8(2) << qint16(-3) << qint16(300)
              << qint8(1) << qint32(5);
        });
        QCOMPARE(StreamBytes([&](QDataStream& s) { layout.Write(s, tree); }), bytes);

        Tree read;
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QVERIFY(layout.Read(s, read, RecordContext::ForProject("V110", nullptr)));
        QVERIFY(s.atEnd());
        QCOMPARE(read.trunk.bough.twig.leaf.value, qint32(qint8(70000 & 0xFF)));   // the block's byte came last
        QCOMPARE(read.rings, qint16(12));
        QCOMPARE(read.leaves.size(), 2);
        QCOMPARE(read.leaves.at(0).value, -3);
        QCOMPARE(read.leaves.at(1).value, 300);
        QCOMPARE(int(read.buds.size()), 1);
        QCOMPARE(read.buds.at(0).value, 5);
    }

    // The members of an object's data, which lies behind its drawn base,
    // are written from and read into their own places, through every kind
    // of field, and the base's own member through its place.
    void reachesMembersBehindABase()
    {
        ScopedVersionTable table(RecordlayoutOrdinals, "V110");
        const RecordLayout<Knob> layout = Knob::Record();
        Knob knob;
        knob.zValue = 21;
        knob.level = 300;
        knob.label = "Speed";
        knob.leaf.value = 70000;
        knob.names[0] = "low";
        knob.names[1] = "high";
        knob.steps = {Leaf{-4}, Leaf{9}};
        knob.own = 5;
        const QByteArray bytes = StreamBytes([](QDataStream& s) {
            s << qint16(300) << qint8(21) << QString("Speed") << qint16(qint16(70000 & 0xFFFF)) << qint32(70000)
              << QString("low") << QString("high") << qint8(2) << qint32(-4) << qint32(9) << qint8(5)
              << quint16(0xA55A);
        });
        QCOMPARE(StreamBytes([&](QDataStream& s) { layout.Write(s, knob); }), bytes);

        Knob read;
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QVERIFY(layout.Read(s, read, RecordContext::ForProject("V110", nullptr)));
        QVERIFY(s.atEnd());
        QCOMPARE(read.Kind(), 1);
        QCOMPARE(read.zValue, qint16(21));
        QCOMPARE(read.level, qint16(300));
        QCOMPARE(read.label, QString("Speed"));
        QCOMPARE(read.leaf.value, 70000);   // the value after the block's short form
        QCOMPARE(read.names[0], QString("low"));
        QCOMPARE(read.names[1], QString("high"));
        QCOMPARE(read.steps.size(), 2);
        QCOMPARE(read.steps.at(0).value, -4);
        QCOMPARE(read.steps.at(1).value, 9);
        QCOMPARE(read.own, qint8(5));
    }

    // Each version reads the fields it carries to the record's end and
    // keeps, or is given, what it does not carry.
    void readsEachVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<Form>("form");
        //                                       wide   name   legend later  numbered
        QTest::newRow("V103T01") << "V103T01" << Form{false, false, false, false, false};
        QTest::newRow("V105") << "V105" << Form{true, false, true, false, true};
        QTest::newRow("V107") << "V107" << Form{true, true, true, false, true};
        QTest::newRow("V110") << "V110" << Form{true, true, true, true, true};
        // Unknown to the table: older than every known version, but the
        // newest form where a gate reads that; its number is 999.
        QTest::newRow("unknown") << "V999" << Form{false, false, false, true, true};
        QTest::newRow("1.0") << "1.0" << Form{false, false, false, true, false};
    }

    void readsEachVersion()
    {
        QFETCH(QString, version);
        QFETCH(Form, form);
        ScopedVersionTable table(RecordlayoutOrdinals, version);
        Chart chart;
        QDataStream::Status status = QDataStream::Ok;
        bool atEnd = false;
        QVERIFY(Read(ChartBytes(form), version, chart, &status, &atEnd));
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(chart.kind, quint8(3));
        QCOMPARE(chart.shown, quint16(form.wideShown ? 300 : 44));
        QCOMPARE(chart.title, QString("Flow"));
        QCOMPARE(chart.frame.colour, QColor(Qt::red));
        QCOMPARE(chart.frame.name, form.penName ? QString("frame") : QString("unnamed"));
        QCOMPARE(int(chart.fills.size()), 2);
        QCOMPARE(chart.fills.at(1).color(), QColor(10, 0, 0));
        QCOMPARE(chart.pens.size(), 2);
        QCOMPARE(chart.pens.at(1).width, qint16(4));
        QCOMPARE(chart.pens.at(0).marks, (QList<QPointF>{QPointF(0, 0), QPointF(1, 2)}));
        QCOMPARE(chart.pens.at(1).name, form.penName ? QString("out") : QString("unnamed"));
        QCOMPARE(chart.legend, !form.legend);   // stored false; older charts are given true
        QCOMPARE(chart.later, form.later ? 77 : 5);
        QCOMPARE(chart.numbered, form.numbered);
        QCOMPARE(chart.spare[1], quint8(9));
    }

    // A damaged record is refused where it is damaged: the fields after it
    // keep what they had and no count allocates what the stream cannot hold.
    void refusesDamagedRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("fills");   // the entries the count left
        QTest::addColumn<int>("pens");
        const Form f;
        QTest::newRow("count below its range") << ChartBytes(f, 0) << int(QDataStream::ReadCorruptData) << 0 << 0;
        QTest::newRow("count above its range") << ChartBytes(f, 9) << int(QDataStream::ReadCorruptData) << 0 << 0;
        QTest::newRow("list longer than the stream")
            << ChartBytes(f, 2, 0x7FFFFFFF) << int(QDataStream::ReadCorruptData) << 2 << 0;
        QTest::newRow("list above its limit") << ChartBytes(f, 2, 17) << int(QDataStream::ReadCorruptData) << 2 << 0;
        QTest::newRow("negative list length") << ChartBytes(f, 2, -1) << int(QDataStream::ReadCorruptData) << 2 << 0;
        QTest::newRow("inner list above its limit")
            << ChartBytes(f, 2, 2, 0x55AA, 5) << int(QDataStream::ReadCorruptData) << 2 << 0;
        QTest::newRow("wrong marker") << ChartBytes(f, 2, 2, 0x55AB) << int(QDataStream::Ok) << 2 << 2;
        const QByteArray whole = ChartBytes(f);
        QTest::newRow("cut short") << whole.left(whole.size() - 10) << int(QDataStream::ReadPastEnd) << 2 << 2;
        // The first fill's style byte (after the fields before the count
        // and the count) names no style of Qt's.
        const QByteArray beforeCount = StreamBytes([&](QDataStream& s) {
            s << quint8(3) << qint16(300) << QString("Flow");
            WritePen(s, f, 2, Qt::red, "frame");
        });
        QByteArray badBrush = whole;
        badBrush[beforeCount.size() + 2] = char(99);
        QTest::newRow("damaged brush") << badBrush << int(QDataStream::ReadCorruptData) << 2 << 0;
    }

    void refusesDamagedRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(int, fills);
        QFETCH(int, pens);
        ScopedVersionTable table(RecordlayoutOrdinals, "V110");
        Chart chart;
        QDataStream::Status readStatus = QDataStream::Ok;
        QVERIFY(!Read(bytes, "V110", chart, &readStatus));
        QCOMPARE(int(readStatus), status);
        QCOMPARE(int(chart.fills.size()), fills);
        QCOMPARE(chart.pens.size(), pens);
        QCOMPARE(chart.spare[0], quint8(status == QDataStream::Ok ? 8 : 0));   // reached only by the wrong marker
    }
};

QTEST_MAIN(TestRecordLayout)
#include "tst_recordlayout.moc"
