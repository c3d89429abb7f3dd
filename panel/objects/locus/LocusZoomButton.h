#pragma once
// The locus chart's zoom buttons: a rounded face in the chart's slot colour
// (green while held) with the sign in the chart's background colour. They
// paint that face themselves, as a style sheet once drew it, because a
// sheet on every button of every chart made each frame change pay for a
// style of its own per button.
#include <QColor>
#include <QPushButton>

class LocusZoomButton : public QPushButton
{
    Q_OBJECT
public:
    LocusZoomButton(const QString& text, const QColor& face, const QColor& sign, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_Face;
};
