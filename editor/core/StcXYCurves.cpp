#include "StcXYCurves.h"

StcXYCurves::StcXYCurves()
{
    for (StcXYCurve& curve : curves) {
        curve.xAddrs.resize(size_t(curve.points));
        curve.yAddrs.resize(size_t(curve.points));
    }
}

bool StcXYCurves::IsCurveValid(int index) const
{
    if (index < 0 || index >= MaxCurves)
        return false;
    const StcXYCurve& curve = curves[size_t(index)];
    return curve.points >= 1 && curve.points <= MaxPoints && curve.xAddrs.size() == size_t(curve.points)
           && curve.yAddrs.size() == size_t(curve.points);
}

bool StcXYCurves::SetPointCount(int index, int n)
{
    if (index < 0 || index >= MaxCurves || n < 1 || n > MaxPoints)
        return false;
    StcXYCurve& curve = curves[size_t(index)];
    curve.points = qint16(n);
    curve.xAddrs.resize(size_t(n));
    curve.yAddrs.resize(size_t(n));
    return true;
}
