#pragma once
// The Ethernet link: the panel connects as a TCP client to the editor's
// server and keeps trying, also after the editor has closed the connection.
#include "StreamLink.h"

#include <QTcpSocket>

class TcpLink : public StreamLink
{
    Q_OBJECT
public:
    TcpLink(const QString& host, quint16 port, const PanelIdentity& identity, InstallRunner* installs,
            QObject* parent = nullptr);

protected:
    void Open() override;
    void Close() override;

private:
    QString m_Host;
    quint16 m_Port;
    QTcpSocket m_Socket;
};
