#pragma once
// The GIF picture (object kind 5): shows the frames of an animated picture
// one after another, stretched over the widget. The refresh tick steps it,
// a frame every 40 ticks whatever delays the file declares, while its run
// condition holds (always, or while its run bit is off or on; a run bit its
// device has not delivered yet holds neither, and the frame stands); the frames
// are decoded once for the run and shared (MovieFrames), a movie too large
// to keep is this object's own frame decoder and never runs by itself. Hidden by its display
// condition and while its page is not shown. GUI thread only.
#include "FirstAnswer.h"
#include "RefreshDemand.h"
#include "StcRegTriple.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>

class BaseExDisplayFnc;
class QDataStream;
class QMovie;
struct MovieFrames;
struct ObjectContext;

class SpcGif : public QWidget
{
    Q_OBJECT
public:
    // How the animation follows its run bit.
    enum RunMode : qint8 { AlwaysRuns = 0, RunsWhileOff = 1, RunsWhileOn = 2 };

    // Reads the record (rectangle, display condition, picture path, run
    // mode, run bit) from stream, on context.parent.
    SpcGif(QDataStream& stream, const ObjectContext& context);
    ~SpcGif() override;

    int FrameCount() const { return m_FrameCount; }
    // The frame the next step shows.
    int FrameIndex() const { return m_FrameIndex; }
    const QPixmap& CurrentFrame() const { return m_Frame; }
    QString PicturePath() const { return m_Path; }

public Q_SLOTS:
    // One refresh tick of the host window.
    void slotTimeUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the run condition holds; a run bit not yet delivered by its
    // device holds none (its image's 0 is no off a device sent).
    bool Runs();
    void TakeFrame();

    qint8 m_RunMode = AlwaysRuns;
    StcRegTriple m_RunBit;
    FirstAnswer m_RunBitCame;
    std::unique_ptr<BaseExDisplayFnc> m_Display;
    QString m_Path;
    std::shared_ptr<const MovieFrames> m_Frames;
    std::unique_ptr<QMovie> m_Movie;
    QPixmap m_Frame;
    int m_FrameIndex = 0;
    int m_FrameCount = 0;
    int m_Ticks = 0;
    RefreshDemand m_Demand{this, [this] { slotTimeUpdate(); }};
    QWidget* m_Parent;
};
