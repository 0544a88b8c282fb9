/*
 * Stacks a cash label over a small green text, aligned right, and attaches the controller that
 * fills both.
 */
#include "mine_dialogs/value_pair_view.h"

#include "engine/text/text.h"
#include "shell/widgets/value_group_controller.h"

namespace vosk::ui {

View ValuePair(float size) {
    return Column({
                      Coin(CoinType::Cash, size).Named("ValueWhite"),
                      Outlined({}, Small).Tint(Lime).Named("ValueGreen"),
                  })
        .Spacing(0)
        .Across(Align::End)
        .Do([](Node& node) {
            // Children are found by position, so 0 and 1 must follow their order in the column.
            auto& pair = node.Add<ValueGroupController>();
            pair.ValueWhite = node.Child(0).Get<CoinController>();
            pair.ValueGreen = node.Child(1).Get<Text>();
        });
}

}  // namespace vosk::ui
