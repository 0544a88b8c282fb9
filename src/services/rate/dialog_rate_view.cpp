/*
 * Builds the rate dialog from a picture, a paragraph and two star buttons, and binds the buttons
 * to the component's fields. Both fields must be filled before Awake runs, since it attaches the
 * clicks without a null check.
 */
#include "data/constants/data_text.h"
#include "data/text/format.h"
#include "services/rate/dialog_rate.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

using namespace ui;

constexpr int MostStars = 5;

View StarButton(int stars, Tone tone) {
    Views row;
    // The row has five icons whatever the rating, the first `stars` of them filled: 4 gives four
    // full stars and an empty one.
    for (int i = 0; i < MostStars; ++i) row.push_back(Icon(i < stars ? "star" : "star_empty", 56));
    return PriceButton(Outlined(Format("{0} Stars", stars)), Row(row).Spacing(4), tone).Height(160).Flex();
}

}  // namespace

void DialogRate::BuildView(Node& root) {
    auto& dialog = root.Add<DialogRate>();
    View content = Column({
        Showcase({Picture("Images/UI/Online/rate")}, 400),
        Paragraph("Do you like digging with us? A kind word in the store makes every vosk's day!"),
        Row({
                StarButton(4, Tone::Teal).As(FIELD(dialog.Button4Star)),
                StarButton(MostStars, Tone::Green).As(FIELD(dialog.Button5Star)),
            })
            .Spacing(32),
    });
    DialogFrame({.title = Format(DATA_TEXT::DIALOG_RATE, MostStars), .width = 880}, content.Spacing(32)).Onto(root);
}

}  // namespace vosk
