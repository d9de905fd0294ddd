#pragma once

#include "engine/platform/Json.h"

#include <vector>

namespace tw {

// Progress of one puzzle level: `id` is the puzzle number minus 1, `g` the group position to
// resume at, `cp` whether it was ever completed.
struct Puzzle {
    int id = 0;
    int g = 0;
    bool cp = false;
    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(Puzzle, id), TW_JSON_FIELD(Puzzle, g), TW_JSON_FIELD(Puzzle, cp)};
    }
};

struct IPuzzle {
    std::vector<Puzzle> puzzles;
    static constexpr auto JsonFields() { return std::tuple{TW_JSON_FIELD(IPuzzle, puzzles)}; }
};

// Progress of one daily task since the last reset: `pg` counted, `gt` reward claimed.
struct TaskProgress {
    int id = 0;
    int pg = 0;
    bool gt = false;
    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(TaskProgress, id), TW_JSON_FIELD(TaskProgress, pg),
                          TW_JSON_FIELD(TaskProgress, gt)};
    }
};

struct TaskData {
    std::vector<TaskProgress> tasks;
    static constexpr auto JsonFields() { return std::tuple{TW_JSON_FIELD(TaskData, tasks)}; }
};

} // namespace tw
