#pragma once

#include "src/profile/Config.h"
#include "src/profile/Progress.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace tw {

// Parameterless listeners, raised synchronously.
class ChangeEvent {
public:
    int Add(std::function<void()> listener);
    void Remove(int id);
    void Invoke() const;
    void Clear() { listeners_.clear(); }

private:
    std::map<int, std::function<void()>> listeners_;
    int next_ = 1;
};

// The player's profile. Plain values write through to the preferences store at once; puzzle
// and task records are changed in place by their users and written by SavePuzzle / SaveTask.
class DataCenter {
public:
    static inline DataCenter* instance = nullptr;
    static ChangeEvent notify;

    std::int32_t coin = 0;
    std::int32_t ticket = 0;
    std::int32_t swap = 0;
    std::int32_t autoStep = 0;
    std::int32_t skin = 0;
    std::int32_t level = 0;
    IPuzzle ipuzzles;
    TaskData taskDatas;
    std::string skinunlock;
    bool isVolumeOn = true;
    bool isVibrationOn = true;
    // Colour-blind symbols on the screws and holes; off for a new player.
    bool isSymbolsOn = false;

    // Creates the live profile from the preferences store, replacing any earlier one.
    static void Init();
    static void Shutdown();

    void LoadData();
    void GetCoin();
    void GetTicket();
    void GetSwap();
    void GetAutoStep();
    void GetSkin();
    void GetLevel();
    void GetVolume();
    void GetVibration();
    void GetSymbols();
    void GetSkinUnlock();
    void GetPuzzle();
    void GetTask();

    static void NotifyRefresh();

    void AddCoin(std::int32_t num);
    void AddTicket(std::int32_t num);
    void AddSwap(std::int32_t num);
    void AddAutoStep(std::int32_t num);
    // Pays `num` of the prop of that kind (a reward of the calendar, a task or a catalogue).
    void AddProp(Config::PropType type, std::int32_t num);
    void SetSkin(std::int32_t num);
    void SetLevel(std::int32_t num);
    void SetVolume(bool on);
    void SetVibration(bool on);
    void SetSymbols(bool on);

    int PuzzleCount() const { return static_cast<int>(ipuzzles.puzzles.size()); }
    IPuzzle& GetPuzzles() { return ipuzzles; }
    // Find or create; a new record is kept in memory until the next SavePuzzle.
    Puzzle& GetPuzzle(int index);
    void SavePuzzle();

    void TaskReset();
    void SaveTask();
    TaskProgress& GetTaskProgress(int index);

    void SetSkinUnlock(int index, bool unlock);
    bool IsSkinUnlocked(int index) const;

private:
    void Add(std::int32_t& field, const char* key, std::int32_t num);
};

} // namespace tw
