// A new connection's plate (cleat) length and bolt count follow its supported beam: laid out
// again, with one notice, when the beam changes while they hold the values the program gave them
// and the length does not suit the new beam; kept when the engineer typed them or a project file
// gave them.
//
// The program's layout: the least length on a 10 mm step that passes every check, with the most bolt
// rows that fit it at the pitch. For 305x165x40 UB (D 303.4, data/UKSections.dta), 0.6 D = 182.0 mm,
// which the default 160 mm length fails: 190 mm, which holds two rows of M20 at 70 mm (e1 = 60 mm;
// three would leave 25 mm, below 1.25 x 22 = 27.5 mm for cleats and an end plate, 2d = 40 mm for a
// fin plate), and carries the 10 kN of a new connection. (It was about 0.6 D in 70 mm steps: 240 mm
// with 3 bolts.) Four bolts typed: 3 x 70 + 2 x 27.5 = 265 mm, 270 mm on the step. The support is a
// 203x203x46 UC: the default 152x152x37 UC's flange (154.4 mm wide) leaves cleat bolts 2 x 50 + 6.0 =
// 106 mm apart ((154.4 - 106)/2 = 24.2 mm) closer to its edges than 1.25 x 22 = 27.5 mm
// (Table 29), which fails cleats there at any length.

#include "ConnTestSupport.h"

namespace vt::test
{
namespace
{

class ConnRelay : public ConnTest
{
protected:
    std::vector<RecordingPrompts::Shown> flashes() const
    {
        std::vector<RecordingPrompts::Shown> f;
        for (const auto& m : prompts.shown)
            if (m.kind == RecordingPrompts::Shown::Flash)
                f.push_back(m);
        return f;
    }
};

struct KindCase {
    const char* kind;
    std::unique_ptr<TBaseConnect> (*make)(TItemTypes);
    TItemTypes what;
    const char* word;
};

const KindCase kRelayKinds[] = {
    {"angle cleats",
     [](TItemTypes k) -> std::unique_ptr<TBaseConnect> {
         return std::make_unique<TVTWebCleatConn>(k, 3, 3, woConn);
     },
     WebCleat, "cleats"},
    {"fin plate",
     [](TItemTypes k) -> std::unique_ptr<TBaseConnect> {
         return std::make_unique<TVTFinPlateConn>(k, 3, 3, woConn);
     },
     FinPlate, "fin plate"},
    {"end plate",
     [](TItemTypes k) -> std::unique_ptr<TBaseConnect> {
         return std::make_unique<TVTEndPlateConn>(k, 3, 3, woConn);
     },
     EndPlate, "end plate"},
};

// Every kind: the untouched 160 mm and two bolts become 190 mm and two bolts on a 305x165x40
// UB, with one notice; the connection is then worked out; a further recalculation says nothing.
TEST_F(ConnRelay, UntouchedSizesFollowANewSupportedBeam)
{
    for (const KindCase& k : kRelayKinds) {
        SCOPED_TRACE(k.kind);
        prompts.shown.clear();
        auto c = k.make(k.what);
        c->Data.SupportSecName = QStringLiteral("203x203x46 UC");
        ASSERT_EQ(c->Data.PlateLen, 160);
        ASSERT_EQ(c->Data.Bolt.No, 2);
        ASSERT_NE(c->Data.SupportedSecName, QStringLiteral("305x165x40 UB"));
        c->Check(); // on the default beam: nothing to lay out again
        EXPECT_EQ(c->Data.PlateLen, 160);
        EXPECT_TRUE(flashes().empty());

        c->Data.SupportedSecName = QStringLiteral("305x165x40 UB"); // as the editor's Apply stores it
        c->SetEdited(true);
        c->Check();
        EXPECT_EQ(c->Data.PlateLen, 190);
        EXPECT_EQ(c->Data.Bolt.No, 2);
        EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("cannot be done")))
            << c->PrintLines.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("less than 0.6 x beam depth")));
        c->SetEdited(true);
        c->Check();
        const auto f = flashes();
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(
            f[0].title,
            QStringLiteral("Connection 3: %1 laid out again for 305x165x40 UB").arg(QLatin1String(k.word)));
        EXPECT_EQ(f[0].text, QStringLiteral("190 mm long with 2 bolts (sizes you type are kept)"));
    }
}

// An untouched length that reaches into the new beam's bottom notch does not suit it: laid out
// again alongside the web. Cleats into the web of a 406x178x54 UB, 25 mm below the top, a 30 mm
// bottom notch typed; on a 203x133x25 UB (D 203.2, T 7.8, r 7.6; top notch raised to 23): 160 mm
// passes the lower root (25 + 160 = 185 <= 187.8) but reaches below 203.2 - 30 = 173.2. Laid out:
// from 0.6 D = 121.9, 130 mm with 2 M20 (e1 = 30 >= 27.5; eb = 30 + 203.2 - 185 = 48.2).
TEST_F(ConnRelay, AnUntouchedLengthIntoTheBottomNotchIsLaidOutAgain)
{
    auto c = std::make_unique<TVTWebCleatConn>(WebCleat, 3, 3, woConn);
    c->Data.ConnTo = cnBeamWeb;
    c->Data.SupportSecName = QStringLiteral("406x178x54 UB");
    c->Data.TopCl = 25;
    c->Data.NDB = 30;
    c->Check();
    c->Data.SupportedSecName = QStringLiteral("203x133x25 UB");
    c->SetEdited(true);
    c->Check();
    EXPECT_EQ(c->Data.NDB, 30);
    EXPECT_EQ(c->Data.PlateLen, 130);
    EXPECT_EQ(c->Data.Bolt.No, 2);
    EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("cannot be done")))
        << c->PrintLines.join(QLatin1Char('\n')).toStdString();
}

// What the engineer typed, or a project file gave, stays; a bolt count typed stays with a length
// laid out again; an untouched length that suits the next beam stays untouched. A size a project
// file gives that is the program's own layout for the beam read counts as untouched.
TEST_F(ConnRelay, SizesGivenAreKept)
{
    const struct {
        const char* source;
        void (*give)(TBaseConnect&);
        int length, bolts;
        bool notice;
    } cases[] = {
        {"length typed", [](TBaseConnect& c) { c.Data.PlateLen = 200; }, 200, 2, false},
        {"bolts typed, length untouched", [](TBaseConnect& c) { c.Data.Bolt.No = 4; }, 270, 4, true},
        {"both typed", [](TBaseConnect& c) { c.Data.PlateLen = 280, c.Data.Bolt.No = 4; }, 280, 4, false},
        {"untouched, still suiting the new beam (254x146x31 UB: 0.6 D = 150.8 <= 160 <= d = 219.0, "
         "20 + 160 <= 251.4 - 8.6 - 7.6)",
         [](TBaseConnect& c) {
             c.Data.SupportedSecName = QStringLiteral("254x146x31 UB");
             c.SetEdited(true);
             c.Check();
             EXPECT_EQ(c.Data.PlateLen, 160); // kept, and still untouched for the next beam
             EXPECT_EQ(c.Data.Bolt.No, 2);
         },
         190, 2, true},
        {"read from a project file, a length the program does not lay out",
         [](TBaseConnect& c) {
             QString line = QStringLiteral("fl [plate/cleat length]=200");
             c.Process(line);
             c.Check(); // the refresh after the read
         },
         200, 2, false},
        {"read from a project file, the new connection's length on the default beam",
         [](TBaseConnect& c) {
             QString line = QStringLiteral("fl [plate/cleat length]=160");
             c.Process(line);
             c.Check(); // the refresh after the read
         },
         190, 2, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.source);
        prompts.shown.clear();
        TVTWebCleatConn c(WebCleat, 3, 3, woConn);
        c.Data.SupportSecName = QStringLiteral("203x203x46 UC");
        c.Check();
        row.give(c);
        c.Data.SupportedSecName = QStringLiteral("305x165x40 UB");
        c.SetEdited(true);
        c.Check();
        EXPECT_EQ(c.Data.PlateLen, row.length);
        EXPECT_EQ(c.Data.Bolt.No, row.bolts);
        EXPECT_EQ(flashes().size(), row.notice ? 1u : 0u);
    }
}

// A copy keeps what the original knows: an untouched copy still follows its beam.
TEST_F(ConnRelay, ACopyOfAnUntouchedConnectionStillFollows)
{
    TVTFinPlateConn c(FinPlate, 3, 3, woConn);
    std::unique_ptr<TBaseItem> item = c.CreateCopy();
    auto* copy = dynamic_cast<TBaseConnect*>(item.get());
    ASSERT_NE(copy, nullptr);
    copy->Data.SupportedSecName = QStringLiteral("305x165x40 UB");
    copy->SetEdited(true);
    copy->Check();
    EXPECT_EQ(copy->Data.PlateLen, 190);
}

} // namespace
} // namespace vt::test
