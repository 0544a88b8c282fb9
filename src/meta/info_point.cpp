/*
 * Sets an icon beside text that flexes to fill the strip.
 */
#include "meta/info_point.h"

namespace vosk::ui {

View InfoPoint(std::string_view icon, std::string text) {
    return Strip({Icon(icon, 96), Paragraph(std::move(text), Small).Flex()}).Spacing(24);
}

}  // namespace vosk::ui
