#pragma once
// The steps of the state-page scenarios of the multi-state dialogs, as a
// user takes them: the state count, the state shown, the shared-face and
// shared-style switches; and the check every step is followed by: each
// per-state list of the edited value holds the state count, and the
// value's record (six texts a state) loads again.
#include "DialogTestKit.h"
#include "RecordContext.h"
#include "StreamBytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QSpinBox>
#include <QtTest>

#include <functional>

namespace StatePageSteps {

// A step is a dialog setting (Setup, whose metatype DialogTestKit.h declares).
using Step = Setup;

inline Step Count(int n)
{
    return [=](QDialog* d) { Spin(d, "spinNumState")->setValue(n); };
}

inline Step Show(int state)
{
    return [=](QDialog* d) { Combo(d, "cbCurState")->setCurrentIndex(state); };
}

inline Step Toggle(const char* name, bool on)
{
    return [=](QDialog* d) { Check(d, name)->setChecked(on); };
}

// Empty when the preview `p` of dialog `d` holds `n` states in every list,
// else what is wrong.
template<typename Object>
QString ListsHold(QDialog* d, const Object& p, int n)
{
    if (p.StateCount() != n)
        return QStringLiteral("%1 states").arg(p.StateCount());
    if (int(p.bgBrushes.size()) != n || int(p.flashings.size()) != n)
        return QStringLiteral("%1 backgrounds, %2 flashings").arg(p.bgBrushes.size()).arg(p.flashings.size());
    if (p.imgList.paths.size() != n || p.imgList.svgFlags.size() != n)
        return QStringLiteral("%1 pictures in the list").arg(p.imgList.paths.size());
    if (int(p.curState) >= n || Combo(d, "cbCurState")->count() != n)
        return QStringLiteral("state %1 shown of %2 offered").arg(p.curState).arg(Combo(d, "cbCurState")->count());
    if (p.faces.back().texts[5] != QStringLiteral("lang6"))
        return QStringLiteral("the last state's sixth text is %1").arg(p.faces.back().texts[5]);
    QScopedPointer<Object> copy(static_cast<Object*>(p.Duplicate(0)));
    const QByteArray bytes = StreamBytes([&](QDataStream& s) { copy->SaveToStream(s); });
    QScopedPointer<Object> loaded(static_cast<Object*>(p.Duplicate(0)));
    QDataStream in(bytes);
    PanelFormat::Pin(in);
    qint32 type = 0;
    in >> type;
    if (loaded->LoadFromStream(in, ReadingContext(nullptr)) != 0 || loaded->StateCount() != n)
        return QStringLiteral("the record does not load again with %1 states").arg(n);
    return QString();
}

} // namespace StatePageSteps
