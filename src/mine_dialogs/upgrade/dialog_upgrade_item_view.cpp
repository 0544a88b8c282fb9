/*
 * Lays out one stat row, where the description takes the width left by the icon and the figures,
 * which have a fixed width so that they line up from row to row.
 */
#include "mine_dialogs/upgrade/dialog_upgrade_item.h"
#include "mine_dialogs/value_pair_view.h"
#include "shell/widgets/value_group_controller.h"

namespace vosk {

void DialogUpgradeItem::BuildView(Node& root) {
    using namespace ui;
    auto& row = root.Add<DialogUpgradeItem>();
    Strip({
              Icon({}, 88).As(FIELD(row.ParamIcon)),
              Label({}).AlignLeft().Flex().As(FIELD(row.ParamDescription)),
              Plate({ValuePair(Normal).Width(300).As(FIELD(row.ValueGroupController))}),
          })
        .Spacing(24)
        .Height(128)
        .Width(848)
        .Onto(root);
}

}  // namespace vosk
