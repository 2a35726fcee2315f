// The steel data file the program ships: generated from the dimension table, checked against the
// published section tables (SCI "Blue Book" values, read at run time from the reference data).

#include "project/SteelCatalogue.h"
#include "project/SteelSectionProps.h"

#include "fakes/RecordingPrompts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace vt {
namespace {

const QString kShipped = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/");
const QString kRef = QStringLiteral(VANTROSE_REFERENCE_DATA_DIR "/sections/steelsnakes-uk/");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SteelDataFileTest, CommittedFileMatchesTheGenerator)
{
    QStringList errors;
    const auto dims = ReadSectionDims(QString::fromUtf8(readAll(kShipped + "UKSectionDims.csv")), errors);
    ASSERT_FALSE(dims.empty());
    const QString text = GenerateSteelDataFile(dims, errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    const QByteArray committed = readAll(kShipped + "UKSections.dta");
    ASSERT_FALSE(committed.isEmpty());
    const QStringList want = QString::fromLatin1(committed).split(QStringLiteral("\r\n"));
    const QStringList got = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(got.size(), want.size()) << "regenerate data/UKSections.dta with vantrose-sectiongen";
    for (int i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << "line " << i + 1 << ": regenerate data/UKSections.dta";
}

// One tabulated section and the file's letter for it.
struct RefRow {
    QChar letter;
    QString key;
    double D, B, t;
    std::map<QString, double> v; // A, Ix, Iy, rx, ry, Zx, Sx, u, x, J
};

std::vector<RefRow> readReference()
{
    struct Family {
        const char* file;
        char letter;
        int shape; // 0 I/channel, 1 RHS, 2 SHS, 3 CHS
    };
    const Family fams[] = {{"UB", 'B', 0},    {"UC", 'C', 0},    {"PFC", 'P', 0},    {"HFRHS", 'R', 1},
                           {"HFSHS", 'S', 2}, {"HFCHS", 'T', 3}, {"CFRHS", 'U', 1}, {"CFSHS", 'V', 2},
                           {"CFCHS", 'W', 3}};
    std::vector<RefRow> rows;
    for (const Family& f : fams) {
        const QJsonObject obj = QJsonDocument::fromJson(readAll(kRef + f.file + ".json")).object();
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            const QJsonObject o = it.value().toObject();
            RefRow r;
            r.letter = QLatin1Char(f.letter);
            r.key = QString::fromLatin1(f.file) + " " + it.key();
            auto put = [&](const char* ours, const char* theirs) {
                if (o.contains(QLatin1String(theirs)))
                    r.v[QString::fromLatin1(ours)] = o.value(QLatin1String(theirs)).toDouble();
            };
            if (f.shape == 0) {
                r.D = o["h"].toDouble();
                r.B = o["b"].toDouble();
                r.t = o["tw"].toDouble();
            } else if (f.shape == 3) {
                r.D = r.B = o["d"].toDouble();
                r.t = o["t"].toDouble();
            } else {
                const QStringList hb = o[f.shape == 1 ? "hxb" : "hxh"].toString().split(QLatin1Char('x'));
                r.D = hb[0].toDouble();
                r.B = hb[1].toDouble();
                r.t = o["t"].toDouble();
            }
            put("A", "A");
            put("J", "I_t");
            if (f.shape <= 1) {
                put("Ix", "I_yy");
                put("Iy", "I_zz");
                put("rx", "i_yy");
                put("ry", "i_zz");
                put("Zx", "W_el_yy");
                put("Sx", "W_pl_yy");
                put("u", "U");
                put("x", "X");
            } else {
                put("Ix", "I");
                put("Iy", "I");
                put("rx", "i");
                put("ry", "i");
                put("Zx", "W_el");
                put("Sx", "W_pl");
            }
            rows.push_back(std::move(r));
        }
    }
    return rows;
}

const RefRow* findRef(const std::vector<RefRow>& rows, QChar letter, double D, double B, double t)
{
    for (const RefRow& r : rows)
        if (r.letter == letter && std::fabs(r.D - D) < 1e-3 && std::fabs(r.B - B) < 1e-3 && std::fabs(r.t - t) < 1e-3)
            return &r;
    return nullptr;
}

struct Miss {
    double err;
    QString text;
};

void report(std::vector<Miss>& misses)
{
    std::sort(misses.begin(), misses.end(), [](const Miss& a, const Miss& b) { return a.err > b.err; });
    QStringList worst;
    for (std::size_t i = 0; i < misses.size() && i < 15; ++i)
        worst << misses[i].text;
    EXPECT_TRUE(misses.empty()) << misses.size() << " values outside tolerance; worst:\n"
                                << worst.join(QLatin1Char('\n')).toStdString();
}

// Areas, moduli and radii within 1 %; u and x within 2 % (SCI tables, 3 significant figures).
TEST(SteelDataFileTest, EveryShippedSectionMatchesThePublishedTables)
{
    const auto ref = readReference();
    ASSERT_GT(ref.size(), 800u) << "reference data missing";
    test::RecordingPrompts prompts;
    TSteelCatalogue cat;
    QString path = kShipped + "UKSections.dta";
    cat.LoadSteelDataFile(path);
    ASSERT_TRUE(cat.SteelLoaded());
    EXPECT_EQ(cat.RejectedLines(), 0);
    EXPECT_EQ(cat.FilledInSections(), 0);

    std::vector<Miss> misses;
    QStringList unmatched;
    int compared = 0;
    for (int i = 0; i < cat.SectionCount(); ++i) {
        TStlSection* s = cat.SectionAt(i);
        const RefRow* r = findRef(ref, s->SecCode(), s->Depth, s->Width, s->WebT);
        if (!r) {
            unmatched << s->Name();
            continue;
        }
        const std::pair<const char*, double> ours[] = {
            {"A", s->CSA},       {"Ix", s->IMajor},   {"Iy", s->IMinor},  {"rx", s->RadMajor}, {"ry", s->RadMinor},
            {"Zx", s->ZMajor},   {"Sx", s->SMajor},   {"u", s->BuckP},    {"x", s->TorsIdx}};
        for (const auto& [name, value] : ours) {
            const auto it = r->v.find(QString::fromLatin1(name));
            if (it == r->v.end())
                continue;
            const QString n = QString::fromLatin1(name);
            const double tol = (n == "u" || n == "x") ? 0.02 : 0.01;
            const double err = std::fabs(value / it->second - 1.0);
            ++compared;
            if (!(err <= tol))
                misses.push_back({err, QStringLiteral("%1 %2: %3 vs table %4 (%5 %)")
                                           .arg(r->key, n)
                                           .arg(value)
                                           .arg(it->second)
                                           .arg(err * 100.0, 0, 'f', 2)});
        }
    }
    EXPECT_TRUE(unmatched.isEmpty()) << unmatched.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(compared, 6000);
    report(misses);
}

// The torsion constant (not in the data file; it gives x) within 2 %.
TEST(SteelDataFileTest, TorsionConstantsMatchThePublishedTables)
{
    const auto ref = readReference();
    QStringList errors;
    const auto dims = ReadSectionDims(QString::fromUtf8(readAll(kShipped + "UKSectionDims.csv")), errors);
    const std::map<QString, char> letters{{"UB", 'B'},  {"UC", 'C'},  {"PFC", 'P'}, {"RHS", 'R'}, {"SHS", 'S'},
                                          {"CHS", 'T'}, {"RHC", 'U'}, {"SHC", 'V'}, {"CHC", 'W'}};
    std::vector<Miss> misses;
    for (const SectionDims& d : dims) {
        const RefRow* r = findRef(ref, QLatin1Char(letters.at(d.family)), d.D, d.B, d.t);
        ASSERT_NE(r, nullptr) << d.family.toStdString() << " " << d.D;
        const SectionProps p = ComputeSectionProps(d);
        const double err = std::fabs(p.J / r->v.at(QStringLiteral("J")) - 1.0);
        if (!(err <= 0.02))
            misses.push_back({err, QStringLiteral("%1 J: %2 vs table %3").arg(r->key).arg(p.J).arg(r->v.at("J"))});
    }
    report(misses);
}

// Hand calculations on sections without fillets, the corner radius rule and B.2.3.
TEST(SteelSectionPropsTest, HandCalculations)
{
    // Channel without fillets: D 200, B 80, t 8, T 10.
    // A = 2 x 80 x 10 + 180 x 8 = 3040 mm2; centroid from web back
    // = (2 x 800 x 40 + 1440 x 4)/3040 = 22.947 mm; Ix = (80 x 200^3 - 72 x 180^3)/12 = 18341333 mm4.
    SectionDims c{QStringLiteral("PFC"), "200", "80", "24", 200, 80, 8, 10, 0};
    const SectionProps pc = ComputeSectionProps(c);
    ASSERT_TRUE(pc.ok);
    EXPECT_NEAR(pc.A, 30.40, 1e-9);
    EXPECT_NEAR(pc.centroid, 2.2947, 1e-4);
    EXPECT_NEAR(pc.Ix, 1834.1333, 1e-3);
    // Sx = 2 (800 x 95 + 8 x 90^2/2) = 216800 mm3
    EXPECT_NEAR(pc.Sx, 216.8, 1e-9);
    // CHS 100 x 10: A = pi (100^2 - 80^2)/4 = 2827.43 mm2; I = pi (100^4 - 80^4)/64 = 2898119 mm4.
    SectionDims h{QStringLiteral("CHS"), "100", "100", "", 100, 100, 10, 10, 0};
    const SectionProps ph = ComputeSectionProps(h);
    EXPECT_NEAR(ph.A, 28.2743, 1e-4);
    EXPECT_NEAR(ph.Ix, 289.8119, 1e-3);
    EXPECT_NEAR(ph.J, 2.0 * ph.Ix, 1e-9);
    // Corner radii of BS EN 10219-2: t = 8 gives 2.5t and 1.5t.
    double ro = 0, ri = 0;
    HollowCornerRadii(true, 8.0, ro, ri);
    EXPECT_DOUBLE_EQ(ro, 20.0);
    EXPECT_DOUBLE_EQ(ri, 12.0);
    // B.2.3 for 127x76x13 UB from the tabulated Sx, A, Ix, Iy: u = 0.894 (table).
    EXPECT_NEAR(BucklingParameterI(84.2, 16.5, 473, 55.7, 127, 7.6), 0.894, 0.003);
    EXPECT_TRUE(std::isnan(BucklingParameterI(84.2, 16.5, 473, 473, 127, 7.6)));
}

} // namespace
} // namespace vt
