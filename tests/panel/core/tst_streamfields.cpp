// Runs of fixed fields taken in one read: every run reads what QDataStream
// reads field by field (values, stream status, where the stream stands), in
// either byte order, cut short anywhere, after a failure, in a transaction
// and from a device without positions, and over the records the editor
// writes.
#include "PanelFixtures.h"
#include "StcRegTriple.h"
#include "StreamFields.h"

#include <QBuffer>
#include <QDirIterator>
#include <QtTest>
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

namespace {

// The runs the records hold, each read both ways into the numbers it read.
using Values = std::vector<qint64>;
using ReadRun = std::function<Values(QDataStream&)>;

struct Run
{
    const char* name;
    ReadRun fields;
    ReadRun qt;
};

template<typename Tuple>
Values Numbers(const Tuple& values)
{
    return std::apply([](const auto&... v) { return Values{qint64(v)...}; }, values);
}

// A run of the fields of `start`, which hold other values than the bytes
// give, so that a field left unread shows.
template<typename... T>
Run RunOf(const char* name, std::tuple<T...> start)
{
    return {name,
            [start](QDataStream& s) {
                auto values = start;
                std::apply([&](auto&... field) { StreamRead::ReadFields(s, field...); }, values);
                return Numbers(values);
            },
            [start](QDataStream& s) {
                auto values = start;
                std::apply([&](auto&... field) { (s >> ... >> field); }, values);
                return Numbers(values);
            }};
}

const QList<Run>& Runs()
{
    static const QList<Run> runs = {
        RunOf("mode, flag, triple", std::tuple<qint8, bool, quint16, quint16, quint16>{7, true, 1, 2, 3}),
        RunOf("bytes and a flag", std::tuple<qint8, qint8, bool, qint8>{1, 2, true, 4}),
        RunOf("wide numbers", std::tuple<quint8, qint32, quint16, quint32, qint64>{1, 2, 3, 4, 5}),
        {"triple",
         [](QDataStream& s) {
             StcRegTriple t{9, 9, 9};
             s >> t;
             return Values{t.attribute, t.address, t.sendCode};
         },
         [](QDataStream& s) {
             qint16 a = 9, b = 9, c = 9;
             s >> a >> b >> c;
             return Values{quint16(a), quint16(b), quint16(c)};
         }},
    };
    return runs;
}

// A device that cannot seek, as a socket: the stream reads what it holds.
class Sequential : public QIODevice
{
public:
    explicit Sequential(const QByteArray& bytes)
        : m_Bytes(bytes)
    {
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_Bytes.size() - m_At + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, m_Bytes.size() - m_At);
        std::memcpy(data, m_Bytes.constData() + m_At, size_t(count));
        m_At += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_Bytes;
    qint64 m_At = 0;
};

struct Reading
{
    Values values;
    QDataStream::Status status;
    qint64 pos;
    bool operator==(const Reading& o) const { return values == o.values && status == o.status && pos == o.pos; }
};

QString Described(const Reading& r)
{
    QStringList values;
    for (const qint64 v : r.values)
        values << QString::number(v);
    return QStringLiteral("values %1, status %2, at %3").arg(values.join(QLatin1Char(' '))).arg(r.status).arg(r.pos);
}

// Both readings alike, or the test fails naming them.
#define COMPARE_READINGS(fields, qt)                                                                                   \
    do {                                                                                                               \
        if (!((fields) == (qt)))                                                                                       \
            QFAIL(qPrintable(QStringLiteral("in one read: %1; field by field: %2")                                     \
                                 .arg(Described(fields), Described(qt))));                                             \
    } while (false)

enum class Before { Ok, Failed, FailedInTransaction };

// What `read` makes of the bytes of `device` from `at` on, and the byte
// after them.
Reading ReadAt(QIODevice& device, qint64 at, const ReadRun& read, bool little,
               Before before)
{
    if (!device.isSequential())
        device.seek(at);
    QDataStream s(&device);
    if (little)
        s.setByteOrder(QDataStream::LittleEndian);
    if (before == Before::FailedInTransaction)
        s.startTransaction();
    if (before != Before::Ok)
        s.setStatus(QDataStream::ReadCorruptData);
    Reading reading{read(s), s.status(), device.pos()};
    // a second read after the first shows where the first left the stream
    qint8 next = -1;
    s >> next;
    reading.values.push_back(next);
    return reading;
}

Reading Read(const QByteArray& bytes, const ReadRun& read, bool little,
             Before before, bool sequential)
{
    QByteArray data = bytes;
    QScopedPointer<QIODevice> device(sequential ? static_cast<QIODevice*>(new Sequential(bytes)) : new QBuffer(&data));
    device->open(QIODevice::ReadOnly);
    return ReadAt(*device, 0, read, little, before);
}

} // namespace

class TestStreamFields : public QObject
{
    Q_OBJECT

private slots:
    void runsReadAsQtReadsThem_data()
    {
        QTest::addColumn<int>("run");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("littleEndian");
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("sequential");
        // bytes that make every field differ from the values set before
        // the read, negative numbers and flags of values other than 1
        QByteArray bytes;
        for (int i = 0; i < 24; ++i)
            bytes.append(char(0x81 + 37 * i));
        for (int run = 0; run < Runs().size(); ++run) {
            const QString name = QLatin1String(Runs().at(run).name);
            for (int length = 0; length <= 22; ++length) {
                QTest::addRow("%s, %d bytes", qPrintable(name), length)
                    << run << bytes.left(length) << false << int(Before::Ok) << false;
            }
            QTest::addRow("%s, little-endian", qPrintable(name)) << run << bytes << true << int(Before::Ok) << false;
            QTest::addRow("%s, little-endian, cut short", qPrintable(name))
                << run << bytes.left(5) << true << int(Before::Ok) << false;
            QTest::addRow("%s, after a failure", qPrintable(name))
                << run << bytes << false << int(Before::Failed) << false;
            QTest::addRow("%s, after a failure in a transaction", qPrintable(name))
                << run << bytes << false << int(Before::FailedInTransaction) << false;
            QTest::addRow("%s, sequential", qPrintable(name)) << run << bytes << false << int(Before::Ok) << true;
            QTest::addRow("%s, sequential, cut short", qPrintable(name))
                << run << bytes.left(3) << false << int(Before::Ok) << true;
        }
    }
    void runsReadAsQtReadsThem()
    {
        QFETCH(int, run);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, littleEndian);
        QFETCH(int, before);
        QFETCH(bool, sequential);
        const Run& r = Runs().at(run);
        const Reading fields = Read(bytes, r.fields, littleEndian, Before(before), sequential);
        const Reading qt = Read(bytes, r.qt, littleEndian, Before(before), sequential);
        COMPARE_READINGS(fields, qt);
    }

    // The runs in turn at every place of the records the editor writes:
    // whatever the bytes there, both readings agree.
    void editorRecordsReadAlike_data()
    {
        QTest::addColumn<QString>("folder");
        for (const char* folder : {"buttons", "lamps", "shapes", "function-buttons", "meters", "numbers", "texts"})
            QTest::newRow(folder) << QString::fromLatin1(folder);
    }
    void editorRecordsReadAlike()
    {
        QFETCH(QString, folder);
        QDirIterator files(PanelFixtures::Path(folder), {QStringLiteral("*.bin")}, QDir::Files);
        int read = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray bytes = file.readAll();
            QBuffer device(&bytes);
            QVERIFY(device.open(QIODevice::ReadOnly));
            // one run at each place, the runs in turn (each at every
            // place would take the panel's processor too long)
            for (int at = 0; at < bytes.size(); ++at) {
                const Run& r = Runs().at(at % Runs().size());
                const Reading fields = ReadAt(device, at, r.fields, false, Before::Ok);
                const Reading qt = ReadAt(device, at, r.qt, false, Before::Ok);
                COMPARE_READINGS(fields, qt);
            }
            ++read;
        }
        QVERIFY2(read > 0, qPrintable(folder));
    }
};

QTEST_GUILESS_MAIN(TestStreamFields)
#include "tst_streamfields.moc"
