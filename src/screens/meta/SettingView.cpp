/*
 * Drives the settings dialog: showing it pauses the board, and the switches write their new state
 * to DataCenter before the look and the sound are refreshed from it. RefreshUI reads the switches
 * back from DataCenter, so the view keeps no switch state of its own. Closing, going home and
 * replaying pass through Close, which gives back the pause taken in OnShow under the same reason.
 */
#include "src/screens/meta/SettingView.h"

#include "engine/core/Format.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/kit/GameOptions.h"
#include "src/kit/LocalInit.h"
#include "src/kit/SoundManager.h"
#include "src/kit/Tips.h"
#include "src/profile/DataCenter.h"

namespace tw {

void SettingView::Awake() { ClaimInstance(instance, *this); }

void SettingView::OnDestroy() { ReleaseInstance(instance, *this); }

void SettingView::OnShow()
{
    // --developer stands in for the desktop development build; players never see the button.
    if (gmBtn) {
        gmBtn->SetActive(CurrentGameOptions().developer);
    }
    // Without a board this stays false, so the version label shows instead of the home and replay
    // buttons.
    bool inLevel = false;
    if (BoardControl* control = Board("the pause")) {
        control->Pause(PauseReason::Settings);
        inLevel = control->Progress().isGameing;
    }
    if (btns) btns->SetActive(inLevel);
    if (versionLabel) versionLabel->gameObject().SetActive(!inLevel);
    // Runs after the SetActive calls above, since FitCard counts only the rows that are active.
    FitCard();
    RefreshUI();
}

void SettingView::RefreshUI()
{
    const DataCenter* data = DataCenter::instance;
    // Without a DataCenter, sound and vibration count as on and the colour symbols as off.
    bool volumeOn = data ? data->isVolumeOn : true;
    bool vibrationOn = data ? data->isVibrationOn : true;
    bool symbolsOn = data && data->isSymbolsOn;
    if (btnMusic) btnMusic->SetSprite(sps[volumeOn ? 1 : 0]);
    if (btnVibration) btnVibration->SetSprite(sps[vibrationOn ? 1 : 0]);
    if (btnSymbols) btnSymbols->SetSprite(sps[symbolsOn ? 1 : 0]);
    // The single volume switch governs both music and effects, as 1 or 0.
    float volume = volumeOn ? 1.0f : 0.0f;
    SoundManager::SetMusicVolume(volume);
    SoundManager::SetSoundVolume(volume);
    if (versionLabel) versionLabel->SetText(Format(LocalInit::Get("Version"), SystemInfo::AppVersion()));
}

void SettingView::ClickVolume()
{
    if (DataCenter* data = DataCenter::instance) {
        data->SetVolume(!data->isVolumeOn);
    }
    RefreshUI();
}

void SettingView::ClickVibration()
{
    if (DataCenter* data = DataCenter::instance) {
        data->SetVibration(!data->isVibrationOn);
    }
    RefreshUI();
}

void SettingView::ClickSymbols()
{
    if (DataCenter* data = DataCenter::instance) {
        data->SetSymbols(!data->isSymbolsOn);
    }
    RefreshUI();
}

void SettingView::ClickClose() { Close(); }

// The settings let go of the board before it starts over, so its pause goes with the old one.
void SettingView::ClickHome()
{
    Close();
    if (BoardControl* control = Board("going home")) {
        control->ExitGame();
    }
}

void SettingView::ClickReplay()
{
    // Resume comes first, so the replay does not start with the settings pause still held.
    Close();
    if (BoardControl* control = Board("the replay")) {
        control->Replay();
    }
}

void SettingView::ClickGM()
{
    if (DataCenter* data = DataCenter::instance) {
        data->AddCoin(100);
        data->AddSwap(100);
        data->AddAutoStep(10);
    }
    Tips::ShowTip("获得100金币，100个交换，10个磁铁");
}

void SettingView::Close()
{
    if (BoardControl* control = Board("the resume")) {
        control->Resume(PauseReason::Settings);
    }
    Hide();
}

} // namespace tw
