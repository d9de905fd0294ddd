#pragma once

#include "engine/audio/AudioDevice.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace tw {

// Plays nothing and remembers what it was asked to play, for tests, headless runs and the QA
// dump. A clip that is not looping counts as playing until its duration has passed in
// unscaled time.
class SilentAudioDevice : public AudioDevice {
public:
    struct SourceState {
        std::string label;
        std::string clip; // the source's own clip while it plays, else empty
        bool loop = false;
        float volume = 1;
        double endsAt = 0; // unscaled time; ignored when looping
        bool streamed = false;
    };
    struct Effect {
        std::string source;
        std::string clip;
        float volume = 1; // source volume times the one-shot's scale
    };
    static constexpr std::size_t RecentEffectCapacity = 20;

    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string name) override;
    std::shared_ptr<AudioClip> StreamClip(const std::filesystem::path& file, std::string name) override;
    int OpenSource(std::string label) override;
    void CloseSource(int source) override;
    void Play(int source, const std::shared_ptr<AudioClip>& clip, bool loop) override;
    void PlayOneShot(int source, const std::shared_ptr<AudioClip>& clip, float volumeScale) override;
    void Stop(int source) override;
    void SetVolume(int source, float volume) override;
    bool IsPlaying(int source) const override;

    const std::map<int, SourceState>& sources() const { return sources_; }
    // Oldest first, at most RecentEffectCapacity. Plays of clips that don't loop are listed too.
    const std::deque<Effect>& recentEffects() const { return effects_; }
    // The clip each looping source is playing, by source label.
    std::map<std::string, std::string> LoopingClips() const;
    void ClearRecent() { effects_.clear(); }

private:
    void Remember(const SourceState& source, const AudioClip& clip, float volume);

    std::map<int, SourceState> sources_;
    std::deque<Effect> effects_;
    int nextSource_ = 1;
};

} // namespace tw
