// The scenes before play.
#pragma once

namespace content {

void BuildBootScene();
void BuildConsentScene();
void BuildLoadingScene();
void BuildMainMenuScene();

/// What lives for the whole run; the boot scene holds it.
void BuildCrossSceneObjects();
/// The consent scene holds it, so that its countdown starts from the remote values that came during the boot.
void BuildGlobalTimer();

}  // namespace content
