#pragma once
#include "DialogPage.h"

#include <QWidget>

class QButtonGroup;
struct StcImage;

// Where the picture choice of a one-picture dialog takes its picture from:
// the picture library or a file (the picture's source flag, written when
// clicked, read by PictureRows' choice button).
//
// Bind, Load, then Connect.
class PictureSourceRow : public QWidget, public DialogPage
{
    Q_OBJECT
public:
    explicit PictureSourceRow(QWidget* parent = nullptr);

    void Bind(StcImage* picture);
    void Load() override;
    void Connect() override;

Q_SIGNALS:
    void changed();   // after the choice wrote the flag

private Q_SLOTS:
    void btngpImgSrcClicked(int id);

private:
    QButtonGroup* m_Source;
    StcImage* m_Picture = nullptr;
};
