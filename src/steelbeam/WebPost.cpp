// The web post between two web openings (Vierendeel tee method; SCI AD 418 for closely spaced
// rectangular openings): its horizontal shear, buckling and bending.

#include "steelbeam/WebPost.h"

#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "loads/BeamLoadList.h"
#include "project/SteelUtils.h"
#include "steelbeam/SteelBeamText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vt
{

namespace
{

// The line tag 5 of the report markup.
QString postTag()
{
    return QString(QChar(31)) + QChar(5);
}

int postDp(double x)
{
    return DecPlacesForValue(static_cast<float>(x));
}

// A figure as a formula prints it: in brackets when below 0.
QString postSigned(double x, int decimals)
{
    const QString text = FloatToStrDP(decimals, false, x);
    return x < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// " OK" when the capacity holds the demand (or they cannot be compared), " <e>FAIL<->" otherwise.
QString postOkFail(double demand, double capacity)
{
    if (std::isnan(demand) || std::isnan(capacity))
        return PassMark(true);
    return PassMark(demand <= capacity);
}

// Strut curve c (BS 5950-1 Table 23/24(c)), as AD 418 takes the web post.
constexpr char kPostCurve = 'c';
// The horizontal shear as the relations name it.
const QString kPostShearName = QStringLiteral("horizontal shear V<\\>h</>");
// AD 418: the buckling length of a web post between rectangular openings, 0.7 sqrt(ho^2 + s^2).
constexpr double kPostLengthFactor = 0.7;

} // namespace

QString TWebPost::Name() const
{
    return QStringLiteral("Web post between openings ") + QString::number(left.number) +
           QStringLiteral(" and ") + QString::number(right.number);
}

void CheckWebPost(TWebPost& p, TBeamLoadList& loads)
{
    p.FailModes.clear();
    p.Lines.clear();
    p.FailLines.clear();
    const double s = p.width;
    const int longer = std::max(p.left.Len, p.right.Len);
    const QString head = p.Name() + QStringLiteral(" (") + QString::number(p.width) +
                         QStringLiteral("mm at ") + FloatToStrFix(3, p.x1) + QStringLiteral("m. from R1)");
    p.Lines << QString() << QString()
            << postTag() + QStringLiteral("<e>") + p.Name() + QStringLiteral("<->: <e>") +
                   QString::number(p.width) + QStringLiteral("mm wide<-> at ") + FloatToStrFix(2, p.x1) +
                   QStringLiteral("m from R1");
    QString why;
    if (s < p.D)
        why = QStringLiteral("D = ") + FloatToStrFix(1, p.D) + QStringLiteral("mm");
    if (s < longer)
        why += (why.isEmpty() ? QString() : QStringLiteral(" and than ")) +
               QStringLiteral("the longer opening beside it (") + QString::number(longer) +
               QStringLiteral("mm)");
    p.Lines << QString()
            << QStringLiteral("The web between the openings is narrower than ") + why +
                   QStringLiteral(": it is checked as a web post (Vierendeel method; SCI AD 418)");
    const auto fail = [&](TFailMode mode, const QString& sheetLine, const QString& reason) {
        p.FailModes.include(mode);
        p.Lines << sheetLine;
        p.FailLines << head + QStringLiteral(": ") + reason + PassMark(false);
    };
    if (!p.left.checked || !p.right.checked) {
        // Not checked: it fails the member as the opening beside it does (outside the section's
        // limits), so that no section is taken for it.
        const int n = p.left.checked ? p.right.number : p.left.number;
        const QString reason =
            QStringLiteral("the tees of opening ") + QString::number(n) +
            QStringLiteral(" are not worked out, so the forces the post carries are not known");
        fail(fmCannotHandle,
             QStringLiteral("<e>Web post not checked (outside program limits)<->: ") + reason +
                 PassMark(false),
             QStringLiteral("not checked (outside program limits): ") + reason);
        return;
    }

    // The horizontal shear: the change of the tees' axial force between the openings' centres, the
    // greatest over every load pattern.
    const double h1 = p.left.lever, h2 = p.right.lever;
    const std::vector<std::pair<double, double>> sum{{p.right.centre, 1000.0 / h2},
                                                     {p.left.centre, -1000.0 / h1}};
    TLoadPattern most, least;
    const double hi = loads.EnvelopeBMSum(sum, EnvelopeSide::Max, &most);
    const double lo = loads.EnvelopeBMSum(sum, EnvelopeSide::Min, &least);
    const TLoadPattern& pattern = std::abs(lo) > std::abs(hi) ? least : most;
    p.M1 = loads.BMatUnder(p.left.centre, pattern);
    p.M2 = loads.BMatUnder(p.right.centre, pattern);
    const double change = p.M2 * 1000 / h2 - p.M1 * 1000 / h1;
    p.Vh = std::abs(change);
    p.Pv = 0.6 * p.py * p.t * s / 1000;
    p.narrow = 2.0 * s < longer;
    // The post as a strut over the depth of the openings beside it.
    p.ho = std::max(p.left.bottom, p.right.bottom) - std::min(p.left.top, p.right.top);
    p.le = kPostLengthFactor * std::sqrt(p.ho * p.ho + s * s);
    // The slenderness as printed, and pc from it (Annex C), so pc follows from the figure printed.
    p.lambda = PrintedFigure(p.t > 0 ? p.le * std::sqrt(12.0) / p.t : 0, 1);
    p.pc = PerryStrutStrength(static_cast<float>(p.lambda), static_cast<float>(p.py),
                              RobertsonConstant(kPostCurve));
    p.Pc = p.pc * p.t * s / 1000;
    // The moment at the edge of the openings, from the level of no moment in the post.
    const double top = std::min(p.left.top, p.right.top), bottom = std::max(p.left.bottom, p.right.bottom);
    p.a = 0;
    for (double zero : {p.left.zeroLevel, p.right.zeroLevel})
        p.a = std::max({p.a, std::abs(zero - top), std::abs(bottom - zero)});
    p.Mwp = p.Vh * p.a / 1000;
    p.Mc = p.py * p.t * s * s / 6 / 1e6;

    // The figures, each printed alike wherever it stands, with the digits its formulas and verdicts ask.
    FigureSheet fs;
    const int iM1 = fs.add(p.M1, postDp(p.M1)), iM2 = fs.add(p.M2, postDp(p.M2));
    // One lever where both openings have the same tees: one figure.
    const int ih1 = fs.add(h1, 1), ih2 = h2 == h1 ? ih1 : fs.add(h2, 1);
    const int iVh = fs.add(p.Vh, postDp(p.Vh));
    fs.formula(iVh, {iM1, ih1, iM2, ih2}, [](const std::vector<double>& x) {
        return std::abs(x[2] * 1000 / x[3] - x[0] * 1000 / x[1]);
    });
    const int ipy = fs.add(p.py, 0), it = fs.add(p.t, 1), is = fs.add(s, -1);
    const int iPv = fs.add(p.Pv, postDp(p.Pv));
    fs.formula(iPv, {ipy, it, is},
               [](const std::vector<double>& x) { return 0.6 * x[0] * x[1] * x[2] / 1000; });
    const int iho = fs.add(p.ho, 1), ile = fs.add(p.le, 1), ilam = fs.add(p.lambda, 1);
    fs.formula(ile, {iho, is}, [](const std::vector<double>& x) {
        return kPostLengthFactor * std::sqrt(x[0] * x[0] + x[1] * x[1]);
    });
    fs.formula(ilam, {ile, it}, [](const std::vector<double>& x) { return x[0] * std::sqrt(12.0) / x[1]; });
    fs.most(ilam, 1); // pc is worked from the slenderness as printed
    const int ipc = fs.add(p.pc, 0), iPc = fs.add(p.Pc, postDp(p.Pc));
    fs.formula(iPc, {ipc, it, is}, [](const std::vector<double>& x) { return x[0] * x[1] * x[2] / 1000; });
    const int ia = fs.add(p.a, 1), iMwp = fs.add(p.Mwp, postDp(p.Mwp)), iMc = fs.add(p.Mc, postDp(p.Mc));
    fs.formula(iMwp, {iVh, ia}, [](const std::vector<double>& x) { return x[0] * x[1] / 1000; });
    fs.formula(iMc, {ipy, it, is},
               [](const std::vector<double>& x) { return x[0] * x[1] * x[2] * x[2] / 6 / 1e6; });
    constexpr int kMost = 9, kVerdictMost = 6;
    for (int pass = 0; pass < 2; ++pass) {
        fs.settle(kMost);
        const auto apart = [&](int demand, int capacity) {
            const VerdictFigureDecimals v =
                VerdictFiguresUpTo(fs.value(demand), fs.decimals(demand), fs.value(capacity),
                                   fs.decimals(capacity), 1, kVerdictMost);
            fs.atLeast(demand, v.demand);
            fs.atLeast(capacity, v.capacity);
        };
        apart(iVh, iPv);
        if (!p.narrow) {
            apart(iVh, iPc);
            apart(iMwp, iMc);
        }
    }
    // The two moments alike.
    fs.atLeast(iM1, fs.decimals(iM2));
    fs.atLeast(iM2, fs.decimals(iM1));
    fs.settle(kMost);
    const auto fig = [&](int i) { return FloatToStrDP(fs.decimals(i), false, fs.value(i)); };
    const auto sfig = [&](int i) { return postSigned(fs.value(i), fs.decimals(i)); };
    const QString sText = QString::number(p.width);
    // A sheet line's verdict of a demand against its capacity (" OK", " <e>FAIL<->", and the words
    // where the two read the same), failing the post with the relation told for the member's report.
    const auto verdict = [&](const QString& demandName, int demand, const QString& capacityName, int capacity,
                             const QString& unit) {
        const double d = fs.value(demand), c = fs.value(capacity);
        const QString tie = VerdictTieNote(d, c, std::max(fs.decimals(demand), fs.decimals(capacity)));
        if (!(d <= c)) {
            p.FailModes.include(fmWebPost);
            p.FailLines << head + QStringLiteral(": ") + demandName + QStringLiteral(" = ") + fig(demand) +
                               unit + QStringLiteral(" > ") + capacityName + QStringLiteral(" = ") +
                               fig(capacity) + unit + PassMark(false) + tie;
        }
        return postOkFail(d, c) + tie;
    };

    p.Lines << QString()
            << QStringLiteral("Moments at the centres of the openings, ") + FloatToStrFix(3, p.left.centre) +
                   QStringLiteral(" and ") + FloatToStrFix(3, p.right.centre) +
                   QStringLiteral("m from R1 = ") + sfig(iM1) + QStringLiteral(" and ") + sfig(iM2) +
                   QStringLiteral(" kNm");
    const QString leftTerm = sfig(iM1) + QStringLiteral(" x 1000/") + fig(ih1);
    const QString rightTerm = sfig(iM2) + QStringLiteral(" x 1000/") + fig(ih2);
    p.Lines << QStringLiteral("Horizontal shear in web post, V<\\>h</> = ") +
                   (change >= 0 ? rightTerm + QStringLiteral(" - ") + leftTerm
                                : leftTerm + QStringLiteral(" - ") + rightTerm) +
                   QStringLiteral(" = ") + fig(iVh) + QStringLiteral(" kN");
    p.Lines << QStringLiteral("Shear capacity of web post = 0.6 x ") + fig(ipy) + QStringLiteral(" x ") +
                   fig(it) + QStringLiteral(" x ") + sText + QStringLiteral("/1000 = ") + fig(iPv) +
                   QStringLiteral(" kN") +
                   verdict(kPostShearName, iVh, QStringLiteral("shear capacity"), iPv, QStringLiteral(" kN"));
    if (p.narrow) {
        const QString reason =
            sText + QStringLiteral("mm is narrower than half the longer opening beside it (") +
            FloatToStrTrim(1, false, longer / 2.0) +
            QStringLiteral("mm), the narrowest web post the method takes (SCI AD 418): its "
                           "buckling and bending are not checked");
        fail(fmCannotHandle,
             QStringLiteral("<e>Web post not checked (outside program limits)<->: ") + reason +
                 PassMark(false),
             QStringLiteral("not checked (outside program limits): ") + reason);
        return;
    }
    p.Lines << QStringLiteral("Web post as a strut (SCI AD 418): l<\\>e</> = 0.7 x <`>(") + fig(iho) +
                   QStringLiteral("<2> + ") + sText + QStringLiteral("<2>) = ") + fig(ile) +
                   QStringLiteral(" mm, <*>l<-> = l<\\>e</> x <`>12/t = ") + fig(ilam) +
                   QStringLiteral(", p<\\>c</> = ") + fig(ipc) +
                   QStringLiteral(" N/mm<2> (BS 5950-1 Annex C, strut curve c)");
    p.Lines << QStringLiteral("Buckling resistance of web post = ") + fig(ipc) + QStringLiteral(" x ") +
                   fig(it) + QStringLiteral(" x ") + sText + QStringLiteral("/1000 = ") + fig(iPc) +
                   QStringLiteral(" kN") +
                   verdict(kPostShearName, iVh, QStringLiteral("buckling resistance"), iPc,
                           QStringLiteral(" kN"));
    p.Lines << QStringLiteral("Moment in web post at the edge of the openings = ") + fig(iVh) +
                   QStringLiteral(" x ") + fig(ia) + QStringLiteral("/1000 = ") + fig(iMwp) +
                   QStringLiteral(" kNm");
    p.Lines << QStringLiteral("Moment capacity of web post = ") + fig(ipy) + QStringLiteral(" x ") + fig(it) +
                   QStringLiteral(" x ") + sText + QStringLiteral("<2>/6/10<6> = ") + fig(iMc) +
                   QStringLiteral(" kNm") +
                   verdict(QStringLiteral("moment at the edge of the openings"), iMwp,
                           QStringLiteral("moment capacity"), iMc, QStringLiteral(" kNm"));
}

} // namespace vt
