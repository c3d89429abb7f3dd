#pragma once
// The title bar of a pop-up window: an icon, the title and a close button,
// 30 pixels high. Dragging the bar moves its window without limits.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QWidget>

class QLabel;
class QPushButton;
class QStyle;
class QSpacerItem;

enum EnumButtonType { ButtonClose = 0, ButtonNone = 1 };

class MyTitleBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Height = 30;

    explicit MyTitleBar(QWidget* parent);

    void SetTitleContent(const QString& text, int pointSize);
    void SetTitleWidth(int width);
    // ButtonNone hides the close button.
    void SetButtonType(EnumButtonType type);
    void SetBackgroundColor(int r, int g, int b, bool transparent = false);
    void SetWindowBorderWidth(int width);
    void SetTitleIcon(const QString& path, const QSize& size);

    // A bar that stands as a new one would (its colour, border and icon
    // never set, its close button shown, neither pressed, dragged, under
    // the pointer nor in focus) is kept when its window goes, and the next
    // window of the same font and style takes it instead of a new one:
    // making its widgets costs a window more than the rest of its
    // opening. Keep takes the bar off its window onto the holder, false
    // when it is left to go with its window; TakeKept puts a kept bar on
    // window as a new one stands there, null when none fits.
    bool Keep();
    static MyTitleBar* TakeKept(QWidget* window);

    QString Title() const { return m_Title; }
    // Whether the bar fills all of itself with one opaque colour, and which.
    bool FilledWith(QColor& colour) const;
    QPushButton* CloseButton() const { return m_Close; }

Q_SIGNALS:
    void signalButtonCloseClicked();

public Q_SLOTS:
    void slotButtonCloseClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // made when an icon is set; its room in the layout stands for it before
    QLabel* m_Icon = nullptr;
    QSpacerItem* m_IconRoom = nullptr;
    QLabel* m_TitleLabel = nullptr;
    QPushButton* m_Close = nullptr;
    QColor m_Background = QColor(243, 229, 255);
    bool m_Dragging = false;
    QPoint m_LastPress;
    QString m_Title;
    EnumButtonType m_ButtonType = ButtonClose;
    int m_BorderWidth = 0;
    bool m_Transparent = false;
    // what the bar was made in, and whether it is still as made
    QFont m_MadeIn;
    QString m_IconPath;
    const QStyle* m_MadeStyle = nullptr;
    bool m_SharedLook = false;
    bool m_Changed = false;
};
