#pragma once

// A beam seen through the main window's messages, for the bearings: span, cantilevers, reactions,
// member count and section of item 7, answered from plain fields.

#include "SteelTestSupport.h"

#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "fakes/RecordingPrompts.h"
#include "loads/ReactionSource.h"
#include "project/ItemTypes.h"
#include "project/StlSection.h"
#include "steelbeam/BearingData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace vt::test
{

// MakeSection and k305x165x40: SteelTestSupport.h.
inline constexpr const char* k356x171x51 =
    "UB,356,171,51,355,171.5,7.4,11.5,10.2,311.6,64.9,14100,968,14.8,3.86,796,896,0.881,36.8,0";
inline constexpr const char* k200x90PFC =
    "PFC,200,90,30,200,90,7,14,12,148,37.9,2520,314,8.16,2.88,252,291,0.957,12.8,3.12";

struct FakeBeam {
    float span = 6.0f, lhCant = 0.0f, rhCant = 0.0f;
    float dead1 = 20.0f, dead2 = 20.0f, live1 = 20.0f, live2 = 20.0f;
    // Worst factored reactions; NaN: 1.4 dead + 1.6 live.
    float worst1 = std::nanf(""), worst2 = std::nanf("");
    int members = 1;
    TStlSection* section = nullptr;
};

class BearingsFixture : public ::testing::Test
{
protected:
    static constexpr int kItem = 7;

    void SetUp() override
    {
        SetNumberLocale(NumberLocale::english());
        ResetBearingDefaults();
        MainLink::setCurrent(&link);
        section = MakeSection(k305x165x40);
        beam.section = section.get();
        auto f = [this](Msg id, float FakeBeam::*field) {
            link.setHandler(id, [this, field](MsgParam w, MsgParam) -> MsgResult {
                return w == kItem ? FloatResult(beam.*field) : FloatMissingResult();
            });
        };
        f(Msg::wmGetBeamSpan, &FakeBeam::span);
        f(Msg::wmGetBeamLHCantLen, &FakeBeam::lhCant);
        f(Msg::wmGetBeamRHCantLen, &FakeBeam::rhCant);
        // This beam's reactions; an earlier item's dead or live reaction as reactionOfOther gives it.
        const auto r = [this](Msg id, float FakeBeam::*field, int end) {
            link.setHandler(id, [this, field, end](MsgParam w, MsgParam) -> MsgResult {
                return w == kItem ? FloatResult(beam.*field) : reactionOfOther(w, end);
            });
        };
        r(Msg::wmGetItemR1Dead, &FakeBeam::dead1, 1);
        r(Msg::wmGetItemR2Dead, &FakeBeam::dead2, 2);
        r(Msg::wmGetItemR1Live, &FakeBeam::live1, 1);
        r(Msg::wmGetItemR2Live, &FakeBeam::live2, 2);
        link.setHandler(Msg::wmGetItemR1Total, [this](MsgParam w, MsgParam) -> MsgResult {
            return w == kItem ? FloatResult(worst(1)) : reactionOfOther(w, 1);
        });
        link.setHandler(Msg::wmGetItemR2Total, [this](MsgParam w, MsgParam) -> MsgResult {
            return w == kItem ? FloatResult(worst(2)) : reactionOfOther(w, 2);
        });
        link.setHandler(Msg::wmGetBeamNoOfSecs,
                        [this](MsgParam w, MsgParam) -> MsgResult { return w == kItem ? beam.members : 0; });
        link.setHandler(Msg::wmGetBeamSectionWidth, [this](MsgParam w, MsgParam) -> MsgResult {
            return w == kItem && beam.section ? FloatResult(beam.section->Width) : 0;
        });
        link.setHandler(Msg::wmGetItemSteelSection, [this](MsgParam w, MsgParam) -> MsgResult {
            return w == kItem ? ObjectResult(beam.section) : 0;
        });
        // This beam and the earlier beams named in otherTotals or notDesigned; no other item.
        link.setHandler(Msg::wmGetItemType, [this](MsgParam w, MsgParam) -> MsgResult {
            const int n = static_cast<int>(w);
            return n == kItem || otherTotals.count(n) || notDesigned.count(n) ? whStlBeam : Nul;
        });
    }
    void TearDown() override
    {
        MainLink::setCurrent(nullptr);
        ResetBearingDefaults();
    }

    float worst(int end) const
    {
        const float w = end == 1 ? beam.worst1 : beam.worst2;
        if (!std::isnan(w))
            return w;
        return end == 1 ? 1.4f * beam.dead1 + 1.6f * beam.live1 : 1.4f * beam.dead2 + 1.6f * beam.live2;
    }
    // Earlier items whose reactions the additional loads may name.
    MsgResult reactionOfOther(MsgParam w, int end) const
    {
        const auto it = otherTotals.find(static_cast<int>(w));
        return it == otherTotals.end() ? FloatMissingResult()
                                       : FloatResult(end == 1 ? it->second : it->second / 2);
    }

    static QString tag(int n) { return QString(QChar(31)) + QChar(n); }

    MainLink link;
    RecordingPrompts prompts;
    std::unique_ptr<TStlSection> section;
    FakeBeam beam;
    std::map<int, float> otherTotals; // item -> R1, dead, live or total (R2 is half of it)
    std::set<int> notDesigned;        // earlier beams that give no reaction
};

} // namespace vt::test
