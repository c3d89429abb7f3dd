/*
 * Turns the current channel, its result code and any held write fault into lines of text, and
 * sizes and paints the banner to match. Lines() is the single source of that text: SetWarning, a
 * touch and each paint call it afresh, and it reads the registers at that moment. SetWarning and
 * mousePressEvent store the result in m_Shown, against which the next SetWarning decides whether
 * to repaint.
 */
#include "SysWarning.h"

#include "CtrlAddr.h"
#include "PanelLog.h"
#include "PublicFnc.h"
#include "SpcData.h"
#include "WriteFaults.h"

#include <QPainter>
#include <QPolygon>

namespace SysWarningText {

const char* const PortTypes[] = {"RS232", "RS485", "RS485", "RS422", "LAN"};
const char* const Bauds[] = {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
const char* const DataBits[] = {"7", "8"};
const char* const Parities[] = {"NONE", "ODD", "EVEN"};
const char* const StopBits[] = {"1", "2"};

// An index outside the table gives an empty string, so a bad register value shows as a label
// without a value. With Bauds, 3 gives "9600" while 8 and -1 give nothing.
template<size_t N>
QString Pick(const char* const (&texts)[N], qint16 index)
{
    return index >= 0 && size_t(index) < N ? QString::fromLatin1(texts[index]) : QString();
}

// The registers of a serial port: station, type, baud, data, parity, stop.
struct PortRegisters
{
    quint16 station, type, baud, data, parity, stop;
};
// The values are matched to the members by position, and the addresses do not ascend in that
// order: baud is 64301, parity 64302, stop 64303, data 64304. Each Com2 register lies 50 above its
// Com1 counterpart.
constexpr PortRegisters Com1Registers{64309, 64311, 64301, 64304, 64302, 64303};
constexpr PortRegisters Com2Registers{64359, 64361, 64351, 64354, 64352, 64353};

bool PortFailsByItself(quint16 code)
{
    return code >= 5 && code <= 7;
}

// The y of row r of the expanded banner.
int RowY(int row)
{
    // Rows are 20 pixels apart and the value is a text baseline: row 0 is at 20, row 3 at 80.
    return 20 * row + 20;
}

} // namespace SysWarningText

SysWarning::SysWarning(QWidget* parent)
    : QWidget(parent)
{
    resize(Width, CollapsedHeight);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    QFont banner(QStringLiteral("宋体"));
    banner.setPixelSize(16);
    setFont(banner);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void SysWarning::SetWarning(quint8 port, quint16 code)
{
    m_Port = port;
    m_Code = code;
    const QStringList lines = Lines();
    // Set even when the text is unchanged, since touches must reach the objects below as soon as
    // nothing is shown.
    setAttribute(Qt::WA_TransparentForMouseEvents, lines.isEmpty());
    Fit(lines);
    qCDebug(lcBanner).noquote() << QStringLiteral("port %1 code 0x%2 %3")
                                       .arg(port)
                                       .arg(code, 0, 16)
                                       .arg(lines.isEmpty() ? QStringLiteral("hidden") : lines.first());
    // The main loop hands over a channel every second: a banner that
    // shows what it showed is not painted again (nor the objects below it).
    if (lines == m_Shown)
        return;
    m_Shown = lines;
    update();
}

quint16 SysWarning::Station() const
{
    switch (m_Port) {
    case Com1:
        return SpcData::Read(SysWarningText::Com1Registers.station);
    case Com2:
        return SpcData::Read(SysWarningText::Com2Registers.station);
    case Ethernet:
        return SpcData::Read(SysReg::EthStation);
    default:
        return 0;
    }
}

bool SysWarning::LinkErrorShown() const
{
    // Testing NoPort first also keeps m_Port - 1 from wrapping to 255 below. Channels are counted
    // from 0 there, so Com1 is 0 and Ethernet 2.
    if (m_Port == NoPort || m_Code == 0 || m_Code == 1)
        return false;
    return SysWarningText::PortFailsByItself(m_Code) || g_CtrlAddr.CheckCtrlAddr(quint8(m_Port - 1), quint8(Station()));
}

bool SysWarning::HeldFault(WriteFaults::Fault& fault) const
{
    return m_Port != NoPort && g_WriteFaults.Current(quint8(m_Port - 1), fault);
}

// The list has six entries whatever the input, because Lines() picks them by position; an unknown
// value is an empty entry, not a missing one.
QStringList SysWarning::MatchComParamStr(qint16 type, qint16 baud, qint16 data, qint16 parity, qint16 stop) const
{
    using namespace SysWarningText;
    return {Pick(PortTypes, type),
            m_Port != NoPort ? g_PublicFnc.GetProtocol(quint8(m_Port - 1)) : QString(),
            Pick(Bauds, baud),
            Pick(DataBits, data),
            Pick(Parities, parity),
            Pick(StopBits, stop)};
}

QStringList SysWarning::Lines() const
{
    using namespace SysWarningText;
    const bool linkError = LinkErrorShown();
    // The write that did not happen, while it is held, on a line of its
    // own: whether or not the link fails now.
    WriteFaults::Fault fault;
    const bool faultHeld = HeldFault(fault);
    if (!linkError && !faultHeld)
        return {};
    QStringList lines;
    if (linkError) {
        if (m_Port == Com1 || m_Port == Com2)
            lines << QStringLiteral("Com%1 Err: 0x%2").arg(m_Port).arg(m_Code, 0, 16);
        else
            lines << QStringLiteral("Net Err: 0x%1").arg(m_Code, 0, 16);
    }
    if (faultHeld)
        lines << (fault.dropped ? QStringLiteral("Write dropped: ") : QStringLiteral("Write refused: ")) + fault.Where();
    // The settings belong to a failing link.
    if (!m_Expanded || !linkError)
        return lines;

    const bool serial = m_Port == Com1 || m_Port == Com2;
    QStringList settings;
    if (serial) {
        const PortRegisters& regs = m_Port == Com1 ? Com1Registers : Com2Registers;
        // A register above 32767 turns negative in the cast, and Pick then gives an empty text.
        settings = MatchComParamStr(qint16(SpcData::Read(regs.type)), qint16(SpcData::Read(regs.baud)),
                                    qint16(SpcData::Read(regs.data)), qint16(SpcData::Read(regs.parity)),
                                    qint16(SpcData::Read(regs.stop)));
    } else {
        // 4 picks "LAN"; the -1s leave the serial settings empty, as a network port has none.
        settings = MatchComParamStr(4, -1, -1, -1, -1);
    }
    lines << QStringLiteral("Port Type: ") + settings.at(0) << QStringLiteral("Driver: ") + settings.at(1);
    if (!PortFailsByItself(m_Code))
        lines << QStringLiteral("Device Site: %1").arg(Station());
    if (serial) {
        lines << QStringLiteral("Baud: ") + settings.at(2) << QStringLiteral("Data: ") + settings.at(3)
              << QStringLiteral("Parity: ") + settings.at(4) << QStringLiteral("Stop: ") + settings.at(5);
    } else {
        // Each register holds two parts of the IP, high byte first: 0x0102 gives 1 and 2. The port
        // number is in the third register.
        const quint16 high = SpcData::Read(SysReg::EthDeviceIp);
        const quint16 low = SpcData::Read(SysReg::EthDeviceIp + 1);
        lines << QStringLiteral("IP: %1.%2.%3.%4").arg(high >> 8).arg(high & 0xFF).arg(low >> 8).arg(low & 0xFF)
              << QStringLiteral("Port: %1").arg(SpcData::Read(SysReg::EthDeviceIp + 2));
    }
    return lines;
}

// Serial ports have four settings rows, Ethernet two; either way 10 pixels remain below the last
// baseline. A serial banner of 8 lines has its last common row at 3, so 80 + 90 = 170, with the
// last line at 160.
int SysWarning::ExpandedHeightFor(int lineCount, bool serial)
{
    // the settings rows follow the last common row (driver or station)
    const int lastCommonRow = lineCount - (serial ? 4 : 2) - 1;
    return SysWarningText::RowY(lastCommonRow) + (serial ? 90 : 50);
}

void SysWarning::Fit(const QStringList& lines)
{
    // One line, or none, gives 30 pixels and two give 50. Expanded with fewer than two lines there
    // are no settings rows to count back from, so the fixed height is used.
    if (!m_Expanded)
        resize(Width, CollapsedHeight + SysWarningText::RowY(qMax(0, lines.size() - 1)) - SysWarningText::RowY(0));
    else if (lines.size() > 1)
        resize(Width, ExpandedHeightFor(lines.size(), m_Port == Com1 || m_Port == Com2));
    else
        resize(Width, ExpandedHeight);
}

void SysWarning::mousePressEvent(QMouseEvent*)
{
    // A touch tells that the operator has seen the failed write; on a
    // banner that shows nothing else it only takes the write's line away.
    WriteFaults::Fault fault;
    // Must be worked out before Dismiss, which takes away the fault it asks about.
    const bool faultOnly = HeldFault(fault) && !LinkErrorShown();
    if (m_Port != NoPort)
        g_WriteFaults.Dismiss(quint8(m_Port - 1));
    if (!faultOnly)
        m_Expanded = !m_Expanded;
    // Storing the new text here spares the next SetWarning a second repaint if nothing else has
    // changed.
    m_Shown = Lines();
    Fit(m_Shown);
    update();
}

void SysWarning::paintEvent(QPaintEvent*)
{
    // Built anew instead of taken from m_Shown, because a held fault can run out between two calls
    // of SetWarning.
    const QStringList lines = Lines();
    setAttribute(Qt::WA_TransparentForMouseEvents, lines.isEmpty());
    if (lines.isEmpty())
        return;
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), size()), Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(10, 20, lines.first());
    painter.setBrush(Qt::white);
    // The triangle points up while expanded and down while collapsed.
    painter.drawPolygon(m_Expanded ? QPolygon({QPoint(180, 17), QPoint(185, 12), QPoint(190, 17)})
                                   : QPolygon({QPoint(180, 12), QPoint(185, 17), QPoint(190, 12)}));
    for (int i = 1; i < lines.size(); ++i)
        painter.drawText(10, SysWarningText::RowY(i), lines.at(i));
}
