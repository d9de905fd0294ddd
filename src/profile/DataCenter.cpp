/*
 * Keeps the player's profile in memory and mirrors it in the Prefs store. Init builds the one live
 * object and loads it; the Get methods without parameters fill fields from the store rather than
 * return values. Add and Set methods update the field and the store in the same call, while puzzle
 * and task records are edited through references and stored when SavePuzzle or SaveTask runs.
 * Changes to balances and symbols also fire `notify`.
 */
#include "src/profile/DataCenter.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "src/profile/ClampedNumber.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

// Static, so its listeners stay registered through Shutdown and a new Init.
ChangeEvent DataCenter::notify;

// The returned id is what Remove needs; a caller that drops it cannot unregister.
int ChangeEvent::Add(std::function<void()> listener)
{
    int id = next_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void ChangeEvent::Remove(int id) { listeners_.erase(id); }

void ChangeEvent::Invoke() const
{
    // A listener may add or remove listeners while the event runs.
    auto copy = listeners_;
    // Working on the copy means a listener removed during this round still runs in it, and one
    // added waits for the next Invoke. Whatever a listener captures must therefore outlive the
    // round.
    for (auto& [id, listener] : copy) {
        if (listener) {
            listener();
        }
    }
}

namespace {

// Owns the object that `instance` points to; the local static is created on first use.
std::unique_ptr<DataCenter>& Live()
{
    static std::unique_ptr<DataCenter> live;
    return live;
}

Prefs& Store() { return Prefs::Instance(); }

// Far beyond anything played, far below where adding to them could overflow.
constexpr std::int32_t MaxStoredLevel = 1'000'000;
constexpr std::int32_t MaxSkinIndex = 9'999;
constexpr std::int32_t MaxGroupPosition = 100'000;
constexpr std::int32_t MaxTaskProgress = 1'000'000'000;

// A missing key counts as 0. The clamped value goes to the caller, while the store keeps the old
// number until something saves over it.
std::int32_t StoredNumber(const char* key, std::int32_t lo, std::int32_t hi)
{
    return ClampedNumber(std::string("profile: stored \"") + key + "\"", Store().GetInt(key, 0), lo, hi);
}

// "0=3=5=" → {"0", "3", "5"}.
std::vector<std::string> UnlockEntries(const std::string& text)
{
    std::vector<std::string> entries;
    std::size_t from = 0;
    // An entry counts once its '=' is found, so text after the last one is dropped: "0=3" gives
    // just "0".
    for (auto at = text.find('=', from); at != std::string::npos; at = text.find('=', from)) {
        entries.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    return entries;
}

// Reads a stored JSON record. Text that does not parse is left in the store untouched (it is
// only replaced when the game next saves that record) and the record starts empty.
template <typename T>
T ReadRecord(const char* key, const char* logPrefix)
{
    if (!Store().HasKey(key)) {
        return T{};
    }
    std::string text = Store().GetString(key, "");
    Log::Info(logPrefix + text);
    std::string error;
    auto record = json::Read<T>(text, &error);
    if (!record) {
        if (error != "null") {
            Log::Warning(std::string("profile: stored \"") + key + "\" cannot be read (" + error +
                         "), starting from an empty list");
        }
        return T{};
    }
    return *record;
}

} // namespace

void DataCenter::Init()
{
    // A second Init destroys the previous object, so pointers and references into it must not be
    // kept across the call.
    Live() = std::make_unique<DataCenter>();
    instance = Live().get();
    instance->LoadData();
}

void DataCenter::Shutdown()
{
    Live().reset();
    instance = nullptr;
}

void DataCenter::LoadData()
{
    GetCoin();
    GetTicket();
    GetSwap();
    GetAutoStep();
    GetSkin();
    GetLevel();
    GetVolume();
    GetVibration();
    GetSymbols();
    GetSkinUnlock();
    GetPuzzle();
    GetTask();
}

void DataCenter::GetCoin() { coin = StoredNumber("coin", 0, INT32_MAX); }
void DataCenter::GetTicket() { ticket = StoredNumber("ticket", 0, INT32_MAX); }
void DataCenter::GetSwap() { swap = StoredNumber("swap", 0, INT32_MAX); }
void DataCenter::GetAutoStep() { autoStep = StoredNumber("autoStep", 0, INT32_MAX); }
void DataCenter::GetSkin() { skin = StoredNumber("skin", 0, MaxSkinIndex); }
void DataCenter::GetLevel() { level = StoredNumber("level", 0, MaxStoredLevel); }
void DataCenter::GetVolume() { isVolumeOn = Store().GetInt("volumeOn", 1) > 0; }
void DataCenter::GetVibration() { isVibrationOn = Store().GetInt("vibrationOn", 1) > 0; }

// Off unless stored otherwise, whereas volume and vibration start on.
void DataCenter::GetSymbols() { isSymbolsOn = Store().GetInt("symbolsOn", 0) > 0; }

void DataCenter::GetSkinUnlock()
{
    // The default makes skin 0 unlocked in a fresh profile.
    skinunlock = Store().GetString("skinunlock", "0=");
    Log::Info("皮肤解锁：" + skinunlock);
}

void DataCenter::GetPuzzle()
{
    ipuzzles = ReadRecord<IPuzzle>("ipuzzle", "挑战进度：");
    for (auto& p : ipuzzles.puzzles) {
        p.g = ClampedNumber("profile: stored puzzle group position", p.g, 0, MaxGroupPosition);
    }
}

void DataCenter::GetTask()
{
    taskDatas = ReadRecord<TaskData>("taskdata", "任务进度：");
    for (auto& t : taskDatas.tasks) {
        t.pg = ClampedNumber("profile: stored task progress", t.pg, 0, MaxTaskProgress);
    }
}

void DataCenter::NotifyRefresh() { notify.Invoke(); }

// Changes a balance by `num`, which may be negative, and holds it between 0 and INT32_MAX.
// Spending 50 from 30 leaves 0 without telling the caller, so the balance has to be checked
// beforehand.
void DataCenter::Add(std::int32_t& field, const char* key, std::int32_t num)
{
    // Widen first: a large grant must not wrap a balance negative.
    std::int64_t v = static_cast<std::int64_t>(field) + num;
    if (v < 0) {
        v = 0;
    }
    if (v > INT32_MAX) {
        v = INT32_MAX;
    }
    field = static_cast<std::int32_t>(v);
    // Field and store are both updated before the listeners run, so they read the new balance.
    Store().SetInt(key, field);
    NotifyRefresh();
}

void DataCenter::AddCoin(std::int32_t num) { Add(coin, "coin", num); }
void DataCenter::AddTicket(std::int32_t num) { Add(ticket, "ticket", num); }
void DataCenter::AddSwap(std::int32_t num) { Add(swap, "swap", num); }
void DataCenter::AddAutoStep(std::int32_t num) { Add(autoStep, "autoStep", num); }

void DataCenter::AddProp(Config::PropType type, std::int32_t num)
{
    switch (type) {
    case Config::PropType::Coin: AddCoin(num); return;
    case Config::PropType::Ticket: AddTicket(num); return;
    case Config::PropType::Swap: AddSwap(num); return;
    case Config::PropType::AutoStep: AddAutoStep(num); return;
    }
    // Reached when a number outside the enum was cast to PropType; each known kind has returned
    // above.
    Log::Error("no prop of kind " + std::to_string(static_cast<int>(type)) + "; nothing is paid");
}

// Does not notify listeners, and neither do the level, volume and vibration setters.
void DataCenter::SetSkin(std::int32_t num)
{
    skin = num;
    Store().SetInt("skin", num);
}

void DataCenter::SetLevel(std::int32_t num)
{
    level = num;
    Store().SetInt("level", num);
}

void DataCenter::SetVolume(bool on)
{
    isVolumeOn = on;
    Store().SetInt("volumeOn", on ? 1 : 0);
}

void DataCenter::SetVibration(bool on)
{
    isVibrationOn = on;
    Store().SetInt("vibrationOn", on ? 1 : 0);
}

void DataCenter::SetSymbols(bool on)
{
    isSymbolsOn = on;
    Store().SetInt("symbolsOn", on ? 1 : 0);
    NotifyRefresh();
}

// Finds the record or adds a fresh one. The reference points into the vector, so a later call that
// adds a record, or a reload, can leave it dangling. Edits stay in memory until SavePuzzle.
Puzzle& DataCenter::GetPuzzle(int index)
{
    for (auto& p : ipuzzles.puzzles) {
        if (p.id == index) {
            return p;
        }
    }
    ipuzzles.puzzles.push_back(Puzzle{index, 0, false});
    return ipuzzles.puzzles.back();
}

void DataCenter::SavePuzzle() { Store().SetString("ipuzzle", json::Write(ipuzzles)); }

void DataCenter::TaskReset()
{
    // Drops every record, so references from GetTaskProgress end here.
    taskDatas = TaskData{};
    SaveTask();
}

void DataCenter::SaveTask() { Store().SetString("taskdata", json::Write(taskDatas)); }

// Works like GetPuzzle(int): an unknown id gains a record with zero progress, the reference lasts
// until the list next changes, and SaveTask stores the edits.
TaskProgress& DataCenter::GetTaskProgress(int index)
{
    for (auto& t : taskDatas.tasks) {
        if (t.id == index) {
            return t;
        }
    }
    taskDatas.tasks.push_back(TaskProgress{index, 0, false});
    return taskDatas.tasks.back();
}

void DataCenter::SetSkinUnlock(int index, bool unlock)
{
    std::string entry = std::to_string(index) + "=";
    if (unlock) {
        // Appends without looking for an existing entry, and locking removes every copy: unlocking
        // 3 twice turns "0=" into "0=3=3=", and locking it once gives "0=" again.
        skinunlock += entry;
    } else {
        std::string kept;
        for (const auto& e : UnlockEntries(skinunlock)) {
            if (e + "=" != entry) {
                kept += e + "=";
            }
        }
        skinunlock = kept;
    }
    Store().SetString("skinunlock", skinunlock);
}

bool DataCenter::IsSkinUnlocked(int index) const
{
    // Whole entries only: "11=" does not unlock skin 1.
    auto entries = UnlockEntries(skinunlock);
    return std::find(entries.begin(), entries.end(), std::to_string(index)) != entries.end();
}

} // namespace tw
