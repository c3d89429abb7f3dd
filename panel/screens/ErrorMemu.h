#pragma once
// The page shown instead of a frame when the installed project cannot be
// loaded: one red line naming what failed. It marks the failure in the
// parameter-error flag file for the panel's scripts and keeps the way to
// the system menu open (a 5 s press in its top-right corner).
#include <QString>
#include <QWidget>

class QTimer;

class ErrorMemu : public QWidget
{
    Q_OBJECT
public:
    enum Code : quint16 {
        SystemParameter = 0,
        RecipeParameter = 1,
        AlarmParameter = 2,
        HistoryParameter = 3,
        CommunicationParameter = 4,
        FrameParameter = 5,
        DialogParameter = 6,
        OperationLogParameter = 7,
        VersionTooLow = 8,
        MacroLibrary = 9
    };
    static constexpr int CornerSize = 100;
    static constexpr int PressMs = 5000;
    // the space kept free of text at the page's left and right
    static constexpr int TextMargin = 10;

    ErrorMemu(quint16 code, quint16 screen, QWidget* parent);

    // The line shown for a code (screen: the frame or window of codes 5 and 6).
    static QString Text(quint16 code, quint16 screen);
    quint16 Code() const { return m_Code; }

public Q_SLOTS:
    void slotTimeOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    quint16 m_Code;
    quint16 m_Screen;
    QTimer* m_PressTimer = nullptr;
};
