#pragma once
#include <QColor>
#include <QImage>
#include <QString>

// The background properties of a frame, pop-up window or system window.
struct StcFrameProp
{
    quint8 ColorOrImage = 1;   // 1 plain colour, 0 picture
    QColor BgColor = Qt::white;
    QString BgImage;           // the picture as last chosen in the property dialog
    quint8 screenKind = 0;     // 0 standard, 1 common screen, 2 uses a common screen
    QString sheetPath;         // the used common screen rendered as a picture
    qint16 commonNo = -1;      // user number of the common screen used; -1 none
    QString picPath;           // the background picture's copy in the external picture folder
    QImage image;              // the loaded background picture

    // Sets picPath and loads the picture from it, fitted to 1024 x 600.
    void SetBgImage(const QString& path);
    // The background picture, loaded from picPath first when not loaded yet.
    QImage GetBgImage();
};
