/*
 * Defines the skin and task catalogues as lists of plain records, with JsonFields naming the
 * members that the JSON code handles. Each list type and its record refer to each other, the list
 * holding records and the record using the list's enums, which dictates the order of declarations
 * here.
 */
#pragma once

#include "engine/platform/Json.h"
#include "src/profile/Config.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// Lets ISkin declare its vector before Skin is complete; Skin itself cannot come first, since it
// uses ISkin's enum.
struct Skin;

// The skin catalogue. `sprite` names the skin's picture among the game's art.
struct ISkin {
    enum class SkinUnlockType : std::int32_t { Normal = 0, Puzzle = 1, Coin = 2, Ads = 3 };
    std::vector<Skin> skins;
    static constexpr auto JsonFields();
};

struct Skin {
    int index = 0;
    std::string sprite;
    ISkin::SkinUnlockType unlockType = ISkin::SkinUnlockType::Normal;
    int condition = 0;
    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(Skin, index), TW_JSON_FIELD(Skin, sprite), TW_JSON_FIELD(Skin, unlockType),
                          TW_JSON_FIELD(Skin, condition)};
    }
};

// Defined after Skin is complete. Its return type is deduced, so code that calls it must see this
// definition first.
constexpr auto ISkin::JsonFields() { return std::tuple{TW_JSON_FIELD(ISkin, skins)}; }

struct Task;

// The daily task catalogue. `desc` is a language key whose text holds "{0}" for the condition.
struct ITask {
    enum class TaskType : std::int32_t { Normal = 0, Puzzle = 1, Ads = 2, Spinwheel = 3, Prop = 4, Task = 5 };
    enum class RewardType : std::int32_t { Coin = 0, Ticket = 1, Swap = 2, AutoStep = 3 };
    std::vector<tw::Task> tasks;
    static constexpr auto JsonFields();
};

struct Task {
    int index = 0;
    int condition = 1;
    ITask::TaskType tType = ITask::TaskType::Normal;
    ITask::RewardType rType = ITask::RewardType::Coin;
    std::string sprite;
    int amount = 0;
    std::string desc;
    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(Task, index), TW_JSON_FIELD(Task, condition), TW_JSON_FIELD(Task, tType),
                          TW_JSON_FIELD(Task, rType),  TW_JSON_FIELD(Task, sprite),    TW_JSON_FIELD(Task, amount),
                          TW_JSON_FIELD(Task, desc)};
    }
};

constexpr auto ITask::JsonFields() { return std::tuple{TW_JSON_FIELD(ITask, tasks)}; }

// A task's reward is a prop, numbered as the props are.
constexpr Config::PropType PropOf(ITask::RewardType reward) { return static_cast<Config::PropType>(reward); }
// PropOf is a bare cast, so it holds only while both enums share their numbers; renumbering one of
// these four on one side stops the build instead of paying out the wrong prop.
static_assert(PropOf(ITask::RewardType::Coin) == Config::PropType::Coin &&
              PropOf(ITask::RewardType::Ticket) == Config::PropType::Ticket &&
              PropOf(ITask::RewardType::Swap) == Config::PropType::Swap &&
              PropOf(ITask::RewardType::AutoStep) == Config::PropType::AutoStep);

} // namespace tw
