/*
 * Builds the square reward cell and binds its widgets to the component's fields. Picture and
 * inline icon share one spot, and the middle text shares the lower edge with the two side texts,
 * because SetData never shows such rivals together.
 */
#include "meta/expedition/expedition_item_component.h"
#include "shell/ui/kit.h"

namespace vosk {

void ExpeditionItemComponent::BuildView(Node& root) {
    using namespace ui;
    auto& cell = root.Add<ExpeditionItemComponent>();
    constexpr float Side = 200;
    View detail =
        Box({
                Icon({}, 128).Over(Top, {0, -76}).As(FIELD(cell.IconImage)),
                Outlined({}, 96).Over(Top, {0, -76}).As(FIELD(cell.IconText)),
                Outlined({}, Small).Width(184).Over(Bottom, {0, 32}).As(FIELD(cell.MiddleText)),
                Outlined({}, Smallest).Width(92).AlignLeft().At(BottomLeft, {10, 14}).As(FIELD(cell.LeftText)),
                Outlined({}, Smallest).Width(92).AlignRight().At(BottomRight, {-10, 14}).As(FIELD(cell.RightText)),
            })
            .Stretch()
            .As(FIELD(cell.ItemDetailGroup));
    // The question mark starts hidden over a visible detail group, so a new cell shows its reward
    // until SetShowItemDetail says otherwise.
    Box({
            detail,
            Outlined("?", 120).Tint(Sunny).Over(Center).Hidden().As(FIELD(cell.QuestionMark)),
        })
        .Backed("well")
        .Size(Side, Side)
        .Onto(root);
}

}  // namespace vosk
