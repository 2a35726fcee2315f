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
    // The slenderness, and pc from it (Annex C), from exact values.
    p.lambda = p.t > 0 ? p.le * std::sqrt(12.0) / p.t : 0;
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

    // Each figure in one format wherever it stands: forces and moments by their size, the two
    // moments at the openings' centres alike, lengths and the slenderness to one decimal, py and pc
    // whole.
    const int mDp = std::max(postDp(p.M1), postDp(p.M2));
    const auto force = [](double v) { return FloatToStrDP(postDp(v), false, v); };
    const auto tenth = [](double v) { return FloatToStrDP(1, false, v); };
    const auto whole = [](double v) { return FloatToStrDP(0, false, v); };
    const QString sText = QString::number(p.width);
    // A sheet line's verdict of a demand against its capacity (" OK", " <e>FAIL<->", and the words
    // where the two read the same), failing the post with the relation told for the member's report:
    // that line alone prints the digits that show it.
    const auto verdict = [&](const QString& demandName, double d, const QString& capacityName, double c,
                             const QString& unit) {
        const int dd = postDp(d), cd = postDp(c);
        const QString tie = VerdictTieNote(d, c, std::max(dd, cd));
        if (!(d <= c)) {
            const VerdictFigureDecimals apart = VerdictFiguresUpTo(d, dd, c, cd, 1, 6);
            p.FailModes.include(fmWebPost);
            p.FailLines << head + QStringLiteral(": ") + demandName + QStringLiteral(" = ") +
                               FloatToStrDP(apart.demand, false, d) + unit + QStringLiteral(" > ") +
                               capacityName + QStringLiteral(" = ") + FloatToStrDP(apart.capacity, false, c) +
                               unit + PassMark(false);
        }
        return postOkFail(d, c) + tie;
    };

    p.Lines << QString()
            << QStringLiteral("Moments at the centres of the openings, ") + FloatToStrFix(3, p.left.centre) +
                   QStringLiteral(" and ") + FloatToStrFix(3, p.right.centre) +
                   QStringLiteral("m from R1 = ") + postSigned(p.M1, mDp) + QStringLiteral(" and ") +
                   postSigned(p.M2, mDp) + QStringLiteral(" kNm");
    const QString leftTerm = postSigned(p.M1, mDp) + QStringLiteral(" x 1000/") + tenth(h1);
    const QString rightTerm = postSigned(p.M2, mDp) + QStringLiteral(" x 1000/") + tenth(h2);
    p.Lines << QStringLiteral("Horizontal shear in web post, V<\\>h</> = ") +
                   (change >= 0 ? rightTerm + QStringLiteral(" - ") + leftTerm
                                : leftTerm + QStringLiteral(" - ") + rightTerm) +
                   QStringLiteral(" = ") + force(p.Vh) + QStringLiteral(" kN");
    p.Lines << QStringLiteral("Shear capacity of web post = 0.6 x ") + whole(p.py) + QStringLiteral(" x ") +
                   tenth(p.t) + QStringLiteral(" x ") + sText + QStringLiteral("/1000 = ") + force(p.Pv) +
                   QStringLiteral(" kN") +
                   verdict(kPostShearName, p.Vh, QStringLiteral("shear capacity"), p.Pv,
                           QStringLiteral(" kN"));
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
    p.Lines << QStringLiteral("Web post as a strut (SCI AD 418): l<\\>e</> = 0.7 x <`>(") + tenth(p.ho) +
                   QStringLiteral("<2> + ") + sText + QStringLiteral("<2>) = ") + tenth(p.le) +
                   QStringLiteral(" mm, <*>l<-> = l<\\>e</> x <`>12/t = ") + tenth(p.lambda) +
                   QStringLiteral(", p<\\>c</> = ") + whole(p.pc) +
                   QStringLiteral(" N/mm<2> (BS 5950-1 Annex C, strut curve c)");
    p.Lines << QStringLiteral("Buckling resistance of web post = ") + whole(p.pc) + QStringLiteral(" x ") +
                   tenth(p.t) + QStringLiteral(" x ") + sText + QStringLiteral("/1000 = ") + force(p.Pc) +
                   QStringLiteral(" kN") +
                   verdict(kPostShearName, p.Vh, QStringLiteral("buckling resistance"), p.Pc,
                           QStringLiteral(" kN"));
    p.Lines << QStringLiteral("Moment in web post at the edge of the openings = ") + force(p.Vh) +
                   QStringLiteral(" x ") + tenth(p.a) + QStringLiteral("/1000 = ") + force(p.Mwp) +
                   QStringLiteral(" kNm");
    p.Lines << QStringLiteral("Moment capacity of web post = ") + whole(p.py) + QStringLiteral(" x ") +
                   tenth(p.t) + QStringLiteral(" x ") + sText + QStringLiteral("<2>/6/10<6> = ") +
                   force(p.Mc) + QStringLiteral(" kNm") +
                   verdict(QStringLiteral("moment at the edge of the openings"), p.Mwp,
                           QStringLiteral("moment capacity"), p.Mc, QStringLiteral(" kNm"));
}

} // namespace vt
