#pragma once
// One key of the numeric and ASCII keyboards. A press is taken unless it
// repeats the key pressed last less than the debounce time (LW64691) after
// that press, and a release counts only after a press longer than
// ShortestPress; then the key beeps and hands its caption (or, for the
// ASCII keyboard's page switches, its object name) to its keyboard's
// KeyDisplay. A key whose parent is no keyboard does nothing at all.
#include <QPushButton>

class Key : public QPushButton
{
    Q_OBJECT
public:
    explicit Key(QWidget* parent);

    void SetKey(const QString& caption) { setText(caption); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_Pressed = false;
};
