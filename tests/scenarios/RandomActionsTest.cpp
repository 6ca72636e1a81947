// SPDX-License-Identifier: GPL-3.0-or-later
// Long seeded sequences of user actions on the bench, with the bench's rules checked after every
// one. A failing run is cut down to the fewest actions that still break the same rule, and
// printed with the seed, so that it can be played again.
//
//   KEMRA_RANDOM_SEED=n      play only this seed (any 64-bit number)
//   KEMRA_RANDOM_ACTIONS=n   actions per seed
//   KEMRA_RANDOM_SHARD=i/n   play only every n-th seed of the fixed set, from the i-th (0-based)
//   KEMRA_RANDOM_KEEP=i,j,…  play only these actions of the seed's sequence
//   KEMRA_RANDOM_TRACE=1     print each action with the items on the bench after it
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sstream>

#include "RandomBench.h"
#include "RandomCrash.h"
#include "RandomShrink.h"
#include "TestSupport.h"

namespace {

// The fixed set every run plays: 300 000 actions in all. New seeds each run would make a
// failure hard to play again; seeds found failing in longer runs join the set instead.
constexpr std::uint64_t kSeeds[] = {1,   2,   3,   5,    8,    13,   21,       34,
                                    55,  89,  6,   144,  211,  233,  377,      610,
                                    987, 1597, 2584, 4181, 6765, 10946, 17711, 28657,
                                    46368, 75025, 121393, 196418, 20261216, 0xfedcba9876543210};
constexpr int kActionsPerSeed = 10000;

// A number from the environment: all of it a number in range, or the run stops with the reason.
template <class Number>
std::optional<Number> EnvNumber(const char* name) {
    const char* text = std::getenv(name);
    if (!text || !*text) return std::nullopt;
    Number value{};
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error == std::errc::result_out_of_range) {
        ADD_FAILURE() << name << "=" << text << " is out of range";
        throw std::invalid_argument(name);
    }
    if (error != std::errc() || stop != end) {
        ADD_FAILURE() << name << "=" << text << " is not a whole number";
        throw std::invalid_argument(name);
    }
    return value;
}

std::vector<std::uint64_t> Seeds() {
    if (auto seed = EnvNumber<std::uint64_t>("KEMRA_RANDOM_SEED")) return {*seed};
    std::vector<std::uint64_t> seeds(std::begin(kSeeds), std::end(kSeeds));
    if (const char* shard = std::getenv("KEMRA_RANDOM_SHARD")) {
        const QStringList parts = QString::fromLatin1(shard).split('/');
        bool indexOk = false, countOk = false;
        const int index = parts.value(0).toInt(&indexOk), count = parts.value(1).toInt(&countOk);
        if (parts.size() != 2 || !indexOk || !countOk || count < 1 || index < 0 || index >= count) {
            ADD_FAILURE() << "KEMRA_RANDOM_SHARD=" << shard << " is not i/n with 0 <= i < n";
            throw std::invalid_argument("KEMRA_RANDOM_SHARD");
        }
        std::vector<std::uint64_t> mine;
        for (std::size_t i = std::size_t(index); i < seeds.size(); i += std::size_t(count))
            mine.push_back(seeds[i]);
        return mine;
    }
    return seeds;
}

int ActionsPerSeed() {
    return EnvNumber<int>("KEMRA_RANDOM_ACTIONS").value_or(kActionsPerSeed);
}

std::vector<int> Kept(int count) {
    std::vector<int> indices;
    if (const char* text = std::getenv("KEMRA_RANDOM_KEEP")) {
        for (const QString& part : QString::fromLatin1(text).split(',', Qt::SkipEmptyParts))
            indices.push_back(part.trimmed().toInt());
        return indices;
    }
    for (int i = 0; i < count; ++i) indices.push_back(i);
    return indices;
}

// Plays the actions at these indices of the sequence on a fresh bench, up to the first broken
// rule. `log` receives what each action did.
std::optional<Broken> Replay(const std::vector<Action>& actions, const std::vector<int>& indices,
                             std::vector<std::string>* log = nullptr) {
    RandomBench bench;
    for (const int i : indices) {
        std::optional<Broken> broken = bench.Play(actions[std::size_t(i)]);
        if (log) log->push_back(bench.Done());
        if (broken) return broken;
    }
    return std::nullopt;
}

std::optional<std::string> BrokenRule(const std::vector<Action>& actions,
                                      const std::vector<int>& indices) {
    const std::optional<Broken> broken = Replay(actions, indices);
    if (!broken) return std::nullopt;
    return broken->rule;
}

std::string Report(std::uint64_t seed, const std::vector<Action>& actions,
                   const std::vector<int>& failing) {
    const std::string rule = *BrokenRule(actions, failing);
    const std::vector<int> shortest = Shrink(failing, rule, [&](const std::vector<int>& indices) {
        return BrokenRule(actions, indices);
    });
    std::vector<std::string> log;
    const std::optional<Broken> broken = Replay(actions, shortest, &log);
    std::ostringstream text;
    text << "seed " << seed << " breaks \"" << rule << "\" after " << failing.size()
         << " actions; the shortest run that breaks it has " << shortest.size() << ":\n";
    std::ostringstream keep;
    for (std::size_t i = 0; i < shortest.size(); ++i) {
        keep << (i ? "," : "") << shortest[i];
        text << "  #" << shortest[i] << ": " << (i < log.size() ? log[i] : "?") << "\n";
    }
    if (broken) text << "  -> " << broken->rule << ": " << broken->detail;
    text << "\nplay it again with KEMRA_RANDOM_SEED=" << seed
         << " KEMRA_RANDOM_KEEP=" << keep.str();
    return text.str();
}

TEST(RandomActions, BenchRulesHoldThroughLongSeededRuns) {
    const int count = ActionsPerSeed();
    for (const std::uint64_t seed : Seeds()) {
        const std::vector<Action> actions = MakeActions(seed, count);
        const std::vector<int> indices = Kept(count);
        std::optional<std::vector<int>> failing;
        {
            RandomBench bench;
            ArmCrashCutter(seed);
            for (std::size_t i = 0; i < indices.size() && !failing; ++i) {
                SetCrashPoint(int(i));
                // What a crash cuts short never gets printed after it.
                if (std::getenv("KEMRA_RANDOM_TRACE")) qInfo("#%d:", indices[i]);
                if (bench.Play(actions[std::size_t(indices[i])]))
                    failing.emplace(indices.begin(), indices.begin() + std::ptrdiff_t(i) + 1);
            }
            DisarmCrashCutter();
        }
        if (failing) ADD_FAILURE() << Report(seed, actions, *failing);
    }
}

// Plays a run in a child process; whether it crashed, and what it printed.
struct ChildRun {
    bool crashed = false;
    QString output;
};

ChildRun PlayInChild(std::uint64_t seed, const std::vector<int>& run, bool trace) {
    QStringList keep;
    for (const int i : run) keep << QString::number(i);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("KEMRA_RANDOM_CRASH_AT");
    env.insert("KEMRA_RANDOM_CHILD", "1");
    env.insert("KEMRA_RANDOM_SEED", QString::number(seed));
    env.insert("KEMRA_RANDOM_KEEP", keep.join(','));
    if (trace) env.insert("KEMRA_RANDOM_TRACE", "1");
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=RandomActions.BenchRulesHoldThroughLongSeededRuns"});
    // A run that hangs counts as not crashing.
    if (!child.waitForFinished(10 * 60 * 1000)) child.kill();
    child.waitForFinished();
    return {child.exitStatus() == QProcess::CrashExit, QString::fromUtf8(child.readAll())};
}

// Started by a crashed run (see RandomCrash.h), with the seed and the position it crashed at.
TEST(RandomActions, CutsACrashingRunDown) {
    const std::optional<int> at = EnvNumber<int>("KEMRA_RANDOM_CRASH_AT");
    if (!at) GTEST_SKIP() << "runs only when a run of random actions has crashed";
    const std::uint64_t seed = Seeds().front();
    std::vector<int> failing = Kept(ActionsPerSeed());
    failing.resize(std::min(failing.size(), std::size_t(*at + 1)));
    const std::vector<int> shortest = Shrink(
        failing, "crash",
        [&](const std::vector<int>& run) -> std::optional<std::string> {
            if (PlayInChild(seed, run, false).crashed) return "crash";
            return std::nullopt;
        },
        400);
    QStringList keep;
    for (const int i : shortest) keep << QString::number(i);
    ADD_FAILURE() << "seed " << seed << " crashes after " << failing.size()
                  << " actions; the shortest run that crashes has " << shortest.size()
                  << ", played with KEMRA_RANDOM_SEED=" << seed
                  << " KEMRA_RANDOM_KEEP=" << keep.join(',').toStdString() << ":\n"
                  << PlayInChild(seed, shortest, true).output.toStdString();
}

TEST(RandomActions, ShrinkingKeepsOnlyTheActionsThatBreakTheRule) {
    // Breaks "pair" when both 17 and 42 are played, "one" when 17 alone is.
    const BreaksRule breaks = [](const std::vector<int>& run) -> std::optional<std::string> {
        const bool a = std::count(run.begin(), run.end(), 17) > 0;
        const bool b = std::count(run.begin(), run.end(), 42) > 0;
        if (a && b) return "pair";
        if (a) return "one";
        return std::nullopt;
    };
    std::vector<int> all(60);
    for (int i = 0; i < 60; ++i) all[std::size_t(i)] = i;
    EXPECT_EQ(Shrink(all, "pair", breaks), (std::vector<int>{17, 42}));
    EXPECT_EQ(Shrink(all, "one", breaks), (std::vector<int>{17}));
}

TEST(RandomActions, ARunPlaysTheSameEveryTime) {
    const std::vector<Action> actions = MakeActions(4242, 400);
    std::vector<int> all(actions.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = int(i);
    std::vector<std::string> first, second;
    Replay(actions, all, &first);
    Replay(actions, all, &second);
    EXPECT_EQ(first, second);
}

}  // namespace
