// SPDX-License-Identifier: GPL-3.0-or-later
// Beakers that hold two solids at once, as a bench file may bring them (a beaker takes one solid
// by hand, as it always refused sugar in salt water): seeded runs of user actions pour them about,
// dissolve, stir, weigh and bin them, with every rule of the bench checked after each action,
// every solid's dissolved amount against its own saturation among them.
#include <gtest/gtest.h>

#include "BenchModel.h"
#include "KemraForm.h"
#include "RandomBench.h"

namespace {

constexpr std::uint64_t kSeeds[] = {7, 77, 777, 7777};
constexpr int kActions = 4000;

struct Mixture {
    const char* first;
    const char* second;
    ContentCode code;
    Real added[2], undissolved[2];  // ml
};

// Salt lying at the bottom of its solution beside dissolved sugar; potassium nitrate dissolved
// beside copper sulfate lying at the bottom of its.
constexpr Mixture kMixtures[] = {
    {"salt", "sugar", ContentCode::WaterSalt, {20, 10}, {4, 0}},
    {"potassium_nitrate", "copper_sulfate", ContentCode::WaterSolid, {5, 20}, {0, 5}},
};

// Each mixture in a beaker of 100 ml of water of its own.
void PutMixtures(TKemraForm& form) {
    for (const Mixture& m : kMixtures) {
        form.PlaceKind(ItemKind::Beaker);
        const std::vector<ItemId> items = form.Bench().Items();
        Solutes solids;
        const char* names[] = {m.first, m.second};
        for (int i = 0; i < 2; ++i) {
            const Substance* solid = FindSubstance(names[i]);
            *solids.Take(*solid) = {solid, m.added[i], m.undissolved[i]};
        }
        form.Bench().Vessel(items.back())->Fill(m.code, 100, 0, solids);
    }
}

TEST(RandomMixtures, BeakersWithTwoSolidsKeepTheBenchRules) {
    for (const std::uint64_t seed : kSeeds) {
        RandomBench bench;
        PutMixtures(bench.Form());
        const std::vector<Action> actions = MakeActions(seed, kActions);
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (const std::optional<Broken> broken = bench.Play(actions[i])) {
                ADD_FAILURE() << "seed " << seed << ", action " << i << " (" << bench.Done()
                              << "): " << broken->rule << ": " << broken->detail;
                break;
            }
        }
    }
}

}  // namespace
