/*
 * Changes two engine-wide settings, then starts an asynchronous scene load without waiting for its
 * result.
 */
#include "shell/preload_scen_manager.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

void PreLoadScenManager::OnStart() {
    platform::Log::SetEnabled(false);
    platform::Time::setTargetFrameRate(60);
    (void)engine().LoadSceneAsync("LoadScene");
}
