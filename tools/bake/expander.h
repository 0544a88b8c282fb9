#pragma once

#include <pugixml.hpp>
#include <string>

#include "bake/files.h"

namespace vosk::bake {

/// Resolves the includes, pieces, tables and conditions of an SVG source (docs/assets.md). The result's root has the
/// source's own attributes and holds plain SVG, what was included first, and the `<sprite>` elements.
/// Throws `std::runtime_error` naming the file, line and sprite at fault.
pugi::xml_document Expand(const std::string& file, const SourceReader& read);

}  // namespace vosk::bake
