// The load block of the project file: every kind and duration written, read and written again
// identically, and the reader's rules for headers, names, values and damaged lines.

#include "loads/LoadLines.h"
#include "BeamTestSupport.h"
#include "core/NumberLocale.h"
#include "loads/CantileverLoads.h"
#include "loads/LoadMessages.h"
#include "loads/PointLoads.h"
#include "loads/ReactionSource.h"
#include "loads/UniformLoads.h"
#include "loads/VaryingLoads.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

namespace vt
{
namespace
{

using test::Rec;

// The dynamic kind of a list's load (taken through a parameter: typeid of a call's result would
// evaluate the call inside typeid).
const std::type_info& KindOf(const TCustomBeamLoad* load)
{
    return typeid(*load);
}

QStringList Write(TBeamLoadList& l)
{
    QStringList ts;
    l.AddSaveLines(ts);
    return ts;
}

// Reads the lines into a new list of the given span; lines not consumed are returned.
QStringList Read(TBeamLoadList& l, const QStringList& lines)
{
    QStringList rest;
    for (QString line : lines) {
        if (line.isEmpty())
            continue;
        l.Process(line);
        if (!line.isEmpty())
            rest << line;
    }
    return rest;
}

struct RoundTripCase {
    const char* what;
    double span;
    std::vector<TBeamLoadRec> loads;
    bool autoOW;
};

// Item 1's reactions for the brought-forward loads.
class FixedReactions : public ReactionSource
{
public:
    FixedReactions() { SetReactions(this); }
    ~FixedReactions() override { SetReactions(nullptr); }
    double reaction(int, int reactionNo, ReactionKind kind) override
    {
        return reactionNo == 2 && kind == ReactionKind::Dead ? 12.5 : 7.25;
    }
};

class LoadLinesRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

TEST_P(LoadLinesRoundTrip, WriteReadWriteIdentical)
{
    test::RecordingPrompts prompts;
    FixedReactions reactions;
    const RoundTripCase& c = GetParam();
    TBeamLoadList a;
    a.SetOwnerId(4);
    a.SetSpan(c.span);
    for (const auto& r : c.loads)
        ASSERT_NE(a.AddLoad(r), nullptr) << c.what;
    if (c.autoOW)
        a.OWLoad(true);
    a.RedoAll();
    const QStringList first = Write(a);

    TBeamLoadList b;
    b.SetOwnerId(4);
    b.SetSpan(c.span);
    EXPECT_TRUE(Read(b, first).isEmpty()) << c.what;
    ASSERT_EQ(b.Count(), a.Count()) << c.what;
    b.RedoAll();
    EXPECT_EQ(Write(b), first) << c.what;
    for (int i = 0; i < a.Count(); ++i) {
        EXPECT_EQ(KindOf(b.Load(i)), KindOf(a.Load(i))) << c.what << " load " << i;
        EXPECT_NEAR(b.Load(i)->Ld1Val(), a.Load(i)->Ld1Val(), 1e-9) << c.what << " load " << i;
    }
    EXPECT_NEAR(b.R1FactMax(), a.R1FactMax(), 1e-9) << c.what;
    EXPECT_NEAR(b.R2UnfAllLiveLoads(), a.R2UnfAllLiveLoads(), 1e-9) << c.what;
    for (const auto& s : prompts.shown)
        ADD_FAILURE() << c.what << ": " << s.title.toStdString() << " " << s.text.toStdString();
}

const RoundTripCase kRoundTrips[] = {
    {"full UDL dead and live, point loads dead and live",
     6.0,
     {Rec('U', duDead, "Roof", "2.5"), Rec('U', duLive, "Imposed", "1.5"),
      Rec('P', duDead, "Wall", "10", "L/3"), Rec('P', duLive, "Plant", "4.25", "2")},
     false},
    {"part UDL, varying load and own weight on a simple span",
     5.0,
     {Rec('R', duDead, "Floor", "3", "0", "L/2"), Rec('V', duLive, "Drift", "0", "1", "4", "2.4")},
     true},
    {"loads on both cantilevers with the own weight",
     6.0,
     {Rec('R', duDead, "Parapet", "1.2", "-1.5", "7.5"), Rec('P', duLive, "Sign", "3", "-1.5"),
      Rec('V', duDead, "Bank", "2", "6", "8", "0")},
     true},
    {"total and brought-forward durations are written as live",
     4.0,
     {Rec('U', duTotal, "Total", "2"), Rec('P', duBF, "From 1", "#1R2L", "1")},
     false},
    {"brought-forward reactions dead and live",
     8.0,
     {Rec('P', duDead, "Beam 1 R2", "#1R2D", "3"), Rec('P', duLive, "Beam 1 R2", "#1R2L", "3")},
     false},
    {"a cantilever on its own",
     0.0,
     {Rec('R', duDead, "Slab", "4", "0", "1.8"), Rec('V', duLive, "Snow", "0.6", "0", "1.8", "0"),
      Rec('P', duDead, "Edge", "2", "1.8")},
     true},
    {"no loads", 5.0, {}, false},
};

INSTANTIATE_TEST_SUITE_P(EveryKindAndDuration, LoadLinesRoundTrip, ::testing::ValuesIn(kRoundTrips));

// The load table's name column takes the width the names print in (the report font's advances
// in its character widths, PrintedWidthInChars), not their count: 25 "W" take 25 x 944/482.52 =
// 48.9, so 49; 25 "<" print as 25 (their quoting for the report, a break after each, is no
// width): 25 x 584/482.52 = 30.3, so 31; the column is never narrower than 9.
TEST(LoadLines, TheNameColumnTakesTheWidthTheNamesPrintIn)
{
    const struct {
        QString name;
        int width;
    } cases[] = {{QString(25, QLatin1Char('W')), 49},
                 {QString(25, QLatin1Char('<')), 31},
                 {QStringLiteral("Roof"), 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        TBeamLoadList l;
        l.SetSpan(6.0);
        l.AddLoad(Rec('U', duDead, "Roof", "2.5"));
        TBeamLoadRec r = Rec('P', duDead, "Wall", "10", "L/3");
        r.LdName = c.name;
        l.AddLoad(r);
        EXPECT_EQ(l.LoadNameMaxLength(), c.width);
    }
}

TEST(LoadLines, UdlAndPointLoadWriteTenLines)
{
    TBeamLoadList l;
    l.SetSpan(6.0);
    l.AddLoad(Rec('U', duDead, "Roof", "2.5"));
    l.AddLoad(Rec('P', duDead, "Wall", "10", "L/3"));
    const QStringList expected{QString(),
                               QStringLiteral("ld1UD [new load]"),
                               QStringLiteral("ld1de [load desc]=Roof"),
                               QStringLiteral("ld1w1 [load]=2.5"),
                               QString(),
                               QStringLiteral("ld2PD [new load]"),
                               QStringLiteral("ld2de [load desc]=Wall"),
                               QStringLiteral("ld2w1 [load]=10"),
                               QStringLiteral("ld2x1 [start pos]=L/3"),
                               QString()};
    EXPECT_EQ(Write(l), expected);
}

TEST(LoadLines, PartUdlAndBroughtForwardPointLoadAsPrinted)
{
    TBeamLoadList l;
    l.SetSpan(6.0);
    l.AddLoad(Rec('R', duDead, "Floor", "2.5", "0", "L/2"));
    l.AddLoad(Rec('P', duLive, "Plant", "#3R1L", "L/3"));
    const QStringList expected{QString(),
                               QStringLiteral("ld1RD [new load]"),
                               QStringLiteral("ld1de [load desc]=Floor"),
                               QStringLiteral("ld1w1 [load]=2.5"),
                               QStringLiteral("ld1x1 [start pos]=0"),
                               QStringLiteral("ld1x2 [end pos]=L/2"),
                               QString(),
                               QStringLiteral("ld2PL [new load]"),
                               QStringLiteral("ld2de [load desc]=Plant"),
                               QStringLiteral("ld2w1 [load]=#3R1L"),
                               QStringLiteral("ld2x1 [start pos]=L/3"),
                               QString()};
    EXPECT_EQ(Write(l), expected);
}

TEST(LoadLines, VaryingLoadLinesInOrder)
{
    TBeamLoadList l;
    l.SetSpan(5.0);
    l.AddLoad(Rec('V', duLive, "Drift", "0", "1", "4", "2.4"));
    const QStringList lines = Write(l);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[3], QStringLiteral("ld1w1 [start load]=0"));
    EXPECT_EQ(lines[4], QStringLiteral("ld1x1 [start pos]=1"));
    EXPECT_EQ(lines[5], QStringLiteral("ld1w2 [end load]=2.4"));
    EXPECT_EQ(lines[6], QStringLiteral("ld1x2 [end pos]=4"));
}

TEST(LoadLines, OwnWeightHeaderFollowsTheShape)
{
    test::RecordingPrompts prompts;
    TBeamLoadList simple;
    simple.SetSpan(6.0);
    simple.OWLoad(true);
    simple.RedoAll();
    EXPECT_EQ(Write(simple)[1], QStringLiteral("ld1UD [ow load]"));

    TBeamLoadList cant;
    cant.SetSpan(6.0);
    cant.AddLoad(Rec('P', duDead, "Tip", "5", "7"));
    cant.OWLoad(true);
    cant.RedoAll();
    const QStringList lines = Write(cant);
    EXPECT_TRUE(lines.contains(QStringLiteral("ld2RD [ow load]")) ||
                lines.contains(QStringLiteral("ld1RD [ow load]")))
        << lines.join(QLatin1Char('|')).toStdString();
}

TEST(LoadLines, NameSemicolonEscapedAndRestored)
{
    TBeamLoadList l;
    l.SetSpan(4.0);
    l.AddLoad(Rec('U', duDead, "a;b", "1"));
    const QStringList lines = Write(l);
    EXPECT_EQ(lines[2], QStringLiteral("ld1de [load desc]=a`b"));
    TBeamLoadList r;
    r.SetSpan(4.0);
    Read(r, lines);
    EXPECT_EQ(r.Load(0)->LdName(), QStringLiteral("a;b"));
}

TEST(LoadLines, DecimalCommaLocaleWritesPointAndReadsComma)
{
    NumberLocale comma = NumberLocale::english();
    comma.decimalSeparator = QLatin1Char(',');
    comma.thousandSeparator = QLatin1Char('.');
    SetNumberLocale(comma);
    TBeamLoadList l;
    l.SetSpan(4.0);
    l.AddLoad(Rec('R', duDead, "Floor", "2,5", "0,5", "L/2"));
    const QStringList lines = Write(l);
    EXPECT_EQ(lines[3], QStringLiteral("ld1w1 [load]=2.5"));
    EXPECT_EQ(lines[4], QStringLiteral("ld1x1 [start pos]=0.5"));
    TBeamLoadList r;
    r.SetSpan(4.0);
    Read(r, lines);
    EXPECT_EQ(r.Load(0)->Ld1XP(), QStringLiteral("2,5"));
    EXPECT_EQ(r.Load(0)->FromXP(), QStringLiteral("0,5"));
    SetNumberLocale(NumberLocale::english());
}

struct HeaderCase {
    const char* line;
    double span;
    const std::type_info& kind;
    TLoadDur dur;
    const char* refused = nullptr; // the duration kept as read when it is none of D, L
};

TEST(LoadLines, HeadersMakeTheKindOfTheMember)
{
    test::RecordingPrompts prompts;
    const HeaderCase cases[] = {
        {"ld1OD [ow load]", 6.0, typeid(TBeamLoadOW), duDead},
        {"ld1UD [ow load]", 6.0, typeid(TBeamLoadOW), duDead},
        {"ld1UD [ow load]", 0.0, typeid(TCantLoadOW), duDead},
        {"ld1UL [new load]", 6.0, typeid(TBeamLoadUDL), duLive},
        {"ld1Ud [new load]", 6.0, typeid(TBeamLoadUDL), duDead},
        {"ld1Rl [new load]", 6.0, typeid(TBeamLoadRL), duLive},
        {"ld1RD [new load]", 6.0, typeid(TBeamLoadRL), duDead},
        {"ld1VL [new load]", 6.0, typeid(TBeamLoadVL), duLive},
        {"ld1VL [new load]", 0.0, typeid(TCantLoadVL), duLive},
        {"ld1PD [new load]", 6.0, typeid(TBeamLoadPL), duDead},
        {"ld1PL [new load]", 0.0, typeid(TCantLoadPL), duLive},
        // A total ("T", which older files hold) is read as live, as every duration but dead is.
        {"ld4UT [new load]", 0.0, typeid(TCantLoadRL), duLive},
        {"ld2Pt [new load]", 6.0, typeid(TBeamLoadPL), duLive},
        // No duration is guessed: a blank or any other text is kept as read.
        {"ld1P", 6.0, typeid(TBeamLoadPL), duLive, ""},
        {"ld1UX [new load]", 6.0, typeid(TBeamLoadUDL), duLive, "X"},
        {"ld1UDL [new load]", 6.0, typeid(TBeamLoadUDL), duLive, "DL"},
        {"ld1OX [ow load]", 6.0, typeid(TBeamLoadOW), duLive, "X"},
        // The label in any case; one after the line's "=" is no label.
        {"ld1UD [OW Load]", 6.0, typeid(TBeamLoadOW), duDead},
        {"ld1RD [Ow LOAD]", 0.0, typeid(TCantLoadOW), duDead},
        {"ld1UD [NEW load]", 6.0, typeid(TBeamLoadUDL), duDead},
        {"ld1UD =[ow load]", 6.0, typeid(TBeamLoadUDL), duLive, "D ="},
    };
    int refusals = 0;
    for (const auto& c : cases) {
        TBeamLoadList l;
        l.SetSpan(c.span);
        QString line = QString::fromLatin1(c.line);
        l.Process(line);
        EXPECT_TRUE(line.isEmpty()) << c.line;
        ASSERT_EQ(l.Count(), 1) << c.line;
        EXPECT_EQ(KindOf(l.Load(0)), c.kind) << c.line << " span " << c.span;
        if (!c.refused) {
            EXPECT_FALSE(l.Load(0)->Data().DurAsRead) << c.line;
            EXPECT_EQ(l.Load(0)->Dur(), c.dur) << c.line;
            continue;
        }
        ++refusals;
        ASSERT_TRUE(l.Load(0)->Data().DurAsRead) << c.line;
        EXPECT_EQ(*l.Load(0)->Data().DurAsRead, QString::fromLatin1(c.refused));
        // Counted nowhere, naming the duration as read.
        EXPECT_TRUE(l.Load(0)->IsInvalid()) << c.line;
        EXPECT_TRUE(l.Load(0)->InvalidReason().startsWith(
            QStringLiteral("duration \"%1\" in the project file cannot be read: it is none of D, L, T")
                .arg(c.refused)))
            << qPrintable(l.Load(0)->InvalidReason());
        EXPECT_EQ(l.Load(0)->Part(pSpan).unf, 0.0) << c.line;
    }
    // Each refusal is told once, naming the item, the load and the line.
    QStringList told;
    for (const auto& shown : prompts.shown)
        if (shown.text.contains(QStringLiteral("is not counted until a duration is given")))
            told << shown.text;
    ASSERT_EQ(told.size(), refusals);
    EXPECT_TRUE(told.front().startsWith(
        QStringLiteral("Item 0, load 1 (line \"ld1P\"): the duration "
                       "\"\" in the project file cannot be read: it is none of D, L, T")))
        << qPrintable(told.front());
}

// A header that cannot be read (a kind none of the writer's letters, a lower-case letter, "O"
// outside an own-weight header, no load number) was taken for a stray value line and dropped with
// its lines, or its lines set the load before it. It is kept with the lines numbered for it, the
// loads are not analysed while it is, the next load is read as itself, and writing gives every
// line back as read (the loads around it take other numbers).
TEST(LoadLines, HeaderThatCannotBeReadIsKeptWithItsLines)
{
    const struct {
        const char* header;
        const char* why;
    } rows[] = {
        {"ld2ud [new load]", "load kind \"u\" is none of U, R, V, P"},
        {"ld2XD [new load]", "load kind \"X\" is none of U, R, V, P"},
        {"ld2dD [new load]", "load kind \"d\" is none of U, R, V, P"},
        {"ld2wL [new load]", "load kind \"w\" is none of U, R, V, P"},
        {"ld15xD [new load]", "load kind \"x\" is none of U, R, V, P"},
        {"ld2QD", "load kind \"Q\" is none of U, R, V, P"},
        // The own weight is read only from an own-weight header, and only as the writer writes it.
        {"ld2OD [new load]", "load kind \"O\" is none of U, R, V, P"},
        {"ld2PD [ow load]", "load kind \"P\" is none of U, R, O for an own weight"},
        {"ld2?L [ow load]", "load kind \"?\" is none of U, R, O for an own weight"},
        {"ld2\x1B"
         "D [new load]",
         "load kind \"#27\" is none of U, R, V, P"},
        {"ldUD [new load]", "has no load number"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.header);
        test::RecordingPrompts prompts;
        TBeamLoadList l;
        l.SetOwnerId(3);
        l.SetSpan(6.0);
        const QString header = QString::fromLatin1(r.header);
        const QString n = LoadLineNumber(header);
        const QStringList kept = {header, QStringLiteral("ld%1de [load desc]=Other").arg(n),
                                  QStringLiteral("ld%1w1 [load]=5").arg(n)};
        const QString next = n == QLatin1String("2") ? QStringLiteral("3") : QStringLiteral("2");
        const QStringList lines = QStringList{QString(), QStringLiteral("ld1UD [new load]"),
                                              QStringLiteral("ld1de [load desc]=Floor dead"),
                                              QStringLiteral("ld1w1 [load]=3"), QString()} +
                                  kept +
                                  QStringList{QString(), QStringLiteral("ld%1UL [new load]").arg(next),
                                              QStringLiteral("ld%1de [load desc]=Floor live").arg(next),
                                              QStringLiteral("ld%1w1 [load]=2").arg(next), QString()};
        EXPECT_TRUE(Read(l, lines).isEmpty());
        // The loads around it are read as themselves; its lines set neither.
        ASSERT_EQ(l.Count(), 2);
        EXPECT_EQ(l.Load(0)->Ld1XP(), QStringLiteral("3"));
        EXPECT_EQ(l.Load(0)->LdName(), QStringLiteral("Floor dead"));
        EXPECT_EQ(l.Load(1)->Ld1XP(), QStringLiteral("2"));
        EXPECT_EQ(l.Load(1)->LdName(), QStringLiteral("Floor live"));
        EXPECT_EQ(l.Load(1)->Dur(), duLive);
        ASSERT_EQ(l.KeptLines().size(), 1u);
        EXPECT_EQ(l.KeptLines().front().lines, kept);
        EXPECT_EQ(l.KeptLines().front().why, QString::fromLatin1(r.why));
        // Told once, naming the item and the line.
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_TRUE(prompts.shown[0].text.startsWith(QStringLiteral("Item 3: the load line \"")))
            << qPrintable(prompts.shown[0].text);
        // Written back as read, and read back into the same.
        EXPECT_EQ(Write(l), lines);
        TBeamLoadList again;
        again.SetSpan(6.0);
        Read(again, lines);
        EXPECT_EQ(Write(again), lines);
    }
}

// A line that belongs to no load read is never given to another: one before any load, or one
// numbered for a load other than the one before it, is kept as read (with the lines numbered as it
// is) and written back where it stood.
TEST(LoadLines, LinesOfNoLoadReadAreKeptWhereTheyStood)
{
    test::RecordingPrompts prompts;
    TBeamLoadList l;
    l.SetSpan(6.0);
    const QStringList lines = {QString(),
                               QStringLiteral("ld4w1 [load]=7"),
                               QString(),
                               QStringLiteral("ld1UD [new load]"),
                               QStringLiteral("ld1de [load desc]=Floor"),
                               QStringLiteral("ld1w1 [load]=3"),
                               QString(),
                               QStringLiteral("ld2de [load desc]=Other"),
                               QStringLiteral("ld2w1 [load]=5"),
                               QString(),
                               QStringLiteral("ld3PL [new load]"),
                               QStringLiteral("ld3de [load desc]=Plant"),
                               QStringLiteral("ld3w1 [load]=4"),
                               QStringLiteral("ld3x1 [start pos]=2"),
                               QString()};
    Read(l, lines);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Load(0)->Ld1XP(), QStringLiteral("3"));
    EXPECT_EQ(l.Load(0)->LdName(), QStringLiteral("Floor"));
    EXPECT_EQ(l.Load(1)->Ld1XP(), QStringLiteral("4"));
    ASSERT_EQ(l.KeptLines().size(), 2u);
    EXPECT_EQ(l.KeptLines()[0].why, QStringLiteral("it comes before any load"));
    EXPECT_EQ(l.KeptLines()[1].lines,
              QStringList({QStringLiteral("ld2de [load desc]=Other"), QStringLiteral("ld2w1 [load]=5")}));
    EXPECT_EQ(l.KeptLines()[1].why,
              QStringLiteral("it is numbered for load \"2\", and the load before it is \"1\""));
    EXPECT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(Write(l), lines);
}

// A line of a load read whose key is none of the writer's, or that holds no value, was dropped (or
// read as nothing): it is kept on its load, which is counted nowhere naming the line, and written
// back after the load's lines under the number the load is written with.
TEST(LoadLines, LineOfALoadThatCannotBeReadIsKeptOnTheLoad)
{
    for (const char* odd : {"zz=4", "w3 [load]=2", "w1", "de", "x1 [start pos]"}) {
        SCOPED_TRACE(odd);
        test::RecordingPrompts prompts;
        TBeamLoadList l;
        l.SetOwnerId(5);
        l.SetSpan(6.0);
        const QString line = QStringLiteral("ld7") + QString::fromLatin1(odd);
        Read(l, {QStringLiteral("ld7UD [new load]"), QStringLiteral("ld7de [load desc]=Floor"),
                 QStringLiteral("ld7w1 [load]=3"), line});
        ASSERT_EQ(l.Count(), 1);
        EXPECT_TRUE(l.KeptLines().empty());
        EXPECT_EQ(l.Load(0)->Ld1XP(), QStringLiteral("3"));
        EXPECT_EQ(l.Load(0)->Data().UnreadLines, QStringList{line});
        EXPECT_TRUE(l.Load(0)->IsInvalid());
        EXPECT_TRUE(l.Load(0)->InvalidReason().contains(QStringLiteral("line \"%1\"").arg(line)))
            << qPrintable(l.Load(0)->InvalidReason());
        EXPECT_EQ(l.Load(0)->Part(pSpan).unf, 0.0);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_TRUE(prompts.shown[0].text.startsWith(QStringLiteral("Item 5, load 1: the line \"")));
        const QStringList written = Write(l);
        ASSERT_GE(written.size(), 5);
        EXPECT_EQ(written[4], QStringLiteral("ld1") + QString::fromLatin1(odd));
        TBeamLoadList again;
        again.SetSpan(6.0);
        Read(again, written);
        EXPECT_EQ(Write(again), written);
    }
}

// A duration refused on reading is written back as it was read, and read back into the same refusal.
// A refused header holding "[" lost the text after its duration on save ("ld1UX [new load]
// extra [words]" came back as "ld1UX [new load]"): the header goes back whole.
TEST(LoadLines, RefusedDurationIsWrittenBackAsRead)
{
    test::RecordingPrompts prompts;
    for (const char* header :
         {"ld1UX [new load]", "ld1UQ [new load]", "ld1U [new load]", "ld1UX [new load] extra [words]",
          "ld1U[D] [new load] more", "ld1OX [ow load] kept"}) {
        TBeamLoadList l;
        l.SetSpan(6.0);
        Read(l, {QString::fromLatin1(header), QStringLiteral("ld1de [load desc]=Floor"),
                 QStringLiteral("ld1w1 [load]=3")});
        ASSERT_EQ(l.Count(), 1);
        EXPECT_EQ(l.Load(0)->Ld1XP(), QStringLiteral("3")); // its other lines are read
        const QStringList lines = Write(l);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[1], QString::fromLatin1(header));
        TBeamLoadList again;
        again.SetSpan(6.0);
        Read(again, lines);
        EXPECT_EQ(Write(again), lines);
    }
}

TEST(LoadLines, ValueLinesSetTheLastLoad)
{
    test::RecordingPrompts prompts;
    TBeamLoadList l;
    l.SetSpan(6.0);
    Read(l, {QStringLiteral("ld1UD [new load]"), QStringLiteral("ld1x1 [start pos]=L/2"),
             QStringLiteral("ld1de [load desc]=  abcdefghijklmnopqrstuvwxyz"),
             QStringLiteral("ld1w1 [load]=3")});
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Load(0)->FromXP(), QStringLiteral("0")); // a full UDL keeps its positions
    // The description is kept whole (one brought forward can be longer than the grid's 24).
    EXPECT_EQ(l.Load(0)->LdName(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(l.Load(0)->Ld1XP(), QStringLiteral("3"));

    // Lines of other owners are left alone; every "ld" line is consumed.
    QString other = QStringLiteral("ox1 [opening]=3");
    l.Process(other);
    EXPECT_EQ(other, QStringLiteral("ox1 [opening]=3"));
    EXPECT_TRUE(prompts.shown.empty());
}

// A value with a decimal comma was kept marked "?" and written back with the mark; it is now kept
// as read, refused as an expression (the load grid says it holds a decimal comma), and written
// back as read, never as "25".
TEST(LoadLines, ValueWithADecimalCommaIsKeptAsReadAndRefused)
{
    test::RecordingPrompts prompts;
    TBeamLoadList l;
    l.SetOwnerId(7);
    l.SetSpan(6.0);
    QStringList rest = Read(l, {QStringLiteral("ld1RD [new load]"), QStringLiteral("ld1w1 [load]=2,5"),
                                QStringLiteral("ld1x1 [start pos]=0"), QStringLiteral("ld1x2 [end pos]=4"),
                                QStringLiteral("ld2PD [new load]"), QStringLiteral("ld2w1 [load]=5"),
                                QStringLiteral("ld2x1 [start pos]=3")});
    EXPECT_TRUE(rest.isEmpty());
    ASSERT_EQ(l.Count(), 2); // the read went on
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(l.Load(0)->Ld1XP(), QStringLiteral("2,5"));
    EXPECT_EQ(l.Load(0)->ThruXP(), QStringLiteral("4"));
    EXPECT_EQ(l.Load(1)->Ld1XP(), QStringLiteral("5"));
    {
        QuietLoadMessages quiet;
        EXPECT_EQ(l.Load(0)->InvalidReason(),
                  QStringLiteral("invalid load expression: a decimal comma (decimals are written with \".\")"));
        EXPECT_TRUE(l.Load(1)->InvalidReason().isEmpty());
    }

    // Written again it keeps its characters (never "25") and reads back the same.
    const QStringList lines = Write(l);
    EXPECT_TRUE(lines.contains(QStringLiteral("ld1w1 [load]=2,5")));
    TBeamLoadList again;
    again.SetSpan(6.0);
    Read(again, lines);
    EXPECT_EQ(again.Load(0)->Ld1XP(), QStringLiteral("2,5"));
}

TEST(LoadLines, ValueLineBeforeAnyLoadIsKeptWithAWarning)
{
    test::RecordingPrompts prompts;
    TBeamLoadList l;
    l.SetSpan(6.0);
    QString line = QStringLiteral("ld1w1 [load]=3");
    l.Process(line);
    EXPECT_TRUE(line.isEmpty());
    EXPECT_EQ(l.Count(), 0);
    ASSERT_EQ(l.KeptLines().size(), 1u);
    EXPECT_EQ(l.KeptLines().front().lines, QStringList{QStringLiteral("ld1w1 [load]=3")});
    EXPECT_EQ(prompts.shown.size(), 1u);
}

TEST(LoadLines, EmptyLineIsAProgrammingError)
{
    TBeamLoadList l;
    QString empty;
    try {
        l.Process(empty);
        FAIL() << "no assertion";
    } catch (const TItemAssertion& e) {
        EXPECT_EQ(e.text(), QStringLiteral("TBeamLoadList.Process nul string"));
    }
}

TEST(LoadLines, SpanCrossingZeroRemakesEveryLoadAsTheNewShapesKind)
{
    test::RecordingPrompts prompts;
    TBeamLoadList l;
    l.SetSpan(0.0);
    Read(l, {QStringLiteral("ld1RD [new load]"), QStringLiteral("ld1w1 [load]=2"),
             QStringLiteral("ld1x1 [start pos]=0"), QStringLiteral("ld1x2 [end pos]=1.5"),
             QStringLiteral("ld2PL [new load]"), QStringLiteral("ld2w1 [load]=3"),
             QStringLiteral("ld2x1 [start pos]=1.5")});
    EXPECT_EQ(KindOf(l.Load(0)), typeid(TCantLoadRL));
    EXPECT_EQ(KindOf(l.Load(1)), typeid(TCantLoadPL));
    l.SetSpan(5.0);
    EXPECT_EQ(KindOf(l.Load(0)), typeid(TBeamLoadRL));
    EXPECT_EQ(KindOf(l.Load(1)), typeid(TBeamLoadPL));
    EXPECT_EQ(l.Load(1)->FromXP(), QStringLiteral("1.5"));
    l.SetSpan(0.0);
    EXPECT_EQ(KindOf(l.Load(0)), typeid(TCantLoadRL));
    EXPECT_EQ(KindOf(l.Load(1)), typeid(TCantLoadPL));
}

// A full-span UDL read on a member of span 0 has no length there: it is kept as the UDL it was
// written as (no message, it fails when worked out) and is written back the same. A uniform load
// that carries its own positions is the part UDL an older file wrote that way.
TEST(LoadLines, UdlOnMemberWithoutSpanKeptAsWritten)
{
    test::RecordingPrompts prompts;
    TBeamLoadList l;
    l.SetSpan(0.0);
    const QStringList udl{QString(), QStringLiteral("ld1UD [new load]"),
                          QStringLiteral("ld1de [load desc]=Floor"), QStringLiteral("ld1w1 [load]=10"),
                          QString()};
    EXPECT_TRUE(Read(l, udl).isEmpty());
    ASSERT_EQ(l.Count(), 1);
    l.RedoAll();
    EXPECT_EQ(l.Load(0)->InvalidReason(), QStringLiteral("enter a UDL on a cantilever as a part UDL"));
    EXPECT_EQ(Write(l), udl);
    EXPECT_TRUE(prompts.shown.empty());

    TBeamLoadList older;
    older.SetSpan(0.0);
    Read(older, {QStringLiteral("ld1UD [new load]"), QStringLiteral("ld1w1 [load]=4"),
                 QStringLiteral("ld1x1 [start pos]=0"), QStringLiteral("ld1x2 [end pos]=3")});
    older.RedoAll();
    ASSERT_EQ(older.Count(), 1);
    EXPECT_EQ(older.Load(0)->TypChar(), QLatin1Char('R'));
    EXPECT_FALSE(older.Load(0)->IsInvalid()) << older.Load(0)->InvalidReason().toStdString();
    // 4 kN/m over 3 m: the root carries 12 kN.
    EXPECT_NEAR(older.ReactR1(eqNoFactor), 12.0, 1e-9);
}

// A span that could not be read gives no extents: the own weight keeps the positions and the
// header it was read with.
TEST(LoadLines, OwnWeightOverUnknownSpanKeptAsRead)
{
    test::RecordingPrompts prompts;
    for (const char* head : {"ld1RD [ow load]", "ld1UD [ow load]"}) {
        const bool full = QString::fromLatin1(head).startsWith(QLatin1String("ld1U"));
        const QStringList lines{QString(),
                                QString::fromLatin1(head),
                                QStringLiteral("ld1de [load desc]=o.w."),
                                QStringLiteral("ld1w1 [load]=0.25"),
                                QStringLiteral("ld1x1 [start pos]=0"),
                                full ? QStringLiteral("ld1x2 [end pos]=L")
                                     : QStringLiteral("ld1x2 [end pos]=7.500"),
                                QString(),
                                QStringLiteral("ld2PD [new load]"),
                                QStringLiteral("ld2de [load desc]=Parapet"),
                                QStringLiteral("ld2w1 [load]=4"),
                                QStringLiteral("ld2x1 [start pos]=7.5"),
                                QString()};
        TBeamLoadList l;
        l.SetSpanUnknown();
        EXPECT_TRUE(Read(l, lines).isEmpty());
        l.OWLoad(true);
        l.RedoAll();
        EXPECT_EQ(Write(l), lines) << head;
    }
}

// A start position the engineer never touched (its line is absent from the file) takes the
// default with its message; one given blank (the line present but empty, or a record entered
// with it blank) is never replaced: the load fails and the blank is written back.
TEST(LoadLines, BlankStartTakesTheDefaultOnlyWhenUntouched)
{
    struct Row {
        const char* what;
        double span;
        QStringList lines;
        const char* startAfter;
        const char* reason; // empty: the load is analysed
        int messages;
    } rows[] = {
        {"point load, no start line",
         6.0,
         {QStringLiteral("ld1PD [new load]"), QStringLiteral("ld1w1 [load]=10")},
         "L/2 ?",
         "",
         1},
        {"point load, start line empty",
         6.0,
         {QStringLiteral("ld1PD [new load]"), QStringLiteral("ld1w1 [load]=10"),
          QStringLiteral("ld1x1 [start pos]=")},
         "",
         "start position not entered",
         0},
        {"cantilever point load, start line empty",
         0.0,
         {QStringLiteral("ld1PD [new load]"), QStringLiteral("ld1w1 [load]=10"),
          QStringLiteral("ld1x1 [start pos]=")},
         "",
         "start position not entered",
         0},
        {"cantilever part UDL, no start line",
         0.0,
         {QStringLiteral("ld1RD [new load]"), QStringLiteral("ld1w1 [load]=4"),
          QStringLiteral("ld1x2 [end pos]=3")},
         "0 ?",
         "",
         1},
        {"cantilever part UDL, start line empty",
         0.0,
         {QStringLiteral("ld1RD [new load]"), QStringLiteral("ld1w1 [load]=4"),
          QStringLiteral("ld1x1 [start pos]="), QStringLiteral("ld1x2 [end pos]=3")},
         "",
         "start position not entered",
         0},
    };
    for (const Row& r : rows) {
        test::RecordingPrompts prompts;
        TBeamLoadList l;
        l.SetSpan(r.span);
        Read(l, r.lines);
        l.RedoAll();
        ASSERT_EQ(l.Count(), 1) << r.what;
        EXPECT_EQ(l.Load(0)->FromXP(), QString::fromLatin1(r.startAfter)) << r.what;
        EXPECT_EQ(l.Load(0)->InvalidReason(), QString::fromLatin1(r.reason)) << r.what;
        EXPECT_EQ(static_cast<int>(prompts.shown.size()), r.messages) << r.what;
        if (!*r.reason) {
            EXPECT_NEAR(l.ReactR1(eqNoFactor), r.span > 0.0 ? 5.0 : 12.0, 1e-9) << r.what;
        } else {
            EXPECT_TRUE(Write(l).contains(QStringLiteral("ld1x1 [start pos]="))) << r.what;
        }
    }
    // An entered record with the position left blank is refused the same way.
    test::RecordingPrompts prompts;
    TBeamLoadList entered;
    entered.SetSpan(6.0);
    TCustomBeamLoad* p = entered.AddLoad(Rec('P', duDead, "Post", "10", ""));
    entered.RedoAll();
    EXPECT_EQ(p->FromXP(), QString());
    EXPECT_EQ(p->InvalidReason(), QStringLiteral("start position not entered"));
    EXPECT_TRUE(prompts.shown.empty());
}

} // namespace
} // namespace vt
