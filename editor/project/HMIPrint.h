#pragma once
#include <QObject>
#include <QString>

class QDataStream;

// Printing on a serial printer: automatic printing of history data and
// history alarms and the printer's port settings.
class HMIPrint : public QObject
{
    Q_OBJECT
public:
    explicit HMIPrint(QObject* parent = nullptr);

    bool printing = false;
    QString printerModel = QStringLiteral("BRIGHTEK-WH-AA");
    bool printHistoryData = false;
    bool dataWithDate = false;
    bool dataWithTime = false;
    bool dataFilter = false;          // print only the first filterCount records
    int filterCount = 0;
    bool printHistoryAlarms = false;
    bool alarmWithDate = false;
    bool alarmWithTime = false;
    QString port = QStringLiteral("COM1");
    int baudRate = 9600;
    int dataBits = 8;
    int parity = 0;                   // 0 none, 2 even, 3 odd, 4 space, 5 mark
    int stopBits = 1;

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);
};
