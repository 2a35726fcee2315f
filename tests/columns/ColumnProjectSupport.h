/*
 * Builds a fresh project for each test and resets the process-wide state that items read, so
 * results do not depend on which test ran before. SetUp registers the item kinds first, then makes
 * the fixture's link current and attaches handlers that look items up in the fixture's list. Tests
 * then fill the list through the add helpers or from a file or lines of text, and find items again
 * by position. TearDown empties the list before it detaches the link.
 */
#pragma once

// A project for column item tests: the shipped catalogue, an item list with beams and columns
// registered, the beam and column messages on a main link of its own, a fixed clock, recording
// prompts, and helpers to save, read back and compare project files.

#include "columns/ColumnKinds.h"
#include "columns/ColumnMessages.h"
#include "columns/VTStanchion.h"
#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "fakes/FakeClock.h"
#include "fakes/ReadProject.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamLoadList.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include "ColumnTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt::test
{

class ColumnProject : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { LoadShippedCatalogue(); }
    // A derived fixture must call this before its own set-up. It can then register whStlCol again,
    // so that addColumn and the reader create its own subclass of TVTStanchion.
    void SetUp() override
    {
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
        ASSERT_TRUE(dir.isValid());
        clock.setNow(QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0)));
        // The helpers' values are text with a decimal point, such as "0.85L", so the locale is
        // fixed here.
        SetNumberLocale(NumberLocale::english());
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        ClearPrjLines();
        // A new column starts from the last one calculated, so a leftover default would change the
        // next test's columns.
        FreeDefaultColumnData();
        RegisterBeamKinds(registry);
        RegisterColumnKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
        RegisterColumnMessages(link, items);
        link.setHandler(Msg::wmGetItemType, [this](MsgParam w, MsgParam) -> MsgResult {
            TBaseItem* it = items.ItemId(static_cast<int>(w));
            // An id with no item answers 0.
            return it ? it->What() : 0;
        });
        link.setHandler(Msg::wmGetItem, [this](MsgParam w, MsgParam) -> MsgResult {
            return ObjectResult(items.ItemId(static_cast<int>(w)));
        });
    }
    void TearDown() override
    {
        // Items go while the link is still current, so any message sent during their removal can
        // be answered.
        items.ZapItems();
        ClearPrjLines();
        // The link is a member of this fixture, so the global pointer must not outlive it.
        MainLink::setCurrent(nullptr);
        SetOtherItemReaction({});
        FreeDefaultColumnData();
    }

    // A beam of `span` m with a dead and a live UDL (kN/m).
    TBeam* addBeam(double span, const QString& location, const char* dead, const char* live)
    {
        auto* b = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
        EXPECT_NE(b, nullptr) << qPrintable(items.LastCreateError());
        b->Loads().SetSpan(span);
        b->SetLocation(location);
        // Dead goes in first, so Load(0) is the dead load; tests that raise it rely on this order.
        b->Loads().AddLoad(beamUdl(duDead, "Dead", dead));
        b->Loads().AddLoad(beamUdl(duLive, "Live", live));
        return b;
    }
    static TBeamLoadRec beamUdl(TLoadDur dur, const char* name, const char* value)
    {
        TBeamLoadRec r{};
        r.TypChr = QLatin1Char('U');
        r.Dur = dur;
        r.LdName = QString::fromLatin1(name);
        r.Ld1XP = QString::fromLatin1(value);
        return r;
    }

    // A dead point load on `b`: `value` (a reaction brought forward, "#1R2D") at `at` m from R1.
    static void addDeadPointLoad(TBeam& b, const char* name, const char* value, const char* at)
    {
        TBeamLoadRec p{};
        p.TypChr = QLatin1Char('P');
        p.Dur = duDead;
        p.LdName = QString::fromLatin1(name);
        p.Ld1XP = QString::fromLatin1(value);
        p.FromXP = QString::fromLatin1(at);
        b.Loads().AddLoad(p);
    }

    TVTStanchion* addColumn(const QString& location, float lengthM, const char* effLen)
    {
        auto* c = dynamic_cast<TVTStanchion*>(items.CreateItem(whStlCol));
        EXPECT_NE(c, nullptr) << qPrintable(items.LastCreateError());
        // EXPECT_NE does not stop the test, so callers must check for null themselves.
        if (!c)
            return nullptr;
        c->Loads->Location = location;
        c->Loads->SetLengthm(lengthM);
        c->Loads->SetEffLenXPMajor(QString::fromLatin1(effLen));
        c->Loads->SetEffLenXPMinor(QString::fromLatin1(effLen));
        return c;
    }
    static TBaseColLoad* addLoad(TBaseStanchion& c, const char* name, char at, TLoadDur dur, const char* load,
                                 const char* offset = "")
    {
        TBaseColLoad* ld = c.Loads->AddLoad();
        ld->SetLdName(QString::fromLatin1(name));
        ld->SetActsAt(QLatin1Char(at));
        ld->SetDur(dur);
        ld->SetLoadXP(QString::fromLatin1(load));
        ld->SetOffsetXP(QString::fromLatin1(offset));
        return ld;
    }

    // Replaces the list's items, so fetch them again by index afterwards.
    bool readInto(const QString& path) { return vt::test::ReadProjectInto(items, path); }
    // Reads the lines of one project block (item header first) through the program's reader.
    void readLines(const QStringList& lines)
    {
        for (const QString& l : lines)
            AppendPrjLine(l);
        ProcessCommandLines(items);
    }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened gives the same empty array as an empty file, so assert the
        // save first.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The index is a position from 0, not an item id: after two beams, item 3 is column(2). A beam
    // at that position gives null.
    TVTStanchion* column(int index) const { return dynamic_cast<TVTStanchion*>(items.GetItem(index)); }

    QTemporaryDir dir;
    FakeClock clock;
    RecordingPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    // Must stay declared after registry, which it is constructed with and which has to outlive it.
    TItemList items{registry};
};

} // namespace vt::test
