#pragma once

// The point lists from which the loading diagram draws a beam's distributed loads and point-load
// markers. Each list is kept in position order: an entry's key is the position x (m from R1) plus
// 500 with 4 decimals, left-padded with blanks to 8 characters (x = 2.5 gives "502.5000"), held by
// its value (ChartPointKey), and a position whose key is already held is not added again.
//
// The analysis table itself (TCustomBeam::AnalysisLines, AnalysisRow, DeflectionProfile and
// FillChartData) is built in AnalysisTable.cpp.

#include <QString>

#include <map>
#include <memory>

namespace vt
{

// Fixed-point text with `decimals` decimals in the user's locale (FloatToStrDP: half-way digits
// round as their decimals read), no thousands separators; a value that rounds to zero has no minus
// sign, a figure that is not finite reads "-".
QString FixedText(int decimals, double value);
// Three decimals with trailing zeros removed, at least one decimal kept (5 gives "5.0").
QString Min1DecText(double value);

// A distributed-load ordinate: position (m) and intensity (kN/m, unfactored).
struct TChartPoint {
    double Dist = 0.0;
    double Value = 0.0;
    virtual ~TChartPoint() = default;
};

// A point-load marker: the dead, live and total point load at the position (kN) and the height
// of the distributed load under it (kN/m), where its arrow starts.
struct TChartPLPoint : TChartPoint {
    double PLDead = 0.0;
    double PLLive = 0.0;
    double PLTot = 0.0;
    double DLTot = 0.0;
};

// The key of a point at position x: its figures x + 500 to 4 decimals (half-way digits away from
// zero), blank-padded to 8 characters, ordered and told apart as those figures are. Kept by value
// (the figures' ten-thousandths): in the usual range (x from -400 m to under 500 m, eight digits
// with no padding) two keys compare as numbers, which is how their figures compare; elsewhere (a
// padded, longer, negative or not finite figure) they compare by the figures themselves.
class ChartPointKey
{
public:
    explicit ChartPointKey(double x);
    bool operator<(const ChartPointKey& other) const;
    bool operator==(const ChartPointKey& other) const { return !(*this < other) && !(other < *this); }
    // The figures ("502.5000" for x = 2.5).
    QString Text() const;

private:
    bool usual() const { return fUnits >= 0; }
    double fX = 0.0;
    // The figures' ten-thousandths in the usual range (1,000,000 to 9,999,999), else -1.
    long long fUnits = -1;
};

class TChartDataList
{
public:
    // "502.5000" for x = 2.5.
    static QString KeyOf(double x);

    int Count() const { return static_cast<int>(fPoints.size()); }
    bool HasKey(double x) const { return fPoints.count(ChartPointKey(x)) > 0; }
    // Adds a point at its Dist unless the key is held; true when added.
    bool Add(std::unique_ptr<TChartPoint> point);
    void Clear() { fPoints.clear(); }
    // The points in position order.
    const std::map<ChartPointKey, std::unique_ptr<TChartPoint>>& Points() const { return fPoints; }
    // Point i in position order (0-based); null out of range.
    TChartPoint* At(int i) const;

private:
    std::map<ChartPointKey, std::unique_ptr<TChartPoint>> fPoints;
};

} // namespace vt
