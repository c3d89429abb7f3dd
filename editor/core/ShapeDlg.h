#pragma once
#include <QDialog>

class QGraphicsView;
class ShapeScene;

// Picker of the face style of buttons, lamps, inputs and displays: twenty
// previews in five rows of four. The first press on a preview stores its
// style into the caller's byte and closes the dialog, which deletes itself.
class ShapeDlg : public QDialog
{
    Q_OBJECT
public:
    ShapeDlg(quint8* style, QWidget* parent = nullptr);

    ShapeScene* Scene() const { return m_Scene; }
    QGraphicsView* View() const { return m_View; }

public Q_SLOTS:
    void ShapeItemClicked(int style);

protected:
    // The window, scene and view alone, for a picker with previews of its
    // own (AddPreview).
    struct NoPreviews
    {
    };
    ShapeDlg(quint8* style, QWidget* parent, NoPreviews);
    void AddPreview(class ShapeItem* item, const QPointF& at);

private:
    ShapeScene* m_Scene;
    QGraphicsView* m_View;
    quint8* m_Style;
};
