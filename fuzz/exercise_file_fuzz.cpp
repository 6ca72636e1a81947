// SPDX-License-Identifier: GPL-3.0-or-later
// Any text given to the exercise reader either is refused with a message naming the file or gives
// an exercise with a title and at least one goal.
#include <cstdint>
#include <cstdlib>

#include "ExerciseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto read = ParseExercise(text, QStringLiteral("fuzz.json"));
    if (const auto* problem = std::get_if<ExerciseFileProblem>(&read)) {
        if (problem->message.isEmpty() || !problem->Text().startsWith("fuzz.json")) std::abort();
        return 0;
    }
    const Exercise& exercise = std::get<Exercise>(read);
    if (exercise.title.empty() || exercise.goals.empty()) std::abort();
    return 0;
}
