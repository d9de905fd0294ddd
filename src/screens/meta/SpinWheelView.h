#pragma once

#include "engine/gfx/Texture.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Json.h"
#include "src/kit/ViewBase.h"

#include <array>
#include <memory>
#include <vector>

namespace tw {

class Button;
class GameObject;
class Image;
class Text;
class Transform;

// The prize wheel: one free spin every 24 hours, more after a rewarded video. The wheel turns
// clockwise from a random speed, slows at a constant rate, snaps to the nearest of its eight
// sectors, and the sector's prize waits on the win panel until the player claims it.
class SpinWheelView : public ViewBase {
public:
    static inline SpinWheelView* instance = nullptr;

    struct Prize {
        bool isSwap;
        int count;
    };
    // Sector index -> prize. Sector i sits i x 45 degrees clockwise from the top of the wheel,
    // so a wheel turned to i x 45 degrees shows it under the pointer.
    static constexpr std::array<Prize, 8> Prizes{{{true, 5},
                                                  {false, 2},
                                                  {true, 8},
                                                  {false, 3},
                                                  {true, 10},
                                                  {false, 4},
                                                  {true, 15},
                                                  {false, 6}}};
    static constexpr float SectorAngle = 45;
    static constexpr float SnapSeconds = 0.2f;
    static constexpr int SpinCooldownSeconds = 24 * 60 * 60;

    // The authored speed range in "config/spinwheel".
    struct Speeds {
        float minSpeedOfAnimation = 300;
        float maxSpeedOfAnimation = 540;
        // Degrees a second; at the slowest deceleration a spin from it lasts about 20 s.
        static constexpr float MaxSpeed = 1440;
        static constexpr auto JsonFields()
        {
            return std::tuple{TW_JSON_FIELD(Speeds, minSpeedOfAnimation), TW_JSON_FIELD(Speeds, maxSpeedOfAnimation)};
        }
        // A missing or malformed file, or a range that is not positive, is a log line and the
        // defaults above.
        static Speeds Load();
    };

    int coinsRequiredToSpin = 300;
    Text* requiredCoinsText = nullptr;
    Text* rewardWonText = nullptr;
    Image* rewardWonImage = nullptr;
    Button* spinADButton = nullptr;
    Button* backButton = nullptr;
    GameObject* winObj = nullptr;
    Transform* center = nullptr;
    std::shared_ptr<Sprite> swapSprite, timerSprite;
    std::vector<Text*> itemRewardTexts;
    std::vector<Image*> itemRewardImage;
    Image* guangImg = nullptr;
    std::array<std::shared_ptr<Sprite>, 2> guang;
    float spinDuration = 2;
    float animationSpeed = 1;
    int fullSpinsCount = 3;
    bool isSwapReward = false;
    int rewardCount = 0;
    float decelarationRate = 0;
    float animationSpeedVar = 0;
    float minSpeedOfAnimation = 0, maxSpeedOfAnimation = 0;
    Button* freeSpinButton = nullptr;
    DateTime lastSpinTime = DateTime::MinValue;
    // From the start of a spin until its prize is on the win panel.
    bool spinning = false;
    // The sector the last spin stopped at; -1 before the first.
    int index = -1;
    // "Next free spin in 05:12:40" while the free spin is away.
    Text* nextFreeText = nullptr;
    // Advert spins watched while the wheel could not turn (turning, a prize on the panel, or the
    // screen closed): each turns the wheel as soon as it is shown and free.
    int owedSpins = 0;

    static SpinWheelView* Build(Transform* canvas);

    void OnShow() override;
    void UpdateButtons();
    void CheckSpinAvailability();
    // Seconds until the free spin is back, at most a day; zero or less when it is due.
    std::int64_t FreeSpinWait() const;
    void ClickSpinWithCoins();
    void ClickSpinWithAD();
    void SpinAnim();
    void GetReward(int sector);
    void GiveSwapReward(int count);
    void GiveTimerReward(int count);
    void OnTapToClaimButton();
    void ClickClose();

    // The wheel's angle in degrees, in [0, 360).
    float Angle() const;
    void SetAngle(float degrees);
    // Ends the turning at once with the wheel at `degrees`; the snap and the prize follow as
    // after a real spin. False when the wheel is not turning.
    bool StopAt(float degrees);

    // {"angle", "spinning", "freeSpin", "adSpin", "win", "pending", "index"} for the QA dump.
    json::Value Dump() const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The wheel is on screen, still, and holds no unclaimed prize.
    bool FreeToSpin() const;
    void AdSpin();
    // The prize labels turn against the wheel, so that they read upright at any angle.
    void KeepLabelsUpright();
    Routine SpinAnimation();
    Routine AdjustSpeedOfWheel();
    Routine GunagAnim();
};

// Nearest multiple of 45 degrees to `degrees` in [0, 360), halves to the even multiple.
float SnapTarget(float degrees);
// The shortest signed turn from `from` to `to`, in (-180, 180].
float ShortestTurn(float from, float to);
// The sector a snapped angle names.
int SectorOf(float snappedDegrees);

} // namespace tw
