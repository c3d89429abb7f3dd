// Codes the panel runtime knows for the catalogue's device texts: protocol
// number (with the codes only panel version V109 understands), device number,
// driver name, port number and rotation caption.
#include "Utility1.h"

#include <QtTest>

// Each test slot runs once per row of the slot with the same name plus "_data"; renaming one of
// the pair cuts it off from its rows. The class has no members, so rows can be added or moved
// freely.
class TestDeviceCodes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the protocol number for V109 and for V102..V108, the
    // device number and the driver name of one maker/model pair.
    void deviceCodes_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("protocol109");
        QTest::addColumn<int>("protocolOld");
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("driver");

        // One of the pairs where the versions differ: 10 for V109, 3 for the older ones. Such a
        // pair needs both protocol columns thought through when its code changes.
        QTest::newRow("own KZ10 bus") << "Vorlex" << "KZ10" << 10 << 3 << 5 << "KZ10";
        QTest::newRow("own KZ00") << "Vorlex" << "KZ00" << 1 << 1 << 0 << "KZ00";
        QTest::newRow("own drive") << "Vorlex" << "RD-MLK-A/N" << 1 << 1 << 1 << "RD-MLK-A/N";
        // Code 11 is given for V109 only; older versions get 0, the same number an unknown maker
        // gets. The driver name drops the part in brackets, so several models share one driver.
        QTest::newRow("RTU master for KZ00") << "Modbus" << "RTU Master(Vorlex_KZ00)" << 11 << 0 << 3
                                             << "Modbus RTU Master";
        QTest::newRow("RTU master for FX3U") << "Modbus" << "RTU Master(MITSUBISHI_FX3U)" << 11 << 0 << 3
                                             << "Modbus RTU Master";
        // Here 0 is the number for V109 as well, so a 0 from GetProtocolNo does not prove that the
        // pair was not recognised.
        QTest::newRow("Modbus RTU master") << "Modbus" << "Modbus RTU Master" << 0 << 0 << 3
                                           << "Modbus RTU Master";
        QTest::newRow("Modbus RTU slave") << "Modbus" << "Modbus RTU Slave" << 8 << 8 << 3 << "Modbus RTU Slave";
        QTest::newRow("Modbus TCP") << "Modbus TCP" << "Modbus Master TCP/IP" << 2 << 2 << 4 << "Modbus TCP";
        // The maker alone is not enough for this protocol. Another model drops to the defaults:
        // protocol 0, device 3 and the model text as driver name.
        QTest::newRow("Modbus TCP, other model") << "Modbus TCP" << "Other" << 0 << 0 << 3 << "Other";
        QTest::newRow("FX3U keeps its model") << "MITSUBISHI" << "FX3U" << 3 << 3 << 2 << "FX3U";
        // The known name only has to occur within the maker text. The model still matters: this
        // one is device 1, the one above device 2, with protocol 3 for both.
        QTest::newRow("FX2N, maker contained") << "MITSUBISHI ELECTRIC" << "FX2N" << 3 << 3 << 1 << "FX2N";
        QTest::newRow("WECON LX1S") << "Shenzhen WECON" << "LX1S" << 1 << 1 << 3 << "WECON LX1S";
        QTest::newRow("WECON LX2N") << "WECON" << "LX2N" << 3 << 3 << 3 << "WECON LX2N";
        // Matching is case-sensitive. The lower-case maker is not recognised, so the protocol
        // falls to 0 and the driver name loses its prefix.
        QTest::newRow("wecon lower case") << "wecon" << "LX1S" << 0 << 0 << 3 << "LX1S";
        QTest::newRow("Inovance H3u") << "Inovance" << "H3u" << 3 << 3 << 3 << "Inovance H3u";
        QTest::newRow("Siemens PPI") << "Siemens" << "Simatic S7-200(PPI)" << 4 << 4 << 3 << "S7-200(PPI)";
        QTest::newRow("Delta DVP") << "Delta Corporation" << "Delta DVP Series" << 5 << 5 << 3 << "Delta DVP";
        QTest::newRow("FATEK ASCII") << "FATEK" << "FATEK ASCII" << 6 << 6 << 3 << "FATEK ASCII";
        QTest::newRow("FATEK other model") << "FATEK" << "FBs" << 0 << 0 << 3 << "FBs";
        // For this maker the protocol is 7 whatever the model, while the driver name is replaced
        // just for the series in the next row. The two lookups follow separate conditions.
        QTest::newRow("OMRON any model") << "OMRON Corp" << "CP1H" << 7 << 7 << 3 << "CP1H";
        QTest::newRow("OMRON CS/CJ") << "OMRON" << "SYSMAC CS/CJ Series" << 7 << 7 << 3 << "OMRON CS/CJ";
        // The extra letter in front shows that the maker may be found anywhere in the text, not
        // just at its start.
        QTest::newRow("Panasonic any model") << "xPanasonic" << "FP0" << 9 << 9 << 3 << "FP0";
        QTest::newRow("Panasonic FP") << "Panasonic" << "FP Series" << 9 << 9 << 3 << "Panasonic FP";
        QTest::newRow("SamKoon FGs") << "SamKoon" << "FGs Series" << 11 << 0 << 3 << "SamKoon FGs";
        QTest::newRow("XINJE contained") << "XINJE Electric" << "XC3" << 11 << 0 << 3 << "XC3";
        QTest::newRow("Yokogawa") << "Yokogawa" << "FA-M3" << 11 << 0 << 3 << "FA-M3";
        // The defaults in one row: protocol 0 in each version, device 3, and the model passed
        // through as driver name. Empty texts take the same path and give an empty driver name.
        QTest::newRow("unknown maker") << "Acme" << "Widget" << 0 << 0 << 3 << "Widget";
        QTest::newRow("empty texts") << "" << "" << 0 << 0 << 3 << "";
    }
    void deviceCodes()
    {
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(int, protocol109);
        QFETCH(int, protocolOld);
        QFETCH(int, device);
        QFETCH(QString, driver);

        QCOMPARE(Utility1::GetProtocolNo(firm, model, 109), protocol109);
        // Versions 102 to 108 have to agree with each other; the change comes exactly at 109.
        for (int version = 102; version <= 108; ++version)
            QCOMPARE(Utility1::GetProtocolNo(firm, model, version), protocolOld);
        QCOMPARE(Utility1::GetDeviceNo(firm, model), device);
        QCOMPARE(Utility1::GetProtocolName(firm, model), driver);
    }

    // The code depends on port and interface together: RS485 is 1 on COM1 but 2 on COM2.
    // Combinations without a code of their own give 0, which is also the code of COM2 with RS232.
    void comPortNo_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("interfaceType");
        QTest::addColumn<int>("code");
        QTest::newRow("COM2 RS232") << "COM2" << "RS232" << 0;
        QTest::newRow("COM1 RS485") << "COM1" << "RS485" << 1;
        QTest::newRow("COM2 RS485") << "COM2" << "RS485" << 2;
        QTest::newRow("COM2 RS422") << "COM2" << "RS422" << 3;
        // For CAN the port alone decides; the interface text may be anything, even empty.
        QTest::newRow("CAN any") << "CAN" << "RS232" << 4;
        QTest::newRow("CAN none") << "CAN" << "" << 4;
        QTest::newRow("COM1 RS232") << "COM1" << "RS232" << 0;
        QTest::newRow("COM1 RS422") << "COM1" << "RS422" << 0;
        // Port names are case-sensitive: "COM2" with RS485 gives 2, "com2" gives 0.
        QTest::newRow("com2 lower case") << "com2" << "RS485" << 0;
        QTest::newRow("Ethernet") << "Ethernet" << "" << 0;
    }
    void comPortNo()
    {
        QFETCH(QString, port);
        QFETCH(QString, interfaceType);
        QFETCH(int, code);
        QCOMPARE(Utility1::GetComPortNo(port, interfaceType), code);
    }

    void rotateText_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QString>("text");
        // Rotation counts quarter turns, so 3 stands for 3 x 90 = 270 degrees.
        QTest::newRow("0") << 0 << QString::fromUtf8("0°");
        QTest::newRow("1") << 1 << QString::fromUtf8("90°");
        QTest::newRow("2") << 2 << QString::fromUtf8("180°");
        QTest::newRow("3") << 3 << QString::fromUtf8("270°");
        QTest::newRow("4") << 4 << QString::fromUtf8("0°");
        // Values outside 0 to 3 fall back to 0 degrees and are not wrapped round; a wrapped -1
        // would read 270.
        QTest::newRow("-1") << -1 << QString::fromUtf8("0°");
    }
    void rotateText()
    {
        QFETCH(int, rotation);
        QFETCH(QString, text);
        QCOMPARE(Utility1::GetRotateText(rotation), text);
    }
};

QTEST_MAIN(TestDeviceCodes)
#include "tst_devicecodes.moc"
