/*
 * Builds the card of one offer: the artwork first, then a column of title, two owner-filled labels
 * and a price button. The look table gives the picture and the title, the offer prices give the
 * button's caption, and a last step ties the finished labels to the panel component.
 */
#include "data/data_manager.h"
#include "data/text/format.h"
#include "services/shop/dialog_super_shop_iap_panel.h"
#include "services/shop/offer_look.h"
#include "services/shop/offer_price.h"
#include "shell/ui/kit.h"

namespace vosk {

ui::View DialogSuperShopIAPPanel::Panel(std::string_view packageID) {
    using namespace ui;
    const OfferLook* look = OfferLook::Find(packageID);
    // A product without a look stops the build here, before the null entry is read below.
    if (!look) throw std::invalid_argument("no offer panel for " + std::string(packageID));

    View artwork = Box({
        Picture(look->artwork).Scale(0.62F).Over(Center),
    });
    if (look->chest) artwork.With({Icon(look->chest, 120).Over(Center)});
    View terms = Column({
                            Outlined(look->title, Large).AlignLeft().Named("Title"),
                            Label({}, Small).AlignLeft().Named("SaleText"),
                            Label({}, Small).AlignLeft().Named("CountdownText"),
                            TextButton(OfferPrice(packageID), Tone::Green).Width(360),
                        })
                     .Spacing(8)
                     .Flex();
    return Row({artwork.Size(340, 232), terms})
        .Named(std::string("Panel_") + look->productID)
        .Backed("card")
        .Spacing(16)
        .Padding(24, 24)
        .Add<DialogSuperShopIAPPanel>()
        .Do([](Node& node) {
            // Both labels are looked up by the names given to them above, so a name has to change
            // in both places.
            auto& panel = *node.Get<DialogSuperShopIAPPanel>();
            panel.SaleText = node.Find("SaleText")->Get<Text>();
            panel.CountdownText = node.Find("CountdownText")->Get<Text>();
        });
}

}  // namespace vosk
