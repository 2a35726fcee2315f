#include "project/SteelCatalogue.h"

#include "fakes/RecordingPrompts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt {
namespace {

const QString kData = QStringLiteral(VANTROSE_TEST_DATA_DIR "/steel/");

struct Loaded {
    test::RecordingPrompts prompts;
    TSteelCatalogue cat;
    QString path;
    explicit Loaded(const QString& file, const QString& defaultFile = QStringLiteral("/nonexistent/UKSections.dta"))
        : path(file)
    {
        cat.SetDefaultDataFile(defaultFile);
        cat.LoadSteelDataFile(path);
    }
};

TEST(SteelCatalogueLoadTest, BothFormatsSkipsRejectsAndDuplicates)
{
    Loaded l(kData + QStringLiteral("mixed.dta"));
    ASSERT_TRUE(l.cat.SteelLoaded());
    QStringList names;
    for (int i = 0; i < l.cat.SectionCount(); ++i)
        names << l.cat.SectionAt(i)->Name();
    // Sorted by name; BSB, IPN, SFB and RHD lines, lines of 19 or 21 fields, a ">" line of 23 fields,
    // the blank line, the IPE line containing "x" and the quoted family make no section.
    EXPECT_EQ(names, (QStringList{"127x76x13 UB", "150x75x18 PFC", "152x152x23 UC", "152x152x30 UC", "300x6.3 SHS",
                                  "305x165x40 UB", "533x210x92 UB", "IPE 200"}));
    for (int i = 0; i < l.cat.SectionCount(); ++i)
        EXPECT_EQ(l.cat.SectionAt(i)->IdxNo(), i);
    EXPECT_EQ(l.cat.SectionAt(-1), nullptr);
    EXPECT_EQ(l.cat.SectionAt(8), nullptr);
    // The first of two lines with the same name wins.
    EXPECT_FLOAT_EQ(l.cat.FindSection(QStringLiteral("127x76x13 UB"))->CSA, 16.5f);
    EXPECT_EQ(l.cat.RejectedLines(), 2); // T = 0; CHS with B != D
    EXPECT_EQ(l.cat.Codes(), QStringLiteral("BCPES"));

    // SDF24: u is not in the line; x is field 20 and the centroid field 23.
    TStlSection* uc = l.cat.FindSection(QStringLiteral("152x152x23 UC"));
    EXPECT_FLOAT_EQ(uc->TorsIdx, 20.6f);
    TStlSection* pfc = l.cat.FindSection(QStringLiteral("150x75x18 PFC"));
    EXPECT_FLOAT_EQ(pfc->CentroidFmWeb, 2.3f);
    EXPECT_FLOAT_EQ(pfc->TorsIdx, 13.1f);
}

TEST(SteelCatalogueLoadTest, MissingBucklingParameterIsFilledInAndReportedOnce)
{
    Loaded l(kData + QStringLiteral("mixed.dta"));
    // 533x210x92 UB with u = 0 and x = 0: u by B.2.3 from its own Sx, A, Ix, Iy, D, T; the SCI
    // tables give u = 0.873. x = D/T = 533.1/15.6.
    TStlSection* ub = l.cat.FindSection(QStringLiteral("533x210x92 UB"));
    EXPECT_NEAR(ub->BuckP, 0.873, 0.002);
    EXPECT_NEAR(ub->TorsIdx, 533.1 / 15.6, 1e-3);
    // SDF24 UC: tabulated u = 0.842.
    EXPECT_NEAR(l.cat.FindSection(QStringLiteral("152x152x23 UC"))->BuckP, 0.842, 0.003);
    // Channel: the conservative 0.9.
    EXPECT_FLOAT_EQ(l.cat.FindSection(QStringLiteral("150x75x18 PFC"))->BuckP, 0.9f);
    // Given values are kept.
    EXPECT_FLOAT_EQ(l.cat.FindSection(QStringLiteral("127x76x13 UB"))->BuckP, 0.894f);
    EXPECT_EQ(l.cat.FilledInSections(), 3);

    int warnings = 0;
    for (const auto& s : l.prompts.shown)
        if (s.title == QStringLiteral("Steel data file warning")) {
            ++warnings;
            EXPECT_TRUE(s.text.contains(QStringLiteral("2 line(s)"))) << s.text.toStdString();
            EXPECT_TRUE(s.text.contains(QStringLiteral("missing for 3 section(s)"))) << s.text.toStdString();
        }
    EXPECT_EQ(warnings, 1);
    ASSERT_GE(l.prompts.count(test::RecordingPrompts::Shown::Flash), 1);
    EXPECT_EQ(l.prompts.shown.front().title, QStringLiteral("Steel data loaded"));
    EXPECT_EQ(l.prompts.shown.front().text, QStringLiteral("8 sections"));
}

TEST(SteelCatalogueLoadTest, Sdf20ZeroUIsStoredAsTinyValueForHollowSections)
{
    Loaded l(kData + QStringLiteral("mixed.dta"));
    EXPECT_FLOAT_EQ(l.cat.FindSection(QStringLiteral("300x6.3 SHS"))->BuckP, 1E-7f);
}

TEST(SteelCatalogueChainTest, WeightDepthAndTableOrder)
{
    Loaded l(kData + QStringLiteral("mixed.dta"));
    auto chain = [&](TStlOrder o) {
        QStringList out;
        for (TBaseStlSection* s = l.cat.FirstSec(o); s; s = s->Next[std::size_t(o)])
            out << s->Name();
        return out;
    };
    // A: 16.5, 22.8, 28.5, 29.2, 38.3, 51.3, 73.6, 117 cm2
    EXPECT_EQ(chain(TStlOrder::soWeight),
              (QStringList{"127x76x13 UB", "150x75x18 PFC", "IPE 200", "152x152x23 UC", "152x152x30 UC",
                           "305x165x40 UB", "300x6.3 SHS", "533x210x92 UB"}));
    // D: 127, 150, 152.4, 157.6, 200, 300, 303.4, 533.1 mm
    EXPECT_EQ(chain(TStlOrder::soDepth),
              (QStringList{"127x76x13 UB", "150x75x18 PFC", "152x152x23 UC", "152x152x30 UC", "IPE 200",
                           "300x6.3 SHS", "305x165x40 UB", "533x210x92 UB"}));
    // Family letter, then designation: B, C, E, P, S.
    EXPECT_EQ(chain(TStlOrder::soTable),
              (QStringList{"127x76x13 UB", "305x165x40 UB", "533x210x92 UB", "152x152x23 UC", "152x152x30 UC",
                           "IPE 200", "150x75x18 PFC", "300x6.3 SHS"}));
    EXPECT_EQ(l.cat.FirstSecIdx(TStlOrder::soWeight), 0);
    EXPECT_EQ(l.cat.FirstSec(TStlOrder::soCheck), nullptr);
}

// Hollow sections in table order run by size as numbers: a CHS of 42.4 mm comes before one of
// 273 mm (compared as text it came after 508), and within a size by wall thickness. The shipped
// data file, every hollow family.
TEST(SteelCatalogueChainTest, HollowSectionsInTableOrderRunBySizeAsNumbers)
{
    Loaded l(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta"));
    for (const char* family : {"CHS", "CHC", "SHS", "SHC", "RHS", "RHC"}) {
        std::vector<std::pair<float, float>> sizes; // (D, t) in table order
        QStringList names;
        for (TBaseStlSection* s = l.cat.FirstSec(TStlOrder::soTable); s;
             s = s->Next[std::size_t(TStlOrder::soTable)])
            if (s->SecFamily == QLatin1String(family)) {
                sizes.emplace_back(s->Depth, s->WebT);
                names << s->Name();
            }
        ASSERT_GT(sizes.size(), 10u) << family;
        for (std::size_t i = 1; i < sizes.size(); ++i)
            EXPECT_LE(sizes[i - 1].first, sizes[i].first)
                << family << ": " << qPrintable(names[qsizetype(i - 1)]) << " before "
                << qPrintable(names[qsizetype(i)]);
    }
    const TStlSection* small = l.cat.FindSection(QStringLiteral("42.4x3.2 CHS"));
    const TStlSection* large = l.cat.FindSection(QStringLiteral("273x6.3 CHS"));
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    int seenSmall = -1, seenLarge = -1, n = 0;
    for (TBaseStlSection* s = l.cat.FirstSec(TStlOrder::soTable); s;
         s = s->Next[std::size_t(TStlOrder::soTable)], ++n) {
        if (s == small)
            seenSmall = n;
        if (s == large)
            seenLarge = n;
    }
    EXPECT_LT(seenSmall, seenLarge);
}

// The viewer's column captions say what each quantity is, with its unit: "ix" and "Ix" differ.
TEST(SteelCatalogueLookupTest, BarDataColumnsNameTheirUnits)
{
    const QStringList keys = TBaseStlSection::BarDataHeaderLine().split(QLatin1Char('|'));
    QStringList captions;
    for (const QString& k : keys) {
        const BarDataColumn c = BarDataColumnOf(k);
        EXPECT_FALSE(c.description.isEmpty()) << qPrintable(k);
        captions << c.caption;
    }
    EXPECT_EQ(captions, (QStringList{"Section", "D mm", "B mm", "Mass kg/m", "T mm", "t mm", "r mm", "d mm",
                                     "rx cm", "ry cm", "Ix cm\u2074", "Iy cm\u2074", "Sx cm\u00B3",
                                     "Zx cm\u00B3", "A cm\u00B2"}));
    EXPECT_EQ(BarDataColumnOf(QStringLiteral("XYZ")).caption, QStringLiteral("XYZ"));
}

TEST(SteelCatalogueLookupTest, NamesFamiliesAndDefaults)
{
    Loaded l(kData + QStringLiteral("mixed.dta"));
    const TStlSection* ub = l.cat.FindSection(QStringLiteral("127x76x13 UB"));
    ASSERT_NE(ub, nullptr);
    EXPECT_EQ(l.cat.FindSection(QStringLiteral("127 x 76 x 13 UKB")), ub);
    EXPECT_EQ(l.cat.FindSection(QStringLiteral("127 x 76 x 13 ukb")), ub);
    EXPECT_EQ(l.cat.FindSection(QStringLiteral("127x76x13 ub #")), ub);
    EXPECT_EQ(l.cat.FindSection(QStringLiteral("150 x 75 x 18 UKPFC"))->Name(), QStringLiteral("150x75x18 PFC"));
    EXPECT_EQ(l.cat.FindSection(QStringLiteral("127x76x15 UB")), nullptr);
    EXPECT_EQ(l.cat.SectionIndexOf(QStringLiteral("127x76x15 UB")), -1);
    EXPECT_EQ(l.cat.SectionIndexOf(QStringLiteral("533x210x92 UB")), 6);

    EXPECT_EQ(l.cat.FindSec(QLatin1Char('B'), 2, TStlOrder::soWeight)->Name(), QStringLiteral("305x165x40 UB"));
    EXPECT_EQ(l.cat.FindSec(QLatin1Char('C'), 1, TStlOrder::soDepth)->Name(), QStringLiteral("152x152x23 UC"));
    EXPECT_EQ(l.cat.FindSec(QLatin1Char('C'), 3, TStlOrder::soDepth), nullptr);
    // A letter not loaded: the first loaded family (B).
    EXPECT_EQ(l.cat.FindSec(QLatin1Char('Q'), 1, TStlOrder::soWeight)->Name(), QStringLiteral("127x76x13 UB"));

    EXPECT_EQ(l.cat.DefaultBeamSection()->Name(), QStringLiteral("305x165x40 UB")); // heaviest B with D <= 310
    EXPECT_EQ(l.cat.DefBeamSecIdx(), 0);
    EXPECT_EQ(l.cat.DefColumnSecIdx(), 3);
    EXPECT_EQ(l.cat.DefSpliceSecIdx(), 5);

    const QStringList bars = l.cat.BarDataHeader(QLatin1Char('C'), TStlOrder::soWeight);
    ASSERT_EQ(bars.size(), 3);
    EXPECT_EQ(bars[0], QStringLiteral("Sec|D|B|Wt|T|t|r|d|ix|iy|Ix|Iy|Sx|Zx|CSA"));
    EXPECT_EQ(bars[1], QStringLiteral("152 x 152 x 23 UC|152.4|152.2|22.9|6.8|5.8|7.6|123.6|6.54|3.70|1,250|400|182|164|29.2"));
    EXPECT_EQ(l.cat.BarDataHeader(QLatin1Char('Q'), TStlOrder::soWeight).size(), 1);
}

TEST(SteelCatalogueLookupTest, AdvanceNamesAtLoad)
{
    SetSteelAdvanceNames(true);
    Loaded l(kData + QStringLiteral("mixed.dta"));
    SetSteelAdvanceNames(false);
    const TStlSection* ub = l.cat.FindSection(QStringLiteral("127x76x13 UB"));
    ASSERT_NE(ub, nullptr);
    EXPECT_EQ(const_cast<TStlSection*>(ub)->Name(), QStringLiteral("127x76x13 UKB"));
    EXPECT_EQ(l.cat.FindSection(QStringLiteral("150x75x18 pfc"))->Name(), QStringLiteral("150x75x18 UKPFC"));
    EXPECT_EQ(l.cat.FindSection(QStringLiteral("127x76x13 UKB")), ub);
    l.cat.ZapSectionNames();
    EXPECT_EQ(const_cast<TStlSection*>(ub)->Name(), QStringLiteral("127x76x13 UB"));
    // Found by the names they have now: the advance name read at load no longer names one.
    EXPECT_EQ(l.cat.FindSection(QStringLiteral("127x76x13 UKB")), nullptr);
    EXPECT_EQ(l.cat.FindSection(QStringLiteral("150x75x18 UKPFC")), nullptr);
}

// Lookups by name follow the catalogue as it stands: emptied, loaded again, or asked with a name
// that is not plain ASCII (compared as the names are, case-insensitively).
TEST(SteelCatalogueLookupTest, LookupsFollowTheCatalogue)
{
    Loaded l(kData + QStringLiteral("mixed.dta"));
    const TStlSection* ub = l.cat.FindSection(QStringLiteral("533X210X92 ub"));
    ASSERT_NE(ub, nullptr);
    EXPECT_EQ(l.cat.FindSection(QStringLiteral("533\u00D7210\u00D792 UB")), nullptr);
    EXPECT_EQ(l.cat.FindSection(QStringLiteral("ipe 200"))->Name(), QStringLiteral("IPE 200"));
    EXPECT_EQ(l.cat.FindSection(QString()), nullptr);
    l.cat.Clear();
    EXPECT_EQ(l.cat.FindSection(QStringLiteral("533x210x92 UB")), nullptr);
    EXPECT_EQ(l.cat.SectionIndexOf(QStringLiteral("533x210x92 UB")), -1);
    QString path = kData + QStringLiteral("mixed.dta");
    l.cat.LoadSteelDataFile(path);
    ASSERT_TRUE(l.cat.SteelLoaded());
    EXPECT_EQ(l.cat.SectionIndexOf(QStringLiteral("533x210x92 UB")), 6);
    EXPECT_EQ(l.cat.FindSection(QStringLiteral("533x210x92 UB")), l.cat.SectionAt(6));
}

TEST(SteelCatalogueLoadTest, LoadsOnceAndReportsMissingOrEmptyFiles)
{
    {
        Loaded l(kData + QStringLiteral("mixed.dta"));
        QString other = kData + QStringLiteral("empty.dta");
        l.cat.LoadSteelDataFile(other);
        EXPECT_EQ(l.cat.SectionCount(), 8);
        EXPECT_EQ(other, kData + QStringLiteral("empty.dta"));
    }
    {
        // Missing file, default exists: retry path.
        Loaded l(kData + QStringLiteral("nosuch.dta"), kData + QStringLiteral("mixed.dta"));
        EXPECT_FALSE(l.cat.SteelLoaded());
        EXPECT_EQ(l.path, kData + QStringLiteral("mixed.dta"));
        ASSERT_EQ(l.prompts.shown.size(), 1u);
        EXPECT_EQ(l.prompts.shown[0].title, QStringLiteral("Error loading steel section data"));
        EXPECT_TRUE(l.prompts.shown[0].text.startsWith(QStringLiteral("The file shown below was not found. Retrying")));
        EXPECT_EQ(l.prompts.shown[0].footer, kData + QStringLiteral("nosuch.dta"));
    }
    {
        // A file without valid lines.
        Loaded l(kData + QStringLiteral("empty.dta"));
        EXPECT_FALSE(l.cat.SteelLoaded());
        EXPECT_EQ(l.cat.SectionCount(), 0);
        ASSERT_EQ(l.prompts.shown.size(), 2u);
        EXPECT_EQ(l.prompts.shown[0].text, QStringLiteral("This file does not contain valid steel data"));
        EXPECT_TRUE(l.prompts.shown[1].text.startsWith(QStringLiteral("The file shown below was found but contains no valid data.")));
        EXPECT_EQ(l.cat.FindSec(QLatin1Char('B'), 1, TStlOrder::soWeight), nullptr);
        EXPECT_EQ(l.cat.DefaultBeamSection(), nullptr);
    }
}

TEST(SteelCatalogueLoadTest, ProgressIsReportedPerLine)
{
    test::RecordingPrompts prompts;
    TSteelCatalogue cat;
    QString path = kData + QStringLiteral("mixed.dta");
    std::vector<std::pair<int, int>> calls;
    cat.LoadSteelDataFile(path, [&](int i, int n) { calls.emplace_back(i, n); });
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), std::make_pair(0, calls.front().second));
    EXPECT_EQ(calls.back(), std::make_pair(0, 100)); // reset when done
    EXPECT_EQ(calls[calls.size() - 2].first, calls.front().second - 1);
}

} // namespace
} // namespace vt
