#include "data/constants/data_text.h"
#include "mine_dialogs/managers/dialog_manager_item.h"
#include "mine_dialogs/value_pair_view.h"
#include "shell/widgets/value_group_controller.h"

namespace vosk {

void DialogManagerItem::BuildView(Node& root) {
    using namespace ui;
    auto& card = root.Add<DialogManagerItem>();
    constexpr float Portrait = 184;
    constexpr float SkillSide = 128;

    View portrait = Box({
                        Picture("well").Size(Portrait),
                        Icon({}, Portrait - 24).Over(Center).As(FIELD(card.Avatar)),
                        Picture("ring").Size(Portrait + 8).Tint(Sunny).Over(Center).Hidden().As(FIELD(card.AvatarFrame)),
                    })
                        .Size(Portrait);
    View countdown = Bar({
                             BarFill().As(FIELD(card.ProgressFillImage)),
                         },
                         16)
                         .Hidden()
                         .As(FIELD(card.ProgressBar));
    View skill = Box({
                         IconButton({}, SkillSide).Over(Center).As(FIELD(card.ButtonSkill)),
                         Icon({}, SkillSide).Over(Center).As(FIELD(card.ButtonSkillInactive)),
                     })
                     .Size(SkillSide);
    View effect = Row({
                          Column({
                                     Outlined({}, Small).AlignLeft().As(FIELD(card.TextEffectDesc)),
                                     Outlined({}, Smallest).AlignLeft().As(FIELD(card.TextEffectTime)),
                                     countdown,
                                 })
                              .Spacing(4)
                              .Flex(),
                          skill,
                      })
                      .Spacing(8)
                      .Backed("plate")
                      .Padding(20, 8)
                      .As(FIELD(card.EffectGroup));
    View about = Column({
                            Label({}, Normal).AlignLeft().As(FIELD(card.TextName)),
                            Outlined({}, Small).AlignLeft().As(FIELD(card.TextType)),
                            effect,
                        })
                     .Spacing(4)
                     .Flex();
    View values = ValuePair(Small).Width(200).Hidden().As(FIELD(card.ValueGroupController));
    View buttons = Column({
                              TextButton(DATA_TEXT::DIALOG_MANAGER_ASSIGN, Tone::Teal, Small)
                                  .Size(200, 96)
                                  .As(FIELD(card.ButtonAssign)),
                              TextButton("Sell", Tone::Red, Small).Size(200, 96).As(FIELD(card.ButtonSell)),
                          })
                       .Spacing(8);

    Row({portrait, about, values, buttons})
        .Spacing(16)
        .Padding(24, 20)
        .Backed("card")
        .Width(848)
        .Onto(root);
}

}  // namespace vosk
