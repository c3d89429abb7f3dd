#pragma once
#include <QMap>

#include <set>

// The control numbers that the objects of one type list carry, kept so that
// the number for a new copy is found without walking the list: a count per
// number, and the set of free numbers below the highest one used from 0 to
// 9999. Numbers only come in; the list they mirror is rebuilt from the
// screens to let numbers go.
class ControlNumbers
{
public:
    static constexpr int Limit = 10000; // numbers 0 to 9999

    void Clear();
    // One more object carries `number`.
    void Add(int number);
    // The smallest number from 0 to 9999 that no object carries; Limit when
    // all are taken.
    int SmallestFree() const;
    // The highest number carried; -1 when none.
    int Highest() const;
    // The highest number carried when numbers are compared as the unsigned
    // 16-bit values they are stored as (a stored -1 is 65535); -1 when none.
    int HighestUnsigned() const;

private:
    QMap<int, int> m_Used;  // number -> objects carrying it
    std::set<int> m_Gaps;   // free numbers below m_Top
    int m_Top = -1;         // highest number from 0 to 9999 in use
};
