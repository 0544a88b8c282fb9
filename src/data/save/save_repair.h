#pragma once

namespace vosk {

struct MasterData;
struct SavegameData;

/// Makes any savegame safe to play with these tables: fills in what is missing, brings numbers into their ranges, drops
/// what names nothing, and stamps the version. A valid savegame comes out unchanged.
void RepairSavegame(SavegameData& save, const MasterData& tables);

}  // namespace vosk
