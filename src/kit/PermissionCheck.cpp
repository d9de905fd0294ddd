/*
 * Holds one action and runs it at once or after the player has been asked. RequestPermission
 * replaces the held action; the panel's button leads to ClickPermission, which starts the timed
 * wait.
 */
#include "src/kit/PermissionCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Permissions.h"

namespace tw {

namespace {
// Long enough for the system's own prompt to take over the screen.
constexpr float AnswerWait = 0.6f;
} // namespace

void PermissionCheck::Awake()
{
    if (panel) {
        panel->SetActive(false);
    }
}

void PermissionCheck::RequestPermission(std::function<void()> call)
{
    callback = std::move(call);
    CheckPermission();
}

void PermissionCheck::CheckPermission()
{
    if (!Permissions::IsGranted(StoragePermission)) {
        Log::Info("需要用户授权存储");
        if (panel) {
            panel->SetActive(true);
        }
        return;
    }
    // The action stays stored after it runs, so calling CheckPermission again runs it again.
    if (callback) {
        callback();
    }
}

void PermissionCheck::ClickPermission()
{
    if (panel) {
        panel->SetActive(false);
    }
    Permissions::Request(StoragePermission);
    StartRoutine("RunAfterAnswer", RunAfterAnswer());
}

Routine PermissionCheck::RunAfterAnswer()
{
    co_await WaitForSeconds{AnswerWait};
    // The permission is not looked up again here, so the action must cope with a refusal.
    if (callback) {
        callback();
    }
}

} // namespace tw
