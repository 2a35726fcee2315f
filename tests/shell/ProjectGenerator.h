#pragma once

// Projects made for tests from the shipped sample's item blocks: each generated item is a copy of
// one of the sample's steel beams, its column, one of its three connections or one of its two
// splices, with its figures drawn from tables of sections, grades, spans, loads, member counts,
// bearings, cantilevers, column loads, connection and splice sizes. The draw is seeded, so a
// project is the same on every machine and every run (the engine is the standard Mersenne
// twister, whose output is fixed by the C++ standard; no standard distribution is used, since their
// output is not). Every item keeps the sample's keys and order of lines, so the program reads a
// generated project as it reads the sample.

#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace vt::test
{

// One steel section of the shipped catalogue (UKSections.dta), as the program names it, with its
// family code ("UB", "CHS", "RHC") and its mass per metre.
struct GeneratedSection {
    QString name;
    QString family;
    QChar letter; // the program's family letter ('B' universal beams, 'W' cold-formed circular ...)
    double D = 0, B = 0, t = 0, T = 0, r = 0, d = 0;
    double mass = 0;
};

// The catalogue's sections, by the name the program gives them ("457x191x67 UB", "200x100x6.3 RHS",
// "100x5 SHS", "48.3x3.2 CHS", "100x50x4 RHC"): the program's own catalogue reads the data file and
// names each section, so every family it offers is here under the name a project file gives it.
inline std::map<QString, GeneratedSection> CatalogueSections(const QString& dtaPath)
{
    std::map<QString, GeneratedSection> out;
    TSteelCatalogue catalogue;
    QString path = dtaPath;
    catalogue.SetDefaultDataFile(dtaPath);
    catalogue.LoadSteelDataFile(path);
    for (int i = 0; i < catalogue.SectionCount(); ++i) {
        TStlSection* sec = catalogue.SectionAt(i);
        if (!sec)
            continue;
        GeneratedSection s;
        s.name = sec->Name();
        s.family = SectionTypeCode(sec->SecCode());
        s.letter = sec->SecCode();
        s.D = sec->Depth;
        s.B = sec->Width;
        s.t = sec->WebT;
        s.T = sec->FlangeT;
        s.r = sec->RootRad;
        s.d = sec->DBF;
        s.mass = sec->Wt;
        out.emplace(s.name, s);
    }
    return out;
}

// The families of the catalogue in the order its data file first gives them ("UB", "UC", "PFC",
// "CHS", ...): every family the program's section lists offer a beam.
inline QStringList CatalogueFamilies(const QString& dtaPath)
{
    TSteelCatalogue catalogue;
    QString path = dtaPath;
    catalogue.SetDefaultDataFile(dtaPath);
    catalogue.LoadSteelDataFile(path);
    QStringList out;
    for (QChar code : catalogue.Codes())
        out << SectionTypeCode(code);
    return out;
}

// `perFamily` sections of every family in `families`, spread over each family from its lightest to
// its heaviest (by mass per metre): the lightest and the heaviest always among them.
inline QStringList SpreadOverFamilies(const std::map<QString, GeneratedSection>& sections,
                                      const QStringList& families, int perFamily)
{
    QStringList out;
    for (const QString& family : families) {
        std::vector<const GeneratedSection*> members;
        for (const auto& [name, s] : sections)
            if (s.family == family)
                members.push_back(&s);
        std::stable_sort(
            members.begin(), members.end(),
            [](const GeneratedSection* a, const GeneratedSection* b) { return a->mass < b->mass; });
        const int n = int(members.size());
        const int take = std::min(n, perFamily);
        for (int k = 0; k < take; ++k) {
            const int at = take == 1 ? 0 : int(std::lround(double(k) * (n - 1) / (take - 1)));
            if (!out.contains(members[size_t(at)]->name))
                out << members[size_t(at)]->name;
        }
    }
    return out;
}

// The tables the generator draws from. Sections: small and large universal beams, the deep ones
// with slender webs in S355 (d/t above 62ε = 54.6: 610x178x82 d/t 54.8, 762x267x134 d/t 57.2), universal
// columns, rectangular and square hollow sections.
struct GeneratorTables {
    QStringList beamSections{
        QStringLiteral("203x133x25 UB"), QStringLiteral("254x146x31 UB"),   QStringLiteral("305x165x40 UB"),
        QStringLiteral("406x178x60 UB"), QStringLiteral("457x191x67 UB"),   QStringLiteral("533x210x92 UB"),
        QStringLiteral("610x178x82 UB"), QStringLiteral("762x267x134 UB"),  QStringLiteral("914x305x201 UB"),
        QStringLiteral("152x152x23 UC"), QStringLiteral("203x203x46 UC"),   QStringLiteral("305x305x97 UC"),
        QStringLiteral("150x100x5 RHS"), QStringLiteral("200x100x6.3 RHS"), QStringLiteral("100x5 SHS"),
        QStringLiteral("200x8 SHS")};
    QStringList columnSections{QStringLiteral("152x152x23 UC"),  QStringLiteral("152x152x30 UC"),
                               QStringLiteral("203x203x46 UC"),  QStringLiteral("254x254x73 UC"),
                               QStringLiteral("305x305x118 UC"), QStringLiteral("356x368x129 UC")};
    // I sections only: connections and splices join the flanges and webs of I sections.
    QStringList connectedBeams{QStringLiteral("203x133x25 UB"),  QStringLiteral("254x146x31 UB"),
                               QStringLiteral("305x165x40 UB"),  QStringLiteral("406x178x60 UB"),
                               QStringLiteral("457x191x67 UB"),  QStringLiteral("533x210x92 UB"),
                               QStringLiteral("610x229x101 UB"), QStringLiteral("203x203x46 UC")};
    QStringList supports{QStringLiteral("203x203x46 UC"), QStringLiteral("254x254x73 UC"),
                         QStringLiteral("152x152x23 UC"), QStringLiteral("533x210x92 UB"),
                         QStringLiteral("305x305x97 UC")};
    std::vector<double> spans{1.0, 2.5, 4.0, 6.0, 8.0, 10.0, 14.0};
    std::vector<double> deadUdl{0.5, 3, 8, 15, 30, 60};
    std::vector<double> liveUdl{0, 2, 5, 10, 20};
    std::vector<double> pointLoads{10, 60, 150, 400};
    std::vector<double> cantilevers{0.6, 1.5, 2.5};
    std::vector<double> masonry{0.7, 1.5, 2.825, 6.0};
    std::vector<int> bearingWidths{100, 140, 215};
    std::vector<int> bearingLengths{150, 300, 650, 900};
    std::vector<int> padHeights{150, 215, 450};
    std::vector<int> plateThicknesses{8, 15, 20, 30};
    std::vector<double> columnLengths{2.5, 3.6, 5.0, 7.5};
    std::vector<double> columnLoads{20, 90, 300, 900, 2000};
    std::vector<int> offsets{0, 50, 99, 100, 101, 150}; // a face load's offset, mm (100 mm: BS 5950-1 4.7.6)
    std::vector<double> connLoads{15, 40, 107, 250, 500};
    std::vector<int> plateThk{6, 8, 10, 12, 15};
    std::vector<int> boltDiams{16, 20, 24};
    std::vector<int> pitches{50, 60, 70, 80, 100};
};

// A tiny seeded draw: the same numbers on every standard library.
class GeneratorDraw
{
public:
    explicit GeneratorDraw(std::uint32_t seed) : g_(seed) {}
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(g_() % static_cast<std::uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> const T& of(const std::vector<T>& v)
    {
        return v[static_cast<size_t>(below(int(v.size())))];
    }
    const QString& of(const QStringList& v) { return v[below(int(v.size()))]; }

private:
    std::mt19937 g_;
};

// A number as the project file writes it: "." for the decimal separator, no trailing zeros.
inline QString FileNumber(double v)
{
    QString s = QString::number(v, 'f', 3);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s;
}

// The item blocks of a project text, by item number ("Item 4=..." up to the line before the
// next block's "{=====" separator), and the project lines before the first block.
struct ProjectBlocks {
    QStringList head;                  // the lines before "{ ITEMS }"
    std::map<int, QStringList> blocks; // item number -> its lines, from "Item n=" on
};

inline ProjectBlocks SplitProject(const QString& text)
{
    ProjectBlocks out;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    int current = 0;
    bool inItems = false;
    for (const QString& l : lines) {
        if (!inItems) {
            if (l.startsWith(QLatin1String("{ ITEMS }"))) {
                inItems = true;
                continue;
            }
            out.head << l;
            continue;
        }
        if (l.startsWith(QLatin1String("Item ")) && l.contains(QLatin1Char('='))) {
            current = l.mid(5, l.indexOf(QLatin1Char('=')) - 5).toInt();
            out.blocks[current] << l;
        } else if (l.startsWith(QLatin1String("{====")) || l.startsWith(QLatin1String("- END OF FILE"))) {
            current = 0;
        } else if (current > 0) {
            out.blocks[current] << l;
        }
    }
    return out;
}

// The value after the first "=" of the first line of `block` that starts with `key` is set to
// `value`; false when no line starts with `key`.
inline bool SetKeyValue(QStringList& block, const QString& key, const QString& value)
{
    for (QString& l : block)
        if (l.startsWith(key)) {
            const qsizetype eq = l.indexOf(QLatin1Char('='));
            l = (eq < 0 ? l + QLatin1Char('=') : l.left(eq + 1)) + value;
            return true;
        }
    return false;
}

// The lines from the first that starts with `from` up to (not including) the first after it that
// starts with `to` are replaced by `lines`; false when `from` is not found.
inline bool ReplaceRun(QStringList& block, const QString& from, const QString& to, const QStringList& lines)
{
    qsizetype a = -1;
    for (qsizetype i = 0; i < block.size() && a < 0; ++i)
        if (block[i].startsWith(from))
            a = i;
    if (a < 0)
        return false;
    qsizetype b = a + 1;
    while (b < block.size() && !block[b].startsWith(to))
        ++b;
    block.remove(a, b - a);
    for (qsizetype i = 0; i < lines.size(); ++i)
        block.insert(a + i, lines[i]);
    return true;
}

// Every line of `block` that starts with `prefix` replaced by `lines`, where the first of them stood
// (the restraint lines of a beam, "bi..."); false when no line starts with `prefix`.
inline bool ReplaceKeyLines(QStringList& block, const QString& prefix, const QStringList& lines)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i < block.size(); ++i)
        if (block[i].startsWith(prefix)) {
            if (at < 0)
                at = i;
            block.remove(i--);
        }
    if (at < 0)
        return false;
    for (qsizetype i = 0; i < lines.size(); ++i)
        block.insert(at + i, lines[i]);
    return true;
}

// What a generated item is, for reports of faults: its kind and the draws that made it.
struct GeneratedItem {
    int number = 0;
    QString kind; // "beam", "column", "connection", "splice"
    QString traits;
};

struct GeneratedProject {
    QString text; // the project file's text, Windows-1252 apart from its ASCII content
    std::vector<GeneratedItem> items;
};

class ProjectGenerator
{
public:
    ProjectGenerator(const QString& sampleText, std::map<QString, GeneratedSection> sections)
        : sample_(SplitProject(sampleText)), sections_(std::move(sections))
    {
    }

    // Why the generator cannot work: the sample lacks a block it copies or a table names a section
    // the catalogue lacks; empty when it can.
    QString Problem() const
    {
        for (int n : {4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16})
            if (!sample_.blocks.count(n))
                return QStringLiteral("the sample has no item %1").arg(n);
        for (const QStringList* list :
             {&tables_.beamSections, &tables_.columnSections, &tables_.connectedBeams, &tables_.supports})
            for (const QString& s : *list)
                if (!sections_.count(s))
                    return QStringLiteral("the catalogue has no %1").arg(s);
        return {};
    }

    // Project `index` of a run seeded with `seed`: `count` items.
    GeneratedProject Make(std::uint32_t seed, int index, int count)
    {
        GeneratorDraw draw(seed * 7919u + static_cast<std::uint32_t>(index) * 104729u + 1u);
        GeneratedProject p;
        QStringList lines = sample_.head;
        lines << QStringLiteral("{ ITEMS }") << QString() << QStringLiteral("{ITEM DATA}") << QString();
        int lastBeam = 0;
        for (int n = 1; n <= count; ++n) {
            GeneratedItem item;
            item.number = n;
            QStringList block;
            const int kind = draw.below(100);
            if (kind < 45 || beamsOnly_) {
                ordinal_ = (index - 1) * count + (n - 1);
                block = Beam(draw, index, n, item);
                lastBeam = n;
            } else if (kind < 60) {
                block = Column(draw, index, n, item);
            } else if (kind < 82) {
                block = Connection(draw, index, n, lastBeam, item);
            } else {
                block = Splice(draw, index, n, item);
            }
            lines << QString() << QStringLiteral("{==================================================}")
                  << QString();
            lines << block;
            p.items.push_back(item);
        }
        lines << QString() << QStringLiteral("{==================================================}")
              << QString();
        lines << QStringLiteral("- END OF FILE - [%1 lines written]").arg(lines.size() + 1);
        p.text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        return p;
    }

    const GeneratorTables& tables() const { return tables_; }
    // Beams get loads acting up as well (an imposed uplift at a cantilever's tip, an imposed load
    // acting up on the span, an imposed load varying from down to up along the span). Off by
    // default, so that the projects of a seed stay as they were; the draws for them follow the
    // others.
    void SetUpwardLoads(bool on) { upward_ = on; }
    // Every item a steel beam, its section drawn from `sections` (each named as the catalogue names
    // it; Problem() says where one is not) instead of the beam table, where given. Off by default.
    // `everySection`: the beams take the sections in turn instead (beam k of a run, counted over its
    // projects, the k-th section, the list started again after its last), so that a run of at least
    // as many beams as sections checks each of them; such a beam is never the sample's design item
    // (which chooses its own section), and is spliced or cut by openings only when the section is a
    // universal beam or column.
    void SetBeamsOnly(bool on, const QStringList& sections = {}, bool everySection = false)
    {
        beamsOnly_ = on;
        everySection_ = on && everySection;
        if (!sections.isEmpty())
            tables_.beamSections = sections;
    }

private:
    static QString Location(int project, int n) { return QStringLiteral("Gen %1.%2").arg(project).arg(n); }

    // The item header, unique id and location lines of a copied block.
    static void Identify(QStringList& block, const QString& kindText, const QString& idKey,
                         const QString& locKey, int project, int n)
    {
        block[0] = QStringLiteral("Item %1=").arg(n) + kindText + Location(project, n);
        SetKeyValue(block, idKey, QString::number(5000 + n));
        SetKeyValue(block, locKey, Location(project, n));
    }

    QStringList Beam(GeneratorDraw& draw, int project, int n, GeneratedItem& item)
    {
        static const int templates[] = {4, 5, 6, 11, 16};
        int from = templates[draw.below(5)];
        // The section in turn, and a template that uses it as it is.
        QString inTurn;
        if (everySection_ && !tables_.beamSections.isEmpty()) {
            inTurn = tables_.beamSections[ordinal_ % tables_.beamSections.size()];
            const QChar letter = sections_.count(inTurn) ? sections_.at(inTurn).letter : QChar();
            const bool universal = letter == QLatin1Char('B') || letter == QLatin1Char('C');
            if (from == 5 || (!universal && (from == 11 || from == 16)))
                from = ordinal_ % 2 == 0 ? 4 : 6;
        }
        QStringList b = sample_.blocks.at(from);
        Identify(b, QStringLiteral("Steel beam: "), QStringLiteral("l#"), QStringLiteral("lj"), project, n);
        const double L = draw.of(tables_.spans);
        SetKeyValue(b, QStringLiteral("L:"), QString::number(L, 'f', 3));
        const bool s355 = draw.chance(50);
        SetKeyValue(b, QStringLiteral("bg"), s355 ? QStringLiteral("50") : QStringLiteral("43"));
        const int members = 1 + draw.below(3);
        ReplaceRun(b, QStringLiteral("b1 ["), QStringLiteral("bmsn"),
                   {members == 1   ? QStringLiteral("b1 [single section]")
                    : members == 2 ? QStringLiteral("b2 [twin section beam]")
                                   : QStringLiteral("b3 [triple section beam]")});
        ReplaceRun(b, QStringLiteral("b2 ["), QStringLiteral("bmsn"),
                   {members == 1   ? QStringLiteral("b1 [single section]")
                    : members == 2 ? QStringLiteral("b2 [twin section beam]")
                                   : QStringLiteral("b3 [triple section beam]")});
        // Splices and openings join and cut I sections only.
        QString section = draw.of(from == 11 || from == 16 ? tables_.connectedBeams : tables_.beamSections);
        if (!inTurn.isEmpty())
            section = inTurn;
        const GeneratedSection& sec = sections_.at(section);
        // The section is checked as named, or chosen by the program as in the sample's design item
        // (a design tries many sections, so it is kept to that item).
        const bool design = from == 5;
        if (!SetKeyValue(b, QStringLiteral("bn ["), section))
            b.insert(b.indexOf(QStringLiteral("{bearings}")) - 1,
                     QStringLiteral("bn [use section]=") + section);
        if (design) {
            for (qsizetype i = 0; i < b.size(); ++i)
                if (b[i].startsWith(QLatin1String("bn [")))
                    b.remove(i--);
            SetKeyValue(b, QStringLiteral("bo ["), QStringLiteral("1"));
            section = QStringLiteral("designed");
        } else {
            SetKeyValue(b, QStringLiteral("bo ["), QStringLiteral("0"));
        }
        SetKeyValue(b, QStringLiteral("bw ["), draw.chance(50) ? QStringLiteral("YY") : QStringLiteral("NN"));
        // Every other beam prints its full buckling working (chosen by its number: no draw, so the
        // other items of a project stay as they were).
        const bool fullPb = (project + n) % 2 == 0;
        SetKeyValue(b, QStringLiteral("bpb ["), fullPb ? QStringLiteral("Y") : QStringLiteral("N"));

        // Loads: the own weight, a dead and a live UDL, sometimes a point load near a support (high
        // shear), an uplift UDL, a cantilever at either end with a load at its tip.
        QStringList loads;
        int k = 0;
        const double rightCant = draw.chance(30) ? draw.of(tables_.cantilevers) : 0.0;
        const double leftCant = draw.chance(12) ? draw.of(tables_.cantilevers) : 0.0;
        const auto load = [&](const char* head, const QString& name, double w, const QString& x1,
                              const QString& x2) {
            ++k;
            loads << QString() << QStringLiteral("ld%1").arg(k) + QString::fromLatin1(head)
                  << QStringLiteral("ld%1de [load desc]=").arg(k) + name
                  << QStringLiteral("ld%1w1 [load]=").arg(k) + FileNumber(w);
            if (!x1.isNull())
                loads << QStringLiteral("ld%1x1 [start pos]=").arg(k) + x1;
            if (!x2.isNull())
                loads << QStringLiteral("ld%1x2 [end pos]=").arg(k) + x2;
        };
        const bool cants = rightCant > 0 || leftCant > 0;
        load(cants ? "RD [ow load]" : "UD [ow load]", QStringLiteral("o.w."), 0.5, FileNumber(-leftCant),
             cants ? FileNumber(L + rightCant) : QStringLiteral("L"));
        const double dead = draw.of(tables_.deadUdl), live = draw.of(tables_.liveUdl);
        load("UD [new load]", QStringLiteral("Dead"), dead, QString(), QString());
        if (live > 0)
            load("UL [new load]", QStringLiteral("Live"), live, QString(), QString());
        QString traits;
        if (draw.chance(25)) {
            const double w = draw.of(tables_.pointLoads);
            const double x = std::min(0.15, L / 4);
            load("PD [new load]", QStringLiteral("Near R1"), w, FileNumber(x), QString());
            load("PL [new load]", QStringLiteral("Near R1"), w / 2, FileNumber(x), QString());
            traits += QStringLiteral(" point %1 kN near R1").arg(w);
        }
        if (draw.chance(12)) {
            load("UD [new load]", QStringLiteral("Uplift"), -(dead + 2), QString(), QString());
            traits += QStringLiteral(" uplift");
        }
        if (rightCant > 0) {
            const double w = draw.of(tables_.pointLoads) / 2;
            load("PD [new load]", QStringLiteral("Tip"), w, FileNumber(L + rightCant), QString());
            load("PL [new load]", QStringLiteral("Tip"), w / 2, FileNumber(L + rightCant), QString());
            traits += QStringLiteral(" right cantilever %1 m").arg(rightCant);
        }
        if (leftCant > 0) {
            const double w = draw.of(tables_.pointLoads) / 2;
            load("PD [new load]", QStringLiteral("Tip L"), w, FileNumber(-leftCant), QString());
            traits += QStringLiteral(" left cantilever %1 m").arg(leftCant);
        }
        if (upward_) {
            if (rightCant > 0 && draw.chance(60)) {
                const double w = draw.of(tables_.pointLoads) / 2;
                load("PL [new load]", QStringLiteral("Wind R"), -w, FileNumber(L + rightCant), QString());
                traits += QStringLiteral(" uplift %1 kN at the right tip").arg(w);
            }
            if (leftCant > 0 && draw.chance(60)) {
                const double w = draw.of(tables_.pointLoads) / 2;
                load("PL [new load]", QStringLiteral("Wind L"), -w, FileNumber(-leftCant), QString());
                traits += QStringLiteral(" uplift %1 kN at the left tip").arg(w);
            }
            if (draw.chance(40)) {
                const double w = draw.of(tables_.pointLoads) / 4;
                const double x = L * (1 + draw.below(9)) / 10.0;
                load("PL [new load]", QStringLiteral("Hanger up"), -w, FileNumber(x), QString());
                traits += QStringLiteral(" %1 kN acting up at %2 m").arg(w).arg(x);
            }
            if (draw.chance(25)) {
                const double w = draw.of(tables_.liveUdl) + 2;
                load("VL [new load]", QStringLiteral("Suction"), w, FileNumber(0.2 * L), FileNumber(0.8 * L));
                loads << QStringLiteral("ld%1w2 [end load]=").arg(k) + FileNumber(-w);
                traits += QStringLiteral(" varying %1 to -%1 kN/m").arg(w);
            }
        }
        loads << QString();
        ReplaceRun(b, QStringLiteral("{*** LOADS ***}"), QStringLiteral("lg ["),
                   QStringList{QStringLiteral("{*** LOADS ***}")} + loads);

        // Restraint: full, none, or restraints at the third points.
        QStringList restraint;
        const int r = draw.below(3);
        if (r == 0)
            restraint << QStringLiteral("bif[fully restrained]");
        else if (r == 1)
            restraint << QStringLiteral("bi0[unrestrained]");
        else
            restraint << QStringLiteral("bi1[restraint 1]=") + FileNumber(std::round(L / 3 * 100) / 100)
                      << QStringLiteral("bi2[restraint 2]=") + FileNumber(std::round(2 * L / 3 * 100) / 100);
        ReplaceKeyLines(b, QStringLiteral("bi"), restraint);

        // Bearings: none, user-defined, padstones and plates on masonry of a given or a named strength.
        QStringList bearings{QStringLiteral("{bearings}")};
        for (int e = 1; e <= 2; ++e) {
            const QString B = QStringLiteral("bb%1").arg(e);
            const int type = draw.chance(40) ? 0 : 2 + draw.below(2);
            bearings << QString() << B + QStringLiteral("t [bearing type]=%1").arg(type);
            if (type >= 2) {
                const bool named = draw.chance(40);
                bearings << B + QStringLiteral("m [masonry desc]=") +
                                (named ? QStringLiteral("12101_10.4_140") : QString())
                         << B + QStringLiteral("s [masonry strength]=") +
                                QString::number(draw.of(tables_.masonry), 'f', 3)
                         << B + QStringLiteral("w [width[=%1").arg(draw.of(tables_.bearingWidths))
                         << B + QStringLiteral("l [length]=%1").arg(draw.of(tables_.bearingLengths));
                if (type == 2)
                    bearings << B + QStringLiteral("p [pad ht]=%1").arg(draw.of(tables_.padHeights))
                             << B + QStringLiteral("u [unreinf]=%1").arg(draw.below(2));
                else
                    bearings << B + QStringLiteral("p [plate thk]=%1").arg(draw.of(tables_.plateThicknesses));
                traits += QStringLiteral(" %1 at R%2")
                              .arg(type == 2 ? QStringLiteral("padstone") : QStringLiteral("plate"))
                              .arg(e);
            }
            bearings << B + QStringLiteral("/=");
        }
        ReplaceRun(b, QStringLiteral("{bearings}"), QStringLiteral("{steel notes}"), bearings);

        // Openings where the template has them, placed within the span: the whole opening on it (its
        // width from the "ol" line after its "ox"), as the openings page and the reader take it.
        int opening = 0;
        for (qsizetype i = 0; i < b.size(); ++i)
            if (b.at(i).startsWith(QLatin1String("ox ["))) {
                int len = 0;
                for (qsizetype k = i + 1; k < b.size() && !b.at(k).startsWith(QLatin1String("ox [")); ++k)
                    if (b.at(k).startsWith(QLatin1String("ol [")))
                        len = b.at(k).section(QLatin1Char('='), 1).toInt();
                const double x = std::min(L * (opening++ == 0 ? 0.3 : 0.75),
                                          std::floor((L - len / 1000.0) * 1000.0) / 1000.0);
                b[i] = QStringLiteral("ox [xpos]=") + QString::number(std::max(x, 0.0), 'f', 3);
            }
        // A splice where the template has one: positions in the span, sizes from the section.
        if (from == 16) {
            SetKeyValue(b, QStringLiteral("cx1"), QString::number(L * 0.3, 'f', 3));
            SetKeyValue(b, QStringLiteral("cx2"), QString::number(L * 0.7, 'f', 3));
            EndPlateSizes(draw, b, sec);
            traits += QStringLiteral(" spliced");
        }
        item.kind = QStringLiteral("beam");
        if (fullPb)
            traits += QStringLiteral(" full pb working");
        item.traits = QStringLiteral("beam (sample item %1) %2 %3 x%4 L=%5%6")
                          .arg(from)
                          .arg(s355 ? QStringLiteral("S355") : QStringLiteral("S275"), section)
                          .arg(members)
                          .arg(L)
                          .arg(traits);
        return b;
    }

    // An end plate a splice can be made with: the draws of its sizes (in the same order whatever is
    // drawn, so the rest of a project draws alike), then the rows brought onto the plate. Row 2 lies
    // at least 2.5d below row 1 and the rows below it at least 2.5d apart (BS 5950-1 6.2.1.1,
    // rounded up to 10 mm), and the last row no nearer
    // the plate's bottom edge than row 1 is to its top; a pair that does not fit is left out, and a
    // plate too short for two rows is made tall enough for them. Drawn freely, a 127x76x13 UB took
    // row 2 at 127 - 70 - 60 = -3 mm, above the plate's top, and a plate 40 mm short of the beam
    // took rows below its bottom edge.
    void EndPlateSizes(GeneratorDraw& draw, QStringList& b, const GeneratedSection& sec)
    {
        static const int heightDelta[] = {10, 0, -40};
        int height = int(sec.D) + heightDelta[draw.below(3)];
        const int width = int(sec.B) + (draw.chance(50) ? 0 : 20);
        static const std::vector<int> thk{10, 12, 15, 20, 25};
        const int thickness = draw.of(thk);
        int pairs = 2 + draw.below(3);
        const int diam = draw.of(tables_.boltDiams);
        static const std::vector<int> cross{60, 90, 100, 140};
        const int across = draw.of(cross);
        const int gap = (int(std::ceil(2.5 * diam)) + 9) / 10 * 10;
        const int pitch = std::max(draw.of(tables_.pitches), gap);
        static const std::vector<int> down{40, 60, 70};
        const int first = draw.of(down);
        const int drawn = int(sec.D) - first - draw.below(3) * 30;
        height = std::max(height, 2 * first + gap);
        const auto second = [&](int n) { return std::min(drawn, height - first - (n - 2) * pitch); };
        while (pairs > 2 && second(pairs) < first + gap)
            --pairs;
        const int row2 = std::max(second(pairs), first + gap);
        SetKeyValue(b, QStringLiteral("ceh"), QString::number(height));
        SetKeyValue(b, QStringLiteral("cew"), QString::number(width));
        SetKeyValue(b, QStringLiteral("cet"), QString::number(thickness));
        SetKeyValue(b, QStringLiteral("cne"), QString::number(pairs));
        SetKeyValue(b, QStringLiteral("cde"), QString::number(diam));
        SetKeyValue(b, QStringLiteral("che"), QString::number(across));
        SetKeyValue(b, QStringLiteral("cve"), QString::number(pitch));
        SetKeyValue(b, QStringLiteral("co1"), QString::number(first));
        SetKeyValue(b, QStringLiteral("co2"), QString::number(row2));
    }

    QStringList Column(GeneratorDraw& draw, int project, int n, GeneratedItem& item)
    {
        QStringList b = sample_.blocks.at(7);
        Identify(b, QStringLiteral("A column: "), QStringLiteral("a#"), QStringLiteral("aj"), project, n);
        const bool s355 = draw.chance(50);
        SetKeyValue(b, QStringLiteral("ag"), s355 ? QStringLiteral("50") : QStringLiteral("43"));
        const double L = draw.of(tables_.columnLengths);
        SetKeyValue(b, QStringLiteral("alb"), QString::number(L, 'f', 3));
        static const QStringList eff{QStringLiteral("0.7L"), QStringLiteral("0.85L"), QStringLiteral("1.0L")};
        SetKeyValue(b, QStringLiteral("aex"), draw.of(eff));
        SetKeyValue(b, QStringLiteral("aey"), draw.of(eff));
        QStringList loads{QStringLiteral("{*** LOADS ***}")};
        QString traits;
        int k = 0;
        const auto load = [&](const QString& name, bool live, double w, int offset, QChar at) {
            ++k;
            loads << QString() << QStringLiteral("{Load %1}").arg(k)
                  << QStringLiteral("aln [load name]=") + name
                  << (live ? QStringLiteral("all [live]=") : QStringLiteral("ald [dead]=")) + FileNumber(w)
                  << QStringLiteral("alo [offset]=") +
                         (at == QLatin1Char('A') ? QString() : QString::number(offset))
                  << QStringLiteral("alp [position]=") + at;
        };
        const double axial = draw.of(tables_.columnLoads);
        load(QStringLiteral("From above"), false, axial, 0, QLatin1Char('A'));
        load(QStringLiteral("From above"), true, axial / 2, 0, QLatin1Char('A'));
        const int faces = draw.below(3);
        for (int f = 0; f < faces; ++f) {
            const QChar at = QLatin1Char("1234"[draw.below(4)]);
            const int offset = draw.of(tables_.offsets);
            const double w = draw.of(tables_.columnLoads) / 4;
            load(QStringLiteral("Beam %1").arg(f + 1), false, w, offset, at);
            load(QStringLiteral("Beam %1").arg(f + 1), true, w / 2, offset, at);
            traits += QStringLiteral(" face %1 offset %2 mm").arg(at).arg(offset);
        }
        loads << QString();
        ReplaceRun(b, QStringLiteral("{*** LOADS ***}"), QStringLiteral("alb"), loads);
        // A section checked as named, or the lightest that passes.
        QString section = QStringLiteral("designed");
        if (draw.chance(70)) {
            section = draw.of(tables_.columnSections);
            SetKeyValue(b, QStringLiteral("ao"), QStringLiteral("0"));
            b.insert(b.indexOf(QStringLiteral("ap [printops]=64")),
                     QStringLiteral("an [user size]=") + section);
        }
        if (draw.chance(25)) {
            const double m = draw.chance(50) ? 5.0 : 25.0;
            SetKeyValue(b, QStringLiteral("amx"), QString::number(m, 'f', 3));
            SetKeyValue(b, QStringLiteral("ampx"), FileNumber(m));
            traits += QStringLiteral(" Mx %1 kNm").arg(m);
        }
        if (draw.chance(35)) {
            SetKeyValue(b, QStringLiteral("ab"), QStringLiteral("1"));
            static const std::vector<int> fcu{20, 30, 40};
            SetKeyValue(b, QStringLiteral("af"), QString::number(draw.of(fcu)));
            static const std::vector<int> dims{250, 350, 500};
            SetKeyValue(b, QStringLiteral("ax"), QString::number(draw.of(dims)));
            SetKeyValue(b, QStringLiteral("ay"), QString::number(draw.of(dims)));
            traits += QStringLiteral(" base");
        }
        item.kind = QStringLiteral("column");
        item.traits = QStringLiteral("column %1 %2 L=%3 axial %4 kN%5")
                          .arg(s355 ? QStringLiteral("S355") : QStringLiteral("S275"), section)
                          .arg(L)
                          .arg(axial)
                          .arg(traits);
        return b;
    }

    QStringList Connection(GeneratorDraw& draw, int project, int n, int lastBeam, GeneratedItem& item)
    {
        const int from = 8 + draw.below(3); // 8 angle cleats, 9 fin plate, 10 end plate
        QStringList b = sample_.blocks.at(from);
        static const char* const kinds[] = {
            "Web cleat connection: ", "Fin plate connection: ", "End plate connection: "};
        Identify(b, QString::fromLatin1(kinds[from - 8]), QStringLiteral("f#"), QStringLiteral("fj"), project,
                 n);
        const QString beam = draw.of(tables_.connectedBeams);
        const GeneratedSection& sec = sections_.at(beam);
        QString traits;
        // Loaded by a beam of the project, or stand-alone with its own load.
        if (lastBeam > 0 && draw.chance(25)) {
            SetKeyValue(b, QStringLiteral("fb"), QString::number(lastBeam));
            SetKeyValue(b, QStringLiteral("fr"),
                        draw.chance(50) ? QStringLiteral("R1") : QStringLiteral("R2"));
            traits += QStringLiteral(" load from item %1").arg(lastBeam);
        } else {
            SetKeyValue(b, QStringLiteral("fb"), QStringLiteral("0"));
        }
        const int support = draw.below(3);
        const QString supportSec = support == 2 ? QStringLiteral("533x210x92 UB") : draw.of(tables_.supports);
        for (QString& l : b)
            if (l.startsWith(QLatin1String("fs ")))
                l = support == 0   ? QStringLiteral("fs [supporting column]=0; ff=Flange")
                    : support == 1 ? QStringLiteral("fs [supporting column]=0; ff=Web")
                                   : QStringLiteral("fs [supporting beam]=0; ff=Beam web");
        SetKeyValue(b, QStringLiteral("fu1"), beam);
        SetKeyValue(b, QStringLiteral("fu2"), supportSec);
        SetKeyValue(b, QStringLiteral("fug"),
                    draw.chance(50) ? QStringLiteral("S355") : QStringLiteral("S275"));
        SetKeyValue(b, QStringLiteral("fuh"),
                    draw.chance(50) ? QStringLiteral("S355") : QStringLiteral("S275"));
        const double load = draw.of(tables_.connLoads);
        SetKeyValue(b, QStringLiteral("ful"), FileNumber(load));
        SetKeyValue(b, QStringLiteral("fk "), QString::number(draw.of(tables_.plateThk)));
        const int pitch = draw.of(tables_.pitches);
        const int bolts = 2 + draw.below(5);
        // The plate or cleats: the bolt rows at their pitch with end distances, or a length from the
        // beam's depth (too long for its web at times).
        const int length = draw.chance(70) ? (bolts - 1) * pitch + 2 * (30 + 10 * draw.below(3))
                                           : int(std::round(sec.d * (0.5 + 0.1 * draw.below(5)) / 10) * 10);
        SetKeyValue(b, QStringLiteral("fl "), QString::number(length));
        static const std::vector<int> cleats{60, 70, 80, 90, 100, 120};
        static const std::vector<int> fins{80, 90, 100, 120};
        static const std::vector<int> ends{120, 150, 180, 200};
        const int width = draw.of(from == 8 ? cleats : from == 9 ? fins : ends);
        SetKeyValue(b, QStringLiteral("fm "), QString::number(width));
        SetKeyValue(b, QStringLiteral("fn "), QString::number(bolts));
        const int diam = draw.of(tables_.boltDiams);
        SetKeyValue(b, QStringLiteral("fd "), QString::number(diam));
        SetKeyValue(b, QStringLiteral("fdg"),
                    draw.chance(30) ? QStringLiteral("10.9") : QStringLiteral("8.8"));
        SetKeyValue(b, QStringLiteral("fp "), QString::number(pitch));
        static const std::vector<int> gauges{40, 50, 60};
        static const std::vector<int> crossCentres{70, 90, 100, 140};
        SetKeyValue(b, QStringLiteral("fo "), QString::number(draw.of(from == 10 ? crossCentres : gauges)));
        if (support == 2 && draw.chance(60)) {
            SetKeyValue(b, QStringLiteral("f* "), QString::number(80 + 20 * draw.below(3)));
            SetKeyValue(b, QStringLiteral("f+ "), QString::number(25 + 10 * draw.below(3)));
            SetKeyValue(b, QStringLiteral("f- "), QString::number(draw.chance(30) ? 30 : 0));
            traits += QStringLiteral(" notched");
        } else {
            SetKeyValue(b, QStringLiteral("f* "), QStringLiteral("0"));
            SetKeyValue(b, QStringLiteral("f+ "), QStringLiteral("0"));
            SetKeyValue(b, QStringLiteral("f- "), QStringLiteral("0"));
        }
        static const std::vector<int> tops{20, 40, 50, 80};
        SetKeyValue(b, QStringLiteral("ft "), QString::number(draw.of(tops)));
        static const std::vector<int> welds{4, 6, 8, 10};
        SetKeyValue(b, QStringLiteral("fw "), QString::number(draw.of(welds)));
        item.kind = QStringLiteral("connection");
        item.traits = QStringLiteral("%1(sample item %2) %3 to %4, %5 kN, %6 M%7 at %8, plate %9 x %10%11")
                          .arg(QString::fromLatin1(kinds[from - 8]))
                          .arg(from)
                          .arg(beam, supportSec)
                          .arg(load)
                          .arg(bolts)
                          .arg(diam)
                          .arg(pitch)
                          .arg(length)
                          .arg(width)
                          .arg(traits);
        return b;
    }

    QStringList Splice(GeneratorDraw& draw, int project, int n, GeneratedItem& item)
    {
        const bool endPlate = draw.chance(50);
        QStringList b = sample_.blocks.at(endPlate ? 14 : 15);
        b[0] = QStringLiteral("Item %1=").arg(n) +
               (endPlate ? QStringLiteral("G. End plate splice") : QStringLiteral("H. Flange plate splice"));
        SetKeyValue(b, QStringLiteral("c#"), QString::number(5000 + n));
        SetKeyValue(b, QStringLiteral("cl"), Location(project, n));
        const QString section = draw.of(tables_.connectedBeams);
        const GeneratedSection& sec = sections_.at(section);
        SetKeyValue(b, QStringLiteral("cns"), section);
        const bool s355 = draw.chance(50);
        SetKeyValue(b, QStringLiteral("cg"), s355 ? QStringLiteral("S355") : QStringLiteral("S275"));
        SetKeyValue(b, QStringLiteral("cbg"),
                    draw.chance(50) ? QStringLiteral("10.9") : QStringLiteral("8.8"));
        if (endPlate) {
            EndPlateSizes(draw, b, sec);
        } else {
            static const std::vector<int> lengths{240, 300, 400, 500, 640};
            SetKeyValue(b, QStringLiteral("cfl"), QString::number(draw.of(lengths)));
            SetKeyValue(b, QStringLiteral("cfb"), QString::number(int(sec.B) - 10 * draw.below(3)));
            static const std::vector<int> thk{8, 10, 15, 20};
            SetKeyValue(b, QStringLiteral("cft"), QString::number(draw.of(thk)));
            SetKeyValue(b, QStringLiteral("cnf"), QString::number(2 + draw.below(3)));
            SetKeyValue(b, QStringLiteral("cdf"), QString::number(draw.of(tables_.boltDiams)));
            static const std::vector<int> spacing{30, 40, 60, 80};
            SetKeyValue(b, QStringLiteral("cof"), QString::number(draw.of(spacing)));
            SetKeyValue(b, QStringLiteral("cvf"), QString::number(draw.of(spacing)));
            static const std::vector<int> gauge{60, 80, 100, 120};
            SetKeyValue(b, QStringLiteral("chf"), QString::number(draw.of(gauge)));
            const int webPlate = int(std::round(sec.d * (0.6 + 0.1 * draw.below(4)) / 10) * 10);
            SetKeyValue(b, QStringLiteral("cwb"), QString::number(webPlate));
            SetKeyValue(b, QStringLiteral("cwh"), QString::number(webPlate));
            static const std::vector<int> webThk{5, 6, 8, 10};
            SetKeyValue(b, QStringLiteral("cwt"), QString::number(draw.of(webThk)));
            SetKeyValue(b, QStringLiteral("cnw"), QString::number(1 + draw.below(3)));
            SetKeyValue(b, QStringLiteral("cdw"), QString::number(draw.of(tables_.boltDiams)));
            static const std::vector<int> webPitch{50, 70, 110};
            SetKeyValue(b, QStringLiteral("cvw"), QString::number(draw.of(webPitch)));
            SetKeyValue(b, QStringLiteral("chw"), QString::number(draw.of(webPitch)));
        }
        item.kind = QStringLiteral("splice");
        item.traits = QStringLiteral("%1 splice %2 %3")
                          .arg(endPlate ? QStringLiteral("end plate") : QStringLiteral("flange plate"),
                               section, s355 ? QStringLiteral("S355") : QStringLiteral("S275"));
        return b;
    }

    ProjectBlocks sample_;
    std::map<QString, GeneratedSection> sections_;
    bool upward_ = false;
    bool beamsOnly_ = false;
    bool everySection_ = false;
    int ordinal_ = 0; // the beam's place in a run, counted over its projects
    GeneratorTables tables_;
};

} // namespace vt::test
