/*
 * Builds the offer dialog's nodes and stores pointers to those that DialogIAPContent fills later:
 * the showcase with its badges and ribbon, the time left in the sale, a group for the content
 * rows, and the purchase button.
 */
#include "data/constants/data_resources.h"
#include "services/shop/dialog_iap_content.h"
#include "services/shop/iap_button.h"
#include "shell/dialogs/background_dialog.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

using namespace ui;

constexpr Color Aura = Color::Rgb(0xFFE071, 0.5F);

}  // namespace

void DialogIAPContent::BuildView(Node& root) {
    auto& dialog = root.Add<DialogIAPContent>();

    // Badges and ribbon are shown and hidden through the `Parent()` of their text, so a node put
    // between the two would change what disappears.
    View showcase =
        Box({
                Icon("rays", 620).Tint(Aura).Over(Center).As(FIELD(dialog.AuraImage)),
                Box().Over(Center).As(FIELD(dialog.StarGroup)),
                Picture({})
                    .Size(600, 400)
                    .Over(Center)
                    .Set<Image>([](Image& image) { image.SetPreserveAspect(true); })
                    .As(FIELD(dialog.ContentImage)),
                Icon({}, 200).Over(Center, {0, 4}).As(FIELD(dialog.BlackOfferChest)),
                Badge(Outlined({}, Normal).Tint(Sunny).As(FIELD(dialog.HotText))).Height(112).At(TopRight, {-8, -8}),
                Badge(Outlined({}, Small).As(FIELD(dialog.SalePercentText))).At(TopLeft, {8, -8}),
                Ribbon(Outlined({}, Normal).Tint(Sunny).As(FIELD(dialog.TitleOfferText)))
                    .Width(560)
                    .At(Bottom, {0, -24}),
            })
            .Height(400);
    View expiry = Row({Plate({Outlined(DATA_RESOURCES::TEXT_SPRITE::CLOCK, Small),
                              Outlined({}, Small).As(FIELD(dialog.OfferExpiresTime))})});
    View purchase = Row({
        Column({
            Outlined({}, Small).Tint(Faded).As(FIELD(dialog.TextOldPrice)),
            TextButton({}, Tone::Green, Large).Width(480).Add<IAPButton>().As(FIELD(dialog.buttonPurchase)),
        }),
    });
    // ContentGroup starts empty; CreateIAPContentItems adds the rows to it when a product is
    // shown.
    View content = Column({
        showcase,
        expiry,
        Column().Spacing(12).As(FIELD(dialog.ContentGroup)),
        purchase,
    });
    DialogFrame({.title = "Special Offer", .width = 1000}, content.Spacing(24)).Onto(root);

    // Title and close button belong to the frame, so they can be fetched only after `Onto` has put
    // it under `root`.
    auto& frame = *root.GetInChildren<vosk::BackgroundDialog>();
    dialog.TitleText = frame.Title1;
    dialog.ButtonClose = frame.ButtonClose;
}

}  // namespace vosk
