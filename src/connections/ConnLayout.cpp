#include "connections/ConnDraw.h"

#include "project/FlatWeb.h"
#include "project/StlSection.h"

#include <algorithm>
#include <cmath>

namespace vt
{

ConnSectionDims DimsOf(TBaseStlSection& sec)
{
    ConnSectionDims d;
    d.D = sec.Depth;
    d.B = sec.Width;
    d.t = sec.WebT;
    d.T = sec.FlangeT;
    d.r = sec.RootRad;
    d.LongName = sec.LongName();
    d.hollow = sec.IsHollow();
    return d;
}

int ConnLayout::px(double v) const
{
    // Halves to even; held to +-1e9 pixels (a dimension far beyond the drawing, or not a number,
    // never becomes an int it does not fit).
    const double p = v * S;
    if (!(std::abs(p) <= 1.0e9))
        return p < 0 ? -1'000'000'000 : 1'000'000'000;
    return static_cast<int>(std::nearbyint(p));
}

ConnLayout ComputeConnLayout(const TConnData& data, const ConnSectionDims& beam, const ConnSectionDims& sup,
                             const QRect& rect, int border, int (*avgCharWidth)(int pixelHeight))
{
    ConnLayout L;
    L.Left = rect.left();
    L.Top = rect.top();
    L.Right = rect.left() + rect.width();
    L.Bottom = rect.top() + rect.height();
    L.border = border;
    const int W = L.Right - L.Left;
    const int H = L.Bottom - L.Top;
    const double Db = beam.D, Bb = beam.B, tb = beam.t, Tb = beam.T;
    const double Ds = sup.D, Bs = sup.B, ts = sup.t, Ts = sup.T;
    if (W <= 0 || H <= 0 || !(Db > 0) || !(Ds > 0))
        return L;
    const bool cleats = data.What == WebCleat;
    const bool endPlate = data.What == EndPlate;
    const double endCl = data.EndCl;

    // 1. Extents (mm; the border is a count of pixels added to the millimetres) and scale.
    switch (data.ConnTo) {
    case cnStnFlange:
        L.A = Db + Ds;
        L.G = Bs;
        L.V = 2.3 * Db + border;
        break;
    case cnStnWeb:
        L.A = Bs / 2 + ts / 2 + std::min(Db - endCl, 0.7 * Bs);
        L.G = Ds;
        L.V = 2.3 * Db + border;
        break;
    case cnBeamWeb:
        L.A = Db + Bs;
        L.G = cleats ? std::min(Db, 2.2 * data.PlateWid) : endPlate ? std::min(Db, 1.2 * data.PlateWid) : Db;
        L.V = 1.4 * std::max(Db, Ds) + border;
        break;
    }
    L.E = L.A + L.G + Db;
    if (L.E == 0)
        L.E = W;
    if (!(L.E > 0) || !(L.V > 0))
        return L;
    const double Sx = W / L.E;
    const double Sy = H / L.V;
    if (Sy > Sx) {
        L.S = Sx;
        L.mx = 0;
        L.my = (H - L.px(L.V)) / 2;
    } else {
        L.S = Sy;
        L.my = 0;
        L.mx = (W - L.px(L.E)) / 2;
        if (endPlate && avgCharWidth) {
            const int least = 76 * avgCharWidth(H / 15);
            if (L.px(L.E) < least)
                L.widen = (least - L.px(L.E)) / 2;
        }
    }
    // 2. Fonts follow the picture's height.
    L.textFont = (H - 2 * L.my) / 30;
    L.titleFont = (H - 2 * L.my) / 12;
    L.descFont = (H - 2 * L.my) / 15;

    // 3. Reference lines.
    L.q = L.px(Db / 4);
    L.b = L.Left + L.mx + L.q + (data.ConnTo == cnStnFlange ? L.px(Ds) : L.px((Bs + ts) / 2));
    L.c = data.ConnTo == cnBeamWeb ? L.Bottom - L.px(std::max(Db, Ds) + Ts) - L.my - border
                                   : L.Bottom - L.px(1.5 * Db) - L.my - border;
    L.R = L.Left + L.mx + L.px(L.A) + 3 * L.q + L.px(L.G / 2);

    const auto X = [&L](double d) { return L.b + L.px(d); };
    const auto Y = [&L](double d) { return L.c + L.px(d); };
    const auto Xs = [&L](double d) { return L.R + L.px(d); };

    // 4. Positions, elevation.
    const double o = (Bs - ts) / 2;
    L.supNear = X(0);
    L.supInnerNear = X(-Ts);
    L.supInnerFar = X(-(Ds - Ts));
    L.supFar = X(-Ds);
    L.nearWeb = X(0);
    L.nearTip = X(o);
    L.farWeb = X(-ts);
    L.farTip = X(-(ts + o));
    if (data.ConnTo == cnBeamWeb) {
        L.supTop = Y(0);
        L.supTopInner = Y(Ts);
        L.supBotInner = Y(Ds - Ts);
        L.supBottom = Y(Ds);
    } else {
        L.supTop = Y(-0.3 * Db);
        L.supBottom = Y(1.3 * Db);
        L.supTopInner = L.supTop;
        L.supBotInner = L.supBottom;
    }
    L.beamEnd = X(endCl);
    L.topNotchEnd = data.NDT > 0 ? X(endCl + data.NL) : L.beamEnd;
    L.botNotchEnd = data.NDB > 0 ? X(endCl + data.NL) : L.beamEnd;
    switch (data.ConnTo) {
    case cnStnFlange:
        L.farEnd = X(Db - endCl);
        break;
    case cnStnWeb:
        L.farEnd = X(std::min(Db - endCl, 0.7 * Bs));
        break;
    case cnBeamWeb:
        L.farEnd = X(o + Db);
        break;
    }
    L.beamTop = Y(0);
    L.beamTopInner = Y(Tb);
    L.beamBotInner = Y(Db - Tb);
    L.beamBottom = Y(Db);
    L.topNotchBottom = data.NDT > 0 ? Y(data.NDT) : L.beamTop;
    L.botNotchTop = data.NDB > 0 ? Y(Db - data.NDB) : L.beamBottom;
    L.plateTop = Y(data.TopCl);
    L.plateBottom = Y(data.TopCl + data.PlateLen);
    {
        // The welds along the flat web the plate lies on (a notch only into a supporting beam's web).
        const bool notched = data.ConnTo == cnBeamWeb;
        const TFlatWeb web = FlatWebOf(Db, Tb, beam.r, notched ? data.NDT : 0, notched ? data.NDB : 0);
        const double from = std::max<double>(data.TopCl, web.top);
        const double to = std::min<double>(double(data.TopCl) + data.PlateLen, web.bottom);
        L.weldTop = Y(from);
        L.weldBottom = to > from ? Y(to) : L.weldTop;
    }
    const int n = std::max(0, static_cast<int>(data.Bolt.No));
    // The group centred on the plate (cleats), as the checks place it.
    const double e = BoltGroupEndDistance(data.PlateLen, n, data.Bolt.Pitch);
    for (int i = 0; i < n; ++i)
        L.rows.push_back(Y(data.TopCl + e + double(i) * data.Bolt.Pitch));
    L.outerFace = data.What == FinPlate ? X(data.WeldSize) : X(data.PlateThk);
    L.plateEnd = X(data.PlateWid);
    L.boltLine = X(data.Offset);
    L.boltDimLine = endPlate ? X(5 * data.PlateThk) : L.plateEnd + 15;
    const int labelOther = endPlate ? X(7 * data.PlateThk) : L.boltDimLine + L.px(3.0 * data.Bolt.Diam);
    L.beamLabelX = (L.boltDimLine + labelOther) / 2;
    L.offsetDimY = (L.plateTop + (L.rows.empty() ? L.plateBottom : L.rows.front())) / 2;
    // The bolt-offset dimensions (elevation and section view) stand midway between the plate top and
    // the first row when their labels clear the bolt heads there; otherwise just above the plate,
    // where no bolt is (a label is about 1.2 text-font heights high, centred on its line; a head
    // reaches 0.9 of the bolt's diameter from its row).
    if (!L.rows.empty()) {
        const int halfLabel = L.textFont * 3 / 5;
        const int headReach = L.px(0.9 * data.Bolt.Diam);
        if (L.offsetDimY + halfLabel + 2 > L.rows.front() - headReach)
            L.offsetDimY = L.plateTop - halfLabel - 2;
    }

    // Section view.
    L.tipL = Xs(-Bb / 2);
    L.tipR = Xs(Bb / 2);
    L.webL = Xs(-tb / 2);
    L.webR = Xs(tb / 2);
    switch (data.ConnTo) {
    case cnStnFlange:
        L.supOuterL = L.supInnerL = Xs(-Bs / 2);
        L.supOuterR = L.supInnerR = Xs(Bs / 2);
        break;
    case cnStnWeb:
        L.supOuterL = Xs(-Ds / 2);
        L.supOuterR = Xs(Ds / 2);
        L.supInnerL = L.supOuterL + L.px(Ts);
        L.supInnerR = L.supOuterR - L.px(Ts);
        break;
    case cnBeamWeb:
        L.supOuterL = L.supInnerL = Xs(-0.4 * Db);
        L.supOuterR = L.supInnerR = Xs(0.4 * Db);
        break;
    }
    L.legEndL = Xs(-(tb / 2 + data.PlateWid));
    L.legEndR = Xs(tb / 2 + data.PlateWid);
    L.legFaceL = Xs(-(tb / 2 + data.PlateThk));
    L.legFaceR = Xs(tb / 2 + data.PlateThk);
    L.plateEdgeL = Xs(-data.PlateWid / 2.0);
    L.plateEdgeR = Xs(data.PlateWid / 2.0);
    L.weldFaceL = Xs(-(tb / 2 + data.WeldSize));
    L.weldFaceR = Xs(tb / 2 + data.WeldSize);
    if (endPlate) {
        L.boltColL = Xs(-(data.Offset / 2));
        L.boltColR = Xs(data.Offset / 2);
    } else {
        L.boltColL = Xs(-(tb / 2 + data.Offset));
        L.boltColR = Xs(tb / 2 + data.Offset);
    }
    L.finWeldFace = Xs(-(tb / 2 + data.PlateThk + data.WeldSize));
    L.finPlateFace = Xs(-(tb / 2 + data.PlateThk));
    // A connector wider than the support seen in section widens the support drawn behind it.
    if (cleats || endPlate) {
        const int edgeL = cleats ? L.legEndL : Xs(-(data.PlateWid / 2.0 + tb / 2));
        const int edgeR = cleats ? L.legEndR : Xs(data.PlateWid / 2.0 + tb / 2);
        if (edgeL < L.supOuterL)
            L.supOuterL = L.supInnerL = edgeL;
        if (edgeR > L.supInnerR)
            L.supOuterR = L.supInnerR = edgeR;
    }
    const int connectorLeft = cleats ? L.legEndL : endPlate ? L.plateEdgeL : L.finWeldFace;
    L.dimColumn = (L.supInnerL + connectorLeft) / 2;
    L.valid = true;
    return L;
}

} // namespace vt
