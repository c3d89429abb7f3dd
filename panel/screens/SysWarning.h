#pragma once
// The small black banner at the top centre of every frame that names a
// failing connection ("Com1 Err: 0x20", "Net Err: 0x7"), and on a line of
// its own, for a few seconds or until it is touched, the write the device
// refused or that could not be delivered ("Write refused: word 100"),
// whether or not the connection fails now; a touch expands a failing
// connection's banner to its settings. The main loop hands it one channel
// a second with that channel's result code; it shows only error codes
// (above 1) of ports that fail by themselves (codes 5 to 7) or of stations
// whose control bit lets the panel talk to them. While it shows nothing,
// touches pass through to the objects below.
#include "WriteFaults.h"

#include <QStringList>
#include <QWidget>

class SysWarning : public QWidget
{
    Q_OBJECT
public:
    enum Port : quint8 { NoPort = 0, Com1 = 1, Com2 = 2, Ethernet = 3 };
    static constexpr int Width = 220;
    static constexpr int CollapsedHeight = 30;
    static constexpr int ExpandedHeight = 150;

    explicit SysWarning(QWidget* parent);

    void SetWarning(quint8 port, quint16 code);
    bool InWarning() const { return m_Port != NoPort; }
    bool IsExpand() const { return m_Expanded; }

    // The six setting texts: port type, driver, baud, data bits, parity,
    // stop bits.
    QStringList MatchComParamStr(qint16 type, qint16 baud, qint16 data, qint16 parity, qint16 stop) const;

    // What the banner shows now, one entry a line: empty while it shows
    // nothing; collapsed only the first line.
    QStringList Lines() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The code is an error the banner shows (a station's only when its
    // control bit lets the panel talk to it).
    bool LinkErrorShown() const;
    // The failed write of the banner's channel, while it is held.
    bool HeldFault(WriteFaults::Fault& fault) const;
    quint16 Station() const;
    // The height of the expanded banner for its lines.
    static int ExpandedHeightFor(int lineCount, bool serial);
    // Sizes the banner for its lines: collapsed one line, or two while a
    // write fault is named; expanded every line.
    void Fit(const QStringList& lines);

    quint8 m_Port = NoPort;
    quint16 m_Code = 0;
    bool m_Expanded = false;
    // What the banner was last asked to paint.
    QStringList m_Shown;
};
