#include "ColumnSheetAudit.h"

#include "project/StlSection.h"

namespace vt::test::colsheet
{

namespace
{

// A pattern compiled once for every sheet read (a copy shares the compiled pattern).
QRegularExpression Re(const QString& pattern)
{
    static std::map<QString, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end()) {
        it =
            compiled
                .emplace(pattern, QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption))
                .first;
        it->second.optimize();
    }
    return it->second;
}

// The figures of a formula's stretch, as PrintedFormula's reader reads them: digits and points,
// thousands separators before exactly three digits, an exponent.
QStringList FiguresOf(const QString& s)
{
    QStringList out;
    for (qsizetype i = 0; i < s.size();) {
        if (!s[i].isDigit()) {
            ++i;
            continue;
        }
        QString digits;
        while (i < s.size()) {
            const QChar c = s[i];
            if (c.isDigit() || c == QLatin1Char('.')) {
                digits += c;
                ++i;
            } else if (c == QLatin1Char(',') && i + 3 < s.size() && s[i + 1].isDigit() &&
                       s[i + 2].isDigit() && s[i + 3].isDigit() &&
                       (i + 4 == s.size() || !s[i + 4].isDigit())) {
                ++i;
            } else if (c == QLatin1Char('e') && i + 1 < s.size() && s[i + 1].isDigit()) {
                digits += c;
                ++i;
            } else {
                break;
            }
        }
        out << digits;
    }
    return out;
}

// The constants of the column's formulas, taken as exact.
bool ExactConstant(const QString& figure)
{
    static const QStringList constants{QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("0.5"),
                                       QStringLiteral("0.6"), QStringLiteral("1.4"),  QStringLiteral("1.6")};
    return constants.contains(figure) || figure.contains(QLatin1Char('e')) ||
           (figure.size() == 1 && figure[0].isDigit());
}

} // namespace

QStringList FormulaFaults(const QString& line)
{
    QStringList faults;
    for (const PrintedFormula& f : PrintedFormulas(line)) {
        if (!f.readable) {
            faults << line + QStringLiteral("  [unreadable formula]");
            continue;
        }
        // How far the result may move with each figure anywhere within half a unit of its last digit.
        const QStringList figures = FiguresOf(f.formula);
        double rounding = 0;
        for (int k = 0; k < int(figures.size()); ++k) {
            if (ExactConstant(figures[k]))
                continue;
            const double h = HalfUnitOfText(figures[k]);
            double move = 0;
            for (const double by : {h, -h}) {
                const std::optional<double> w = formula_detail::Reader(f.formula, k, by).read();
                move = std::max(move, w && std::isfinite(*w) ? std::fabs(*w - f.value) : INFINITY);
            }
            rounding += move;
        }
        if (std::fabs(f.value - f.resultValue()) > (0.5 * f.lastDigit() + rounding) * (1 + 1e-9) + 1e-12)
            faults << line + QStringLiteral("  [figures give %1]").arg(f.value, 0, 'g', 10);
    }
    return faults;
}

std::vector<LineSpec> LineTable(const TableDecimals& t)
{
    const QString n = Num();
    const auto re = [&](QString p) { return Re(p.replace(QStringLiteral("@"), n)); };
    std::vector<LineSpec> table{
        {re(QStringLiteral("^Length: @ m\\.$")), {{QStringLiteral("L"), K(3)}}},
        {re(QStringLiteral("^Total load @ @(?: @ @)?$")),
         {{QStringLiteral("LoadUnf"), N(t.loads)},
          {QStringLiteral("Fc"), N(t.loads)},
          {QStringLiteral("MxLoads"), N(t.moments)},
          {QStringLiteral("MyLoads"), N(t.moments)}}},
        {re(QStringLiteral("^Dead: @ @$")),
         {{QStringLiteral("DeadUnf"), N(t.loads)}, {QStringLiteral("DeadFact"), N(t.loads)}}},
        {re(QStringLiteral("^Live: @ @$")),
         {{QStringLiteral("LiveUnf"), N(t.loads)}, {QStringLiteral("LiveFact"), N(t.loads)}}},
        {re(QStringLiteral(
             "^Additional user-entered moments \\(factored\\) : (?:\\S+ = )?@ (?:\\S+ = )?@ \\| @ @$")),
         {{QString(), N(t.moments)},
          {QString(), N(t.moments)},
          {QStringLiteral("DesMx"), N(t.moments)},
          {QStringLiteral("DesMy"), N(t.moments)}},
         true},
        {re(QStringLiteral(
             "^Least axial load \\(each load at the factor that lowers it\\) = @ [-+] @ = @ kN")),
         {{QString(), N(t.loads)}, {QString(), N(t.loads)}, {QString(), N(t.loads)}}},
        {re(QStringLiteral("its tension of @ kN")), {{QString(), N(t.loads)}}},
        {re(QStringLiteral("^Section properties: Gross area, Ag = @cm² T = @mm ry = @ cm$")),
         {{QStringLiteral("Ag"), T(1)}, {QString(), F(1)}, {QStringLiteral("ry"), M()}}},
        {re(QStringLiteral(
             "^Section properties: Gross area, Ag = @cm² ry = @ cm(?: Sx = @ cm³ Zy = @ cm³)?$")),
         {{QStringLiteral("Ag"), T(1)},
          {QStringLiteral("ry"), M()},
          {QStringLiteral("Sx"), M()},
          {QStringLiteral("Zy"), M()}}},
        {re(QStringLiteral("^D = @ mm t = @ mm Sx = @ cm³ Zy = @ cm³(?: Cy = @cm)?$")),
         {{QString(), F(1)},
          {QString(), M()},
          {QStringLiteral("Sx"), M()},
          {QStringLiteral("Zy"), M()},
          {QString(), M()}}},
        {re(QStringLiteral("^Design strength, py = @N/mm² ε = @$")),
         {{QStringLiteral("Py"), M()}, {QString(), M()}}},
        {re(QStringLiteral("^Major axis: LEx = (?:\\S+ = )?@ m\\. Slenderness, λx = @ x 100/@ = @")),
         {{QStringLiteral("Lex"), F(2)},
          {QStringLiteral("Lex"), M()},
          {QStringLiteral("rx"), M()},
          {QStringLiteral("SRx"), M()}}},
        {re(QStringLiteral("^Minor axis: LEy = (?:\\S+ = )?@ m\\. Slenderness, λy = @ x 100/@ = @")),
         {{QStringLiteral("Ley"), F(2)},
          {QStringLiteral("Ley"), M()},
          {QStringLiteral("ry"), M()},
          {QStringLiteral("SRy"), M()}}},
        {re(QStringLiteral("^Slenderness @(?: >|,) @")), {{QString(), M(), 1}, {QString(), F(0), 0}}},
        // Classification: each ratio against the limit that decided its class.
        {re(QStringLiteral("^Classification: Flange: b/T = @/@ = @ (?:<=|>) \\d+ε \\(@\\)")),
         {{QString(), F(1)}, {QString(), F(1)}, {QString(), M(), 3}, {QString(), M(), 2}}},
        {re(QStringLiteral("^\\(Table 11\\) Web: d/t = @/@ = @; r1 = @; r2 = @ \\[3\\.5\\.5\\] \\| As d/t "
                           ".*\\(@\\) web is")),
         {{QString(), F(1)},
          {QString(), F(1)},
          {QString(), M(), 5},
          {QString(), M()},
          {QString(), M()},
          {QString(), M(), 2}},
         true},
        {re(QStringLiteral("^\\(Table 11\\) Web: d/t = @/@ = @ ?(?:<=|>) 40ε \\(@\\)")),
         {{QString(), F(1)}, {QString(), F(1)}, {QString(), M(), 3}, {QString(), F(1), 2}}},
        {re(QStringLiteral("^Classification: Bending: D/t = @/@ = @ (?:<=|>) \\d+ε² = @,")),
         {{QString(), F(1)}, {QString(), F(1)}, {QString(), M(), 3}, {QString(), M(), 2}}},
        {re(QStringLiteral("^\\(Table 12\\) Compression: D/t = @ (?:<=|>) 80ε² = @,")),
         {{QString(), M(), 1}, {QString(), M(), 0}}},
        {re(QStringLiteral(
             "^Classification: Flange: b/t = \\(@ - [35] x @\\)/@ = @; r1 = @; r2 = @ \\[3\\.5\\.5\\] \\| "
             "\\(Table 12\\) As b/t ?(?:<=|>) \\d+ε(?: = | \\()@")),
         {{QString(), F(0)},
          {QString(), T(1)},
          {QString(), T(1)},
          {QString(), M(), 6},
          {QString(), M()},
          {QString(), M()},
          {QString(), M(), 3}},
         true},
        {re(QStringLiteral("^Web: d/t = \\(@ - [35] x @\\)/@ = @ \\| As web d/t ?(?:<=|>) .* = @, web is")),
         {{QString(), F(0)}, {QString(), F(1)}, {QString(), F(1)}, {QString(), M(), 4}, {QString(), M(), 3}},
         true},
        {re(QStringLiteral(
             "^Compressive strength[:,] pcx = @ N/mm² \\(Annex C, strut curve [a-d]: [aα] = @\\)")),
         {{QStringLiteral("Pcx"), M()}, {QString(), Any()}}},
        {re(QStringLiteral("^pcy = @ N/mm² \\(Annex C")), {{QStringLiteral("Pcy"), M()}}},
        {re(QStringLiteral("^Revised compressive strength, pcx = @ N/mm²")),
         {{QStringLiteral("PcxRev"), M()}}},
        {re(QStringLiteral("^pcy = @ N/mm²(?: ←)?$")), {{QStringLiteral("PcyRev"), M()}}},
        {re(QStringLiteral("^As section is classed as slender under axial loading use Aeff = @ cm²$")),
         {{QStringLiteral("Aeff"), F(1)}}},
        {re(QStringLiteral("^Reduced slenderness = λ\\.√\\(Aeff/Ag\\) =@√\\(@/@\\) = @")),
         {{QString(), M()}, {QStringLiteral("Aeff"), M()}, {QStringLiteral("Ag"), M()}, {QString(), M()}}},
        {re(QStringLiteral("^Reduced slendernesses = λ\\.√\\(Aeff/Ag\\) = λ√\\(@/@\\) = @/@")),
         {{QStringLiteral("Aeff"), M()}, {QStringLiteral("Ag"), M()}, {QString(), M()}, {QString(), M()}}},
        {re(QStringLiteral(
             "^Compression resistance, Pc = Ag\\.pc = @ x 100 x @/1000 = @ kN(?:(?: >=| <|,) Fc = @ kN)?")),
         {{QStringLiteral("Ag"), M()},
          {QStringLiteral("PcGov"), T(1)},
          {QStringLiteral("Pc"), D(), 3},
          {QStringLiteral("Fc"), Any(), 2}}},
        {re(QStringLiteral(
             "^Compression resistance, Pc = Aeff\\.pc = @ x 100 x @/1000 = @ kN(?:(?: >=| <|,) Fc = @ kN)?")),
         {{QStringLiteral("Aeff"), M()},
          {QStringLiteral("PcGov"), T(1)},
          {QStringLiteral("Pc"), D(), 3},
          {QStringLiteral("Fc"), Any(), 2}}},
        {re(QStringLiteral("^Revised compression resistance, Pc = Aeff\\.pc = @ x 100 x @/1000 = @ kN(?:(?: "
                           ">=| <|,) Fc = @ kN)?")),
         {{QStringLiteral("Aeff"), M()},
          {QStringLiteral("PcGovRev"), D()},
          {QStringLiteral("PcRev"), D(), 3},
          {QStringLiteral("Fc"), Any(), 2}}},
        {re(QStringLiteral("^Revised compression resistance, Pc = Aeff\\.pc = @ x 100 x @/1000 = @ kN(?: "
                           "<|,) slender load @ kN")),
         {{QStringLiteral("Aeff"), M()},
          {QStringLiteral("PcGovRev"), D()},
          {QStringLiteral("PcRev"), D(), 3},
          {QStringLiteral("SL"), M(), 2}}},
        {re(QStringLiteral("^As section becomes slender in compression when axial load exceeds @ kN")),
         {{QStringLiteral("SL"), M()}}},
        {re(QStringLiteral("^Take Pc as @ kN so section remains non-slender")),
         {{QStringLiteral("SL"), D()}}},
        {re(QStringLiteral("^Compression resistance, Pc = @ kN(?:(?: >=| <|,) Fc = @ kN)?")),
         {{QStringLiteral("PcFinal"), D(), 1}, {QStringLiteral("Fc"), Any(), 0}}},
        {re(QStringLiteral("^Moment capacity, Mcx = py\\.Sx = @ x @/1000 = @ kNm$")),
         {{QStringLiteral("Py"), M()}, {QStringLiteral("Sx"), M()}, {QStringLiteral("Mcx"), D()}}},
        {re(QStringLiteral("^Moment capacity, Mcx = py\\.Seff = @ x @/1000 = @ kNm$")),
         {{QStringLiteral("Py"), M()}, {QStringLiteral("Seff"), M()}, {QStringLiteral("Mcx"), D()}}},
        {re(QStringLiteral("^Equivalent slenderness, λLT = 0\\.5 x @ x 100/@ = @")),
         {{QStringLiteral("L"), F(2)}, {QStringLiteral("ry"), M()}, {QString(), M()}}},
        {re(QStringLiteral("^Bending strength, pb = @ N/mm²")), {{QStringLiteral("pb"), D()}}},
        {re(QStringLiteral("^Pz = Ag\\.py = @ x 100 x @/1000 = @ kN$")),
         {{QStringLiteral("Ag"), M()}, {QStringLiteral("Py"), M()}, {QStringLiteral("Pz"), M()}}},
        {re(QStringLiteral("^Fc/Pz = @/@ = @; Seff = @ cm³$")),
         {{QStringLiteral("Fc"), M4()},
          {QStringLiteral("Pz"), M()},
          {QString(), M()},
          {QStringLiteral("Seff"), M()}}},
        {re(QStringLiteral("^Buckling resistance moment, Mbs = pb\\.S(?:x|eff) = @ x @/1000 = @ kNm$")),
         {{QStringLiteral("pb"), D()}, {QString(), M()}, {QStringLiteral("Mbs"), D()}}},
        {re(QStringLiteral("^Moment capacity, Mcy = py\\.Zy = @ x @/1000 = @ kNm$")),
         {{QStringLiteral("Py"), F(0)}, {QStringLiteral("Zy"), M()}, {QStringLiteral("Mcy"), D()}}},
        {re(QStringLiteral("Fc/Pc =@/@ = @")),
         {{QStringLiteral("Fc"), R(1)}, {QStringLiteral("PcFinal"), M()}, {QString(), F(3), -2}}},
        {re(QStringLiteral("Mx/Mbs =@/@ = @")),
         {{QStringLiteral("Mx"), R(1)}, {QStringLiteral("Mbs"), M()}, {QString(), F(3)}}},
        {re(QStringLiteral("My/py\\.Zy =@/@ = @")),
         {{QStringLiteral("My"), R(1)}, {QStringLiteral("Mcy"), M()}, {QString(), F(3)}}},
        {re(QStringLiteral("Sum of stress ratios \\[1\\] \\+ \\[2\\] \\+ \\[3\\] = @")),
         {{QStringLiteral("Sum"), F(3), -2}}},
        {re(QStringLiteral("^Net moment, Mx = @ x @ = @ kNm$")),
         {{QStringLiteral("Share"), F(2)},
          {QStringLiteral("DesMx"), N(t.share)},
          {QStringLiteral("Mx"), N(t.share)}}},
        {re(QStringLiteral("^Net moment, My = @ x @ = @ kNm$")),
         {{QStringLiteral("Share"), F(2)},
          {QStringLiteral("DesMy"), N(t.share)},
          {QStringLiteral("My"), N(t.share)}}},
        {re(QStringLiteral("^This section carries @/\\(@\\+@\\) = @ of applied moment")),
         {{QString(), F(2)},
          {QStringLiteral("L"), F(2)},
          {QString(), F(2)},
          {QStringLiteral("Share"), T(3)}}},
        {re(QStringLiteral("^Length above = @m\\.")), {{QString(), F(2)}}},
        {re(QStringLiteral("^Factored load on base = 1\\.4 x @ \\+ 1\\.6 x @ = @ kN$")),
         {{QStringLiteral("DeadUnf"), N(t.base)},
          {QStringLiteral("LiveUnf"), N(t.base)},
          {QStringLiteral("Fc"), N(t.base)}}},
        {re(QStringLiteral("^Factored load on base = @ \\+ @ = @ kN \\(factored")),
         {{QStringLiteral("DeadFact"), N(t.base)},
          {QStringLiteral("LiveFact"), N(t.base)},
          {QStringLiteral("Fc"), N(t.base)}}},
        {re(QStringLiteral("^Concrete strength, fcu = @ N/mm²")), {{QString(), F(0)}}},
        {re(QStringLiteral("^Minimum area required = Fc/0\\.6fcu = @ x 1000/\\(0\\.6 x @\\) = @mm²$")),
         {{QStringLiteral("Fc"), T(2)}, {QString(), F(0)}, {QString(), M()}}},
        {re(QStringLiteral("^K \\(min reqd proj\\) = @mm")), {{QString(), M()}}},
        {re(QStringLiteral("Minimum thickness = .* = @mm \\(pyp = @N/mm²\\)")),
         {{QString(), M()}, {QString(), F(0)}}},
        {re(QStringLiteral("Unfactored/factored load = @/@ kN")),
         {{QStringLiteral("LoadUnf"), M()}, {QStringLiteral("Fc"), M()}}},
        {re(QStringLiteral("Net moments: Mx = @ kNm My = @ kNm")),
         {{QStringLiteral("Mx"), M()}, {QStringLiteral("My"), M()}}},
        {re(QStringLiteral("^Sum of stress ratios = @")), {{QStringLiteral("Sum"), F(3), -2}}},
    };
    return table;
}

std::map<QString, QString> SameQuantities(TVTStanchion& c, const QStringList& plainPages)
{
    std::map<QString, QString> same;
    const auto one = [&](const QString& a, const QString& b, bool equal) {
        if (equal)
            same[a] = b;
    };
    one(QStringLiteral("MxLoads"), QStringLiteral("DesMx"),
        std::fabs(c.Loads->NetLoadMoment(true)) == std::fabs(c.DesTotMomentMaj()));
    one(QStringLiteral("MyLoads"), QStringLiteral("DesMy"),
        std::fabs(c.Loads->NetLoadMoment(false)) == std::fabs(c.DesTotMomentMin()));
    one(QStringLiteral("DesMx"), QStringLiteral("Mx"),
        std::fabs(c.DesTotMomentMaj()) == std::fabs(c.NetMomentMaj()));
    one(QStringLiteral("DesMy"), QStringLiteral("My"),
        std::fabs(c.DesTotMomentMin()) == std::fabs(c.NetMomentMin()));
    one(QStringLiteral("Mbs"), QStringLiteral("Mcx"), c.Mbs == c.MomCapX);
    one(QStringLiteral("Ley"), QStringLiteral("Lex"), c.Ley == c.Lex);
    one(QStringLiteral("ry"), QStringLiteral("rx"), c.StlSec && c.StlSec->RadMinor == c.StlSec->RadMajor);
    // The governing strength is the line marked with the arrow; the resistance finally taken is the
    // slender load where Pc was raised to it, the revised Pc where it was revised, else Pc.
    bool pcyGoverns = false, pcyRevGoverns = false, raised = false, revised = false;
    for (const QString& l : plainPages) {
        if (l.startsWith(QLatin1String("pcy = ")) && l.endsWith(QStringLiteral("←")))
            (l.contains(QLatin1String("Annex C")) ? pcyGoverns : pcyRevGoverns) = true;
        raised = raised || l.startsWith(QLatin1String("Take Pc as "));
        revised = revised || l.startsWith(QLatin1String("Revised compression resistance"));
    }
    same[QStringLiteral("PcGov")] = pcyGoverns ? QStringLiteral("Pcy") : QStringLiteral("Pcx");
    same[QStringLiteral("PcGovRev")] = pcyRevGoverns ? QStringLiteral("PcyRev") : QStringLiteral("PcxRev");
    same[QStringLiteral("PcFinal")] = raised    ? QStringLiteral("SL")
                                      : revised ? QStringLiteral("PcRev")
                                                : QStringLiteral("Pc");
    return same;
}

QStringList PlainPages(TVTStanchion& c)
{
    QStringList summary;
    c.AddSummaryLines(summary);
    QStringList out;
    for (const QStringList* list : {&c.PrintLines, &c.DispLines, &summary})
        for (const QString& l : MarkupLinesToPlainText(*list))
            out << l.simplified();
    return out;
}

QStringList PageFaults(TVTStanchion& c, const QStringList& pages, std::map<int, int>* seen)
{
    QStringList faults;
    const std::vector<LineSpec> table = LineTable(TableDecimalsOf(c));
    const std::map<QString, QString> same = SameQuantities(c, pages);
    const auto root = [&](QString q) {
        for (int guard = 0; guard < 8 && same.count(q); ++guard)
            q = same.at(q);
        return q;
    };
    struct Seen {
        QString text, line;
        Format format;
        std::pair<int, int> own;
        bool compared = false; // a figure of a comparison, checked against its partner
    };
    std::map<QString, std::vector<Seen>> byQuantity;
    // A comparison: its two figures, their quantities (empty: printed once) and own decimals; b is
    // "1" for a comparison with the constant 1.
    struct Pair {
        QString a, b, qa, qb, line;
        std::pair<int, int> ownA, ownB;
    };
    std::vector<Pair> pairs;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString& line = pages[i];
        faults << FormulaFaults(line);
        if (line.contains(QRegularExpression(QStringLiteral("[\\x{E000}-\\x{F8FF}]"))))
            faults << line + QStringLiteral("  [a mark left unwritten]");
        if (const std::optional<PrintedRelation> r = PrintedRelationOf(line); r && r->readable && !r->holds())
            faults << line + QStringLiteral("  [relation false]");
        for (int k = 0; k < int(table.size()); ++k) {
            const LineSpec& spec = table[std::size_t(k)];
            const QString subject =
                spec.twoLines
                    ? (i + 1 < pages.size() ? line + QStringLiteral(" | ") + pages[i + 1] : QString())
                    : line;
            const QRegularExpressionMatch m = spec.pattern.match(subject);
            if (!m.hasMatch())
                continue;
            if (seen)
                ++(*seen)[k];
            for (int g = 0; g < int(spec.figures.size()); ++g) {
                const QString text = m.captured(g + 1);
                if (text.isEmpty())
                    continue;
                const FigureSpec& f = spec.figures[std::size_t(g)];
                const QString ref = f.format.kind == 'R' ? m.captured(f.format.ref + 1) : QString();
                const std::pair<int, int> own = OwnDecimals(f.format, text, ref);
                const bool compared = f.pair != -1;
                if (f.pair >= 0 && f.pair > g && !m.captured(f.pair + 1).isEmpty()) {
                    const FigureSpec& p = spec.figures[std::size_t(f.pair)];
                    pairs.push_back({text, m.captured(f.pair + 1),
                                     f.quantity.isEmpty() ? QString() : root(f.quantity),
                                     p.quantity.isEmpty() ? QString() : root(p.quantity), subject, own,
                                     OwnDecimals(p.format, m.captured(f.pair + 1))});
                }
                if (f.pair == -2)
                    pairs.push_back({text,
                                     QStringLiteral("1"),
                                     f.quantity.isEmpty() ? QString() : root(f.quantity),
                                     QString(),
                                     subject,
                                     own,
                                     {0, 0}});
                if (!f.quantity.isEmpty()) {
                    byQuantity[root(f.quantity)].push_back({text, subject, f.format, own, compared});
                } else if (!compared && own.first >= 0) {
                    const int d = DecimalsOfText(text);
                    const bool trailingZero =
                        d > 0 && text.endsWith(QLatin1Char('0')) && !(f.format.kind == 'K' && d == 1);
                    if (d < own.first || d > own.second || (Trimmed(f.format) && trailingZero))
                        faults << subject + QStringLiteral("  [%1 not in its line's format]").arg(text);
                }
            }
        }
    }
    // One quantity, one figure, in the more exact of its formats.
    std::map<QString, int> mostDecimals;
    for (const auto& [quantity, all] : byQuantity) {
        int lo = -1, hi = -1;
        bool trimmedWins = false, keepOne = false;
        for (const Seen& s : all) {
            lo = std::max(lo, s.own.first);
            hi = std::max(hi, s.own.second);
        }
        mostDecimals[quantity] = hi;
        for (const Seen& s : all) {
            trimmedWins = trimmedWins || (Trimmed(s.format) && s.own.second >= hi);
            keepOne = keepOne || s.format.kind == 'K';
        }
        QString figure;
        for (const Seen& s : all) {
            const int d = DecimalsOfText(s.text);
            const bool trimmed = trimmedWins || Trimmed(s.format);
            if (s.compared && d > hi)
                continue; // a comparison's digits, checked against its partner below
            const bool trailingZero = d > 0 && s.text.endsWith(QLatin1Char('0')) && !(keepOne && d == 1);
            if (d > hi || (!trimmed && d < lo) || (trimmed && d < lo && trailingZero))
                faults << s.line +
                              QStringLiteral("  [%1 %2: not in the format of its lines (%3 to %4 decimals)]")
                                  .arg(quantity, s.text)
                                  .arg(lo)
                                  .arg(hi);
            if (figure.isEmpty())
                figure = s.text;
            else if (std::fabs(ValueOfText(figure)) != std::fabs(ValueOfText(s.text)) && !s.compared)
                faults << s.line + QStringLiteral("  [%1 printed %2 and %3]").arg(quantity, figure, s.text);
        }
    }
    // A comparison printed wider than its formats only where they would read the same or in the
    // wrong order, and at most three decimals wider.
    for (const Pair& p : pairs) {
        const bool one = p.b == QLatin1String("1") && p.qb.isEmpty();
        // Each figure's decimals as its quantity prints it, or as its own format gives them.
        const int ua = p.qa.isEmpty() ? p.ownA.second : mostDecimals[p.qa];
        const int ub = one ? 0 : p.qb.isEmpty() ? p.ownB.second : mostDecimals[p.qb];
        const int da = DecimalsOfText(p.a), db = one ? 0 : DecimalsOfText(p.b);
        if (da <= ua && db <= ub)
            continue;
        const double a = ValueOfText(p.a), b = ValueOfText(p.b);
        const auto at = [](double v, int d) { return std::round(v * std::pow(10.0, d)) / std::pow(10.0, d); };
        const bool hidden = at(a, ua) == at(b, ub) || (a > b) != (at(a, ua) > at(b, ub));
        if (!hidden || std::max(da, db) > std::max(ua, ub) + 3 || (!one && da != db))
            faults << p.line +
                          QStringLiteral("  [%1 against %2 printed wider than their formats]").arg(p.a, p.b);
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace vt::test::colsheet
