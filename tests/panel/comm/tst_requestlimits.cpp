// Every driver builds its requests within its send buffer and the fields of
// its protocol: a request that would not fit is refused as impossible
// (result 3) before anything is sent, and the largest that fits goes out. The drivers run over a scripted line that stops the test
// on a frame longer than the send buffer.
#include "CComPro_Modbus.h"
#include "CComPro_OMRON.h"
#include "CComPro_Panasonic.h"
#include "CComPro_Siemens.h"
#include "ComPro_DeltaDVP.h"
#include "ComPro_FX3Ubus.h"
#include "ComPro_Fatekbus.h"
#include "ComPro_ModbusTcp.h"
#include "ScriptedLink.h"

#include <QtTest>
#include <memory>

namespace {

using Maker = ScriptedDriver (*)();

} // namespace

Q_DECLARE_METATYPE(Maker)

class TestRequestLimits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void largestRequestGoesOutOneMoreIsRefused_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("regType");
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("limit");
        const Maker rtu = &Scripted<CComPro_Modbus>;
        const Maker tcp = &Scripted<ComPro_ModbusTcp>;
        const Maker fx = &Scripted<ComPro_FX3Ubus>;
        const Maker ppi = &Scripted<CComPro_Siemens>;
        const Maker delta = &Scripted<ComPro_DeltaDVP>;
        const Maker fatek = &Scripted<ComPro_Fatekbus>;
        const Maker omron = &Scripted<CComPro_OMRON>;
        const Maker mewtocol = &Scripted<CComPro_Panasonic>;
        // the byte count of the request is one byte
        QTest::newRow("Modbus RTU registers written") << rtu << true << 0 << 0 << 127;
        QTest::newRow("Modbus TCP registers written") << tcp << true << 0 << 0 << 127;
        QTest::newRow("Delta registers written") << delta << true << 0 << 0 << 127;
        // the byte count is two hex digits, both ways
        QTest::newRow("FX words read") << fx << false << 0 << 0 << 127;
        QTest::newRow("FX words written") << fx << true << 0 << 0 << 127;
        // one telegram; a byte area's element count (one more than the
        // count) in its 16 bits
        QTest::newRow("PPI V words written") << ppi << true << int(CComPro_Siemens::AreaVMemory) << 0 << 112;
        QTest::newRow("PPI timers written") << ppi << true << int(CComPro_Siemens::AreaTimers) << 0 << 44;
        QTest::newRow("PPI V bytes read") << ppi << false << int(CComPro_Siemens::AreaVMemory) << 0 << 65534;
        // the count's hex digits, and the 1024 bytes of the send buffer; a
        // read's answer must fit the receive buffer, four digits a register
        // (eight a 32-bit one)
        QTest::newRow("Fatek D read") << fatek << false << 8 << 0 << 253;
        QTest::newRow("Fatek DRC read") << fatek << false << 12 << 0 << 126;
        QTest::newRow("Fatek timer statuses read") << fatek << false << 5 << 0 << 15;
        QTest::newRow("Fatek D written") << fatek << true << 8 << 0 << 252;
        QTest::newRow("Fatek DRC written (one register)") << fatek << true << 12 << 0 << 2;
        QTest::newRow("Host Link DM written") << omron << true << 0x82 << 0 << 244;
        QTest::newRow("MEWTOCOL DT written") << mewtocol << true << 9 << 0 << 251;
    }

    void largestRequestGoesOutOneMoreIsRefused()
    {
        QFETCH(Maker, make);
        QFETCH(bool, write);
        QFETCH(int, regType);
        QFETCH(int, access);
        QFETCH(int, limit);
        for (int count : {limit, limit + 1}) {
            ScriptedDriver d = make();
            QList<unsigned short> values;
            quint16 result;
            if (write) {
                for (int i = 0; i < count; ++i)
                    values.append(quint16(0x1111 * (i % 15)));
                result = d.driver->Writer(1, quint8(regType), quint8(access), 0, quint16(count), values);
            } else {
                result = d.driver->Read(1, quint8(regType), quint8(access), 0, quint16(count), values);
            }
            if (count == limit) {
                QVERIFY2(result != BaseComProtocol::ResultBadRequest && !d.script->sent.isEmpty(),
                         qPrintable(QStringLiteral("count %1: result %2").arg(count).arg(result)));
            } else {
                QCOMPARE(result, quint16(BaseComProtocol::ResultBadRequest));
                QVERIFY(d.script->sent.isEmpty());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestRequestLimits)
#include "tst_requestlimits.moc"
