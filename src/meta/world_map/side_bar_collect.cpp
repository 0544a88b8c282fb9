/*
 * Fills the collect bar, keeps its sums current and pays out what its buttons give. OnShow makes
 * or reuses one row per saved mine and lays out the list, and from then on Update rewrites the
 * cash, the boost times and the totals. The row index is also the index into the saved mines, so
 * the loops over both stop at the shorter list. OnClickCollectContinent pays from the totals that
 * Update stored last, while Boostx2Continent works on the saved mines alone.
 */
#include "meta/world_map/side_bar_collect.h"

#include "data/constants/analytic_event.h"
#include "engine/text/text.h"
#include "meta/world_map/side_bar_collect_content.h"
#include "meta/world_map/world_map_controller.h"
#include "mine/boosts/boost_controller.h"
#include "model/skill_bonuses.h"
#include "services/ads/ad_button_controller.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

namespace TEXT_SPRITE = DATA_RESOURCES::TEXT_SPRITE;

/// What the videos of each button say in the analytics.
constexpr const char* CollectType[] = {"collect_grass_continent", "collect_sand_continent", "collect_sakura_continent"};
// Both lists are read by continent index, so their order must match ContinentType.
constexpr const char* BoostType[] = {"boost_grass_continent", "boost_sand_continent", "boost_sakura_continent"};

}  // namespace

// Climbs from the node to its ancestor directly under ScrollViewContent and makes that one the
// last child. Moving the node itself would only reorder it inside its row.
void SideBarCollect::MoveToEnd(Node& node) const {
    // A button sits in a row of the list.
    Node* entry = &node;
    while (entry->Parent() && entry->Parent() != ScrollViewContent) entry = entry->Parent();
    entry->SetAsLastSibling();
}

void SideBarCollect::Start() {
    SideBar::Start();
    WireVideo(ButtonCollectx2, ContinentType::Grass, true);
    WireVideo(ButtonCollectSandCashx2, ContinentType::Sand, true);
    WireVideo(ButtonCollectSakuraCashx2, ContinentType::Sakura, true);
    WireVideo(ButtonBoostx2, ContinentType::Grass, false);
    WireVideo(ButtonBoostSandCashx2, ContinentType::Sand, false);
    WireVideo(ButtonBoostSakuraCashx2, ContinentType::Sakura, false);
}

// The flag picks both the reward and the list that names the event. The event is logged after the
// reward has been given.
void SideBarCollect::WireVideo(UIButtonController* button, ContinentType continent, bool collect) {
    button->OnClickCallback = [this, continent, collect] {
        if (collect) {
            OnClickCollectContinent(continent);
        } else {
            Boostx2Continent(continent);
        }
        const char* type = (collect ? CollectType : BoostType)[Index(continent)];
        Analytics().LogEvent(ANALYTIC_EVENT::WATCH_AD, "type", type);
    };
}

// Dereferences the component at once, so it may only be given buttons that carry an
// AdButtonController.
AdButtonController& SideBarCollect::Ad(UIButtonController* button) {
    return *button->GetNode().Get<AdButtonController>();
}

const Node& SideBarCollect::SlideEnd() const {
    return *WorldMapController()->SideBarCollectEndX;
}

// Runs in a fixed order: Open, the parts of each continent, the rows, and SlideIn last, because
// the bar is fitted to the height of the filled list.
void SideBarCollect::OnShow() {
    Open();

    const int continents = Save().CurrentContinentUnlocked;
    // CurrentContinentUnlocked is 0 while only Grass is open, so Sand's parts need at least 1 and
    // Sakura's, below, at least 2.
    for (Node* node : {SeperatorCash, &TextTotalSandCash->GetNode(), &ButtonCollectSandCashx2->GetNode(),
                       &ButtonBoostSandCashx2->GetNode()}) {
        node->SetActive(continents > 0);
    }
    for (Node* node : {SeperatorSandCash, &TextTotalSakuraCash->GetNode(), &ButtonCollectSakuraCashx2->GetNode(),
                       &ButtonBoostSakuraCashx2->GetNode()}) {
        node->SetActive(continents > 1);
    }

    const SkillBonuses& skills = Skills();
    // The factors depend on skills, so the button texts are written anew each time the bar opens.
    const std::string collect = "Collect x" + NumberFormatter::MinifyIncomeFactor(skills.AdCurrentx2IdleCashFactor());
    const std::string boost = "Boost All x" + NumberFormatter::MinifyIncomeFactor(skills.AdCurrentx2BoostFactor());
    for (UIButtonController* button : {ButtonCollectx2, ButtonCollectSandCashx2, ButtonCollectSakuraCashx2}) {
        Ad(button).SetOriginalText(collect);
    }
    for (UIButtonController* button : {ButtonBoostx2, ButtonBoostSandCashx2, ButtonBoostSakuraCashx2}) {
        Ad(button).SetOriginalText(boost);
    }

    const int mines = static_cast<int>(Save().Mines.size());
    for (int i = 0; i < mines; ++i) {
        // One row is added per missing index, and earlier rows are reused. With 3 rows and 5
        // mines, passes 3 and 4 each make one.
        if (std::ssize(SideBarCollectContents) < i + 1) {
            SideBarCollectContents.push_back(
                &InstantiateTemplate<SideBarCollectContent>(DATA_RESOURCES::PREFAB::SIDE_BAR_COLLECT_CONTENT));
        }
        SideBarCollectContent& row = *SideBarCollectContents[i];
        const MineSavegame& mine = *Save().Mines[i];
        row.Init(mine.ContinentIndex, mine.MineIndex);
        row.GetNode().SetActive(true);
        row.GetNode().SetParent(*ScrollViewContent);
        MoveToEnd(row.GetNode());
        // No line under the last row or under the last mine of a continent, where the block's
        // total follows. With 5 mines per continent, rows 4 and 9 would have none.
        row.Seperator->SetActive(i != mines - 1 && i % MinesPerContinent != MinesPerContinent - 1);

        // Each continent's block ends with its total and its buttons.
        if (i < MinesPerContinent) {
            // Repeated for every row of the block: each new row goes to the end of the list, and
            // the total and buttons then move behind it. After the block's last row they stand
            // right after it.
            for (Node* node :
                 {&TextTotalCash->GetNode(), &ButtonCollectx2->GetNode(), &ButtonBoostx2->GetNode(), SeperatorCash}) {
                MoveToEnd(*node);
            }
        } else if (i < 2 * MinesPerContinent) {
            for (Node* node : {&TextTotalSandCash->GetNode(), &ButtonCollectSandCashx2->GetNode(),
                               &ButtonBoostSandCashx2->GetNode(), SeperatorSandCash}) {
                MoveToEnd(*node);
            }
        } else {
            for (Node* node : {&TextTotalSakuraCash->GetNode(), &ButtonCollectSakuraCashx2->GetNode(),
                               &ButtonBoostSakuraCashx2->GetNode()}) {
                MoveToEnd(*node);
            }
        }
    }
    // Rows beyond the number of saved mines are kept but hidden, and a later opening can show them
    // again.
    for (int i = mines; i < std::ssize(SideBarCollectContents); ++i) {
        SideBarCollectContents[i]->GetNode().SetActive(false);
    }

    SlideIn();
}

// Until the first OnShow there are no rows, so the loop does nothing and the totals stay 0. A mine
// bought later joins the sums once OnShow has made its row.
void SideBarCollect::Update() {
    double totals[ContinentCount]{};
    const Ticks now = Now();
    for (int i = 0; i < std::ssize(Save().Mines) && i < std::ssize(SideBarCollectContents); ++i) {
        const MineSavegame& mine = *Save().Mines[i];
        SideBarCollectContent& row = *SideBarCollectContents[i];
        // The current mine adds nothing and keeps the text that Init gave it. The range check
        // protects the index into totals and the sprites.
        if (!row.IsCurrentMine && mine.ContinentIndex >= 0 && mine.ContinentIndex < ContinentCount) {
            const double cash = mine.CurrentIdleCash();
            row.CoinText->SetText(std::string(TEXT_SPRITE::SPRITE[mine.ContinentIndex]) + " " +
                                  NumberFormatter::MinifyFormat(cash));
            totals[mine.ContinentIndex] += cash;
        }
        // The boost ends at the very tick of its end time, so the difference formatted below is
        // always above zero.
        row.IsAdBoosted = now < mine.MineBoostx2EndTime;
        row.BoostText->SetText(
            row.IsAdBoosted
                ? "Boost: " + NumberFormatter::FormatTimeString((mine.MineBoostx2EndTime - now) / TicksPerSecond, false)
                : std::string("Not Boosted"));
    }
    // Stored for OnClickCollectContinent, which pays from these fields.
    TotalCash = totals[0];
    TotalSandCash = totals[1];
    TotalSakuraCash = totals[2];

    Text* labels[] = {TextTotalCash, TextTotalSandCash, TextTotalSakuraCash};
    for (int continent = 0; continent < ContinentCount; ++continent) {
        Text& label = *labels[continent];
        // A continent with nothing to collect shows no total, though its text is still set.
        label.SetEnabled(totals[continent] > 0);
        label.SetText("<size=60><color=\"yellow\">=</color></size>" + std::string(TEXT_SPRITE::SPRITE[continent]) +
                      " " + NumberFormatter::MinifyFormat(totals[continent]));
    }
}

// Restarts the idle count of the continent's other mines, then pays the stored total times the
// skill factor. A total of 500 with a factor of 2 pays 1000 in that continent's cash.
void SideBarCollect::OnClickCollectContinent(ContinentType continentType) {
    const Ticks now = Now();
    for (int i = 0; i < std::ssize(Save().Mines) && i < std::ssize(SideBarCollectContents); ++i) {
        MineSavegame& mine = *Save().Mines[i];
        // Skips the same mines that Update left out of the total, so no mine is reset without
        // having been counted.
        if (SideBarCollectContents[i]->IsCurrentMine || mine.ContinentIndex != Index(continentType)) continue;
        mine.IdleBonusCashGain = 0;
        mine.MineLastTimeVisit = now;
    }
    // These sums come from the last Update, so the resets above do not lower them.
    const double totals[] = {TotalCash, TotalSandCash, TotalSakuraCash};
    const int index = Index(continentType);
    // An index outside the continents pays 0 instead of reading past the array.
    const double total = index >= 0 && index < ContinentCount ? totals[index] : 0;
    const double amount = total * Skills().AdCurrentx2IdleCashFactor();
    AddCash(amount, continentType);
    CreateReceiveEffect(DATA_TEXT::DIALOG_IDLE_TITLE,
                        {.ItemType = ItemType::AddCashAmount, .InstantCashAmount = amount}, continentType);
}

// Unlike collecting, this takes in the current mine too. The position in the saved mines is what
// MineAdBoostx2 receives.
void SideBarCollect::Boostx2Continent(ContinentType continentType) {
    for (int i = 0; i < std::ssize(Save().Mines); ++i) {
        if (Save().Mines[i]->ContinentIndex == Index(continentType)) Game().BoostController->MineAdBoostx2(i);
    }
}

}  // namespace vosk
