#pragma once

#include "engine/gfx/Texture.h"
#include "engine/platform/Json.h"
#include "src/kit/ViewBase.h"
#include "src/profile/Config.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class GameObject;
class Transform;

// The sign-in calendar: seven day tiles, one sign-in per local calendar date paying the next
// day of the cycle, or twice as much after a rewarded video. Missed dates cost nothing.
class DailyView : public ViewBase {
public:
    static inline DailyView* instance = nullptr;
    static constexpr int CycleLength = 7;

    struct Rewards {
        Config::PropType pType = Config::PropType::Coin;
        int amount = 0;
        static constexpr auto JsonFields()
        {
            return std::tuple{TW_JSON_FIELD(Rewards, pType), TW_JSON_FIELD(Rewards, amount)};
        }
    };
    struct Day {
        GameObject* dayItem = nullptr;
        std::vector<Rewards> rewards;
        static constexpr auto JsonFields() { return std::tuple{TW_JSON_FIELD(Day, rewards)}; }
    };
    // The authored cycle in "config/daily".
    struct Calendar {
        std::vector<Day> days;
        static constexpr auto JsonFields() { return std::tuple{TW_JSON_FIELD(Calendar, days)}; }
        // Exactly seven days: a missing or malformed file, or one of another length, is a log
        // line and the gaps are filled with a plain day of coins.
        static Calendar Load();
    };

    GameObject* btns = nullptr;
    GameObject* signedTxt = nullptr;
    // Indexed by PropType: coin, ticket, swap, auto-step; each with the tint its picture needs.
    std::array<std::shared_ptr<Sprite>, 4> spType;
    std::array<Color, 4> spTint{};
    // [0] a plain tile, [1] the highlighted one.
    std::array<std::shared_ptr<Sprite>, 2> spBack;
    std::vector<Day> days;
    bool inited = false;
    int dayIndex = 1;

    static DailyView* Build(Transform* canvas);
    // The wall clock's date as the calendar stores it: the culture's short date.
    static std::string TodayText();
    // The step the next sign-in pays, as stored; a value outside 1..7 reads as 1.
    static int StoredDayIndex();
    static bool SignedToday();

    void OnShow() override;
    void RefreshUI();
    void DoSign(bool isDouble);
    void ClickSign();
    void ClickDouble();
    void ClickClose();

    // {"dayIndex", "signed", "days": [{"day", "taken", "highlighted", "rewards"}]} for the QA dump.
    json::Value Dump() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
};

} // namespace tw
