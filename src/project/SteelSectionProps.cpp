#include "project/SteelSectionProps.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace vt {

namespace {

constexpr double kPi = std::numbers::pi;

// The spandrel between two perpendicular edges and a quarter circle of radius r (a root fillet,
// or the material missing at a rounded corner): area, distance of its centroid from each edge,
// second moment about its own centroidal axis parallel to an edge.
struct Spandrel {
    double area, c, iOwn;
};
Spandrel spandrel(double r)
{
    const double a = r * r * (1.0 - kPi / 4.0);
    if (a <= 0.0)
        return {0.0, 0.0, 0.0};
    const double c = r * (5.0 / 6.0 - kPi / 4.0) / (1.0 - kPi / 4.0);
    const double iEdge = std::pow(r, 4) * (1.0 - 5.0 * kPi / 16.0);
    return {a, c, iEdge - a * c * c};
}

// Rolled I section (nf = 4 fillets) or channel (nf = 2), parallel flanges, mm units.
SectionProps rolledSection(const SectionDims& s, bool channel)
{
    SectionProps p;
    const double D = s.D, B = s.B, t = s.t, T = s.T, r = s.r;
    if (!(D > 2.0 * T && B > t && t > 0.0 && T > 0.0 && r >= 0.0))
        return p;
    const Spandrel f = spandrel(r);
    const int nf = channel ? 2 : 4;
    const double hw = D - 2.0 * T;                  // clear web depth
    const double yf = D / 2.0 - T - f.c;            // fillet centroid from the major axis
    const double A = 2.0 * B * T + hw * t + nf * f.area;
    const double Ix = (B * D * D * D - (B - t) * hw * hw * hw) / 12.0 + nf * (f.iOwn + f.area * yf * yf);
    const double Sx = 2.0 * (B * T * (D - T) / 2.0 + t * (D / 2.0 - T) * (D / 2.0 - T) / 2.0 + nf / 2.0 * f.area * yf);
    double Iy = 0.0, cy = 0.0;
    if (!channel) {
        const double xf = t / 2.0 + f.c;
        Iy = 2.0 * T * B * B * B / 12.0 + hw * t * t * t / 12.0 + nf * (f.iOwn + f.area * xf * xf);
    } else {
        // Minor axis through the centroid, measured from the back of the web.
        const double xf = t + f.c;
        cy = (2.0 * B * T * B / 2.0 + hw * t * t / 2.0 + nf * f.area * xf) / A;
        Iy = 2.0 * (T * B * B * B / 12.0 + B * T * (B / 2.0 - cy) * (B / 2.0 - cy)) + hw * t * t * t / 12.0 +
             hw * t * (t / 2.0 - cy) * (t / 2.0 - cy) + nf * (f.iOwn + f.area * (xf - cy) * (xf - cy));
    }

    // Torsion constant with the fillet terms of El Darwish and Johnston (as used for the SCI
    // section tables): flanges and web as thin plates plus the junction bulbs.
    double J = 0.0;
    if (!channel) {
        const double a1 = -0.042 + 0.2204 * t / T + 0.1355 * r / T - 0.0865 * r * t / (T * T) - 0.0725 * t * t / (T * T);
        const double D1 = ((T + r) * (T + r) + (r + 0.25 * t) * t) / (2.0 * r + T);
        J = 2.0 / 3.0 * B * T * T * T + hw * t * t * t / 3.0 + 2.0 * a1 * std::pow(D1, 4) - 0.420 * std::pow(T, 4);
    } else {
        const double a3 =
            -0.0908 + 0.2621 * t / T + 0.1231 * r / T - 0.0752 * t * r / (T * T) - 0.0945 * (t / T) * (t / T);
        const double D3 = 2.0 * ((3.0 * r + t + T) - std::sqrt(2.0 * (2.0 * r + t) * (2.0 * r + T)));
        J = 2.0 / 3.0 * B * T * T * T + hw * t * t * t / 3.0 + 2.0 * a3 * std::pow(D3, 4) - 0.42 * std::pow(T, 4);
    }

    // Warping constant: I section Iy hs^2/4; channel by the thin-walled formula with the root
    // fillet area spread over the flange width.
    const double hs = D - T;
    double H = 0.0;
    if (!channel) {
        H = Iy * hs * hs / 4.0;
    } else {
        const double bp = B - t / 2.0;
        const double tf = T + f.area / bp;
        H = tf * bp * bp * bp * hs * hs / 12.0 * (3.0 * bp * tf + 2.0 * hs * t) / (6.0 * bp * tf + hs * t);
    }

    p.A = A / 100.0;
    p.Ix = Ix / 1e4;
    p.Iy = Iy / 1e4;
    p.Sx = Sx / 1e3;
    p.Zx = p.Ix / (D / 20.0);
    p.rx = std::sqrt(p.Ix / p.A);
    p.ry = std::sqrt(p.Iy / p.A);
    p.J = J / 1e4;
    p.H = H / 1e6;
    p.d = D - 2.0 * T - 2.0 * r;
    p.rootR = r;
    p.centroid = cy / 10.0;
    // BS 5950-1 B.2.3 (I sections) and B.2.4.1 (channels):
    // u = (Iy Sx^2 gamma / (A^2 H))^0.25, x = 1.132 (A H / (Iy J))^0.5, gamma = 1 - Iy/Ix;
    // for an I section H = Iy hs^2/4 gives u = (4 Sx^2 gamma/(A^2 hs^2))^0.25, x = 0.566 hs (A/J)^0.5.
    const double gamma = 1.0 - p.Iy / p.Ix;
    p.u = std::pow(p.Iy * p.Sx * p.Sx * gamma / (p.A * p.A * p.H), 0.25);
    p.x = 1.132 * std::sqrt(p.A * p.H / (p.Iy * p.J));
    p.ok = std::isfinite(p.u) && std::isfinite(p.x) && p.J > 0.0;
    return p;
}

SectionProps rectangularHollow(const SectionDims& s, bool coldFormed)
{
    SectionProps p;
    const double H = s.D, B = s.B, t = s.t;
    if (!(t > 0.0 && H > 2.0 * t && B > 2.0 * t))
        return p;
    double ro = 0.0, ri = 0.0;
    HollowCornerRadii(coldFormed, t, ro, ri);
    const double h = H - 2.0 * t, b = B - 2.0 * t;
    const Spandrel so = spandrel(ro), si = spandrel(ri);
    const double A = B * H - b * h - 4.0 * so.area + 4.0 * si.area;
    auto secondMoment = [&](double outer, double across, double inner, double innerAcross) {
        return (across * outer * outer * outer - innerAcross * inner * inner * inner) / 12.0 -
               4.0 * (so.iOwn + so.area * (outer / 2.0 - so.c) * (outer / 2.0 - so.c)) +
               4.0 * (si.iOwn + si.area * (inner / 2.0 - si.c) * (inner / 2.0 - si.c));
    };
    const double Ix = secondMoment(H, B, h, b);
    const double Iy = secondMoment(B, H, b, h);
    const double Sx = (B * H * H - b * h * h) / 4.0 - 4.0 * so.area * (H / 2.0 - so.c) + 4.0 * si.area * (h / 2.0 - si.c);
    // BS EN 10210-2 Annex B: It = t^3 h/3 + 2 K Ah, on the mid-line of the wall.
    const double rc = (ro + ri) / 2.0;
    const double hp = 2.0 * ((B - t) + (H - t)) - 2.0 * rc * (4.0 - kPi);
    const double ah = (B - t) * (H - t) - rc * rc * (4.0 - kPi);
    const double k = 2.0 * ah * t / hp;
    const double J = t * t * t * hp / 3.0 + 2.0 * k * ah;
    p.A = A / 100.0;
    p.Ix = Ix / 1e4;
    p.Iy = Iy / 1e4;
    p.Sx = Sx / 1e3;
    p.Zx = p.Ix / (H / 20.0);
    p.rx = std::sqrt(p.Ix / p.A);
    p.ry = std::sqrt(p.Iy / p.A);
    p.J = J / 1e4;
    p.d = H - (coldFormed ? 5.0 : 3.0) * t; // BS 5950-1 Table 12
    p.rootR = ro;
    p.ok = p.A > 0.0 && p.Ix > 0.0 && p.Iy > 0.0;
    return p;
}

SectionProps circularHollow(const SectionDims& s)
{
    SectionProps p;
    const double D = s.D, t = s.t;
    if (!(t > 0.0 && D > 2.0 * t))
        return p;
    const double d = D - 2.0 * t;
    p.A = kPi * (D * D - d * d) / 4.0 / 100.0;
    p.Ix = p.Iy = kPi * (std::pow(D, 4) - std::pow(d, 4)) / 64.0 / 1e4;
    p.Sx = (D * D * D - d * d * d) / 6.0 / 1e3;
    p.Zx = p.Ix / (D / 20.0);
    p.rx = p.ry = std::sqrt(p.Ix / p.A);
    p.J = 2.0 * p.Ix;
    p.d = d;
    p.ok = true;
    return p;
}

// A number with five significant figures, never in exponent form.
QString fileNumber(double v)
{
    if (v == 0.0 || !std::isfinite(v))
        return QStringLiteral("0");
    const int mag = int(std::floor(std::log10(std::fabs(v))));
    const int decimals = std::max(0, 4 - mag);
    // std::to_chars ignores the C locale: the data file always has "." as decimal separator.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    QString s = QString::fromLatin1(buf, res.ec == std::errc() ? static_cast<int>(res.ptr - buf) : 0);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

QString dimText(double v) { return fileNumber(v); }

} // namespace

void HollowCornerRadii(bool coldFormed, double t, double& ro, double& ri)
{
    if (!coldFormed) {
        ro = 1.5 * t;
        ri = 1.0 * t;
    } else if (t <= 6.0) {
        ro = 2.0 * t;
        ri = 1.0 * t;
    } else if (t <= 10.0) {
        ro = 2.5 * t;
        ri = 1.5 * t;
    } else {
        ro = 3.0 * t;
        ri = 2.0 * t;
    }
}

SectionProps ComputeSectionProps(const SectionDims& s)
{
    const QString f = s.family;
    if (f == QLatin1String("UB") || f == QLatin1String("UC"))
        return rolledSection(s, false);
    if (f == QLatin1String("PFC"))
        return rolledSection(s, true);
    if (f == QLatin1String("RHS") || f == QLatin1String("SHS"))
        return rectangularHollow(s, false);
    if (f == QLatin1String("RHC") || f == QLatin1String("SHC"))
        return rectangularHollow(s, true);
    if (f == QLatin1String("CHS") || f == QLatin1String("CHC"))
        return circularHollow(s);
    return {};
}

double BucklingParameterI(double Sx, double A, double Ix, double Iy, double D, double T)
{
    const double hs = (D - T) / 10.0; // cm
    const double gamma = 1.0 - Iy / Ix;
    if (!(hs > 0.0) || !(gamma > 0.0) || !(A > 0.0) || !(Sx > 0.0))
        return std::nan("");
    return std::pow(4.0 * Sx * Sx * gamma / (A * A * hs * hs), 0.25);
}

std::vector<SectionDims> ReadSectionDims(const QString& csvText, QStringList& errors)
{
    std::vector<SectionDims> out;
    bool header = true;
    int lineNo = 0;
    for (const QString& raw : csvText.split(QLatin1Char('\n'))) {
        ++lineNo;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (header) {
            header = false;
            continue;
        }
        const QStringList f = line.split(QLatin1Char(','));
        if (f.size() != 9) {
            errors << QStringLiteral("line %1: expected 9 fields").arg(lineNo);
            continue;
        }
        SectionDims d;
        d.family = f[0].trimmed();
        d.nomD = f[1].trimmed();
        d.nomW = f[2].trimmed();
        d.nomWt = f[3].trimmed();
        bool ok = true;
        auto num = [&](int i, bool required) {
            if (f[i].trimmed().isEmpty() && !required)
                return 0.0;
            bool good = false;
            const double v = f[i].trimmed().toDouble(&good);
            ok = ok && good;
            return v;
        };
        d.D = num(4, true);
        d.B = num(5, true);
        d.t = num(6, true);
        d.T = num(7, true);
        d.r = num(8, false);
        if (!ok)
            errors << QStringLiteral("line %1: a dimension is not a number").arg(lineNo);
        else
            out.push_back(d);
    }
    return out;
}

QString GenerateSteelDataFile(const std::vector<SectionDims>& sections, QStringList& errors)
{
    QString out;
    out += QStringLiteral("; Vantrose 7 steel section data: UK universal beams and columns (BS 4-1), parallel flange\r\n");
    out += QStringLiteral("; channels (BS 4-1), hot-finished (BS EN 10210-2) and cold-formed (BS EN 10219-2) hollow sections.\r\n");
    out += QStringLiteral("; Every property is computed from the dimensions by tools/sectiongen (data/UKSectionDims.csv).\r\n");
    out += QStringLiteral("; Fields: family; designation D; B; mass; D; B; t; T; r; d (mm); A (cm2); Ix; Iy (cm4); rx; ry (cm);\r\n");
    out += QStringLiteral("; Zx; Sx (cm3); u; x (BS 5950-1 B.2.3; 0 for hollow sections); channel centroid from web back (cm)\r\n");
    for (const SectionDims& s : sections) {
        const SectionProps p = ComputeSectionProps(s);
        if (!p.ok) {
            errors << QStringLiteral("%1 %2x%3x%4: no properties").arg(s.family, s.nomD, s.nomW, s.nomWt);
            continue;
        }
        const QString nomWt = s.nomWt.isEmpty() ? QString::number(std::lround(p.A * 0.785)) : s.nomWt;
        QStringList f;
        f << s.family << s.nomD << s.nomW << nomWt << dimText(s.D) << dimText(s.B) << dimText(s.t) << dimText(s.T)
          << dimText(p.rootR) << fileNumber(p.d) << fileNumber(p.A) << fileNumber(p.Ix) << fileNumber(p.Iy)
          << fileNumber(p.rx) << fileNumber(p.ry) << fileNumber(p.Zx) << fileNumber(p.Sx) << fileNumber(p.u)
          << fileNumber(p.x) << fileNumber(p.centroid);
        out += f.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return out;
}

} // namespace vt
