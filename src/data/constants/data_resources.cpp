/*
 * Assembles the paths of images that depend on the continent, the mine or the worker's skin. Two
 * base functions produce a folder path ending in a slash, and the others append a file name to it,
 * so a folder is renamed in one place. The functions only join text and do not check that an image
 * exists.
 */
#include "data/constants/data_resources.h"

namespace vosk::DATA_RESOURCES::IMAGE {
namespace {

// Three sibling paths in one folder; the order of the arguments is the order of the result.
std::array<std::string, 3> Under(const std::string& base, const char* first, const char* second, const char* third) {
    return {base + first, base + second, base + third};
}

}  // namespace

std::string GAMEPLAY_CONTINENT_BASE(ContinentType continentType) {
    // `at` throws `std::out_of_range` for a continent without a name, instead of reading past the
    // table.
    return std::string(GAMEPLAY_CONTINENT) + CONTINENT_NAME.at(Index(continentType)) + "/";
}

std::string GAMEPLAY_CONTINENT_BACKGROUND(ContinentType continentType) {
    return GAMEPLAY_CONTINENT_BASE(continentType) + "asset_background";
}

std::string GAMEPLAY_CONTINENT_BACKGROUND_GRASS(ContinentType continentType) {
    return GAMEPLAY_CONTINENT_BASE(continentType) + "surfaceLayer";
}

std::string GAMEPLAY_CONTINENT_ELEVATOR_HOUSE(ContinentType continentType) {
    return GAMEPLAY_CONTINENT_BASE(continentType) + "elevatorHouse";
}

std::string GAMEPLAY_CONTINENT_WAREHOUSE(ContinentType continentType) {
    return GAMEPLAY_CONTINENT_BASE(continentType) + "wareHouse";
}

std::string GAMEPLAY_CONTINENT_CLOUD(ContinentType continentType) {
    return GAMEPLAY_CONTINENT_BASE(continentType) + "cloud";
}

std::string GAMEPLAY_CONTINENT_ELEVATOR_DOWN(ContinentType continentType) {
    return GAMEPLAY_CONTINENT_BASE(continentType) + "down";
}

std::string GAMEPLAY_CONTINENT_ELEVATOR_END(ContinentType continentType) {
    return GAMEPLAY_CONTINENT_BASE(continentType) + "downEnd";
}

std::string GAMEPLAY_CONTINENT_FIRST_ROCK(ContinentType continentType) {
    return GAMEPLAY_CONTINENT_BASE(continentType) + "firstLayer";
}

std::string GAMEPLAY_CONTINENT_LAYER_ROCK(ContinentType continentType) {
    return GAMEPLAY_CONTINENT_BASE(continentType) + "layerRock";
}

std::array<std::string, 3> GAMEPLAY_CONTINENT_RESOURCE_SAND(ContinentType continentType) {
    // The first variant has no number and the others are "02" and "03", so the names can't be
    // counted out in a loop.
    return Under(GAMEPLAY_CONTINENT_BASE(continentType), "resourceBase", "resourceBase02", "resourceBase03");
}

std::string GAMEPLAY_RESOURCE_BASE(std::string_view mine) {
    // The mine's name is joined to "Mine/" without a separator: "coal" gives the folder
    // "coalMine/".
    return GAMEPLAY_RESOURCE + std::string(mine) + "Mine/";
}

std::array<std::string, 3> GAMEPLAY_RESOURCE_LIST(std::string_view mineResource) {
    return Under(GAMEPLAY_RESOURCE_BASE(mineResource), "resource_1", "resource_2", "resource_3");
}

std::array<std::string, 3> GAMEPLAY_ELEVATOR_RESOURCE(std::string_view mineResource) {
    // Ordered by load, so index 0 is empty, 1 is half full and 2 is full.
    return Under(GAMEPLAY_RESOURCE_BASE(mineResource), "empty", "halffull", "full");
}

std::string GAMEPLAY_ELEVATOR_EFFECT_RESOURCE(std::string_view mineResource) {
    return GAMEPLAY_RESOURCE_BASE(mineResource) + "effects_da";
}

std::string WORKER_AVATAR_LIST(ManagerArea area, std::string_view workerSkin) {
    // There is no `default`, so a compiler that checks enum switches can point out an area added
    // later.
    switch (area) {
        case ManagerArea::Corridor: return WORKER_CORRIDOR_BASE + std::string(workerSkin);
        case ManagerArea::Ground: return WORKER_GROUND_BASE + std::string(workerSkin);
        case ManagerArea::Elevator: return WORKER_ELEVATOR_BASE + std::string(workerSkin);
    }
    // Reached only by a value that matches no case; the caller then gets an empty path.
    return {};
}

}  // namespace vosk::DATA_RESOURCES::IMAGE
