#pragma once
#include <QObject>
#include <QString>

// The panel a project is made for: its name, model, orientation and screen
// size. The project file code streams it; the panel-model change edits it.
class HMIParam : public QObject
{
    Q_OBJECT
public:
    explicit HMIParam(QObject* parent = nullptr);

    QString name = QStringLiteral("HMI1");      // also the name of the project folder
    QString model = QStringLiteral("QN07000");  // "QN07000", "QN10200" or "QN10100"
    quint8 orientation = 0;                     // 0 horizontal, otherwise vertical
    int width = 800;                            // screen size in pixels; a vertical panel
    int height = 480;                           // keeps its portrait size here
};
