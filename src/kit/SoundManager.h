#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

class AudioSource;

// The game's music and sound effects, by name from two clip lists. One instance lives for the
// whole run; the operations are reached through the class and do nothing before it exists.
class SoundManager : public Component {
public:
    static inline SoundManager* Single = nullptr;

    // The clip lists; left empty, they are filled with the game's tracks and effects from the
    // packaged sounds folder when the manager is created.
    std::vector<std::shared_ptr<AudioClip>> musics;
    std::vector<std::shared_ptr<AudioClip>> sounds;

    // Switches the looping background track; the same clip again goes on without restarting,
    // an empty name stops the music.
    static void PlayMusic(std::string_view name);
    // One effect, overlapping whatever else plays.
    static void PlaySound(std::string_view name);
    static void SetMusicVolume(float value);
    static void SetSoundVolume(float value);
    static float Musicvolume() { return Single ? Single->musicvolume : 1.0f; }
    static float Soundvolume() { return Single ? Single->soundvolume : 1.0f; }

    // First clip whose name matches ignoring case, or none.
    std::shared_ptr<AudioClip> GetMusic(std::string_view name) const;
    std::shared_ptr<AudioClip> GetSound(std::string_view name) const;
    // Creates the two players when missing.
    void Init();

    // For the QA dump: the track on the music player ("" when none) and the effects played,
    // oldest first.
    static std::string MusicClip();
    static std::vector<std::string> RecentEffects();
    static constexpr std::size_t RecentEffectCapacity = 12;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    AudioSource* musicSource = nullptr;
    AudioSource* SoundSource = nullptr;
    float musicvolume = 1;
    float soundvolume = 1;
    // Effects that may not repeat within their interval (seconds), and the time each still waits.
    std::vector<std::pair<std::string, float>> soundLimit = {{"Hurt2", 0.4f}, {"EnemyDeath", 0.4f}};
    std::vector<std::pair<std::string, float>> soundLimitCache;
    std::deque<std::string> recentEffects_;
};

} // namespace tw
