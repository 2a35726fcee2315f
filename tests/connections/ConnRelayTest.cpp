// A new connection's plate (cleat) length and bolt count follow its supported beam: laid out
// again, with one notice, when the beam changes while they hold the values the program gave them
// and the length does not suit the new beam; kept when the engineer typed them or a project file
// gave them.
//
// The program's layout for a beam of depth D: a = trunc(6 D) div 10; length =
// trunc((a - 100) / 70) x 70 + 170; bolts = (length - 100) div 70 + 1. For 305x165x40 UB
// (D 303.4, data/UKSections.dta): a = 182, length = 240, bolts = 3; 0.6 D = 182 mm, which the
// default 160 mm length fails.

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

const KindCase kKinds[] = {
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

// Every kind: the untouched 160 mm and two bolts become 240 mm and three bolts on a 305x165x40
// UB, with one notice; the connection is then worked out; a further recalculation says nothing.
TEST_F(ConnRelay, UntouchedSizesFollowANewSupportedBeam)
{
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.kind);
        prompts.shown.clear();
        auto c = k.make(k.what);
        ASSERT_EQ(c->Data.PlateLen, 160);
        ASSERT_EQ(c->Data.Bolt.No, 2);
        ASSERT_NE(c->Data.SupportedSecName, QStringLiteral("305x165x40 UB"));
        c->Check(); // on the default beam: nothing to lay out again
        EXPECT_EQ(c->Data.PlateLen, 160);
        EXPECT_TRUE(flashes().empty());

        c->Data.SupportedSecName = QStringLiteral("305x165x40 UB"); // as the editor's Apply stores it
        c->SetEdited(true);
        c->Check();
        EXPECT_EQ(c->Data.PlateLen, 240);
        EXPECT_EQ(c->Data.Bolt.No, 3);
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
        EXPECT_EQ(f[0].text, QStringLiteral("240 mm long with 3 bolts (sizes you type are kept)"));
    }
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
        {"bolts typed, length untouched", [](TBaseConnect& c) { c.Data.Bolt.No = 4; }, 240, 4, true},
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
         240, 3, true},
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
         240, 3, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.source);
        prompts.shown.clear();
        TVTWebCleatConn c(WebCleat, 3, 3, woConn);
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
    EXPECT_EQ(copy->Data.PlateLen, 240);
}

} // namespace
} // namespace vt::test
