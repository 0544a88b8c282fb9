/*
 * Lays out a manager's card and stores its parts in the component's fields. The upper row holds
 * the portrait, name and rarity, value pair and buttons; the plate below holds the effect, its
 * countdown and the skill. Texts and pictures that depend on the manager start empty, for Init to
 * fill.
 */
#include "data/constants/data_text.h"
#include "mine_dialogs/managers/dialog_manager_item.h"
#include "mine_dialogs/value_pair_view.h"
#include "shell/widgets/value_group_controller.h"

namespace vosk {

void DialogManagerItem::BuildView(Node& root) {
    using namespace ui;
    auto& card = root.Add<DialogManagerItem>();
    constexpr float Portrait = 152;
    constexpr float SkillSide = 112;

    // The avatar measures 136 in a well of 152, and the ring measures 160, so it shows 4 beyond
    // the well on each side. It stays hidden until SetAssign marks the card as seated.
    View portrait =
        Box({
                Picture("well").Size(Portrait),
                Icon({}, Portrait - 16).Over(Center).As(FIELD(card.Avatar)),
                Picture("ring").Size(Portrait + 8).Tint(Sunny).Over(Center).Hidden().As(FIELD(card.AvatarFrame)),
            })
            .Size(Portrait);
    // Hidden at first, as a skill that is ready has nothing to count down.
    View countdown = Bar({BarFill().As(FIELD(card.ProgressFillImage))}, 24).Hidden().As(FIELD(card.ProgressBar));
    // Button and plain picture have the same size and place, so swapping them in SetSkillActive
    // shifts nothing.
    View skill = Box({
                         IconButton({}, SkillSide).Over(Center).As(FIELD(card.ButtonSkill)),
                         Icon({}, SkillSide).Over(Center).As(FIELD(card.ButtonSkillInactive)),
                     })
                     .Size(SkillSide);
    // The whole plate is one field, so Init can hide it in one call for an empty seat.
    View effect = Row({
                          Column({
                                     Outlined({}, Small).AlignLeft().Width(600).As(FIELD(card.TextEffectDesc)),
                                     Row({Outlined({}, Smallest).AlignLeft().Width(240).As(FIELD(card.TextEffectTime)),
                                          countdown.Flex()})
                                         .Spacing(16)
                                         .Along(Align::Start),
                                 })
                              .Spacing(4)
                              .Flex(),
                          skill,
                      })
                      .Spacing(16)
                      .Backed("plate")
                      .Padding(24, 12)
                      .As(FIELD(card.EffectGroup));
    View about = Column({
                            Label({}, Normal).AlignLeft().Width(360).As(FIELD(card.TextName)),
                            Outlined({}, Small).AlignLeft().Width(360).As(FIELD(card.TextType)),
                        })
                     .Spacing(4)
                     .Flex();
    // Starts hidden; SetPopupType shows either this pair or the buttons.
    View values = ValuePair(Small).Width(240).Hidden().As(FIELD(card.ValueGroupController));
    View buttons = Column({
                              TextButton(DATA_TEXT::DIALOG_MANAGER_ASSIGN, Tone::Teal, Small)
                                  .Size(200, 88)
                                  .As(FIELD(card.ButtonAssign)),
                              TextButton("Sell", Tone::Red, Small).Size(200, 88).As(FIELD(card.ButtonSell)),
                          })
                       .Spacing(8);

    Column({
               Row({portrait, about, values, buttons}).Spacing(24),
               effect,
           })
        .Spacing(16)
        .Padding(24, 20)
        .Backed("card")
        .Width(848)
        .Onto(root);
}

}  // namespace vosk
