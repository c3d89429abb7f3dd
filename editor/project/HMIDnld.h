#pragma once
#include <QHostAddress>
#include <QObject>

class QDataStream;

// How the project is downloaded to the panel and what the download clears.
class HMIDnld : public QObject
{
    Q_OBJECT
public:
    explicit HMIDnld(QObject* parent = nullptr);

    qint8 mode = 0;                   // 0 Ethernet, 1 USB
    QHostAddress ip = QHostAddress(QStringLiteral("192.168.1.1"));
    qint16 port = 1028;
    bool clearHistoryData = true;
    bool clearHistoryAlarms = true;
    bool clearRetained = true;        // the power-fail retained registers
    bool downloadRecipes = true;
    bool picturesToJpg = false;

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);
};
