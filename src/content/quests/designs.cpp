/*
 * Reads the quest designs from quests.json and holds the fixed table of contacts. Designs() parses
 * the file on first use and keeps the list through PerGame. While reading, contact ids become
 * indices into Contacts(), and from then on the designs know people by number.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/models/people.h"
#include "content/quests/quests.h"
#include "content/sounds/sounds.h"
#include "engine/game.h"

namespace content::quests {
namespace {

// An unknown id throws here, so no index past the end gets into a design. "Okoro" gives 2.
int ContactNamed(const std::string& id) {
    auto found = std::ranges::find(Contacts(), id, &Contact::id);
    if (found == Contacts().end()) throw std::out_of_range("quests.json names the unknown contact " + id);
    return static_cast<int>(found - Contacts().begin());
}

std::vector<Design> ReadDesigns() {
    std::vector<Design> designs;
    for (auto& quest : nlohmann::json::parse(std::ifstream(AssetDir() / "quests.json"))) {
        Design& design = designs.emplace_back(Design{quest.at("name"), quest.at("summary"), quest.at("district"),
                                                     quest.at("start"), quest.at("reach"), quest.at("clearing"),
                                                     ContactNamed(quest.at("agent")), quest.at("cutscene")});
        quest.at("dialog").get_to(design.dialog);
        quest.at("enemies").get_to(design.enemies);
        // Without a delivery the optional stays empty, which later marks the quest as one of
        // fighting alone.
        if (!quest.contains("delivery")) continue;
        auto& delivery = quest["delivery"];
        design.delivery = {delivery.at("item"), delivery.at("look"), delivery.at("thanks"),
                           ContactNamed(delivery.at("to"))};
    }
    return designs;
}

}  // namespace

const std::vector<Design>& Designs() {
    auto& designs = PerGame<std::vector<Design>>();
    // Empty means not yet read, so later calls return the stored list.
    if (designs.empty()) designs = ReadDesigns();
    return designs;
}

const std::vector<Contact>& Contacts() {
    auto person = [](Person kind) { return [kind](Object& object) { AddPerson(object, kind); }; };
    // The order counts, since agent and delivery numbers are positions in this table.
    static const std::vector<Contact> contacts{
        {"Vale", "Agent Vale", voices::Woman, person(Person::WomanAgent)},
        {"Brandt", "Agent Brandt", voices::Man, person(Person::Agent)},
        {"Okoro", "Doctor Okoro", voices::Elder, person(Person::Scientist)},
        {"Mags", "Foreman Mags", {voices::Speaker::Man, 0.92f, 1.1f}, person(Person::Worker)},
    };
    return contacts;
}

}  // namespace content::quests
