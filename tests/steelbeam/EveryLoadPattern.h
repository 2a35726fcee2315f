#pragma once

// Every load pattern of a beam's loads, by brute force for the tests to hold the program's
// envelopes against: each part of each load that acts (left-hand cantilever, span, right-hand
// cantilever) at its lesser or its greater factor (BS 5950-1 2.4.1, Table 2: dead x1.0 or x1.4,
// imposed x0 or x1.6), every combination: 2^n patterns for n parts.

#include "loads/BeamLoadList.h"
#include "loads/LoadPatterns.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace vt::test
{

inline std::vector<TLoadPattern> EveryLoadPattern(TBeamLoadList& L)
{
    const TLoadPattern all = AllFactoredPattern(L);
    struct Slot {
        std::size_t load, part;
        TLoadFactors f;
    };
    std::vector<Slot> acting;
    for (std::size_t i = 0; i < all.f.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k)
            if (all.acts[i][k])
                acting.push_back({i, k, LoadFactors(*L.Load(static_cast<int>(i)))});
    std::vector<TLoadPattern> out;
    for (unsigned mask = 0; mask < (1u << acting.size()); ++mask) {
        TLoadPattern p = all;
        for (std::size_t j = 0; j < acting.size(); ++j)
            p.f[acting[j].load][acting[j].part] = (mask >> j) & 1u ? acting[j].f.hi : acting[j].f.lo;
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace vt::test
