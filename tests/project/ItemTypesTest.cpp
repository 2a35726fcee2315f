#include "project/ItemTypes.h"

#include "core/Clock.h"
#include "core/NumberLocale.h"
#include "fakes/FakeClock.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace vt
{
namespace
{

// Kind letters of item header lines "Item <n>=<text>", as the project format defines them.
TEST(ItemTypes, KindLettersTable)
{
    struct Row {
        char letter;
        TItemTypes kind;
    };
    const Row rows[] = {
        {'A', whStlCol}, {'B', whStlBeam}, {'S', whStlBeam}, {'T', whStlBeam}, {'E', EndPlate},
        {'F', FinPlate}, {'G', EPSplice},  {'H', FPSplice},  {'J', PTP},       {'L', whLdOnlyBeam},
        {'O', WebHole},  {'U', UTP},       {'W', WebCleat},  {'X', OLE},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ItemTypeFromLetter(QLatin1Char(r.letter)), r.kind) << r.letter;
        // Case-insensitive: "a..." makes a column just as "A..." does.
        EXPECT_EQ(ItemTypeFromLetter(QChar(QLatin1Char(r.letter)).toLower()), r.kind) << r.letter;
    }
    // Every other character names no kind.
    for (char c : {'C', 'D', 'I', 'K', 'M', 'N', 'P', 'Q', 'R', 'V', 'Y', 'Z', '0', '9', ' ', '#', '@', '['})
        EXPECT_EQ(ItemTypeFromLetter(QLatin1Char(c)), Nul) << c;
    EXPECT_EQ(ItemTypeFromLetter(QChar(0x00E1)), Nul); // accented a is not a
    EXPECT_EQ(ItemTypeFromLetter(QChar()), Nul);
}

TEST(ItemTypes, NamesAndWindowKinds)
{
    struct Row {
        TItemTypes kind;
        const char* name;
        TWinOps winOp;
        bool creatable;
    };
    const Row rows[] = {
        {Nul, "???", woUnknown, false},
        {whLdOnlyBeam, "Loads", woLoads, true},
        {whStlBeam, "Steel beam", woLoads, true},
        {whTimBeam, "Timber beam", woUnknown, false},
        {whStlCol, "Column", woStanch, true},
        {UTP, "Text page", woText, true},
        {PTP, "Text page", woText, true},
        {WebHole, "Web opening", woUnknown, false},
        {Conn, "Connection", woUnknown, false},
        {WebCleat, "Web cleat conn", woConn, true},
        {EndPlate, "End plate conn", woConn, true},
        {FinPlate, "Fin plate conn", woConn, true},
        {BeamEPSplice, "Splice", woUnknown, false},
        {FPSplice, "FP splice", woSplice, true},
        {EPSplice, "EP splice", woSplice, true},
        {OLE, "OLE item", woOLE, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ItemTypeName(r.kind), QString::fromLatin1(r.name)) << int(r.kind);
        EXPECT_EQ(ItemTypeWinOp(r.kind), r.winOp) << int(r.kind);
        EXPECT_EQ(ItemTypeIsCreatable(r.kind), r.creatable) << int(r.kind);
    }
    EXPECT_EQ(ItemTypeName(static_cast<TItemTypes>(200)), QStringLiteral("???"));
    // The kind ordinals are stored in files.
    EXPECT_EQ(int(OLE), 20);
    EXPECT_EQ(int(EPSplice), 19);
    EXPECT_EQ(int(whStlCol), 6);
}

TEST(ItemTypes, LoadDurationCodesAndValues)
{
    EXPECT_EQ(LoadDurCode(duDead), QStringLiteral("D"));
    EXPECT_EQ(LoadDurCode(duLive), QStringLiteral("L"));
    EXPECT_EQ(LoadDurCode(duTotal), QStringLiteral("T"));
    EXPECT_EQ(LoadDurCode(duNone), QStringLiteral("-"));
    EXPECT_EQ(LoadDurCode(duBF), QStringLiteral("BF"));
    EXPECT_TRUE(IsDeadCode(QStringLiteral("d")));
    EXPECT_TRUE(IsDeadCode(QStringLiteral("D")));
    EXPECT_FALSE(IsDeadCode(QStringLiteral("D ")));
    EXPECT_FALSE(IsDeadCode(QStringLiteral("L")));

    TDurValueArray a;
    for (TLoadDur d : {duDead, duLive, duTotal, duNone, duBF})
        EXPECT_EQ(a.GetDurVal(d), 0.0f);
    a.SetDurVal(duDead, 12.5f);
    a.SetDurVal(duLive, 7.25f);
    a.SetDurVal(duBF, 5.0f);
    EXPECT_EQ(a.GetDurVal(duDead), 12.5f);
    EXPECT_EQ(a.GetDurVal(duLive), 7.25f);
    // A brought-forward value is already held in its dead and live parts: it always reads 0.
    EXPECT_EQ(a.GetDurVal(duBF), 0.0f);

    TLoadDurs s{duDead, duBF};
    EXPECT_TRUE(s.contains(duBF));
    EXPECT_FALSE(s.contains(duLive));
}

TEST(ItemTypes, FailModeTextsAndSet)
{
    EXPECT_EQ(FailModeText(fmBending), QStringLiteral("bending"));
    EXPECT_EQ(FailModeText(fmBendShear), QStringLiteral("combined bending and shear"));
    EXPECT_EQ(FailModeText(fmCantDef), QStringLiteral("deflection (cantilever)"));
    EXPECT_EQ(FailModeText(fmSN048limit), QStringLiteral("outside SN048b design limits"));
    EXPECT_EQ(FailModeText(fmVierendeel), QStringLiteral("opening Vierendeel capacity inadequate"));
    EXPECT_EQ(FailModeText(fmFurtherCheck), QStringLiteral("further check required"));
    EXPECT_EQ(FailModeText(fmBearing), QStringLiteral("bearing stress on masonry exceeded"));
    EXPECT_EQ(static_cast<int>(fmBearing), 26); // appended after the last mode
    // The opening tee shear mode comes after every older mode, so no mode changes number.
    EXPECT_EQ(static_cast<int>(fmTeeShear), 27);
    EXPECT_EQ(FailModeText(fmTeeShear), QStringLiteral("opening tee shear capacity inadequate"));
    // An input that cannot be read comes after every older mode too.
    EXPECT_EQ(static_cast<int>(fmUnreadInput), 28);
    EXPECT_EQ(FailModeText(fmUnreadInput), QStringLiteral("input cannot be read"));
    // A web opening outside its section's limits comes after every older mode too.
    EXPECT_EQ(static_cast<int>(fmOpeningLimits), 29);
    EXPECT_EQ(FailModeText(fmOpeningLimits), QStringLiteral("opening outside the section's limits"));
    // A bearing that is not designed (no size within the limits, a masonry code not valid) is named
    // as such, apart from a bearing stress exceeded.
    EXPECT_EQ(static_cast<int>(fmBearingNotDesigned), 30);
    EXPECT_EQ(FailModeText(fmBearingNotDesigned), QStringLiteral("bearing not designed"));
    // A web post between web openings that fails, the last mode a TFailModes word holds.
    EXPECT_EQ(static_cast<int>(fmWebPost), 31);
    EXPECT_EQ(FailModeText(fmWebPost), QStringLiteral("web post between openings inadequate"));
    EXPECT_TRUE(FailModeText(static_cast<TFailMode>(32)).isEmpty());

    TFailModes s{fmShear, fmVierendeel};
    EXPECT_EQ(s.bits(), (1u << 2) | (1u << 24));
    s.include(static_cast<TFailMode>(40)); // beyond the word: ignored
    EXPECT_EQ(s.bits(), (1u << 2) | (1u << 24));
    s.exclude(fmShear);
    EXPECT_EQ(s, TFailModes{fmVierendeel});
}

TEST(ItemTypes, UniqueIdCounter)
{
    ResetUniqueIdCounter();
    EXPECT_EQ(NextUniqueId(), 2001);
    EXPECT_EQ(NextUniqueId(), 2002);
    RaiseUniqueIdCounter(5000);
    EXPECT_EQ(NextUniqueId(), 5001);
    RaiseUniqueIdCounter(10); // never lowered
    EXPECT_EQ(NextUniqueId(), 5002);
    ResetUniqueIdCounter();
    EXPECT_EQ(NextUniqueId(), 2001);
}

TEST(ItemTypes, StdLoadName)
{
    SetTextSettingReader([](int id) -> QString {
        if (id == 4228)
            return QStringLiteral("Floor finishes|U|D|1.2");
        if (id == 4229)
            return QStringLiteral("No bar at all");
        if (id == 4267)
            return QStringLiteral("Last|P|L|3");
        if (id == 4268 || id == 4227)
            return QStringLiteral("Not a load|x");
        return {};
    });
    EXPECT_EQ(StdLoadName(0), QStringLiteral("Floor finishes"));
    EXPECT_EQ(StdLoadName(1), QStringLiteral("No bar at all"));
    EXPECT_EQ(StdLoadName(39), QStringLiteral("Last"));
    EXPECT_TRUE(StdLoadName(40).isEmpty());
    EXPECT_TRUE(StdLoadName(-1).isEmpty());
    SetTextSettingReader({});
    EXPECT_TRUE(StdLoadName(0).isEmpty());
}

TEST(ItemTypes, ProjectIdFromStartedDate)
{
    const QRegularExpression shape(QStringLiteral("^VT-\\d{8}-\\d{5}$"));
    struct Row {
        const char* started;
        const char* prefix;
    };
    const Row rows[] = {
        {"5 Mar 2021 by AB", "VT-20210305-"},
        {"05 Mar 2021 by AB", "VT-20210305-"},
        {"17 Dec 1999", "VT-19991217-"},
        {"5 Xyz 2021 by AB", "VT-20210005-"}, // not a month name: month 00
    };
    for (const Row& r : rows) {
        TPRJInfo info;
        info.Started = QString::fromLatin1(r.started);
        const QString id = info.GetProjectId();
        EXPECT_TRUE(id.startsWith(QLatin1String(r.prefix))) << r.started << " -> " << id.toStdString();
        EXPECT_TRUE(shape.match(id).hasMatch()) << id.toStdString();
        EXPECT_EQ(info.GetProjectId(), id); // kept once made
        info.ResetProjectId();
        info.SetProjectId(QStringLiteral("VT-20200101-00042"));
        EXPECT_EQ(info.GetProjectId(), QStringLiteral("VT-20200101-00042"));
    }
}

TEST(ItemTypes, ProjectIdFromTodayWhenNotStarted)
{
    test::FakeClock clock;
    clock.setNow(QDateTime(QDate(2026, 12, 5), QTime(9, 30)));
    TPRJInfo info;
    EXPECT_TRUE(info.GetProjectId().startsWith(QLatin1String("VT-20261205-")));
    EXPECT_TRUE(info.DeadLive());
}

TEST(ItemTypes, ConcreteGrades)
{
    EXPECT_EQ(ConcGradeText(C1620), QStringLiteral("C16/20"));
    EXPECT_EQ(ConcGradeText(C4050), QStringLiteral("C40/50"));
}

} // namespace
} // namespace vt
