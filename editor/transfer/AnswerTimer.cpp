#include "AnswerTimer.h"

#include "PanelLink.h"
#include "TransferProtocol.h"

AnswerTimer::AnswerTimer(QObject* parent)
    : QObject(parent)
{
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, &AnswerTimer::OnTimer);
}

void AnswerTimer::Start(const PanelLink* link, int timeoutMs)
{
    m_Link = link;
    m_Timer.start(timeoutMs);
}

void AnswerTimer::Stop()
{
    m_Timer.stop();
}

void AnswerTimer::OnTimer()
{
    // The silence that ends the answer decides; it comes within a bound of
    // its own, as a text has at most MaxTextBytes.
    if (m_Link && m_Link->Gathering()) {
        m_Timer.start(TransferProtocol::TextSilenceMs);
        return;
    }
    emit expired();
}
