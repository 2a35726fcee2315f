// Derived bolt distances, the bolt size and notch corrections, and the detailing rules of check 1
// (SCI/BCSA P212 recommended detailing; BS 5950-1 Tables 29 and 33).

#include "connections/BaseConnect.h"

#include "core/MainLink.h"
#include "project/FlatWeb.h"
#include "project/StlSection.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace vt
{

namespace
{

using conn_text::Num;

// A length worked from section dimensions (mm) held to a millionth of a millimetre: the dimensions
// have at most two decimals, so the whole millimetres taken from it are those of the decimal value.
double HeldMm(double v)
{
    return std::round(v * 1e6) / 1e6;
}

// A sum of section dimensions as given (mm) plus `plus`, worked in double and held (HeldMm): worked
// in single precision, 203x133x25 UB into the web of a 203x203x60 UC needs 203.2 - 209.6 + 2 + 14.2
// + 10.2 = 19.99999 mm of bottom notch, taken as 19 where it is 20.
double SumMm(std::initializer_list<float> parts, double plus = 0)
{
    double v = plus;
    for (const float p : parts)
        v += AsGiven(p);
    return HeldMm(v);
}

} // namespace

double BoltGroupEndDistance(int length, int rows, int pitch)
{
    // In 64 bits: the bolt count and pitch are whole numbers up to 65535 each. The group stands
    // centred: an odd millimetre left over is shared, half at each end (BS 5950-1 Table 29 measures
    // each end distance from the hole's centre to the end it is nearest).
    const long long rest = static_cast<long long>(length) - (static_cast<long long>(rows) - 1) * pitch;
    return static_cast<double>(rest) / 2.0;
}

double BoltLinesEdgeDistance(int width, int gauge)
{
    return (static_cast<double>(width) - gauge) / 2.0;
}

int LongestWholeMm(double mm)
{
    return static_cast<int>(std::floor(HeldMm(mm)));
}

QString ConnMmStr(double mm)
{
    return FloatToStrTrim(2, false, HeldMm(mm));
}

int MmDecimals(double mm)
{
    const QString text = ConnMmStr(mm);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

QString AboveText(double limit, double figure, int decimals)
{
    return ConnNumberStr(
        limit,
        ShowPair(limit, decimals < 0 ? ConnDimDecimals(limit) : decimals, figure, MmDecimals(figure)).larger);
}

QString BelowText(double limit, double figure)
{
    return ConnNumberStr(limit, ShowPair(figure, MmDecimals(figure), limit, ConnDimDecimals(limit)).smaller);
}

TColumnWebFit ColumnWebFit(const TBaseStlSection& beam, const TBaseStlSection& column)
{
    if (beam.IsHollow() || column.IsHollow())
        return {};
    return ColumnWebFit(AsGiven(beam.Width), AsGiven(column.Depth), AsGiven(column.FlangeT));
}

TColumnWebFit ColumnWebFit(double B, double D, double T)
{
    const auto hundredths = [](double v) { return std::round(v * 100) / 100; };
    TColumnWebFit fit;
    fit.B = hundredths(B);
    fit.D = hundredths(D);
    fit.T = hundredths(T);
    fit.clear = HeldMm(fit.D - 2 * fit.T);
    fit.fits = !(fit.B > fit.clear + 1e-9);
    return fit;
}

QString TColumnWebFit::Text() const
{
    if (fits)
        return {};
    return QStringLiteral("Beam flange width B = ") + ConnMmStr(B) +
           QStringLiteral("mm is more than the column's depth between its flanges, D - 2T = ") +
           ConnMmStr(D) + QStringLiteral(" - 2 x ") + ConnMmStr(T) + QStringLiteral(" = ") + ClearText() +
           QStringLiteral("mm: the beam's flanges must be cut back to fit between the column's flanges");
}

QString TColumnWebFit::ClearText() const
{
    return ConnNumberStr(clear, ShowPair(B, MmDecimals(B), clear, ConnDimDecimals(clear)).smaller);
}

double TBaseConnect::PlateEndDist() const
{
    return BoltGroupEndDistance(Data.PlateLen, Data.Bolt.No, Data.Bolt.Pitch);
}

double TBaseConnect::PlateEdgeDist() const
{
    // A cleat's or fin plate's bolt line stands at the offset from the face it is fixed to; an end
    // plate's two lines stand centred across it.
    return Data.What == EndPlate ? BoltLinesEdgeDistance(Data.PlateWid, Data.Offset)
                                 : static_cast<double>(Data.PlateWid) - Data.Offset;
}

double TBaseConnect::WebTopEdgeDist() const
{
    return PlateEndDist() + Data.TopCl - Data.NDT;
}

double TBaseConnect::WebBottomEdgeDist() const
{
    const double D = BeamStlSec ? AsGiven(BeamStlSec->Depth) : 0.0;
    return PlateEndDist() + D - (double(Data.TopCl) + Data.PlateLen + Data.NDB);
}

double TBaseConnect::WebMinEdgeDist() const
{
    return std::min(WebTopEdgeDist(), WebBottomEdgeDist());
}

TFlatWeb TBaseConnect::FlatWeb() const
{
    if (!BeamStlSec)
        return {};
    return ConnFlatWeb(*BeamStlSec, Data.ConnTo, Data.NDT, Data.NDB);
}

double TBaseConnect::WebLength() const
{
    return LengthAlongsideWeb(FlatWeb(), Data.TopCl, Data.PlateLen);
}

int TBaseConnect::WebEndDist() const
{
    return Data.Offset - Data.EndCl;
}

void TBaseConnect::noteChange(const QString& what, int from, int to)
{
    if (from == to)
        return;
    corrections_ << what + (to > from ? QStringLiteral(" raised from ") : QStringLiteral(" reduced from ")) +
                        Num(from) + QStringLiteral(" to ") + Num(to) + QStringLiteral("mm");
}

void TBaseConnect::CheckBoltDiameter()
{
    const int d = Data.Bolt.Diam;
    int s = 30;
    if (d < 12)
        s = 10;
    else if (d < 16)
        s = 12;
    else if (d < 20)
        s = 16;
    else if (d < 22)
        s = 20;
    else if (d < 24)
        s = 22;
    else if (d < 27)
        s = 24;
    else if (d < 30)
        s = 27;
    noteChange(QStringLiteral("Bolt diameter"), d, s);
    Data.Bolt.Diam = static_cast<std::uint16_t>(s);
    // Clearance holes, BS 5950-1 Table 33: d + 2 up to M24, d + 3 above.
    Dh = s <= 24 ? s + 2 : s + 3;
}

int NotchLengthFor(const TBaseStlSection& s, int endCl)
{
    // The notch clears the supporting flange: its outstand from the web, plus 6 mm.
    const double B = AsGiven(s.Width), t = AsGiven(s.WebT);
    const int x = static_cast<int>(std::trunc(HeldMm(s.IsChannel() ? B + 10 - t : (B - t) / 2 + 6)));
    int L = x + 1 - endCl;
    if (L % 2 != 0)
        ++L;
    return L;
}

int NotchBeamZone(const TBaseStlSection& beam)
{
    // (D - d)/2 up to a whole and then an even millimetre.
    int zone = static_cast<int>(std::ceil(SumMm({beam.Depth}, -AsGiven(beam.DBF)) / 2.0 - 1e-6));
    if (zone % 2 != 0)
        ++zone;
    return zone;
}

int NotchSupportZone(const TBaseStlSection& support, int endCl)
{
    // (D - d)/2 - sqrt(r^2 - c^2), c = max(r - end clearance, 0), up to a whole millimetre.
    const double r = AsGiven(support.RootRad);
    const double c = std::max(r - endCl, 0.0);
    return static_cast<int>(std::ceil(SumMm({support.Depth}, -AsGiven(support.DBF)) / 2.0 -
                                      std::sqrt(std::max(r * r - c * c, 0.0)) - 1e-6));
}

TNotchLeast LeastNotch(const TBaseStlSection& beam, const TBaseStlSection& support, int endCl)
{
    TNotchLeast least;
    least.NL = std::max(0, NotchLengthFor(support, endCl));
    // The top notch takes off the supported beam's flange zone and clears the supporting beam's,
    // and clears the larger flange and root of the two members, T + r, by the 2 mm the notch is cut
    // with (whole millimetres: Trunc(T + r + 2)).
    const int flangeAndRoot = static_cast<int>(std::trunc(
        std::max(SumMm({beam.FlangeT, beam.RootRad}), SumMm({support.FlangeT, support.RootRad})) + 2.0));
    least.NDT = std::max({NotchBeamZone(beam), NotchSupportZone(support, endCl), flangeAndRoot, 0});
    // The beam's depth below the supporting beam's bottom flange and root (mm; above 0: it reaches
    // below them).
    const double below = SumMm({beam.Depth, support.FlangeT, support.RootRad}, -AsGiven(support.Depth));
    if (below > 0)
        least.NDB = static_cast<int>(std::trunc(below + 2));
    return least;
}

TNotchLeast NotchTaken(const TBaseStlSection& b, const TBaseStlSection& s, int endCl, int nl, int ndt,
                       int ndb)
{
    // Each dimension as typed, raised to the least the members need (P212: the notch clears the
    // supporting beam's flange and root, and takes the supported beam's own flange and root off):
    // the one least the editor takes, so that a notch read or typed is kept or raised alike. A
    // bottom notch typed where none is needed is kept.
    const TNotchLeast least = LeastNotch(b, s, endCl);
    return {std::max(nl, least.NL), std::max(ndt, least.NDT), std::max(ndb, least.NDB)};
}

TFlatWeb ConnFlatWeb(const TBaseStlSection& beam, TConnTo to, int ndt, int ndb)
{
    // Only a beam framing into a supporting beam's web is notched.
    const bool notched = to == cnBeamWeb;
    return FlatWebOf(AsGiven(beam.Depth), AsGiven(beam.FlangeT), AsGiven(beam.RootRad), notched ? ndt : 0,
                     notched ? ndb : 0);
}

double LengthAlongsideWeb(const TFlatWeb& web, int topCl, int L)
{
    return web.Alongside(double(topCl), double(topCl) + L);
}

namespace
{

// Why a top clearance puts the top of a plate or cleat above the flat web; empty when it does not
// (a top below the flat web leaves a length below the lower root, which that limit names).
QString TopOffTheWeb(const TFlatWeb& web, int topCl)
{
    const QString cl = QString::number(topCl) + QStringLiteral(" mm top clearance");
    if (!IsAboveFlatWeb(web.PartAt(topCl)))
        return {};
    switch (web.PartAt(topCl)) {
    case TWebPart::aboveSection:
        return QStringLiteral("the ") + cl + QStringLiteral(" puts the top above the beam");
    case TWebPart::topNotch:
        return QStringLiteral("the ") + cl + QStringLiteral(" is less than the ") +
               QString::number(web.topNotch) + QStringLiteral(" mm top notch");
    default:
        return QStringLiteral("the ") + cl + QStringLiteral(" puts the top on the beam's ") +
               WebPartName(web.PartAt(topCl)) + QStringLiteral(" (the flat web begins T + r = ") +
               ConnDimStr(web.T + web.r) + QStringLiteral(" mm below the top)");
    }
}

} // namespace

TLengthLimit ConnLengthLimit(const TBaseStlSection& beam, const TBaseStlSection* support, TConnTo to,
                             int topCl, int ndt, int ndb)
{
    // The limits of the detailing rules of check 1, in the order they are tried: a top off the flat
    // web leaves none; then the flat web below the top clearance, the beam's fillets and a
    // supporting beam's fillets.
    const TFlatWeb web = ConnFlatWeb(beam, to, ndt, ndb);
    if (const QString off = TopOffTheWeb(web, topCl); !off.isEmpty())
        return {0.0, QStringLiteral("none alongside the web: ") + off};
    TLengthLimit limit{AsGiven(beam.DBF), QStringLiteral("between the beam's fillets")};
    const auto tighter = [&limit](double mm, const QString& why) {
        if (mm < limit.mm)
            limit = {mm, why};
    };
    const QString below = QString::number(topCl) + QStringLiteral(" mm top clearance");
    if (web.bottomNotch > web.T + web.r)
        tighter(web.bottom - topCl, QStringLiteral("alongside the web below the ") + below +
                                        QStringLiteral(" and above the ") + QString::number(web.bottomNotch) +
                                        QStringLiteral(" mm bottom notch"));
    else
        tighter(web.bottom - topCl, QStringLiteral("clear of the beam's lower root below the ") + below);
    if (to == cnBeamWeb && support)
        tighter(AsGiven(support->DBF), QStringLiteral("between the supporting beam's fillets"));
    return limit;
}

int TBaseConnect::NotchLength(const TStlSection* s) const
{
    return s ? NotchLengthFor(*s, Data.EndCl) : 0;
}

void TBaseConnect::CheckNotchDims()
{
    // A connection with a value of its file refused is not checked: its notch stays as read (the
    // support it would be laid out for may be the refused one).
    if (!Data.Refused.empty())
        return;
    // The notch as typed: where the program took another before, what was typed then (the notch
    // taken follows the members, so it is worked out from the typed notch every time).
    TConnData::TNotchTyped& typed = Data.NotchAsTyped;
    const int nl = typed.set ? typed.NL : Data.NL;
    const int ndt = typed.set ? typed.NDT : Data.NDT;
    const int ndb = typed.set ? typed.NDB : Data.NDB;
    QStringList notes;
    const auto note = [&notes](const QString& what, int from, int to, const QString& why) {
        if (from != to)
            notes << what + QStringLiteral(": ") + Num(from) + QStringLiteral(" mm typed, ") +
                         (to == 0 ? QStringLiteral("none") : Num(to) + QStringLiteral(" mm")) +
                         QStringLiteral(" used (") + why + QLatin1Char(')');
    };
    if (Data.ConnTo == cnBeamWeb && BeamStlSec && SupStlSec) {
        const TStlSection& b = *BeamStlSec;
        const TStlSection& s = *SupStlSec;
        // Each dimension as typed, raised to the least the members need: a larger one typed is kept.
        const TNotchLeast taken = NotchTaken(b, s, Data.EndCl, nl, ndt, ndb);
        Data.NL = taken.NL;
        note(QStringLiteral("Notch length"), nl, Data.NL,
             QStringLiteral("the least that clears the supporting beam's flange"));
        Data.NDT = taken.NDT;
        // Named by the member whose flange and root the least clears.
        const QString topWhy =
            SumMm({s.FlangeT, s.RootRad}) > SumMm({b.FlangeT, b.RootRad})
                ? QStringLiteral("the least that clears the supporting beam's flange and root")
                : QStringLiteral("the least that takes off the supported beam's flange and root");
        note(QStringLiteral("Notch depth (top)"), ndt, Data.NDT, topWhy);
        Data.NDB = taken.NDB;
        note(QStringLiteral("Notch depth (bottom)"), ndb, Data.NDB,
             QStringLiteral("the least that clears the supporting beam's bottom flange and root"));
    } else {
        // A beam connecting to a column's flange or web is not notched.
        Data.NL = 0;
        Data.NDT = 0;
        Data.NDB = 0;
        const QString why = Data.ConnTo == cnBeamWeb
                                ? QStringLiteral("no supporting beam to notch for")
                                : QStringLiteral("a beam connecting to a column is not notched");
        note(QStringLiteral("Notch length"), nl, 0, why);
        note(QStringLiteral("Notch depth (top)"), ndt, 0, why);
        note(QStringLiteral("Notch depth (bottom)"), ndb, 0, why);
    }
    // The notch taken is the notch checked and saved; what was typed is kept while they differ.
    if (notes.isEmpty())
        typed = {};
    else
        typed = {true, nl, ndt, ndb, notes};
}

void TBaseConnect::AddFailLine(const QString& text)
{
    if (ok)
        AddLine(QString());
    AddLine(text);
    failLines_ << text;
    ok = false;
}

void TBaseConnect::addBoltDistanceRules(double e1, double e2, double e3, double et, double eb, double dh125)
{
    const int d = Data.Bolt.Diam;
    const bool fin = Data.What == FinPlate;
    // A distance and its least, each in its rule's format (the top distance e1 trimmed, the others and
    // the least in whole millimetres), both with the digits that show the one below the other where
    // whole millimetres would read alike (41 against 1.25 x 33 = 41.25).
    const auto below = [](double e, bool trimmed, double least) {
        const TPairDecimals p = ShowPair(least, 0, e, trimmed ? 1 : 0);
        const QString eText = trimmed ? FloatToStrTrim(p.smaller, false, e) : Fx(e, p.smaller);
        return std::pair{eText, Fx(least, p.larger)};
    };
    const auto holeLimit = [&](double e, bool trimmed) {
        const auto [eText, least] = below(e, trimmed, dh125);
        return eText + QStringLiteral("mm) is less than 1.25 x hole diameter (") + least +
               QStringLiteral("mm) <r>[Table 29]");
    };
    const QString holeRequired = QStringLiteral("1.25 x hole diameter = ") + Fx(dh125, 0) +
                                 QStringLiteral("mm required) <r>[Table 29]");
    const auto twoD = [&](double e, const QString& word) {
        const auto [eText, least] = below(e, false, 2.0 * d);
        return eText + QStringLiteral("mm) is less than ") + word + QStringLiteral(" (") + least +
               QStringLiteral("mm)");
    };
    const QString twoDRequired = QStringLiteral("2.0d = ") + Num(2 * d) + QStringLiteral("mm required)");
    // A distance below its least: "subject (e mm) is less than ...", or, where the bolts lie beyond
    // the edge (a negative distance), how far outside they fall (a length worked out: dimension style).
    const auto rule = [this](const QString& subject, double e, const QString& text, const QString& bolts,
                             const QString& part, const QString& required) {
        if (e < 0)
            AddFailLine((subject.endsWith(QLatin1Char(',')) ? subject.chopped(1) : subject) +
                        QStringLiteral(": ") + bolts + QStringLiteral(" outside the ") + part +
                        QStringLiteral(" by ") + ConnDimStr(-e) + QStringLiteral(" mm (") + required);
        else
            AddFailLine(subject + QStringLiteral(" (") + text);
    };
    const QString plate = Data.What == WebCleat ? QStringLiteral("cleats") : QStringLiteral("plate");
    const QString boltsFall = QStringLiteral("the bolts fall");
    // Rule 8: end distance of the top and bottom bolts.
    if (e1 < 0)
        AddFailLine(QStringLiteral("Required number of bolts cannot be accommodated within cleat length"));
    else if (fin && e1 < 2 * d)
        AddFailLine(QStringLiteral("Fin plate bolt top distance, e<\\>1</> (") +
                    below(e1, true, 2.0 * d).first + QStringLiteral("mm) is less than 2.0d (") +
                    below(e1, true, 2.0 * d).second + QStringLiteral("mm)"));
    else if (!fin && e1 < dh125)
        AddFailLine(QStringLiteral("Cleat/plate bolt top distance (") + holeLimit(e1, true));
    // Rule 9: edge distance across the plate.
    if (fin && e2 < 2 * d)
        rule(QStringLiteral("Fin plate bolt edge clearance, e<\\>2</>,"), e2, twoD(e2, QStringLiteral("2d")),
             boltsFall, plate, QStringLiteral("2d = ") + Num(2 * d) + QStringLiteral("mm required)"));
    else if (!fin && e2 < dh125)
        rule(QStringLiteral("Cleat/plate side clearance"), e2, holeLimit(e2, false), boltsFall, plate,
             holeRequired);
    // The plate's (cleat leg's) free edge beyond its bolt line and its ends beyond the top and bottom
    // bolts: BS 5950-1 6.2.2.5, an edge at most 11 t e from the nearest line of fasteners (t the
    // plate, e = sqrt(275/py) of its grade). A plate larger than that is larger than the room its bolts
    // hold, wherever it is fixed.
    checkLargestEdgeDistances();
    // Rule 10: the fin plate's bolts in the beam web, 2d from every edge (P212).
    const QString web = QStringLiteral("beam web");
    if (fin) {
        if (e3 < 2 * d)
            rule(QStringLiteral("Beam web bolt end distance, e<\\>3</>,"), e3,
                 twoD(e3, QStringLiteral("2.0d")), boltsFall, web, twoDRequired);
        if (et < 2 * d)
            rule(QStringLiteral("Beam web top bolt edge distance, e<\\>t</>,"), et,
                 twoD(et, QStringLiteral("2.0d")), QStringLiteral("the top bolt falls"), web, twoDRequired);
        if (eb < 2 * d)
            rule(QStringLiteral("Beam web bottom bolt edge distance, e<\\>b</>,"), eb,
                 twoD(eb, QStringLiteral("2.0d")), QStringLiteral("the bottom bolt falls"), web,
                 twoDRequired);
    } else {
        // Rule 11: the beam web's end and edge distances, Table 29.
        if (e3 < dh125)
            rule(QStringLiteral("Beam web bolt end clearance, e<\\>3</>,"), e3, holeLimit(e3, false),
                 boltsFall, web, holeRequired);
        const double emin = std::min(et, eb);
        if (emin < dh125)
            rule(QStringLiteral("Beam web bolt top/bottom clearance"), emin, holeLimit(emin, false),
                 et <= eb ? QStringLiteral("the top bolt falls") : QStringLiteral("the bottom bolt falls"),
                 web, holeRequired);
    }
    // The bolts through a column's flange (cleats and end plates; a fin plate is welded) lie on the
    // flange: each bolt line at g/2 from the column's axis, its edge distance (B - g)/2 at least 1.25
    // times the hole (Table 29, a rolled edge).
    if (Data.ConnTo == cnStnFlange && !fin && SupStlSec && !SupStlSec->IsHollow()) {
        const double g = Data.What == EndPlate
                             ? double(Data.Offset)
                             : 2.0 * Data.Offset + (BeamStlSec ? AsGiven(BeamStlSec->WebT) : 0.0);
        const double es = (AsGiven(SupStlSec->Width) - g) / 2.0;
        if (es < dh125)
            rule(QStringLiteral("Column flange bolt edge distance"), es, holeLimit(es, false), boltsFall,
                 QStringLiteral("column flange"), holeRequired);
    }
}

void TBaseConnect::checkLargestEdgeDistances()
{
    const int W = Data.PlateWid, g = Data.Offset, t = Data.PlateThk;
    if (!(PlatePy > 0) || t <= 0)
        return;
    const double maxEdge = 11.0 * t * std::sqrt(275.0 / PlatePy);
    const bool endPlate = Data.What == EndPlate;
    const QString part = Data.What == FinPlate   ? QStringLiteral("Fin plate")
                         : Data.What == WebCleat ? QStringLiteral("Cleat")
                                                 : QStringLiteral("End plate");
    // Across: the edge beyond the bolt line; both edges of an end plate about its two bolt lines at g.
    // Along: the top and bottom bolts to the ends of the plate (cleats), the group centred on it.
    const double e2 = PlateEdgeDist();
    const int n = Data.Bolt.No, p = Data.Bolt.Pitch;
    const double e1 = n >= 1 ? PlateEndDist() : 0.0;
    // 11te and the width it leaves, worked out for check 1, in the dimension style; each figure beside
    // the one it is compared with shows which is the larger.
    const int k = endPlate ? 2 : 1;
    const double room = g + k * maxEdge;
    if (e2 > maxEdge + 1e-9) {
        const TPairDecimals w = ShowPair(double(W), 0, room, ConnDimDecimals(room));
        const QString limit = ConnNumberStr(maxEdge, MoreExact(ConnDimDecimals(maxEdge), w.smaller));
        const QString roomText = endPlate
                                     ? QStringLiteral("mm) exceeds bolt cross centres + 2 x 11t<*>e<-> = ") +
                                           Num(g) + QStringLiteral(" + 2 x ") + limit
                                     : QStringLiteral("mm) exceeds bolt offset + 11t<*>e<-> = ") + Num(g) +
                                           QStringLiteral(" + ") + limit;
        AddFailLine(part + (Data.What == WebCleat ? QStringLiteral(" leg (") : QStringLiteral(" width (")) +
                    Num(W) + roomText + QStringLiteral(" = ") + ConnNumberStr(room, w.smaller) +
                    QStringLiteral("mm (largest edge distance) <r>[6.2.2.5]"));
    }
    if (n < 1 || !(e1 > maxEdge + 1e-9))
        return;
    const long long group = (static_cast<long long>(n) - 1) * p;
    const long long longest = group + LongestWholeMm(2 * maxEdge);
    const TPairDecimals d = ShowPair(e1, 1, maxEdge, ConnDimDecimals(maxEdge));
    AddFailLine(
        part + QStringLiteral(" bolt end distance, e<\\>1</> (") +
        (d.larger == 1 ? ConnTrimStr(e1) : Fx(e1, d.larger)) + QStringLiteral("mm) exceeds 11t<*>e<-> = ") +
        ConnNumberStr(maxEdge, d.smaller) + QStringLiteral("mm (largest end distance): ") + part.toLower() +
        (Data.What == WebCleat ? QStringLiteral("s") : QString()) + QStringLiteral(" at most ") +
        QString::number(longest) + QStringLiteral("mm long for ") + Num(n) +
        (n == 1 ? QStringLiteral(" bolt") : QStringLiteral(" bolts at ") + Num(p) + QStringLiteral("mm")) +
        QStringLiteral(" <r>[6.2.2.5]"));
}

void TBaseConnect::CheckDetailing()
{
    const TStlSection& b = *BeamStlSec;
    const TStlSection& s = *SupStlSec;
    const int n = Data.Bolt.No, d = Data.Bolt.Diam, p = Data.Bolt.Pitch;
    const int L = Data.PlateLen;
    const double D = AsGiven(b.Depth);
    if (b.IsHollow())
        AddFailLine(QStringLiteral("Hollow section beam connections are not handled by this program"));
    if (BeamCount > 1)
        AddFailLine(QStringLiteral("Multi-section beams are not handled by this program"));
    if (Data.BeamNo > 0) {
        if (Data.ReactNo == 1 && SendToMainFloat(Msg::wmGetBeamLHCantLen, Data.BeamNo) > 0)
            AddFailLine(QStringLiteral("You cannot include a connection as this beam cantilevers beyond R1"));
        if (Data.ReactNo == 2 && SendToMainFloat(Msg::wmGetBeamRHCantLen, Data.BeamNo) > 0)
            AddFailLine(QStringLiteral("You cannot include a connection as this beam cantilevers beyond R2"));
    }
    // A beam framing into a column's web passes between the column's flanges: flanges wider than
    // the depth between them must be cut back, which no check here covers (no length mends it).
    if (Data.ConnTo == cnStnWeb)
        if (const TColumnWebFit fit = ColumnWebFit(b, s); !fit.fits)
            AddFailLine(fit.Text());
    // The least length in the dimension style, with the digits that show it above the length where
    // those would read alike (272.04 for a 453.4 mm beam against a 272 mm plate).
    if (0.6 * D > L)
        AddFailLine(QStringLiteral("Plate/cleat length (") + Num(L) +
                    QStringLiteral("mm) is less than 0.6 x beam depth = 0.6 x ") + ConnMmStr(D) +
                    QStringLiteral(" = ") + AboveText(0.6 * D, L) + QStringLiteral("mm"));
    const double web = D - Data.NDT - Data.NDB;
    // (A trial for the length needed beyond the limits lifts the rules that limit the length.)
    const bool limits = !liftLengthLimits_;
    // The plate (cleats) lies on the flat web: from its top, the top clearance below the beam's top,
    // to its bottom, the top clearance and its length, it stays clear of the flanges and their root
    // radii (T + r from the top and the bottom) and below the top notch and above the bottom notch
    // where they cut further in. No length mends a top off the flat web, so that rule is never
    // lifted.
    const TFlatWeb flat = FlatWeb();
    const int topNotch = flat.topNotch;
    switch (flat.PartAt(Data.TopCl)) {
    case TWebPart::aboveSection:
        AddFailLine(QStringLiteral("Plate/cleat top is above the top of the beam: top clearance (") +
                    Num(Data.TopCl) + QStringLiteral("mm) is less than 0mm"));
        break;
    case TWebPart::topNotch:
        AddFailLine(QStringLiteral("Plate/cleat top is above the top notch: top clearance (") +
                    Num(Data.TopCl) + QStringLiteral("mm) is less than the notch depth (") + Num(topNotch) +
                    QStringLiteral("mm)"));
        break;
    case TWebPart::topFlange:
    case TWebPart::topRoot:
        // On the top flange or its root radius: no plate lies flat there and no weld is laid.
        AddFailLine(QStringLiteral("Plate/cleat top is on the beam's ") +
                    WebPartName(flat.PartAt(Data.TopCl)) + QStringLiteral(": top clearance (") +
                    Num(Data.TopCl) + QStringLiteral("mm) is less than T + r = ") + ConnMmStr(flat.T) +
                    QStringLiteral(" + ") + ConnMmStr(flat.r) + QStringLiteral(" = ") +
                    AboveText(flat.T + flat.r, Data.TopCl) +
                    QStringLiteral("mm, where the flat of the web begins"));
        break;
    default:
        // On the flat web, or below it (the rules of the plate's bottom name that).
        break;
    }
    if (limits && Data.ConnTo == cnBeamWeb && web <= 0) {
        AddFailLine(QStringLiteral("Plate/cleat length is greater than remaining beam web: the notches "
                                   "leave no web") +
                    (web < 0 ? QStringLiteral(" (they overlap by ") + ConnDimStr(-web) + QStringLiteral("mm)")
                             : QString()));
    } else if (limits && Data.ConnTo == cnBeamWeb && Data.NDB > 0 &&
               double(Data.TopCl) + L > D - Data.NDB + 1e-9) {
        AddFailLine(QStringLiteral("Plate/cleat reaches into the bottom notch: top clearance + length = ") +
                    Num(Data.TopCl) + QStringLiteral(" + ") + Num(L) + QStringLiteral(" = ") +
                    Num(Data.TopCl + L) + QStringLiteral("mm is more than D - notch depth = ") +
                    ConnMmStr(D) + QStringLiteral(" - ") + Num(Data.NDB) + QStringLiteral(" = ") +
                    BelowText(D - Data.NDB, Data.TopCl + L) + QStringLiteral("mm (at most ") +
                    Num(LongestWholeMm(std::max(0.0, D - Data.NDB - std::max(Data.TopCl, topNotch)))) +
                    QStringLiteral("mm long)"));
    }
    if (Data.ConnTo == cnBeamWeb && web < 0.6 * D) {
        AddFailLine(QStringLiteral("Connection is not possible within 'Green Book' constraints"));
    } else {
        if (n > 1 && p < 2.5 * d)
            AddFailLine(QStringLiteral("Bolt pitch (") + Num(p) + QStringLiteral("mm) is less than 2.5d (") +
                        AboveText(2.5 * d, p, 0) + QStringLiteral("mm)"));
        addBoltDistanceRules(PlateEndDist(), PlateEdgeDist(), WebEndDist(), WebTopEdgeDist(),
                             WebBottomEdgeDist(), 1.25 * Dh);
        // The plate (cleats) on the flat web: no longer than the flat web between the beam's
        // fillets, and its bottom clear of the lower root radius, T + r above the beam's bottom.
        // Each length is printed at its own decimals, with the longest whole-millimetre plate it
        // leaves.
        if (limits && AsGiven(b.DBF) < L)
            AddFailLine(QStringLiteral("Plate/cleats cannot be accommodated between beam fillets (limit = ") +
                        ConnMmStr(AsGiven(b.DBF)) +
                        QStringLiteral("mm, the length of the flat web: at most ") +
                        Num(LongestWholeMm(AsGiven(b.DBF))) + QStringLiteral("mm long)"));
        const double rootTop = D - (flat.T + flat.r);
        const double x = HeldMm(L + Data.TopCl - rootTop);
        if (limits && x > 0) {
            // Where its bottom lies: on the root radius, in the flange or beyond the beam. How far it
            // reaches past the root, rounded up to a whole millimetre.
            const TWebPart at = FlatWebOf(flat.D, flat.T, flat.r).PartAt(double(Data.TopCl) + L);
            AddFailLine(QStringLiteral("Plate/cleat extends ") + Num(static_cast<int>(std::ceil(x))) +
                        QStringLiteral(" mm beyond beam lower root, off the flat web") +
                        (at == TWebPart::belowSection ? QStringLiteral(" and below the bottom of the beam")
                                                      : QStringLiteral(" onto the ") + WebPartName(at)) +
                        QStringLiteral(": top clearance + length = ") + Num(Data.TopCl) +
                        QStringLiteral(" + ") + Num(L) + QStringLiteral(" = ") + Num(Data.TopCl + L) +
                        QStringLiteral("mm is more than D - (T + r) = ") + ConnMmStr(D) +
                        QStringLiteral(" - ") + ConnDimStr(flat.T + flat.r) + QStringLiteral(" = ") +
                        BelowText(rootTop, Data.TopCl + L) + QStringLiteral("mm (at most ") +
                        Num(LongestWholeMm(std::max(0.0, rootTop - std::max(double(Data.TopCl), flat.top)))) +
                        QStringLiteral("mm long)"));
        }
        if (limits && Data.ConnTo == cnBeamWeb && AsGiven(s.DBF) < L)
            AddFailLine(QStringLiteral(
                            "Plate/cleats cannot be accommodated between supporting beam fillets (limit = ") +
                        ConnMmStr(AsGiven(s.DBF)) + QStringLiteral("mm: at most ") +
                        Num(LongestWholeMm(AsGiven(s.DBF))) + QStringLiteral("mm long)"));
    }
    Ult[1] = ok ? kUltSatisfied : kUltDetailing;
    for (int i = 2; i <= 10; ++i)
        Ult[static_cast<std::size_t>(i)] = kUltNotChecked;
}

void TBaseConnect::AddCheck1Lines(const QString& extra)
{
    const bool channel = (BeamStlSec && BeamStlSec->IsChannel()) || (SupStlSec && SupStlSec->IsChannel());
    if (!channel && (Data.PrintOp == cpRHBeam || Data.PrintOp == cpLHBeam))
        PrintLines << QString(QChar(22)) + Num(Id());
    PrintLines << SpacerLine() << QStringLiteral("<e>Check 1: Recommended detailing requirements");
    if (!extra.isEmpty())
        PrintLines << extra;
    PrintLines << QStringLiteral("All") + (extra.isEmpty() ? QString() : QStringLiteral(" other")) +
                      QStringLiteral(" requirements satisfied");
}

} // namespace vt
