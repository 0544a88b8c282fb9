/*
 * Lays out one offer row: icon, description and amount, side by side.
 */
#include "services/shop/dialog_iap_content_item.h"
#include "shell/ui/kit.h"

namespace vosk {

void DialogIAPContentItem::BuildView(Node& root) {
    using namespace ui;
    auto& item = root.Add<DialogIAPContentItem>();
    // Picture and icon text overlap in one box of fixed size, so switching between them does not
    // shift the description.
    View picture = Box({
                           Icon({}, 104).Over(Center).As(FIELD(item.ItemIcon)),
                           Outlined({}, 64).Size(136, 104).Over(Center).As(FIELD(item.ItemIconText)),
                       })
                       .Size(136, 104);
    Strip({
              picture,
              Paragraph({}, Small).AlignLeft().Flex().As(FIELD(item.TextDescription)),
              Outlined({}, Normal).Width(120).AlignRight().As(FIELD(item.TextAmount)),
          })
        .Spacing(24)
        .Padding(16, 8)
        .Onto(root);
}

}  // namespace vosk
