// The scenes before play.
#pragma once

#include <string>

namespace engine::ui {
class Text;
}

namespace content {

/// What a text says of saving, in each state: files are being written, writing waits, there is no folder at all,
/// and this run is written while an earlier run's unwritten file waits to be read.
struct SavingWords {
    std::string saved, held, off, waiting;
};
/// Keeps the text saying what is true of saving right now.
void TellSaving(engine::ui::Text& text, SavingWords words);

void BuildBootScene();
void BuildConsentScene();
void BuildLoadingScene();
void BuildMainMenuScene();

/// What lives for the whole run; the boot scene holds it.
void BuildCrossSceneObjects();
/// The consent scene holds it, so that its countdown starts from the remote values that came during the boot.
void BuildGlobalTimer();

}  // namespace content
