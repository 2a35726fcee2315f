// Section classification of a column to BS 5950-1:2000 Table 11 (I, H and channel sections)
// and Table 12 (hollow sections). A ratio equal to a limit meets it.

#include "columns/ColumnFormats.h"
#include "columns/VTStanchion.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"

#include <array>

namespace vt
{

using colfmt::M;

namespace
{
const QString kEps = QStringLiteral("<*>e<->");
const QString kEps2 = QStringLiteral("<*>e<-><2>");

QString className(TSectClass c)
{
    return QString::fromLatin1(SectClassStr[std::size_t(c)]);
}

// A ratio against its limit, both in format M, with the digits that show which side of the limit
// the ratio lies where two decimals would not (the limit decides the class).
colfmt::Compared againstLimit(double ratio, double limit)
{
    return colfmt::Compare(ratio, colfmt::MDecimals(ratio), true, limit, colfmt::MDecimals(limit), true);
}
} // namespace

void TVTStanchion::addClosingClassLine()
{
    if (fQuiet)
        return;
    QString line = QStringLiteral("<!>Section is ") +
                   (CompClass == TSectClass::seSlender ? QString() : QStringLiteral("non-")) +
                   QStringLiteral("slender in compression");
    if (HasNetMoments())
        line += QStringLiteral("; ") + className(BendClass) + QStringLiteral(" in bending");
    AddSpacedPrintLine(line);
}

void TVTStanchion::ClassifyCHS()
{
    TStlSection& s = *StlSec;
    const float r = s.FlangeSR();
    const float e2 = eps * eps;
    QString rel, cls;
    float limit;
    if (r <= 40 * e2) {
        BendClass = TSectClass::sePlastic;
        rel = QStringLiteral(" <= 40");
        limit = 40 * e2;
        cls = QStringLiteral(", Class 1, plastic");
    } else if (r <= 50 * e2) {
        BendClass = TSectClass::seCompact;
        rel = QStringLiteral(" <= 50");
        limit = 50 * e2;
        cls = QStringLiteral(", Class 2, compact");
    } else if (r <= 140 * e2) {
        BendClass = TSectClass::seSemiCompact;
        rel = QStringLiteral(" <= 140");
        limit = 140 * e2;
        cls = QStringLiteral(", Class 3, semi-compact");
    } else {
        BendClass = TSectClass::seSlender;
        rel = QStringLiteral(" > 140");
        limit = 140 * e2;
        cls = QStringLiteral(", Class 4, slender");
    }
    if (!fQuiet) {
        const colfmt::Compared c = againstLimit(r, limit);
        AddSpacedPrintLine(QStringLiteral("Classification:<!>Bending: D/t = ") + colfmt::Fixed(s.Width, 1) +
                           QLatin1Char('/') + colfmt::Fixed(s.FlangeT, 1) + QStringLiteral(" = ") + c.demand +
                           rel + kEps2 + QStringLiteral(" = ") + c.capacity + c.tieWords + cls);
    }
    const bool nonSlender = r <= 80 * e2;
    CompClass = nonSlender ? TSectClass::seNonSlender : TSectClass::seSlender;
    if (!fQuiet) {
        const colfmt::Compared c = againstLimit(r, 80 * e2);
        PrintLines << QStringLiteral(" (Table 12)<!>Compression: D/t = ") + c.demand +
                          (nonSlender ? QStringLiteral(" <= 80") + kEps2 + QStringLiteral(" = ") +
                                            c.capacity + c.tieWords + QStringLiteral(", non-slender")
                                      : QStringLiteral(" > 80") + kEps2 + QStringLiteral(" = ") + c.capacity +
                                            c.tieWords + QStringLiteral(", slender"));
    }
}

void TVTStanchion::ClassifyCFRHS()
{
    ClassifyRHS(true);
}

void TVTStanchion::ClassifyHFRHS()
{
    ClassifyRHS(false);
}

void TVTStanchion::ClassifyRHS(bool cf)
{
    TStlSection& s = *StlSec;
    const float bt = s.FlangeSR(), dt = s.WebSR();
    const float e = eps;
    // Table 12, rectangular hollow sections: flange limits (class 1, 2, 3 and the class 1 and 2
    // web-dependent limits) and web limits, cold-formed or hot-finished.
    const float f1 = cf ? 26 : 28, f1w = cf ? 72 : 80, f2 = cf ? 28 : 32, f2w = cf ? 54 : 62,
                f3 = cf ? 35 : 40;
    const float w1 = cf ? 56 : 64, w2 = cf ? 70 : 80, w3 = cf ? 105 : 120;
    const QString minus = cf ? QStringLiteral(" - 5 x ") : QStringLiteral(" - 3 x ");

    int flange;
    if (bt <= f1 * e && bt <= f1w * e - dt)
        flange = 1;
    else if (bt <= f2 * e && bt <= f2w * e - 0.5f * dt)
        flange = 2;
    else if (bt <= f3 * e)
        flange = 3;
    else
        flange = 4;

    const float l1 = w1 * e / (1 + 0.6f * r1v), l2 = w2 * e / (1 + r1v), l3 = w3 * e / (1 + 2 * r2v);
    const int web = dt <= l1 ? 1 : dt <= l2 ? 2 : dt <= l3 ? 3 : 4;
    if (!fQuiet) {
        static const std::array<const char*, 4> names{"Class 1, plastic", "Class 2, compact",
                                                      "Class 3, semi-compact", "Class 4, slender"};
        const std::array<float, 4> flim{f1, f2, f3, f3};
        const float lim = flim[std::size_t(flange - 1)];
        const colfmt::Compared fc = againstLimit(bt, lim * e);
        PrintLines << QStringLiteral("Classification:<!>Flange: b/t = (") + colfmt::Fixed(s.Width, 0) +
                          minus + colfmt::Trimmed(s.FlangeT, 1) + QStringLiteral(")/") +
                          colfmt::Trimmed(s.FlangeT, 1) + QStringLiteral(" = ") + fc.demand +
                          QStringLiteral("; r<\\>1</> = ") + M(r1v) + QStringLiteral(";  ") +
                          QStringLiteral("r<\\>2</> = ") + M(r2v) + QStringLiteral(" <r>[3.5.5]");
        const QString rel = flange == 4 ? QStringLiteral("> ") : QStringLiteral(" <= ");
        const QString limTxt = QString::number(int(lim));
        const QString name = QLatin1String(names[std::size_t(flange - 1)]);
        if (cf)
            PrintLines << QStringLiteral(" (Table 12)<!>As b/t") + rel + limTxt + kEps +
                              QStringLiteral(" = ") + fc.capacity + fc.tieWords +
                              QStringLiteral(", flange is ") + name;
        else
            PrintLines << QStringLiteral(" (Table 12)<!>As b/t") + rel + limTxt + kEps +
                              QStringLiteral(" (") + fc.capacity + QStringLiteral(")") + fc.tieWords +
                              QStringLiteral(" flange is ") + name;
        const float wlim = web == 1 ? l1 : web == 2 ? l2 : l3;
        const colfmt::Compared wc = againstLimit(dt, wlim);
        PrintLines << QStringLiteral("<!>Web: d/t = (") + colfmt::Fixed(s.Depth, 0) + minus +
                          colfmt::Fixed(s.FlangeT, 1) + QStringLiteral(")/") + colfmt::Fixed(s.FlangeT, 1) +
                          QStringLiteral(" = ") + wc.demand;
        QString wl = QStringLiteral("<!>As web d/t ");
        if (web == 1)
            wl += QStringLiteral(" <= ") + QString::number(int(w1)) + kEps +
                  QStringLiteral("/(1 + 0.6r<\\>1</>) = ") + wc.capacity +
                  QStringLiteral(", web is Class 1, plastic");
        else if (web == 2)
            wl += QStringLiteral(" <= ") + QString::number(int(w2)) + kEps +
                  (cf ? QStringLiteral("/(1 + r<\\>1</>) = ") : QStringLiteral("/1+r<\\>1</> = ")) +
                  wc.capacity + QStringLiteral(", web is Class 2, compact");
        else
            wl += (web == 3 ? QStringLiteral(" <= ") : QStringLiteral(" > ")) + QString::number(int(w3)) +
                  kEps + (cf ? QStringLiteral("/(1+2r<\\>2</>) = ") : QStringLiteral("/1+2r<\\>2</> = ")) +
                  wc.capacity +
                  (web == 3 ? QStringLiteral(", web is Class 3, semi-compact")
                            : QStringLiteral(", web is Class 4, slender"));
        PrintLines << wl + wc.tieWords;
    }

    CompClass = (flange == 4 || web == 4) ? TSectClass::seSlender : TSectClass::seNonSlender;
    if (flange == 4 || web == 4)
        BendClass = TSectClass::seSlender;
    else if (flange == 3 || web == 3)
        BendClass = TSectClass::seSemiCompact;
    else
        BendClass = TSectClass::seCompact; // a rectangular hollow section is taken as compact at best
    addClosingClassLine();
}

void TVTStanchion::addFlangeClassLines(int& flange)
{
    TStlSection& s = *StlSec;
    const float r = s.FlangeSR(), e = eps;
    QString rel;
    float limit;
    if (r <= 9 * e) {
        flange = 1;
        rel = QStringLiteral(" <= 9");
        limit = 9 * e;
    } else if (r <= 10 * e) {
        flange = 2;
        rel = QStringLiteral(" <= 10");
        limit = 10 * e;
    } else if (r <= 15 * e) {
        flange = 3;
        rel = QStringLiteral(" <= 15");
        limit = 15 * e;
    } else {
        flange = 4;
        rel = QStringLiteral(" > 15");
        limit = 15 * e;
    }
    static const std::array<const char*, 4> cls{"): Class 1, plastic", "): Class 2, compact",
                                                "): Class 3, semi-compact", "): Class 4, slender"};
    if (!fQuiet) {
        const colfmt::Compared c = againstLimit(r, limit);
        PrintLines << QStringLiteral("Classification:<!>Flange: b/T = ") + colfmt::Fixed(s.b(), 1) +
                          QLatin1Char('/') + colfmt::Fixed(s.FlangeT, 1) + QStringLiteral(" = ") + c.demand +
                          rel + kEps + QStringLiteral(" (") + c.capacity + QLatin1Char(')') + c.tieWords +
                          QLatin1String(cls[std::size_t(flange - 1)] + 1);
    }
}

void TVTStanchion::ClassifyChannel()
{
    TStlSection& s = *StlSec;
    int flange = 0;
    addFlangeClassLines(flange);
    const float dt = s.WebSR();
    const bool webOk = dt <= 40 * eps;
    if (!fQuiet) {
        const colfmt::Compared c = colfmt::Compare(dt, colfmt::MDecimals(dt), true, 40 * eps, 1, false);
        PrintLines << QStringLiteral(" (Table 11)<!>Web: d/t = ") + colfmt::Fixed(s.DBF, 1) +
                          QLatin1Char('/') + colfmt::Fixed(s.WebT, 1) + QStringLiteral(" = ") + c.demand +
                          (webOk ? QStringLiteral("<= ") : QStringLiteral("> ")) + QStringLiteral(" 40") +
                          kEps + QStringLiteral(" (") + c.capacity + QLatin1Char(')') + c.tieWords +
                          QStringLiteral(": Class ") +
                          (webOk ? QStringLiteral("2 compact") : QStringLiteral("4. slender"));
    }
    if (flange == 4 || !webOk) {
        BendClass = CompClass = TSectClass::seSlender;
    } else if (flange == 3) {
        BendClass = TSectClass::seSemiCompact;
        CompClass = TSectClass::seNonSlender;
    } else {
        BendClass = TSectClass::seCompact;
        CompClass = TSectClass::seNonSlender;
    }
    addClosingClassLine();
}

void TVTStanchion::ClassifyISection()
{
    TStlSection& s = *StlSec;
    int flange = 0;
    addFlangeClassLines(flange);
    const float dt = s.WebSR(), e = eps;
    const float l3 = 120 * e / (1 + 2 * r2v);
    const float l1 = 80 * e / (1 + r1v), l2 = 100 * e / (1 + 1.5f * r1v);
    // Without moments d/t against 120e/(1 + 2r2) decides only whether the section is slender.
    const bool axial = NoNetMoments();
    int web = axial ? (dt <= l3 ? 3 : 4) : dt <= l1 ? 1 : dt <= l2 ? 2 : dt <= l3 ? 3 : 4;
    if (!fQuiet) {
        // d/t and the limit that decided the web's class, with the digits that tell them apart.
        const colfmt::Compared c = againstLimit(dt, web == 1 ? l1 : web == 2 ? l2 : l3);
        PrintLines << QStringLiteral(" (Table 11)<!>Web: d/t = ") + colfmt::Fixed(s.DBF, 1) +
                          QLatin1Char('/') + colfmt::Fixed(s.WebT, 1) + QStringLiteral(" = ") + c.demand +
                          QStringLiteral("; r<\\>1</> = ") + M(r1v) + QStringLiteral(";  ") +
                          QStringLiteral("r<\\>2</> = ") + M(r2v) + QStringLiteral(" <r>[3.5.5]");
        QString wl = QStringLiteral("<!> As d/t ");
        if (axial)
            wl += (web == 3 ? QStringLiteral("<=") : QStringLiteral(">")) + QStringLiteral(" 120") + kEps +
                  QStringLiteral("/1+2r<\\>2</> (") + c.capacity + QStringLiteral(") web is ") +
                  (web == 3 ? QStringLiteral("non-") : QString()) + QStringLiteral("slender");
        else if (web == 1)
            wl += QStringLiteral("<= 80") + kEps + QStringLiteral("/(1 + r<\\>1</>) = (") + c.capacity +
                  QStringLiteral(") web is Class 1, plastic");
        else if (web == 2)
            wl += QStringLiteral("<= 100") + kEps + QStringLiteral("/(1 + 1.5r<\\>1</>) = (") + c.capacity +
                  QStringLiteral(") web is Class 2, compact");
        else if (web == 3)
            wl += QStringLiteral("<= 120") + kEps + QStringLiteral("/(1 + 2r<\\>2</>) = (") + c.capacity +
                  QStringLiteral(") web is Class 3, semi-compact");
        else
            wl += QStringLiteral("> 120") + kEps + QStringLiteral("/(1 + 2r<\\>2</>) = (") + c.capacity +
                  QStringLiteral(") web is Class 4, slender");
        PrintLines << wl + c.tieWords;
    }
    // Without moments the web only decides whether the section is slender.
    if (axial && web == 3)
        web = 1;
    if (flange == 4 || web == 4)
        BendClass = CompClass = TSectClass::seSlender;
    else if (flange == 3 || web == 3)
        BendClass = CompClass = TSectClass::seSemiCompact;
    else
        BendClass = CompClass = TSectClass::seCompact;
    addClosingClassLine();
}

} // namespace vt
