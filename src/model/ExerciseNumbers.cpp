// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseNumbers.h"

#include <cmath>

namespace {

// FNV-1a, 64 bits: a fixed, published hash, unlike std::hash.
std::uint64_t Fnv1a(std::uint64_t hash, const std::string& bytes) {
    for (const char c : bytes) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and the
        // same name would give another hash there.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// SplitMix64: a small generator with a fixed definition, so a seed always gives the same values.
std::uint64_t Next(std::uint64_t& state) {
    // The state moves on through the reference, so successive calls give successive values.
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::string Replaced(std::string text, const DrawnNumbers& drawn,
                     const std::function<std::string(Real)>& format) {
    for (const auto& [name, value] : drawn) {
        const std::string placeholder = "{" + name + "}";
        const std::string shown = format(value);
        // The search goes on after the inserted text, so a value that contained its own
        // placeholder could not loop for ever.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + shown.size()))
            text.replace(at, placeholder.size(), shown);
    }
    return text;
}

void Replace(Texts& texts, const DrawnNumbers& drawn,
             const std::function<std::string(Real)>& format) {
    for (auto& [language, text] : texts) text = Replaced(text, drawn, format);
}

}  // namespace

std::uint64_t NumberSeed(const std::string& pupil, const std::string& exerciseId) {
    // The zero byte keeps "ab" + "c" apart from "a" + "bc".
    const std::uint64_t offsetBasis = 0xcbf29ce484222325ULL;
    // Each call carries the previous hash on, as if the three strings were one. The zero byte
    // needs the count and character form, since a plain "\0" literal would make an empty string.
    return Fnv1a(Fnv1a(Fnv1a(offsetBasis, pupil), std::string(1, '\0')), exerciseId);
}

// Needs a step above 0 and an upper end no lower than the lower one, because the quotient becomes
// unsigned. Each range uses one draw, so inserting or moving a range changes the values of those
// after it.
DrawnNumbers DrawNumbers(const std::vector<NumberRange>& ranges, std::uint64_t seed) {
    DrawnNumbers drawn;
    std::uint64_t state = seed;
    for (const NumberRange& range : ranges) {
        // Steps counted with a little room, so 5 to 15 by 0.1 has its 101 values.
        const auto steps =
            static_cast<std::uint64_t>(std::floor((range.to - range.from) / range.step + 1e-9L));
        // The 1 added makes the upper end reachable: 5 to 15 by 0.1 has 100 steps, picks run from
        // 0 to 100, and a pick of 37 gives 8.7.
        const std::uint64_t pick = Next(state) % (steps + 1);
        drawn.emplace_back(range.name, range.from + static_cast<Real>(pick) * range.step);
    }
    return drawn;
}

Exercise WithNumbers(Exercise exercise, const DrawnNumbers& drawn,
                     const std::function<std::string(Real)>& format) {
    exercise.drawn = drawn;
    Replace(exercise.title, drawn, format);
    Replace(exercise.statement, drawn, format);
    for (Texts& hint : exercise.hints) Replace(hint, drawn, format);
    for (Goal& goal : exercise.goals) {
        Replace(goal.text, drawn, format);
        // A drawn 8.7 with tolerance 0.2 becomes the bound 8.5 to 8.9. A condition whose name
        // matches no drawn number keeps the bound it had.
        for (Condition& condition : goal.conditions)
            for (const auto& [name, value] : drawn)
                if (condition.number == name)
                    condition.bound = Bound::Around(value, condition.tolerance);
    }
    return exercise;
}

// Repeated names are listed again. The search resumes just after the opening brace, so "{a{b}"
// yields both "a{b" and "b".
std::vector<std::string> PlaceholdersIn(const std::string& text) {
    std::vector<std::string> names;
    for (std::size_t open = text.find('{'); open != std::string::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        names.push_back(text.substr(open + 1, close - open - 1));
    }
    return names;
}
