// The operations an object type's table holds: every kind of callable it is
// given is called with its arguments and what it captured, also through a
// copy and after the scope that made it is gone, and nothing, a null
// function pointer or an empty std::function leaves it empty.
#include "Operation.h"

#include <QStringList>
#include <QtTest>

#include <functional>

namespace {

using Step = Operation<int(int)>;

int PlusOne(int value)
{
    return value + 1;
}

// An operation whose lambda holds what only this call had.
Step Scaled(int factor, const QStringList& names)
{
    return [factor, names](int value) { return value * factor + int(names.size()); };
}

} // namespace

Q_DECLARE_METATYPE(Step)

class TestOperation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void callsWhatItWasGiven_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<bool>("callable");
        QTest::addColumn<int>("result");   // of the argument 5
        QTest::newRow("function") << Step(&PlusOne) << true << 6;
        QTest::newRow("lambda") << Step([](int value) { return value - 1; }) << true << 4;
        QTest::newRow("lambda with captures") << Scaled(3, {"a", "b"}) << true << 17;
        QTest::newRow("std::function") << Step(std::function<int(int)>([](int value) { return -value; })) << true
                                        << -5;
        QTest::newRow("nothing") << Step() << false << 0;
        QTest::newRow("null") << Step(nullptr) << false << 0;
        QTest::newRow("null function") << Step(static_cast<int (*)(int)>(nullptr)) << false << 0;
        QTest::newRow("empty std::function") << Step(std::function<int(int)>()) << false << 0;
    }

    void callsWhatItWasGiven()
    {
        QFETCH(Step, step);
        QFETCH(bool, callable);
        QFETCH(int, result);
        const Step copy = step;
        QCOMPARE(bool(step), callable);
        QCOMPARE(bool(copy), callable);
        if (!callable)
            return;
        QCOMPARE(step(5), result);
        step = nullptr;
        QVERIFY(!step);
        QCOMPARE(copy(5), result);
    }
};

QTEST_MAIN(TestOperation)
#include "tst_operation.moc"
