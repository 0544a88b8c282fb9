#pragma once

#include "shell/prelude.h"

namespace vosk {

/// Where the mine scene puts the icons of the friends who are in its mine. Its root provides it while it lives.
class MineFriendsPlace {
public:
    virtual Node& FriendsPlace() = 0;

protected:
    ~MineFriendsPlace() = default;
};

/// Where the world map puts the icons of the friends in each mine. Its root provides it while it lives.
class MapFriendsPlaces {
public:
    virtual Node& FriendsPlace(int mineOrder) = 0;

protected:
    ~MapFriendsPlaces() = default;
};

}  // namespace vosk
