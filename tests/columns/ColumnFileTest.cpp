// The column's project-file block: a column using every written key saved, read back through
// the program's reader and saved again gives the same bytes (and the fixture file the program
// wrote); older keys read into the data they stand for; notices of a read are shown once after it.

#include "ColumnProjectSupport.h"

#include "project/SteelCatalogue.h"
#include "project/StlSection.h"

#include <functional>

namespace vt::test
{
namespace
{

class ColumnFile : public ColumnProject
{
protected:
    // Item 1 a beam (6 m, 10 dead + 5 live kN/m: R1 30 dead, 15 live); item 2 a column using
    // every key the writer produces.
    void everyKeyProject()
    {
        SetUserInitialsReader([] { return QString(); });
        // The project field names of the program's settings, as the report tool has them.
        SetTextSettingReader([](int id) {
            static const char* const names[] = {"Site address", "Job", "Client", "Job number"};
            return id >= 4273 && id <= 4276 ? QString::fromLatin1(names[id - 4273]) : QString();
        });
        PRJInfo().Started = QStringLiteral("13 Dec 2026 by ");
        PRJInfo().SetProjectId(QStringLiteral("VT-20261213-00027"));
        addBeam(6, QStringLiteral("Grid A"), "10", "5");
        TVTStanchion* c = addColumn(QStringLiteral("Bay 2; grid C"), 3.6f, "0.85L");
        ASSERT_NE(c, nullptr);
        c->Loads->SetEffLenXPMinor(QStringLiteral("3.0 m"));
        addLoad(*c, "From above; roof", 'A', duDead, "150");
        addLoad(*c, "From above; roof", 'A', duLive, "90");
        addLoad(*c, "Beam Grid A R1", '1', duDead, "#1R1D", "100");
        addLoad(*c, "Beam Grid A R1", '1', duLive, "#1R1L", "100");
        c->Loads->LenAbove = 3.0f;
        c->Loads->ExtendsAbove = true;
        c->Loads->AddMomDesc = QStringLiteral("Wind; eaves");
        c->Loads->SetAddMxxXP(QStringLiteral("0.02W"));
        c->Loads->SetAddMyyXP(QStringLiteral("1.5"));
        TColumnData& d = *c->Data;
        d.SetStlSort(TStlOrder::soCheck);
        d.SetStlSecIdx(SectionIndexOf(QStringLiteral("203x203x46 UC")));
        d.SetStlGrade(TStlGrade::S355);
        d.SetUseWhat(QStringLiteral("BC"));
        d.SetBase(true);
        d.Basefcu = C3240;
        d.SetBaseT(25);
        d.SetBaseB(350);
        d.SetBaseD(375);
        d.ShowDetails = false;
        d.FlagIf = 80;
        d.Notes << QStringLiteral("Check cap; splice at 3.6 m") << QString()
                << QStringLiteral("second paragraph");
        c->PrtPrjOps = 65;
        items.RefreshAll();
    }
};

// Written, read back and written again: the same bytes, equal to the fixture the program wrote
// (VANTROSE_WRITE_PROJECTS=1 rewrites it); the data come back as entered.
TEST_F(ColumnFile, EveryKeyRoundTripIsByteIdentical)
{
    everyKeyProject();
    const QString fixture = QStringLiteral(VANTROSE_TEST_DATA_DIR "/columns/every-key.vt7");
    const QString first = dir.filePath(QStringLiteral("first.vt7"));
    ASSERT_TRUE(items.SaveFile(first));
    if (qEnvironmentVariableIsSet("VANTROSE_WRITE_PROJECTS")) {
        QFile::remove(fixture);
        ASSERT_TRUE(QFile::copy(first, fixture));
    }
    EXPECT_EQ(bytes(first), bytes(fixture));

    ASSERT_TRUE(readInto(fixture));
    ASSERT_EQ(items.ItemCount(), 2);
    TVTStanchion* c = column(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetLocation(), QStringLiteral("Bay 2; grid C"));
    EXPECT_EQ(c->Data->Notes, (QStringList{"Check cap; splice at 3.6 m", "", "second paragraph"}));
    EXPECT_EQ(c->GetEffLenXPMajor(), QStringLiteral("0.85L"));
    EXPECT_EQ(c->GetEffLenXPMinor(), QStringLiteral("3.0 m"));
    EXPECT_NEAR(c->Ley, 3.0f, 1e-6f);
    EXPECT_EQ(c->Loads->Count(), 4);
    EXPECT_EQ(c->Loads->AddMomDesc, QStringLiteral("Wind; eaves"));
    EXPECT_EQ(c->GetAddMxxXP(), QStringLiteral("0.02W"));
    EXPECT_TRUE(c->GetExtendsAbove());
    EXPECT_FLOAT_EQ(c->GetLengthAbove(), 3.0f);
    EXPECT_EQ(c->Data->GetStlSort(), TStlOrder::soCheck);
    EXPECT_EQ(c->GetStlSecName(), QStringLiteral("203 x 203 x 46 UC"));
    EXPECT_EQ(c->Data->GetStlGrade(), TStlGrade::S355);
    EXPECT_TRUE(c->Data->GetBase());
    EXPECT_EQ(c->Data->Basefcu, C3240);
    EXPECT_EQ(c->Data->GetBaseD(), 375);
    EXPECT_FALSE(c->Data->ShowDetails);
    EXPECT_EQ(c->Data->FlagIf, 80);
    EXPECT_EQ(c->PrtPrjOps, 65);
    EXPECT_FALSE(c->IsNew);
    EXPECT_FALSE(c->Edited());

    const QString second = dir.filePath(QStringLiteral("second.vt7"));
    ASSERT_TRUE(items.SaveFile(second));
    EXPECT_EQ(bytes(second), bytes(fixture));
    SetUserInitialsReader({});
    SetTextSettingReader({});
}

// The item header names the kind by "A" and writes ";" of the location as a blank; a column
// without notes writes the single line "a/=".
TEST_F(ColumnFile, HeaderAndEmptyNotes)
{
    TVTStanchion* c = addColumn(QStringLiteral("Bay 2; grid C"), 3.0f, "1.0L");
    ASSERT_NE(c, nullptr);
    QStringList ts;
    c->AddSaveLines(ts);
    ASSERT_FALSE(ts.isEmpty());
    EXPECT_EQ(ts.front(), QStringLiteral("Item 1=A column: Bay 2  grid C"));
    EXPECT_TRUE(ts.contains(QStringLiteral("aj [location]=Bay 2` grid C")));
    EXPECT_TRUE(ts.contains(QStringLiteral("a/=")));
    EXPECT_FALSE(ts.contains(QStringLiteral("{notes}")));
    EXPECT_EQ(ts.back(), QStringLiteral("ac [recalc now]"));
}

// Older keys and odd values, each row read as the block of a new column after "az".
struct OldKeyCase {
    const char* source;
    QStringList lines;
    std::function<void(TVTStanchion&)> check;
};

class ColumnOldKeys : public ColumnFile, public ::testing::WithParamInterface<OldKeyCase>
{
};

TEST_P(ColumnOldKeys, ReadIntoData)
{
    const OldKeyCase& k = GetParam();
    QStringList lines{QStringLiteral("Item 1=A column: old"), QStringLiteral("az"),
                      QStringLiteral("alb [length]=3.000"), QStringLiteral("aex [eff length x]=1.0L"),
                      QStringLiteral("aey [eff length y]=1.0L")};
    lines << k.lines;
    readLines(lines);
    ASSERT_EQ(items.ItemCount(), 1) << k.source;
    TVTStanchion* c = column(0);
    ASSERT_NE(c, nullptr);
    k.check(*c);
}

const auto fcuRow = [](int fcu, TConcGrade grade) {
    return OldKeyCase{"each cube strength written reads back to its grade",
                      {QStringLiteral("af [conc fcu]=%1").arg(fcu)},
                      [grade](TVTStanchion& c) { EXPECT_EQ(c.Data->Basefcu, grade); }};
};

INSTANTIATE_TEST_SUITE_P(
    Keys, ColumnOldKeys,
    ::testing::Values(
        OldKeyCase{"au bit set 3 = B|C",
                   {"au [use section types]=3"},
                   [](TVTStanchion& c) { EXPECT_EQ(c.Data->GetUseWhat(), QStringLiteral("BC")); }},
        OldKeyCase{"au bit set 40 = P|R",
                   {"au=40"},
                   [](TVTStanchion& c) { EXPECT_EQ(c.Data->GetUseWhat(), QStringLiteral("PR")); }},
        OldKeyCase{"au empty = C",
                   {"au [use section types]="},
                   [](TVTStanchion& c) { EXPECT_EQ(c.Data->GetUseWhat(), QStringLiteral("C")); }},
        OldKeyCase{"ag 50 = S355",
                   {"ag [steel grade]=50"},
                   [](TVTStanchion& c) { EXPECT_EQ(c.Data->GetStlGrade(), TStlGrade::S355); }},
        OldKeyCase{"ag 43 = S275",
                   {"ag [steel grade]=50", "ag [steel grade]=43"},
                   [](TVTStanchion& c) { EXPECT_EQ(c.Data->GetStlGrade(), TStlGrade::S275); }},
        OldKeyCase{"older key ag50 = S355",
                   {"ag50"},
                   [](TVTStanchion& c) {
                       EXPECT_EQ(c.Data->GetStlGrade(), TStlGrade::S355);
                       EXPECT_FALSE(c.HasRefusedValues());
                   }},
        OldKeyCase{"older key ag4 = S275",
                   {"ag [steel grade]=50", "ag4 [steel grade]"},
                   [](TVTStanchion& c) {
                       EXPECT_EQ(c.Data->GetStlGrade(), TStlGrade::S275);
                       EXPECT_FALSE(c.HasRefusedValues());
                   }},
        // Read as S355 by its third character, without a word: refused whole and saved as read.
        OldKeyCase{"older key ag5abc is refused and kept as its line",
                   {"ag5abc"},
                   [](TVTStanchion& c) {
                       const TCalcItem::RefusedValue* r = c.RefusedValueOf(QStringLiteral("ag"));
                       ASSERT_NE(r, nullptr);
                       EXPECT_EQ(r->field, QStringLiteral("older steel grade key"));
                       EXPECT_EQ(r->text, QStringLiteral("ag5abc"));
                       EXPECT_EQ(r->why, QStringLiteral("is none of ag43, ag50, ag4, ag5"));
                       QStringList ts;
                       c.AddSaveLines(ts);
                       EXPECT_TRUE(ts.contains(QStringLiteral("ag5abc")));
                       EXPECT_TRUE(ts.filter(QStringLiteral("ag [steel grade]")).isEmpty());
                   }},
        OldKeyCase{
            "af 40 = C32/40",
            {"af [conc fcu]=40"},
            [](TVTStanchion& c) { EXPECT_EQ(ConcGradeText(c.Data->Basefcu), QStringLiteral("C32/40")); }},
        fcuRow(20, C1620), fcuRow(25, C2025), fcuRow(30, C2530), fcuRow(35, C2835), fcuRow(37, C3037),
        fcuRow(45, C3545), fcuRow(50, C4050),
        OldKeyCase{"aao 0 adds no load", {"aao=0"}, [](TVTStanchion& c) { EXPECT_EQ(c.Loads->Count(), 0); }},
        OldKeyCase{"aao 0.5 adds the own weight x L",
                   {"aao=0.5"},
                   [](TVTStanchion& c) {
                       ASSERT_EQ(c.Loads->Count(), 1);
                       EXPECT_EQ(c.Loads->At(0)->LdName(), QStringLiteral("o.w."));
                       EXPECT_EQ(c.Loads->At(0)->LoadXP(), QStringLiteral("0.5 x L"));
                   }},
        OldKeyCase{"a later an overrides ao 1",
                   {"ao [sel min weight]=1", "an [user size]=254x254x73 UC"},
                   [](TVTStanchion& c) {
                       EXPECT_EQ(c.Data->GetStlSort(), TStlOrder::soCheck);
                       EXPECT_EQ(c.GetStlSecName(), QStringLiteral("254 x 254 x 73 UC"));
                   }},
        OldKeyCase{"aad and aal make a dead then live axial load",
                   {"aad=100", "aal=40"},
                   [](TVTStanchion& c) {
                       ASSERT_EQ(c.Loads->Count(), 1);
                       EXPECT_EQ(c.Loads->At(0)->LdName(), QStringLiteral("Axial load"));
                       EXPECT_EQ(c.Loads->At(0)->Dur(), duLive);
                       EXPECT_EQ(c.Loads->At(0)->LoadXP(), QStringLiteral("40"));
                   }},
        OldKeyCase{"amc: an applied load at face 1 keeps offset 0",
                   {"aat=50", "amc"},
                   [](TVTStanchion& c) {
                       ASSERT_EQ(c.Loads->Count(), 1);
                       EXPECT_EQ(c.Loads->At(0)->LdName(), QStringLiteral("Applied load"));
                       EXPECT_EQ(c.Loads->At(0)->ActsAt(), QLatin1Char('1'));
                       EXPECT_EQ(c.Loads->At(0)->OffsetXP(), QStringLiteral("0"));
                   }},
        OldKeyCase{"aeb sets both effective lengths",
                   {"aeb=0.7L"},
                   [](TVTStanchion& c) {
                       EXPECT_EQ(c.GetEffLenXPMajor(), QStringLiteral("0.7L"));
                       EXPECT_EQ(c.GetEffLenXPMinor(), QStringLiteral("0.7L"));
                   }},
        OldKeyCase{"aaf outside 1.4..1.6 becomes 1.6",
                   {"aaf=2"},
                   [](TVTStanchion& c) { EXPECT_FLOAT_EQ(c.Data->BaseFactor, 1.6f); }},
        OldKeyCase{"aw", {"aw=1.5"}, [](TVTStanchion& c) { EXPECT_FLOAT_EQ(c.Data->BaseFactor, 1.5f); }},
        OldKeyCase{"aw outside 1.4..1.6 becomes 1.6 as aaf does",
                   {"aw=1.5", "aw=1e30"},
                   [](TVTStanchion& c) { EXPECT_FLOAT_EQ(c.Data->BaseFactor, 1.6f); }},
        OldKeyCase{"aw of no number becomes 1.6",
                   {"aw=1.5", "aw=x"},
                   [](TVTStanchion& c) { EXPECT_FLOAT_EQ(c.Data->BaseFactor, 1.6f); }},
        OldKeyCase{"a( and a) notes with ` as ;",
                   {"a(first` line", "a)second"},
                   [](TVTStanchion& c) {
                       EXPECT_EQ(c.Data->Notes, (QStringList{"first; line", "second"}));
                   }},
        // An empty note line before another was dropped, and the save lost it.
        OldKeyCase{"a first empty note before another is kept",
                   {"a/=", "a/=one"},
                   [](TVTStanchion& c) {
                       EXPECT_EQ(c.Data->Notes, (QStringList{"", "one"}));
                   }},
        OldKeyCase{"an empty note alone is no notes",
                   {"a/="},
                   [](TVTStanchion& c) { EXPECT_TRUE(c.Data->Notes.isEmpty()); }},
        OldKeyCase{"aq + and Y",
                   {"aq [show details]=N", "aq+"},
                   [](TVTStanchion& c) { EXPECT_TRUE(c.Data->ShowDetails); }},
        OldKeyCase{"ao 2 = by depth; another value is refused and leaves it",
                   {"ao=2", "ao=7"},
                   [](TVTStanchion& c) { EXPECT_EQ(c.Data->GetStlSort(), TStlOrder::soDepth); }},
        OldKeyCase{"aln opens a dead/live pair; the unwritten one is dropped by the calculation",
                   {"aln [load name]=Roof` plant", "all [live]=12.5", "alo [offset]=50", "alp [position]=2",
                    "ac [recalc now]"},
                   [](TVTStanchion& c) {
                       ASSERT_EQ(c.Loads->Count(), 1);
                       const TBaseColLoad& l = *c.Loads->At(0);
                       EXPECT_EQ(l.LdName(), QStringLiteral("Roof; plant"));
                       EXPECT_EQ(l.Dur(), duLive);
                       EXPECT_EQ(l.LoadXP(), QStringLiteral("12.5"));
                       EXPECT_EQ(l.OffsetXP(), QStringLiteral("50"));
                       EXPECT_EQ(l.ActsAt(), QLatin1Char('2'));
                   }},
        OldKeyCase{
            "load lines after the recalculation line open no dropped load again",
            {"aln [load name]=A", "ald [dead]=10", "ac [recalc now]", "all [live]=5", "alo [offset]=3"},
            [](TVTStanchion& c) {
                ASSERT_EQ(c.Loads->Count(), 1);
                EXPECT_EQ(c.Loads->At(0)->LoadXP(), QStringLiteral("10"));
            }}));

// A 3 m column named `name` carrying 100 kN dead axially, with its effective length lines as
// given: the lines the two tests below start from.
QStringList AxialColumnLines(const QString& name, const QString& aexLine, const QString& aeyLine)
{
    return {QStringLiteral("Item 1=A column: ") + name,
            QStringLiteral("az"),
            QStringLiteral("aln [load name]=Axial"),
            QStringLiteral("ald [dead]=100"),
            QStringLiteral("alo [offset]="),
            QStringLiteral("alp [position]=A"),
            QStringLiteral("alb [length]=3.000"),
            aexLine,
            aeyLine};
}

// The evaluated additional moments ("amx", "amy") are followed by their expressions ("ampx",
// "ampy"), which override them. A damaged moment there was dropped without a word and saved as
// 0.000: it is refused by name (the column is not designed) and saved back as read. A number is
// the moment as worked out, rewritten from its expression; a file without the expression lines
// reads the moment as the expression, which the calculation names when it cannot be read.
TEST_F(ColumnFile, AdditionalMomentOfNoNumberIsRefusedAndSavedAsRead)
{
    const struct {
        const char* amx;
        const char* amy;
        bool withExpressions;
        const char* refusedKey; // empty: nothing refused
        const char* savedLine;
    } cases[] = {
        {"abc", "0.000", true, "amx", "amx [additional moments]=abc"},
        {"", "0.000", true, "amx", "amx [additional moments]="},
        {"1e308", "0.000", true, "amx", "amx [additional moments]=1e308"},
        {"0.000", "X", true, "amy", "amy [additional moments]=X"},
        {"-5", "0.000", true, "", "amx [additional moments]=0.000"},
        {"abc", "0.000", false, "", "ampx [additional moments]=abc"},
    };
    for (const auto& c : cases) {
        items.ZapItems();
        QStringList lines =
            AxialColumnLines(QStringLiteral("moments"), QStringLiteral("aex [eff length x]=1.0L"),
                             QStringLiteral("aey [eff length y]=1.0L"));
        lines << QStringLiteral("amx [additional moments]=") + QString::fromLatin1(c.amx)
              << QStringLiteral("amy [additional moments]=") + QString::fromLatin1(c.amy);
        if (c.withExpressions)
            lines << QStringLiteral("ampx [additional moments]=")
                  << QStringLiteral("ampy [additional moments]=");
        lines << QStringLiteral("ac [recalc now]");
        readLines(lines);
        ASSERT_EQ(items.ItemCount(), 1) << c.amx;
        TVTStanchion& col = *column(0);
        col.Refresh(0);
        const QString key = QString::fromLatin1(c.refusedKey);
        if (key.isEmpty()) {
            EXPECT_FALSE(col.HasRefusedValues()) << c.amx;
        } else {
            const TCalcItem::RefusedValue* r = col.RefusedValueOf(key);
            ASSERT_NE(r, nullptr) << c.amx << " " << c.amy;
            EXPECT_EQ(r->field, key == QLatin1String("amx") ? QStringLiteral("additional moment Mxx")
                                                            : QStringLiteral("additional moment Myy"));
            // The declaration's reason for the moment worked out: its range in kNm.
            EXPECT_TRUE(r->why.startsWith(QStringLiteral("is ")) &&
                        r->why.endsWith(QStringLiteral(" (allowed: -1000000 to 1000000 kNm)")))
                << qPrintable(r->why);
        }
        // Designed only when the moments read as numbers (or the expressions hold none).
        const bool readable = key.isEmpty() && c.withExpressions;
        EXPECT_EQ(col.MemberFails(), !readable) << c.amx << " " << c.amy;
        QStringList ts;
        col.AddSaveLines(ts);
        EXPECT_TRUE(ts.contains(QString::fromLatin1(c.savedLine)))
            << c.amx << " " << c.amy << "\n"
            << ts.join(QLatin1Char('\n')).toStdString();
    }
}

// An effective length of 0 or less designed the column with no flexural buckling about that axis
// (LEx = 0.00 m, pcx = py). It is refused by name as an empty one is (the column is not designed)
// and saved back as read; BS 5950-1 Table 22's least factor is 0.7L, so 0.7L is taken.
TEST_F(ColumnFile, EffectiveLengthOfZeroOrLessIsRefusedAndSavedAsRead)
{
    const struct {
        const char* key;
        const char* value;
        bool refused;
    } cases[] = {
        {"aex", "0", true},     {"aex", "-0", true},    {"aey", "0L", true},
        {"aey", "-0.5L", true}, {"aex", "0.0 m", true}, {"aex", "0.7L", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        items.ZapItems();
        const QString key = QString::fromLatin1(c.key);
        const QString value = QString::fromLatin1(c.value);
        const QString line = key +
                             (key == QLatin1String("aex") ? QStringLiteral(" [eff length x]=")
                                                          : QStringLiteral(" [eff length y]=")) +
                             value;
        QStringList lines =
            AxialColumnLines(QStringLiteral("effective length"),
                             key == QLatin1String("aex") ? line : QStringLiteral("aex [eff length x]=1.0L"),
                             key == QLatin1String("aey") ? line : QStringLiteral("aey [eff length y]=1.0L"));
        lines << QStringLiteral("ac [recalc now]");
        readLines(lines);
        ASSERT_EQ(items.ItemCount(), 1);
        TVTStanchion& col = *column(0);
        col.Refresh(0);
        const TCalcItem::RefusedValue* r = col.RefusedValueOf(key);
        EXPECT_EQ(r != nullptr, c.refused);
        EXPECT_EQ(col.MemberFails(), c.refused);
        if (r) {
            EXPECT_EQ(r->text, value);
            EXPECT_TRUE(r->why.contains(QStringLiteral("0 m or less"))) << r->why.toStdString();
            EXPECT_TRUE(r->why.contains(QStringLiteral("0.7L"))) << r->why.toStdString();
            EXPECT_FALSE(col.PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("Slenderness")));
        }
        QStringList ts;
        col.AddSaveLines(ts);
        EXPECT_TRUE(ts.contains(line)) << ts.join(QLatin1Char('\n')).toStdString();
    }
}

// A key the column does not know is left to the project-file reader, not swallowed.
TEST_F(ColumnFile, UnknownKeyIsLeftToTheReader)
{
    TVTStanchion* c = addColumn(QStringLiteral("x"), 3.0f, "1.0L");
    ASSERT_NE(c, nullptr);
    QString line = QStringLiteral("ak [unknown]=1");
    c->Process(line);
    EXPECT_EQ(line, QStringLiteral("ak [unknown]=1"));
    QString notOurs = QStringLiteral("jt1 [x]=y");
    c->Process(notOurs);
    EXPECT_EQ(notOurs, QStringLiteral("jt1 [x]=y"));
    QString ours = QStringLiteral("a? [flag %]=75");
    c->Process(ours);
    EXPECT_TRUE(ours.isEmpty());
    EXPECT_EQ(c->Data->FlagIf, 75);
}

// An unknown section was replaced by the default column section and checked as the engineer's. It is
// refused by name: the column is not designed, names no section, says why once after the read (not
// in the middle of it), and saves the name as read.
TEST_F(ColumnFile, UnknownSectionIsRefusedByNameOnceAfterTheReadAndSavedAsRead)
{
    readLines({QStringLiteral("Item 1=A column: old"), QStringLiteral("az"),
               QStringLiteral("alb [length]=3.000"), QStringLiteral("aex [eff length x]=1.0L"),
               QStringLiteral("aey [eff length y]=1.0L"), QStringLiteral("aln [load name]=Axial"),
               QStringLiteral("ald [dead]=100"), QStringLiteral("alp [position]=A"),
               QStringLiteral("an [user size]=999x999x999 UC"), QStringLiteral("ac [recalc now]")});
    ASSERT_EQ(items.ItemCount(), 1);
    EXPECT_EQ(column(0)->GetStlSecName(), QStringLiteral("Not designed"));
    EXPECT_TRUE(column(0)->GetCaption().contains(QStringLiteral("[Not designed]")))
        << qPrintable(column(0)->GetCaption());
    ASSERT_NE(column(0)->RefusedValueOf(QStringLiteral("an")), nullptr);
    EXPECT_FALSE(column(0)->PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("152 x 152 x 30")));
    ASSERT_EQ(prompts.shown.size(), 1u);
    const QString shown = prompts.shown[0].text + QLatin1Char('\n') + prompts.shown[0].expandedText;
    EXPECT_TRUE(shown.contains(QStringLiteral("999x999x999 UC"))) << qPrintable(shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("is not in the section tables"))) << qPrintable(shown);
    QStringList saved;
    column(0)->AddSaveLines(saved);
    EXPECT_TRUE(saved.contains(QStringLiteral("an [user size]=999x999x999 UC")))
        << qPrintable(saved.join('\n'));
}

// A section index that names no loaded section: caption and project-manager line say so, the
// calculation reports INVALID SECTION, nothing throws.
TEST_F(ColumnFile, IndexNamingNoSection)
{
    TVTStanchion* c = addColumn(QStringLiteral("Stub"), 3.0f, "1.0L");
    ASSERT_NE(c, nullptr);
    addLoad(*c, "Axial", 'A', duDead, "100");
    c->Data->SetStlSort(TStlOrder::soCheck);
    c->Data->SetStlSecIdx(999999);
    EXPECT_NO_THROW(c->AutoSelect());
    EXPECT_TRUE(c->MemberFails());
    EXPECT_TRUE(c->PrintLines.contains(QStringLiteral("INVALID SECTION")));
    EXPECT_EQ(c->GetCaption(), QStringLiteral("!!! 1: COLUMN CHECK [(no section) S275]"));
    EXPECT_TRUE(c->PrjMgrLine().endsWith(QStringLiteral("(no section)")));
    QStringList ts;
    EXPECT_NO_THROW(c->AddSaveLines(ts));
}

} // namespace
} // namespace vt::test
