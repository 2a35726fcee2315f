#pragma once

// The projects the benchmarks read, written as the program's own files are: each says of itself
// (its item count, its end-of-file line's number) what its lines hold, so that the program reads
// it whole, without a warning. The benchmarks and a test of these files share them.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace vt::bench
{

inline void BeamBlock(QStringList& ts, int id, bool designed, bool unrestrained)
{
    const double span = 5 + id % 4;
    ts << QStringLiteral("Item %1=Steel beam: Grid %1").arg(id) << QStringLiteral("lz")
       << QStringLiteral("l# [Unique ID]=%1").arg(10000 + id)
       << QStringLiteral("lj [location]=Grid %1").arg(id)
       << QStringLiteral("L: [span]=%1").arg(span, 0, 'f', 3) << QString()
       << QStringLiteral("{*** LOADS ***}") << QString();
    int n = 0;
    const auto load = [&](const char* typ, const QString& desc, const QString& w, const QString& at = {}) {
        ++n;
        ts << QStringLiteral("ld%1%2 [new load]").arg(n).arg(QLatin1String(typ))
           << QStringLiteral("ld%1de [load desc]=").arg(n) + desc
           << QStringLiteral("ld%1w1 [load]=").arg(n) + w;
        if (!at.isEmpty())
            ts << QStringLiteral("ld%1x1 [start pos]=").arg(n) + at;
        ts << QString();
    };
    ts << QStringLiteral("ld1UD [ow load]") << QStringLiteral("ld1de [load desc]=o.w.")
       << QStringLiteral("ld1w1 [load]=0.7") << QStringLiteral("ld1x1 [start pos]=0")
       << QStringLiteral("ld1x2 [end pos]=L") << QString();
    n = 1;
    load("UD", QStringLiteral("Floor dead"), QStringLiteral("8"));
    load("UL", QStringLiteral("Floor live"), QStringLiteral("5"));
    if (id > 1) {
        // The beam before in the list (beams are items 1-5 of each group of ten).
        const int prev = (id - 1) % 10 == 0 ? id - 6 : id - 1;
        load("PD", QStringLiteral("Beam %1 R2").arg(prev), QStringLiteral("#%1R2D").arg(prev),
             QStringLiteral("1.5"));
        load("PL", QStringLiteral("Beam %1 R2").arg(prev), QStringLiteral("#%1R2L").arg(prev),
             QStringLiteral("1.5"));
    }
    ts << QStringLiteral("lg [options]=OW") << QString() << QStringLiteral("{steel}") << QString()
       << QStringLiteral("bg [steel grade]=43") << QStringLiteral("b1 [single section]")
       << QStringLiteral("bmsn [multi-sec note]=Y") << QStringLiteral("bu [use sections]=BC")
       << QStringLiteral("b\u00F2 [min width]=0") << QStringLiteral("b\u00F3 [max width]=500")
       << QStringLiteral("bl [span max def]=L/360") << QStringLiteral("bf1 [R1 cant eff len]=2.5L")
       << QStringLiteral("bf2 [R2 cant eff len]=2.5L") << QStringLiteral("bm1 [R1 cant max def]=L/180")
       << QStringLiteral("bm2 [R2 cant max def]=L/180") << QStringLiteral("bd [destabilising]=N")
       << QStringLiteral("bo [check order]=%1").arg(designed ? 1 : 0)
       << QStringLiteral("bpb [full pb calc]=N") << QStringLiteral("b? [flag %]=99")
       << QStringLiteral("bq [show details]=Y") << QStringLiteral("bw [check web]=YY")
       << QStringLiteral("br1[end restraint]=E") << QStringLiteral("br2[end restraint]=E");
    if (!designed)
        ts << QStringLiteral("bif[fully restrained]") << QStringLiteral("bn [use section]=457x191x67 UB");
    else if (!unrestrained)
        ts << QStringLiteral("bi1[restraint 1]=2") << QStringLiteral("bi2[restraint 2]=4");
    else
        ts << QStringLiteral("bi0[unrestrained]");
    ts << QString() << QStringLiteral("{bearings}") << QString() << QStringLiteral("bb1t [bearing type]=0")
       << QStringLiteral("bb1/=") << QString() << QStringLiteral("bb2t [bearing type]=0")
       << QStringLiteral("bb2/=") << QStringLiteral("{steel notes}") << QStringLiteral("b/=")
       << QStringLiteral("{load notes}") << QString() << QStringLiteral("lp [print ops]=4")
       << QStringLiteral("lv [recalculate]");
}

inline void ColumnBlock(QStringList& ts, int id, int beamA, int beamB, bool designed)
{
    ts << QStringLiteral("Item %1=A column: Grid C%1").arg(id) << QStringLiteral("az")
       << QStringLiteral("a# [Unique ID]=%1").arg(10000 + id)
       << QStringLiteral("aj [location]=Grid C%1").arg(id) << QStringLiteral("au [use section types]=C")
       << QStringLiteral("ag [steel grade]=43") << QString() << QStringLiteral("{*** LOADS ***}")
       << QString();
    const auto load = [&](int n, const QString& name, const char* key, const QString& v, const char* pos) {
        ts << QStringLiteral("{Load %1}").arg(n) << QStringLiteral("aln [load name]=") + name
           << QLatin1String(key) + v << QStringLiteral("alo [offset]=100")
           << QStringLiteral("alp [position]=") + QLatin1String(pos) << QString();
    };
    load(1, QStringLiteral("From above"), "ald [dead]=", QStringLiteral("150"), "A");
    load(2, QStringLiteral("From above"), "all [live]=", QStringLiteral("90"), "A");
    load(3, QStringLiteral("Beam %1 R1").arg(beamA), "ald [dead]=", QStringLiteral("#%1R1D").arg(beamA), "1");
    load(4, QStringLiteral("Beam %1 R1").arg(beamA), "all [live]=", QStringLiteral("#%1R1L").arg(beamA), "1");
    load(5, QStringLiteral("Beam %1 R1").arg(beamB), "ald [dead]=", QStringLiteral("#%1R1D").arg(beamB), "2");
    load(6, QStringLiteral("Beam %1 R1").arg(beamB), "all [live]=", QStringLiteral("#%1R1L").arg(beamB), "2");
    ts << QStringLiteral("alb [length]=3.600") << QStringLiteral("aex [eff length x]=0.85L")
       << QStringLiteral("aey [eff length y]=0.85L") << QStringLiteral("amj [additional moment desc]=")
       << QStringLiteral("amx [additional moments]=0.000") << QStringLiteral("amy [additional moments]=0.000")
       << QStringLiteral("ampx [additional moments]=") << QStringLiteral("ampy [additional moments]=")
       << QStringLiteral("aq [show details]=Y");
    if (designed)
        ts << QStringLiteral("ao [sel min weight]=1");
    else
        ts << QStringLiteral("ao [check]=0") << QStringLiteral("an [user size]=203x203x46 UC");
    ts << QStringLiteral("ap [printops]=64") << QStringLiteral("ab [base]=0")
       << QStringLiteral("af [conc fcu]=20") << QStringLiteral("at [plate thick]=0")
       << QStringLiteral("ax [base dim1]=0") << QStringLiteral("ay [base dim2]=0") << QStringLiteral("a/=")
       << QStringLiteral("a? [flag %]=0") << QStringLiteral("ac [recalc now]");
}

inline void ConnectionBlock(QStringList& ts, int id, int beam)
{
    ts << QStringLiteral("Item %1=Web cleat connection: Grid J%1").arg(id) << QString()
       << QStringLiteral("f# [Unique ID]=%1").arg(10000 + id)
       << QStringLiteral("fj [location]=Grid J%1").arg(id) << QStringLiteral("fg [printops]=128")
       << QStringLiteral("fi [printdiag]=RH beam") << QStringLiteral("fq [show details]=Y")
       << QStringLiteral("fb [supported beam]=%1").arg(beam) << QStringLiteral("fr [reaction]=R1")
       << QStringLiteral("fs [supporting column]=0; ff=Flange") << QStringLiteral("fu1 [beam]=457x191x67 UB")
       << QStringLiteral("fug [beam grade]=S275") << QStringLiteral("fu2 [support]=203x203x46 UC")
       << QStringLiteral("fuh [support grade]=S275") << QStringLiteral("ful[load]=100")
       << QStringLiteral("fk [plate/cleat thickness]=10") << QStringLiteral("fl [plate/cleat length]=300")
       << QStringLiteral("fm [width]=90") << QStringLiteral("fn [bolts]=4") << QStringLiteral("fd [diam]=20")
       << QStringLiteral("fdg [bolt grade]=8.8") << QStringLiteral("fp [pitch]=70")
       << QStringLiteral("fo [offset]=50") << QStringLiteral("f* [notch length]=0")
       << QStringLiteral("f+ [notch depth top]=0") << QStringLiteral("f- [notch depth bottom]=0")
       << QStringLiteral("ft [top of beam - top of connection]=50") << QStringLiteral("fe [end clearance]=10")
       << QStringLiteral("fw [weld size]=8") << QStringLiteral("f(") << QStringLiteral("fv [recalculate]");
}

// The sample's heading (`sampleText` up to its item index) and `groups` groups of five beams,
// three columns and two connections, as the lines of a project file.
inline QStringList GeneratedProjectLines(const QString& sampleText, int groups)
{
    QStringList ts =
        sampleText.left(sampleText.indexOf(QStringLiteral("{ ITEMS }"))).split(QStringLiteral("\r\n"));
    ts.removeLast();
    const int count = groups * 10;
    ts << QStringLiteral("{ITEM DATA [%1 items] }").arg(count) << QString();
    const QString rule = QStringLiteral("{%1}").arg(QString(50, QLatin1Char('=')));
    int beams = 0;
    for (int g = 0; g < groups; ++g) {
        const int first = g * 10 + 1;
        for (int k = 0; k < 5; ++k) {
            const bool designed = beams % 2 == 1;
            const bool unrestrained = designed && (beams / 2) % 3 == 0;
            ts << QString() << rule << QString();
            BeamBlock(ts, first + k, designed, unrestrained);
            ++beams;
        }
        for (int k = 0; k < 3; ++k) {
            ts << QString() << rule << QString();
            ColumnBlock(ts, first + 5 + k, first + k, first + k + 1, (g * 3 + k) % 2 == 1);
        }
        for (int k = 0; k < 2; ++k) {
            ts << QString() << rule << QString();
            ConnectionBlock(ts, first + 8 + k, first + 3 + k);
        }
    }
    ts << QString() << rule << QString();
    // The end-of-file line's own number: the lines written, that line included.
    ts << QStringLiteral("- END OF FILE - [%1 lines written]").arg(ts.size() + 1);
    return ts;
}

// A project file's bytes (CR LF line ends) with every beam's notes grown by the same number of
// lines, to about `megabytes` in all, and its end-of-file line counting the lines it now holds.
inline QByteArray GrownProject(const QByteArray& project, int megabytes)
{
    const QByteArray marker = "{load notes}\r\n";
    const QByteArray line = "l/=Floor loads as agreed with the architect, see drawing 123 rev C\r\n";
    const qsizetype beams = std::max<qsizetype>(project.count(marker), 1);
    const qsizetype perBeam = std::max<qsizetype>(
        (qsizetype(megabytes) * 1024 * 1024 - project.size()) / beams / line.size() + 1, 0);
    QByteArray notes = marker;
    notes.reserve(marker.size() + perBeam * line.size());
    for (qsizetype i = 0; i < perBeam; ++i)
        notes += line;
    QByteArray big = project;
    big.replace(marker, notes);
    const QByteArray endMark = "- END OF FILE - [";
    const qsizetype end = big.lastIndexOf(endMark);
    if (end >= 0) {
        const qsizetype from = end + endMark.size();
        qsizetype to = from;
        while (to < big.size() && big.at(to) >= '0' && big.at(to) <= '9')
            ++to;
        big.replace(from, to - from, QByteArray::number(big.first(end).count('\n') + 1));
    }
    return big;
}

} // namespace vt::bench
