#pragma once

#include <string>

namespace vosk::tables {

class Curves;

// The CSV texts of the three level tables.
std::string CorridorTable(const Curves& curves);
std::string ElevatorTable(const Curves& curves);
std::string WarehouseTable(const Curves& curves);

}  // namespace vosk::tables
